// Drawing of expressions: the measuring and painting contract over a corpus
// of every node type (tests/data/drawing_corpus.txt), the layout rules that
// show in the extents, the measurement cache, and drawing on worker threads.

#include "Common/MNotationSettings.h"
#include "Common/containers/MFancyText.h"
#include "Common/expression/MExpression.h"
#include "Common/expression/MExpressionLayoutTrace.h"
#include "Common/numbers/MNumber.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Saturating.h"
#include "util/core/StretchedBrackets.h"
#include "util/core/TextRun.h"
#include "util/core/twips_canvas.h"

#include "support/drawn_text.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace expression_drawing_test {

namespace {

// ---- Corpus -------------------------------------------------------------------

struct CorpusEntry
{
    std::string label; // "line N: text"
    std::string text;
    std::vector<int> codes;
};

std::vector<CorpusEntry> loadCorpus()
{
    std::vector<CorpusEntry> entries;
    std::ifstream in(std::string(MT_TEST_DATA) + "/drawing_corpus.txt");
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        CorpusEntry entry;
        entry.label = "line " + std::to_string(number) + ": " + line;
        if (line[0] == '{') {
            const size_t close = line.find('}');
            std::stringstream codes(line.substr(1, close - 1));
            std::string code;
            while (std::getline(codes, code, ','))
                entry.codes.push_back(std::atoi(code.c_str()));
            line = line.substr(close + 1);
            while (!line.empty() && line[0] == ' ')
                line.erase(0, 1);
        }
        entry.text = line;
        entries.push_back(entry);
    }
    return entries;
}

MExpression build(const CorpusEntry& entry)
{
    MExpression e(entry.text.c_str());
    for (int code : entry.codes)
        e.setDisplayCodeEverywhere(code);
    return e;
}

const std::vector<CorpusEntry>& corpus()
{
    static const std::vector<CorpusEntry> entries = loadCorpus();
    return entries;
}

// Trees the text syntax cannot write: mixed numbers, fraction coefficients,
// nodes that miss children.
std::vector<std::pair<std::string, MExpression>> builtCases()
{
    std::vector<std::pair<std::string, MExpression>> cases;
    auto term = [](const MNumber& n) { return new MExpression(MTerm(n)); };
    MExpression mixed(MExpression::Quotient, term(MNumber(7, 2, true)), term(MNumber(3)));
    mixed.setDisplayCodeEverywhere(MExpression::QuotientAuto);
    cases.emplace_back("mixed-number quotient, style 103", mixed);
    cases.emplace_back("fraction coefficient", MExpression(MTerm(MNumber(3, 4))));
    cases.emplace_back("negative fraction coefficient", MExpression(MTerm(MNumber(-5, 6))));
    cases.emplace_back("mixed coefficient", MExpression(MTerm(MNumber(7, 3, true))));
    cases.emplace_back("sum with an illegal addend",
                       MExpression(MExpression::Sum, new MExpression("x"), new MExpression("(")));
    cases.emplace_back("limit without its body",
                       MExpression(MExpression::Limit, new MExpression("x"), new MExpression("0")));
    cases.emplace_back("quotient without denominator",
                       MExpression(MExpression::Quotient, new MExpression("x")));
    cases.emplace_back("matrix node without payload",
                       MExpression(MExpression::MatrixNode, nullptr));
    cases.emplace_back("unknown node type", MExpression(77, new MExpression("x")));
    return cases;
}

// ---- The contract ---------------------------------------------------------------

// Layout units per pixel on the test canvases.
constexpr double kScale = 4.0;

struct Box
{
    int left, right, bottom, top;
};

Box boxOf(const CPoint& origin, const MExtent& e)
{
    return {origin.x, origin.x + e.width(), origin.y - e.descent(), origin.y + e.ascent()};
}

bool contains(const Box& outer, const Box& inner)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.bottom >= outer.bottom &&
           inner.top <= outer.top;
}

std::string describe(const MExpressionLayoutTrace::Box& b)
{
    std::ostringstream out;
    out << "node type " << b.node->nodeType() << " \"" << b.node->readableText().GetBuffer(0)
        << "\" at (" << b.origin.x << ", " << b.origin.y << ") "
        << b.extent.debugText().GetBuffer(0);
    return out.str();
}

