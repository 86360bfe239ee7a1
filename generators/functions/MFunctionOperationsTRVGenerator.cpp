/*
 * Draws the questions of the function-operations topic and their wrong choices. For the combining
 * varieties, drawCombineQuestion picks the operation, letters and names, then redraws the rules
 * (drawRules) and the argument (drawArgument) until computeAnswer gives a result that is neither
 * too large nor undefined. addSpecialWrongChoices and makeWrongAnswer reuse those same members and
 * overwrite them. For decomposition, drawDecompositionQuestion builds h = f(g(x)) from random
 * pieces and fills m_decompositionCache with other pairs, which become the wrong choices.
 * buildQuestion chooses between the two and sets restart when a draw fails.
 */
#include "generators/functions/MFunctionOperationsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

#include <cmath>
#include <iterator>
#include <numeric>
#include <optional>
#include <set>
#include <utility>

namespace {

using Set = MFunctionOperationsTRVGenerator;

// One x expression, built on first use, shared by the decomposition pieces and their f(x), g(x)
// lines. These are always written in x, whatever letter the combining questions use.
const MExpression& variableX()
{
    static const MExpression x("x");
    return x;
}

MExpression simplified(MExpression e, int mode)
{
    e.simplifyWith(mode);
    return e;
}

MExpression tidied(MExpression e)
{
    e.simplifyWith(603);
    e.pullConstantDenominators(false);
    return e;
}

MExpression number(int n)
{
    return MExpression(n);
}

} // namespace

M_IMPLEMENT_SERIAL(MFunctionOperationsTRVGenerator, CObject, 1)

MFunctionOperationsTRVGenerator::MFunctionOperationsTRVGenerator()
    : m_firstName("f"), m_secondName("g"), m_variable("x"), m_argumentVariable("x"),
      m_argument("x")
{
    kindCode = kKindCode;
    choiceMode = 0;
    deferredMode = 1;
    setDefaultDirections("Perform the indicated operation.");
    setDescription("Function Operations - Combining Functions");
}

MFunctionOperationsTRVGenerator::~MFunctionOperationsTRVGenerator() = default;

// --- combining ---

MExpression MFunctionOperationsTRVGenerator::randomRule(int type, const MExpression& x)
{
    // Type 0 is a linear rule m*x + k. Any other type is a two-term quadratic or cubic, sometimes
    // with an extra x term.
    if (type == 0) {
        MExpression rule;
        for (int i = 0; i < kMaxDraws; ++i) {
            const bool anySign = randomChance(35);
            const int m = anySign ? randomInt(-4, 4, true) : randomInt(1, 4);
            const int k = randomInt(-5, 5);
            rule = number(m) * x + number(k);
            // A draw equal to x itself (m = 1, k = 0) is redrawn, so a returned linear rule is
            // never the identity.
            if (!rule.isEquivalent(x))
                return tidied(rule);
        }
        // When all kMaxDraws draws are the identity, a NaN number is returned as the rule.
        return MExpression(std::nan(""));
    }
    const bool anySign = randomChance(35);
    const int m = anySign ? randomInt(-3, 3, true) : 1;
    const int k = randomInt(-5, 5, true);
    MExpression rule;
    // 60% of draws are quadratic: m*x^2 + k or m*x^2 + k*x. The rest are cubic, with a second term
    // that is constant, in x or in x^2 (j = 1, 2, 3).
    if (randomChance(60)) {
        const bool constant = randomChance(50);
        rule = constant ? number(m) * x * x + number(k) : number(m) * x * x + number(k) * x;
    } else {
        const int j = randomInt(1, 3);
        rule = j == 1   ? number(m) * x * x * x + number(k)
               : j == 2 ? number(m) * x * x * x + number(k) * x
                        : number(m) * x * x * x + number(k) * x * x;
    }
    // In 10% of draws a further c*x term is added before tidying.
    if (randomChance(10)) {
        const int c = randomInt(-2, 2, true);
        rule = rule + x * number(c);
    }
    return tidied(rule);
}

