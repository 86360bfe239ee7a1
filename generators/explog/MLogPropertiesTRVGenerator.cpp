/*
 * Builds questions that expand a logarithm or condense an expansion, from argument templates
 * written in placeholder letters. The question picks a template of the level numParts gives,
 * records the placeholders it uses, draws a base and values, and forms the logarithm, its
 * expansion and a condensed form; values go in only after expansion, so the properties act on
 * letters. A wrong choice takes another template of the same level with the question's values,
 * remaps its quantities onto the question's and adds the ones it lacks as factors. makeWrongAnswer
 * relies on the placeholders and values buildQuestion left.
 */
#include "generators/explog/MLogPropertiesTRVGenerator.h"

#include "Common/MMathObject.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "util/core/ArgumentLists.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

namespace {

// The quantities A to D, then the exponents R and S and a root's index M.
const char kPlaceholders[7] = {'A', 'B', 'C', 'D', 'R', 'S', 'M'};

} // namespace

M_IMPLEMENT_SERIAL(MLogPropertiesTRVGenerator, CObject, 1)

MLogPropertiesTRVGenerator::MLogPropertiesTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    // The placeholders are one-letter variables that substitute and containsVariable find by the
    // characters in kPlaceholders, so the two must agree.
    m_letterA = MExpression("A");
    m_letterB = MExpression("B");
    m_letterC = MExpression("C");
    m_letterD = MExpression("D");
    m_exponentR = MExpression("R");
    m_exponentS = MExpression("S");
    m_rootIndexM = MExpression("M");
}

MLogPropertiesTRVGenerator::~MLogPropertiesTRVGenerator() = default;

MExpression MLogPropertiesTRVGenerator::argumentTemplate(int level, int index) const
{
    const MExpression& A = m_letterA;
    const MExpression& B = m_letterB;
    const MExpression& C = m_letterC;
    const MExpression& D = m_letterD;
    const MExpression& R = m_exponentR;
    const MExpression& S = m_exponentS;
    const MExpression& M = m_rootIndexM;
    // root(x) is the M-th root of x, so a root's index takes its value through substituteNumbers
    // like R and S.
    auto root = [&M](const MExpression& x) { return makeRoot(M, x); };
    // Levels 0 to 3 have 9, 7, 10 and 20 templates, which the ranges drawn in buildLogarithms must
    // match; any other level or index falls through to the integer 0.
    switch (level) {
    case 0:
        switch (index) {
        case 1: return A / B;
        case 2: return A * B;
        case 3: return A ^ R;
        case 4: return root(A);
        case 5: return B / A;
        case 6: return A ^ B;
        case 7: return B ^ A;
        case 8: return R * A;
        case 9: return A / M;
        default: break;
        }
        break;
    case 1:
        switch (index) {
        case 1: return A * (B ^ R);
        case 2: return A / (B ^ R);
        case 3: return (A ^ R) / B;
        case 4: return (A * B) * C;
        case 5: return (A * B) ^ R;
        case 6: return (A / B) ^ R;
        case 7: return root(A ^ R);
        default: break;
        }
        break;
    case 2:
        switch (index) {
        case 1: return (A ^ R) * (B ^ S);
        case 2: return (A ^ R) / (B ^ S);
        case 3: return ((A ^ R) * B) ^ S;
        case 4: return ((A ^ R) / B) ^ S;
        case 5: return (A * (B ^ R)) ^ S;
        case 6: return (A / (B ^ R)) ^ S;
        case 7: return (A * B) * (C ^ R);
        case 8: return root((A * B) * C);
        case 9: return C * root(A * B);
        case 10: return (C ^ R) * root(A);
        default: break;
        }
        break;
    case 3:
        switch (index) {
        case 1: return (C * (A ^ R)) * (B ^ S);
        case 2: return ((A ^ R) * (B ^ S)) * C;
        case 3: return (C * (A ^ R)) / (B ^ S);
        case 4: return (A ^ R) / (C * (B ^ S));
        case 5: return (((A ^ R) * B) * C) ^ S;
        case 6: return (C * ((A ^ R) * B)) ^ S;
        case 7: return ((A ^ R) / (B * C)) ^ S;
        case 8: return (((C * A) ^ R) / B) ^ S;
        case 9: return ((A * (B ^ R)) * C) ^ S;
        case 10: return (C * (A * (B ^ R))) ^ S;
        case 11: return ((A * C) / (B ^ R)) ^ S;
        case 12: return (A / (C * (B ^ R))) ^ S;
        case 13: return ((A * B) * D) * (C ^ R);
        case 14: return (A * (B ^ S)) * (C ^ R);
        case 15: return D * root((A * B) * C);
        case 16: return root(((A * B) * C) * D);
        case 17: return (C * D) * root(A * B);
        case 18: return ((B * C) * D) * root(A);
        case 19: return (C ^ R) * root(A * B);
        case 20: return (B * (C ^ R)) * root(A);
        default: break;
        }
        break;
    default:
        break;
    }
    return MExpression(0);
}

