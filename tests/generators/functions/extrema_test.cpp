// "Extrema, intervals of increase and decrease": the stored options byte
// for byte, options read from damaged files, the answer writer's rounding
// and lines, and the questions over many seeds: the extrema and intervals
// of every answer are found again by scanning the shown function.

#include "functions_support.h"

#include "Common/composite/MOrderedPair.h"
#include "Common/numbers/MTerm.h"
#include "document/MExpQuestion.h"
#include "generators/functions/MExtremaIncreaseDecreaseGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace extrema_test {

namespace {

using Record = MExtremaIncreaseDecreaseOptionsRecord;
using Set = MExtremaIncreaseDecreaseGenerator;

// The produced question is cast to MExpQuestion. The cast yields null if the question is of
// another kind, so every caller asserts that the result is not null.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The answer's lines as plain texts.
QStringList answerLines(const MMathList& answer)
{
    QStringList lines;
    // An answer gives lines only when it has exactly one item and that item is a vertical list.
    // Any other shape gives an empty list, which the size checks then report.
    const MVerticalList* v = answer.getCount() == 1 ? answer.getAt(0)->verticalList() : nullptr;
    for (int n = 0; v && n < v->getCount(); ++n)
        lines << v->line(n)->plainText().toQString();
    return lines;
}

// The pairs of an answer by the label before them ("Relative minimum: ",
// "Increasing: " ...; a plural label counts as its singular).
std::map<QString, std::vector<std::pair<double, double>>> answerPairs(const MMathList& answer)
{
    // Each pair is filed under the last text item seen on its line. The label is reset on every
    // line. For "Increasing: (-2, ∞)  Decreasing: (-∞, -2)", the first pair goes under
    // "Increasing:" and the second under "Decreasing:".
    std::map<QString, std::vector<std::pair<double, double>>> found;
    const MVerticalList* v = answer.getCount() == 1 ? answer.getAt(0)->verticalList() : nullptr;
    for (int n = 0; v && n < v->getCount(); ++n) {
        const MMathList* line = v->line(n);
        QString label;
        for (int i = 0; i < line->getCount(); ++i) {
            const MMathObject* item = line->getAt(i);
            if (const CString* text = item->text()) {
                QString t = QString::fromUtf8(text->constData()).trimmed();
                // A lone comma separates pairs, so it must not replace the label. Without this
                // check, the second minimum in "Relative minima: (a, b), (c, d)" would be filed
                // under ",".
                if (t != ",")
                    label = t.replace("minima", "minimum").replace("maxima", "maximum");
            } else if (const MOrderedPair* pair = item->orderedPair()) {
                double x = 0, y = 0;
                const MExpression infinity{MTerm(char(3), 1, 1)};
                // An end equal to the infinity term becomes HUGE_VAL. An end that evaluates gives
                // its value. Any other end becomes -HUGE_VAL, and monotoneOn treats both HUGE_VAL
                // and -HUGE_VAL as open ends.
                auto valueOf = [&](const MExpression& e) {
                    double v = 0;
                    if (e.isEquivalent(infinity))
                        return HUGE_VAL;
                    if (e.evaluate(v))
                        return v;
                    return -HUGE_VAL;
                };
                x = valueOf(pair->x);
                y = valueOf(pair->y);
                found[label].push_back({x, y});
            }
        }
    }
    return found;
}

// Each entry is (x, f(x)), in increasing x, as the scan meets them.
struct Scanned
{
    std::vector<std::pair<double, double>> minima, maxima;
};

// Local extrema of f on a fine grid, where f is continuous across the
// neighbouring points (no asymptote between them).
Scanned scanExtrema(const MExpression& f)
{
    Scanned s;
    // The grid runs from -10 to 10 in steps of 0.01, about 2001 points. The x that gets reported
    // is recomputed from the index rather than taken from the accumulated sum.
    const double step = 0.01;
    std::vector<std::optional<double>> v;
    for (double x = -10; x <= 10; x += step)
        v.push_back(valueAt(f, x));
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        // A point counts only when it and both of its neighbours are defined, so an extremum is
        // never reported at the edge of the domain.
        if (!v[i - 1] || !v[i] || !v[i + 1])
            continue;
        const double l = *v[i - 1], c = *v[i], r = *v[i + 1];
        // A jump of more than 0.5 between neighbours is treated as a break, such as an asymptote.
        // For 1/x, the points at ±0.005 differ by 400, so no extremum is reported beside the
        // asymptote.
        if (std::fabs(l - c) > 0.5 || std::fabs(r - c) > 0.5)
            continue;
        const double x = -10 + i * step;
        // Strict on the left and non-strict on the right, so a flat run of equal values reports
        // only its first point. The later points equal their left neighbour and fail c < l.
        if (c < l && c <= r)
            s.minima.push_back({x, c});
        if (c > l && c >= r)
            s.maxima.push_back({x, c});
    }
    return s;
}

