/*
 * Builds mathematical induction exercises from random integer parameters. There are three
 * statement types: summations, divisibility claims and inequalities. Each can appear as a full
 * written proof or as the separate statements P_1, P_k and P_(k+1). buildQuestion reads the active
 * options and startStatement clears the shared member state. makeStatement then picks a family:
 * its make function draws the parameters, and its build function fills termExpression, closedForm
 * and the step lists. layoutAnswer places those lists into answer line by line. Any helper may set
 * restart, and buildQuestion then stops before laying out the answer.
 */
#include "generators/sequences/MInductionGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/numbers/MTerm.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

#include <numeric>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<MExpression>;

constexpr int kGreaterOrEqual = 70;
// The raised ellipsis.
constexpr char kEllipsisSymbol = 29;
// Leading indent placed before the inductive step and its work in the proof layout.
constexpr const char* kFiveBlanks = "     ";
// The largest first, second or third term of a summation shown.
constexpr double kLargestShownTerm = 1000;

// One integer leaf.
MExpression L(long long v)
{
    return MExpression(int(v));
}

// Builds the power with the expression ^ operator; the int overload wraps the exponent as an
// integer leaf.
MExpression pow(const MExpression& base, const MExpression& exponent)
{
    return base ^ exponent;
}

MExpression pow(const MExpression& base, int exponent)
{
    return base ^ L(exponent);
}

// Returns a copy of e with the variable n replaced by value and leaves e unchanged; every P_1, P_k
// and P_(k+1) line is made this way.
MExpression at(const MExpression& e, const MExpression& value)
{
    MExpression copy = e;
    copy.substitute('n', value, 1);
    return copy;
}

// Takes e by value, so simplifying never changes the caller's expression.
MExpression simplified(MExpression e, int mode)
{
    e.simplify(mode);
    return e;
}

// The one fixed mode applied to the anchor, hypothesis and work lines that are shown.
MExpression cleaned(const MExpression& e)
{
    return simplified(e, 710);
}

MMathObject text(const char* t)
{
    return MMathObject(t);
}

MMathObject item(const MExpression& e)
{
    return MMathObject(e);
}

MMathObject atLeast(const MExpression& left, const MExpression& right)
{
    return MMathObject(MInequality(left, kGreaterOrEqual, right));
}

// Works on absolute values, so negative draws such as b = -4 or d = -6 give the same gcd as their
// positive counterparts; gcd(x, 0) is |x|.
int gcdOf(int a, int b)
{
    return std::gcd(a < 0 ? -a : a, b < 0 ? -b : b);
}

// a divides b (a nonzero).
bool divides(int a, int b)
{
    // Checks a against 0 first, so a zero divisor returns false instead of dividing by zero; for a
    // negative a the remainder is 0 exactly when |a| divides b.
    return a != 0 && b % a == 0;
}

} // namespace

M_IMPLEMENT_SERIAL(MInductionGenerator, CObject, 1)

MInductionGenerator::MInductionGenerator()
    : m_symbolPn("P_n"), m_symbolP1("P_1"), m_symbolPk("P_k"), m_symbolPk1("P_(k+1)")
{
    kindCode = kKindCode;
    // Only the answer: a proof has no wrong choices.
    choiceMode = 2;
    // Placeholder text; updateDirections sets the directions and description from the options.
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Mathematical Induction");
}

MInductionGenerator::~MInductionGenerator() = default;

// Proofs stay free response: the set takes no answer format.
void MInductionGenerator::setAnswerFormat(int) {}

void MInductionGenerator::dialogToOptions()
{
    MRecordTopic::dialogToOptions();
    // Forces free response after the base class copies the dialog, then pushes the options back so
    // the dialog shows the forced flag.
    multipleChoice = 0;
    optionsToDialog();
}

void MInductionGenerator::Serialize(CArchive& ar)
{
    // The base class reads or writes the stored fields first, so on loading, the flag below
    // overrides whatever was stored.
    MRecordTopic::Serialize(ar);
    if (ar.IsLoading()) {
        // A stored multiple-choice flag cannot make proofs multiple choice.
        multipleChoice = 0;
        optionsToDialog();
    }
}

MMathList MInductionGenerator::makeWrongAnswer()
{
    return placeholderWrongAnswer();
}

// Resets every per-question member and picks the layout; it must run before makeStatement, because
// every build function appends to these lists and reads proofLayout.
void MInductionGenerator::startStatement(bool proof)
{
    proofLayout = proof;
    valueA = valueB = valueC = valueD = 0;
    termExpression = MExpression(0);
    closedForm = MExpression(0);
    for (MMathList* list : {&statementLine, &anchorStep, &hypothesisStep, &inductiveStep,
                            &inductiveWork, &conclusionLine, &question, &answer})
        list->clear();
}

// --- summation ---