bool MLogPropertiesTRVGenerator::drawValues()
{
    switch (m_options.base) {
    case MLogPropertiesOptionsRecord::kBase10:
        m_base = MExpression(10);
        break;
    case MLogPropertiesOptionsRecord::kBaseE:
        m_base = MExpression("e");
        break;
    case MLogPropertiesOptionsRecord::kBase10OrE:
        m_base = randomChance(50) ? MExpression(10) : MExpression("e");
        break;
    default:
        // Any base tries 10 and then e, each with randomChance(5), and otherwise takes an integer
        // from 2 to 9, which the numeric draw below may have to avoid.
        if (randomChance(5))
            m_base = MExpression(10);
        else if (randomChance(5))
            m_base = MExpression("e");
        else
            m_base = MExpression(randomInt(2, 9));
        break;
    }

    // With kEither the numbers come with randomChance(40), else the letters.
    const bool numbers =
        m_options.type == MLogPropertiesOptionsRecord::kNumeric ||
        (m_options.type == MLogPropertiesOptionsRecord::kEither && randomChance(40));
    if (numbers) {
        bool drawn = false;
        // Each round draws four values from 2 to 12 that are not perfect squares and are pairwise
        // coprime, e.g. 2, 3, 5, 7; the inner loop tries a value kMaxDraws times. A round is drawn
        // again when any value equals the base, since its logarithm would be 1.
        for (int round = 0; round < kMaxDraws && !drawn; ++round) {
            int q[4] = {0, 0, 0, 0};
            bool complete = true;
            for (int k = 0; k < 4 && complete; ++k) {
                complete = false;
                for (int draw = 0; draw < kMaxDraws; ++draw) {
                    const int v = randomInt(2, 12);
                    bool fits = !isPerfectSquare(v);
                    for (int j = 0; j < k && fits; ++j)
                        fits = gcd(v, q[j]) == 1;
                    if (fits) {
                        q[k] = v;
                        complete = true;
                        break;
                    }
                }
            }
            // One quantity with no fit after kMaxDraws tries ends the whole draw with false, with
            // no new round.
            if (!complete)
                return false;
            drawn = true;
            for (int k = 0; k < 4; ++k) {
                m_letterValues[k] = MExpression(q[k]);
                if (m_letterValues[k].isEquivalent(m_base))
                    drawn = false;
            }
        }
        if (!drawn)
            return false;
    } else {
        randomVariableQuad(m_letterValues[0], m_letterValues[1], m_letterValues[2],
                           m_letterValues[3]);
    }
    // R and S run from 2 to 6 and the root index is 2 or 3, in both branches.
    m_exponentValues[0] = MExpression(randomInt(2, 6));
    m_exponentValues[1] = MExpression(randomInt(2, 6));
    m_rootIndexValue = MExpression(randomInt(2, 3));
    return true;
}

const MExpression& MLogPropertiesTRVGenerator::sourceValue(int placeholder) const
{
    const int source = m_source[placeholder];
    if (source < 4)
        return m_letterValues[source];
    if (source == 4)
        return m_exponentValues[0];
    if (source == 5)
        return m_exponentValues[1];
    return m_rootIndexValue;
}

void MLogPropertiesTRVGenerator::substituteLetters(MExpression& target) const
{
    // Only A to D are put in here; R, S and M wait for substituteNumbers, so the condensed form
    // can simplify its exponents before the quantities go in.
    for (int k = 0; k < 4; ++k)
        target.substitute(kPlaceholders[k], sourceValue(k), 1);
}

int MLogPropertiesTRVGenerator::placeholdersOf(const MExpression& argument)
{
    int mask = 0;
    // E.g. (A^R) * (B^S) sets bits 0, 1, 4 and 5, mask 51.
    for (int k = 0; k < 7; ++k)
        if (argument.containsVariable(kPlaceholders[k]))
            mask |= 1 << k;
    return mask;
}