// Measures and paints the expression on a fresh canvas and checks: measuring
// paints nothing and moves nothing; painting returns the measured extent,
// moves the origin by its width and leaves its ink inside it; every node
// painted on the way ends where its own width says and lies inside the node
// that painted it.
void checkContract(const MExpression& e, const std::string& label,
                   const QFont& font = defaultMathFont())
{
    SCOPED_TRACE(label);
    CPoint origin(0, 0);
    const MExtent probe = e.draw(nullptr, origin, font, false, false, false, true, false);
    ASSERT_GT(probe.width(), 0);

    const double unitsPerPixel = 1440.0 / (TwipsCanvas::kDpi * kScale);
    const int margin = 40;
    const int widthPx = static_cast<int>(probe.width() / unitsPerPixel) + 2 * margin;
    const int heightPx = static_cast<int>(probe.height() / unitsPerPixel) + 2 * margin;
    TwipsCanvas canvas(widthPx, heightPx, kScale);
    const CPoint start(static_cast<int>(margin * unitsPerPixel),
                       -static_cast<int>((margin * unitsPerPixel) + probe.ascent()));

    CPoint position = start;
    const MExtent measured =
        e.draw(canvas.painter(), position, font, false, false, false, true, false);
    EXPECT_EQ(position, start) << "measuring moved the origin";
    EXPECT_TRUE(canvas.blank()) << "measuring painted";
    EXPECT_EQ(measured, probe) << "the painter changed the measurement";

    MExpressionLayoutTrace trace;
    const MExtent painted =
        e.draw(canvas.painter(), position, font, false, false, false, false, false);
    EXPECT_EQ(painted, measured);
    EXPECT_EQ(position.x - start.x, measured.width()) << "painted advance differs from the width";
    EXPECT_EQ(position.y, start.y);

    const QRectF ink = canvas.inkBox();
    EXPECT_FALSE(ink.isNull()) << "nothing was painted";
    if (!ink.isNull()) {
        const double tolerance = 1.5 * unitsPerPixel;
        EXPECT_GE(ink.left(), start.x - tolerance);
        EXPECT_LE(ink.right(), start.x + measured.width() + tolerance);
        EXPECT_GE(ink.top(), start.y - measured.descent() - tolerance);
        EXPECT_LE(ink.bottom(), start.y + measured.ascent() + tolerance);
    }

    const auto& boxes = trace.boxes();
    ASSERT_FALSE(boxes.empty());
    for (const auto& b : boxes) {
        EXPECT_EQ(b.end.x - b.origin.x, b.extent.width()) << "advance of " << describe(b);
        EXPECT_EQ(b.end.y, b.origin.y) << describe(b);
        if (b.parent < 0)
            continue;
        const auto& p = boxes[static_cast<size_t>(b.parent)];
        EXPECT_TRUE(contains(boxOf(p.origin, p.extent), boxOf(b.origin, b.extent)))
            << describe(b) << "\n  sticks out of " << describe(p);
    }
}

void collectTypes(const MExpression& e, std::set<int>& types)
{
    types.insert(e.nodeType());
    for (int i = 0; i < e.childCount(); ++i) {
        if (e.child(i) != nullptr)
            collectTypes(*e.child(i), types);
    }
}

// Restores the notation settings a test changes.
struct NotationGuard
{
    ~NotationGuard() { MNotationSettings::resetToDefaults(); }
};

} // namespace

// ---- Corpus -------------------------------------------------------------------

TEST(ExpressionDrawingCorpus, CoversEveryNodeTypeWithoutPayload)
{
    ASSERT_GE(corpus().size(), 200u);
    std::set<int> types;
    for (const CorpusEntry& entry : corpus()) {
        const MExpression e = build(entry);
        collectTypes(e, types);
    }
    const int expected[] = {10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25, 26,
                            27, 28, 29, 30, 32, 33, 34, 35, 36, 38, 39, 40, 41, 45, -99};
    for (int type : expected)
        EXPECT_TRUE(types.count(type)) << "no node of type " << type;
}

TEST(ExpressionDrawingCorpus, EveryExpressionPaintsWhatItMeasures)
{
    NotationGuard guard;
    for (const CorpusEntry& entry : corpus()) {
        const MExpression e = build(entry);
        const bool floor = e.containsType(MExpression::GreatestInteger);
        const bool combinatorics =
            e.containsType(MExpression::Permutations) || e.containsType(MExpression::Combinations);
        for (int greatInt : {3, 2, 1}) {
            for (int comb : {0, 1}) {
                if ((greatInt != 3 && !floor) || (comb != 0 && !combinatorics))
                    continue;
                MNotationSettings::setGreatIntStyle(greatInt);
                MNotationSettings::setCombinatoricsStyle(comb);
                checkContract(e, entry.label + " (GreatIntStyle " + std::to_string(greatInt) +
                                     ", CombinatoricsStyle " + std::to_string(comb) + ")");
            }
        }
    }
}

TEST(ExpressionDrawingCorpus, BuiltTreesAndOtherSizesKeepTheContract)
{
    for (const auto& c : builtCases())
        checkContract(c.second, c.first);
    // Odd and even pen widths, small and large fonts.
    for (int size : {100, 130, 260, 333, 480}) {
        const QFont font = scaledFont(defaultMathFont(), size, 240);
        for (const char* text : {"abs(x-1)/2", "norm(x)", "int(x/(x+1))", "sqrt(x)+root(3,x)",
                                 "lim(x,0,1/x,1)*compose(f,g)", "leibniz(2,y,x)", "perm(5,3)",
                                 "sin(x)^2+log(2,x)", "lagrange(3,f)+lagrange(n,g)"})
            checkContract(MExpression(text), std::string(text) + " at " + std::to_string(size),
                          font);
    }
}

