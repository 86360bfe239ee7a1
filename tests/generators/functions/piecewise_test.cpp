// "Graphing Piecewise Functions": the stored options byte for byte, the
// domains and end points drawn, the small-jump rule, and the questions over
// many seeds, read back from the printed function (its markup), not from the
// set: every condition's piece stays in the window near its ends, no two
// conditions hold at one x, joins are continuous or apart by at least 1, no
// bound beyond the window is written, and the answer is a graph.

#include "functions_support.h"

#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MInequality.h"
#include "document/MExpQuestion.h"
#include "generators/functions/MPiecewiseFunctionsGenerator.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "graphics/shapes/MShape.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace piecewise_test {

namespace {

using Record = MPiecewiseFunctionsOptionsRecord;
using Set = MPiecewiseFunctionsGenerator;

// One byte per value, each truncated to char.
QByteArray flagBytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The function as the question prints it: name(x), " = ", the figure.
bool printedFunction(const MExpQuestion& q, MPiecewiseFunction& out)
{
    // The question must hold exactly three items, and the third must be a shape whose editable
    // text parses as a piecewise function.
    const MMathList& list = q.question();
    if (list.getCount() != 3)
        return false;
    const MShape* figure = list.getAt(2)->shape();
    return figure && out.parse(figure->manualEditText());
}

// Whether piece i's condition holds at x.
bool holds(const MPiecewiseFunction& f, int i, double x)
{
    // A function of piece i alone: valueAt succeeds only where that piece's condition holds.
    MPiecewiseFunction one;
    one.addPiece(f.piece(i), f.condition(i));
    MExpression value;
    return one.valueAt(MExpression(x), MExpression("x"), value);
}

// The pieces whose condition holds at x.
std::vector<int> piecesAt(const MPiecewiseFunction& f, double x)
{
    std::vector<int> found;
    for (int i = 0; i < f.pieceCount(); ++i)
        if (holds(f, i, x))
            found.push_back(i);
    return found;
}

// Counts of joins and point pieces met over a whole run, so the run can show these checks were not
// empty.
struct Checked
{
    int joins = 0;
    int points = 0;
};

// The properties every question of the topic has.
void checkFunction(const MPiecewiseFunction& f, Checked& seen)
{
    // Bounds written stay inside the window.
    static const QRegularExpression numbers("-?\\d+(\\.\\d+)?");
    // Every number written in a condition's markup, such as the 3 of x < 3, must lie within 7.5 of
    // zero.
    for (int i = 0; i < f.pieceCount(); ++i) {
        const QString text = f.condition(i).toMarkup().toQString();
        auto it = numbers.globalMatch(text);
        while (it.hasNext()) {
            const double v = it.next().captured(0).toDouble();
            EXPECT_LE(std::fabs(v), 7.5) << text.toStdString();
        }
    }
    // Each whole x from -7 to 7 is tested, with probes 0.01 to either side to find which pieces
    // hold there.
    for (int k = -7; k <= 7; ++k) {
        const double x = k;
        const std::vector<int> at = piecesAt(f, x);
        EXPECT_LE(at.size(), 1u) << "two conditions hold at " << k;
        const std::vector<int> left = piecesAt(f, x - 0.01);
        const std::vector<int> right = piecesAt(f, x + 0.01);
        // A point piece: another piece is defined on either side of it.
        if (at.size() == 1 && left != at && right != at) {
            ++seen.points;
            for (const std::vector<int>* side : {&left, &right}) {
                if (side->size() != 1)
                    continue;
                const std::optional<double> there = valueAt(f.piece((*side)[0]), x);
                const std::optional<double> point = valueAt(f.piece(at[0]), x);
                if (there && point) {
                    // At a point piece its value equals a neighbour's within 1e-9 or is apart from
                    // it by at least 1.
                    EXPECT_TRUE(std::fabs(*there - *point) < 1e-9 ||
                                std::fabs(*there - *point) >= 1 - 1e-9)
                        << "point piece at " << k;
                }
            }
        }
        // A join: different pieces hold just left and just right.
        if (left.size() == 1 && right.size() == 1 && left != right) {
            const std::optional<double> a = valueAt(f.piece(left[0]), x);
            const std::optional<double> b = valueAt(f.piece(right[0]), x);
            if (a && b) {
                ++seen.joins;
                const double gap = std::fabs(*a - *b);
                // Near 1e-9 counts as continuous; otherwise the jump must be at least 1, so a jump
                // of 1/2 fails.
                EXPECT_TRUE(gap < 1e-9 || gap >= 1 - 1e-9) << "join at " << k << " gap " << gap;
            }
        }
    }
    // Near every end inside the window the values stay in -6.5..6.5, but
    // for the last 1.25 before a vertical asymptote (at a whole number, where
    // the piece has no value).
    for (int i = 0; i < f.pieceCount(); ++i) {
        // x runs from -7.5 to 7.5 in steps of 0.25.
        for (int step = -30; step <= 30; ++step) {
            const double x = step * 0.25;
            if (!holds(f, i, x))
                continue;
            // Only points within 2.5 of the piece's domain end are checked.
            const bool nearEnd = !holds(f, i, x - 2.5) || !holds(f, i, x + 2.5);
            if (!nearEnd)
                continue;
            bool nearAsymptote = false;
            // Any whole number within 1.25 of x where the piece has no value marks x as near an
            // asymptote, and x is skipped.
            for (int k = int(std::floor(x - 1.25)); k <= int(std::ceil(x + 1.25)); ++k)
                if (std::fabs(x - k) <= 1.25 + 1e-9 && !valueAt(f.piece(i), k))
                    nearAsymptote = true;
            const std::optional<double> y = valueAt(f.piece(i), x);
            if (y && !nearAsymptote) {
                EXPECT_LE(std::fabs(*y), 6.5 + 1e-9) << "piece " << i << " at " << x;
            }
        }
    }
}

} // namespace