bool MLogPropertiesTRVGenerator::mapOntoQuestion(int mask)
{
    for (int k = 0; k < 7; ++k)
        m_source[k] = k;
    // A quantity (A to D) the question lacks takes the value of one of the
    // question's that this template lacks: a quantity when there is one,
    // else an exponent or root index the question shows (log x - log 3 for
    // log x^3). Exponents and root indexes keep their own values.
    int spare = m_questionPlaceholders & ~mask;
    // E.g. question A * B^R (mask 19) and template (A * B) * C (mask 7): spare is 19 & ~7 = 16, so
    // C takes R's value, slot 4.
    for (int k = 0; k < 4; ++k) {
        if (!(mask & (1 << k)) || (m_questionPlaceholders & (1 << k)))
            continue;
        int taken = 0;
        while (taken < 7 && !(spare & (1 << taken)))
            ++taken;
        // No spare left: the template has more quantities than the question can lend, and the
        // caller draws another template.
        if (taken == 7)
            return false;
        m_source[k] = taken;
        spare &= ~(1 << taken);
    }
    return true;
}

MExpression MLogPropertiesTRVGenerator::withEveryQuantity(const MExpression& argument) const
{
    const int mask = placeholdersOf(argument);
    // shown collects the question's quantities the choice displays through its mapping; a quantity
    // mapped to R, S or M counts as not shown.
    int shown = 0;
    for (int k = 0; k < 4; ++k)
        if ((mask & (1 << k)) && m_source[k] < 4)
            shown |= 1 << m_source[k];
    // A quantity left out joins as a factor in front, as the templates of
    // the next level have it (C * A^R * B^S beside A^R * B^S).
    const MExpression* letters[4] = {&m_letterA, &m_letterB, &m_letterC, &m_letterD};
    MExpression whole = argument;
    // Going from D down to A, each put in front, leaves them in order, e.g. missing A and C gives
    // A * (C * argument).
    for (int k = 3; k >= 0; --k)
        if ((m_questionPlaceholders & (1 << k)) && !(shown & (1 << k)))
            whole = *letters[k] * whole;
    return whole;
}

void MLogPropertiesTRVGenerator::substituteNumbers(MExpression& target) const
{
    for (int k = 4; k < 7; ++k)
        target.substitute(kPlaceholders[k], sourceValue(k), 1);
}

bool MLogPropertiesTRVGenerator::buildLogarithms(bool variant)
{
    // numParts is the level; any value above 2 draws an index from 1 to 20.
    const int level = m_options.numParts;
    for (int round = 0; round < kMaxDraws; ++round) {
        int index = 0;
        switch (level) {
        case 0:
            // The question draws only templates 1 to 4 of level 0; B/A, A^B and the others appear
            // only in wrong choices.
            index = variant ? randomInt(1, 9) : randomInt(1, 4);
            break;
        case 1:
            index = randomInt(1, 7);
            break;
        case 2:
            index = randomInt(1, 10);
            break;
        default:
            index = randomInt(1, 20);
            break;
        }
        MExpression argument = argumentTemplate(level, index);
        // A wrong choice speaks of the question's quantities only: one that
        // brought in another would give itself away.
        if (variant && !mapOntoQuestion(placeholdersOf(argument)))
            continue;
        // And of all of them: one that left a quantity out would leave the
        // answer the only choice with every letter.
        if (variant)
            argument = withEveryQuantity(argument);
        // Only the question sets m_questionPlaceholders, which later wrong choices are measured
        // against; its own mapOntoQuestion cannot fail, each quantity being its own.
        if (!variant) {
            m_questionPlaceholders = placeholdersOf(argument);
            mapOntoQuestion(m_questionPlaceholders);
        }
        // A wrong choice keeps the question's values, so it differs only by template.
        if (!variant && !drawValues())
            return false;
        // The expansion is made while the argument is still in placeholders, so expandLogarithms
        // works on letters; the condensed copy gets R, S and M first and is simplified before and
        // after the quantities go in.
        m_zivodiLog = makeLog(m_base, argument);
        m_expandedLog = m_zivodiLog;
        m_expandedLog.expandLogarithms();
        m_condensedLog = m_zivodiLog;
        substituteNumbers(m_condensedLog);
        m_condensedLog.simplifyWith(600);
        substituteLetters(m_zivodiLog);
        substituteLetters(m_expandedLog);
        substituteLetters(m_condensedLog);
        // m_condensedLog already holds R, S and M, so only the other two take them here.
        substituteNumbers(m_zivodiLog);
        substituteNumbers(m_expandedLog);
        m_condensedLog.simplifyWith(606);

        // Only a condense question is checked below, since there the condensed form is the answer;
        // wrong choices and expand questions keep their first build.
        if (variant || m_options.complexity != MLogPropertiesOptionsRecord::kCondense)
            return true;
        // A condense question whose answer shows a root of a whole number,
        // an absolute value, or whose expansion simplifies a logarithm to a
        // number (log_2 8) is built again.
        if (m_condensedLog.treeContainsType(MExpression::Root)) {
            MExpression firstRoot;
            // Only the first root found is simplified and tested.
            if (m_condensedLog.findNodeOfType(MExpression::Root, firstRoot, false)) {
                firstRoot.simplifyWith(600);
                if (firstRoot.isInteger())
                    continue;
            }
        }
        if (m_condensedLog.treeContainsType(MExpression::AbsoluteValue))
            continue;
        MExpression simplified = m_expandedLog;
        simplified.simplifyWith(600);
        if (simplified.nodeType() == MExpression::Sum &&
            simplified.hasChildOfType(MExpression::TermNode))
            continue;
        return true;
    }
    // Every one of kMaxDraws builds was rejected; the callers set restart.
    return false;
}