TEST(ExpressionDrawingCorpus, AbsurdSizesAndPositionsStayInRange)
{
    // A font beyond 100 inches is drawn at 100 inches.
    QFont huge = defaultMathFont();
    huge.setPixelSize(1000000000);
    const MExpression e("int(x/(x+1))+sqrt(lim(x,0,x^2))");
    CPoint origin(0, 0);
    const MExtent atBound = e.draw(nullptr, origin, scaledFont(defaultMathFont(), 600, 1), false,
                                   false, false, true, false);
    EXPECT_EQ(e.draw(nullptr, origin, huge, false, false, false, true, false), atBound);

    // A sum of a thousand 35-inch addends: its extent is bounded, and
    // painting it, even far out, ends where its width says.
    MExpression sum(MExpression::Sum, new MExpression("x/2"), new MExpression("abs(x)"));
    for (int i = 0; i < 1000; ++i)
        sum.childArray().append(new MExpression("lim(x,0,x)"));
    const QFont large = scaledFont(defaultMathFont(), 50000, 240);
    TwipsCanvas canvas(20, 20);
    const MExtent big = sum.draw(canvas.painter(), origin, large, false, false, false, true, false);
    EXPECT_EQ(big.width(), 1 << 26);
    for (int x : {0, INT_MAX - 5, INT_MIN + 5}) {
        CPoint at(x, -100);
        EXPECT_EQ(sum.draw(canvas.painter(), at, large, false, false, false, false, false), big);
        EXPECT_EQ(at.x, saturatingAdd(x, big.width()));
    }
}

// ---- Layout rules -----------------------------------------------------------------

namespace {

class DrawingRules : public ::testing::Test
{
protected:
    DrawingRules() : canvas(40, 40), font(defaultMathFont()) {}

    MExtent measure(const MExpression& e, const QFont& f)
    {
        CPoint o(0, 0);
        return e.draw(canvas.painter(), o, f, false, false, false, true, false);
    }
    int width(const char* text) { return measure(MExpression(text), font).width(); }
    int width(const MExpression& e) { return measure(e, font).width(); }
    int textWidth(const QFont& f, const QString& text)
    {
        CPoint o(0, 0);
        return drawTextRun(canvas.painter(), f, text, o, true).width();
    }
    int parenWidth(const MExtent& content)
    {
        CPoint o(0, 0);
        return drawStretchedParen(canvas.painter(), o, font, content, true, true).width() +
               drawStretchedParen(canvas.painter(), o, font, content, false, true).width();
    }
    int m(int k) { return mulDiv(k, fontPixelSize(font), 240); }
    int space() { return spaceWidth(canvas.painter(), font); }
    QString glyph(int code) { return symbolGlyph(code); }

    TwipsCanvas canvas;
    QFont font;
    NotationGuard guard;
};

} // namespace

TEST_F(DrawingRules, SumsShowOneSignBetweenAddends)
{
    const QFont sf = symbolFont(font, false);
    const int between = textWidth(sf, " ") + textWidth(sf, glyph(12) + " ");
    EXPECT_EQ(width("x-y"), width("x") + between + width("y"));
    EXPECT_EQ(width("x+y"),
              width("x") + textWidth(sf, " ") + textWidth(sf, glyph(11) + " ") + width("y"));
    // A quotient before the sign keeps half a space more.
    EXPECT_EQ(width("x/2+y"), width("x/2") + textWidth(sf, " ") +
                                  spaceWidth(canvas.painter(), sf) / 2 +
                                  textWidth(sf, glyph(11) + " ") + width("y"));
    // A first addend -1/2 is parenthesized only under code 301.
    MExpression plain("-1/2+x");
    MExpression boxed("-1/2+x");
    boxed.setDisplayCodeEverywhere(MExpression::NegativeInParens);
    EXPECT_EQ(width(boxed) - width(plain), parenWidth(measure(MExpression("-1/2"), font)));
}

TEST_F(DrawingRules, QuotientsStackedAndOnOneLine)
{
    const QFont sf = symbolFont(font, false);
    const MExtent x = measure(MExpression("x"), font);
    const MExtent two = measure(MExpression("2"), font);
    const int bar = qMax(x.width(), two.width()) + 2 * m(20);
    EXPECT_EQ(width("x/2"), bar);
    // A negative numerator over a positive denominator: a leading minus and
    // 3/4 of a space before the bar; style 103 draws no lead.
    const int lead = textWidth(sf, glyph(12)) + 3 * space() / 4;
    EXPECT_EQ(width("-x/2"), lead + bar);
    MExpression auto103("-x/2");
    auto103.setDisplayCodeEverywhere(MExpression::QuotientAuto);
    EXPECT_EQ(width(auto103), qMax(width("-x"), two.width()) + 2 * m(20));
    // Style 102: numerator, a space, the division sign, a space, denominator;
    // a sum in the denominator is parenthesized.
    MExpression inline102("x/(x+1)");
    inline102.setDisplayCodeEverywhere(MExpression::QuotientInline);
    const MExtent sum = measure(MExpression("x+1"), font);
    EXPECT_EQ(width(inline102),
              x.width() + 2 * space() + textWidth(sf, glyph(18)) + sum.width() + parenWidth(sum));
    // The stacked extent reaches from the numerator's top to the denominator's bottom.
    const MExtent q = measure(MExpression("x/2"), font);
    EXPECT_EQ(q.ascent(), fractionNumeratorRaise(canvas.painter(), font) + x.height());
    EXPECT_EQ(q.descent(), fractionDenominatorDrop(canvas.painter(), font) + two.height());
}

