/*
 * Builds "Geometric sequences" questions. buildQuestion snapshots the options and picks the given
 * and asked indexes. From those it derives m_boundIndex. It then draws either a bounded sequence
 * or a non-geometric run of terms, and builds the question, answer and signature. It also sets
 * m_walk, the sequence that makeWrongAnswer perturbs step by step for each wrong choice. Every
 * failed draw sets restart and returns early. updateDirections builds the directions, prompt and
 * spacing from activeOptions.
 */
#include "generators/sequences/MGeometricSequencesTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "generators/sequences/SequenceBuilders.h"
#include "util/core/Random.h"
#include "util/core/Vocabulary.h"

#include <algorithm>

namespace {

constexpr int kStandard = 600;
// The limit descriptionFor applies to each candidate title.
constexpr int kLongestDescription = 55;

// Items other than "state if geometric".
int findingItems(const MGeometricSequencesOptionsRecord& o)
{
    // stateIfGeometric counts as one item, so this is the number of items that find or write
    // something.
    return o.itemCount() - o.stateIfGeometric;
}

bool onlyStateIfGeometric(const MGeometricSequencesOptionsRecord& o)
{
    return o.stateIfGeometric && o.itemCount() == 1;
}

// With withLabel false the content appears on its own, without a label.
MMathList labelled(const char* label, bool withLabel, const MMathList& content)
{
    MMathList line;
    if (withLabel)
        line.add(MMathObject(label));
    line.append(content);
    return line;
}

MMathList ratioEquation(const MGeometricSequence& s)
{
    return MMathList(MMathObject(MEquation(MExpression("r"), s.copySecondExpression())));
}

// Indexed by o.given in the same order as kGivenParts. The empty first entry pairs with the
// four-terms case, whose directions are built without an opening.
const char* const kOpenings[] = {
    "",
    "Given the explicit formula for a geometric sequence ",
    "Given the recursive formula for a geometric sequence ",
    "Given two terms in a geometric sequence ",
    "Given the first term and the common ratio of a geometric sequence ",
    "Given the second term and the common ratio of a geometric sequence ",
    "Given a term in a geometric sequence and the common ratio ",
};

const char* const kGivenParts[] = {
    "the First Four Terms",
    "the Explicit Formula",
    "the Recursive Formula",
    "Two Terms",
    "the 1st Term & Common Ratio",
    "the 2nd Term & Common Ratio",
    "Any Term & Common Ratio",
};

// Unsigned, so the product wraps instead of overflowing.
quint32 termPairHash(const MExpression& a, const MExpression& b)
{
    return a.hash() * 10000u + b.hash();
}

} // namespace

M_IMPLEMENT_SERIAL(MGeometricSequencesTRVGenerator, CObject, 1)

MGeometricSequencesTRVGenerator::MGeometricSequencesTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Geometric Sequences");
}

MGeometricSequencesTRVGenerator::~MGeometricSequencesTRVGenerator() = default;

CString MGeometricSequencesTRVGenerator::findList(const MGeometricSequencesOptionsRecord& o)
{
    CString list;
    // Items that are not set are skipped, and a comma goes only between items that are present.
    // For example, the ratio and the 8th term give "the common ratio, the 8th term" before
    // insertConjunction runs.
    auto add = [&list](int set, const char* text) {
        if (!set)
            return;
        if (!list.IsEmpty())
            list += ", ";
        list += text;
    };
    add(o.findCommonRatio, "the common ratio");
    add(o.findFirstFive, "the first five terms");
    add(o.findEighthTerm, "the 8th term");
    add(o.findRandomTerm, "the term named in the problem");
    add(o.writeExplicit, "the explicit formula");
    add(o.writeRecursive, "the recursive formula");
    add(o.findNextThree, "the three terms in the sequence after the last one given");
    insertConjunction(list, "and");
    return list;
}