void MFunctionOperationsTRVGenerator::drawRules()
{
    // Weights 30/40/30 by index. Shape 0 makes both rules linear, shape 1 makes only the second
    // nonlinear, and shape 2 only the first. So at most one rule is nonlinear.
    const int shape = randomWeightedIndex(30, 40, 30);
    const int firstType = shape == 2 ? 1 : 0;
    const int secondType = shape == 1 ? 1 : 0;
    for (int i = 0; i < kMaxDraws; ++i) {
        m_firstRule = randomRule(firstType, m_variable);
        m_secondRule = randomRule(secondType, m_variable);
        // Equivalent rules are redrawn. If every try matches, the last pair stays.
        if (!m_firstRule.isEquivalent(m_secondRule))
            break;
    }
    // Self-composition copies f's name and rule over g after the loop, so the distinctness check
    // does not apply then.
    if (m_composeWithSelf) {
        m_secondName = m_firstName;
        m_secondRule = m_firstRule;
    }
}

MExpression MFunctionOperationsTRVGenerator::randomArgument(bool isNumber,
                                                            const MExpression& avoid,
                                                            const MExpression& t) const
{
    // A number argument is an integer from -10 to 10 and skips the avoid check.
    if (isNumber)
        return number(randomInt(-10, 10));
    for (int i = 0; i < kMaxDraws; ++i) {
        MExpression argument;
        const int shape = randomWeightedValue(4, 4, 2, 1, 1, 2, 3, 4);
        // Shape 1 is t with a constant added or subtracted, shape 2 a multiple c*t with c never 1,
        // shape 3 t divided by 1 to 4, and any other shape t^2.
        if (shape == 1) {
            const int c = randomInt(-4, 4, true);
            if (randomChance(15)) {
                argument = number(c) - t;
            } else {
                // With a negative c the constant comes first 10% of the time instead of 30%.
                // Separately, 15% of shape-1 draws are c - t.
                const bool constantFirst = randomChance(c < 0 ? 10 : 30);
                argument = constantFirst ? number(c) + t : t + number(c);
            }
        } else if (shape == 2) {
            int c = 1;
            while (c == 1)
                c = randomInt(-4, 4, true);
            argument = number(c) * t;
        } else if (shape == 3) {
            // A divisor of 1 gives t itself. That matches avoid whenever the argument letter is
            // the question's variable, so it is redrawn below.
            argument = simplified(t / number(randomInt(1, 4)), 600);
        } else {
            argument = t ^ number(2);
        }
        if (shape != 3)
            argument = tidied(argument);
        // An argument equal to avoid (drawArgument passes the question's variable) would make
        // computeAnswer substitute nothing, so it is redrawn. After kMaxDraws failures the result
        // is a NaN number.
        if (!argument.isEquivalent(avoid))
            return argument;
    }
    return MExpression(std::nan(""));
}

void MFunctionOperationsTRVGenerator::drawArgument()
{
    // Writing a new rule evaluates at the variable itself, so computeAnswer leaves the combined
    // rule as it is.
    if (m_complexity == MFunctionOperationsTRVOptionsRecord::kWrite) {
        m_argument = m_variable;
        return;
    }
    // If every draw is a sum that loses the coin toss, the last sum stays as the argument.
    for (int i = 0; i < kMaxDraws; ++i) {
        m_argument = randomArgument(m_complexity == MFunctionOperationsTRVOptionsRecord::kNumber,
                                    m_variable, m_argumentVariable);
        // A sum is kept half as often as the other shapes.
        if (m_argument.nodeType() != MExpression::Sum || !randomChance(50))
            return;
    }
}

