/*
 * Builds polynomial questions from the options. drawDegree picks a core degree and a count of
 * extra x factors. drawPolynomial picks a construction kind weighted by the enabled skills, builds
 * the core and any given factor, and keeps the product in polynomial and expanded. buildQuestion
 * repeats this until a polynomial suits the options, lays out the question, builds the answer from
 * the enabled parts, and starts over when a line is too wide. Wrong choices come from
 * makeWrongCandidate, which alters each part at random; makeWrongAnswer and fitting hold those
 * choices to the answer's number format and to the line width. Builders signal failure through
 * m_failed, and fields set in buildQuestion (expanded, zeros, given, partCount, questionWidth)
 * feed the answer and the wrong answers.
 */
#include "generators/polynomials/MPolynomialFunctionsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/numbers/MIntegerPolynomial.h"
#include "Common/numbers/MNumber.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/PolynomialZeroCandidates.h"
#include "document/MExpQuestion.h"
#include "generators/common/ChoiceFormat.h"
#include "generators/common/RandomValues.h"
#include "generators/polynomials/MRemainderTheoremTRVGenerator.h"
#include "util/core/ArgumentLists.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/Scanning.h"
#include "util/core/ScratchPainter.h"
#include "util/core/ZeroCandidates.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The font size of the rational-zero lists: 12 points.
constexpr int kListFontSize = -240;
// The narrowest width a rational-zero list wraps at: 3 inches.
constexpr int kMinListWidth = 4320;
// The widest question or answer line: the printable width of a page (7.3
// inches) less the question's right margin and its number label, as the
// page lays a question out.
constexpr int kMaxLineWidth = 8800;
// Wrong answers drawn for one with the answer's number format.
constexpr int kMaxLikeAnswerDraws = 40;
// Wrong answers drawn for one no wider than the line; the question is drawn
// again when none is.
constexpr int kMaxFittingDraws = 40;

// The width of a line as the page measures it (its painter, not the
// measuring default, whose text runs a little narrower).
int laidOutWidth(const MMathList& line)
{
    // The width is measured with a scratch painter, as the page draws it, not with the default
    // measure.
    ScratchPainter scratch;
    return line.measure(scratch.painter()).width();
}

// a + (-b)i as a - bi, in a quotient's numerator too: a sum draws its
// signs from its addends' real coefficients, so a negative imaginary addend
// would follow a plus sign.
bool isNegativeImaginary(const MExpression& e)
{
    // For a term, only an imaginary coefficient counts; it is negative when its value without the
    // imaginary unit is negative, so -3i gives true.
    if (e.nodeType() == MExpression::TermNode) {
        MNumber coefficient = e.term().coefficient();
        if (!coefficient.isImaginary())
            return false;
        coefficient.clearImaginary();
        return coefficient.isNegative();
    }
    // A product counts when it holds an imaginary part and its first factor is negative or a
    // negative imaginary term.
    if (e.nodeType() == MExpression::Product && e.childCount() > 0)
        return e.containsImaginary() &&
               (isNegativeImaginary(*e.child(0)) || e.child(0)->isNegative());
    return false;
}

MExpression withMinusSign(const MExpression& e)
{
    // In a quotient only the numerator is rewritten, so (2 + (-3i)) / 5 keeps its denominator.
    if (e.nodeType() == MExpression::Quotient && e.childCount() == 2)
        return MExpression(MExpression::Quotient, new MExpression(withMinusSign(*e.child(0))),
                           new MExpression(*e.child(1)));
    if (e.nodeType() != MExpression::Sum || e.childCount() != 2 ||
        !isNegativeImaginary(*e.child(1)))
        return e;
    // The second addend is negated and rebuilt as -1 times the positive part; for example, 2 +
    // (-3i) becomes 2 + (-1)(3i).
    MExpression positive = -*e.child(1);
    positive.simplifyWith(600);
    return MExpression(MExpression::Sum, new MExpression(*e.child(0)),
                       new MExpression(MExpression::Product, new MExpression(-1),
                                       new MExpression(positive)));
}

// The zeros as the key shows them.
MSolutionSet shownZeros(const MSolutionSet& zeros)
{
    MSolutionSet shown = zeros;
    // The solutions are emptied, then each one is appended again, rewritten, with its
    // multiplicity; any entry that getSolution fails on is skipped.
    shown.clearSolutions();
    for (int i = 0; i < zeros.getCount(); ++i) {
        MExpression z;
        int multiplicity = 1;
        if (zeros.getSolution(i, z, multiplicity))
            shown.append(withMinusSign(z), multiplicity);
    }
    return shown;
}

MExpression num(int n)
{
    return MExpression(n);
}

MMathList text(const CString& t)
{
    return MMathList(MMathObject(t));
}

CString number(int n)
{
    return CString(QByteArray::number(n).constData());
}

int cube(int n)
{
    return n * n * n;
}

bool integerOf(const MExpression& e, int& out)
{
    return e.getIntegerValue(out);
}

} // namespace

M_IMPLEMENT_SERIAL(MPolynomialFunctionsTRVGenerator, CObject, 1)

MPolynomialFunctionsTRVGenerator::MPolynomialFunctionsTRVGenerator() : variable("x")
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MPolynomialFunctionsTRVGenerator::~MPolynomialFunctionsTRVGenerator() = default;

CString MPolynomialFunctionsTRVGenerator::word() const
{
    // poseAs 2 poses the equation p = 0, so its solutions are called roots; the other forms call
    // them zeros.
    return m_options.poseAs == 2 ? "root" : "zero";
}

// ---- drawing --------------------------------------------------------------

bool MPolynomialFunctionsTRVGenerator::drawDegree()
{
    // Chooses coreDegree and zeroRootCount. The core is a reachable degree of at least 2, and
    // adding zeroRootCount to it lands in [minDegree, maxDegree]. Returns false only when no
    // degree from 2 to 14 is reachable.
    const MPolynomialFunctionsTRVOptionsRecord& o = m_options;
    const int lo = wholeNumberOfText(o.minDegree);
    const int hi = wholeNumberOfText(o.maxDegree);
    // Degrees 0 to 14 are tested once; n counts the reachable degrees inside the chosen range.
    bool reachable[15] = {};
    int n = 0;
    for (int d = 0; d <= 14; ++d) {
        reachable[d] = o.isDegreeReachable(d);
        if (reachable[d] && d >= lo && d <= hi)
            ++n;
    }
    const auto isReachable = [&reachable](int d) { return d >= 0 && d <= 14 && reachable[d]; };
    int z = 0;
    // Extra x factors are used only when rational candidates are not asked. The first draw has
    // chance 15; the second then picks 1 factor at chance 80 and 2 otherwise.
    if (!o.statePossibleRational && randomChance(15))
        z = randomChance(80) ? 1 : 2;
    // Tests whether some reachable core degree d, with d of at least 2, satisfies lo ≤ d + zeros ≤
    // hi.
    const auto windowHasOne = [&](int zeros) {
        for (int d = std::max(lo - zeros, 2); d <= hi - zeros; ++d)
            if (isReachable(d))
                return true;
        return false;
    };
    if (!windowHasOne(z)) {
        // If no degree in the range is reachable, the largest reachable degree below lo (stopping
        // at 2) is padded with x factors. For example, lo = hi = 5 with 4 reachable and 5 not
        // gives j = 4 and z = 1, so the core is degree 4 times x.
        if (n == 0) {
            int j = lo - 1;
            while (j > 2 && !isReachable(j))
                --j;
            z = lo - j;
        } else {
            z = 0;
        }
    }
    std::vector<int> degrees;
    for (int d = std::max(lo - z, 2); d <= hi - z; ++d)
        if (isReachable(d))
            degrees.push_back(d);
    // This can only happen with options no dialog makes; the smallest reachable degree is then
    // used with no x factors.
    if (degrees.empty()) {
        // Options no dialog makes: the smallest degree the skills build.
        z = 0;
        for (int d = 2; d <= 14 && degrees.empty(); ++d)
            if (isReachable(d))
                degrees.push_back(d);
        if (degrees.empty())
            return false;
    }
    // After the shuffle, the first entry is a random one of the collected degrees.
    shuffleInts(degrees.data(), int(degrees.size()));
    zeroRootCount = z;
    coreDegree = degrees.front();
    return true;
}