CString MGeometricSequencesTRVGenerator::descriptionFor(const MGeometricSequencesOptionsRecord& o)
{
    if (onlyStateIfGeometric(o))
        return "Identifying Geometric Sequences";
    const CString finds = findList(o);
    const CString given = kGivenParts[o.given];
    CString text = "Geometric Seq.: Given " + given + "; Find " + finds;
    // Each fallback drops a part: first the given part, then what is found. As a last resort it
    // uses the bare topic name.
    if (text.GetLength() > kLongestDescription)
        text = "Geometric Seq.: Find " + finds;
    if (text.GetLength() > kLongestDescription)
        text = "Geometric Seq.: Given " + given;
    if (text.GetLength() > kLongestDescription)
        text = "Geometric Sequences";
    return text;
}

bool MGeometricSequencesTRVGenerator::drawSequence(MGeometricSequence& sequence) const
{
    // A failed randomize ends the search at once. Otherwise a draw is repeated until no term up to
    // m_boundIndex exceeds kTermBound. m_options and m_boundIndex must be set before this is
    // called.
    for (int round = 0; round < kMaxRedraws; ++round) {
        if (!sequence.randomize(m_options.integersOnly != 0))
            return false;
        if (!sequence.exceedsBound(kTermBound, m_boundIndex))
            return true;
    }
    return false;
}

void MGeometricSequencesTRVGenerator::buildQuestion(bool)
{
    // A snapshot, so the question, answer and wrong choices all read the same options.
    m_options = activeOptions();
    const MGeometricSequencesOptionsRecord& o = m_options;
    clearDeferredChoices();

    m_notGeometric = false;
    if (o.stateIfGeometric)
        m_notGeometric = randomChance(o.itemCount() == 1 ? 50 : 15);

    m_givenIndex = 0;
    m_secondGivenIndex = 0;
    switch (o.given) {
    case MGeometricSequencesOptionsRecord::kTwoTerms: {
        // An odd gap between the two indexes leaves one real ratio.
        bool found = false;
        for (int round = 0; round < kMaxRedraws && !found; ++round) {
            m_givenIndex = randomInt(1, 6);
            m_secondGivenIndex = randomInt(1, 6);
            // Indexes from 1 to 6 with an odd difference. For example, 2 and 5 leave r³ = a_5/a_2,
            // which has one real root.
            found = (m_givenIndex - m_secondGivenIndex) % 2 != 0;
        }
        if (!found) {
            restart = true;
            return;
        }
        break;
    }
    case MGeometricSequencesOptionsRecord::kRatioAndFirst:
        m_givenIndex = 1;
        break;
    case MGeometricSequencesOptionsRecord::kRatioAndSecond:
        m_givenIndex = 2;
        break;
    case MGeometricSequencesOptionsRecord::kRatioAndTerm:
        m_givenIndex = randomInt(1, 6);
        break;
    default:
        break;
    }
    m_askedIndex = 0;
    if (o.findRandomTerm) {
        // Far means the indexes differ by at least 2 in either direction. The asked index is drawn
        // from 9 to 12.
        auto farFrom = [](int a, int b) { return a - b >= 2 || b - a >= 2; };
        bool found = false;
        for (int round = 0; round < kMaxRedraws && !found; ++round) {
            m_askedIndex = randomInt(9, 12);
            found =
                farFrom(m_askedIndex, m_givenIndex) && farFrom(m_askedIndex, m_secondGivenIndex);
        }
        if (!found) {
            restart = true;
            return;
        }
    }
    // The largest index shown or asked. For example, an asked index of 10 with the 8th term gives
    // 10, and the next three after given index 4 need 7.
    m_boundIndex = std::max(1, m_askedIndex);
    if (o.findFirstFive)
        m_boundIndex = std::max(m_boundIndex, 5);
    if (o.findEighthTerm)
        m_boundIndex = std::max(m_boundIndex, 8);
    if (o.findNextThree)
        m_boundIndex = std::max(m_boundIndex, m_givenIndex ? m_givenIndex + 3 : 7);

    if (m_notGeometric) {
        int divergent = 0;
        // The non-geometric run goes into m_terms, and m_sequence is not redrawn in that case.
        if (!randomSequenceTerms(m_terms, divergent, o.recursiveForm != 0, true, false,
                                 o.integersOnly != 0, 5)) {
            restart = true;
            return;
        }
    } else if (!drawSequence(m_sequence)) {
        restart = true;
        return;
    }

    questionContent = questionFor();
    answerContent = answerFor(m_sequence, m_notGeometric);

    if (m_notGeometric) {
        // A non-geometric question is identified by its shown terms. A geometric one is identified
        // by its item count and sequence hash.
        signature[0] = int(termPairHash(m_terms[0], m_terms[1]));
        signature[1] = int(termPairHash(m_terms[2], m_terms[3]));
    } else {
        signature[0] = o.itemCount();
        signature[1] = m_sequence.hash();
    }

    // The wrong choices.
    choiceCount = 5;
    if (onlyStateIfGeometric(o)) {
        // A yes/no question has exactly two choices, and its one wrong choice is the opposite
        // answer.
        choiceCount = 2;
        addDeferredChoice(CString(m_notGeometric ? "Yes" : "No"));
        return;
    }
    // Every walk starts from the question's own sequence.
    m_walk = m_sequence;
    // Sometimes, when the answer is geometric, "Not geometric" is added as a wrong choice.
    if (!m_notGeometric && o.stateIfGeometric && randomChance(10))
        addDeferredChoice(CString("Not geometric"));
    if (m_notGeometric) {
        // The run read as if it were geometric: its first term and the
        // ratio of its first two terms.
        double t0 = 0;
        double t1 = 0;
        // Both terms must be nonzero so that neither the ratio t1/t0 nor the first term is zero.
        // For example, 2, 6, ... reads as a first term of 2 with ratio 3.
        const bool nonZero =
            m_terms[0].evaluate(t0) && m_terms[1].evaluate(t1) && t0 != 0 && t1 != 0;
        if (nonZero) {
            m_walk.firstTerm = m_terms[0];
            m_walk.ratio = m_terms[1] / m_terms[0];
            m_walk.firstTerm.simplify(kStandard);
            m_walk.ratio.simplify(kStandard);
            // A reading that grows past the bound is replaced by a fresh bounded draw.
            if (m_walk.exceedsBound(kTermBound, m_boundIndex) && !drawSequence(m_walk)) {
                restart = true;
                return;
            }
        } else if (!drawSequence(m_walk)) {
            restart = true;
            return;
        }
        // The misread run is answered as if it were geometric, which gives a plausible wrong
        // choice.
        addDeferredChoice(answerFor(m_walk, false));
    }
}