TEST_F(DrawingRules, PowersTrigPowersAndInverseFunctions)
{
    const QFont small = smallerFont(font);
    const int t = spaceWidth(canvas.painter(), small) / 3;
    const int smallTwo = measure(MExpression("2"), small).width();
    EXPECT_EQ(width("x^2"), width("x") + t + smallTwo);
    // sin^2 x: the exponent follows the name, then a space and the argument.
    const int sinName = textWidth(font, "sin");
    EXPECT_EQ(width("sin(x)^2"), sinName + t + smallTwo + space() + width("x"));
    EXPECT_EQ(width("sin(x)"), sinName + space() + width("x"));
    // The inverse sine is the sine with the superscript -1.
    const int minusOne = measure(MExpression(-1), small).width();
    EXPECT_EQ(width("asin(x)"), sinName + t + minusOne + space() + width("x"));
    EXPECT_EQ(width("acot(x)"), textWidth(font, "cot") + t + minusOne + space() + width("x"));
    // Sums, products and trigonometric arguments are parenthesized.
    const MExtent sum = measure(MExpression("x+1"), font);
    EXPECT_EQ(width("cos(x+1)"), textWidth(font, "cos") + space() + sum.width() + parenWidth(sum));
    const MExtent sinx = measure(MExpression("sin(x)"), font);
    EXPECT_EQ(width("sin(sin(x))"), sinName + space() + sinx.width() + parenWidth(sinx));
}

TEST_F(DrawingRules, FactorialsAbsoluteValuesAndFloorSigns)
{
    const int bang = textWidth(scaledFont(font, 11, 10), "!");
    EXPECT_EQ(width("factorial(n)"), width("n") + bang);
    const MExtent sum = measure(MExpression("n+1"), font);
    EXPECT_EQ(width("factorial(n+1)"), sum.width() + parenWidth(sum) + bang);

    // Bars: g + w + g on each side of the argument, for odd and even pens.
    for (int size : {240, 260, 250, 190}) {
        SCOPED_TRACE(size);
        const QFont f = scaledFont(font, size, 240);
        auto mm = [&](int k) { return mulDiv(k, size, 240); };
        const MExtent a = measure(MExpression("x"), f);
        const MExtent bars = measure(MExpression("abs(x)"), f);
        EXPECT_EQ(bars, MExtent(a.width() + 4 * mm(50) + 2 * mm(12), a.height() + 2 * mm(10),
                                a.descent() + mm(10)));
        EXPECT_EQ(measure(MExpression("norm(x)"), f), bars);
        // Floor signs (the default notation) around the argument grown by 2/3 of a space.
        const int k = 2 * spaceWidth(canvas.painter(), f) / 3;
        const MExtent floor = measure(MExpression("int(x)"), f);
        EXPECT_EQ(floor, MExtent(a.width() + 2 * (mm(50) + mm(12) + 2 * mm(20)),
                                 a.height() + 2 * k + 2 * mm(10), a.descent() + k + mm(10)));
    }
}

TEST_F(DrawingRules, GreatestIntegerNotations)
{
    const MExpression e("int(x)");
    MExtent grown = measure(MExpression("x"), font);
    const int k = 2 * space() / 3;
    grown.grow(0, 2 * k, k);
    CPoint o(0, 0);
    const int single =
        drawStretchedBracket(canvas.painter(), font, "[", o, grown, true, true, 15, 0.0).width() +
        drawStretchedBracket(canvas.painter(), font, "]", o, grown, true, true, 15, 0.0).width();
    MNotationSettings::setGreatIntStyle(1);
    EXPECT_EQ(measure(e, font).width(), single + grown.width());
    MNotationSettings::setGreatIntStyle(7); // read as 1
    EXPECT_EQ(measure(e, font).width(), single + grown.width());
    MNotationSettings::setGreatIntStyle(2);
    const int q =
        drawStretchedBracket(canvas.painter(), font, "[", o, grown, true, true, 0, 0.0).width();
    const int q2 =
        drawStretchedBracket(canvas.painter(), font, "]", o, grown, true, true, 0, 0.0).width();
    EXPECT_EQ(measure(e, font).width(), 2 * q + 2 * q2 + grown.width() - 2 * (3 * q / 5));
}