MMathList MFunctionOperationsTRVGenerator::computeAnswer()
{
    // The default branch is Combination, A*f + B*g.
    switch (m_operation) {
    case Addition:
        m_answer = m_firstRule + m_secondRule;
        break;
    case Subtraction:
        m_answer = m_firstRule - m_secondRule;
        break;
    case Multiplication:
        m_answer = m_firstRule * m_secondRule;
        break;
    case Division:
        m_answer = m_firstRule / m_secondRule;
        break;
    case Composition:
        // f(g(x)): the second rule is substituted into the first.
        m_answer = m_firstRule.substituted(m_secondRule);
        break;
    default:
        m_answer = number(m_coefficientA) * m_firstRule + number(m_coefficientB) * m_secondRule;
        break;
    }
    // Evaluation happens after combining. For example, f + g with f = 2x + 1, g = x^2 and argument
    // 3 gives 2*3 + 1 + 3^2, which simplifies to 16.
    if (!m_argument.isEquivalent(m_variable))
        m_answer = m_answer.substituted(m_argument);
    m_answer.simplifyWith(600);
    m_answer.sortTermsByDegree();
    double largest = 0;
    // m_tooLarge needs largestNumber to succeed and a value above 200. For example, 3x^3 evaluated
    // at 5 gives 375 and is flagged. Callers redraw or drop flagged results.
    m_tooLarge = m_answer.largestNumber(largest) && largest > kLargestNumber;
    m_undefined = !m_answer.isLegal();
    return MMathList(MMathObject(m_answer));
}

MMathList MFunctionOperationsTRVGenerator::questionList() const
{
    // Lists the f(x) and g(x) rules, then the Find line. When f is composed with itself only one
    // rule is listed, since g's name and rule equal f's.
    const MExpression& x = m_variable;
    MVerticalList lines;
    lines.addLine(MMathObject(MEquation(makeEvaluation(m_firstName, x), m_firstRule)));
    if (!m_composeWithSelf)
        lines.addLine(MMathObject(MEquation(makeEvaluation(m_secondName, x), m_secondRule)));
    const MExpression& a = m_argument;
    MExpression e;
    // Name notation combines the names first and then evaluates, e.g. (f - g)(a). The other
    // notation evaluates each function and combines the values, f(a) - g(a), and writes
    // composition as f(g(a)).
    if (m_onNames) {
        MExpression combined;
        switch (m_operation) {
        case Addition:
            combined = m_firstName + m_secondName;
            break;
        case Subtraction:
            combined = m_firstName - m_secondName;
            break;
        case Multiplication:
            combined = m_firstName * m_secondName;
            combined.setDisplayCode(201, false);
            break;
        case Division:
            combined = m_firstName / m_secondName;
            break;
        case Composition:
            combined = makeComposition(m_firstName, m_secondName);
            break;
        default:
            combined = number(m_coefficientA) * m_firstName + number(m_coefficientB) * m_secondName;
            break;
        }
        e = makeEvaluation(combined, a);
    } else {
        const MExpression f = makeEvaluation(m_firstName, a);
        const MExpression g = makeEvaluation(m_secondName, a);
        switch (m_operation) {
        case Addition:
            e = f + g;
            break;
        case Subtraction:
            e = f - g;
            break;
        case Multiplication:
            e = f * g;
            break;
        case Division:
            e = f / g;
            e.setDisplayCode(102, true);
            break;
        case Composition:
            e = makeEvaluation(m_firstName, g);
            break;
        default:
            e = number(m_coefficientA) * f + number(m_coefficientB) * g;
            break;
        }
    }
    MMathList find(MMathObject("Find "));
    find.add(MMathObject(e));
    lines.addLine(find);
    return MMathList(MMathObject(lines));
}

bool MFunctionOperationsTRVGenerator::orderMatters() const
{
    // Swapping the rules changes the answer only for a difference, a quotient, a combination with
    // unequal factors, or a composition of two different functions. Sum and product are symmetric.
    return m_operation == Subtraction || m_operation == Division ||
           (m_operation == Combination && m_coefficientA != m_coefficientB) ||
           (m_operation == Composition && !m_composeWithSelf);
}