MMathList MGeometricSequencesTRVGenerator::questionFor() const
{
    const MGeometricSequencesOptionsRecord& o = m_options;
    MMathList first;
    switch (o.given) {
    case MGeometricSequencesOptionsRecord::kFirstFourTerms:
        if (m_notGeometric) {
            for (int i = 0; i < 4; ++i) {
                first.add(MMathObject(m_terms[i]));
                // Terms are separated by commas, and the fourth is followed by ", ...".
                first.add(MMathObject(i < 3 ? ",  " : ", ..."));
            }
        } else {
            first = m_sequence.firstFourTerms();
        }
        break;
    case MGeometricSequencesOptionsRecord::kExplicitFormula:
        first = MMathList(MMathObject(m_sequence.explicitFormula()));
        break;
    case MGeometricSequencesOptionsRecord::kRecursiveFormula:
        first = m_sequence.recursiveDefinition(o.recursiveForm != 0);
        break;
    case MGeometricSequencesOptionsRecord::kTwoTerms:
        first = m_sequence.nthTermEquation(m_givenIndex);
        first.add(MMathObject("  and  "));
        first.append(m_sequence.nthTermEquation(m_secondGivenIndex));
        break;
    default:
        // The ratio-and-term kinds all show a_given together with r.
        first = m_sequence.nthTermEquation(m_givenIndex);
        first.add(MMathObject(",  "));
        first.append(ratioEquation(m_sequence));
        break;
    }
    MVerticalList lines;
    lines.addLine(first);
    if (o.findRandomTerm) {
        MMathList find(MMathObject("Find "));
        find.add(MMathObject(subscriptedSymbol(m_askedIndex)));
        lines.addLine(find);
    }
    return MMathList(MMathObject(lines));
}