MExpression MPolynomialFunctionsTRVGenerator::makeBasicQuadratic()
{
    // The product is (o x + m)(l x + h). Difficulty 0 keeps both factors monic; difficulty 1 gives
    // the first factor a prime leading coefficient up to 5; difficulty 2 gives both factors one.
    // Each leading coefficient is kept coprime to its constant.
    int o = 1;
    int m = 0;
    int l = 1;
    int h = 0;
    switch (m_options.difficulty) {
    case 0:
        m = randomInt(-5, 5, true);
        h = randomInt(-5, 5, true);
        break;
    case 1:
        o = randomPrimeUpTo(5);
        m = randomInt(-5, 5, true);
        for (int draw = 1; draw < kMaxDraws && gcd(o, m) != 1; ++draw)
            m = randomInt(-5, 5, true);
        h = randomInt(-5, 5, true);
        break;
    default:
        o = randomPrimeUpTo(5);
        l = randomPrimeUpTo(5);
        m = randomInt(-5, 5, true);
        h = randomInt(-5, 5, true);
        for (int draw = 0; draw < kMaxDraws && gcd(o, m) != 1; ++draw)
            m = randomInt(-5, 5, true);
        for (int draw = 0; draw < kMaxDraws && gcd(l, h) != 1; ++draw)
            h = randomInt(-5, 5, true);
        break;
    }
    // When the draw bound leaves a factor that is not coprime, m_failed is set and drawPolynomial
    // draws again.
    if (gcd(o, m) != 1 || gcd(l, h) != 1)
        m_failed = true;
    return (num(o) * variable + num(m)) * (num(l) * variable + num(h));
}

MExpression MPolynomialFunctionsTRVGenerator::makeNonRationalQuadratic(int level)
{
    const MExpression& x = variable;
    if (level <= 0) {
        // Half of the time the result is (x - e)² + m², expanded; its zeros e ± mi are imaginary.
        if (randomChance(50)) {
            const int e = randomInt(-4, 4, true);
            const int m = randomInt(-4, 4, true);
            return x * x + num(-2 * e) * x + num(e * e + m * m);
        }
        // Otherwise it is (x - e)² - r with r square-free, whose zeros e ± √r are irrational. For
        // example, e = 2 and r = 3 give x² - 4x + 1.
        const int e = randomInt(-4, 4, true);
        int r = randomInt(2, 50);
        for (int draw = 1; draw < kMaxDraws && largestSquareFactor(r) != 1; ++draw)
            r = randomInt(2, 50);
        if (largestSquareFactor(r) != 1)
            m_failed = true;
        return x * x + num(-2 * e) * x + num(e * e - r);
    }
    // Above level 0, random g x² + b x + c are drawn until the discriminant is negative or not a
    // perfect square and the three coefficients share no factor. For example, g = 1, b = 2, c = -1
    // gives discriminant 8, which is accepted.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        int g = 0;
        int b = 0;
        int c = 0;
        if (level == 1) {
            g = randomChance(50) ? 1 : randomInt(2, 3);
            b = randomInt(-12, 12, true);
            c = randomInt(-12, 12, true);
        } else {
            const int size = randomInt(2, 5);
            const int sign = randomInt(-1, 1, true);
            g = size * sign;
            b = randomInt(-15, 15, true);
            c = randomInt(-8, 8, true);
        }
        const int discriminant = b * b - 4 * g * c;
        if ((discriminant < 0 || !isPerfectSquare(discriminant)) && gcd(gcd(g, b), c) == 1)
            return num(g) * x * x + num(b) * x + num(c);
    }
    // When every draw fails, the result is 1 with m_failed set, and the caller discards the
    // polynomial.
    m_failed = true;
    return num(1);
}

MExpression MPolynomialFunctionsTRVGenerator::makeGroupingProduct(int d)
{
    const MExpression& x = variable;
    const int difficulty = m_options.difficulty;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        int m = 1;
        int p = 0;
        int o = 1;
        int q = 0;
        // Degree 3 gives (m x + p)(o x² + q), a cubic that factors by grouping. Higher
        // difficulties put a coefficient from 2 to 5 on one factor or on both.
        if (d == 3) {
            if (difficulty == 0) {
                p = randomInt(-5, 5, true);
                q = randomInt(-5, 5, true);
            } else if (difficulty == 1) {
                const int u = randomInt(2, 5);
                p = randomInt(-5, 5, true);
                q = randomInt(-5, 5, true);
                if (randomChance(50))
                    o = u;
                else
                    m = u;
            } else {
                m = randomInt(2, 5);
                o = randomInt(2, 5);
                p = randomInt(-5, 5, true);
                q = randomInt(-5, 5, true);
            }
            if (gcd(m, p) == 1 && gcd(o, q) == 1)
                return (num(m) * x + num(p)) * (num(o) * x * x + num(q));
            continue;
        }
        // Degree 6 gives (m x² + p)(o x⁴ + q), where q is minus a square and o is 1 or a square,
        // so the second factor is a difference of squares. For example, p = 3 and a = 2 give (x² +
        // 3)(x⁴ - 4).
        if (difficulty == 0) {
            p = randomInt(-5, 5, true);
            const int a = randomInt(1, 5);
            q = -a * a;
        } else if (difficulty == 1) {
            p = randomInt(-5, 5, true);
            const int a = randomInt(1, 5);
            q = -a * a;
            if (randomChance(50)) {
                m = randomInt(2, 5);
            } else {
                const int c = randomInt(2, 5);
                o = c * c;
            }
        } else {
            m = randomInt(2, 5);
            p = randomInt(-5, 5, true);
            const int a = randomInt(2, 5);
            o = a * a;
            const int c = randomInt(-5, 5, true);
            q = -c * c;
        }
        if (gcd(m, p) == 1 && gcd(o, q) == 1)
            return (num(m) * x * x + num(p)) * (num(o) * x * x * x * x + num(q));
    }
    m_failed = true;
    return num(1);
}

MExpression MPolynomialFunctionsTRVGenerator::makeQuadraticFormProduct(int d, bool nonSquare)
{
    const MExpression& x = variable;
    const int difficulty = m_options.difficulty;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        int t = 1;
        int o = 0;
        int v = 1;
        int u = 0;
        // Degree 4 gives (t x² + o)(v x² + u), a quadratic in x². At difficulty 1 a prime up to 5
        // leads one factor; at difficulty 2 both leading coefficients are from 2 to 5.
        if (d == 4) {
            if (difficulty == 0) {
                o = randomInt(-9, 9, true);
                u = randomInt(-9, 9, true);
            } else if (difficulty == 1) {
                const int a = randomPrimeUpTo(5);
                o = randomInt(-9, 9, true);
                u = randomInt(-9, 9, true);
                if (randomChance(50))
                    v = a;
                else
                    t = a;
            } else {
                t = randomInt(2, 5);
                v = randomInt(2, 5);
                o = randomInt(-9, 9, true);
                u = randomInt(-9, 9, true);
            }
        } else {
            // Otherwise s = x², giving (t x⁴ + o)(v x⁴ + u) with o and u minus squares and t and v
            // squares. Each factor is then a difference of squares; for example, a = 2 and c = 3
            // give (x⁴ - 4)(x⁴ - 9).
            const int a = randomInt(1, 5);
            const int c = randomInt(1, 5);
            o = -a * a;
            u = -c * c;
            if (difficulty == 1) {
                const int e = randomInt(2, 5);
                if (randomChance(50))
                    v = e * e;
                else
                    t = e * e;
            } else if (difficulty == 2) {
                const int e = randomInt(2, 5);
                const int f = randomInt(2, 5);
                t = e * e;
                v = f * f;
            }
        }
        if (gcd(t, o) != 1 || gcd(v, u) != 1)
            continue;
        // Only with nonSquare and degree 4: x² - 4 becomes x² + 4, while a pair of the same sign
        // such as x² + 4 is left as it is.
        if (nonSquare && d == 4) {
            // A difference of two squares becomes a sum of two squares.
            if (!sameSign(t, o) && isPerfectSquare(std::abs(t)) && isPerfectSquare(std::abs(o)))
                o = -o;
            if (!sameSign(v, u) && isPerfectSquare(std::abs(v)) && isPerfectSquare(std::abs(u)))
                u = -u;
        }
        const MExpression s = d == 4 ? x : x * x;
        return (num(t) * s * s + num(o)) * (num(v) * s * s + num(u));
    }
    m_failed = true;
    return num(1);
}

