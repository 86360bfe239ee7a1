/*
 * Builds questions that show a stretch of an arithmetic or geometric sequence: the first term, m
 * blanks and the term after the blanks, where m is between one and five. buildQuestion stores the
 * options, draws an allowed m, draws a sequence with redraws, and fills m_terms. The missing terms
 * become the answer. makeWrongAnswer perturbs that same sequence and fills m_terms again, so it
 * only makes sense after buildQuestion, while answerContent keeps the right terms. When the redraw
 * budget runs out, restart is set and nothing more is built.
 */
#include "generators/sequences/MSequenceMeanTRVGenerator.h"

#include "Common/MMathObject.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"
#include "util/core/Scanning.h"
#include "util/core/Vocabulary.h"

namespace {

// This is false when the ratio does not evaluate to a number, so such a ratio is not refused here.
bool negativeRatio(const MGeometricSequence& s)
{
    double r = 0;
    return s.ratio.evaluate(r) && r < 0;
}

// Any value other than kGeometric reads as arithmetic.
const char* kindWord(const MSequenceMeanOptionsRecord& o)
{
    return o.meanType == MSequenceMeanOptionsRecord::kGeometric ? "geometric" : "arithmetic";
}

} // namespace

M_IMPLEMENT_SERIAL(MSequenceMeanTRVGenerator, CObject, 1)

M_IMPLEMENT_PRESET_SUBKIND(MSequenceGeometricMeanTRVGenerator, MSequenceMeanTRVGenerator)
{
    // The preset differs from the main topic only in the mean type.
    record.meanType = MSequenceMeanOptionsRecord::kGeometric;
}

MSequenceMeanTRVGenerator::MSequenceMeanTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Arithmetic Sequences Missing 1 Term");
}

MSequenceMeanTRVGenerator::~MSequenceMeanTRVGenerator() = default;

CString MSequenceMeanTRVGenerator::countList(const MSequenceMeanOptionsRecord& o)
{
    CString list;
    // The digits are indexed by count - 1. For example, missing = {1,0,1,0,0} collects "1, 3"
    // before the conjunction is inserted.
    const char* const digits[] = {"1", "2", "3", "4", "5"};
    for (int count = 1; count <= 5; ++count) {
        if (!o.allowsMissing(count))
            continue;
        if (!list.IsEmpty())
            list += ", ";
        list += digits[count - 1];
    }
    insertConjunction(list, "or");
    return list;
}

CString MSequenceMeanTRVGenerator::descriptionFor(const MSequenceMeanOptionsRecord& o)
{
    const CString list = countList(o);
    // The singular form appears only when 1 is the one count allowed; "2" alone gives " Missing 2
    // Terms".
    const CString suffix = list == "1" ? CString(" Missing 1 Term") : " Missing " + list + " Terms";
    return capitalizeFirst(kindWord(o)) + " Sequences" + suffix;
}

CString MSequenceMeanTRVGenerator::promptFor(const MSequenceMeanOptionsRecord& o)
{
    const CString list = countList(o);
    // "1" alone gives "term". One missing term allowed together with others gives "term or terms".
    // Otherwise the word is "terms".
    const char* termWord = list == "1" ? "term" : o.missing[0] ? "term or terms" : "terms";
    return CString("Find the missing ") + termWord + " in the " + kindWord(o) + " sequence: ";
}

// Stores t_k in m_terms[k - 1] for k from 1 to m + 2. With m at most 5 this uses at most seven
// entries, which is the size of m_terms.
void MSequenceMeanTRVGenerator::fillTerms()
{
    const bool geometric = m_options.meanType == MSequenceMeanOptionsRecord::kGeometric;
    for (int k = 1; k <= m_missingCount + 2; ++k)
        m_terms[k - 1] = geometric ? m_geometric.nthTerm(k) : m_arithmetic.nthTerm(k);
}

// Lists m_terms[1] to m_terms[m], which are t_2 to t_(m+1), with ",  " between them. For example,
// m = 3 gives t_2, t_3, t_4.
MMathList MSequenceMeanTRVGenerator::middleTerms() const
{
    MMathList list;
    for (int k = 2; k <= m_missingCount + 1; ++k) {
        if (k > 2)
            list.add(MMathObject(",  "));
        list.add(MMathObject(m_terms[k - 1]));
    }
    return list;
}