TEST(PiecewiseFunctions, OptionBytesAndStoredOptions)
{
    Set set;
    // Two int bytes, then fourteen flags in the same order as the dialog's marks, so the defaults
    // read like "11111110110011".
    const QByteArray defaults =
        ints({1, 0}) + flagBytes({1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1});
    EXPECT_EQ(set.optionBytes().toHex(), defaults.toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {ints({1, 1}) + flagBytes({0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1}),
         ints({1, 1}) + flagBytes({0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1})},
        // Lines always, and some piece count: two.
        {ints({1, 0}) + flagBytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0}) + flagBytes({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    // A first int of 2 is refused and the set is left alone.
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(ints({2, 0}) + flagBytes({1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1})),
        newer));
    // A set created by class name starts from the same defaults.
    auto byName = createByName<Set>("MPiecewiseFunctionsGenerator");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->optionBytes().toHex(), defaults.toHex());
}

TEST(PiecewiseFunctions, DomainsDoNotOverlapAndStayInTheWindow)
{
    Record options;
    // Gaps and point domains allowed, so every kind of domain can be drawn.
    options.allowGaps = options.allowPointDomains = true;
    Set set;
    runtimeSrand(11);
    for (int pieces = 2; pieces <= 3; ++pieces) {
        for (int gaps = 0; gaps < 2; ++gaps) {
            for (int i = 0; i < 400; ++i) {
                // Piece count and gaps are set directly before chooseDomains, and on odd draws the
                // end point flags are redrawn on top.
                set.pieceCount = pieces;
                set.gapDomains = gaps != 0;
                set.chooseDomains(options);
                if (i % 2)
                    set.redrawEndpointFlags();
                for (int d = 0; d < pieces; ++d) {
                    const MRange& r = set.domains[d];
                    EXPECT_LE(r.low, r.high);
                    EXPECT_GE(r.low, -8);
                    EXPECT_LE(r.high, 8);
                    // A one-point piece is closed at its point.
                    if (r.low == r.high) {
                        // The single point must belong to the piece, so both ends are closed.
                        EXPECT_TRUE(r.lowSet && r.highSet);
                    }
                }
                for (int d = 0; d + 1 < pieces; ++d) {
                    const MRange& a = set.domains[d];
                    const MRange& b = set.domains[d + 1];
                    if (Set::classifyDomain(a) == 1)
                        continue;
                    // Neighbours are in order, and where they meet at one bound at most one of
                    // them includes it, so no x lies in both.
                    EXPECT_LE(a.high, b.low);
                    if (a.high == b.low) {
                        EXPECT_FALSE(a.highSet && b.lowSet) << "both closed at " << a.high;
                    }
                }
            }
        }
    }
}

TEST(PiecewiseFunctions, SmallJumps)
{
    struct Case
    {
        const char* first;
        const char* second;
        bool allButAPoint;
        bool small;
    };
    // A jump of 1/2 counts as small and 1 or more does not; the same x on a point domain is no
    // jump at all, and 1/x has no value at 0, so no small jump.
    const Case cases[] = {
        {"x", "x + 1/2", false, true},  {"x", "x + 1", false, false},
        {"x", "2x", false, false},      {"x", "x - 3", false, false},
        {"x", "x + 1/2", true, true},   {"x", "x", true, true},
        {"x", "x + 1", true, false},    {"1/x", "x + 1/2", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " | " + c.second);
        Set set;
        set.pieceCount = 2;
        if (c.allButAPoint) {
            // The first piece spans -8 to 8 and the second is the single point 0, closed at both
            // ends.
            set.domains[0] = MRange(-8, 0, 8, 0);
            set.domains[1] = MRange(0, 1, 0, 1);
        } else {
            // The first piece is closed at 0 and the second opens there, so the pieces meet at 0
            // only.
            set.domains[0] = MRange(-8, 0, 0, 1);
            set.domains[1] = MRange(0, 0, 8, 0);
        }
        set.pieces[0] = MExpression(c.first);
        set.pieces[1] = MExpression(c.second);
        EXPECT_EQ(set.hasSmallJump(), c.small);
    }
}