MExpression MPolynomialFunctionsTRVGenerator::makeCubesBinomial(int d)
{
    const MExpression& x = variable;
    const int difficulty = m_options.difficulty;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        int g = 1;
        int f = 0;
        // Degree 3 gives g x³ + f with f a cube. Difficulty 1 may also make g a cube, and
        // difficulty 2 always makes g a cube.
        if (d == 3) {
            if (difficulty == 0) {
                f = cube(randomInt(-5, 5, true));
            } else if (difficulty == 1) {
                if (randomChance(50)) {
                    const int a = randomInt(2, 3);
                    const int b = randomInt(-1, 1, true);
                    g = cube(a * b);
                }
                f = cube(randomInt(-5, 5, true));
            } else {
                const int a = randomInt(2, 5);
                const int b = randomInt(-1, 1, true);
                const int c = randomInt(2, 5);
                const int e = randomInt(-1, 1, true);
                g = cube(a * b);
                f = cube(c * e);
            }
        } else if (difficulty == 0) {
            const int a = randomInt(1, 2);
            f = -(a * a * a * a * a * a);
        } else if (randomChance(50)) {
            f = -64;
        } else {
            g = 64;
            f = -1;
        }
        // Both g and f negative would give -(|g| s³ + |f|), so that pair is drawn again, as is any
        // pair that shares a factor.
        if (gcd(g, f) == 1 && !(g < 0 && f < 0)) {
            const MExpression s = d == 3 ? x : x * x;
            return num(g) * s * s * s + num(f);
        }
    }
    m_failed = true;
    return num(1);
}

MExpression MPolynomialFunctionsTRVGenerator::makeCubesTimesSixth()
{
    const MExpression& x = variable;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // The product is (v x³ + a)(x⁶ - 1) of degree 9, with a the cube of a value from -2 to 2.
        // Beyond difficulty 0, v is 8 or 27; for example, v = 1 and a = 8 give (x³ + 8)(x⁶ - 1).
        const int a = cube(randomInt(-2, 2, true));
        int v = 1;
        if (m_options.difficulty != 0)
            v = cube(randomInt(2, 3));
        if (gcd(v, a) == 1)
            return (num(v) * x * x * x + num(a)) * (x * x * x * x * x * x + num(-1));
    }
    m_failed = true;
    return num(1);
}

MExpression MPolynomialFunctionsTRVGenerator::makeCubesInQuadraticForm()
{
    const MExpression& x = variable;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        int c = 0;
        int e = 0;
        // The pair of cubes is drawn again until |c·e| ≤ 125; for example, c = 8 and e = -1 pass.
        for (int pair = 0; pair < kMaxDraws && (pair == 0 || std::abs(c * e) > 125); ++pair) {
            c = cube(randomInt(-5, 5, true));
            e = cube(randomInt(-5, 5, true));
        }
        if (std::abs(c * e) > 125)
            continue;
        int a = 1;
        int b = 1;
        if (m_options.difficulty != 0) {
            const int h = cube(randomInt(2, 3));
            if (randomChance(50))
                b = h;
            else
                a = h;
        }
        // With equal a and b and c = -e, the product would collapse to a x⁶ - c² with no x³ term,
        // so such a pair is rejected.
        if (gcd(a, c) == 1 && gcd(b, e) == 1 && !(a == b && c == -e))
            return (num(a) * x * x * x + num(c)) * (num(b) * x * x * x + num(e));
    }
    m_failed = true;
    return num(1);
}

MExpression MPolynomialFunctionsTRVGenerator::makeRationalLinearFactors(int n)
{
    const MExpression& x = variable;
    const int difficulty = m_options.difficulty;
    if (n <= 0)
        return num(1);
    // One factor r x - q. At the easier levels it is x - q with q prime up to 5, or, at difficulty
    // 1 with chance 30, q x - 1. Otherwise q and r are distinct primes; for example, q = 3 and r =
    // 2 give 2x - 3, whose zero is 3/2. The sign of q is then flipped at chance 50.
    if (n == 1) {
        int q = 0;
        int r = 1;
        const bool hard = difficulty == 2 || (difficulty == 1 && !randomChance(70));
        if (!hard) {
            q = randomPrimeUpTo(5);
            if (difficulty == 1 && randomChance(30)) {
                r = q;
                q = 1;
            }
        } else {
            for (int pair = 0; pair < kMaxDraws && (pair == 0 || q == r); ++pair) {
                q = randomPrimeUpTo(5);
                r = randomPrimeUpTo(5);
            }
            if (q == r)
                m_failed = true;
        }
        if (randomChance(50))
            q = -q;
        return num(r) * x + num(-q);
    }
    for (int draw = 0; draw < kMaxDraws / 10; ++draw) {
        int a = 1;
        int p = 1;
        double g = 1.5;
        int lo = 0;
        int hi = 0;
        bool counted = false;
        for (int attempt = 0; attempt < kMaxDraws && !counted; ++attempt) {
            if (difficulty == 0) {
                a = 1;
                p = randomInt(1, 15);
                g = 1.5;
            } else if (difficulty == 1) {
                a = randomInt(2, 6);
                p = randomInt(1, 16);
                g = 2;
            } else {
                a = randomInt(2, 12);
                p = randomInt(1, 16);
                g = 3;
            }
            // The target range for the candidate count grows with n. For example, difficulty 1 (g
            // = 2) with n = 3 gives lo = max(4, 3) = 4 and hi = max(4, 6) = 6.
            lo = std::max(4, roundToInt((g - 1) * n));
            hi = std::max(lo, roundToInt(g * n));
            const int count = countRationalCandidates(a, p);
            counted = count >= lo && count <= hi;
        }
        // No a and p gave a count in range within kMaxDraws tries, so the function gives up and
        // fails.
        if (!counted)
            break;
        // The factors are drawn again for this a and p a bounded number of
        // times; then a and p are drawn again.
        for (int attempt = 0; attempt < 100; ++attempt) {
            MExpression product = num(1);
            int A = a;
            int P = p;
            for (int k = 0; k < n; ++k) {
                int b = 1;
                int c = 1;
                // Paired factors draw a coprime leading b and constant c; unpaired ones keep b =
                // 1, so the factor is monic.
                const bool pair = difficulty == 2 || (difficulty == 1 && !randomChance(50));
                if (!pair) {
                    c = randomDivisor(P, true);
                } else {
                    for (int pair = 0; pair < kMaxDraws && (pair == 0 || gcd(c, b) != 1);
                         ++pair) {
                        b = randomDivisor(A, false);
                        c = randomDivisor(P, true);
                    }
                    if (gcd(c, b) != 1) {
                        m_failed = true;
                        return num(1);
                    }
                }
                if (randomChance(50))
                    c = -c;
                product = product * (num(b) * x + num(-c));
                // The leftover A and P shrink by each factor's numbers, so the product's leading
                // coefficient divides a and its constant divides p.
                A /= b;
                P /= std::abs(c);
            }
            // The built product itself must also land in [lo, hi]; otherwise the factors are drawn
            // again, up to 100 times for this a and p.
            const int count = countPolynomialRationalCandidates(product);
            if (count >= lo && count <= hi) {
                product.simplifyWith(601);
                return product;
            }
        }
    }
    m_failed = true;
    return num(1);
}

MExpression MPolynomialFunctionsTRVGenerator::makeGivenFactor()
{
    const MPolynomialFunctionsTRVOptionsRecord& o = m_options;
    // Without a given factor the multiplier is 1, which leaves the product unchanged.
    if (!o.provideOne)
        return num(1);
    // The first entry of kGivenNumberKinds always picks a rational factor, and the third picks one
    // at chance 60; any other kind gives a non-rational quadratic.
    bool rational =
        o.givenNumberKind == CString(MPolynomialFunctionsTRVOptionsRecord::kGivenNumberKinds[0]);
    if (!rational &&
        o.givenNumberKind == CString(MPolynomialFunctionsTRVOptionsRecord::kGivenNumberKinds[2]))
        rational = randomChance(60);
    MExpression factor = rational ? makeRationalLinearFactors(1) : makeNonRationalQuadratic(0);
    if (rational) {
        // A rational factor is kept as given, and when givenKind is 1 it is returned at once as
        // the shown factor.
        given = factor;
        given.simplifyWith(600);
    }
    if (o.givenKind == 1 && rational)
        return factor;
    MSolutionSet solutions;
    if (!solveZeros(factor, false, solutions) || solutions.getCount() == 0) {
        m_failed = true;
        return factor;
    }
    // Otherwise the first zero of the factor is given. For example, 2x - 3 gives 3/2, and when
    // givenKind is 1 the given becomes x - that zero, with any denominator dropped.
    MExpression first;
    solutions.getSolution(0, first);
    given = first;
    if (o.givenKind == 1) {
        given = variable - first;
        given.simplifyWith(600);
        if (given.nodeType() == MExpression::Quotient)
            given.dropDenominator();
    }
    return factor;
}