void MFunctionOperationsTRVGenerator::addSpecialWrongChoices()
{
    // Each candidate is recomputed through computeAnswer and offered only if it is neither too
    // large nor undefined.
    auto offer = [this] {
        const MMathList candidate = computeAnswer();
        if (!m_tooLarge && !m_undefined)
            addDeferredChoice(candidate);
    };
    // Offers the answer with the order reversed, and 80% of the time also with the argument's sign
    // flipped. The rules are swapped back afterwards, but the argument keeps its new sign.
    if (orderMatters()) {
        std::swap(m_firstRule, m_secondRule);
        offer();
        if (randomChance(80)) {
            m_argument = simplified(number(-1) * m_argument, 600);
            offer();
        }
        std::swap(m_firstRule, m_secondRule);
    }
    // Flips the sign of the current argument and offers the result. In the write variety the
    // argument is the variable, so this evaluates at its negative.
    if (randomChance(80)) {
        m_argument = simplified(number(-1) * m_argument, 600);
        offer();
    }
}

bool MFunctionOperationsTRVGenerator::drawCombineQuestion(
    const MFunctionOperationsTRVOptionsRecord& options)
{
    // The drawn index follows the Operation enum order, chosen only from the operations switched
    // on in the options.
    m_operation = randomEnabledIndex(options.add != 0, options.subtract != 0, options.mult != 0,
                                     options.div != 0, options.compose != 0, options.comb != 0);
    // Factors 1 and 1 would be plain addition, so that pair is redrawn.
    if (m_operation == Combination) {
        do {
            const bool positive = randomChance(60);
            m_coefficientA = positive ? randomInt(1, 5) : randomInt(-5, 5, true);
            m_coefficientB = randomInt(-5, 5, true);
        } while (m_coefficientA == 1 && m_coefficientB == 1);
    }
    // Self-composition needs the composition operation, the recursive option and a 15% draw.
    m_composeWithSelf =
        m_operation == Composition && options.recursive != 0 && randomChance(15);
    m_variable = randomVariableExpression("xxxannt");
    // 85% of the time the argument uses the question's variable; otherwise its letter is drawn
    // separately.
    if (randomChance(85))
        m_argumentVariable = m_variable;
    else
        m_argumentVariable = randomVariableExpression("xxxabnntyz");
    randomVariablePair(m_firstName, m_secondName, "fgfgfgghghghgfgfhghg");
    MMathList answer;
    bool found = false;
    // Rules and argument are redrawn together until the answer is usable. After kMaxDraws failures
    // buildQuestion restarts.
    for (int i = 0; i < kMaxDraws && !found; ++i) {
        drawRules();
        drawArgument();
        answer = computeAnswer();
        found = !m_tooLarge && !m_undefined;
    }
    if (!found)
        return false;
    // Question, answer and signature are recorded before addSpecialWrongChoices, because it
    // overwrites the rules, the argument and m_answer.
    questionContent = questionList();
    answerContent = answer;
    signature[0] = int(m_firstRule.hash());
    signature[1] = int(m_secondRule.hash());
    signature[2] = m_operation;
    signature[3] = int(m_answer.hash());
    // Combination packs its two factors into one number, e.g. A = 3, B = -2 gives 2998. Other
    // operations store 0.
    signature[4] = m_operation == Combination ? m_coefficientA * 1000 + m_coefficientB : 0;
    addSpecialWrongChoices();
    return true;
}

// --- decomposition ---