MMathList MLogPropertiesTRVGenerator::makeQuestionContent() const
{
    // An expand question shows the logarithm as built; a condense question shows the expansion
    // simplified with 603, the form makeAnswer gives for expand, so each direction's question is
    // the other's answer.
    if (m_options.complexity == MLogPropertiesOptionsRecord::kExpand)
        return MMathList(MMathObject(m_zivodiLog));
    MExpression shown = m_expandedLog;
    shown.simplifyWith(603);
    return MMathList(MMathObject(shown));
}

MMathList MLogPropertiesTRVGenerator::makeAnswer() const
{
    if (m_options.complexity == MLogPropertiesOptionsRecord::kCondense)
        return MMathList(MMathObject(m_condensedLog));
    MExpression expanded = m_expandedLog;
    expanded.simplifyWith(603);
    return MMathList(MMathObject(expanded));
}

void MLogPropertiesTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    // On failure restart is set and the question's content is not written.
    if (!buildLogarithms(false)) {
        restart = true;
        return;
    }
    questionContent = makeQuestionContent();
    answerContent = makeAnswer();
    signature[0] = qint32(m_zivodiLog.hash());
    signature[1] = qint32(m_expandedLog.hash());
    signature[2] = qint32(m_condensedLog.hash());
    const int space = activeMultipleChoice() ? 100 : 900;
    setSpaceTrailing(space);
}

MMathList MLogPropertiesTRVGenerator::makeWrongAnswer()
{
    // Builds on the question's values and m_questionPlaceholders, so buildQuestion must have run
    // first; the new template's answer form is the wrong choice.
    if (!buildLogarithms(true)) {
        restart = true;
        return MMathList();
    }
    return makeAnswer();
}

void MLogPropertiesTRVGenerator::updateDirections()
{
    const MLogPropertiesOptionsRecord options = activeOptions();
    // Indexed by options.type, so it relies on type being 0 to 2, the third word empty.
    static const char* const kTypeWords[3] = {"Numeric ", "Algebraic ", ""};
    const CString typeWord(kTypeWords[options.type]);
    const char* prompt = nullptr;
    if (options.complexity == MLogPropertiesOptionsRecord::kExpand) {
        prompt = "Expand: ";
        setDefaultDirections("Expand each logarithm.");
        setDescription(CString("Expanding ") + typeWord + "Logarithms");
    } else {
        prompt = "Condense: ";
        setDefaultDirections("Condense each expression to a single logarithm.");
        setDescription(CString("Condensing ") + typeWord + "Logarithms");
    }
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt);
}

M_IMPLEMENT_PRESET_SUBKIND(MCondenseLogsTRVGenerator, MLogPropertiesTRVGenerator)
{
    // Only complexity is written; the other fields keep what the record holds.
    record.complexity = MLogPropertiesOptionsRecord::kCondense;
}
