/*
 * Builds "permutations" questions in three ways picked by the complexity: listing every
 * permutation of a small item set, evaluating nPr on its own or inside a sum, product or quotient,
 * and counting the distinct arrangements of a word's letters. buildQuestion resets the shared
 * state and hands over to one builder, and each builder fills the signature, the question, the
 * answer, the deferred wrong choices and the choice count, or sets restart when its draws run out.
 * makeWrongAnswer later reads the stored answer and size value to draw a nearby count.
 */
#include "generators/probability/MPermutationsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "generators/probability/ArrangementWords.h"
#include "generators/probability/CountingMachinery.h"
#include "util/core/NumberWords.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/Scanning.h"

#include <climits>

M_IMPLEMENT_SERIAL(MPermutationsTRVGenerator, CObject, 1)

namespace {

// Draws of a divisor of the count before the plain count stands.
constexpr int kDivisorDraws = 1000;

// Every count in this topic is shown in this one format.
CString grouped(int value)
{
    return formatInteger(value, true);
}

} // namespace

MPermutationsTRVGenerator::MPermutationsTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("Evaluate each expression.");
    setDescription("Calculating nPr");
}

MPermutationsTRVGenerator::~MPermutationsTRVGenerator() = default;

void MPermutationsTRVGenerator::buildQuestion(bool /*variant*/)
{
    const MPermutationsTRVOptionsRecord o = activeOptions();
    // For listing this is the slider value itself, for evaluation the largest n from the size
    // table, and for words the letter count.
    m_sizeValue = permutationsSizeValue(o);
    // Cleared so that a question gets the plain count unless an expression is actually built.
    m_expressionKind = -1;
    m_operand = 0;
    if (o.complexity == 0)
        buildListing(o);
    else if (o.complexity == 1)
        buildEvaluation(o);
    else
        buildWordQuestion(o);
    const bool multiple = activeMultipleChoice();
    // Multiple-choice questions take 400; written listings take 2000 and other written answers
    // 1300.
    setSpaceTrailing(multiple ? 400 : o.complexity == 0 ? 2000 : 1300);
}

void MPermutationsTRVGenerator::buildListing(const MPermutationsTRVOptionsRecord& options)
{
    // 1000 marks a listing; n and r are packed below, for example n 4 and r 2 give 4002.
    signature[0] = 1000;
    const int draw = counting::drawItemSet();
    m_items = counting::itemSet(draw);
    signature[1] = counting::itemSetKind(draw);
    const counting::ListingSize size = counting::drawListingSize(options.size, false);
    m_itemCount = size.n;
    m_taken = size.r;
    signature[2] = size.n * 1000 + size.r;
    m_answerValue = 0;
    // The last argument is true when only some of the items are taken.
    questionContent = counting::listingQuestion(m_items, size.n, size.r, size.r < size.n);
    const QList<QStringList> answer = counting::permutationColumns(m_items, size.n, size.r);
    answerContent = counting::columnsToList(answer);
    const QList<QStringList> combinations = counting::combinationColumns(m_items, size.n, size.r);
    const QList<QStringList> gaps = counting::listingWithGaps(answer);
    // A listing has no more wrong answers than these two; one that repeats
    // an earlier choice is left out, and the question has fewer choices.
    choiceCount = 1;
    // The correct listing goes in first, so a wrong listing equal to it, or to the one before, is
    // never offered.
    QList<QList<QStringList>> taken{answer};
    for (const QList<QStringList>& wrong : {combinations, gaps}) {
        if (taken.contains(wrong))
            continue;
        taken << wrong;
        addDeferredChoice(counting::columnsToList(wrong));
        ++choiceCount;
    }
}

