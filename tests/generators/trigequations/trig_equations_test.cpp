// "Equations with factoring and fundamental identities" and "Equations and
// Multiple-Angle Identities": the worked examples, the stored options, and
// the questions of every kind over many seeds, each answer found again by a
// numeric scan of the shown equation.

#include "topic_support.h"

#include "generators/trigequations/MMoreTrigEquationsGenerator.h"
#include "generators/trigequations/MTrigEquationsGenerator.h"
#include "generators/trigequations/SolutionPeriods.h"
#include "generators/trigequations/TrigEquationTemplates.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <string>

namespace trig_equations_test {

namespace {

// Renders a solution set as plain text, used only in failure messages and traces.
std::string text(const MSolutionSet& set)
{
    return set.plainText().toQString().toStdString();
}

// A base whose deferred answers are counted, for the worked examples.
class CountingOwner : public MMoreTrigEquationsGenerator
{
public:
    // Exposes the base's deferredChoiceCount so a worked example can assert that no deferred wrong
    // answer was offered.
    int offered() const { return deferredChoiceCount(); }
};

TEST(TrigEquationTemplates, CountsBySelector)
{
    struct Row
    {
        int selector;
        size_t squares;
        size_t linear;
    };
    // For each selector, the number of square and linear templates it yields; selector -1 gives
    // the full lists, 22 and 68.
    for (const Row& row : {Row{-1, 22, 68}, Row{-2, 11, 34}, Row{-3, 11, 34}, Row{0, 4, 12},
                           Row{2, 3, 10}, Row{3, 4, 12}, Row{4, 4, 12}, Row{5, 3, 10}}) {
        EXPECT_EQ(trigSquareTemplates(row.selector).size(), row.squares) << row.selector;
        EXPECT_EQ(trigLinearTemplates(row.selector).size(), row.linear) << row.selector;
    }
    // Selector 3 is csc and 4 sec; lists run sin, cos, tan, sec, csc, cot.
    EXPECT_EQ(trigLinearTemplates(3).front().plainText(),
              MExpression("csc(THETA) + 1").plainText());
    EXPECT_EQ(trigLinearTemplates(4).front().plainText(),
              MExpression("sec(THETA) + 1").plainText());
    EXPECT_EQ(trigSquareTemplates(-3).front().plainText(),
              MExpression("sec(THETA)^2 - 1").plainText());
    // Selector -3 yields three functions, with the secant first and the cosecant second.
    const std::vector<MExpression> functions = trigFunctionsOfTheta(-3);
    ASSERT_EQ(functions.size(), 3u);
    EXPECT_EQ(functions[0].nodeType(), MExpression::Secant);
    EXPECT_EQ(functions[1].nodeType(), MExpression::Cosecant);
}

// The worked examples: a factored form and a display form solved through the
// base in degrees.
struct Example
{
    const char* factored;
    const char* display;
    // The listed answer in degrees, once extraneous values are removed.
    std::vector<double> answer;
    // The unfiltered set offered as a wrong answer (empty: none fails).
    std::vector<double> unfiltered;
};

TEST(TrigEquationsBase, WorkedExamplesInDegrees)
{
    // A null factored form makes the loop use half-angle case 5 with a, b and c all 1.
    const Example examples[] = {
        {"4*sin(THETA)^2 - 1", "4*sin(THETA)^2 - 1", {30, 150, 210, 330}, {}},
        {"2sin(THETA)(sin(THETA) + 1)", "sin(THETA) + 1 + cos(THETA)", {180, 270}, {0, 180, 270}},
        // 2 tan - sec = 0: squared, tan^2 = 1/3; 210 and 330 fail.
        {"tan(THETA)^2 - 1/3", "2tan(THETA) - sec(THETA)", {30, 150}, {30, 150, 210, 330}},
        // Half-angle case 5: cos(theta/2) - cos theta = 0; 120 fails.
        {nullptr, "cos(THETA/2) - cos(THETA)", {0, 240}, {0, 120, 240}},
    };
    for (const Example& ex : examples) {
        SCOPED_TRACE(ex.display);
        // Each seed must give the same answer and the same count of extraneous values.
        for (unsigned seed = 1; seed <= 8; ++seed) {
            runtimeSrand(seed);
            // A fresh base for each seed, so nothing carries over from the seed before.
            CountingOwner base;
            base.angleUnitCode = MExpression::AngleDegrees;
            base.factoredForm = ex.factored
                                    ? MExpression(ex.factored)
                                    : MMoreTrigEquationsGenerator::halfAnglePolynomial(
                                          5, MExpression(1), MExpression(1), MExpression(1));
            base.displayForm = MExpression(ex.display);
            // After buildEquation, solved must be set; applyUnits and finishSolutions(true) then
            // turn the result into listed values in degrees.
            base.buildEquation(0);
            ASSERT_TRUE(base.solved);
            base.applyUnits();
            base.finishSolutions(true);
            const auto values = setValues(base.solutions);
            ASSERT_TRUE(values.has_value());
            EXPECT_TRUE(sameRoots(*values, ex.answer, 1e-9)) << text(base.solutions);
            const auto failing = setValues(base.failingSolutions);
            ASSERT_TRUE(failing.has_value());
            // The failing set holds only the extraneous values: for 2 tan - sec, 4 unfiltered
            // values minus 2 answers leaves 2 (210 and 330); an empty unfiltered list means 0.
            EXPECT_EQ(failing->size(),
                      ex.unfiltered.size() - (ex.unfiltered.empty() ? 0 : ex.answer.size()));
            if (ex.unfiltered.empty()) {
                // With no extraneous values, no deferred wrong answer may be offered either.
                EXPECT_EQ(base.offered(), 0);
            }
        }
    }
}

TEST(TrigEquationsBase, UnrestrictedAnswersReadAsGeneralSolutions)
{
    struct Row
    {
        const char* factored;
        const char* shown;
    };
    // One base serves all three equations, since each buildEquation starts again from the forms
    // just set.
    CountingOwner base;
    base.angleUnitCode = MExpression::AngleDegrees;
    // sin 2 theta = 1/2, all solutions: 15 + 180n and 75 + 180n.
    base.factoredForm = MExpression("2sin(2THETA) - 1");
    base.displayForm = base.factoredForm;
    base.buildEquation(0);
    // finishSolutions(false) leaves the answer as general solutions in the parameter n.
    base.finishSolutions(false);
    EXPECT_EQ(text(base.solutions), "{15 + 180n, 75 + 180n}");
    // A whole solution 135/2 reads as a mixed number.
    base.factoredForm = MExpression("THETA - 135/2");
    base.displayForm = base.factoredForm;
    base.buildEquation(0);
    base.finishSolutions(false);
    // The single solution 135/2 has no parameter and prints as the mixed number 67 1/2.
    EXPECT_EQ(text(base.solutions), "{67 1/2}");
    // sin 3x + sin x = 0 through 2 sin 2x cos x: covered solutions go.
    base.factoredForm = MExpression("2sin(2x)cos(x)");
    base.displayForm = MExpression("sin(3x) + sin(x)");
    base.buildEquation(0);
    base.finishSolutions(false);
    MSolutionSet expected;
    expected.include(MExpression("90n"), 1);
    // sin 2x = 0 gives 90n and cos x = 0 gives 90 + 180n, which 90n already covers, so the set
    // must reduce to one family; the family is compared by angle, not by text.
    EXPECT_TRUE(sameAnglesOverCommonPeriod(base.solutions, expected, true)) << text(base.solutions);
    EXPECT_EQ(base.solutions.getCount(), 1) << text(base.solutions);
}

TEST(TrigEquationsBase, KindFiveRatioTable)
{
    // b^2 / (a^2 - b^2) for the five pairs, a either sign.
    const char* const pairs[5][3] = {{"2", "1", "1/3"},
                                     {"2", "sqrt(3)", "3"},
                                     {"2sqrt(3)", "3", "3"},
                                     {"sqrt(2)", "1", "1"},
                                     {"2", "sqrt(2)", "1"}};
    for (const auto& pair : pairs) {
        MExpression a(pair[0]);
        const MExpression b(pair[1]);
        // Worked: a = 2, b = 1 gives 1/(4 - 1) = 1/3; a = sqrt(2), b = 1 gives 1/(2 - 1) = 1.
        MExpression ratio = b * b / (a * a - b * b);
        ratio.simplifyWith(600);
        EXPECT_TRUE(ratio.isEquivalent(MExpression(pair[2]))) << pair[0] << ", " << pair[1];
    }
}

// Every answer of a topic checked against the scan of its shown equation:
// one period for theta equations, [-720, 720) degrees (or the same in
// radians) for general solutions; no wrong choice names the answer's angles.
template <class Set, class Record>
void expectAnswersMatchScan(const Record& options, int seeds, const char* name)
{
    // Each options record runs once as free response and once as multiple choice.
    for (int multipleChoice : {0, 1}) {
        auto set = setWith<Set>(options, multipleChoice);
        const bool degrees = options.unitIndex == 0;
        const double turn = degrees ? 360.0 : 2 * kScanPi;
        // The step is 0.02 degrees in either unit.
        const double step = degrees ? 0.02 : 0.02 * kScanPi / 180;
        for (int seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << name << " seed " << seed << " mc " << multipleChoice);
            runtimeSrand(unsigned(seed));
            std::unique_ptr<MQuestion> made(set->produceQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr);
            const MEquation* e = shownEquation(*q);
            const MSolutionSet* answer = setOfChoice(*q, q->answerIndex());
            ASSERT_NE(e, nullptr);
            ASSERT_NE(answer, nullptr);
            const std::string shown = e->plainText().toQString().toStdString();
            SCOPED_TRACE(shown + " -> " + text(*answer));
            // An answer counts as general when zivodiVariable is nonzero for its first value once
            // the degree signs are removed; an empty answer counts as restricted.
            const bool general = answer->getCount() > 0 && [&] {
                MExpression v;
                answer->getSolution(0, v);
                v.removeDegreeSigns();
                return v.zivodiVariable() != 0;
            }();
            std::optional<std::vector<double>> values;
            std::vector<double> scanned;
            if (general) {
                // General answers are expanded and scanned over two turns each way, [-720, 720)
                // degrees, at 2.5 times the step, or 0.05 degrees.
                values = expandedValues(*answer, -2 * turn, 2 * turn);
                scanned = scanInterval(*e, -2 * turn, true, 2 * turn, false, 2.5 * step);
            } else {
                values = setValues(*answer);
                scanned = scanInterval(*e, 0, true, turn, false, step);
            }
            ASSERT_TRUE(values.has_value());
            // The tolerance is a thousandth of a turn: 0.36 degrees, or about 0.0063 radians.
            EXPECT_TRUE(sameRoots(*values, scanned, 1e-3 * turn))
                << rootsText(*values).toStdString() << " scan " << rootsText(scanned).toStdString();
            for (int i = 0; i < q->numChoices(); ++i) {
                if (const MSolutionSet* choice = setOfChoice(*q, i)) {
                    EXPECT_TRUE(valuesCarryDegreeSigns(*choice, degrees))
                        << "choice " << i << " " << text(*choice);
                }
            }
            // Wrong choices are compared by angle only with general answers; listed answers are
            // left to the scan.
            for (int i = 0; i < 5; ++i) {
                if (i == q->answerIndex())
                    continue;
                const MSolutionSet* wrong = setOfChoice(*q, i);
                if (wrong && general) {
                    EXPECT_FALSE(sameAnglesOverCommonPeriod(*wrong, *answer, degrees))
                        << "choice " << i << " " << text(*wrong);
                }
            }
        }
    }
}

TEST(TrigEquationsProperty, EveryKindAndPresetAgreesWithTheScan)
{
    struct Config
    {
        const char* name;
        MTrigEquationsOptionsRecord options;
    };
    std::vector<Config> configs;
    // One config for each of the five kinds alone, in each unit, ten in all; a reciprocal-only
    // config without basicRatios is added after them.
    for (int kind = 0; kind < 5; ++kind) {
        for (int unit = 0; unit < 2; ++unit) {
            MTrigEquationsOptionsRecord r;
            bool* kinds[5] = {&r.squareRoot, &r.commonFactor, &r.trinomial, &r.pythagoreanIdentity,
                              &r.squareBothSides};
            for (bool* k : kinds)
                *k = false;
            *kinds[kind] = true;
            r.unitIndex = unit;
            configs.push_back({"kind", r});
        }
    }
    MTrigEquationsOptionsRecord reciprocal;
    reciprocal.basicRatios = false;
    reciprocal.pythagoreanIdentity = true;
    reciprocal.squareBothSides = true;
    configs.push_back({"reciprocal only", reciprocal});
    for (const Config& c : configs) {
        SCOPED_TRACE(testing::Message() << "unit " << c.options.unitIndex);
        // 40 seeds at the usual setting, and never fewer than 8.
        expectAnswersMatchScan<MTrigEquationsGenerator>(c.options, seedsOf(40, 8), c.name);
    }
}

TEST(MoreTrigEquationsProperty, TheScanFindsAFlatDoubleRootOnce)
{
    // cos theta + 4 sin(theta/2) - 3 = -2 (sin(theta/2) - 1)^2 only touches
    // 0, at 180 degrees, and is flat enough there to be found a few times
    // on either side of it.
    for (const auto& [code, turn] : {std::pair{int(MExpression::AngleDegrees), 360.0},
                                     std::pair{int(MExpression::AngleRadians), 2 * kScanPi}}) {
        MEquation e(MExpression("cos(THETA) + 4sin(THETA/2) - 3"), MExpression(0));
        e.lhs().setDisplayCodeEverywhere(code);
        // 0.02 degrees in either unit, fine enough that the flat zero lies within the scan's reach
        // of 180 degrees.
        const double step = 0.02 * turn / 360;
        const std::vector<double> roots = scanInterval(e, 0, true, turn, false, step);
        // The roots found must agree with the single root at half a turn, within a thousandth of a
        // turn.
        EXPECT_TRUE(sameRoots(roots, {turn / 2}, 1e-3 * turn)) << rootsText(roots).toStdString();
    }
}

TEST(MoreTrigEquationsProperty, EveryKindAgreesWithTheScan)
{
    for (int kind = 0; kind < 4; ++kind) {
        for (int unit = 0; unit < 2; ++unit) {
            MMoreTrigEquationsOptionsRecord r;
            bool* kinds[4] = {&r.doubleAngle, &r.halfAngle, &r.sumToProduct, &r.sumToProductHarder};
            for (bool* k : kinds)
                *k = false;
            *kinds[kind] = true;
            r.unitIndex = unit;
            SCOPED_TRACE(testing::Message() << "kind " << kind + 1 << " unit " << unit);
            expectAnswersMatchScan<MMoreTrigEquationsGenerator>(r, seedsOf(40, 8), "more");
        }
    }
}

// Each value removed from a one-period answer as extraneous (and offered
// among the wrong sets) fails the equation the student sees: a side has no
// value there, or the sides differ; each value kept satisfies it.
template <class Set, class Record> int expectExtraneousValuesFail(const Record& options, int seeds)
{
    int failing = 0;
    // Multiple choice, because extraneous values are offered among the wrong sets.
    auto set = setWith<Set>(options, 1);
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        runtimeSrand(unsigned(seed));
        // A seed that gives no question within the bounds is counted as a failure and skipped.
        if (!set->buildUntilValid(false)) {
            ADD_FAILURE() << "no question within the bounds";
            continue;
        }
        const MEquation& e = set->equation;
        SCOPED_TRACE(e.plainText().toQString().toStdString());
        const SidesAt sides{e.lhs(), e.rhs()};
        for (int i = 0; i < set->failingSolutions.getCount(); ++i) {
            MExpression value;
            double x = 0;
            if (!set->failingSolutions.getSolution(i, value) || !value.evaluate(x)) {
                ADD_FAILURE() << "an extraneous value without a number";
                continue;
            }
            // An empty difference means a side has no value at x, which counts as failing;
            // otherwise the difference must exceed a millionth of the scale the sides give at x.
            const std::optional<double> difference = sides(x);
            EXPECT_TRUE(!difference || std::fabs(*difference) > 1e-6 * sides.scaleAt(x))
                << "extraneous " << x << " satisfies the equation";
            // The count is returned so the caller can demand that extraneous values were seen at
            // all.
            ++failing;
        }
        for (int i = 0; i < set->solutions.getCount(); ++i) {
            MExpression value;
            double x = 0;
            // Answers without a numeric value are skipped here.
            if (!set->solutions.getSolution(i, value) || !value.evaluate(x))
                continue;
            const std::optional<double> difference = sides(x);
            EXPECT_TRUE(difference && std::fabs(*difference) <= 1e-6 * sides.scaleAt(x))
                << "answer " << x << " fails the equation";
        }
    }
    return failing;
}

