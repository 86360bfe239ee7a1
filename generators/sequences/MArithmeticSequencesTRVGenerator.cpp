/*
 * Builds one arithmetic-sequence question. buildQuestion copies the active options into m_options,
 * draws either a sequence or a non-arithmetic run of terms, picks the term indices the question
 * names, then sets the question, answer, signature and first wrong choices; any failed draw sets
 * restart and returns. questionFor and answerFor read only that stored state, so they are called
 * after it is set. makeWrongAnswer perturbs m_walk, the copy set up in buildQuestion, on each
 * call. updateDirections writes directions, prompt, description and trailing space from the active
 * options.
 */
#include "generators/sequences/MArithmeticSequencesTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "generators/sequences/SequenceBuilders.h"
#include "util/core/Random.h"
#include "util/core/Vocabulary.h"

namespace {

constexpr int kStandard = 600;
constexpr int kLongestDescription = 55;

// Items other than "state if arithmetic".
int findingItems(const MArithmeticSequencesOptionsRecord& o)
{
    // Each flag is 0 or 1, as normalise keeps them, so subtracting stateIfArithmetic removes it
    // from the count.
    return o.itemCount() - o.stateIfArithmetic;
}

bool onlyStateIfArithmetic(const MArithmeticSequencesOptionsRecord& o)
{
    return o.stateIfArithmetic && o.itemCount() == 1;
}

MMathList labelled(const char* label, bool withLabel, const MMathList& content)
{
    MMathList line;
    if (withLabel)
        line.add(MMathObject(label));
    line.append(content);
    return line;
}

MMathList differenceEquation(const MArithmeticSequence& s)
{
    return MMathList(MMathObject(MEquation(MExpression("d"), s.copySecondExpression())));
}

// Both tables are indexed directly by given, so their order must follow the given list in the
// options' combo box; entry 0 is empty because first-four-terms directions begin with "Find "
// instead.
const char* const kOpenings[] = {
    "",
    "Given the explicit formula for an arithmetic sequence ",
    "Given the recursive formula for an arithmetic sequence ",
    "Given two terms in an arithmetic sequence ",
    "Given the first term and the common difference of an arithmetic sequence ",
    "Given the second term and the common difference of an arithmetic sequence ",
    "Given a term in an arithmetic sequence and the common difference ",
};

const char* const kGivenParts[] = {
    "the First Four Terms",
    "the Explicit Formula",
    "the Recursive Formula",
    "Two Terms",
    "the 1st Term & Common Difference",
    "the 2nd Term & Common Difference",
    "Any Term & Common Difference",
};

// Used as a signature for a non-arithmetic run, which has no drawn sequence to hash.
quint32 termPairHash(const MExpression& a, const MExpression& b)
{
    return a.hash() * 10000u + b.hash();
}

} // namespace

M_IMPLEMENT_SERIAL(MArithmeticSequencesTRVGenerator, CObject, 1)

MArithmeticSequencesTRVGenerator::MArithmeticSequencesTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Arithmetic Sequences");
}

MArithmeticSequencesTRVGenerator::~MArithmeticSequencesTRVGenerator() = default;

CString MArithmeticSequencesTRVGenerator::findList(const MArithmeticSequencesOptionsRecord& o)
{
    CString list;
    // Unset items are skipped and the rest joined by commas, in this fixed order.
    auto add = [&list](int set, const char* text) {
        if (!set)
            return;
        if (!list.IsEmpty())
            list += ", ";
        list += text;
    };
    add(o.findCommonDifference, "the common difference");
    add(o.findFirstFive, "the first five terms");
    add(o.find52nd, "the 52nd term");
    add(o.findRandomTerm, "the term named in the problem");
    add(o.writeExplicit, "the explicit formula");
    add(o.writeRecursive, "the recursive formula");
    add(o.findNextThree, "the three terms in the sequence after the last one given");
    insertConjunction(list, "and");
    return list;
}

CString MArithmeticSequencesTRVGenerator::descriptionFor(const MArithmeticSequencesOptionsRecord& o)
{
    if (onlyStateIfArithmetic(o))
        return "Identifying Arithmetic Sequences";
    const CString finds = findList(o);
    const CString given = kGivenParts[o.given];
    // Each fallback drops a part: "Arithmetic Seq.: Given Two Terms; Find the common difference"
    // is 60 characters, so the title becomes "Arithmetic Seq.: Find the common difference" at 43.
    CString text = "Arithmetic Seq.: Given " + given + "; Find " + finds;
    if (text.GetLength() > kLongestDescription)
        text = "Arithmetic Seq.: Find " + finds;
    if (text.GetLength() > kLongestDescription)
        text = "Arithmetic Seq.: Given " + given;
    if (text.GetLength() > kLongestDescription)
        text = "Arithmetic Sequences";
    return text;
}