void MPermutationsTRVGenerator::buildEvaluation(const MPermutationsTRVOptionsRecord& options)
{
    choiceCount = 5;
    const int m = m_sizeValue;
    // For size value 8 this gives hi = 10P4 = 5040 and lo = 112, so n and r are drawn again until
    // nPr lies between 112 and 5040.
    const int hi = permutationCount(10, m / 2);
    const int lo = hi / 45;
    int n = 0;
    int r = 0;
    int count = 0;
    bool found = false;
    for (int draw = 0; draw < kSizeDraws && !found; ++draw) {
        n = randomInt(2, m);
        r = randomInt(2, n);
        // Usually r is drawn from 2 to n, but one draw in five uses r = 1.
        if (randomChance(20))
            r = 1;
        count = permutationCount(n, r);
        found = count >= 1 && count >= lo && count <= hi;
    }
    if (!found) {
        restart = true;
        return;
    }
    m_itemCount = n;
    m_taken = r;
    signature[0] = n;
    signature[1] = r;
    m_answerValue = count;
    const MExpression base = makePermutations(MExpression(n), MExpression(r));
    MExpression shown = base;
    if (options.expressions != 0 && randomChance(50)) {
        // Kind 0 adds an integer, 1 multiplies, and anything else divides.
        const int kind = randomWeightedIndex(40, 30);
        signature[2] = kind;
        if (kind == 0) {
            // The added integer lies between -m and m and is placed on either side of nPr.
            const int k = randomInt(-m, m, true);
            m_answerValue = count + k;
            m_expressionKind = 0;
            m_operand = k;
            if (randomChance(50))
                shown = makeBinaryNode(MExpression::Sum, base, MExpression(k));
            else
                shown = makeBinaryNode(MExpression::Sum, MExpression(k), base);
        } else if (kind == 1) {
            const int k = randomInt(2, 5);
            // The product is formed in 64 bits; if it leaves the int range, the plain nPr stays
            // and the expression kind stays -1.
            const qint64 product = qint64(count) * k;
            if (product > 0 && product <= INT_MAX) {
                m_answerValue = int(product);
                m_expressionKind = 1;
                m_operand = k;
                shown = makeBinaryNode(MExpression::Product, MExpression(k), base);
            }
        } else {
            // Looks for a divisor from 2 to 12 that divides evenly, e.g. 20 / 4 = 5; if none turns
            // up in 1000 draws, the plain nPr stands.
            for (int d = 0; d < kDivisorDraws; ++d) {
                const int b = randomInt(2, 12);
                if (count % b != 0)
                    continue;
                m_answerValue = count / b;
                m_expressionKind = 2;
                m_operand = b;
                shown = makeBinaryNode(MExpression::Quotient, base, MExpression(b));
                break;
            }
        }
    }
    questionContent.clear();
    questionContent.add(MMathObject(shown));
    // The final value goes in the signature, so the same nPr with different operands counts as a
    // different question.
    signature[3] = m_answerValue;
    answerContent.clear();
    answerContent.add(MMathObject(grouped(m_answerValue)));
    // The combination count of the same n and r is a wrong choice: 5P2 is 20 while 5C2 is 10.
    addDeferredChoice(MMathList(MMathObject(grouped(binomialCoefficient(n, r)))));
}

void MPermutationsTRVGenerator::buildWordQuestion(const MPermutationsTRVOptionsRecord& options)
{
    choiceCount = 5;
    // Repeat setting 2 always allows repeated letters, 1 allows them three times in four, and 0
    // never does.
    const bool repeated =
        options.repeatLetters == 2 || (options.repeatLetters == 1 && randomChance(75));
    CString word;
    int count = 0;
    for (int draw = 0; draw < kSizeDraws && count < 1; ++draw) {
        word = arrangement_words::pickWord(m_sizeValue, repeated);
        count = arrangement_words::distinctArrangements(word);
    }
    if (count < 1) {
        restart = true;
        return;
    }
    m_items = QStringList{word.toQString()};
    m_itemCount = word.GetLength();
    m_taken = m_itemCount;
    signature[0] = hashText(word);
    questionContent.clear();
    questionContent.add(MMathObject(word));
    m_answerValue = count;
    answerContent.clear();
    answerContent.add(MMathObject(grouped(count)));
    // Offered only when it differs from the true count and is positive, so a duplicate of the
    // answer never appears.
    const int mistaken = arrangement_words::arrangementsOverMultiplicities(word);
    if (mistaken != count && mistaken > 0)
        addDeferredChoice(grouped(mistaken));
}

MMathList MPermutationsTRVGenerator::makeWrongAnswer()
{
    int value = 0;
    // When no nearby count can be found, the question is made anew.
    if (!counting::nearbyCount(m_answerValue, m_sizeValue, 10, value)) {
        restart = true;
        return MMathList();
    }
    return MMathList(MMathObject(grouped(value)));
}

// Directions and description follow the complexity; the size label comes from the slider value for
// listings and from the size value otherwise.
void MPermutationsTRVGenerator::updateDirections()
{
    const MPermutationsTRVOptionsRecord o = activeOptions();
    const CString label = permutationsSizeLabel(o);
    if (o.complexity == 0) {
        setDefaultDirections("List all possible permutations.");
        setDescription(CString("List Permutations (") + label + ")");
        return;
    }
    if (o.complexity == 1) {
        setDefaultDirections("Evaluate each expression.");
        CString description = CString("Calculating nPr (Size ") + label + ")";
        if (o.expressions != 0)
            description += " + Expressions";
        setDescription(description);
        return;
    }
    setDefaultDirections("Find the number of unique permutations of the letters in each word.");
    setDescription(CString("Permutations of Words (Size ") + label + ")");
}
