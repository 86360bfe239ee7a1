/*
 * Generates general-sequence questions. A sequence is drawn as arithmetic, geometric or neither
 * and is shown as five terms, an explicit formula or a recursive formula; the student is asked for
 * its kind, some terms, a formula, or whether it converges. buildQuestion reads the active
 * options, picks the kind and calls drawSequence to fill m_terms, m_formula and m_divergent, then
 * turns those members into question text, answer text and a signature. makeWrongAnswer changes the
 * same members and reuses answerText, so it relies on buildQuestion having run first.
 * updateDirections sets the prompt, directions and description for the part being asked.
 */
#include "generators/sequences/MGeneralSequencesTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "generators/common/functions/NumericComparisons.h"
#include "generators/sequences/SequenceBuilders.h"
#include "util/core/Random.h"

namespace {

// The simplify level applied to perturbed terms in makeWrongAnswer.
constexpr int kStandard = 600;

// Indexed by the given option in updateDirections, so the order follows that enum.
const char* const kGivenNames[] = {"First Five Terms", "Explicit Formula", "Recursive Formula"};

// True when the formula involved is explicit, either because it is shown or because it is asked
// for.
bool showsOrAsksExplicit(const MGeneralSequencesOptionsRecord& o)
{
    return o.given == MGeneralSequencesOptionsRecord::kExplicitFormula ||
           o.askedFor == MGeneralSequencesOptionsRecord::kExplicit;
}

bool showsOrAsksRecursive(const MGeneralSequencesOptionsRecord& o)
{
    return o.given == MGeneralSequencesOptionsRecord::kRecursiveFormula ||
           o.askedFor == MGeneralSequencesOptionsRecord::kRecursive;
}

// The terms from..to (1-based), separated by ",  ".
MMathList termRun(const MExpression* terms, int from, int to)
{
    // For example, termRun(terms, 6, 8) yields terms[5], terms[6] and terms[7], with a separator
    // before each one after the first. The upper index must not pass the array's end.
    MMathList list;
    for (int i = from; i <= to; ++i) {
        if (i > from)
            list.add(MMathObject(",  "));
        list.add(MMathObject(terms[i - 1]));
    }
    return list;
}

} // namespace

M_IMPLEMENT_SERIAL(MGeneralSequencesTRVGenerator, CObject, 1)

MGeneralSequencesTRVGenerator::MGeneralSequencesTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("General Sequences");
}

MGeneralSequencesTRVGenerator::~MGeneralSequencesTRVGenerator() = default;

// The bounds are strict, so a ratio of 1/2 converges while a ratio of 1 or -1 counts as divergent.
bool MGeneralSequencesTRVGenerator::ratioConverges(const MExpression& ratio)
{
    return isNumericallyLess(ratio, MExpression(1)) && isNumericallyGreater(ratio, MExpression(-1));
}

// When both tests hold, for example with an explicit formula given and a recursive one asked, the
// recursive assignment runs second and wins. When neither holds, m_formula is left unchanged.
void MGeneralSequencesTRVGenerator::rebuildFormula()
{
    const MGeneralSequencesOptionsRecord& o = m_options;
    if (m_kind == kArithmetic) {
        if (showsOrAsksExplicit(o))
            m_formula = m_arithmetic.explicitFormula(true);
        if (showsOrAsksRecursive(o))
            m_formula = m_arithmetic.recursiveFormula(o.recursiveForm != 0);
    } else if (m_kind == kGeometric) {
        if (showsOrAsksExplicit(o))
            m_formula = m_geometric.explicitFormula();
        if (showsOrAsksRecursive(o))
            m_formula = m_geometric.recursiveFormula(o.recursiveForm != 0);
    }
}