TEST_F(DrawingRules, RootsAndLogarithms)
{
    const int mw = mWidth(canvas.painter(), font);
    const MExtent x = measure(MExpression("x"), font);
    const MExtent square = measure(MExpression("sqrt(x)"), font);
    EXPECT_EQ(square.width(), mw / 6 + mw + x.width() + 2 * (mw / 10));
    EXPECT_EQ(square.descent(), x.descent());
    EXPECT_EQ(square.height(), x.height() + 2 * (mw / 10));
    // A wide index pushes the sign right by its excess over 15/20 of "m".
    const int ten = measure(MExpression("10"), smallerFont(font)).width();
    EXPECT_EQ(width("root(10,x)") - square.width(), qMax(0, ten - 15 * mw / 20));
    EXPECT_EQ(width("root(4/2,x)"), square.width()); // an index equivalent to 2 is not shown

    // log and ln without a base: the argument 2g after the name.
    const QFont small = smallerFont(font);
    const int g = halfXWidth(canvas.painter(), small);
    EXPECT_EQ(width("log(10,x)"), textWidth(font, "log") + 2 * g + x.width());
    EXPECT_EQ(width("ln(x)"), textWidth(font, "ln") + 2 * g + x.width());
    const int two = measure(MExpression("2"), small).width();
    EXPECT_EQ(width("log(2,x)"), textWidth(font, "log") + two + 3 * g + x.width());
    const MExtent sum = measure(MExpression("x+1"), font);
    EXPECT_EQ(width("ln(x+1)"), textWidth(font, "ln") + 2 * g + sum.width() + parenWidth(sum));
}

TEST_F(DrawingRules, ProductSignsAndGaps)
{
    const QFont sf = symbolFont(font, false);
    const int dot = textWidth(sf, " " + glyph(16) + " ");
    EXPECT_EQ(width("2*3"), width("2") + dot + width("3"));
    EXPECT_EQ(width("2*x"), width("2") + width("x")); // juxtaposed
    EXPECT_EQ(width("x*ln(x)"), width("x") + space() / 2 + width("ln(x)"));
    // Half a space also keeps a function's name from running into the factor
    // before it.
    EXPECT_EQ(width("x*sin(x)"), width("x") + space() / 2 + width("sin(x)"));
    EXPECT_EQ(width("sin(x)*cos(x)"), width("sin(x)") + space() / 2 + width("cos(x)"));
    EXPECT_EQ(width("x*sin(x)^2"), width("x") + space() / 2 + width("sin(x)^2"));
    MExpression cross("2*3");
    cross.setDisplayCodeEverywhere(MExpression::ProductCross);
    EXPECT_EQ(width(cross), width("2") + textWidth(sf, " " + glyph(17) + " ") + width("3"));
    MExpression none("2*3");
    none.setDisplayCodeEverywhere(MExpression::ProductNoSign);
    const MExtent two = measure(MExpression("2"), font);
    const MExtent three = measure(MExpression("3"), font);
    EXPECT_EQ(width(none), two.width() + parenWidth(two) + three.width() + parenWidth(three));
    // A leading 1 leaves nothing, a leading -1 a minus sign.
    EXPECT_EQ(width("1*x"), width("x"));
    EXPECT_EQ(width("-1*x"), width("-x"));
}