namespace {

// Points on both sides of 0, near it and far out, where a composition is
// compared with h.
const double kSharedDomainPoints[] = {-75.98, -28.51, -8,   -6,   -4.83, -2.29, -0.63, 0.37, 1.73,
                                      3,      3.11,   4.69, 5.71, 7.37,  9,     12.41, 20.93, 36.14};
constexpr int kSharedDomainPointCount = int(std::size(kSharedDomainPoints));

// An evaluation that fails, or gives an infinite or NaN value, yields nullopt, and the
// shared-domain check skips that point.
std::optional<double> valueAt(const MExpression& e, double x)
{
    double out = 0.0;
    if (!e.evaluateAt(x, out, 0) || !std::isfinite(out))
        return std::nullopt;
    return out;
}

// True when the two agree wherever both are defined, at one point at least:
// a pair whose composition differs from h only off h's domain, such as
// sqrt(x^2) against (sqrt x)^2, reads as a second answer although its
// fingerprint differs.
bool agreesOnSharedDomain(const std::optional<double> (&hValues)[kSharedDomainPointCount],
                          const MExpression& composed)
{
    // Points where either side is undefined are skipped. One shared point off by more than a
    // relative 1e-6 (5e-4 when h is 500) means disagreement. No shared point at all counts as not
    // agreeing.
    int shared = 0;
    for (int i = 0; i < kSharedDomainPointCount; ++i) {
        if (!hValues[i])
            continue;
        const std::optional<double> v = valueAt(composed, kSharedDomainPoints[i]);
        if (!v)
            continue;
        if (std::fabs(*v - *hValues[i]) > 1e-6 * std::max(1.0, std::fabs(*hValues[i])))
            return false;
        ++shared;
    }
    return shared > 0;
}

} // namespace

MExpression MFunctionOperationsTRVGenerator::compose(const MExpression& outer,
                                                     const MExpression& inner)
{
    return outer.substituted(inner);
}

MMathList MFunctionOperationsTRVGenerator::pairList(const MExpression& outer,
                                                    const MExpression& inner)
{
    MMathList list;
    list.appendObjectLine(
        MMathObject(MEquation(makeEvaluation(MExpression("f"), variableX()), outer)));
    list.appendObjectLine(
        MMathObject(MEquation(makeEvaluation(MExpression("g"), variableX()), inner)));
    return list;
}

MExpression MFunctionOperationsTRVGenerator::linearPiece() const
{
    // m_slope and m_intercept are drawn once per decomposition question, so every linear piece in
    // it is the same r*x + q.
    return simplified(m_slope * variableX() + m_intercept, 605);
}

MExpression MFunctionOperationsTRVGenerator::rootPiece()
{
    // a*sqrt(x) + b, with a from 1 to 2 and b from 0 to 3.
    const int a = randomInt(1, 2);
    const int b = randomInt(0, 3);
    return simplified(number(a) * makeSquareRoot(variableX()) + number(b), 610);
}

MExpression MFunctionOperationsTRVGenerator::powerPiece()
{
    // Exponent 2, 3 or 4, with weights 60, 30 and 10.
    const int n = 2 + randomWeightedIndex(60, 30, 10);
    return variableX() ^ number(n);
}

MExpression MFunctionOperationsTRVGenerator::exponentialPiece()
{
    return number(randomInt(2, 5)) ^ variableX();
}

MExpression MFunctionOperationsTRVGenerator::reciprocalPiece(std::vector<MExpression>& lookAlikes)
{
    const MExpression& x = variableX();
    const int c = randomInt(-2, 2);
    MExpression piece;
    // Each branch also appends two look-alikes: the other of k/x and x/k, and (x + c)/k. The x/k
    // branch starts k at 2 because x/1 + c would be linear.
    if (randomChance(50)) {
        const int k = randomInt(1, 5);
        piece = number(k) / x + number(c);
        lookAlikes.push_back(x / number(k) + number(c));
        lookAlikes.push_back((x + number(c)) / number(k));
    } else {
        const int k = randomInt(2, 5);
        piece = x / number(k) + number(c);
        lookAlikes.push_back(number(k) / x + number(c));
        lookAlikes.push_back((x + number(c)) / number(k));
    }
    return simplified(piece, 610);
}