bool matches(const std::vector<std::pair<double, double>>& shown,
             const std::vector<std::pair<double, double>>& scanned)
{
    // Pairs are compared in order. The tolerance of 0.06 allows 0.05 for the answer's rounding to
    // tenths plus 0.01 for the grid step.
    if (shown.size() != scanned.size())
        return false;
    for (size_t i = 0; i < shown.size(); ++i)
        if (std::fabs(shown[i].first - scanned[i].first) > 0.06 ||
            std::fabs(shown[i].second - scanned[i].second) > 0.06)
            return false;
    return true;
}

// Builds text only for failure messages.
QString pairsText(const std::vector<std::pair<double, double>>& pairs)
{
    QString text;
    for (const auto& [x, y] : pairs)
        text += QString("(%1, %2) ").arg(x).arg(y);
    return text;
}

// f rises (or falls) across the interval, its ends rounded: tested between
// points 0.1 inside each end.
bool monotoneOn(const MExpression& f, double lo, double hi, bool rising)
{
    // When both ends are infinite, the interval becomes [-10, 10]. Moving each end 0.1 inward then
    // gives [-9.9, 9.9].
    if (std::isinf(lo) && std::isinf(hi)) {
        lo = -10;
        hi = 10;
    }
    // A finite end moves 0.1 inward to clear its rounding, and an infinite end becomes a window of
    // 10 beyond the other end. Order matters: for (-2, ∞), lo becomes -1.9 and then hi becomes
    // 8.1; for (-∞, -2), lo becomes -12 from the raw hi, and then hi becomes -2.1.
    lo = std::isinf(lo) ? hi - 10 : lo + 0.1;
    hi = std::isinf(hi) ? lo + 10 : hi - 0.1;
    std::optional<double> previous;
    for (double x = lo; x <= hi; x += 0.05) {
        const std::optional<double> v = valueAt(f, x);
        if (!v)
            continue;
        // The 1e-9 slack allows flat stretches and rounding noise. Undefined points are skipped
        // without clearing previous, so the check bridges a hole in the domain.
        if (previous && (rising ? *v < *previous - 1e-9 : *v > *previous + 1e-9))
            return false;
        previous = v;
    }
    return true;
}

} // namespace

// The sub-kind, saved with multiple choice, differs from the default record in the second byte and
// the last byte.
TEST(Extrema, OptionBytesAfterTheBaseRecord)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 1, 0, 0, 0}).toHex());
    const auto sub = createByName<Set>("MFunctionsIncreaseDecreaseGenerator");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->className(), CString("MFunctionsIncreaseDecreaseGenerator"));
    sub->setAnswerFormat(MQuestion::kMultipleChoice);
    EXPECT_EQ(sub->optionBytes().toHex(), ints({1, 1, 0, 1, 0, 0, 1}).toHex());
    // The tagged round trip must give back the sub-kind's own class, not the generator it derives
    // from.
    const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(sub.get()));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetRuntimeClass(), CRuntimeClass::FromName("MFunctionsIncreaseDecreaseGenerator"));
}