void MArithmeticSequencesTRVGenerator::buildQuestion(bool)
{
    // The options are copied so the later calls for this question, including makeWrongAnswer, use
    // the ones it was drawn with.
    m_options = activeOptions();
    const MArithmeticSequencesOptionsRecord& o = m_options;
    clearDeferredChoices();

    m_notArithmetic = false;
    // A non-arithmetic run is likelier when stating it is the only item (50 against 15).
    if (o.stateIfArithmetic)
        m_notArithmetic = randomChance(o.itemCount() == 1 ? 50 : 15);
    if (m_notArithmetic) {
        int divergent = 0;
        if (!randomSequenceTerms(m_terms, divergent, o.recursiveForm != 0, false, true,
                                 o.integersOnly != 0, 5)) {
            restart = true;
            return;
        }
    } else if (!m_sequence.randomize(o.integersOnly != 0, 0, false)) {
        restart = true;
        return;
    }

    // An index of 0 means no term is named: farFrom accepts it and answerFor then takes the next
    // three as terms 5 to 7.
    m_givenIndex = 0;
    m_secondGivenIndex = 0;
    switch (o.given) {
    case MArithmeticSequencesOptionsRecord::kTwoTerms:
        // The ranges do not overlap, so the two named terms differ and the first is the earlier.
        m_givenIndex = randomInt(10, 20);
        m_secondGivenIndex = randomInt(30, 40);
        break;
    case MArithmeticSequencesOptionsRecord::kDifferenceAndFirst:
        m_givenIndex = 1;
        break;
    case MArithmeticSequencesOptionsRecord::kDifferenceAndSecond:
        m_givenIndex = 2;
        break;
    case MArithmeticSequencesOptionsRecord::kDifferenceAndTerm:
        m_givenIndex = randomInt(9, 40);
        break;
    default:
        break;
    }
    m_askedIndex = 0;
    if (o.findRandomTerm) {
        // An asked index must be at least 3 away from each named term; with a_22 given, 23 is
        // rejected and 25 accepted.
        auto farFrom = [](int a, int b) { return b == 0 || a - b >= 3 || b - a >= 3; };
        bool found = false;
        for (int round = 0; round < kMaxRedraws && !found; ++round) {
            m_askedIndex = randomInt(20, 40);
            found =
                farFrom(m_askedIndex, m_givenIndex) && farFrom(m_askedIndex, m_secondGivenIndex);
        }
        if (!found) {
            restart = true;
            return;
        }
    }

    questionContent = questionFor();
    answerContent = answerFor(m_sequence, m_notArithmetic);

    if (m_notArithmetic) {
        // m_sequence was not drawn for a non-arithmetic question, so the signature comes from the
        // shown terms instead.
        signature[0] = int(termPairHash(m_terms[0], m_terms[1]));
        signature[1] = int(termPairHash(m_terms[2], m_terms[3]));
    } else {
        signature[0] = o.itemCount();
        signature[1] = m_sequence.hash();
    }

    // The wrong choices.
    choiceCount = 5;
    if (onlyStateIfArithmetic(o)) {
        // Only Yes or No can be answered, so the one wrong choice is the opposite answer.
        choiceCount = 2;
        addDeferredChoice(CString(m_notArithmetic ? "Yes" : "No"));
        return;
    }
    m_walk = m_sequence;
    if (!m_notArithmetic && o.stateIfArithmetic && randomChance(10))
        addDeferredChoice(CString("Not arithmetic"));
    if (m_notArithmetic) {
        // The run read as if it were arithmetic: its first term and its
        // first difference.
        m_walk.firstTerm = m_terms[0];
        // For terms 2, 5, 11 this gives first term 2 and difference 3.
        m_walk.difference = m_terms[1] - m_terms[0];
        m_walk.firstTerm.simplify(kStandard);
        m_walk.difference.simplify(kStandard);
        // That reading is offered as a wrong choice, and later perturb calls walk on from it.
        addDeferredChoice(answerFor(m_walk, false));
    }
}

