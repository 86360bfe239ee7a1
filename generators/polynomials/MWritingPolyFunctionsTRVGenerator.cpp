/*
 * Builds questions that list a polynomial's zeros and ask either for the polynomial function of
 * least degree or, in find mode, for the conjugate zeros that the listed ones force on a
 * polynomial with rational coefficients. buildQuestion retries drawZeros, which fills givenZeros,
 * hiddenZeros and hiddenPartners and multiplies each zero's monic factor into m_product, an exact
 * rational polynomial; finalForm turns that product into the displayed expression. m_options is
 * copied once per build and read by the later calls. Find-mode choices pass through offerZeros,
 * which records each offered zero list in m_offeredZeros, so that no two choices name the same
 * zeros in any order.
 */
#include "generators/polynomials/MWritingPolyFunctionsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/numbers/MIntegerPolynomial.h"
#include "Common/numbers/MNumber.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/polynomials/DivisionNumbers.h"
#include "util/core/ArgumentLists.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cstdlib>

namespace {

MExpression named(char letter)
{
    const char text[2] = {letter, 0};
    return MExpression(text);
}

// Takes e by value and returns the simplified copy, leaving the caller's expression unchanged.
MExpression simplified(MExpression e)
{
    e.simplifyWith(600);
    return e;
}

MExpression negated(const MExpression& e)
{
    return simplified(-e);
}

// Matches by isEquivalent rather than by structure; this count is the multiplicity that the lists
// show and that sameZeros compares.
int countOf(const std::vector<MExpression>& zeros, const MExpression& zero)
{
    int count = 0;
    for (const MExpression& z : zeros)
        count += z.isEquivalent(zero) ? 1 : 0;
    return count;
}

// a + (-b)i as a - bi: a sum draws its signs from its addends' real
// coefficients, so a negative imaginary addend would follow a plus sign.
MExpression shownZero(const MExpression& zero)
{
    // Only a two-addend sum whose second addend is a term with a negative imaginary coefficient is
    // rewritten; for example, 2 + (-3)i becomes 2 + (-1)(3i). Every other shape comes back
    // unchanged.
    if (zero.nodeType() != MExpression::Sum || zero.childCount() != 2)
        return zero;
    const MExpression* last = zero.child(1);
    if (last->nodeType() != MExpression::TermNode)
        return zero;
    MNumber coefficient = last->term().coefficient();
    if (!coefficient.isImaginary())
        return zero;
    coefficient.clearImaginary();
    if (!coefficient.isNegative())
        return zero;
    return MExpression(MExpression::Sum, new MExpression(*zero.child(0)),
                       new MExpression(MExpression::Product, new MExpression(-1),
                                       new MExpression(negated(*last))));
}

// Appends ",   " when the list has something, then the zero, then its
// multiplicity text when above 1.
void appendZero(MMathList& list, const MExpression& zero, int multiplicity)
{
    if (list.getCount() > 0)
        list.add(MMathObject(CString(",   ")));
    list.add(MMathObject(shownZero(zero)));
    if (multiplicity > 1)
        list.add(MMathObject(
            CString(QByteArray(" mult. " + QByteArray::number(multiplicity)).constData())));
}

// Keeps the first of each equivalence class in its original order, so lists show zeros in the
// order they were drawn; the scan is quadratic, over at most five zeros.
std::vector<MExpression> distinct(const std::vector<MExpression>& zeros)
{
    std::vector<MExpression> out;
    for (const MExpression& z : zeros)
        if (countOf(out, z) == 0)
            out.push_back(z);
    return out;
}

// Two lists of zeros name the same zeros with the same multiplicities,
// whatever their order.
bool sameZeros(const std::vector<MExpression>& a, const std::vector<MExpression>& b)
{
    // With equal sizes, matching the count of every zero of a in b is enough: the counts over a's
    // distinct zeros sum to a.size(), which equals b.size(), so b holds nothing else. For example,
    // a = {x, x} and b = {x, y} fail at countOf(b, x) = 1.
    if (a.size() != b.size())
        return false;
    for (const MExpression& z : a)
        if (countOf(a, z) != countOf(b, z))
            return false;
    return true;
}

std::vector<MExpression> allNegated(const std::vector<MExpression>& zeros)
{
    std::vector<MExpression> out;
    for (const MExpression& z : zeros)
        out.push_back(negated(z));
    return out;
}

} // namespace

