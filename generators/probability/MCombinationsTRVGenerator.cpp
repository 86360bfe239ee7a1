/*
 * Makes one combinations question at a time from the active options. The question is either a
 * listing of every combination of a drawn item set, or a comb(n, r) value to evaluate, possibly
 * folded into a sum, product or quotient. buildQuestion resets the per-question state and hands
 * off to buildListing or buildEvaluation, which fill the question, answer, signature and deferred
 * wrong choices. makeWrongAnswer supplies further counts near m_answerValue. When no fitting draw
 * turns up, restart is set so the question is made anew.
 */
#include "generators/probability/MCombinationsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "generators/probability/CountingMachinery.h"
#include "util/core/NumberWords.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

M_IMPLEMENT_SERIAL(MCombinationsTRVGenerator, CObject, 1)

namespace {

// Attempts at a divisor of the count, and at an expression kind, before the
// plain count stands.
constexpr int kDivisorDraws = 40;
constexpr int kKindDraws = 50;

// Every count in the answer and in the choices goes through this one format, so right and wrong
// choices read alike.
CString grouped(int value)
{
    return formatInteger(value, true);
}

} // namespace

MCombinationsTRVGenerator::MCombinationsTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("Evaluate each expression.");
    setDescription("Calculating nCr");
}

MCombinationsTRVGenerator::~MCombinationsTRVGenerator() = default;

void MCombinationsTRVGenerator::buildQuestion(bool /*variant*/)
{
    const MCombinationsTRVOptionsRecord o = activeOptions();
    m_sizeValue = combinationsSizeValue(o);
    // These are cleared first so that a listing or a plain count reports kind -1 and operand 0 to
    // the checks.
    m_expressionKind = -1;
    m_operand = 0;
    if (o.complexity == 0)
        buildListing(o);
    else
        buildEvaluation(o);
    const bool multiple = activeMultipleChoice();
    // Multiple choice needs little space, and a written-out listing gets the most.
    setSpaceTrailing(multiple ? 400 : o.complexity == 0 ? 2000 : 1300);
}

void MCombinationsTRVGenerator::buildListing(const MCombinationsTRVOptionsRecord& options)
{
    // The value 1000 marks a listing. For n = 5 and r = 2, the third entry becomes 5002.
    signature[0] = 1000;
    const int draw = counting::drawItemSet();
    m_items = counting::itemSet(draw);
    signature[1] = counting::itemSetKind(draw);
    const counting::ListingSize size = counting::drawListingSize(options.size, true);
    m_itemCount = size.n;
    m_taken = size.r;
    signature[2] = size.n * 1000 + size.r;
    m_answerValue = 0;
    questionContent = counting::listingQuestion(m_items, size.n, size.r, true);
    const QList<QStringList> answer = counting::combinationColumns(m_items, size.n, size.r);
    answerContent = counting::columnsToList(answer);
    const QList<QStringList> permutations = counting::permutationColumns(m_items, size.n, size.r);
    const QList<QStringList> gaps = counting::listingWithGaps(permutations);
    // A listing has no more wrong answers than these two; one that repeats
    // an earlier choice is left out, and the question has fewer choices.
    choiceCount = 1;
    // Choices are compared as whole column lists, the answer included, so a wrong listing equal to
    // the answer is dropped too.
    QList<QList<QStringList>> taken{answer};
    for (const QList<QStringList>& wrong : {permutations, gaps}) {
        if (taken.contains(wrong))
            continue;
        taken << wrong;
        addDeferredChoice(counting::columnsToList(wrong));
        ++choiceCount;
    }
}