MExpression MPolynomialFunctionsTRVGenerator::build(int kind, int d)
{
    // The kinds 1 to 10 match the values in drawPolynomial's weighted choices; d is passed to the
    // builders whose form depends on the degree.
    switch (kind) {
    case 1:
        return makeBasicQuadratic();
    case 2:
        return makeNonRationalQuadratic(m_options.difficulty);
    case 3:
        return makeGroupingProduct(d);
    case 4:
        return makeQuadraticFormProduct(d, false);
    case 5:
        return makeCubesBinomial(d);
    case 6:
        return makeRationalLinearFactors(d);
    case 7:
        return makeCubesTimesSixth();
    case 8:
        return makeCubesInQuadraticForm();
    case 9: {
        // Linear factors make up the degree left after the quadratic-form part (4) or the
        // quadratic (2).
        MExpression linear = makeRationalLinearFactors(d - 4);
        return linear * makeQuadraticFormProduct(4, true);
    }
    case 10: {
        MExpression linear = makeRationalLinearFactors(d - 2);
        return linear * makeNonRationalQuadratic(m_options.difficulty);
    }
    // An unknown kind, such as -99 when no choice was made, fails the draw.
    default:
        m_failed = true;
        return num(1);
    }
}

bool MPolynomialFunctionsTRVGenerator::drawPolynomial()
{
    if (!drawDegree())
        return false;
    const MPolynomialFunctionsTRVOptionsRecord& o = m_options;
    const int level = o.difficultyLevel();
    const int d = coreDegree;
    // Guessing rational roots, and the formula and quadratic-form kinds that build on it, are
    // offered only up to a degree tied to the difficulty level. For example, with level 1, G and F
    // allow degree 3 and Q allows degree 5.
    const int G = o.guessingRationalRoots && d <= level + 2;
    const int Q = o.quadraticForm && o.guessingRationalRoots && d <= level + 4;
    const int F = o.quadraticFormula && o.guessingRationalRoots && d <= level + 2;
    for (int attempt = 1; attempt <= 25; ++attempt) {
        int kind = -99;
        switch (d) {
        case 2:
            // In each call the flags pair in order with the kinds that follow them; for degree 2,
            // basicFactoring goes with kind 1, quadraticFormula with 2 and G with 6.
            kind = randomWeightedValue(o.basicFactoring, o.quadraticFormula, G, 1, 2, 6);
            break;
        case 3:
            kind = randomWeightedValue(o.grouping, o.sumDifferenceOfCubes, G, F, 3, 5, 6, 10);
            break;
        case 4:
            kind = randomWeightedValue(G, o.quadraticForm, F, 6, 4, 10);
            break;
        case 6:
            kind =
                randomWeightedValue(G, Q, F, o.grouping, o.sumDifferenceOfCubes,
                                    o.quadraticForm && o.sumDifferenceOfCubes, 6, 9, 10, 3, 5, 8);
            break;
        case 8:
            kind = randomWeightedValue(G, Q, F, o.quadraticForm, 6, 9, 10, 4);
            break;
        case 9:
            kind = randomWeightedValue(G, Q, F, o.grouping && o.sumDifferenceOfCubes, 6, 9, 10, 7);
            break;
        // Other degrees, such as 5 or 7, can use only the rational-factor kinds 6, 9 and 10.
        default:
            kind = randomWeightedValue(G, Q, F, 6, 9, 10);
            break;
        }
        // Builders only set m_failed, so it is cleared before each build.
        m_failed = false;
        const MExpression core = build(kind, d);
        const MExpression givenFactor = makeGivenFactor();
        ++m_polynomialDraws;
        if (m_failed)
            continue;
        MExpression power = num(1);
        // zeroRootCount factors of x give the zero root that drawDegree asked for.
        for (int k = 0; k < zeroRootCount; ++k)
            power = power * variable;
        polynomial = power * core * givenFactor;
        expanded = polynomial;
        expanded.simplifyWith(600);
        expanded.sortTermsByDegree();
        double largest = 0;
        if (!expanded.largestNumber(largest))
            continue;
        // Attempts 1 to 24 reject more than 20 rational candidates (when they are asked) and any
        // coefficient above 300; the 25th attempt is kept regardless.
        if (attempt < 25 &&
            ((o.statePossibleRational && countPolynomialRationalCandidates(polynomial) > 20) ||
             largest > 300))
            continue;
        return true;
    }
    return false;
}

std::vector<double> MPolynomialFunctionsTRVGenerator::realZeroValues(const MExpression& p) const
{
    std::vector<double> values;
    int lower = 1;
    int upper = -1;
    // Numeric roots are searched only within the root bounds; any failure yields an empty list.
    rootBounds(p, lower, upper);
    MExpression e = p;
    e.simplifyWith(600);
    MSolutionSet found;
    if (!e.numericRoots(found, lower, upper, 0, 0.01, 5.0))
        return values;
    for (int i = 0; i < found.getCount(); ++i) {
        MExpression zero;
        double value = 0;
        if (found.getSolution(i, zero) && zero.evaluate(value) && std::isfinite(value))
            values.push_back(value);
    }
    return values;
}

bool MPolynomialFunctionsTRVGenerator::suitsIntervalQuestion(const MExpression& p) const
{
    const std::vector<double> values = realZeroValues(p);
    if (values.empty())
        return false;
    const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
    // True when some real zero lies outside [-1, 1]: floorToInt(s + 1) < 0 exactly when s < -1.
    // For example, zeros -0.5 and 0.7 give false.
    return floorToInt(*smallest + 1) < 0 || ceilToInt(*largest - 1) > 0;
}

// ---- answers --------------------------------------------------------------

void MPolynomialFunctionsTRVGenerator::rootBounds(const MExpression& p, int& lower,
                                                  int& upper) const
{
    MExpression e = p;
    e.simplifyWith(600);
    // The bound tests need a positive leading coefficient, so -p is used when the leading
    // coefficient is negative.
    MIntegerPolynomial q(e, 1);
    // The bound tests need a positive leading coefficient; -p has the same
    // zeros.
    if (q.hasNegativeLeadingCoefficient())
        q.negate();
    lower = q.lowerRootBound();
    upper = q.upperRootBound();
}

CString MPolynomialFunctionsTRVGenerator::formatPossibleCounts(int n, bool single)
{
    CString result = number(n);
    if (!single) {
        // Counts fall in steps of 2 down to 0 or 1. For example, 5 gives "5, 3, or 1" and 4 gives
        // "4, 2, or 0".
        for (int m = n - 2; m >= 0; m -= 2)
            result += (m >= 2 ? ", " : ", or ") + number(m);
    }
    const QByteArray bytes(result.constData());
    // A single comma means two numbers, so "2, or 0" becomes "2 or 0".
    if (bytes.count(',') == 1) {
        QByteArray without = bytes;
        without.remove(bytes.indexOf(','), 1);
        result = CString(without.constData());
    }
    return result;
}

MMathList MPolynomialFunctionsTRVGenerator::makePoseLine(const MExpression& p) const
{
    // poseAs 1 gives y = p, poseAs 2 gives p = 0, and any other value gives f(x) = p.
    switch (m_options.poseAs) {
    case 1:
        return MMathList(MMathObject(MEquation(MExpression("y"), p)));
    case 2:
        return MMathList(MMathObject(MEquation(p, num(0))));
    default:
        return MMathList(MMathObject(MEquation(makeEvaluation(MExpression("f"), variable), p)));
    }
}