void MFunctionOperationsTRVGenerator::drawDecompositionPair(MExpression& outer, MExpression& inner,
                                                            std::vector<MExpression>& outerLooks)
{
    outerLooks.clear();
    // Look-alikes of an inner reciprocal piece are dropped.
    std::vector<MExpression> innerLooks;
    // Nine pairings of pieces. Before the swap below, a linear piece is only ever outer, and a
    // reciprocal is outer only in the default case.
    switch (randomInt(1, 9)) {
    case 1:
        outer = linearPiece();
        inner = rootPiece();
        break;
    case 2:
        outer = linearPiece();
        inner = reciprocalPiece(innerLooks);
        break;
    case 3:
        outer = linearPiece();
        inner = powerPiece();
        break;
    case 4:
        outer = linearPiece();
        inner = exponentialPiece();
        break;
    case 5:
        outer = powerPiece();
        inner = reciprocalPiece(innerLooks);
        break;
    case 6:
        outer = exponentialPiece();
        inner = reciprocalPiece(innerLooks);
        break;
    case 7:
        outer = rootPiece();
        inner = powerPiece();
        break;
    case 8:
        outer = rootPiece();
        inner = exponentialPiece();
        break;
    default:
        outer = reciprocalPiece(outerLooks);
        inner = exponentialPiece();
        break;
    }
    // Half the time outer and inner trade places, and the look-alike lists trade with them. So
    // outerLooks always belong to the piece that ends up outer, and a reciprocal that ends up
    // inner has its look-alikes discarded.
    if (randomChance(50)) {
        std::swap(outer, inner);
        std::swap(outerLooks, innerLooks);
    }
}

bool MFunctionOperationsTRVGenerator::drawDecompositionQuestion()
{
    // Slope r in 1 to 5 and intercept q are redrawn until coprime. For example, r = 4, q = -2 (gcd
    // 2) is redrawn, while r = 3, q = -2 is kept.
    int r = 1;
    int q = 1;
    do {
        r = randomInt(1, 5);
        q = randomInt(-5, 5, true);
    } while (std::gcd(r, q) != 1);
    m_slope = number(r);
    m_intercept = number(q);

    MExpression f, g;
    std::vector<MExpression> looks;
    drawDecompositionPair(f, g, looks);
    // h is the composition written out and simplified. The correct answer is the pair (f, g).
    const MExpression h = simplified(compose(f, g), 610);
    const MExpression hx = makeEvaluation(MExpression("h"), variableX());
    questionContent = MMathList(MMathObject(MEquation(hx, h)));
    signature[0] = int(h.hash());
    signature[1] = kDecompositionMark;
    answerContent = pairList(f, g);

    // The cache maps the numeric fingerprint of each composition to its pair. The correct pair
    // goes in first, so any candidate with the same fingerprint is skipped.
    m_decompositionCache.clear();
    const int answerKey = h.numericFingerprint();
    m_decompositionCache[answerKey] = answerContent;
    // h is evaluated once at the fixed points, for every later comparison.
    std::optional<double> hValues[kSharedDomainPointCount];
    for (int i = 0; i < kSharedDomainPointCount; ++i)
        hValues[i] = valueAt(h, kSharedDomainPoints[i]);
    // Fingerprints of compositions that agree with h on their shared domain.
    std::set<int> refused;
    // A candidate is cached only when its fingerprint is new and it does not agree with h wherever
    // both are defined. Refused keys are remembered so later passes skip them at once.
    auto offer = [&](const MExpression& outer, const MExpression& inner) {
        const MExpression composed = compose(outer, inner);
        const int key = composed.numericFingerprint();
        if (m_decompositionCache.count(key) || refused.count(key))
            return;
        if (agreesOnSharedDomain(hValues, composed)) {
            refused.insert(key);
            return;
        }
        m_decompositionCache[key] = pairList(outer, inner);
    };
    // Outers start as the look-alikes of f followed by f; inners start with g.
    std::vector<MExpression> outers = looks;
    outers.push_back(f);
    std::vector<MExpression> inners = {g};
    int pass = 0;
    // Each pass adds one fresh pair, then tries every outer with every inner in both orders.
    // Passes end once five entries exist (h's pair and four others), or the question fails after
    // kMaxCachePasses.
    while (m_decompositionCache.size() < 5) {
        if (++pass > kMaxCachePasses)
            return false;
        MExpression f2, g2;
        std::vector<MExpression> looks2;
        drawDecompositionPair(f2, g2, looks2);
        outers.insert(outers.end(), looks2.begin(), looks2.end());
        outers.push_back(f2);
        inners.push_back(g2);
        for (size_t i = 0; i < outers.size(); ++i) {
            for (size_t j = 0; j < inners.size(); ++j) {
                if (i != 0 || j != 0)
                    offer(outers[i], inners[j]);
                offer(inners[j], outers[i]);
            }
        }
    }
    // Every pair left composes to a function other than h, and differs from
    // it somewhere on their shared domain.
    m_decompositionCache.erase(answerKey);
    // Size is checked only between passes, so at least four pairs remain here. Each becomes a
    // deferred wrong choice.
    for (const auto& entry : m_decompositionCache)
        addDeferredChoice(entry.second);
    return true;
}