M_IMPLEMENT_SERIAL(MWritingPolyFunctionsTRVGenerator, CObject, 1)

MWritingPolyFunctionsTRVGenerator::MWritingPolyFunctionsTRVGenerator()
{
    // Directions and description stay placeholders until updateDirections sets them from the
    // options.
    kindCode = kKindCode;
    choiceMode = 0;
    deferredMode = 1;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MWritingPolyFunctionsTRVGenerator::~MWritingPolyFunctionsTRVGenerator() = default;

bool MWritingPolyFunctionsTRVGenerator::RationalPolynomial::multiply(
    const QVector<qint64>& factorNumerators, qint64 factorDenominator)
{
    // Convolution of two coefficient arrays, lowest degree first: sizes m and k give m + k - 1
    // coefficients. An overflow returns false, and an overflow at the denominator step leaves
    // denominator already changed, so the caller abandons the draw; drawZeros resets m_product
    // before each attempt.
    QVector<qint64> product(numerators.size() + factorNumerators.size() - 1, 0);
    for (int i = 0; i < numerators.size(); ++i)
        for (int j = 0; j < factorNumerators.size(); ++j) {
            qint64 term = 0;
            if (__builtin_mul_overflow(numerators[i], factorNumerators[j], &term) ||
                __builtin_add_overflow(product[i + j], term, &product[i + j]))
                return false;
        }
    if (__builtin_mul_overflow(denominator, factorDenominator, &denominator))
        return false;
    // Each factor that drawZeros passes is monic over its denominator, so the leading numerator
    // equals the denominator and the common factor is the content of the numerators. For example,
    // {1} times (2x - 1)/2 gives {-1, 2} over 2; times (x - 3)/1 that gives {3, -7, 2} over 2, gcd
    // 1, meaning x^2 - 7/2 x + 3/2.
    qint64 common = denominator;
    for (qint64 c : product)
        common = gcd64(common, c);
    if (common > 1) {
        for (qint64& c : product)
            c /= common;
        denominator /= common;
    }
    numerators = product;
    return true;
}

bool MWritingPolyFunctionsTRVGenerator::isNew(const MExpression& zero) const
{
    // Checks both lists, so a zero already shown or already hidden is never drawn again; repeats
    // arise only from drawZeros' explicit repeat branches.
    return countOf(givenZeros, zero) == 0 && countOf(hiddenZeros, zero) == 0;
}

bool MWritingPolyFunctionsTRVGenerator::drawRationalZero(bool integer, MExpression& zero, qint64& p,
                                                         qint64& q)
{
    // Draws until the zero is new or kMaxDraws run out; false makes drawZeros give up this
    // polynomial.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        if (integer) {
            p = randomInt(-5, 5);
            q = 1;
        } else {
            // Re-draws until p and q are coprime, so p/q is in lowest terms and q is the true
            // denominator of the factor; 2/4 is rejected and 1/2 is kept.
            do {
                p = randomInt(-5, 5, true);
                q = randomInt(2, 5);
            } while (gcd64(p, q) != 1);
        }
        zero =
            integer ? MExpression(int(p)) : simplified(MExpression(int(p)) / MExpression(int(q)));
        if (isNew(zero))
            return true;
    }
    return false;
}