bool MPolynomialFunctionsTRVGenerator::solveZeros(const MExpression& p, bool rationalOnly,
                                                  MSolutionSet& out) const
{
    MSolutionSet found;
    found.setShowMultiplicity(true);
    found.setEmptyText("None");
    // out is written only when the solve succeeds; when rationalOnly is set, irrational solutions
    // are removed first.
    if (!MEquation(p, num(0)).solve(found, nullptr, false))
        return false;
    if (rationalOnly)
        found.removeIrrational();
    out = found;
    return true;
}

MExpression MPolynomialFunctionsTRVGenerator::makeFactoredForm(const MExpression& p) const
{
    MExpression copy = p;
    // At factorLevel 0, the polynomial is simplified with code 601 rather than rebuilt from its
    // zeros.
    if (m_options.factorLevel == 0) {
        copy.simplifyWith(601);
        return copy;
    }
    MSolutionSet solutions;
    if (!solveZeros(p, false, solutions))
        return MExpression("(");
    MExpression product = num(1);
    bool first = true;
    for (int i = 0; i < solutions.getCount(); ++i) {
        MExpression r;
        int k = 1;
        solutions.getSolution(i, r, k);
        MExpression negated = r;
        negated.negateAndSimplify(600, nullptr);
        MExpression factor;
        int a = 0;
        int b = 0;
        // A rational zero r becomes an integer-coefficient factor built from -r. For example, r =
        // 3/2 gives -3/2, and so 2x - 3.
        if (negated.nodeType() == MExpression::Quotient && negated.childCount() == 2 &&
            integerOf(*negated.child(0), a) && integerOf(*negated.child(1), b)) {
            factor = num(b) * variable + num(a);
            factor.simplifyWith(600);
        } else if (negated.nodeType() == MExpression::TermNode &&
                   negated.term().coefficient().isFraction() && !negated.term().isImaginary()) {
            const MNumber c = negated.term().coefficient();
            factor = num(c.denominator().intValue()) * variable + num(c.numerator().intValue());
            factor.simplifyWith(600);
        } else {
            // Other zeros, such as irrational or imaginary ones, give x - r.
            factor = addFolding(variable, negated);
        }
        if (k != 1)
            factor = factor ^ num(k);
        product = first ? factor : product * factor;
        first = false;
    }
    MExpression simplifiedProduct = product;
    simplifiedProduct.simplifyWith(600);
    // Whatever constant is left, p divided by the product of the factors, is put in front when it
    // is not 1. For example, 2x² - 2 gives 2(x - 1)(x + 1).
    MExpression c = p / simplifiedProduct;
    c.simplifyWith(600);
    if (!c.equalsInteger(1))
        product = c * product;
    product.simplifyWith(605);
    return product;
}

MMathList MPolynomialFunctionsTRVGenerator::labelled(const CString& label,
                                                     const MMathList& value) const
{
    // With only one part, the answer is shown without a label.
    if (partCount <= 1)
        return value;
    MMathList line = text(label);
    line.append(value);
    return line;
}

MMathList MPolynomialFunctionsTRVGenerator::rationalLine(const MMathList& list) const
{
    const CString label = "Possible rational " + word() + "s: ";
    if (partCount <= 1)
        return list;
    // The list stays on the label's line if it fits within the question's width, with 3 inches as
    // the minimum; otherwise it moves to an indented second line.
    const int limit = std::max(questionWidth, kMinListWidth);
    MMathList together = text(label);
    together.append(list);
    if (together.measure().width() <= limit)
        return together;
    MMathList lines;
    lines.appendLine(text(label));
    MMathList indented = text("   ");
    indented.append(list);
    lines.appendLine(indented);
    return lines;
}

MMathList MPolynomialFunctionsTRVGenerator::intervalLine(int lower, int upper) const
{
    return labelled("Real " + word() + "s lie in: ",
                    MRemainderTheoremTRVGenerator::intervalList(lower, upper));
}

MMathList MPolynomialFunctionsTRVGenerator::buildAnswer(const MExpression& p)
{
    const MPolynomialFunctionsTRVOptionsRecord& o = m_options;
    const CString w = word();
    MMathList answer;
    // When p gives no degree, the expanded form is used instead.
    int degree = p.degree(true, true);
    if (degree < 0)
        degree = expanded.degree(true, true);
    if (o.stateComplexCount)
        answer.appendLine(labelled("# of complex " + w + "s: ", text(number(degree))));
    if (o.statePossibleReal)
        answer.appendLine(
            labelled("Possible # of real " + w + "s: ", text(formatPossibleCounts(degree, false))));
    // Imaginary zeros come in pairs, so an odd degree gives one fewer; for example, 5 gives "4, 2,
    // or 0".
    if (o.statePossibleImaginary)
        answer.appendLine(
            labelled("Possible # of imaginary " + w + "s: ",
                     text(formatPossibleCounts(degree % 2 ? degree - 1 : degree, false))));
    // The sign lines carry their labels even for a single part, and the negative count uses the
    // negative sign changes.
    if (o.stateSignCounts) {
        MMathList positive = text("Possible # positive real " + w + "s: ");
        positive.append(text(formatPossibleCounts(countSignChanges(expanded), false)));
        answer.appendLine(positive);
        MMathList negative = text("Possible # negative real " + w + "s: ");
        negative.append(text(formatPossibleCounts(countNegativeSignChanges(expanded), false)));
        answer.appendLine(negative);
    }
    if (o.statePossibleRational) {
        const int limit = std::max(questionWidth, kMinListWidth);
        answer.appendLine(
            rationalLine(polynomialRationalCandidatesList(expanded, limit, kListFontSize)));
    }
    if (o.stateBound) {
        int lower = 1;
        int upper = -1;
        rootBounds(p, lower, upper);
        answer.appendLine(intervalLine(lower, upper));
    }
    if (o.factorCompletely)
        answer.appendLine(labelled("Factors to: ", makePoseLine(makeFactoredForm(p))));
    if (o.findZeros) {
        MSolutionSet found;
        // The zeros are kept for makeWrongZeros. A failed solve sets m_failed and returns the
        // answer so far, which makes buildQuestion start over.
        if (!solveZeros(p, o.findKind == 1, found)) {
            m_failed = true;
            return answer;
        }
        zeros = found;
        const CString label =
            o.findKind == 1 ? "Rational " + w + "s: " : capitalizeFirst(w) + "s: ";
        answer.appendLine(labelled(label, MMathList(MMathObject(shownZeros(found)))));
    }
    return answer;
}

MQuestion* MPolynomialFunctionsTRVGenerator::makeQuestion()
{
    // The draws of every build of one question, restarts included.
    m_polynomialDraws = 0;
    return MRecordTopic::makeQuestion();
}

void MPolynomialFunctionsTRVGenerator::buildQuestion(bool variant)
{
    // The options are fixed for the whole question; the wrong answers read the same copy.
    m_options = activeOptions();
    const MPolynomialFunctionsTRVOptionsRecord& o = m_options;
    m_wrongTries = 0;
    bool drawn = false;
    for (int draw = 0; draw < kMaxDraws / 10 && !drawn; ++draw) {
        zeros.clear();
        partCount = o.partCount();
        variable = MExpression("x");
        if (!drawPolynomial())
            continue;
        // When the interval is the only part, a polynomial is kept only if some real zero lies
        // outside [-1, 1].
        drawn = !(o.stateBound && partCount == 1) || suitsIntervalQuestion(expanded);
    }
    if (!drawn) {
        restart = true;
        return;
    }
    MExpression shown = polynomial;
    // giveFactored shows the polynomial as it was built; otherwise the expanded polynomial is
    // shown with its terms sorted by degree.
    if (o.giveFactored) {
        shown.simplifyWith(601);
    } else {
        shown = expanded;
        shown.simplifyWith(600);
        shown.sortTermsByDegree();
    }
    MMathList question = makePoseLine(shown);
    if (o.provideOne) {
        question.append(text(";  "));
        question.add(MMathObject(given));
    }
    // The width is stored for the answer and the wrong answers, which use it to lay out their
    // rational-candidate lists.
    questionWidth = laidOutWidth(question);
    m_failed = false;
    answerContent = buildAnswer(polynomial);
    // A polynomial of high degree may be wider than the printable line:
    // another is drawn.
    if (questionWidth > kMaxLineWidth || laidOutWidth(answerContent) > kMaxLineWidth)
        m_failed = true;
    if (m_failed) {
        restart = true;
        return;
    }
    // A variant keeps the new answer but returns before the question content, signature, choice
    // count and spacing are set.
    if (variant)
        return;
    questionContent = question;
    MExpression signed_ = polynomial;
    signed_.simplifyWith(600);
    signed_.sortTermsByDegree();
    double largest = 0;
    signed_.largestNumber(largest);
    signature[0] = int(signed_.hash());
    // The second signature entry is 100 times the largest coefficient, rounded.
    signature[1] = roundToInt(100 * largest);
    // The simplified polynomial is what makeWrongCandidate perturbs and factors later.
    polynomial.simplifyWith(601);
    choiceCount = 5;
    // Sign counts take two lines, so they add one on top of partCount. For example, 2 parts plus
    // findZeros and stateSignCounts make 4 lines, or 2200 of space when the question is not
    // multiple choice.
    const int lines = partCount + o.findZeros + o.statePossibleRational + o.stateSignCounts;
    setSpaceTrailing(activeMultipleChoice() ? 400 : lines * 500 + 200);
}