void MInductionGenerator::writeSummationSteps()
{
    const MExpression& e = termExpression;
    const MExpression& f = closedForm;
    const MExpression k("k");
    const MExpression next = k + L(1);
    double values[3] = {0, 0, 0};
    // Evaluates the first three terms at n = 1, 2, 3 for the shown start of the sum. A failed
    // evaluation or a term over kLargestShownTerm sets restart; the lines below are still built
    // but go unused, since buildQuestion returns.
    for (int i = 0; i < 3; ++i) {
        if (!e.evaluateAt(double(i + 1), values[i], 'n') || values[i] > kLargestShownTerm)
            restart = true;
    }
    // The sum reads v1 + v2 + v3 + … + e(n) = f(n); for the linear sum with a = 3, b = 1 that is 4
    // + 7 + 10 + … + (3n + 1) = n(3n + 5)/2.
    const MExpression g = MExpression(values[0]) + MExpression(values[1]) + MExpression(values[2]) +
                          MExpression(MTerm(kEllipsisSymbol, 1, 1));
    const MEquation statement(g + e, f);
    if (proofLayout) {
        // In the proof layout the question is the bare equation and the statement line names it
        // P_n; in the steps layout below, the question is the P_n line itself.
        question.add(MMathObject(statement));
        statementLine.add(text("Let "));
        statementLine.add(item(m_symbolPn));
        statementLine.add(text(" be the statement "));
        statementLine.add(MMathObject(statement));
        anchorStep.add(item(m_symbolP1));
        anchorStep.add(text(" is true since "));
        hypothesisStep.add(text("Assume that "));
        hypothesisStep.add(item(m_symbolPk));
        hypothesisStep.add(text(" is true: "));
    } else {
        statementLine.add(item(m_symbolPn));
        statementLine.add(text(": "));
        statementLine.add(MMathObject(statement));
        question = statementLine;
        anchorStep.add(item(m_symbolP1));
        anchorStep.add(text(":  "));
        hypothesisStep.add(item(m_symbolPk));
        hypothesisStep.add(text(":  "));
        inductiveStep.add(item(m_symbolPk1));
        inductiveStep.add(text(":  "));
    }
    // Anchor: e(1) = f(1), both cleaned; with a = 3, b = 1 both sides come to 4.
    anchorStep.add(MMathObject(MEquation(cleaned(at(e, L(1))), cleaned(at(f, L(1))))));
    // Hypothesis: the sum up to k, written with its first three terms, equals f(k).
    hypothesisStep.add(MMathObject(MEquation(cleaned(g + at(e, k)), cleaned(at(f, k)))));
    // left is the sum up to k + 1; right uses the hypothesis to replace the sum up to k by f(k),
    // giving f(k) + e(k + 1).
    const MExpression left = cleaned(g + at(e, k) + at(e, next));
    const MExpression right = cleaned(at(f, k) + at(e, next));
    if (proofLayout) {
        // In the proof layout the step ends in "=" and the work column supplies the right side: it
        // starts at f(k) + e(k + 1) and ends at f(k + 1).
        inductiveStep.clear();
        inductiveStep.add(text(kFiveBlanks));
        inductiveStep.add(item(left));
        inductiveStep.add(text(" = "));
    } else {
        inductiveStep.add(MMathObject(MEquation(left, right)));
    }
}

// Replaces inductiveWork with one column of cleaned lines at spacing 42, unlike the divisibility
// work, which is appended after an indent.
void MInductionGenerator::setSummationWork(const Lines& lines)
{
    MVerticalList column;
    column.setLineSpacing(42);
    for (const MExpression& line : lines)
        column.addLine(item(cleaned(line)));
    inductiveWork = MMathList(MMathObject(column));
}

void MInductionGenerator::buildLinearSum(int a, int b)
{
    const MExpression n("n");
    const MExpression k("k");
    const MExpression k1 = k + L(1);
    valueA = a;
    valueB = b;
    termExpression = simplified(L(a) * n + L(b), 610);
    // The sum of a·i + b for i = 1..n is n(an + a + 2b)/2; when a is even the 2 divides out, e.g.
    // a = 4, b = -1 gives 4n - 1 summing to n(2n + 1).
    const bool odd = a % 2 != 0;
    if (odd)
        closedForm = n * (L(a) * n + L(a + 2 * b)) / L(2);
    else
        closedForm = n * (L(a / 2) * n + L(a / 2 + b));
    writeSummationSteps();
    if (!proofLayout)
        return;
    const MExpression k2 = pow(k, 2);
    if (odd) {
        // c is the constant of the closed form; each work line rewrites f(k) + e(k + 1) one
        // algebra step at a time until it becomes f(k + 1).
        const int c = a + 2 * b;
        setSummationWork({
            k * (L(a) * k + L(c)) / L(2) + L(a) * k1 + L(b),
            (L(a) * k2 + L(c) * k) / L(2) + L(a) * k + L(a) + L(b),
            (L(a) * k2 + L(c) * k) / L(2) + (L(2 * a) * k + L(2 * a + 2 * b)) / L(2),
            (L(a) * k2 + L(3 * a + 2 * b) * k + L(2 * a + 2 * b)) / L(2),
            (L(a) * k2 + L(2 * a) * k + L(a) + L(c) * k + L(c)) / L(2),
            (L(a) * (k2 + L(2) * k + L(1)) + L(c) * k1) / L(2),
            (L(a) * pow(k1, 2) + L(c) * k1) / L(2),
            k1 * (L(a) * k1 + L(c)) / L(2),
        });
    } else {
        // h and m are the halved coefficients of the even closed form n(hn + m).
        const int h = a / 2;
        const int m = a / 2 + b;
        setSummationWork({
            k * (L(h) * k + L(m)) + L(a) * k1 + L(b),
            L(h) * k2 + L(m) * k + L(a) * k + L(a) + L(b),
            L(h) * k2 + L(3 * a / 2 + b) * k + L(a + b),
            L(h) * k2 + L(a) * k + L(h) + L(m) * k + L(m),
            L(h) * (k2 + L(2) * k + L(1)) + L(m) * k1,
            L(h) * pow(k1, 2) + L(m) * k1,
            k1 * (L(h) * k1 + L(m)),
        });
    }
}