bool MGeneralSequencesTRVGenerator::drawSequence(int count)
{
    const MGeneralSequencesOptionsRecord& o = m_options;
    // The highest term index that will be shown or asked. For example, five given terms with the
    // tenth term asked gives 10; showing and asking no terms leaves it at 0.
    int highest = o.given == MGeneralSequencesOptionsRecord::kFirstFiveTerms ? 5 : 0;
    if (o.askedFor == MGeneralSequencesOptionsRecord::kFirstFour)
        highest = qMax(highest, 4);
    else if (o.askedFor == MGeneralSequencesOptionsRecord::kNextThree)
        highest = qMax(highest, 8);
    else if (o.askedFor == MGeneralSequencesOptionsRecord::kTenthTerm)
        highest = qMax(highest, 10);

    if (m_kind == kArithmetic) {
        // Arithmetic sequences are always marked divergent here.
        m_divergent = 1;
        const bool nonNegative = randomChance(65);
        const bool integersOnly = randomChance(30);
        if (!m_arithmetic.randomize(integersOnly, 0, nonNegative))
            return false;
        for (int i = 0; i < count; ++i)
            m_terms[i] = m_arithmetic.nthTerm(i + 1);
        rebuildFormula();
        return true;
    }
    if (m_kind == kGeometric) {
        bool fits = false;
        // Redraws the geometric sequence up to kMaxRedraws times until no term up to highest
        // exceeds kLargestTerm. When highest is 0 no terms are displayed, so the first draw fits.
        for (int round = 0; round < kMaxRedraws && !fits; ++round) {
            if (!m_geometric.randomize(false))
                return false;
            fits = highest == 0 || !m_geometric.exceedsBound(kLargestTerm, highest);
        }
        if (!fits)
            return false;
        m_divergent = ratioConverges(m_geometric.ratio) ? 0 : 1;
        for (int i = 0; i < count; ++i)
            m_terms[i] = m_geometric.nthTerm(i + 1);
        rebuildFormula();
        return true;
    }
    // A sequence of neither kind follows the formula form that is shown or asked, with explicit
    // checked first; otherwise the form is decided by a coin flip.
    bool explicitKind = false;
    if (showsOrAsksExplicit(o))
        explicitKind = true;
    else if (showsOrAsksRecursive(o))
        explicitKind = false;
    else
        explicitKind = randomChance(50);
    if (explicitKind)
        return randomExplicitSequence(m_terms, m_formula, m_divergent, false, false, count);
    return randomRecursiveSequence(m_terms, m_formula, m_divergent, o.recursiveForm != 0, false,
                                   false, count);
}

void MGeneralSequencesTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    const MGeneralSequencesOptionsRecord& o = m_options;
    clearDeferredChoices();
    // When the kind itself is asked, all three kinds are equally likely.
    m_kind = o.askedFor == MGeneralSequencesOptionsRecord::kKind ? randomInt(0, 2)
                                                                 : randomWeightedIndex(30, 30);
    // On failure, restart asks the caller to try again, and the remaining fields are left unset.
    if (!drawSequence(kTermCount)) {
        restart = true;
        return;
    }
    questionContent = questionText();
    answerContent = answerText();
    // Each slot packs the hashes of two consecutive terms, for terms 1 to 10, as first * 10000 +
    // second in unsigned arithmetic that wraps modulo 2^32. The loop therefore needs kTermCount to
    // be at least 10, and slot 5 holds the part asked.
    for (int i = 0; i < 5; ++i) {
        const quint32 pair = m_terms[2 * i].hash() * 10000u + m_terms[2 * i + 1].hash();
        signature[i] = int(pair);
    }
    signature[5] = o.askedFor;

    // The kind and convergence questions use fixed words as deferred choices, which is why
    // makeWrongAnswer gives up for them.
    choiceCount = 5;
    if (o.askedFor == MGeneralSequencesOptionsRecord::kKind) {
        choiceCount = 3;
        for (const char* word : {"Arithmetic", "Geometric", "Neither"})
            addDeferredChoice(CString(word));
    } else if (o.askedFor == MGeneralSequencesOptionsRecord::kConvergence) {
        choiceCount = 2;
        for (const char* word : {"Converges", "Diverges"})
            addDeferredChoice(CString(word));
    }
}

// Shows the formula above the line a_1 = first term, since a recursive rule needs its starting
// value.
MMathList MGeneralSequencesTRVGenerator::recursiveDefinitionText() const
{
    MVerticalList lines;
    lines.addLine(MMathObject(m_formula));
    lines.addLine(MMathObject(MEquation(subscriptedSymbol(1), m_terms[0])));
    return MMathList(MMathObject(lines));
}

MMathList MGeneralSequencesTRVGenerator::questionText() const
{
    switch (m_options.given) {
    case MGeneralSequencesOptionsRecord::kExplicitFormula:
        return MMathList(MMathObject(m_formula));
    case MGeneralSequencesOptionsRecord::kRecursiveFormula:
        return recursiveDefinitionText();
    default: {
        // Lists the first five terms followed by an ellipsis.
        MMathList list = termRun(m_terms, 1, 5);
        list.add(MMathObject(", ..."));
        return list;
    }
    }
}

MMathList MGeneralSequencesTRVGenerator::answerText() const
{
    switch (m_options.askedFor) {
    case MGeneralSequencesOptionsRecord::kKind: {
        static const char* const kWords[] = {"Arithmetic", "Geometric", "Neither"};
        return MMathList(MMathObject(kWords[m_kind]));
    }
    case MGeneralSequencesOptionsRecord::kFirstFour:
        return termRun(m_terms, 1, 4);
    case MGeneralSequencesOptionsRecord::kNextThree:
        // Terms 6 to 8 are the three that follow the five shown.
        return termRun(m_terms, 6, 8);
    case MGeneralSequencesOptionsRecord::kTenthTerm:
        return termEquation(10, m_terms[9]);
    case MGeneralSequencesOptionsRecord::kExplicit:
        return MMathList(MMathObject(m_formula));
    case MGeneralSequencesOptionsRecord::kRecursive:
        return recursiveDefinitionText();
    default:
        return MMathList(MMathObject(m_divergent ? "Diverges" : "Converges"));
    }
}