// ---- wrong answers --------------------------------------------------------

MMathList MPolynomialFunctionsTRVGenerator::makeWrongRationalCandidates(const MExpression& p,
                                                                        int width)
{
    MExpression e = p;
    e.simplifyWith(600);
    if (e.nodeType() == MExpression::Quotient)
        e.dropDenominator();
    const MIntegerPolynomial q(e, 1);
    // a is the leading coefficient and b the absolute value of the lowest nonzero coefficient.
    // zeroFirst is set when that coefficient sits above the constant term, meaning 0 is a zero; it
    // is flipped at chance 25.
    int a = q.leadingCoefficient();
    int b = 0;
    bool zeroFirst = false;
    for (int k = 0; k <= q.degree(); ++k) {
        if (q.coefficient(unsigned(k)) != 0) {
            b = std::abs(q.coefficient(unsigned(k)));
            zeroFirst = k > 0;
            break;
        }
    }
    if (randomChance(25))
        zeroFirst = !zeroFirst;
    // c from 1 to 5 picks the wrong list. With c = 1 or 2, one of the two numbers is paired with
    // 1. With c = 3 they swap roles; for example, a = 2 and b = 3 give the list for leading 3 and
    // constant 2. With c = 4 or 5 the fallback is used.
    const int c = randomInt(1, 5);
    int d = std::abs(a);
    int leading = 0;
    int constant = 0;
    bool fallback = true;
    // When both numbers are 1 there is nothing to rearrange, so the fallback draws new numbers.
    if (d == 1 && b == 1) {
        fallback = true;
    } else if (c == 1 || c == 2) {
        if (randomChance(50))
            std::swap(d, b);
        if (d == 0)
            d = 1;
        if (c == 1 && (b > 1 || randomChance(10))) {
            leading = 1;
            constant = b;
            fallback = false;
        } else if (c == 2 && (d > 1 || randomChance(10))) {
            leading = d;
            constant = 1;
            fallback = false;
        }
    } else if (c == 3 && d > 1 && b > 1) {
        leading = b;
        constant = d;
        fallback = false;
    }
    if (fallback) {
        // Leading 1 and constant 1 always fit, so the bound ends the draws
        // with a short list at worst.
        for (int pair = 0; pair < kMaxDraws; ++pair) {
            leading = randomInt(1, 2);
            constant = randomInt(1, 12);
            if (countRationalCandidates(leading, constant) <= 20)
                break;
            leading = 1;
            constant = 1;
        }
    }
    return rationalCandidatesList(leading, constant, width, kListFontSize, zeroFirst);
}

bool MPolynomialFunctionsTRVGenerator::makeWrongZeros(const MExpression& p, MSolutionSet& out)
{
    const MPolynomialFunctionsTRVOptionsRecord& o = m_options;
    // When no zeros were kept, up to one fake rational zero per degree is made as ±(divisor of
    // g)/(divisor of the leading coefficient). When a zero or factor was given, one of the
    // degree's zeros is taken by the given zero, or by the given factor's zeros.
    if (zeros.getCount() == 0) {
        MExpression e = p;
        e.simplifyWith(600);
        const MIntegerPolynomial q(e, 1);
        int lead = std::abs(q.leadingCoefficient());
        int g = 0;
        for (int k = 0; k <= q.degree() && g == 0; ++k)
            g = std::abs(q.coefficient(unsigned(k)));
        if (lead == 0)
            lead = 1;
        if (g == 0)
            g = 1;
        // With both numbers 1 every candidate would be ±1, so g is drawn from 2 to 4.
        if (lead == 1 && g == 1)
            g = randomInt(2, 4);
        int k = std::max(q.degree(), 1);
        MSolutionSet set;
        set.setShowMultiplicity(true);
        set.setEmptyText("None");
        if (o.provideOne) {
            --k;
            if (o.givenKind == 1) {
                MSolutionSet fromFactor;
                if (solveZeros(given, false, fromFactor)) {
                    for (int i = 0; i < fromFactor.getCount(); ++i) {
                        MExpression v;
                        fromFactor.getSolution(i, v);
                        set.include(v, 1);
                    }
                }
            } else {
                set.include(given, 1);
            }
        }
        // At least one fake zero is added; more follow at chance 40 each while the degree allows.
        for (;;) {
            const int top = randomDivisor(g, true);
            const int sign = randomInt(-1, 1, true);
            const int bottom = randomDivisor(lead, true);
            MExpression candidate = num(top * sign) / num(bottom);
            candidate.simplifyWith(600);
            set.include(candidate, 1);
            --k;
            if (k < 1 || !randomChance(40))
                break;
        }
        if (o.findKind == 1)
            set.removeIrrational();
        out = set;
        return true;
    }
    // Otherwise the numbers of p are perturbed, up to 200 times, until the result keeps the degree
    // and is not equivalent to p; its zeros are then the wrong answer.
    const int degree = p.degree(true, true);
    for (int draw = 0; draw < 200; ++draw) {
        MExpression changed = p;
        changed.perturbNumbers(2, 10, true, false);
        if (changed.isEquivalent(p) || changed.degree(true, true) != degree)
            continue;
        return solveZeros(changed, o.findKind == 1, out);
    }
    return false;
}

MMathList MPolynomialFunctionsTRVGenerator::makeWrongAnswer()
{
    MMathList wrong = makeWrongCandidate();
    // Wrong counts and candidate lists often show another number of
    // numbers than the answer; when the first wrong choice does, the second
    // is drawn until it shows as many as the answer (within a bound), so
    // that the answer is not the only choice of its look.
    const MExpQuestion* q = currentQuestion();
    if (restart || !q)
        return fitting(wrong);
    // Unfilled choices hold the placeholder 0, so this counts the wrong choices made so far among
    // choices 1 to 4.
    const MMathList unset(MMathObject(MExpression(0)));
    int filled = 0;
    for (int i = 1; i < 5; ++i)
        if (!(q->choice(i) == unset))
            ++filled;
    if (filled != 1)
        return fitting(wrong);
    const CString format = numberFormat(q->choice(0));
    // Only when the single wrong choice so far differs in number format from the answer is the new
    // one redrawn, up to 40 times, to match that format and fit the line.
    if (format.IsEmpty() || numberFormat(q->choice(1)) == format)
        return fitting(wrong);
    for (int draw = 0; draw < kMaxLikeAnswerDraws &&
                       (numberFormat(wrong) != format || laidOutWidth(wrong) > kMaxLineWidth);
         ++draw) {
        wrong = makeWrongCandidate();
        if (restart)
            break;
    }
    return fitting(wrong);
}

// The question and the answer were held to the line; a wrong choice of a
// high degree (a long list of zeros or candidates) may still run past it.
MMathList MPolynomialFunctionsTRVGenerator::fitting(MMathList wrong)
{
    // After kMaxFittingDraws too-wide draws, the question is restarted rather than kept with an
    // over-wide choice.
    for (int draw = 0; !restart && laidOutWidth(wrong) > kMaxLineWidth; ++draw) {
        if (draw == kMaxFittingDraws) {
            restart = true;
            break;
        }
        wrong = makeWrongCandidate();
    }
    return wrong;
}