MMathList MArithmeticSequencesTRVGenerator::questionFor() const
{
    const MArithmeticSequencesOptionsRecord& o = m_options;
    MMathList first;
    switch (o.given) {
    case MArithmeticSequencesOptionsRecord::kFirstFourTerms:
        if (m_notArithmetic) {
            for (int i = 0; i < 4; ++i) {
                first.add(MMathObject(m_terms[i]));
                first.add(MMathObject(i < 3 ? ",  " : ", ..."));
            }
        } else {
            first = m_sequence.firstFourTerms();
        }
        break;
    case MArithmeticSequencesOptionsRecord::kExplicitFormula:
        first = MMathList(MMathObject(m_sequence.explicitFormula(o.explicitForm != 0)));
        break;
    case MArithmeticSequencesOptionsRecord::kRecursiveFormula:
        first = m_sequence.recursiveDefinition(o.recursiveForm != 0);
        break;
    case MArithmeticSequencesOptionsRecord::kTwoTerms:
        first = m_sequence.nthTermEquation(m_givenIndex);
        first.add(MMathObject("  and  "));
        first.append(m_sequence.nthTermEquation(m_secondGivenIndex));
        break;
    default:
        // The three difference-and-term kinds, with the named index 1, 2 or drawn, e.g. a_2 = 7,
        // d = 3.
        first = m_sequence.nthTermEquation(m_givenIndex);
        first.add(MMathObject(",  "));
        first.append(differenceEquation(m_sequence));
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

MMathList MArithmeticSequencesTRVGenerator::answerFor(const MArithmeticSequence& s,
                                                      bool notArithmetic) const
{
    const MArithmeticSequencesOptionsRecord& o = m_options;
    // The state item alone gives "No"; beside other items the answer reads "Not arithmetic".
    if (notArithmetic)
        return MMathList(MMathObject(o.itemCount() < 2 ? "No" : "Not arithmetic"));
    if (onlyStateIfArithmetic(o))
        return MMathList(MMathObject("Yes"));
    // Labels appear only for two or more finding items; the state item has no line of its own
    // here.
    const bool labels = findingItems(o) >= 2;
    MVerticalList lines;
    if (o.findCommonDifference)
        lines.addLine(labelled("Common Difference: ", labels, differenceEquation(s)));
    if (o.findFirstFive)
        lines.addLine(labelled("First Five Terms: ", labels, s.termList(1, 5)));
    if (o.findNextThree) {
        const MMathList next =
            m_givenIndex == 0 ? s.termList(5, 7) : s.termList(m_givenIndex + 1, m_givenIndex + 3);
        lines.addLine(labelled("Next 3 terms: ", labels, next));
    }
    if (o.find52nd)
        lines.addLine(s.nthTermEquation(52));
    if (o.findRandomTerm)
        lines.addLine(s.nthTermEquation(m_askedIndex));
    if (o.writeExplicit)
        lines.addLine(labelled("Explicit: ", labels,
                               MMathList(MMathObject(s.explicitFormula(o.explicitForm != 0)))));
    if (o.writeRecursive)
        lines.addLine(labelled("Recursive: ", labels, s.recursiveDefinition(o.recursiveForm != 0)));
    return MMathList(MMathObject(lines));
}

MMathList MArithmeticSequencesTRVGenerator::makeWrongAnswer()
{
    if (onlyStateIfArithmetic(m_options))
        return MMathList(MMathObject(m_notArithmetic ? "Yes" : "No"));
    // A failed walk asks for the whole question to be made again; the list returned is empty.
    if (!m_walk.perturb()) {
        restart = true;
        return MMathList();
    }
    return answerFor(m_walk, false);
}

void MArithmeticSequencesTRVGenerator::updateDirections()
{
    // Taken from the active options rather than m_options, so it needs no built question.
    const MArithmeticSequencesOptionsRecord o = activeOptions();
    const CString finds = findList(o);
    CString directions;
    CString prompt = "Find " + finds + ":";
    if (onlyStateIfArithmetic(o)) {
        directions = "State if each sequence is arithmetic.";
        prompt = "State if this is an arithmetic sequence: ";
    } else {
        if (o.stateIfArithmetic) {
            directions = "Determine if the sequence is arithmetic.";
            if (o.itemCount() > 1)
                directions += "  If it is, find ";
        } else if (o.given == MArithmeticSequencesOptionsRecord::kFirstFourTerms) {
            directions = "Find ";
        } else {
            // E.g. "Given two terms in an arithmetic sequence find the 52nd term."
            directions = CString(kOpenings[o.given]) + "find ";
        }
        directions += finds + ".";
    }
    setDefaultDirections(directions);
    setDescription(descriptionFor(o));

    // The recursive definition takes two lines, so it counts twice: the 52nd term plus the
    // recursive formula gives 3 items and 1500 of space, while multiple choice always takes 400.
    int items = o.itemCount() + o.writeRecursive;
    const int space = activeMultipleChoice() ? 400 : 500 * items;
    setSpaceTrailing(space);
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(prompt.constData());
        q->setSpaceTrailing(space);
    }
}