// --- the question ---

void MFunctionOperationsTRVGenerator::buildQuestion(bool)
{
    // m_complexity is kept for makeWrongAnswer, which reads it after the question is built.
    const MFunctionOperationsTRVOptionsRecord options = activeOptions();
    m_complexity = options.complexity;
    // Notation 0 always uses names, 2 uses them half the time, and 1 never does.
    m_onNames = options.notation == 0 || (options.notation == 2 && randomChance(50));
    const bool built = m_complexity == MFunctionOperationsTRVOptionsRecord::kDecompose
                           ? drawDecompositionQuestion()
                           : drawCombineQuestion(options);
    // A failed draw sets restart so the whole question is made anew.
    if (!built) {
        restart = true;
        return;
    }
    // A multiple-choice set leaves 400 for good; free response keeps what
    // the set had.
    if (activeMultipleChoice())
        setSpaceTrailing(kMultipleChoiceSpace);
}

MMathList MFunctionOperationsTRVGenerator::makeWrongAnswer()
{
    if (m_complexity == MFunctionOperationsTRVOptionsRecord::kDecompose) {
        // The cached pairs are all there is; the question is made anew.
        restart = true;
        return MMathList();
    }
    // The write variety always redraws the rules, since redrawing the argument would leave it as
    // the variable and the answer unchanged. Other varieties redraw the rules 10% of the time and
    // the argument otherwise. What changes here stays changed for later calls.
    for (int i = 0; i < kMaxDraws; ++i) {
        if (m_complexity == MFunctionOperationsTRVOptionsRecord::kWrite || randomChance(10))
            drawRules();
        else
            drawArgument();
        const MMathList candidate = computeAnswer();
        if (!m_tooLarge && !m_undefined)
            return candidate;
    }
    // kMaxDraws unusable answers in a row set restart and return an empty list.
    restart = true;
    return MMathList();
}

void MFunctionOperationsTRVGenerator::updateDirections()
{
    const MFunctionOperationsTRVOptionsRecord options = activeOptions();
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt("Perform the indicated operation: ");
    // Decomposition sets its own directions and returns early, naming f(g(x)) for notation 1 and
    // the composition notation otherwise. The other varieties share one direction line.
    switch (options.complexity) {
    case MFunctionOperationsTRVOptionsRecord::kDecompose:
        setDefaultDirections(
            options.notation == 1
                ? "Find [f] and [g] so that [eval(h, x) = eval(f, eval(g, x))].  Neither "
                  "function may be the identity function [eval(f, x) = x]."
                : "Find [f] and [g] so that [eval(h, x) = eval(compose(f, g), x)].  Neither "
                  "function may be the identity function [eval(f, x) = x].");
        setDescription("Function Operations - Break Composition into f and g");
        return;
    case MFunctionOperationsTRVOptionsRecord::kNumber:
        setDescription("Function Operations - Evaluating at a Real Value");
        break;
    case MFunctionOperationsTRVOptionsRecord::kExpression:
        setDescription("Function Operations - Evaluating At An Expression");
        break;
    default:
        setDescription("Function Operations - Combining Functions");
        break;
    }
    setDefaultDirections("Perform the indicated operation.");
}