MMathList MPolynomialFunctionsTRVGenerator::makeWrongCandidate()
{
    const MPolynomialFunctionsTRVOptionsRecord& o = m_options;
    // After 200 tries for one question, a one-zero set is returned so that the draws end.
    if (++m_wrongTries > 200) {
        MSolutionSet set;
        set.setShowMultiplicity(true);
        set.include(num(randomInt(1, 5)), 1);
        MMathList answer;
        answer.appendLine(MMathList(MMathObject(set)));
        return answer;
    }
    const CString w = word();
    const int n = expanded.degree(true, true);
    const int terms = expanded.termCount();
    // A near count is either the number of terms (chance 50) or a value from max(n - 2, 2) to n +
    // 2.
    const auto nearCount = [n, terms]() {
        if (randomChance(50))
            return terms;
        return randomInt(std::max(n - 2, 2), n + 2);
    };
    MMathList answer;
    if (o.stateComplexCount) {
        CString value = number(n);
        // Each part is either the true value or, at chance 50, a changed one, so a wrong answer
        // may match the answer in some parts.
        if (!randomChance(50)) {
            const int c = nearCount();
            value = number(c);
        }
        answer.appendLine(labelled("# of complex " + w + "s: ", text(value)));
    }
    if (o.statePossibleReal) {
        CString value = formatPossibleCounts(n, false);
        if (!randomChance(50)) {
            const int c = nearCount();
            // A list of counts cut to one number would single the answer
            // out by its look among lists; it stays a list unless the
            // answer is one number too.
            const bool single = randomChance(30) && n < 2;
            value = formatPossibleCounts(c, single);
        }
        answer.appendLine(labelled("Possible # of real " + w + "s: ", text(value)));
    }
    if (o.statePossibleImaginary) {
        CString value = formatPossibleCounts(n % 2 ? n - 1 : n, false);
        if (!randomChance(50)) {
            int c = nearCount();
            if (c % 2 && randomChance(70))
                --c;
            const bool single = randomChance(30) && n < 2;
            value = formatPossibleCounts(c, single);
        }
        answer.appendLine(labelled("Possible # of imaginary " + w + "s: ", text(value)));
    }
    // Each sign count may move by up to 2 and shrink to one number, at chance 30 for positive and
    // 50 for negative, but only when the true count is below 2.
    if (o.stateSignCounts) {
        const int counts[2] = {countSignChanges(expanded), countNegativeSignChanges(expanded)};
        const int singleChance[2] = {30, 50};
        const char* labels[2] = {"Possible # positive real ", "Possible # negative real "};
        for (int i = 0; i < 2; ++i) {
            int d = counts[i];
            bool single = false;
            if (randomChance(50)) {
                d = randomInt(std::max(d - 2, 0), d + 2);
                single = randomChance(singleChance[i]) && counts[i] < 2;
            }
            MMathList line = text(labels[i] + w + "s: ");
            line.append(text(formatPossibleCounts(d, single)));
            answer.appendLine(line);
        }
    }
    if (o.statePossibleRational) {
        const int limit = std::max(questionWidth, kMinListWidth);
        // Half of the time the true candidate list is shown, so this part alone does not expose
        // the answer.
        if (randomChance(50))
            answer.appendLine(
                rationalLine(polynomialRationalCandidatesList(expanded, limit, kListFontSize)));
        else
            answer.appendLine(rationalLine(makeWrongRationalCandidates(expanded, limit)));
    }
    if (o.stateBound) {
        const std::vector<double> values = realZeroValues(expanded);
        int h = 1;
        int g = -1;
        // Half of the time, and whenever no zeros are found, the true bounds are used.
        if (randomChance(50) || values.empty()) {
            rootBounds(expanded, h, g);
        } else {
            const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
            const double lo = *lowest;
            const double hi = *highest;
            // Example: zeros -2.5 and 3.2 give H = min(floor(-1.5), 0) = -2 and J = max(ceil(2.2),
            // 0) = 3. The ends are drawn from [H, 0] and [0, J], or from small low-biased values,
            // until the interval misses a zero, as h = -2 > -2.5 does.
            const int H = std::min(floorToInt(lo + 1), 0);
            const int J = std::max(ceilToInt(hi - 1), 0);
            bool found = false;
            for (int draw = 0; draw < kMaxDraws && !found; ++draw) {
                // Here every zero lies in [-1, 1], so the interval is shifted around the zeros
                // instead.
                if (H == 0 && J == 0) {
                    const int A = floorToInt(lo + 1);
                    const int B = ceilToInt(hi - 1);
                    h = 0;
                    g = B;
                    if (randomChance(50)) {
                        h = randomIntCentered(A - 2, A + 6);
                        g = randomIntCentered(h, h + 6);
                    }
                    if (randomChance(50)) {
                        g = randomIntCentered(B - 6, B + 2);
                        h = randomIntCentered(g - 6, g);
                    }
                    found = h <= g && (h > lo || g < hi);
                } else {
                    if (H < 0 && randomChance(50)) {
                        const bool nonZero = randomChance(90);
                        h = randomInt(H, 0, nonZero);
                    } else {
                        const int from = randomChance(90) ? 1 : 0;
                        h = -randomIntLowBiased(from, 6);
                    }
                    if (J > 0 && randomChance(50)) {
                        const bool nonZero = randomChance(90);
                        g = randomInt(0, J, nonZero);
                    } else {
                        const int from = randomChance(90) ? 1 : 0;
                        g = randomIntLowBiased(from, 6);
                    }
                    found = (h != 0 || g != 0) && (h > lo || g < hi);
                }
            }
            // When no interval that misses a zero is found, the true bounds are used.
            if (!found)
                rootBounds(expanded, h, g);
        }
        answer.appendLine(intervalLine(h, g));
    }
    bool changedUsed = false;
    MExpression changed = polynomial;
    if (o.factorCompletely) {
        // Half of the time the factored form belongs to a perturbed polynomial of the same degree
        // that is not zero and not equivalent to the original.
        if (!randomChance(50)) {
            bool found = false;
            for (int draw = 0; draw < 200 && !found; ++draw) {
                MExpression copy = polynomial;
                copy.perturbNumbers(2, 10, true, false);
                if (!copy.isEquivalent(num(0)) && copy.degree(true, true) == n &&
                    !copy.isEquivalent(polynomial)) {
                    changed = copy;
                    found = true;
                }
            }
            changedUsed = found;
        }
        answer.appendLine(labelled("Factors to: ", makePoseLine(makeFactoredForm(changed))));
    }
    if (o.findZeros) {
        MSolutionSet found;
        bool made = false;
        // A perturbed polynomial gives zeros that agree with the wrong factored form. Without one,
        // changed is still polynomial, so this branch gives the true zeros.
        if (changedUsed || randomChance(50))
            made = solveZeros(changed, o.findKind == 1, found);
        else
            made = makeWrongZeros(polynomial, found);
        // If solving or faking the zeros fails, the true zeros are shown.
        if (!made)
            made = solveZeros(polynomial, o.findKind == 1, found);
        const CString label =
            o.findKind == 1 ? "Rational " + w + "s: " : capitalizeFirst(w) + "s: ";
        answer.appendLine(labelled(label, MMathList(MMathObject(shownZeros(found)))));
    }
    return answer;
}

// ---- directions -----------------------------------------------------------