void MInductionGenerator::makeLinearSum()
{
    for (int round = 0; round < kMaxRedraws; ++round) {
        const int a = randomInt(2, 9);
        const int b = randomInt(-9, 9);
        // Redraws when a + 2b is 0, which would make the closed-form constant zero (a = 4, b = -2
        // gives n(2n + 0)); after kMaxRedraws failures the question restarts.
        if (a + 2 * b != 0) {
            buildLinearSum(a, b);
            return;
        }
    }
    restart = true;
}

void MInductionGenerator::buildQuadraticSum(int a)
{
    const MExpression n("n");
    const MExpression k("k");
    const MExpression k1 = k + L(1);
    valueA = a;
    // The sum of 6a·i² − a for i = 1..n is a·n(n + 1)(2n + 1) − an = an²(2n + 3); a = 1 gives 5 +
    // 23 + 53 + …, with f(1) = 5.
    termExpression = simplified(L(6) * L(a) * pow(n, 2) - L(a), 610);
    closedForm = simplified(L(a) * pow(n, 2) * (L(2) * n + L(3)), 610);
    writeSummationSteps();
    if (!proofLayout)
        return;
    const MExpression k2 = pow(k, 2);
    const MExpression k3 = pow(k, 3);
    setSummationWork({
        L(a) * k2 * (L(2) * k + L(3)) + L(6 * a) * pow(k1, 2) - L(a),
        L(2 * a) * k3 + L(3 * a) * k2 + L(6 * a) * (k2 + L(2) * k + L(1)) - L(a),
        L(2 * a) * k3 + L(3 * a) * k2 + L(6 * a) * k2 + L(12 * a) * k + L(6 * a) - L(a),
        L(2 * a) * k3 + L(9 * a) * k2 + L(12 * a) * k + L(5 * a),
        L(a) * (L(2) * k3 + L(6) * k2 + L(6) * k + L(2) + L(3) * k2 + L(6) * k + L(3)),
        L(a) * (L(2) * (k3 + L(3) * k2 + L(3) * k + L(1)) + L(3) * (k2 + L(2) * k + L(1))),
        L(a) * (L(2) * pow(k1, 3) + L(3) * pow(k1, 2)),
        L(a) * pow(k1, 2) * (L(2) * k1 + L(3)),
    });
}

void MInductionGenerator::makeQuadraticSum()
{
    buildQuadraticSum(randomInt(1, 9));
}

void MInductionGenerator::buildOddSquaresSum(int a)
{
    const MExpression n("n");
    const MExpression k("k");
    const MExpression k1 = k + L(1);
    const int s = a * a;
    valueA = a;
    // e is a²(2n − 1)², and the squares of the first n odd numbers sum to n(4n² − 1)/3.
    termExpression = simplified(pow(L(2 * a) * n - L(a), 2), 610);
    // When 3 divides a, a² is a multiple of 9, so s/3 is exact and folds into the coefficient: a =
    // 3 gives 3n(4n² − 1), with f(2) = 90 = 9 + 81.
    const bool third = a % 3 == 0;
    const MExpression shape = n * (L(4) * pow(n, 2) - L(1));
    closedForm = simplified(third ? L(s / 3) * shape : L(s) * shape / L(3), 610);
    writeSummationSteps();
    if (!proofLayout)
        return;
    const MExpression k2 = pow(k, 2);
    const MExpression k3 = pow(k, 3);
    const MExpression cube = k3 + L(3) * k2 + L(3) * k + L(1);
    // Both work lists make the same steps; the first keeps the /3 on every line, the second uses m
    // = s/3.
    if (!third) {
        setSummationWork({
            L(s) * k * (L(4) * k2 - L(1)) / L(3) + pow(L(2 * a) * k1 - L(a), 2),
            L(s) * k * (L(4) * k2 - L(1)) / L(3) + pow(L(2 * a) * k + L(a), 2),
            (L(4 * s) * k3 - L(s) * k) / L(3) + L(3) * (L(4 * s) * k2 + L(4 * s) * k + L(s)) / L(3),
            (L(4 * s) * k3 - L(s) * k) / L(3) + (L(12 * s) * k2 + L(12 * s) * k + L(3 * s)) / L(3),
            (L(4 * s) * k3 + L(12 * s) * k2 + L(11 * s) * k + L(3 * s)) / L(3),
            L(s) * (L(4) * k3 + L(12) * k2 + L(12) * k + L(4) - k - L(1)) / L(3),
            L(s) * (L(4) * cube - k1) / L(3),
            L(s) * (L(4) * pow(k1, 3) - k1) / L(3),
            L(s) * k1 * (L(4) * pow(k1, 2) - L(1)) / L(3),
        });
    } else {
        const int m = s / 3;
        setSummationWork({
            L(m) * k * (L(4) * k2 - L(1)) + pow(L(2 * a) * k1 - L(a), 2),
            L(4 * s / 3) * k3 - L(m) * k + pow(L(2 * a) * k + L(a), 2),
            L(4 * s / 3) * k3 - L(m) * k + L(4 * s) * k2 + L(4 * s) * k + L(s),
            L(4 * s / 3) * k3 + L(4 * s) * k2 + L(11 * s / 3) * k + L(s),
            L(m) * (L(4) * k3 + L(12) * k2 + L(11) * k + L(3)),
            L(m) * (L(4) * k3 + L(12) * k2 + L(12) * k + L(4) - k - L(1)),
            L(m) * (L(4) * cube - k1),
            L(m) * (L(4) * pow(k1, 3) - k1),
            L(m) * k1 * (L(4) * pow(k1, 2) - L(1)),
        });
    }
}