TEST(TrigEquationsProperty, OfferedExtraneousValuesFailTheShownEquation)
{
    for (int unit = 0; unit < 2; ++unit) {
        SCOPED_TRACE(testing::Message() << "unit " << unit);
        MTrigEquationsOptionsRecord squaring;
        // Of the kinds, commonFactor and trinomial are cleared and squareBothSides is set; the
        // rest keep their defaults.
        squaring.commonFactor = squaring.trinomial = false;
        squaring.squareBothSides = true;
        squaring.unitIndex = unit;
        // Squaring both sides is where extraneous values come from; the
        // check must not pass for want of any.
        EXPECT_GT((expectExtraneousValuesFail<MTrigEquationsGenerator>(squaring, seedsOf(60, 15))),
                  0);
        MTrigEquationsOptionsRecord every;
        // Three kinds set alongside the defaults; no count is demanded here, so a run with no
        // extraneous values still passes.
        every.squareRoot = every.pythagoreanIdentity = every.squareBothSides = true;
        every.unitIndex = unit;
        expectExtraneousValuesFail<MTrigEquationsGenerator>(every, seedsOf(60, 15));
        MMoreTrigEquationsOptionsRecord theta;
        // Only sumToProduct is cleared; the rest keep their defaults.
        theta.sumToProduct = false;
        theta.unitIndex = unit;
        expectExtraneousValuesFail<MMoreTrigEquationsGenerator>(theta, seedsOf(60, 15));
    }
}

} // namespace

} // namespace trig_equations_test