// A negative operand of a product, a difference, a division or a function
// stands in parentheses, so that two signs never stand side by side: each
// case is its positive twin, plus the operand's sign and the parentheses.
TEST_F(DrawingRules, NegativeOperandsStandInParentheses)
{
    struct Case
    {
        const char* text;
        const char* positive;
        const char* operand;
        const char* positiveOperand;
        int code;
    };
    const Case cases[] = {
        {"-1*(-3)", "-1*3", "-3", "3", 0},
        {"2*(-3)", "2*3", "-3", "3", 0},
        {"x*(-1/2)", "x*(1/2)", "-1/2", "1/2", 0},
        {"3-(-x)", "3-x", "-x", "x", 0},
        {"x-2(-3)", "x-2*3", "-3", "3", 0},
        {"sin(-30)", "sin(30)", "-30", "30", 0},
        {"ln(-x)", "ln(x)", "-x", "x", 0},
        {"log(2, -x)", "log(2, x)", "-x", "x", 0},
        {"x/(-3)", "x/3", "-3", "3", MExpression::QuotientInline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MExpression e(c.text);
        MExpression positive(c.positive);
        if (c.code != 0) {
            e.setDisplayCodeEverywhere(c.code);
            positive.setDisplayCodeEverywhere(c.code);
        }
        const MExtent operand = measure(MExpression(c.operand), font);
        EXPECT_EQ(width(e), width(positive) + operand.width() + parenWidth(operand) -
                                width(c.positiveOperand));
    }
}

// Around one line of text a bracket is the text font's own: its advance, not
// a glyph stretched to a taller line; taller content gets a taller one.
TEST_F(DrawingRules, BracketsAroundOneLineAreTheTextsOwn)
{
    const int own = textWidth(font, "(") + textWidth(font, ")");
    for (const char* text : {"x+1", "-2", "x", "x*y", "2i"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parenWidth(measure(MExpression(text), font)), own);
    }
    EXPECT_EQ(width("(x+1)^2"), width("x+1") + own + width("x^2") - width("x"));
    const MExtent tall = measure(MExpression("(x+1)/2"), font);
    EXPECT_NE(parenWidth(tall), own);
}

TEST_F(DrawingRules, LimitsCompositionsAndDerivatives)
{
    // A one-sided limit is wider than the two-sided one by its small sign.
    const int twoSided = width("lim(x,0,1/x)");
    const int right = width("lim(x,0,1/x,1)");
    const int left = width("lim(x,0,1/x,-1)");
    EXPECT_GT(right, twoSided);
    EXPECT_GT(left, twoSided);
    // The body is parenthesized when it is a sum, not when a stacked quotient.
    const MExtent sum = measure(MExpression("x+1"), font);
    EXPECT_EQ(width("lim(x,0,x+1)") - width("lim(x,0,y)"),
              sum.width() + parenWidth(sum) - width("y"));
    // A limit that misses its body shows "Invalid Limit".
    const MExpression broken(MExpression::Limit, new MExpression("x"), new MExpression("0"));
    CPoint o(0, 0);
    EXPECT_EQ(measure(broken, font),
              MFancyText("Invalid Limit", font).draw(canvas.painter(), o, true));

    // Two rings for three parts: " ", ring, " " between parts.
    const int ring = spaceWidth(canvas.painter(), symbolFont(font, false));
    const int joint = 2 * textWidth(font, " ") + ring;
    EXPECT_EQ(width("compose(f,g,h)"), width("f") + width("g") + width("h") + 2 * joint);
    const MExtent g1 = measure(MExpression("g+1"), font);
    EXPECT_EQ(width("compose(f,g+1)"), width("f") + joint + g1.width() + parenWidth(g1));
    EXPECT_EQ(width("compose(f^2,g)"), width("f^2") + joint + width("g"));

    // Primes for orders 1-3, a parenthesized superscript beyond.
    const int c = spaceWidth(canvas.painter(), smallerFont(font));
    EXPECT_EQ(width("lagrange(3,f)"), width("f") + textWidth(italicFont(font), "'''") + c / 2);
    EXPECT_EQ(width("lagrange(1,f,x)"), width("f") + textWidth(italicFont(font), "'") + c / 2);
    EXPECT_GT(width("lagrange(4,f)"), width("f^4"));

    // dy/dx: a rule 40 longer than the wider part, an extent 48 wider.
    const MExtent dydx = measure(MExpression("leibniz(1,y,x)"), font);
    EXPECT_EQ(dydx.width(), qMax(width("dy"), width("dx")) + m(48));
}

TEST_F(DrawingRules, CombinatoricsNotations)
{
    const QFont small = smallerFont(font);
    const MExpression p("perm(5,3)");
    const MExpression c("comb(5,3)");
    CPoint o(0, 0);
    const int d = drawTextRun(canvas.painter(), italicFont(font), "P", o, true).descent();
    const int letters = textWidth(italicFont(font), "C") - textWidth(italicFont(font), "P");
    MNotationSettings::setCombinatoricsStyle(0);
    EXPECT_EQ(measure(c, font).width() - measure(p, font).width(), letters + d / 4);
    EXPECT_EQ(measure(p, font).width(), measure(MExpression("5"), small).width() + d / 4 +
                                            textWidth(italicFont(font), "P") +
                                            measure(MExpression("3"), small).width());
    MNotationSettings::setCombinatoricsStyle(1);
    const MExtent content = measure(MExpression("5"), font) + measure(MExpression("3"), font);
    EXPECT_EQ(measure(p, font).width(), textWidth(italicFont(font), "P") + parenWidth(content) +
                                            content.width() + textWidth(font, ", "));
}

// ---- The measurement cache -------------------------------------------------------

TEST_F(DrawingRules, CacheNeverAnswersForOtherSettings)
{
    // Each setting measured on a fresh tree is what a tree measured before
    // under the other settings must give too.
    const char* text = "int(x)+comb(n,r)";
    auto fresh = [&] { return measure(MExpression(text), font); };
    const MExpression reused(text);
    for (int greatInt : {3, 1, 2, 3}) {
        for (int comb : {0, 1, 0}) {
            MNotationSettings::setGreatIntStyle(greatInt);
            MNotationSettings::setCombinatoricsStyle(comb);
            EXPECT_EQ(measure(reused, font), fresh()) << greatInt << " " << comb;
        }
    }
    // Symbols in Unicode are another setting.
    const MExpression sum("x-y");
    const MExtent symbolFontExtent = measure(sum, font);
    setUnicodeSymbolMode(true);
    EXPECT_EQ(measure(sum, font), measure(MExpression("x-y"), font));
    setUnicodeSymbolMode(false);
    EXPECT_EQ(measure(sum, font), symbolFontExtent);
}

// A layout reads the notation once: the settings may change on another thread
// while it runs, and its extent is cached under the settings it read.
TEST_F(DrawingRules, ANotationScopePinsTheSettingsItBeganWith)
{
    const char* text = "int(x)+comb(n,r)";
    MNotationSettings::setGreatIntStyle(3);
    MNotationSettings::setCombinatoricsStyle(0);
    const MExtent before = measure(MExpression(text), font);
    const MExpression reused(text);
    {
        const MNotationScope outer;
        MNotationSettings::setGreatIntStyle(1);
        MNotationSettings::setCombinatoricsStyle(1);
        setUnicodeSymbolMode(true);
        const MNotationScope inner;
        EXPECT_EQ(MNotationSettings::effectiveGreatIntStyle(), 3);
        EXPECT_FALSE(MNotationSettings::combinatoricsFunctionForm());
        EXPECT_FALSE(unicodeSymbolMode());
        EXPECT_EQ(measure(reused, font), before);
    }
    EXPECT_EQ(MNotationSettings::effectiveGreatIntStyle(), 1);
    EXPECT_TRUE(MNotationSettings::combinatoricsFunctionForm());
    EXPECT_TRUE(unicodeSymbolMode());
    EXPECT_EQ(measure(reused, font), measure(MExpression(text), font));
    EXPECT_NE(measure(reused, font), before);
    setUnicodeSymbolMode(false);
}

TEST_F(DrawingRules, CacheKeepsTheNodeExtentAcrossParenthesizedAndPaintingCalls)
{
    const MExpression e("x+1");
    const MExtent plain = measure(e, font);
    CPoint o(0, 0);
    const MExtent wrapped = e.draw(canvas.painter(), o, font, true, false, false, true, false);
    EXPECT_EQ(wrapped, e.draw(canvas.painter(), o, font, true, false, false, true, false));
    EXPECT_EQ(wrapped.width(), plain.width() + parenWidth(plain));
    EXPECT_EQ(e.cachedExtent(), plain);
    EXPECT_EQ(measure(e, font), plain);
    // Another font or option measures anew.
    const MExtent big = measure(e, scaledFont(font, 2, 1));
    EXPECT_GT(big.width(), plain.width());
    EXPECT_EQ(measure(e, font), plain);
    const MExpression negative("-x/2");
    const MExtent signedExtent = measure(negative, font);
    const MExtent unsignedExtent =
        negative.draw(canvas.painter(), o, font, false, true, false, true, false);
    EXPECT_LT(unsignedExtent.width(), signedExtent.width());
    EXPECT_EQ(measure(negative, font), signedExtent);
}

// ---- Threads --------------------------------------------------------------------

TEST(ExpressionDrawingThreads, WorkersMeasureAndPaintLikeTheGuiThread)
{
    std::vector<MExtent> expected;
    for (const CorpusEntry& entry : corpus())
        expected.push_back(build(entry).measure());

    const int workers = 4;
    std::vector<std::vector<MExtent>> measured(workers);
    std::vector<int> advanceFaults(workers, 0);
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            // Each worker builds its own trees and paints on its own image.
            QImage image(800, 300, QImage::Format_ARGB32_Premultiplied);
            image.fill(0);
            QPainter painter(&image);
            for (const CorpusEntry& entry : corpus()) {
                const MExpression e = build(entry);
                CPoint origin(100, -1500);
                const MExtent m = e.draw(&painter, origin, true);
                measured[w].push_back(m);
                const MExtent p = e.draw(&painter, origin, false);
                if (p != m || origin.x != 100 + m.width())
                    ++advanceFaults[w];
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (int w = 0; w < workers; ++w) {
        EXPECT_EQ(advanceFaults[w], 0);
        EXPECT_EQ(measured[w], expected) << "worker " << w;
    }
}

// Pages drawn on several threads may share one tree. Two threads measure the
// same trees at once, each in its own font, while a third copies them (which
// reads their caches) and measures the copies: every measurement is the one
// its own font gives, never the other thread's, nor a torn mix.
TEST(ExpressionDrawingThreads, SharedTreesMeasureInTwoFontsAtOnce)
{
    std::vector<MExpression> trees;
    for (const char* text : {"x", "2x^2 - 3x + 1", "(x + 1)/(x - 2)", "sqrt(x^2 + 1)", "sin(2x)^2",
                             "log(2, x + 3)", "|x - 4|", "e^(-x^2)"})
        trees.emplace_back(text);
    const auto fontOf = [](int worker) {
        return worker == 0 ? defaultMathFont() : scaledFont(defaultMathFont(), 3, 2);
    };
    const auto measureIn = [](const MExpression& e, const QFont& font) {
        CPoint origin(0, 0);
        return e.draw(nullptr, origin, font, false, false, false, true, false);
    };
    std::vector<MExtent> expected[2];
    for (int worker = 0; worker < 2; ++worker) {
        for (const MExpression& e : trees)
            expected[worker].push_back(measureIn(MExpression(e), fontOf(worker)));
        ASSERT_NE(expected[worker][1], MExtent());
    }

    const int calls = 20000;
    int wrong[3] = {0, 0, 0};
    std::atomic<int> ready{0};
    const auto startTogether = [&] {
        ++ready;
        while (ready.load() < 3)
            std::this_thread::yield();
    };
    auto measureShared = [&](int worker) {
        const QFont font = fontOf(worker);
        startTogether();
        for (int call = 0; call < calls; ++call) {
            const size_t i = size_t(call) % trees.size();
            if (measureIn(trees[i], font) != expected[worker][i])
                ++wrong[worker];
        }
    };
    auto copyAndMeasure = [&] {
        const QFont font = fontOf(0);
        startTogether();
        for (int call = 0; call < calls / 4; ++call) {
            const size_t i = size_t(call) % trees.size();
            if (measureIn(MExpression(trees[i]), font) != expected[0][i])
                ++wrong[2];
        }
    };
    std::thread first(measureShared, 0);
    std::thread second(measureShared, 1);
    std::thread third(copyAndMeasure);
    first.join();
    second.join();
    third.join();
    EXPECT_EQ(wrong[0], 0);
    EXPECT_EQ(wrong[1], 0);
    EXPECT_EQ(wrong[2], 0);
}

// ---- Depth ------------------------------------------------------------------------

// Trees built in code can nest far deeper than parsed or loaded ones. Drawing
// and the text writers stop at a fixed depth and show the rest as an illegal
// node: no overflow of the stack, on the GUI thread or a worker, and painting
// still gives what measuring gave.
TEST(ExpressionDrawingDepth, TreesDeeperThanTheWalkLimitDrawAndWriteSafely)
{
    using E = MExpression;
    const auto chain = [](int type, int depth) {
        MExpression tree("x");
        for (int i = 0; i < depth; ++i) {
            if (type == E::Sum || type == E::Quotient || type == E::Power)
                tree = E(type, new E(std::move(tree)), new E(2));
            else if (type == E::Root)
                tree = E(type, new E(3), new E(std::move(tree)));
            else
                tree = E(type, new E(std::move(tree)));
        }
        return tree;
    };
    auto check = [&](int type) {
        SCOPED_TRACE(type);
        const MExpression deep = chain(type, 7500);
        TwipsCanvas canvas(200, 100);
        CPoint origin(0, 0);
        const MExtent measured = deep.draw(canvas.painter(), origin, true);
        EXPECT_GT(measured.width(), 0);
        const MExtent painted = deep.draw(canvas.painter(), origin, false);
        EXPECT_EQ(painted, measured);
        EXPECT_EQ(origin.x, measured.width());
        EXPECT_TRUE(deep.editableText(false).Find("Illegal") >= 0);
        EXPECT_TRUE(deep.plainText().Find("Illegal") >= 0);
        EXPECT_TRUE(deep.markupText(0).Find("Illegal") >= 0);
        // Within the limit nothing is cut.
        const MExpression shallow = chain(type, 300);
        EXPECT_LT(shallow.editableText(false).Find("Illegal"), 0);
        EXPECT_LT(shallow.markupText(1).Find("Illegal"), 0);
    };
    for (int type : {E::Sum, E::Quotient, E::Power, E::Root, E::Sine})
        check(type);
    // A worker's stack is no deeper than the GUI thread's.
    std::thread worker(check, E::AbsoluteValue);
    worker.join();
}

// ---- Signs as a PDF reads them -------------------------------------------------

// The text a page gets: a negative addend after a sign is subtracted in the
// drawing as in the markup, and stroked signs leave their characters, so that
// no two signs meet. Runs on other baselines (a numerator) stand after "|".
TEST(ExpressionDrawingText, AddendsAreSubtractedAndStrokesLeaveTheirSigns)
{
    using E = MExpression;
    const E minusThreeI(MNumber(-3, true));
    const E nested(E::Sum, new E(E::Quotient, new E(1), new E("x")),
                   new E(E::Sum, new E("-v"), new E(8)));
    const struct
    {
        const char* name;
        E expression;
        const char* drawn;
    } cases[] = {
        {"3 + (-3i)(sqrt 3)", E(3) + minusThreeI * E("sqrt(3)"), "3 \u2212 3i\u221a3"},
        {"3 + (-3i)/2", E(3) + E(E::Quotient, new E(minusThreeI), new E(2)), "3 \u2212 |3i|2"},
        {"1/x + (-v + 8)", nested, "1|x| \u2212 v + 8"},
        {"-floor(-2x) - 2", E("-int(-2x)-2"), "\u2212\u230a\u22122x\u230b \u2212 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawntext::drawnText(c.expression, QStringLiteral("|")).toStdString(),
                  QString::fromUtf8(c.drawn).toStdString())
            << c.name;
}

} // namespace expression_drawing_test