void MInductionGenerator::makeOddSquaresSum()
{
    // Any a of 7 or more puts the third term past kLargestShownTerm, as (42 − 7)² = 1225 for a =
    // 7, so those draws set restart in writeSummationSteps.
    buildOddSquaresSum(randomInt(1, 9));
}

void MInductionGenerator::buildGeometricSum(int a, int b, int c)
{
    const MExpression n("n");
    const MExpression k("k");
    const MExpression k1 = k + L(1);
    valueA = a;
    valueB = b;
    valueC = c;
    // A geometric series with first term a^(b + c) and ratio a^b, so f = a^(b + c)(a^(bn) −
    // 1)/(a^b − 1); a = 2, b = 1, c = 0 gives 2 + 4 + 8 + … = 2(2^n − 1).
    termExpression = simplified(pow(L(a), L(b) * n + L(c)), 610);
    MExpression f = pow(L(a), L(b + c)) * (pow(L(a), L(b) * n) - L(1)) / (pow(L(a), L(b)) - L(1));
    f.simplify(710);
    f.simplify(710);
    f.simplify(670);
    closedForm = f;
    writeSummationSteps();
    if (!proofLayout)
        return;
    // z and j are the simplified first term and the ratio minus 1, used as constant factor and
    // denominator; top keeps a^(b + c) unsimplified for the middle lines, where it is split from
    // a^(bk).
    const MExpression z = simplified(pow(L(a), L(b + c)), 604);
    const MExpression j = simplified(pow(L(a), L(b)) - L(1), 604);
    const MExpression top = pow(L(a), L(b + c));
    const MExpression akb = pow(L(a), L(b) * k);
    setSummationWork({
        z * (akb - L(1)) / j + pow(L(a), L(b) * k1 + L(c)),
        top * (akb - L(1)) / j + pow(L(a), L(b) * k + L(b) + L(c)),
        top * (akb - L(1)) / j + akb * top * (pow(L(a), L(b)) - L(1)) / j,
        top * (akb - L(1) + pow(L(a), L(b) * k + L(b)) - akb) / j,
        z * (pow(L(a), L(b) * k1) - L(1)) / j,
    });
}

void MInductionGenerator::makeGeometricSum()
{
    for (int round = 0; round < kMaxRedraws; ++round) {
        const int a = randomInt(2, 5);
        const int b = randomInt(1, 3);
        const int c = randomInt(-3, 3);
        // b + c ≥ 0 keeps the first term a^(b + c) a whole number; large exponents still fail the
        // shown-term limit, e.g. a = 5, b = 3, c = 3 has a first term of 15625 and restarts.
        if (b + c >= 0) {
            buildGeometricSum(a, b, c);
            return;
        }
    }
    restart = true;
}

// --- divisibility ---

