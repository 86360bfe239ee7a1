// The solver on every factor the trig-equation topics solve, in degrees and
// radians: the general solutions it gives, expanded over the parameter, are
// exactly the roots a numeric scan of one period finds.

#include "equation_scan.h"

#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "generators/trigequations/TrigEquationTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solver_table_test {

namespace {

struct Unit
{
    int code;
    double period;
    double step;
    const char* name;
};

// Steps fine enough to part the closest roots here (a few degrees apart)
// and coarse enough to scan every form in seconds.
const Unit kDegrees{MExpression::AngleDegrees, 360.0, 0.1, "degrees"};
const Unit kRadians{MExpression::AngleRadians, 2 * kScanPi, 0.002, "radians"};

// Solves form = 0 in the unit and compares the expanded general solutions
// with a scan of [0, period); a failure names the form.
void expectSolvedLikeScan(const MExpression& form, const Unit& unit)
{
    const std::string name = form.plainText().toQString().toStdString() + " in " + unit.name;
    MEquation equation(form, MExpression(0));
    equation.lhs().setDisplayCodeEverywhere(unit.code);
    equation.rhs().setDisplayCodeEverywhere(unit.code);
    MSolutionSet solved;
    ASSERT_TRUE(equation.solve(solved, nullptr, true)) << name;
    ASSERT_EQ(solved.getKind(), MSolutionSet::Listed) << name;
    const auto expanded = expandedValues(solved, 0, unit.period);
    ASSERT_TRUE(expanded.has_value()) << name << ": " << solved.plainText().toQString().toStdString();
    const std::vector<double> scanned =
        scanRoots(equation.lhs(), equation.rhs(), 0, unit.period, unit.step);
    EXPECT_TRUE(sameRoots(*expanded, scanned, 20 * unit.step))
        << name << "\n solver " << solved.plainText().toQString().toStdString() << " = "
        << rootsText(*expanded).toStdString() << "\n scan " << rootsText(scanned).toStdString();
}

void expectAllSolvedLikeScan(const std::vector<MExpression>& forms)
{
    for (const Unit& unit : {kDegrees, kRadians})
        for (const MExpression& form : forms)
            expectSolvedLikeScan(form, unit);
}

std::vector<MExpression> parsed(const std::vector<const char*>& texts)
{
    std::vector<MExpression> forms;
    for (const char* text : texts)
        forms.emplace_back(text);
    return forms;
}

TEST(TrigSolverTable, SquareTemplates)
{
    expectAllSolvedLikeScan(trigSquareTemplates(-1));
}

TEST(TrigSolverTable, LinearTemplates)
{
    expectAllSolvedLikeScan(trigLinearTemplates(-1));
}

TEST(TrigSolverTable, FunctionTimesLinearTemplate)
{
    // The common-factor form: a bare function times a linear factor,
    // possibly of another function.
    std::vector<MExpression> forms;
    const std::vector<MExpression> functions = trigFunctionsOfTheta(-1);
    const std::vector<MExpression> linear = trigLinearTemplates(-1);
    for (size_t f = 0; f < functions.size(); ++f)
        for (size_t l = f % 5; l < linear.size(); l += 5)
            forms.push_back(functions[f] * linear[l]);
    expectAllSolvedLikeScan(forms);
}

TEST(TrigSolverTable, SquareBothSidesForms)
{
    // The factored forms of the squaring questions: the sin/cos pair, and
    // tan^2 - b^2/(a^2 - b^2) for each (a, b), in tan and in cot.
    std::vector<MExpression> forms = parsed({
        "(2sin(THETA))(sin(THETA) + 1)",
        "(2sin(THETA))(sin(THETA) - 1)",
        "(2cos(x) + 1)(2cos(x) - 1)",
        "(2sin(x) + 1)(2sin(x) - 1)",
        "2tan(THETA)",
        "-2tan(THETA)",
        "2cot(THETA)",
        "-2cot(THETA)",
    });
    const char* const pairs[5][2] = {
        {"2", "1"}, {"2", "sqrt(3)"}, {"2sqrt(3)", "3"}, {"sqrt(2)", "1"}, {"2", "sqrt(2)"}};
    for (const char* function : {"tan", "cot"}) {
        for (const auto& pair : pairs) {
            const MExpression a(pair[0]);
            const MExpression b(pair[1]);
            MExpression form = MExpression((std::string(function) + "(THETA)^2").c_str()) -
                               b * b / (a * a - b * b);
            form.simplifyWith(601);
            forms.push_back(form);
        }
    }
    expectAllSolvedLikeScan(forms);
}

TEST(TrigSolverTable, DoubleAngleForms)
{
    std::vector<MExpression> forms;
    for (const char* w : {"1", "-1", "sqrt(2)", "-sqrt(2)", "sqrt(3)", "-sqrt(3)", "2", "-2"})
        for (const char* f : {"sin(THETA)", "cos(THETA)"})
            forms.push_back(MExpression("2sin(THETA)*cos(THETA)") - MExpression(w) * MExpression(f));
    for (int w = 1; w <= 4; ++w)
        for (const char* f : {"sin(THETA)^2", "cos(THETA)^2"})
            forms.push_back(MExpression("4sin(THETA)^2*cos(THETA)^2") -
                            MExpression(w) * MExpression(f));
    expectAllSolvedLikeScan(forms);
}

// The half-angle questions' polynomial P in x = cos theta, for the six cases
// with their coefficients (and a sign change where the table allows one).
MExpression halfAnglePolynomial(int kase, const MExpression& a, const MExpression& b,
                                const MExpression& c)
{
    const MExpression x("x");
    const MExpression two(2);
    const MExpression four(4);
    MExpression p;
    switch (kase) {
    case 1:
        p = two * b * b * (x ^ two) - c * c * x + c * c - two * b * b;
        break;
    case 2:
        p = two * b * b * (x ^ two) + c * c * x - c * c;
        break;
    case 3:
        p = two * b * b * (x ^ two) + (four * b * c + a * a) * x + two * c * c - a * a;
        break;
    case 4:
        p = two * b * b * (x ^ two) + a * a * x + a * a - two * b * b;
        break;
    case 5:
        p = two * b * b * (x ^ two) - a * a * x - a * a;
        break;
    default:
        p = two * c * c * (x ^ two) + (four * b * c - a * a) * x + two * b * b - a * a;
        break;
    }
    p.simplifyWith(601);
    p.substitute('x', MExpression("cos(THETA)"), 1);
    return p;
}

TEST(TrigSolverTable, HalfAnglePolynomials)
{
    const MExpression one(1);
    const MExpression root3("sqrt(3)");
    std::vector<MExpression> forms;
    for (const MExpression& c : {one, root3}) {
        forms.push_back(halfAnglePolynomial(1, one, one, c));
        forms.push_back(halfAnglePolynomial(4, c, one, one));
    }
    forms.push_back(halfAnglePolynomial(2, one, one, one));
    forms.push_back(halfAnglePolynomial(5, one, one, one));
    // T1 (a, b, c) and T2 (a, c, b).
    const char* const t1[6][3] = {{"1", "-1", "1"}, {"2", "-1", "1"}, {"3", "-1", "2"},
                                  {"4", "-1", "3"}, {"4", "-2", "3"}, {"sqrt(3)", "-1", "1"}};
    const char* const t2[6][3] = {{"1", "1", "1"}, {"2", "1", "1"}, {"3", "1", "2"},
                                  {"4", "1", "3"}, {"4", "2", "3"}, {"sqrt(3)", "1", "1"}};
    for (int i = 0; i < 6; ++i) {
        forms.push_back(halfAnglePolynomial(3, MExpression(t1[i][0]), MExpression(t1[i][1]),
                                            MExpression(t1[i][2])));
        forms.push_back(halfAnglePolynomial(6, MExpression(t2[i][0]), MExpression(t2[i][2]),
                                            MExpression(t2[i][1])));
    }
    expectAllSolvedLikeScan(forms);
}

TEST(TrigSolverTable, SumToProductForms)
{
    // 2 sin(h x) cos(e x) and its siblings for every p != q of one parity.
    std::vector<MExpression> forms;
    for (int parity = 0; parity < 2; ++parity) {
        for (int p = 2 - parity; p <= 8; p += 2) {
            for (int q = 2 - parity; q <= 8; q += 2) {
                if (p == q)
                    continue;
                const MExpression h(QString("%1x").arg((p + q) / 2).toLatin1().constData());
                const MExpression e(QString("%1x").arg(std::abs(p - q) / 2).toLatin1().constData());
                const int f = (p + q) % 4 + 1 + (p > q ? 0 : 1) % 4;
                switch (f) {
                case 1:
                    forms.push_back(MExpression(2) * makeSin(h) * makeCos(e));
                    break;
                case 2:
                    forms.push_back(MExpression(2) * makeCos(h) * makeSin(e));
                    break;
                case 3:
                    forms.push_back(MExpression(2) * makeCos(h) * makeCos(e));
                    break;
                default:
                    forms.push_back(MExpression(-2) * makeSin(h) * makeSin(e));
                    break;
                }
            }
        }
    }
    expectAllSolvedLikeScan(forms);
}

} // namespace

} // namespace solver_table_test