bool MWritingPolyFunctionsTRVGenerator::drawZeros()
{
    const MWritingPolyFunctionsTRVOptionsRecord& o = m_options;
    givenZeros.clear();
    hiddenZeros.clear();
    hiddenPartners.clear();
    m_product = RationalPolynomial();
    const bool find = o.problemKind == MWritingPolyFunctionsTRVOptionsRecord::kFindZeros;
    const bool rationalTypes = o.anyRational();
    const bool nonRationalTypes = o.anyNonRational();

    // The degree is 4 with a 50% chance in find mode or a 20% chance in write mode, and always 4
    // when no rational type is on, since non-rational zeros come in pairs. Otherwise it is 3 or 5,
    // with find choosing 5 at 60% and write at 5%.
    int n = 0;
    if (randomChance(find ? 50 : 20))
        n = 4;
    else if (!rationalTypes)
        n = 4;
    else if (find)
        n = randomChance(40) ? 3 : 5;
    else
        n = randomChance(95) ? 3 : 5;

    // Non-rational zeros take an even number of slots, two per conjugate pair: all of them when no
    // rational type is on (n is then 4), otherwise twice a draw between 0 and n/2.
    int nonRational = 0;
    if (!nonRationalTypes)
        nonRational = 0;
    else if (!rationalTypes)
        nonRational = n;
    else
        nonRational = 2 * randomInt(0, n / 2, find);
    int rational = n - nonRational;

    // A rational repeat needs at least two rational slots, and a repeated pair needs at least four
    // non-rational ones.
    const bool repeatRational = o.rationalMultiplicities && rational > 1 && randomChance(30);
    const bool repeatPair = o.nonRationalMultiplicities && nonRational >= 4 && randomChance(30);
    // conjugateFrequency picks the chance that a conjugate is listed rather than hidden: never,
    // 25%, or always. normalise keeps the index within the table.
    static const int listingChances[3] = {0, 25, 100};
    const int listingChance = listingChances[o.conjugateFrequency];

    bool repeatedOnce = false;
    while (rational > 0) {
        bool integer = true;
        if (!o.useFractions)
            integer = true;
        else if (!o.useIntegers)
            integer = false;
        else
            integer = randomChance(55);
        MExpression zero;
        qint64 p = 0;
        qint64 q = 1;
        if (!drawRationalZero(integer, zero, p, q))
            return false;
        // x - p/q over q.
        const QVector<qint64> factor{-p, q};
        if (!m_product.multiply(factor, q))
            return false;
        givenZeros.push_back(zero);
        --rational;
        // Once repeating is chosen, the first zero with a slot left always repeats, and later ones
        // repeat with a 30% chance; a repeat doubles the zero and may triple it. For example, with
        // n = 3 and all zeros rational, the first zero takes two or three slots.
        if (repeatRational && rational > 0 && (!repeatedOnce || randomChance(30))) {
            repeatedOnce = true;
            if (!m_product.multiply(factor, q))
                return false;
            givenZeros.push_back(zero);
            --rational;
            if (rational > 0 && randomChance(35)) {
                if (!m_product.multiply(factor, q))
                    return false;
                givenZeros.push_back(zero);
                --rational;
            }
        }
    }

    while (nonRational > 0) {
        bool irrational = true;
        if (!o.useImaginary)
            irrational = true;
        else if (!o.useIrrational)
            irrational = false;
        else
            irrational = randomChance(50);
        MExpression first;
        MExpression second;
        QVector<qint64> factor;
        bool found = false;
        for (int draw = 0; draw < kMaxDraws && !found; ++draw) {
            const int a = !find && randomChance(40) ? 0 : randomInt(-3, 3);
            if (irrational) {
                int r = 0;
                // Perfect squares are rejected so that the root stays irrational.
                do {
                    r = randomInt(2, 10);
                } while (isPerfectSquare(r));
                const MExpression root = makeRoot(MExpression(2), MExpression(r));
                first = simplified(MExpression(a) + root);
                second = simplified(MExpression(a) - root);
                // This is (x - a)^2 - r expanded, lowest degree first: a = 1 and r = 3 give {-2,
                // -2, 1}, x^2 - 2x - 2, whose zeros are 1 ± √3.
                factor = {qint64(a) * a - r, -2 * qint64(a), 1};
            } else {
                const int b = randomInt(-3, 3, true);
                const MExpression imaginary = MExpression(b) * named('i');
                first = simplified(MExpression(a) + imaginary);
                second = simplified(MExpression(a) - imaginary);
                // This is (x - a)^2 + b^2: a = 2 and b = 3 give {13, -4, 1}, for zeros 2 ± 3i.
                factor = {qint64(a) * a + qint64(b) * b, -2 * qint64(a), 1};
            }
            // Both conjugates must be new, or the product would carry an unplanned repeat.
            found = isNew(first) && isNew(second);
        }
        if (!found)
            return false;
        // A repeated pair takes four slots at once and lists first twice, so it shows as mult. 2.
        const int repeats = repeatPair && nonRational >= 4 ? 2 : 1;
        for (int copy = 0; copy < repeats; ++copy) {
            if (!m_product.multiply(factor, 1))
                return false;
            givenZeros.push_back(first);
            // In find mode the first pair's conjugate is always hidden, so a question with any
            // pair has a zero to find. Later conjugates, and the second copy of a repeated pair,
            // are listed with the listing chance. Each hidden zero's partner sits at the same
            // index in hiddenPartners.
            if (copy == 0 && find && hiddenZeros.empty()) {
                hiddenZeros.push_back(second);
                hiddenPartners.push_back(first);
            } else if (randomChance(listingChance)) {
                givenZeros.push_back(second);
            } else {
                hiddenZeros.push_back(second);
                hiddenPartners.push_back(first);
            }
            nonRational -= 2;
        }
    }
    // Returns the expression's legality, so buildQuestion can discard this draw and try again.
    polynomial = finalForm(m_product.numerators, m_product.denominator);
    return polynomial.isLegal();
}