void MInductionGenerator::writeDivisibilitySteps(const MExpression& d, bool cleanSubstitutions,
                                                 bool factorWording)
{
    const MExpression& e = termExpression;
    const MExpression k("k");
    // Only the substituted lines follow cleanSubstitutions; e(k) is cleaned either way.
    auto shown = [cleanSubstitutions](const MExpression& x) {
        return cleanSubstitutions ? cleaned(x) : x;
    };
    const MExpression en = shown(e);
    const MExpression e1 = shown(at(e, L(1)));
    const MExpression ek = cleaned(at(e, k));
    const MExpression ek1 = shown(at(e, k + L(1)));
    anchorStep.add(item(m_symbolP1));
    if (proofLayout) {
        statementLine.add(text("Let "));
        statementLine.add(item(m_symbolPn));
        statementLine.add(text(" be the statement "));
        anchorStep.add(text(" is true:  "));
        hypothesisStep.add(text("Assume that "));
        inductiveStep.add(text(kFiveBlanks));
    } else {
        statementLine.add(item(m_symbolPn));
        statementLine.add(text(": "));
        anchorStep.add(text(":  "));
        hypothesisStep.add(item(m_symbolPk));
        hypothesisStep.add(text(":  "));
        inductiveStep.add(item(m_symbolPk1));
        inductiveStep.add(text(":  "));
    }
    // factorWording writes "d is a factor of x", otherwise "x is divisible by d"; the hypothesis
    // uses two spaces before the phrase.
    auto claim = [&](MMathList& list, const MExpression& x, const char* factorText,
                     const char* divisibleText) {
        if (factorWording) {
            list.add(item(d));
            list.add(text(factorText));
            list.add(item(x));
        } else {
            list.add(item(x));
            list.add(text(divisibleText));
            list.add(item(d));
        }
    };
    claim(statementLine, en, " is a factor of ", " is divisible by ");
    claim(anchorStep, e1, " is a factor of ", " is divisible by ");
    claim(hypothesisStep, ek, "  is a factor of ", "  is divisible by ");
    hypothesisStep.add(text(".  Therefore, "));
    // Introduces r, which every divisibility work list uses to replace e(k) by d·r.
    hypothesisStep.add(MMathObject(MEquation(ek, d * MExpression("r"))));
    hypothesisStep.add(text("  for some integer r."));
    claim(inductiveStep, ek1, " is a factor of ", " is divisible by ");
    // Starts the work with an indent; appendDivisibilityWork adds the column after it, so it must
    // run after this call.
    inductiveWork = MMathList(text(kFiveBlanks));
}

void MInductionGenerator::appendDivisibilityWork(const Lines& lines)
{
    MVerticalList column;
    for (size_t i = 0; i < lines.size(); ++i)
        column.addLine(item(i == 0 ? lines[i] : cleaned(lines[i])));
    inductiveWork.add(MMathObject(column));
}

void MInductionGenerator::setDivisibilityQuestion(const MExpression& d, const MExpression& e,
                                                  bool factorWording)
{
    question.clear();
    // In the steps layout the question is the whole P_n line; in the proof layout it is the bare
    // claim, worded as in the statement.
    if (!proofLayout) {
        question = statementLine;
        return;
    }
    if (factorWording) {
        question.add(item(d));
        question.add(text(" is a factor of "));
        question.add(item(e));
    } else {
        question.add(item(e));
        question.add(text(" is divisible by "));
        question.add(item(d));
    }
}

void MInductionGenerator::buildPowerFactor(int a, int b)
{
    const MExpression n("n");
    const MExpression k("k");
    const MExpression r("r");
    valueA = a;
    valueB = b;
    // For a ≥ 2, (a + 1)^n leaves remainder 1 on division by a, so e leaves 1 + b, which makes a |
    // (a + b + 1) the needed condition.
    termExpression = pow(L(a + 1), n) + L(b);
    const MExpression d = L(a);
    writeDivisibilitySteps(d, false, true);
    setDivisibilityQuestion(d, termExpression, true);
    if (!proofLayout)
        return;
    const MExpression power = pow(L(a + 1), k);
    // Work: (a + 1)·(a + 1)^k + b splits into a·(a + 1)^k + ((a + 1)^k + b), and the hypothesis
    // turns the second part into a·r.
    appendDivisibilityWork({
        L(a + 1) * power + L(b),
        (L(a) + L(1)) * power + L(b),
        L(a) * power + power + L(b),
        L(a) * power + L(a) * r,
        L(a) * (power + r),
    });
}

void MInductionGenerator::makePowerFactor()
{
    for (int round = 0; round < kMaxRedraws; ++round) {
        const int a = randomInt(1, 9);
        const int b = randomInt(-5, 5, true);
        // Accepts a = 3, b = 2: 6 > 0, 3 divides 6, and gcd(4, 2) = 2 leaves 2 mod 3, giving 4^n +
        // 2 divisible by 3 (6, 18, …); a = 1 never passes, as every gcd is a multiple of 1.
        if (a + b + 1 > 0 && divides(a, a + b + 1) && gcdOf(a + 1, b) % a != 0) {
            buildPowerFactor(a, b);
            return;
        }
    }
    restart = true;
}

void MInductionGenerator::buildQuadraticDivisibility(int a, int b, int d)
{
    const MExpression n("n");
    const MExpression k("k");
    const MExpression r("r");
    valueA = a;
    valueB = b;
    valueD = d;
    // e(k + 1) = e(k) + 2ak + (a + b), so the step needs d to divide 2a and a + b; that is why the
    // last work line divides by d exactly.
    termExpression = L(a) * pow(n, 2) + L(b) * n;
    writeDivisibilitySteps(L(d), true, false);
    setDivisibilityQuestion(L(d), termExpression, false);
    if (!proofLayout)
        return;
    const MExpression k2 = pow(k, 2);
    appendDivisibilityWork({
        L(a) * k2 + L(2 * a) * k + L(a) + L(b) * k + L(b),
        L(a) * k2 + L(b) * k + L(2 * a) * k + L(a + b),
        L(d) * r + L(2 * a) * k + L(a + b),
        L(d) * (r + L(2 * a / d) * k + L((a + b) / d)),
    });
}

