// The format of a choice's numbers, the answer that is the only choice of
// its format, and wrong answers shown with the answer's decimals.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "generators/common/ChoiceFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace choice_format_test {

namespace {

MMathList text(const char* t)
{
    return MMathList(MMathObject(t));
}

MMathList expr(const char* e)
{
    return MMathList(MMathObject(MExpression(e)));
}

MMathList twoLines(const char* first, const char* second)
{
    MVerticalList lines;
    lines.addLine(text(first));
    lines.addLine(text(second));
    return MMathList(MMathObject(lines));
}

// The texts of a list's items, lines of a vertical list joined by " / ".
QString shown(const MMathList& list)
{
    QStringList items;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            QStringList texts;
            for (int n = 0; n < lines->getCount(); ++n)
                texts << shown(*lines->line(n));
            items << texts.join(" / ");
        } else {
            items << item->plainText().toQString();
        }
    }
    return items.join("|");
}

// The UTF-8 bytes of the true minus sign, U+2212, as opposed to a hyphen.
const char kMinus[] = "\xE2\x88\x92";

} // namespace

TEST(ChoiceFormat, NumberFormats)
{
    struct Case
    {
        const char* name;
        MMathList choice;
        const char* format;
    };
    // There is one token per number, in order: "dN" for N decimals shown, a trailing zero
    // included, and "exact" for whole numbers and exact expressions. Text with no number gives an
    // empty format.
    const Case cases[] = {
        {"tenths", text("24.1\xC2\xB0"), "d1"},
        {"a shown zero", text("30.0\xC2\xB0"), "d1"},
        {"whole", text("17 ft"), "exact"},
        {"two values", text("24.1\xC2\xB0 or 155.9\xC2\xB0"), "d1 d1"},
        {"a statement", text("A = 30\xC2\xB0, b = 12.25 cm"), "exact d2"},
        {"fraction", expr("1/2"), "exact"},
        {"root", expr("sqrt(3)/2"), "exact"},
        {"decimal expression", expr("0.75"), "d2"},
        {"words", text("Not a triangle"), ""},
        {"lines", twoLines("a = 4.5", "Or  a = 7"), "d1 exact"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(numberFormat(c.choice).toQString(), QString(c.format));
    }
}

TEST(ChoiceFormat, OnlyChoiceOfItsFormat)
{
    struct Case
    {
        const char* name;
        std::vector<MMathList> choices;
        int answer;
        bool alone;
    };
    // The answer stands alone only if no other choice shares its format. 16 ft joins 17 ft as
    // exact, exact roots and fractions all share "exact", and words, a single choice and an answer
    // index past the end never stand alone.
    const Case cases[] = {
        {"24.1 among whole degrees",
         {text("30\xC2\xB0"), text("19\xC2\xB0"), text("24.1\xC2\xB0"), text("28\xC2\xB0")},
         2,
         true},
        {"17 among tenths", {text("17 ft"), text("15.7 ft"), text("13.9 ft"), text("19.8 ft")}, 0,
         true},
        {"the same decimals",
         {text("30.0\xC2\xB0"), text("19.0\xC2\xB0"), text("24.1\xC2\xB0"), text("28.0\xC2\xB0")},
         2,
         false},
        {"one other of the format",
         {text("17 ft"), text("15.7 ft"), text("16 ft"), text("19.8 ft")},
         0,
         false},
        // Among exact values the forms follow from the values.
        {"1/2 among roots", {expr("sqrt(3)/2"), expr("1/2"), expr("sqrt(2)/2"), expr("2")}, 1,
         false},
        // An answer of words is picked for what it says, not its look.
        {"words", {text("Not a triangle"), text("15.7 ft"), text("13.9 ft")}, 0, false},
        {"one choice", {text("17 ft")}, 0, false},
        {"an answer outside", {text("17 ft"), text("15.7 ft")}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isOnlyChoiceOfItsFormat(c.choices.data(), int(c.choices.size()), c.answer),
                  c.alone);
    }
    // A null choice array counts as not alone.
    EXPECT_FALSE(isOnlyChoiceOfItsFormat(nullptr, 3, 0));
}

TEST(ChoiceFormat, WrongAnswersTakeTheAnswersDecimals)
{
    struct Case
    {
        const char* name;
        MMathList wrong;
        MMathList answer;
        QString shownAs;
    };
    // Each number of the wrong answer takes the decimals of the answer's number in the same place:
    // 31.2 against 30 gives 31, and 12 against 12.5 gives 12.0. Lines are matched one by one.
    // -0.04 to tenths gives 0.0 with no sign.
    const Case cases[] = {
        {"whole to tenths", text("30\xC2\xB0"), text("24.1\xC2\xB0"), "30.0\xC2\xB0"},
        {"tenths to whole", text("15.7 ft"), text("17 ft"), "16 ft"},
        // Half a step rounds away from 0, as the topics round.
        {"half up", text("15.5 ft"), text("17 ft"), "16 ft"},
        {"tenths to hundredths", text("0.5"), text("0.25"), "0.50"},
        {"hundredths to tenths", text("4.25 m"), text("4.1 m"), "4.3 m"},
        {"every place", text("30\xC2\xB0 or 150\xC2\xB0"), text("24.1\xC2\xB0 or 155.9\xC2\xB0"),
         "30.0\xC2\xB0 or 150.0\xC2\xB0"},
        {"place by place", text("A = 31.2\xC2\xB0, b = 12"), text("A = 30\xC2\xB0, b = 12.5"),
         "A = 31\xC2\xB0, b = 12.0"},
        {"the true minus stays", text(QByteArray(kMinus).append("2.46").constData()),
         text(QByteArray(kMinus).append("1.5").constData()),
         QString::fromUtf8(QByteArray(kMinus).append("2.5"))},
        {"a hyphen stays", text("(-2.46, 3)"), text("(-1.5, 4)"), "(-2.5, 3)"},
        {"rounded to 0 has no sign", text("-0.04"), text("1.5"), "0.0"},
        {"lines one by one", twoLines("a = 4", "Or  a = 7.25"), twoLines("a = 4.5", "Or  a = 7"),
         "a = 4.0 / Or  a = 7"},
        // Where the answer is built otherwise nothing changes.
        {"other number count", text("30\xC2\xB0"), text("24.1\xC2\xB0 or 155.9\xC2\xB0"),
         "30\xC2\xB0"},
        {"other item count", text("30\xC2\xB0"), [] {
             MMathList l = text("24.1");
             l.add(MMathObject("\xC2\xB0"));
             return l;
         }(),
         "30\xC2\xB0"},
        {"words", text("Not a triangle"), text("24.1\xC2\xB0"), "Not a triangle"},
        {"expressions", expr("2.5"), expr("1"), "2.5"},
    };
    // When the number or item counts differ, or there are words or expressions, the wrong answer
    // is shown as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MMathList made = withAnswerFormat(c.wrong, c.answer);
        EXPECT_EQ(shown(made), c.shownAs);
    }

    // A text keeps its attributes.
    MMathObject red("15.7 ft");
    // Color and weight are set so the check can see the rounded text keep them.
    red.setTextColor(255);
    red.setFontWeight(700);
    const MMathList made = withAnswerFormat(MMathList(red), text("17 ft"));
    ASSERT_EQ(made.getCount(), 1);
    EXPECT_EQ(made.getAt(0)->textColor(), 255);
    EXPECT_EQ(made.getAt(0)->fontWeight(), 700);
}

TEST(ChoiceFormat, MeasurementsThatRoundToNothingGiveTheAnswer)
{
    const MMathList answer = text("2 km");
    // 0.3 km would show as 0 km: the answer comes back, for the question to
    // refuse as a repeat.
    EXPECT_EQ(shown(measurementsLikeAnswer(text("0.3 km"), answer)), QString("2 km"));
    // 3.6 km takes the answer's whole kilometres and shows as 4 km.
    EXPECT_EQ(shown(measurementsLikeAnswer(text("3.6 km"), answer)), QString("4 km"));
    EXPECT_EQ(shown(measurementsLikeAnswer(text("Not a triangle"), answer)),
              QString("Not a triangle"));
}

} // namespace choice_format_test