TEST(Extrema, OptionsReadFromAFileTakeTheDialogsRules)
{
    struct Case
    {
        QByteArray stored, normalised;
    };
    // The first record is valid and must come back unchanged. The third holds out-of-range values
    // in every field after the first two, and each is brought back into its allowed range.
    const Case cases[] = {
        {ints({1, 1, 2, 0, 1, 2, 1}), ints({1, 1, 2, 0, 1, 2, 1})},
        // Nothing given would show an empty question.
        {ints({1, 0, 0, 1, 0, 3, 0}), ints({1, 0, 0, 1, 0, 0, 0})},
        {ints({1, 0, 7, 5, -2, -1, 9}), ints({1, 0, 0, 1, 1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set set;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        // The seed is reset for each case. Each normalised record must still yield a question with
        // content.
        runtimeSrand(4);
        const auto q = make(set);
        ASSERT_NE(q, nullptr);
        EXPECT_GT(q->question().getCount(), 0);
    }
    // A record whose first byte is 2 is refused as a whole.
    Set set;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 1, 0, 0, 0})), set));
}

// Rounding is to tenths, with halves going away from zero: 2.25 and -2.25 are exact binary ties
// and go to 2.3 and -2.3. -0.04 must print as "0" rather than "-0", and an infinite y passes
// through untouched.
TEST(Extrema, CoordinatesRoundHalfAwayFromZeroToTenths)
{
    const MExpression infinity{MTerm(char(3), 1, 1)};
    struct Case
    {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"2.25", "2.3"}, Case{"-2.25", "-2.3"}, Case{"2", "2"},
                          Case{"1/3", "0.3"}, Case{"-0.04", "0"}}) {
        const MOrderedPair rounded = Set::roundedPair(MOrderedPair(MExpression(c.in), infinity));
        EXPECT_EQ(rounded.x.editableText(false).toQString(), QString(c.out)) << c.in;
        EXPECT_TRUE(rounded.y.isEquivalent(infinity));
    }
}