void MInductionGenerator::makeQuadraticDivisibility()
{
    for (int round = 0; round < kMaxRedraws; ++round) {
        const int a = randomInt(1, 21, true);
        const int b = randomInt(-21, 21, true);
        const bool positive = randomChance(70);
        const int d = positive ? randomInt(2, 10) : randomInt(-10, -2);
        if (a + b >= 2 && divides(d, 2 * a) && divides(d, a + b) && gcdOf(a, b) % d != 0) {
            buildQuadraticDivisibility(a, b, d);
            return;
        }
    }
    restart = true;
}

void MInductionGenerator::buildCubicDivisibility(int a, int b, int d)
{
    const MExpression n("n");
    const MExpression k("k");
    const MExpression r("r");
    valueA = a;
    valueB = b;
    valueD = d;
    // e(k + 1) = e(k) + 3ak² + 3ak + (a + b), so d must divide 3a and a + b.
    termExpression = L(a) * pow(n, 3) + L(b) * n;
    writeDivisibilitySteps(L(d), true, false);
    setDivisibilityQuestion(L(d), termExpression, false);
    if (!proofLayout)
        return;
    const MExpression k2 = pow(k, 2);
    const MExpression k3 = pow(k, 3);
    appendDivisibilityWork({
        L(a) * (k3 + L(3) * k2 + L(3) * k + L(1)) + L(b) * k + L(b),
        L(a) * k3 + L(3 * a) * k2 + L(3 * a) * k + L(a) + L(b) * k + L(b),
        L(a) * k3 + L(b) * k + L(3 * a) * k2 + L(3 * a) * k + L(a + b),
        L(d) * r + L(3 * a) * k2 + L(3 * a) * k + L(a + b),
        L(d) * (r + L(3 * a / d) * k2 + L(3 * a / d) * k + L((a + b) / d)),
    });
}

void MInductionGenerator::makeCubicDivisibility()
{
    for (int round = 0; round < kMaxRedraws; ++round) {
        const int a = randomInt(1, 10, true);
        const int b = randomInt(-10, 10, true);
        const int d = randomInt(1, 30, true);
        // Example: a = 1, b = 2, d = 3 gives n³ + 2n, with e(1) = 3 and e(2) = 12.
        if (a + b >= 2 && divides(d, 3 * a) && divides(d, a + b) && gcdOf(a, b) % d != 0) {
            buildCubicDivisibility(a, b, d);
            return;
        }
    }
    restart = true;
}

void MInductionGenerator::buildPowerDifference(int a, int b)
{
    const MExpression n("n");
    const MExpression k("k");
    const MExpression r("r");
    valueA = a;
    valueB = b;
    // d = a − b divides a^n − b^n; the work writes a·a^k − b·b^k as d·a^k plus b copies of a^k −
    // b^k, and the hypothesis makes each copy d·r.
    termExpression = pow(L(a), n) - pow(L(b), n);
    const MExpression d = L(a - b);
    writeDivisibilitySteps(d, false, false);
    setDivisibilityQuestion(d, termExpression, false);
    if (!proofLayout)
        return;
    const MExpression ak = pow(L(a), k);
    const MExpression bk = pow(L(b), k);
    // b copies of a term added (or subtracted) one after another.
    auto repeated = [b](MExpression sum, const MExpression& term, bool add) {
        for (int i = 0; i < b; ++i)
            sum = add ? sum + term : sum - term;
        return sum;
    };
    // For a = 5, b = 2 the second line reads 3·5^k + 5^k + 5^k − 2^k − 2^k and the last 3(5^k + r
    // + r).
    appendDivisibilityWork({
        L(a) * ak - L(b) * bk,
        repeated(repeated(d * ak, ak, true), bk, false),
        repeated(d * ak, ak - bk, true),
        repeated(d * ak, d * r, true),
        d * repeated(ak, r, true),
    });
}

void MInductionGenerator::makePowerDifference()
{
    for (int round = 0; round < kMaxRedraws; ++round) {
        const int a = randomInt(3, 12);
        const int b = randomInt(2, 4);
        // Rejects a − b = 1, which would make d = 1, and pairs with a common factor; a = 5, b = 2
        // passes.
        if (a - b != 1 && b < a && gcdOf(a, b) == 1) {
            buildPowerDifference(a, b);
            return;
        }
    }
    restart = true;
}

// --- inequality ---