MMathList MGeneralSequencesTRVGenerator::makeWrongAnswer()
{
    const MGeneralSequencesOptionsRecord& o = m_options;
    if (o.askedFor == MGeneralSequencesOptionsRecord::kKind ||
        o.askedFor == MGeneralSequencesOptionsRecord::kConvergence) {
        // Only the words are choices; the deferred ones fill every index.
        restart = true;
        return MMathList();
    }
    // This test assumes that the parts asking for terms come before the formula parts in the enum.
    const bool termsAsked = o.askedFor <= MGeneralSequencesOptionsRecord::kTenthTerm;
    if (m_kind == kArithmetic || m_kind == kGeometric) {
        if (m_kind == kArithmetic) {
            // A failed arithmetic perturbation restarts the question. The geometric perturbation
            // has no result to check.
            if (!m_arithmetic.perturb()) {
                restart = true;
                return MMathList();
            }
        } else {
            m_geometric.perturb();
        }
        if (!termsAsked) {
            // The formula is rebuilt from the perturbed parameters, and the first term is
            // refreshed to match it.
            rebuildFormula();
            // A recursive definition shows its first term beside the formula.
            m_terms[0] = m_kind == kArithmetic ? m_arithmetic.nthTerm(1) : m_geometric.nthTerm(1);
        } else {
            for (int i = 0; i < kTermCount; ++i)
                m_terms[i] = m_kind == kArithmetic ? m_arithmetic.nthTerm(i + 1)
                                                   : m_geometric.nthTerm(i + 1);
        }
    } else if (termsAsked) {
        // A sequence of neither kind has no parameters to change, so each displayed term is moved
        // by a percentage and then simplified.
        for (MExpression& term : m_terms) {
            term.perturbByPercent(20, 4, 30, false);
            term.simplify(kStandard);
        }
    } else if (!drawSequence(1)) {
        restart = true;
        return MMathList();
    }
    return answerText();
}

void MGeneralSequencesTRVGenerator::updateDirections()
{
    const MGeneralSequencesOptionsRecord o = activeOptions();
    const CString givenName = kGivenNames[o.given];
    const char* prompt = "";
    CString directions;
    CString description;
    switch (o.askedFor) {
    case MGeneralSequencesOptionsRecord::kKind:
        prompt = "Is the sequence arithmetic, geometric, or neither of these? ";
        directions = "For each sequence, state if it is arithmetic, geometric, or neither.";
        description = "Recognizing Arithmetic and Geometric Sequences from " + givenName;
        break;
    case MGeneralSequencesOptionsRecord::kFirstFour:
        prompt = "Find the first four terms in the sequence: ";
        directions = "Find the first four terms in each sequence.";
        description = "Generating a Sequence from the " + givenName;
        break;
    case MGeneralSequencesOptionsRecord::kNextThree:
        prompt = "Find the next three terms: ";
        directions = "Find the next three terms in each sequence.";
        description = "Extending a Sequence";
        break;
    case MGeneralSequencesOptionsRecord::kTenthTerm:
        prompt = "Find the 10th term in the sequence: ";
        directions = "Find the tenth term in each sequence.";
        description = "Find the 10th Term Given the " + givenName;
        break;
    case MGeneralSequencesOptionsRecord::kExplicit:
        prompt = "Write the explicit formula for the sequence: ";
        directions = "Write the explicit formula for each sequence.";
        description = "Find the Explicit Formula for General Sequences";
        break;
    case MGeneralSequencesOptionsRecord::kRecursive:
        prompt = "Write the recursive formula for the sequence: ";
        directions = "Write the recursive formula for each sequence.";
        description = "Find the Recursive Formula for General Sequences";
        break;
    default:
        prompt = "Determine if each sequence converges or diverges: ";
        directions = "Determine if each sequence converges or diverges.";
        description = "Determine if General Sequences Converge or Diverge";
        break;
    }
    setDefaultDirections(directions);
    setDescription(description);
    // Multiple choice leaves 400 behind it, and the set keeps that.
    if (activeMultipleChoice())
        setSpaceTrailing(400);
    // The current question gets the new prompt and the set's trailing space, so it matches the
    // space just chosen.
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(prompt);
        q->setSpaceTrailing(spaceTrailing());
    }
}