void MPolynomialFunctionsTRVGenerator::directionsFor(const MPolynomialFunctionsTRVOptionsRecord& o,
                                                     CString& directions, CString& description)
{
    const CString w = o.poseAs == 2 ? "root" : "zero";
    const CString wc = capitalizeFirst(w);
    const CString object = o.poseAs == 2 ? "equation" : "function";
    const CString objectC = capitalizeFirst(object);
    CString s;
    CString t;
    CString d;
    int n = 0;
    // Each clause is joined with ", ", t keeps the title of the last clause, and n counts the
    // clauses.
    const auto add = [&](const CString& clause, const CString& title) {
        if (!s.IsEmpty())
            s += ", ";
        s += clause;
        t = title;
        ++n;
    };
    if (o.stateComplexCount)
        add("the number of complex " + w + "s", "# Complex " + wc + "s");
    if (o.statePossibleReal && o.statePossibleImaginary)
        add("the possible number of real and imaginary " + w + "s", "# Real/Imag. " + wc + "s");
    else if (o.statePossibleReal)
        add("the possible number of real " + w + "s", "# Real " + wc + "s");
    else if (o.statePossibleImaginary)
        add("the possible number of imaginary " + w + "s", "# Imag. " + wc + "s");
    if (o.stateSignCounts)
        add("the possible number of positive and negative " + w + "s", "# of +/- " + wc + "s");
    if (o.statePossibleRational)
        add("the possible rational " + w + "s", "Possible Rational " + wc + "s");
    if (o.stateBound)
        add("an interval in which all real " + w + "s lie",
            "An Interval in Which All Real " + wc + "s Lie");
    if (!s.IsEmpty()) {
        QByteArray state =
            QByteArray("State ") + s.constData() + " for each " + object.constData() + ".";
        // Clauses contain no commas, so one comma joins two clauses ("State a and b for each
        // function."). More commas get " and" after the last one ("a, b, and c").
        const int commas = state.count(',');
        if (commas == 1)
            state.replace(state.indexOf(','), 1, " and");
        else if (commas > 1)
            state.insert(state.lastIndexOf(',') + 1, " and");
        s = CString(state.constData());
    }
    CString b;
    if (o.factorCompletely) {
        d = "Factoring";
        b = CString("factor each") + (o.factorLevel == 1
                                          ? " to linear factors"
                                          : " to linear and irreducible quadratic factors");
    }
    if (o.findZeros) {
        if (!d.IsEmpty())
            d += ", ";
        d += "Solving";
        if (o.findKind == 1)
            d += " for Rational " + wc + "s";
        if (!b.IsEmpty())
            b += " and ";
        b += "find all ";
        if (o.findKind == 1)
            b += "rational ";
        b += w + "s";
    }
    if (!b.IsEmpty()) {
        // With statements present, factoring and solving follow them as "  Then ...".
        if (!s.IsEmpty())
            b = "  Then " + b + ".";
        else
            b = capitalizeFirst(b + ".");
    }
    CString a;
    if (o.provideOne) {
        const char* kinds[3] = {"", "Factor", "X-Intercept"};
        // givenKind 0 names the given number by its word (zero or root); 1 and 2 name a factor or
        // an x-intercept.
        d += " Given One " + (o.givenKind == 0 ? wc : CString(kinds[o.givenKind]));
        const CString givenWords[3] = {"One " + w, "One factor", "One x-intercept"};
        a = "  " + givenWords[o.givenKind] + " has been given.";
    }
    directions = s + b + a;
    description = "Poly. " + objectC + "s: ";
    // One clause is named by its title and several by "Analyzing"; for example, "Poly. Functions:
    // Finding # Complex Zeros, Factoring".
    if (n > 0) {
        description += n == 1 ? "Finding " + t : CString("Analyzing");
        if (!d.IsEmpty())
            description += ", ";
    }
    description += d;

    const bool others = o.stateComplexCount || o.statePossibleReal || o.statePossibleImaginary ||
                        o.stateSignCounts || o.statePossibleRational;
    // Some narrow option sets replace the general description with a fixed title. For example,
    // factoring alone gives "Factoring Degree 3-6 Polynomials" from the two degree texts.
    if (o.findZeros && o.giveFactored && !others && !o.factorCompletely) {
        description = "Finding " + wc + "s of a Factored Polynomial";
    } else if (o.factorCompletely && !others && !o.findZeros) {
        description = "Factoring Degree " + o.minDegree + "-" + o.maxDegree + " Polynomials";
        if (o.provideOne) {
            if (o.givenKind == 2)
                description += " Given One X-Intercept";
            else
                description += " Given One " + capitalizeFirst(o.givenNumberKind) +
                               (o.givenKind == 0 ? " " + wc : CString(" Factor"));
        }
    } else if (o.stateSignCounts && !o.statePossibleReal && !o.statePossibleImaginary &&
               !o.statePossibleRational && !o.factorCompletely && !o.findZeros && !o.provideOne) {
        description = "Using Descartes' Rule of Signs";
    } else if (o.statePossibleRational && !o.stateComplexCount && !o.statePossibleReal &&
               !o.statePossibleImaginary && !o.stateSignCounts && !o.factorCompletely &&
               !o.findZeros && !o.provideOne) {
        description = "Using The Rational Root Theorem";
    }
}

void MPolynomialFunctionsTRVGenerator::updateDirections()
{
    CString directions;
    CString description;
    // The active options are used, not the question's copy, so the directions follow the options
    // as they are now.
    directionsFor(activeOptions(), directions, description);
    setDefaultDirections(directions);
    setDescription(description);
}

// ---- sub-kinds ------------------------------------------------------------

namespace {

void assignSubKind(MPolynomialFunctionsTRVOptionsRecord& r, std::initializer_list<int> skills,
                   int difficulty, const char* lo, const char* hi, int pose, int provide,
                   const char* number, std::initializer_list<int> parts, int findKind)
{
    // The skills, parts and settings are written in the order listed. giveFactored, givenKind and
    // factorLevel are always reset to 0.
    int* skillFields[6] = {&r.basicFactoring, &r.quadraticFormula,     &r.grouping,
                           &r.quadraticForm,  &r.sumDifferenceOfCubes, &r.guessingRationalRoots};
    int i = 0;
    for (int v : skills)
        *skillFields[i++] = v;
    r.difficulty = difficulty;
    r.minDegree = lo;
    r.maxDegree = hi;
    r.poseAs = pose;
    r.giveFactored = 0;
    r.provideOne = provide;
    r.givenKind = 0;
    r.givenNumberKind = number;
    // Complex, real, imaginary, signs, rational, interval, factor, find.
    int* partFields[8] = {&r.stateComplexCount,      &r.statePossibleReal,
                          &r.statePossibleImaginary, &r.stateSignCounts,
                          &r.statePossibleRational,  &r.stateBound,
                          &r.factorCompletely,       &r.findZeros};
    i = 0;
    for (int v : parts)
        *partFields[i++] = v;
    r.findKind = findKind;
    r.factorLevel = 0;
}

} // namespace

M_IMPLEMENT_PRESET_SUBKIND(MConjugateRootTheoremTRVGenerator, MPolynomialFunctionsTRVGenerator)
{
    // Basic factoring only, degrees 2 to 3, posed as an equation, one given number of the shown
    // kind, factored completely.
    assignSubKind(record, {1, 0, 0, 0, 0, 0}, 0, "2", "3", 2, 1, "irrational or imaginary",
                  {0, 0, 0, 0, 0, 0, 1, 0}, 0);
    optionsToDialog();
}

M_IMPLEMENT_PRESET_SUBKIND(MDescartesRuleOfSignsTRVGenerator, MPolynomialFunctionsTRVGenerator)
{
    // All skills at difficulty 1, degrees 5 to 7, posed as f(x), with only the sign counts asked.
    assignSubKind(record, {1, 1, 1, 1, 1, 1}, 1, "5", "7", 0, 0, "rational",
                  {0, 0, 0, 1, 0, 0, 0, 0}, 0);
    optionsToDialog();
}

M_IMPLEMENT_PRESET_SUBKIND(MPolynomialEquationsTRVGenerator, MPolynomialFunctionsTRVGenerator)
{
    // Every skill except guessing rational roots, degrees 3 to 6, posed as an equation, finding
    // zeros only.
    assignSubKind(record, {1, 1, 1, 1, 1, 0}, 0, "3", "6", 2, 0, "rational",
                  {0, 0, 0, 0, 0, 0, 0, 1}, 0);
    optionsToDialog();
}

M_IMPLEMENT_PRESET_SUBKIND(MRationalRootTheoremTRVGenerator, MPolynomialFunctionsTRVGenerator)
{
    // Degree 3 only, with the candidate list and the rational zeros (findKind 1).
    assignSubKind(record, {1, 1, 0, 0, 0, 1}, 1, "3", "3", 0, 0, "rational",
                  {0, 0, 0, 0, 1, 0, 0, 1}, 1);
    optionsToDialog();
}

M_IMPLEMENT_PRESET_SUBKIND(MFundamentalTheoremAlgebraTRVGenerator, MPolynomialFunctionsTRVGenerator)
{
    // Degrees 3 to 5, with the complex, real and imaginary counts, the candidates and the zeros.
    assignSubKind(record, {1, 1, 1, 1, 1, 1}, 0, "3", "5", 0, 0, "rational",
                  {1, 1, 1, 0, 1, 0, 0, 1}, 0);
    optionsToDialog();
}