void MInductionGenerator::buildInequality(int a, int b)
{
    const MExpression n("n");
    const MExpression k("k");
    const MExpression k1 = k + L(1);
    valueA = a;
    valueB = b;
    // The claim is a^n ≥ bn; makeInequality guarantees a ≥ b, so the anchor a ≥ b holds.
    termExpression = pow(L(a), n);
    const MExpression u = L(b) * n;
    const MInequality statement(termExpression, kGreaterOrEqual, u);
    anchorStep.add(item(m_symbolP1));
    anchorStep.add(text(proofLayout ? " is true:  " : ":  "));
    anchorStep.add(atLeast(at(termExpression, L(1)), at(u, L(1))));

    MMathList tail;
    MVerticalList assumed;
    assumed.addLine(atLeast(pow(L(a), k), L(b) * k));
    tail.add(MMathObject(assumed));
    tail.add(text("  for some integer "));
    MVerticalList range;
    range.addLine(atLeast(k, L(1)));
    tail.add(MMathObject(range));

    if (proofLayout) {
        statementLine.add(text("Let "));
        statementLine.add(item(m_symbolPn));
        statementLine.add(text(" be the statement "));
        statementLine.add(MMathObject(statement));
        hypothesisStep.add(text("Assume that "));
        hypothesisStep.add(item(m_symbolPk));
        hypothesisStep.add(text(" is true:  "));
        hypothesisStep.append(tail);
        question.add(MMathObject(statement));
        // Chain: multiply the hypothesis by a, split abk into bk + (a − 1)bk, and bound the latter
        // below by b; for a = 3, b = 2 the fourth line is 3^(k+1) ≥ 2k + 4k.
        MVerticalList chain;
        chain.addLine(atLeast(pow(L(a), k), L(b) * k));
        chain.addLine(atLeast(L(a) * pow(L(a), k), L(a) * (L(b) * k)));
        chain.addLine(atLeast(pow(L(a), k1), L(a * b) * k));
        chain.addLine(atLeast(pow(L(a), k1), L(b) * k + L((a - 1) * b) * k));
        chain.addLine(atLeast(pow(L(a), k1), L(b) * k + L(b)));
        chain.addLine(atLeast(pow(L(a), k1), L(b) * k1));
        MVerticalList conditions;
        conditions.setLineSpacing(38);
        conditions.addLine(atLeast(k, L(1)));
        // The conditions justify that bound: (a − 1)bk ≥ (a − 1)b ≥ b needs k ≥ 1 and a ≥ 2; when
        // a = 2 both bounds are b, so the single inequality bk ≥ b is shown.
        if (a == 2)
            conditions.addLine(atLeast(L((a - 1) * b) * k, L(b)));
        else
            conditions.addLine(MMathObject(MCompoundInequality(
                L((a - 1) * b) * k, kGreaterOrEqual, L((a - 1) * b), kGreaterOrEqual, L(b))));
        inductiveWork.add(text(kFiveBlanks));
        inductiveWork.add(MMathObject(chain));
        inductiveWork.add(text(kFiveBlanks));
        inductiveWork.add(MMathObject(conditions));
    } else {
        statementLine.add(item(m_symbolPn));
        statementLine.add(text(": "));
        statementLine.add(MMathObject(statement));
        question = statementLine;
        hypothesisStep.add(item(m_symbolPk));
        hypothesisStep.add(text(":  "));
        hypothesisStep.append(tail);
        // In the proof layout inductiveStep stays empty and the chain carries the step; here
        // P_(k+1) is written out as a^(k+1) ≥ b(k + 1).
        inductiveStep.add(item(m_symbolPk1));
        inductiveStep.add(text(":  "));
        inductiveStep.add(atLeast(pow(L(a), k1), L(b) * k1));
    }
}

void MInductionGenerator::makeInequality()
{
    for (int round = 0; round < kMaxRedraws; ++round) {
        const int a = randomInt(2, 10, true);
        // randomChance(25) may set b equal to a; otherwise b is drawn on its own, and pairs with b
        // > a are redrawn.
        const int b = randomChance(25) ? a : randomInt(2, 10, true);
        if (a >= b) {
            buildInequality(a, b);
            return;
        }
    }
    restart = true;
}

// --- the question ---

void MInductionGenerator::makeStatement(int statementType)
{
    // Inequalities have one family; the other two types draw one of four, and the default arm
    // takes any draw other than 1 to 3.
    const int family = statementType == MInductionOptionsRecord::kInequality ? 0 : randomInt(1, 4);
    if (statementType == MInductionOptionsRecord::kSummation) {
        switch (family) {
        case 1:
            makeLinearSum();
            break;
        case 2:
            makeQuadraticSum();
            break;
        case 3:
            makeOddSquaresSum();
            break;
        default:
            makeGeometricSum();
            break;
        }
    } else if (statementType == MInductionOptionsRecord::kDivisibility) {
        switch (family) {
        case 1:
            makePowerFactor();
            break;
        case 2:
            makeQuadraticDivisibility();
            break;
        case 3:
            makeCubicDivisibility();
            break;
        default:
            makePowerDifference();
            break;
        }
    } else {
        makeInequality();
    }
}