void MSequenceMeanTRVGenerator::buildQuestion(bool)
{
    // The options are kept so that makeWrongAnswer and fillTerms use the ones this question was
    // made with.
    m_options = activeOptions();
    const MSequenceMeanOptionsRecord& o = m_options;
    clearDeferredChoices();

    bool found = false;
    // Draws a count from 1 to 5 until the options allow it. If no allowed count comes up within
    // kMaxRedraws, the question is restarted.
    for (int round = 0; round < kMaxRedraws && !found; ++round) {
        m_missingCount = randomInt(1, 5);
        found = o.allowsMissing(m_missingCount);
    }
    if (!found) {
        restart = true;
        return;
    }

    const int m = m_missingCount;
    if (o.meanType == MSequenceMeanOptionsRecord::kGeometric) {
        // A first term equal to the ratio up to sign makes every term a
        // plain power; most questions avoid it.
        const bool powersAllowed = randomChance(30);
        bool accepted = false;
        for (int round = 0; round < kMaxRedraws && !accepted; ++round) {
            // A failed randomize ends the loop, and accepted stays false, so the question
            // restarts.
            if (!m_geometric.randomize(o.integersOnly != 0))
                break;
            if (negativeRatio(m_geometric))
                continue;
            // The last shown term is t_(m+2).
            if (m_geometric.exceedsBound(kTermBound, m + 2))
                continue;
            if (!powersAllowed) {
                // -r is simplified before it is compared, so that the first term can be matched
                // against it.
                MExpression negated = -m_geometric.ratio;
                negated.simplify(600);
                if (m_geometric.firstTerm.isEquivalent(m_geometric.ratio) ||
                    m_geometric.firstTerm.isEquivalent(negated))
                    continue;
            }
            accepted = true;
        }
        if (!accepted) {
            restart = true;
            return;
        }
        signature[0] = m_geometric.hash();
    } else {
        if (!m_arithmetic.randomize(o.integersOnly != 0, 0, false)) {
            restart = true;
            return;
        }
        signature[0] = m_arithmetic.hash();
    }
    signature[1] = m;
    fillTerms();

    // For example, m = 2 gives "...,  t_1,  ___,  ___,  t_4,  ...", because m_terms[m + 1] holds
    // t_(m+2).
    MMathList question(MMathObject("...,  "));
    question.add(MMathObject(m_terms[0]));
    for (int i = 0; i < m; ++i)
        question.add(MMathObject(",  ___"));
    question.add(MMathObject(",  "));
    question.add(MMathObject(m_terms[m + 1]));
    question.add(MMathObject(",  ..."));
    questionContent = question;
    answerContent = middleTerms();
    choiceCount = 5;
}

MMathList MSequenceMeanTRVGenerator::makeWrongAnswer()
{
    // The perturbation overwrites m_terms, so after this call they hold the wrong answer and no
    // longer the question's terms.
    if (m_options.meanType == MSequenceMeanOptionsRecord::kGeometric) {
        // With an even number of steps between the given terms the ratio -r
        // fits them as well as r: the answer with every other sign changed
        // is then also right, and never offered as wrong.
        bool usable = false;
        for (int round = 0; round < kMaxRedraws && !usable; ++round) {
            m_geometric.perturb();
            if (negativeRatio(m_geometric))
                continue;
            fillTerms();
            // For example, with m = 1 and the answer 6, a perturbed run whose t_2 is -6 is refused
            // and redrawn.
            usable = !isAlternateAnswer();
        }
        if (!usable) {
            restart = true;
            return MMathList();
        }
        return middleTerms();
    } else if (!m_arithmetic.perturb()) {
        restart = true;
        return MMathList();
    }
    fillTerms();
    return middleTerms();
}

bool MSequenceMeanTRVGenerator::isAlternateAnswer() const
{
    const int m = m_missingCount;
    // An even m leaves an odd number of steps between the given terms, and then -r does not pass
    // through both of them, so there is no alternate answer.
    if (m % 2 == 0)
        return false;
    const std::vector<MExpression> answer = answerTerms();
    if (int(answer.size()) != m)
        return false;
    for (int k = 0; k < m; ++k) {
        // Positions k = 0, 2, 4, … are negated. For example, the answer 6, 12, 24 is compared with
        // -6, 12, -24.
        MExpression expected = k % 2 == 0 ? -answer[size_t(k)] : answer[size_t(k)];
        expected.simplify(600);
        if (!m_terms[k + 1].isEquivalent(expected))
            return false;
    }
    return true;
}

// Entries without an expression, such as the ",  " separators, are skipped, so a well-formed
// answer gives exactly m terms.
std::vector<MExpression> MSequenceMeanTRVGenerator::answerTerms() const
{
    std::vector<MExpression> terms;
    for (int i = 0; i < answerContent.getCount(); ++i)
        if (const MExpression* e = answerContent.getAt(i)->expression())
            terms.push_back(*e);
    return terms;
}

void MSequenceMeanTRVGenerator::updateDirections()
{
    const MSequenceMeanOptionsRecord o = activeOptions();
    setDefaultDirections(CString("Find the missing term or terms in each ") + kindWord(o) +
                         " sequence.");
    setDescription(descriptionFor(o));
    // Multiple choice leaves 400 of trailing space and free response leaves 700. The question
    // being edited takes the same value.
    setSpaceTrailing(activeMultipleChoice() ? 400 : 700);
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(promptFor(o).constData());
        q->setSpaceTrailing(spaceTrailing());
    }
}
