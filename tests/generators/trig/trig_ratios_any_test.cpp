// "Trig functions of any angle": the stored options in their own order, the
// dialog's rules on options from files, exact and rounded values at the
// axes, and the questions of every kind over many seeds checked with the
// standard library's functions.

#include "dialog_support.h"
#include "trig_support.h"

#include "Common/composite/MOrderedPair.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "generators/trig/MTrigRatiosAnyGeneratorTRV.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>

namespace trig_ratios_any_test {

namespace {

using Record = MTrigRatiosAnyOptionsRecord;
using Set = MTrigRatiosAnyGeneratorTRV;

// Flattens a math list to its plain text, so answers and questions can be compared with fixed
// strings and put in failure messages.
QString text(const MMathList& list)
{
    return list.plainText().toQString();
}

// The function at an angle in radians; NaN where it is undefined.
double functionAt(int code, double radians)
{
    // Codes run sine, cosine, tangent, cosecant, secant, cotangent, the order checkOneRatio also
    // uses. Any code other than 0 to 4 falls through to cotangent.
    const double s = std::sin(radians);
    const double c = std::cos(radians);
    // Exact zero never occurs at the axes in floating point: cos(pi/2) is about 6e-17. Without
    // this tolerance, tan at 90 degrees would come out near 1.6e16 instead of NaN.
    const double eps = 1e-12;
    switch (code) {
    case 0:
        return s;
    case 1:
        return c;
    case 2:
        return std::fabs(c) < eps ? NAN : s / c;
    case 3:
        return std::fabs(s) < eps ? NAN : 1 / s;
    case 4:
        return std::fabs(c) < eps ? NAN : 1 / c;
    default:
        return std::fabs(s) < eps ? NAN : c / s;
    }
}

// The angle in degrees a question states: a whole number with a degree
// sign, or an exact radian expression.
// A negative angle is written in brackets: in degrees as name and "(", the
// number, the sign and ")"; in radians as one function expression. In the
// figure form the figure's measure label states it, and its terminal side
// must point there.
std::optional<double> statedDegrees(const MMathList& question)
{
    // Three readings are tried in turn: a drawn figure, a question of one item, then an item list
    // with the angle as its second item. Any part that cannot be found or evaluated gives nullopt,
    // so the caller's assertion reports the question.
    double v = 0;
    // The angle comes from a label that labelDegrees can read. It counts only when the drawn
    // terminal side points the same way, so a figure whose side and label disagree fails.
    if (const MShape* figure = lastFigure(question)) {
        const MLabel* label = findLabel(
            *figure, [](const MMathList& text) { return labelDegrees(text).has_value(); });
        const std::optional<double> terminal = sideDirection(*figure, "Terminal Side Group");
        if (!label || !terminal || !sameDirection(*labelDegrees(label->text()), *terminal))
            return std::nullopt;
        return labelDegrees(label->text());
    }
    // A single item is the function call itself. Its only child is the radian argument; evaluating
    // it gives radians, and pi/6 then converts to 30 degrees.
    if (question.getCount() == 1) {
        const MExpression* call = question.getAt(0)->expression();
        if (!call || call->childCount() != 1 || !call->child(0)->evaluate(v))
            return std::nullopt;
        return v * 180 / kPi;
    }
    if (question.getCount() < 2 || !question.getAt(1)->expression())
        return std::nullopt;
    if (!question.getAt(1)->expression()->evaluate(v))
        return std::nullopt;
    // Three or more items mean the degree sign is present, so the value is taken as degrees.
    // Exactly two items mean the value is in radians.
    const bool degrees = question.getCount() >= 3;
    return degrees ? v : v * 180 / kPi;
}

// The point a point question gives: the ordered pair after "; " in text, or
// the pair labelling the point on the figure's terminal side.
const MOrderedPair* statedPoint(const MMathList& question)
{
    // The figure form looks for a label whose text is exactly one ordered pair, and returns null
    // when no label matches.
    if (const MShape* figure = lastFigure(question)) {
        const MLabel* label = findLabel(*figure, [](const MMathList& text) {
            return text.getCount() == 1 && text.getAt(0)->orderedPair();
        });
        return label ? label->text().getAt(0)->orderedPair() : nullptr;
    }
    // The text form must have exactly four items with the pair last. Any other count returns null,
    // which fails the caller's assertion.
    return question.getCount() == 4 ? question.getAt(3)->orderedPair() : nullptr;
}

} // namespace

TEST(TrigRatiosAny, OptionBytesInTheirOwnOrderAndTheDialogsRules)
{
    Set set;
    // These are the defaults. The whole byte list is compared, so moving a stored field to another
    // position breaks this expectation.
    EXPECT_EQ(set.optionBytes(), ints({1, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    // Functions, units, form, complexity, then one rotation before positive.
    set.record.onlyPositive = 1;
    set.record.angleUnits = 2;
    set.record.useFunction[4] = 0;
    EXPECT_EQ(set.optionBytes(), ints({1, 0, 1, 1, 1, 1, 0, 1, 2, 0, 0, 0, 1}));

    // Each case holds the bytes written into a stored set and the bytes the loaded set must report
    // after its own normalising.
    struct Case
    {
        QByteArray stored;
        QByteArray normalised;
    };
    const Case cases[] = {
        {ints({1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 2, 1, 0}),
         ints({1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 2, 1, 0})},
        // Out-of-range radio indexes and flags.
        {ints({1, 5, 2, 1, 0, 0, 0, 0, 3, -1, 7, 4, 9}),
         ints({1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1})},
        // No function: sine.
        {ints({1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}),
         ints({1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0})},
        // One ratio given: all six, in text.
        {ints({1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 3, 0, 0}),
         ints({1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 3, 0, 0})},
    };
    // Each stored list must load, come back as its normalised bytes and still produce a question.
    // Normalising must therefore leave options that generate.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        EXPECT_NE(std::unique_ptr<MQuestion>(read.produceQuestion()), nullptr);
    }
    // This stream differs from the defaults only in its first byte, 2 instead of 1, and it must
    // fail to load.
    Set newer;
    EXPECT_FALSE(
        tryLoadObject(withOptionBytes<Set>(ints({2, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0})), newer));
}

TEST(TrigRatiosAny, ValuesAtTheAxesAndElsewhere)
{
    struct Case
    {
        int code;
        double degrees;
        const char* rounded;
        const char* exact; // null: not a special angle
    };
    // Each case gives a function code, an angle in degrees, the four-decimal text and, for a
    // special angle, the exact form. 510 degrees reduces to 150, so its sine is 1/2, and -360
    // reduces to 0.
    for (const Case& c :
         {Case{2, 270, "Undefined", "Undefined"}, Case{5, 270, "0.0000", "0"},
          Case{0, 37, "0.6018", nullptr}, Case{2, 90, "Undefined", "Undefined"},
          Case{4, 90, "Undefined", "Undefined"}, Case{5, 0, "Undefined", "Undefined"},
          Case{3, 180, "Undefined", "Undefined"},
          // A negative value takes the minus sign, not a hyphen; zero none.
          Case{1, -120,
               "\xE2\x88\x92"
               "0.5000",
               "-1/2"},
          Case{1, 270, "0.0000", "0"}, Case{0, 180, "0.0000", "0"}, Case{0, -360, "0.0000", "0"},
          Case{0, 510, "0.5000", "1/2"}}) {
        SCOPED_TRACE(testing::Message() << c.code << " at " << c.degrees);
        EXPECT_EQ(text(Set::roundedValueText(c.code, c.degrees)), QString::fromUtf8(c.rounded));
        if (!c.exact)
            continue;
        const MMathList exact = Set::exactValueText(c.code, c.degrees);
        // Undefined values are compared as text. Other exact values are compared by number, with
        // the expected string parsed as an expression, so the form of the fraction is not fixed.
        if (QString(c.exact) == "Undefined") {
            EXPECT_EQ(text(exact), QString("Undefined"));
        } else {
            const std::optional<double> v = expressionValue(exact);
            double expected = 0;
            ASSERT_TRUE(v && MExpression(c.exact).evaluate(expected));
            EXPECT_TRUE(nearlySame(*v, expected)) << text(exact).toStdString();
        }
    }
}

namespace {

// The six values the answer of a one-ratio question states, by code (the
// given one from the question).
bool checkOneRatio(const MExpQuestion& q, int given, std::string& why)
{
    // The question is read as an equation at item 0 (function equals value) and an inequality at
    // item 2 that gives the sign of sine or cosine.
    const MMathList& question = q.question();
    const MEquation* equation = question.getAt(0)->equation();
    const MInequality* sign = question.getAt(2)->inequality();
    double v = 0;
    if (!equation || !sign || !equation->rhs().evaluate(v)) {
        why = "question parts";
        return false;
    }
    // The sign's function is told apart only by its left side starting with "sin"; anything else
    // is treated as cosine. A Greater relation means positive and any other relation means
    // negative.
    const bool sineSign = sign->lhs().editableText(false).toQString().startsWith("sin");
    const bool positive = sign->getRelation() == MInequality::Greater;
    // The angle whose given function is v and whose sine or cosine has the
    // stated sign.
    double candidates[2];
    // Within one turn, two angles share each value: pi minus for sine, negation for cosine, plus
    // pi for tangent. The reciprocal functions use the same pairs on 1/v. For example, sine 0.6
    // gives 0.6435 and 2.4981 radians, and "cos > 0" keeps only the first.
    switch (given) {
    case 0:
        candidates[0] = std::asin(v), candidates[1] = kPi - std::asin(v);
        break;
    case 1:
        candidates[0] = std::acos(v), candidates[1] = -std::acos(v);
        break;
    case 2:
        candidates[0] = std::atan(v), candidates[1] = std::atan(v) + kPi;
        break;
    case 3:
        candidates[0] = std::asin(1 / v), candidates[1] = kPi - std::asin(1 / v);
        break;
    case 4:
        candidates[0] = std::acos(1 / v), candidates[1] = -std::acos(1 / v);
        break;
    default:
        candidates[0] = std::atan(1 / v), candidates[1] = std::atan(1 / v) + kPi;
        break;
    }
    int found = 0;
    double theta = 0;
    for (double t : candidates) {
        const double s = sineSign ? std::sin(t) : std::cos(t);
        // A candidate survives only if the checked function has the stated sign and is clearly not
        // zero. Exactly one candidate must remain, otherwise theta is not fixed.
        if ((s > 0) == positive && std::fabs(s) > 1e-9) {
            ++found;
            theta = t;
        }
    }
    if (found != 1) {
        why = "no single angle";
        return false;
    }
    // Five equations "f(theta) = value" on two lines.
    const MMathList& answer = q.choice(q.answerIndex());
    int equations = 0;
    // Only the first two lines of the answer are scanned, and items that are not equations are
    // skipped. The function is named by the first three letters of each left side, lowercased.
    for (int line = 0; line < 2; ++line) {
        const MMathList* row = const_cast<MMathList&>(answer).line(line);
        for (int i = 0; row && i < row->getCount(); ++i) {
            const MEquation* e = row->getAt(i)->equation();
            if (!e)
                continue;
            const QString name = e->lhs().editableText(false).toQString().left(3).toLower();
            const char* names[6] = {"sin", "cos", "tan", "csc", "sec", "cot"};
            int code = -1;
            for (int k = 0; k < 6; ++k)
                if (name == names[k])
                    code = k;
            double value = 0;
            // The check fails on an unknown name, a repeat of the given function, a right side
            // that cannot be evaluated, or a value that differs from the function at theta.
            if (code < 0 || code == given || !e->rhs().evaluate(value) ||
                !nearlySame(value, functionAt(code, theta))) {
                why = "equation " + name.toStdString();
                return false;
            }
            ++equations;
        }
    }
    // Exactly five equations are required, the number of functions other than the given one.
    if (equations != 5) {
        why = "equations " + std::to_string(equations);
        return false;
    }
    return true;
}

} // namespace

// Every preset and the one-ratio questions, free response and multiple
// choice, over 300 seeds.
TEST(TrigRatiosAny, EveryAnswerIsTheFunctionsValue)
{
    using Preset = void (MTrigRatiosAnyOptionsTRV::*)();
    // A non-negative complexity replaces the preset's after the preset is applied; -1 leaves the
    // preset's choice.
    struct Case
    {
        const char* name;
        Preset preset;
        int complexity; // -1: the preset's
    };
    const Case cases[] = {{"Easy", &MTrigRatiosAnyOptionsTRV::setEasyOptions, -1},
                          {"Medium", &MTrigRatiosAnyOptionsTRV::setMediumOptions, -1},
                          {"Hard", &MTrigRatiosAnyOptionsTRV::setHardOptions, -1},
                          {"one ratio", &MTrigRatiosAnyOptionsTRV::setHardOptions, 3},
                          {"exact as figures", &MTrigRatiosAnyOptionsTRV::setHardOptions, 0},
                          {"rounded as figures", &MTrigRatiosAnyOptionsTRV::setHardOptions, 1}};
    for (const Case& c : cases) {
        for (int multipleChoice : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << " multiple choice " << multipleChoice);
            Set set;
            MTrigRatiosAnyOptionsTRV* dialog = set.dialog();
            ASSERT_NE(dialog, nullptr);
            (dialog->*c.preset)();
            if (c.complexity >= 0)
                dialog->record.complexity = c.complexity;
            dialog->answerFormatIndex = multipleChoice;
            Record options = dialog->record;
            options.normalise();
            // The random source is reseeded before each question, so the seed printed in a failure
            // names the question.
            for (unsigned seed = 1; seed <= unsigned(scaledSeeds(300)); ++seed) {
                runtimeSrand(seed);
                std::unique_ptr<MQuestion> made(set.produceQuestion());
                auto* q = dynamic_cast<MExpQuestion*>(made.get());
                ASSERT_NE(q, nullptr) << seed;
                ASSERT_FALSE(q->isIllegal()) << seed;
                const qint32* sig = q->signature();
                EXPECT_EQ(sig[0], 554);
                // Signature slot 6 serves as the function code, and it must be one of the enabled
                // functions.
                const int code = sig[6];
                ASSERT_TRUE(options.useFunction[code]);
                const MMathList& answer = q->choice(q->answerIndex());
                const std::string asked = text(q->question()).toStdString();
                switch (options.complexity) {
                case Record::kExact:
                case Record::kRounded: {
                    const std::optional<double> degrees = statedDegrees(q->question());
                    ASSERT_TRUE(degrees) << asked;
                    // Signature slot 2 must equal the stated angle in degrees.
                    EXPECT_NEAR(*degrees, sig[2], 1e-9) << asked;
                    if (options.onlyPositive) {
                        EXPECT_GE(*degrees, 0);
                    }
                    if (lastFigure(q->question())) {
                        // No terminal side within 10 degrees of the x axis.
                        const double half = std::fmod(std::fabs(*degrees), 180.0);
                        EXPECT_GE(std::min(half, 180 - half), 10 - 1e-9) << *degrees;
                    } else if (*degrees < 0) { // sin(-30°), not sin -30°
                        EXPECT_NE(asked.find('('), std::string::npos) << asked;
                    }
                    if (options.lessThanOneRotation) {
                        EXPECT_LT(std::fabs(*degrees), 360);
                    }
                    // The stated angle goes back to radians. Where functionAt is NaN, the answer
                    // must read "Undefined" whatever the kind.
                    const double v = functionAt(code, *degrees * kPi / 180);
                    if (std::isnan(v)) {
                        EXPECT_EQ(text(answer), QString("Undefined")) << asked;
                    } else if (options.complexity == Record::kRounded) {
                        const QByteArray shown = text(answer).toUtf8();
                        const std::optional<double> value = signedTextValue(shown);
                        ASSERT_TRUE(value) << asked << " " << shown.constData();
                        // The text from the point onward must be five bytes long, the point and
                        // four decimals: "0.6018" has size 6 with '.' at index 1.
                        EXPECT_EQ(shown.size() - shown.indexOf('.'), 5) << shown.constData();
                        // The expected value is v rounded to four places, with std::round taking
                        // halves away from zero.
                        EXPECT_NEAR(*value, std::round(v * 10000) / 10000, 1e-9) << asked;
                        // A value that rounds to zero must read "0.0000" with no sign; -0.00004
                        // rounds to -0.0, which equals 0 and so must show no minus.
                        if (*value == 0) {
                            EXPECT_EQ(shown, QByteArray("0.0000")) << asked;
                        }
                    } else {
                        const std::optional<double> exact = expressionValue(answer);
                        ASSERT_TRUE(exact) << asked;
                        EXPECT_NEAR(*exact, v, 1e-9) << asked;
                    }
                    // Slot 5 may hold only 0 or 1.
                    EXPECT_EQ(sig[5], sig[5] ? 1 : 0);
                    break;
                }
                case Record::kPoint: {
                    const MOrderedPair* pair = statedPoint(q->question());
                    ASSERT_NE(pair, nullptr) << asked;
                    double x = 0, y = 0;
                    ASSERT_TRUE(pair->x.evaluate(x) && pair->y.evaluate(y));
                    if (const MShape* figure = lastFigure(q->question())) {
                        // The point lies on the drawn terminal side; its
                        // coordinates cross no line and no other label.
                        const std::optional<double> terminal =
                            sideDirection(*figure, "Terminal Side Group");
                        ASSERT_TRUE(terminal);
                        // The pair's direction from the origin must match the drawn side; (-3, 4)
                        // gives atan2 of about 126.87 degrees.
                        EXPECT_TRUE(sameDirection(*terminal, std::atan2(y, x) * 180 / kPi))
                            << asked;
                        EXPECT_FALSE(figure->labelsOverlapAnything(0, false)) << seed;
                    }
                    // Slot 2 holds x times 100, rounded, so x = -3 gives -300.
                    EXPECT_EQ(sig[2], int(std::lround(100 * x)));
                    // The expected value is the function at the pair's own angle; for (-3, 4),
                    // cosine gives -0.6.
                    const double v = functionAt(code, std::atan2(y, x));
                    const std::optional<double> value = expressionValue(answer);
                    ASSERT_TRUE(value) << asked;
                    EXPECT_TRUE(nearlySame(*value, v))
                        << asked << " " << text(answer).toStdString();
                    // The unit is not shown: it does not tell questions apart.
                    EXPECT_EQ(sig[5], 0);
                    break;
                }
                default: {
                    std::string why;
                    EXPECT_TRUE(checkOneRatio(*q, code, why))
                        << seed << " " << asked << ": " << why;
                    EXPECT_EQ(sig[5], 0);
                    EXPECT_EQ(q->spaceTrailing(), 1300);
                    break;
                }
                }
                if (!multipleChoice)
                    continue;
                // Each pair of the four choices is visited once. The choices must differ as lists,
                // and also by value when both evaluate. When neither evaluates their text must
                // differ, except for one-ratio answers.
                ASSERT_EQ(q->numChoices(), 4);
                for (int i = 0; i < 4; ++i)
                    for (int j = 0; j < i; ++j) {
                        EXPECT_NE(q->choice(i), q->choice(j)) << seed;
                        const std::optional<double> a = expressionValue(q->choice(i));
                        const std::optional<double> b = expressionValue(q->choice(j));
                        if (a && b) {
                            EXPECT_FALSE(nearlySame(*a, *b)) << seed << " " << asked;
                        }
                        if (!a && !b && options.complexity != Record::kOneRatio) {
                            EXPECT_NE(text(q->choice(i)), text(q->choice(j)));
                        }
                    }
            }
        }
    }
}

TEST(TrigRatiosAny, TheDialogFixesWhatOneRatioQuestionsNeed)
{
    // A fixed seed keeps the sample questions the same on every run.
    runtimeSrand(12);
    Set set;
    MTrigRatiosAnyOptionsTRV* d = set.dialog();
    set.optionsToDialog();
    d->quantity = 5;
    d->show();
    // Secant is clicked before the one-ratio kind is chosen. The checks that all six boxes end up
    // ticked and locked, and that the secant flag reads 1, therefore cover a function the user had
    // changed.
    clickOption(control<QCheckBox>(d, "IDC_SECANT"));
    clickOption(control<QRadioButton>(d, "givenOneFindFive"));
    for (const char* name :
         {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT", "IDC_COSECANT", "IDC_SECANT", "IDC_COTANGENT"}) {
        EXPECT_TRUE(control<QCheckBox>(d, name)->isChecked()) << name;
        EXPECT_FALSE(control<QCheckBox>(d, name)->isEnabled()) << name;
    }
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_TEXT")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(d, "IDC_TEXT")->isEnabled());
    EXPECT_FALSE(control<QRadioButton>(d, "IDC_DIAGRAM2")->isEnabled());
    EXPECT_EQ(d->record.useFunction[4], 1);
    EXPECT_EQ(d->record.diagramFormat, 1);
    EXPECT_EQ(samples(*d).size(), 4);
    // Another kind enables the eight controls again and leaves them.
    clickOption(control<QRadioButton>(d, "IDC_ROUND2"));
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_SECANT")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_SECANT")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_DIAGRAM2")->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(d, "IDC_TEXT")->isChecked());
    // Clearing every function checks sine again.
    for (const char* name :
         {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT", "IDC_COSECANT", "IDC_SECANT", "IDC_COTANGENT"})
        clickOption(control<QCheckBox>(d, name));
    EXPECT_TRUE(control<QCheckBox>(d, "IDC_SINE")->isChecked());
    EXPECT_EQ(d->record.useFunction[0], 1);
    // After sine is re-ticked, every sample question must carry code 0, sine in functionAt's
    // order, in signature slot 6.
    for (const MQuestion* q : samples(*d))
        EXPECT_EQ(q->signature()[6], 0);
    d->hide();
}

} // namespace trig_ratios_any_test