void MInductionGenerator::layoutAnswer(int statementType, const MInductionOptionsRecord& steps)
{
    answer.clear();
    if (!proofLayout) {
        int line = 0;
        if (steps.writeAnchorStep)
            answer.appendToLine(line++, anchorStep);
        if (steps.writeHypothesis)
            answer.appendToLine(line++, hypothesisStep);
        if (steps.writeInductiveStep)
            answer.appendToLine(line++, inductiveStep);
        return;
    }
    auto heading = [](const char* words) {
        MMathList list(text(words));
        list.setFontWeight(700);
        return list;
    };
    MMathList weNowShow(text("We now show that "));
    weNowShow.add(item(m_symbolPk1));
    weNowShow.add(text(" is true: "));
    conclusionLine.clear();
    conclusionLine.add(text("By induction "));
    conclusionLine.add(item(m_symbolPn));
    conclusionLine.add(text(" is true for all "));
    conclusionLine.add(atLeast(MExpression("n"), L(1)));
    conclusionLine.add(text("."));

    answer.appendToLine(0, statementLine);
    answer.appendToLine(1, heading("Anchor Step"));
    answer.appendToLine(2, anchorStep);
    answer.appendToLine(3, heading("Inductive Hypothesis"));
    answer.appendToLine(4, hypothesisStep);
    answer.appendToLine(5, heading("Inductive Step"));
    answer.appendToLine(6, weNowShow);
    int next = 7;
    if (statementType == MInductionOptionsRecord::kSummation) {
        // Summation puts "     left =" and the work column on the same line, so the column reads
        // as the right side.
        answer.appendToLine(7, inductiveStep);
        answer.appendToLine(7, inductiveWork);
        next = 8;
    } else if (statementType == MInductionOptionsRecord::kDivisibility) {
        // Divisibility puts the claim for k + 1 after "We now show that P_(k+1) is true:" and the
        // work below it.
        answer.appendToLine(6, inductiveStep);
        answer.appendToLine(7, inductiveWork);
        next = 8;
    } else {
        answer.appendToLine(7, inductiveStep);
        answer.appendToLine(8, inductiveWork);
        next = 9;
    }
    answer.appendToLine(next, heading("Conclusion"));
    answer.appendToLine(next + 1, conclusionLine);
}

void MInductionGenerator::buildQuestion(bool)
{
    // The options are copied once here; the bool parameter has no effect.
    const MInductionOptionsRecord o = activeOptions();
    startStatement(o.writeProof);
    makeStatement(o.statementType);
    // restart may come from a failed redraw loop or from writeSummationSteps; the answer is then
    // left unbuilt.
    if (restart)
        return;
    layoutAnswer(o.statementType, o);
    questionContent = question;
    // At least this wide, whatever the statement.
    questionContent.add(MMathObject(CString(std::string(71, ' ').c_str())));
    answerContent = answer;
    // Reserves room for the measured question and answer plus a gap of 50.
    const int space = questionContent.measure().height() + answerContent.measure().height() + 50;
    setSpaceTrailing(space);
    // The draw's identity: term hash, statement type and the four values; any value a family does
    // not set stays 0 from startStatement.
    signature[0] = int(termExpression.hash());
    signature[1] = o.statementType;
    signature[2] = valueA;
    signature[3] = valueB;
    signature[4] = valueC;
    signature[5] = valueD;
}

void MInductionGenerator::updateDirections()
{
    const MInductionOptionsRecord o = activeOptions();
    static const char* const kKinds[] = {"Summation", "Divisibility", "Inequality"};
    // Indexes by statementType, so it must be 0, 1 or 2, in the order summation, divisibility,
    // inequality.
    const char* kind = kKinds[o.statementType];
    if (o.writeProof) {
        setDefaultDirections(
            "Use mathematical induction to prove that each statement is true for all positive "
            "integers.");
        setDescription(CString("Mathematical Induction: ") + kind);
        // There may be no current question; the prompt is set only when one exists.
        if (MExpQuestion* q = currentQuestion())
            q->setPrompt("Prove using mathematical induction: ");
        return;
    }
    const char* phrase = " [P_(k+1)] ";
    // Picks the step list, with a plural "s" for two or more steps; anchor plus inductive step
    // gives "Write the induction proof statements [P_1] and [P_(k+1)] for each conjecture." Any
    // other combination, including no step chosen, keeps the P_(k+1) wording.
    if (o.writeAnchorStep && o.writeHypothesis && o.writeInductiveStep)
        phrase = "s [P_1] , [P_k] , and [P_(k+1)] ";
    else if (o.writeAnchorStep && o.writeHypothesis)
        phrase = "s [P_1] and [P_k] ";
    else if (o.writeAnchorStep && o.writeInductiveStep)
        phrase = "s [P_1] and [P_(k+1)] ";
    else if (o.writeAnchorStep)
        phrase = " [P_1] ";
    else if (o.writeHypothesis && o.writeInductiveStep)
        phrase = "s [P_k] and [P_(k+1)] ";
    else if (o.writeHypothesis)
        phrase = " [P_k] ";
    setDefaultDirections(CString("Write the induction proof statement") + phrase +
                         "for each conjecture.");
    setDescription(CString("Mathematical Induction Steps: ") + kind);
}