MExpression MWritingPolyFunctionsTRVGenerator::finalForm(const QVector<qint64>& numerators,
                                                         qint64 denominator) const
{
    MIntegerPolynomial top(int(numerators.size()));
    for (int k = 0; k < numerators.size(); ++k) {
        if (numerators[k] < INT_MIN || numerators[k] > INT_MAX)
            return MExpression("(");
        top.setCoefficient(unsigned(k), int(numerators[k]));
    }
    MExpression e = polynomialInX(top);
    // Integral form shows the numerators alone: because the product is monic over its denominator,
    // they are integers whose leading one equals the denominator. Leading-one form divides by that
    // denominator, so {3, -7, 2} over 2 shows as 2x^2 - 7x + 3 or as x^2 - 7/2 x + 3/2.
    if (m_options.coefficientForm == MWritingPolyFunctionsTRVOptionsRecord::kLeadingOne &&
        denominator != 1) {
        e = e / MExpression(int(denominator));
        e.simplifyWith(603);
        e.pullConstantDenominators(false);
    }
    e.sortTermsByDegree();
    return e;
}

MMathList MWritingPolyFunctionsTRVGenerator::zeroList(const std::vector<MExpression>& zeros)
{
    MMathList list;
    for (const MExpression& z : distinct(zeros))
        appendZero(list, z, countOf(zeros, z));
    return list;
}

MMathList MWritingPolyFunctionsTRVGenerator::functionAnswer(const MExpression& p) const
{
    return MMathList(MMathObject(MEquation(makeEvaluation(named('f'), named('x')), p)));
}

void MWritingPolyFunctionsTRVGenerator::buildQuestion(bool variant)
{
    m_options = activeOptions();
    bool drawn = false;
    // A draw counts only when drawZeros succeeds and largestNumber reports at most 200. After
    // kMaxDraws failures, restart is set and nothing else is built.
    for (int draw = 0; draw < kMaxDraws && !drawn; ++draw) {
        if (!drawZeros())
            continue;
        double largest = 0;
        drawn = polynomial.largestNumber(largest) && largest <= 200;
    }
    if (!drawn) {
        restart = true;
        return;
    }
    const bool find = m_options.problemKind == MWritingPolyFunctionsTRVOptionsRecord::kFindZeros;
    if (!find)
        answerContent = functionAnswer(polynomial);
    else if (hiddenZeros.empty())
        answerContent = MMathList(MMathObject(CString("None")));
    else
        answerContent = zeroList(hiddenZeros);
    // A variant replaces only the answer; the listed zeros, signature and choices stay from the
    // first build.
    if (variant)
        return;
    questionContent = zeroList(givenZeros);
    signature[0] = int(polynomial.hash());
    choiceCount = 5;
    // Only find questions get the prepared choices, which also reset the record of offered zeros
    // that makeWrongAnswer's find branch checks.
    if (find)
        addSpecialWrongAnswers();
    setSpaceTrailing(activeMultipleChoice() ? 200 : 1000);
}