void MCombinationsTRVGenerator::buildEvaluation(const MCombinationsTRVOptionsRecord& options)
{
    choiceCount = 5;
    const int m = m_sizeValue;
    // The count's window grows with the size. Slider position 0 gives m = 4, hi = comb(24, 2) =
    // 276 and lo = 27; position 9 gives m = 25 and hi = comb(24, 12) = 2704156.
    const int hi = binomialCoefficient(24, m / 2);
    const int lo = hi / 10;
    int n = 0;
    int r = 0;
    int count = 0;
    bool found = false;
    for (int draw = 0; draw < kSizeDraws && !found; ++draw) {
        n = randomInt(2, 25);
        r = randomInt(2, n);
        count = binomialCoefficient(n, r);
        // A count that is not positive is rejected, whatever the window.
        found = count >= lo && count <= hi && count > 0;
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
    const MExpression base = makeCombinations(MExpression(n), MExpression(r));
    MExpression shown = base;
    const int permutations = permutationCount(n, r);
    // Only with expressions on, and then only half the time, the count is combined with an
    // integer. Each branch records its kind and operand and adds the same change of the
    // permutation count as a wrong choice.
    if (options.expressions != 0 && randomChance(50)) {
        for (int attempt = 0; attempt < kKindDraws; ++attempt) {
            const int kind = randomWeightedIndex(40, 30);
            signature[2] = kind;
            if (kind == 0) {
                const int k = randomInt(-m, m, true);
                m_answerValue = count + k;
                m_expressionKind = 0;
                m_operand = k;
                if (randomChance(50))
                    shown = makeBinaryNode(MExpression::Sum, base, MExpression(k));
                else
                    shown = makeBinaryNode(MExpression::Sum, MExpression(k), base);
                if (permutations > 0)
                    addDeferredChoice(grouped(permutations + k));
                break;
            }
            if (kind == 1) {
                const int k = randomInt(2, 5);
                const qint64 product = qint64(count) * k;
                // A product past INT_MAX ends the attempts, and the plain count stands.
                if (product <= 0 || product > INT_MAX)
                    break;
                m_answerValue = int(product);
                m_expressionKind = 1;
                m_operand = k;
                shown = makeBinaryNode(MExpression::Product, MExpression(k), base);
                const qint64 wrong = qint64(permutations) * k;
                if (permutations > 0 && wrong <= INT_MAX)
                    addDeferredChoice(grouped(int(wrong)));
                break;
            }
            // Any other kind divides. Up to kDivisorDraws divisors from 2 to 12 are tried until
            // one divides the count exactly; for example, 45 with 3 gives 15. If none divides, the
            // signature's kind is cleared and another kind is drawn.
            int divisor = 0;
            for (int d = 0; d < kDivisorDraws; ++d) {
                const int b = randomInt(2, 12);
                if (count % b == 0) {
                    divisor = b;
                    break;
                }
            }
            if (divisor == 0) {
                signature[2] = 0;
                continue;
            }
            m_answerValue = count / divisor;
            m_expressionKind = 2;
            m_operand = divisor;
            shown = makeBinaryNode(MExpression::Quotient, base, MExpression(divisor));
            if (permutations > 0)
                addDeferredChoice(grouped(permutations / divisor));
            break;
        }
    }
    questionContent.clear();
    questionContent.add(MMathObject(shown));
    // The answer value separates questions that share n and r but differ in their expression.
    signature[3] = m_answerValue;
    answerContent.clear();
    answerContent.add(MMathObject(grouped(m_answerValue)));
    // The plain permutation count is added whatever the expression kind, but only when it is
    // positive.
    if (permutations > 0)
        addDeferredChoice(grouped(permutations));
}

MMathList MCombinationsTRVGenerator::makeWrongAnswer()
{
    int value = 0;
    // counting::nearbyCount draws the value from the answer and the size value. When it finds
    // none, the question is made anew.
    if (!counting::nearbyCount(m_answerValue, m_sizeValue, 5, value)) {
        restart = true;
        return MMathList();
    }
    return MMathList(MMathObject(grouped(value)));
}

void MCombinationsTRVGenerator::updateDirections()
{
    const MCombinationsTRVOptionsRecord o = activeOptions();
    const CString label = combinationsSizeLabel(o);
    // Listing and counting get different directions, and the label follows the slider position of
    // the current complexity.
    if (o.complexity == 0) {
        setDefaultDirections("List all possible combinations.");
        setDescription(CString("List Combinations (") + label + ")");
        return;
    }
    setDefaultDirections("Evaluate each expression.");
    CString description = CString("Calculating nCr (Size ") + label + ")";
    if (o.expressions != 0)
        description += " + Expressions of";
    setDescription(description);
}