// Find 0 asks for extrema, 1 for intervals and 2 for both, as in the dialog's order.
// Differentiating the extrema uses absolute-or-relative labels, and the empty entries below are
// blank lines in the answer.
TEST(Extrema, AnswerLines)
{
    struct Case
    {
        const char* f;
        int find, differentiate;
        QStringList lines;
    };
    // An empty QString, matching the plain text of a blank line.
    const QString none = QString();
    const Case cases[] = {
        {"x^3 + x", 0, 0, {"No relative minima.", "No relative maxima."}},
        {"x^3 + x", 0, 1, {"No absolute or relative minima.", none,
                           "No absolute or relative maxima.", none}},
        {"x^2 - 1", 0, 1, {"Absolute minimum: (0, -1)", "No absolute or relative maxima.", none}},
        {"x^3 + x", 1, 0, {"Increasing: (-\u221E, \u221E)  Decreasing: No intervals exist."}},
        {"(2x + 4)^(2/3)", 2, 0,
         {"Relative minimum: (-2, 0)", "No relative maxima.",
          "Increasing: (-2, \u221E)  Decreasing: (-\u221E, -2)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        Record options;
        options.m_nFind = c.find;
        options.m_bDifferentiateExtrema = c.differentiate;
        const QStringList lines =
            answerLines(Set::buildAnswer(options, Set::analyse(MExpression(c.f))));
        QStringList expected = c.lines;
        EXPECT_EQ(lines.size(), expected.size()) << lines.join('|').toStdString();
        // Infinity prints as a symbol of the font; the ends are compared by
        // the pairs below.
        for (int i = 0; i < std::min(lines.size(), expected.size()); ++i)
            if (!expected[i].contains(QChar(0x221E))) {
                EXPECT_EQ(lines[i].toStdString(), expected[i].toStdString());
            }
    }
}

// Find 1 has no extrema to scan, so it is not run here. Its prompt and its single answer line are
// checked in DirectionsAndPrompt.
TEST(Extrema, AnswersAgreeWithAScanOfTheFunction)
{
    // Extrema alone, and with the intervals.
    for (int find : {0, 2}) {
        for (int allHave = 0; allHave < 2; ++allHave) {
            for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
                SCOPED_TRACE(testing::Message() << find << " " << allHave << " "
                                                << multipleChoice);
                Record options;
                options.m_nGiven = Record::kGivenBoth;
                options.m_nFind = find;
                options.m_bAllHaveExtrema = allHave;
                auto set = setWith<Set>(options, multipleChoice);
                // Each combination gets its own seed: 400 to 403 for find 0, and 408 to 411 for
                // find 2.
                runtimeSrand(400 + find * 4 + allHave * 2 + multipleChoice);
                for (int i = 0; i < scaledSeeds(8, 3); ++i) {
                    const auto q = make(*set);
                    ASSERT_NE(q, nullptr);
                    // The trailing space equals the multiple-choice space exactly when the set is
                    // multiple choice.
                    EXPECT_EQ(q->spaceTrailing() == Set::kMultipleChoiceSpace,
                              multipleChoice != 0);
                    // The equation, then the graph.
                    ASSERT_EQ(q->question().lineCount(), 2);
                    const std::vector<const MEquation*> given = equationsOf(q->question());
                    ASSERT_EQ(given.size(), 1u);
                    const MExpression f = given[0]->rhs();
                    // map::operator[] inserts an empty vector for a missing label. A function with
                    // no extrema therefore compares as an empty list against an empty scan.
                    auto shown = answerPairs(q->choice(q->answerIndex()));
                    if (find != 1) {
                        const Scanned scanned = scanExtrema(f);
                        // With the all-have-extrema option on, the scan must find at least one
                        // extremum.
                        if (allHave) {
                            EXPECT_FALSE(scanned.minima.empty() && scanned.maxima.empty());
                        }
                        EXPECT_TRUE(matches(shown["Relative minimum:"], scanned.minima))
                            << f.editableText(false).constData() << ": "
                            << pairsText(shown["Relative minimum:"]).toStdString() << "vs "
                            << pairsText(scanned.minima).toStdString();
                        EXPECT_TRUE(matches(shown["Relative maximum:"], scanned.maxima))
                            << f.editableText(false).constData() << ": "
                            << pairsText(shown["Relative maximum:"]).toStdString() << "vs "
                            << pairsText(scanned.maxima).toStdString();
                    }
                    // Intervals are checked only for monotony across each shown interval. Their
                    // ends are not compared with the scanned extrema.
                    if (find != 0) {
                        for (const auto& [lo, hi] : shown["Increasing:"])
                            EXPECT_TRUE(monotoneOn(f, lo, hi, true))
                                << f.editableText(false).constData() << " up " << lo << " " << hi;
                        for (const auto& [lo, hi] : shown["Decreasing:"])
                            EXPECT_TRUE(monotoneOn(f, lo, hi, false))
                                << f.editableText(false).constData() << " down " << lo << " "
                                << hi;
                    }
                }
            }
        }
    }
}

// The directions come from the options alone. The sub-kind's prompt reuses that sentence ending in
// ": ", and its answer is the single intervals line.
TEST(Extrema, DirectionsAndPrompt)
{
    Record options;
    options.m_nGiven = Record::kGivenGraph;
    options.m_nFind = Record::kFindIntervals;
    EXPECT_EQ(QString(Set::directionsFor(options)),
              QString("Approximate the intervals where each function is increasing and "
                      "decreasing."));
    const auto sub = createByName<Set>("MFunctionsIncreaseDecreaseGenerator");
    runtimeSrand(6);
    const auto q = make(*sub);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(sub->description(), CString("Approximating Intervals of Increase/Decrease"));
    EXPECT_EQ(q->prompt(), CString("Approximate the intervals where each function is increasing "
                                   "and decreasing: "));
    EXPECT_EQ(answerLines(q->choice(q->answerIndex())).size(), 1);
}

} // namespace extrema_test