bool MWritingPolyFunctionsTRVGenerator::offerZeros(const std::vector<MExpression>& zeros)
{
    // Compares each earlier list with sameZeros, so the order within a list does not matter.
    for (const std::vector<MExpression>& earlier : m_offeredZeros)
        if (sameZeros(earlier, zeros))
            return false;
    m_offeredZeros.push_back(zeros);
    return true;
}

void MWritingPolyFunctionsTRVGenerator::addZerosChoice(const std::vector<MExpression>& zeros)
{
    if (offerZeros(zeros))
        addDeferredChoice(zeroList(zeros));
}

void MWritingPolyFunctionsTRVGenerator::addSpecialWrongAnswers()
{
    // Lists of zeros are sets: a choice that lists the answer's zeros (or
    // an earlier choice's) in another order is not offered.
    m_offeredZeros.clear();
    // The answer is recorded first so that no later choice repeats it; the result is not needed
    // here.
    offerZeros(hiddenZeros);
    if (randomChance(50))
        addDeferredChoice(CString("None"));
    // When a repeated pair has both conjugates hidden, that zero is offered once, without its
    // multiplicity.
    if (hiddenZeros.size() == 2 && hiddenZeros[0].isEquivalent(hiddenZeros[1])) {
        addZerosChoice({hiddenZeros[0]});
    } else if (randomChance(50) && m_options.nonRationalMultiplicities && !hiddenZeros.empty()) {
        size_t which = 0;
        if (hiddenZeros.size() == 2 && randomChance(50))
            which = 1;
        addZerosChoice({hiddenZeros[which], hiddenZeros[which]});
    }
    // The given zero of each hidden one again, as a student who does not
    // change its sign answers: beside the negated zeros it keeps the
    // answer's real parts among the wrong choices, so the answer is not the
    // one choice whose real part keeps its sign.
    if (!hiddenPartners.empty())
        addZerosChoice(hiddenPartners);
    if (!hiddenZeros.empty())
        addZerosChoice(allNegated(hiddenZeros));
    // Given zeros that are not rational give one choice with their signs flipped; the last choice
    // flips every given zero.
    std::vector<MExpression> nonRational;
    for (const MExpression& z : givenZeros)
        if (!z.isRationalValued(true))
            nonRational.push_back(z);
    if (!nonRational.empty())
        addZerosChoice(allNegated(nonRational));
    addZerosChoice(allNegated(givenZeros));
}

void MWritingPolyFunctionsTRVGenerator::updateDirections()
{
    // Reads activeOptions rather than m_options, so the directions follow the current options even
    // before a question is built.
    const MWritingPolyFunctionsTRVOptionsRecord o = activeOptions();
    if (o.problemKind == MWritingPolyFunctionsTRVOptionsRecord::kWriteFunction) {
        if (o.coefficientForm == MWritingPolyFunctionsTRVOptionsRecord::kIntegralCoefficients)
            setDefaultDirections("Write a polynomial function of least degree with integral "
                                 "coefficients that has the given zeros.");
        else
            setDefaultDirections("Write a polynomial function of least degree that has real "
                                 "coefficients, the following zeros, and a leading coefficient "
                                 "of 1.");
        setDescription("Writing Polynomial Functions Given its Zeros");
    } else {
        setDefaultDirections("A polynomial function with rational coefficients has the following "
                             "zeros.  Find all additional zeros.");
        setDescription("Finding Conjugate Zeros of a Polynomial");
    }
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(o.problemKind == MWritingPolyFunctionsTRVOptionsRecord::kWriteFunction
                         ? "Write a polynomial function of least degree with the following zeros:  "
                         : "Find additional zeros of the polynomial function: ");
}