MMathList MGeometricSequencesTRVGenerator::answerFor(const MGeometricSequence& s,
                                                     bool notGeometric) const
{
    const MGeometricSequencesOptionsRecord& o = m_options;
    if (notGeometric)
        return MMathList(MMathObject(o.itemCount() < 2 ? "No" : "Not geometric"));
    if (onlyStateIfGeometric(o))
        return MMathList(MMathObject("Yes"));
    // Labels are added only when two or more lines could be confused.
    const bool labels = findingItems(o) >= 2;
    MVerticalList lines;
    if (o.findCommonRatio)
        lines.addLine(labelled("Common Ratio: ", labels, ratioEquation(s)));
    if (o.findFirstFive)
        lines.addLine(labelled("First Five Terms: ", labels, s.termList(1, 5)));
    if (o.findNextThree) {
        const MMathList next =
            m_givenIndex == 0 ? s.termList(5, 7) : s.termList(m_givenIndex + 1, m_givenIndex + 3);
        lines.addLine(labelled("Next 3 terms: ", labels, next));
    }
    if (o.findEighthTerm)
        lines.addLine(s.nthTermEquation(8));
    if (o.findRandomTerm)
        lines.addLine(s.nthTermEquation(m_askedIndex));
    if (o.writeExplicit)
        lines.addLine(
            labelled("Explicit: ", labels, MMathList(MMathObject(s.explicitFormula()))));
    if (o.writeRecursive)
        lines.addLine(labelled("Recursive: ", labels, s.recursiveDefinition(o.recursiveForm != 0)));
    return MMathList(MMathObject(lines));
}

MMathList MGeometricSequencesTRVGenerator::makeWrongAnswer()
{
    // A yes/no question has a single wrong choice, the opposite answer.
    if (onlyStateIfGeometric(m_options))
        return MMathList(MMathObject(m_notGeometric ? "Yes" : "No"));
    // Changes accumulate, so a walk can grow past the bound (and past what
    // the numbers hold); it then starts again from the question's sequence.
    for (int round = 0; round < kMaxRedraws; ++round) {
        // Each accepted step is built on the previous wrong choice. A rejected step resets the
        // walk, and the next round perturbs the original sequence.
        MGeometricSequence next = m_walk;
        next.perturb();
        if (next.firstTerm.isLegal() && next.ratio.isLegal() &&
            !next.exceedsBound(kTermBound, m_boundIndex)) {
            m_walk = next;
            return answerFor(m_walk, false);
        }
        m_walk = m_sequence;
    }
    // If kMaxRedraws rounds pass without a bounded legal sequence, the empty list is returned and
    // restart is set.
    restart = true;
    return MMathList();
}

void MGeometricSequencesTRVGenerator::updateDirections()
{
    // Reads the current options instead of m_options, so it also works before any question has
    // been built.
    const MGeometricSequencesOptionsRecord o = activeOptions();
    const CString finds = findList(o);
    CString directions;
    CString prompt = "Find " + finds + ":";
    if (onlyStateIfGeometric(o)) {
        directions = "State if each sequence is geometric.";
        prompt = "State if this is a geometric sequence: ";
    } else {
        if (o.stateIfGeometric) {
            directions = "Determine if the sequence is geometric.";
            if (o.itemCount() > 1)
                directions += "  If it is, find ";
        } else if (o.given == MGeometricSequencesOptionsRecord::kFirstFourTerms) {
            directions = "Find ";
        } else {
            directions = CString(kOpenings[o.given]) + "find ";
        }
        directions += finds + ".";
    }
    setDefaultDirections(directions);
    setDescription(descriptionFor(o));

    // writeRecursive is counted once more, which matches the two stacked lines of the recursive
    // definition.
    const int items = o.itemCount() + o.writeRecursive;
    // Multiple choice gets fixed space. Otherwise 500 is given per item, so three items including
    // recursive give 2000.
    const int space = activeMultipleChoice() ? 400 : 500 * items;
    setSpaceTrailing(space);
    // The question already on screen, if there is one, receives the new prompt and spacing as
    // well.
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(prompt.constData());
        q->setSpaceTrailing(space);
    }
}