TEST(PiecewiseFunctions, OnlyLinesWhenOnlyLinesAreOn)
{
    Record options;
    options.useConstant = options.useQuadratic = options.useCubicAndHigher = false;
    options.useRational = options.useRadical = options.useExponential = false;
    options.useAbsoluteValue = false;
    auto set = setWith<Set>(options, 0);
    runtimeSrand(21);
    for (int i = 0; i < scaledSeeds(60); ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        MPiecewiseFunction f;
        ASSERT_TRUE(printedFunction(*q, f));
        // Three slots, one for each piece a question can have.
        double slopes[3] = {};
        double intercepts[3] = {};
        for (int p = 0; p < f.pieceCount(); ++p) {
            const std::optional<double> y0 = valueAt(f.piece(p), 0);
            const std::optional<double> y1 = valueAt(f.piece(p), 1);
            const std::optional<double> y3 = valueAt(f.piece(p), 3);
            ASSERT_TRUE(y0 && y1 && y3);
            // Slope from the values at 0 and 1; the value at 3 confirms the piece is a line
            // through them.
            slopes[p] = *y1 - *y0;
            intercepts[p] = *y0;
            EXPECT_NEAR(*y3 - *y0, 3 * slopes[p], 1e-9);
            // Each slope is a whole number from -2 to 2 other than 0.
            EXPECT_NE(slopes[p], 0);
            EXPECT_LE(std::fabs(slopes[p]), 2);
            EXPECT_EQ(slopes[p], std::round(slopes[p]));
            if (p > 0) {
                // Neighbouring pieces with the same slope and intercept would be one line, so that
                // is refused.
                EXPECT_FALSE(slopes[p] == slopes[p - 1] && intercepts[p] == intercepts[p - 1]);
            }
        }
    }
}

TEST(PiecewiseFunctions, QuestionsOverManySeeds)
{
    struct Preset
    {
        const char* name;
        Record options;
    };
    // These records follow the dialog's easy, medium and hard marks; everything is hard plus
    // constants and two pieces, without the blank graph.
    Record easy;
    easy.useCubicAndHigher = easy.useRational = easy.useRadical = false;
    easy.useExponential = easy.useAbsoluteValue = false;
    easy.threePieces = false;
    Record medium;
    Record hard;
    hard.useConstant = false;
    hard.useLogarithmic = true;
    hard.allowGaps = hard.allowPointDomains = true;
    hard.twoPieces = false;
    Record everything = hard;
    everything.useConstant = everything.twoPieces = true;
    everything.provideBlankGraph = false;
    const Preset presets[] = {
        {"easy", easy}, {"medium", medium}, {"hard", hard}, {"everything", everything}};
    Checked seen;
    for (const Preset& preset : presets) {
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(std::string(preset.name) + (multipleChoice ? " mc" : " fr"));
            auto set = setWith<Set>(preset.options, multipleChoice);
            // Each preset starts from the same seed, 300 or 301.
            runtimeSrand(300 + multipleChoice);
            for (int i = 0; i < scaledSeeds(30); ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                MPiecewiseFunction f;
                ASSERT_TRUE(printedFunction(*q, f));
                // A piece count is fixed only when one of the two counts is off.
                if (!preset.options.threePieces) {
                    EXPECT_EQ(f.pieceCount(), 2);
                } else if (!preset.options.twoPieces) {
                    EXPECT_EQ(f.pieceCount(), 3);
                }
                checkFunction(f, seen);
                if (!preset.options.useConstant) {
                    for (int p = 0; p < f.pieceCount(); ++p) {
                        // A piece with the same value at 4.3 and 5.1 is taken as constant, which
                        // presets without constants must not produce.
                        const std::optional<double> a = valueAt(f.piece(p), 4.3);
                        const std::optional<double> b = valueAt(f.piece(p), 5.1);
                        EXPECT_FALSE(a && b && *a == *b) << "a constant piece";
                    }
                }
                // The answer is one graph; the blank grid carries it in red.
                const MMathList& answer = q->choice(q->answerIndex());
                ASSERT_EQ(answer.getCount(), 1);
                EXPECT_NE(answer.getAt(0)->shape(), nullptr);
                // With the blank graph on, the question carries both a work grid and an answer
                // grid.
                EXPECT_EQ(q->workShape() != nullptr, preset.options.provideBlankGraph);
                EXPECT_EQ(q->answerShape() != nullptr, preset.options.provideBlankGraph);
                // A blank grid or multiple choice needs only 250 of trailing space; a free
                // response without a grid needs more than 1400.
                if (multipleChoice || preset.options.provideBlankGraph)
                    EXPECT_EQ(q->spaceTrailing(), 250);
                else
                    EXPECT_GT(q->spaceTrailing(), 400 + 1000);
            }
        }
    }
    // The run must meet at least one join and one point piece, or the value checks on them never
    // ran.
    EXPECT_GT(seen.joins, 0);
    EXPECT_GT(seen.points, 0);
}

} // namespace piecewise_test