MMathList MWritingPolyFunctionsTRVGenerator::makeWrongAnswer()
{
    // Write mode changes one coefficient below the leading one by m, so the wrong polynomial keeps
    // its degree and leading term.
    if (m_options.problemKind == MWritingPolyFunctionsTRVOptionsRecord::kWriteFunction) {
        const int d = int(m_product.numerators.size()) - 1;
        const int e = randomInt(0, d - 1);
        const int m = randomInt(-8, 8, true);
        QVector<qint64> numerators = m_product.numerators;
        qint64 denominator = m_product.denominator;
        if (m_options.coefficientForm ==
            MWritingPolyFunctionsTRVOptionsRecord::kIntegralCoefficients) {
            // The final form of the integral polynomial is its numerator.
            denominator = 1;
            numerators[e] += m;
        } else {
            // Adding m times the denominator moves the displayed coefficient by exactly m after
            // finalForm divides: {3, -7, 2} over 2 with e = 0 and m = 1 becomes {5, -7, 2}, x^2 -
            // 7/2 x + 5/2.
            numerators[e] += qint64(m) * denominator;
        }
        return functionAnswer(finalForm(numerators, denominator));
    }
    // Find mode: each try builds a random mix of given and hidden zeros, each possibly negated and
    // kept with its multiplicity. zeros mirrors what list shows, so offerZeros can compare it with
    // the answer and the earlier choices.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        MMathList list;
        std::vector<MExpression> zeros;
        auto add = [&list, &zeros](const MExpression& zero, int multiplicity) {
            appendZero(list, zero, multiplicity);
            zeros.insert(zeros.end(), size_t(multiplicity), zero);
        };
        for (const MExpression& z : distinct(givenZeros)) {
            const bool rational = z.isRationalValued(true);
            // Rational given zeros are kept only 15% of the time. A zero that gets past this still
            // appears only 40% of the time, and only when it is rational or a binomial.
            if (rational && !randomChance(15))
                continue;
            if (randomChance(40) && (rational || z.isBinomial())) {
                const MExpression shown = randomChance(50) ? z : negated(z);
                add(shown, countOf(givenZeros, z));
            }
        }
        for (const MExpression& z : distinct(hiddenZeros)) {
            if (randomChance(90) && (z.isRationalValued(true) || z.isBinomial())) {
                const MExpression shown = randomChance(50) ? z : negated(z);
                add(shown, countOf(hiddenZeros, z));
            }
        }
        // In rare cases an integer that is not a zero of the polynomial is added.
        if (randomChance(5)) {
            for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
                const MExpression extra(randomInt(-5, 5));
                if (isNew(extra)) {
                    add(extra, 1);
                    break;
                }
            }
        }
        // An empty list, or one already offered, is discarded. After kMaxDraws tries, restart is
        // set and an empty list is returned.
        if (list.getCount() > 0 && offerZeros(zeros))
            return list;
    }
    restart = true;
    return MMathList();
}

M_IMPLEMENT_PRESET_SUBKIND(MPolyConjugateRootsTRVGenerator, MWritingPolyFunctionsTRVGenerator)
{
    // Preset: find conjugates using irrational and imaginary zeros only, with repeated pairs
    // allowed and conjugates sometimes listed.
    record.problemKind = MWritingPolyFunctionsTRVOptionsRecord::kFindZeros;
    record.coefficientForm = MWritingPolyFunctionsTRVOptionsRecord::kIntegralCoefficients;
    record.useIntegers = 0;
    record.useFractions = 0;
    record.useIrrational = 1;
    record.useImaginary = 1;
    record.rationalMultiplicities = 0;
    record.nonRationalMultiplicities = 1;
    record.conjugateFrequency = MWritingPolyFunctionsTRVOptionsRecord::kSometimes;
    optionsToDialog();
}
