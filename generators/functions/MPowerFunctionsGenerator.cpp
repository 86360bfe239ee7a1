/*
 * Builds power-function questions f(x) = k·x^p. buildQuestion picks one of ten kinds: for the
 * question itself from the enabled exponent options, and for a wrong choice any kind other than
 * the question's. drawPower and drawConstant then draw p and k, and buildQuestion applies the sign
 * of p for the negative kinds. answerLines maps the kind to one of six property rows and writes
 * the asked properties as text and intervals; when sketching is asked, the same lines label the
 * graphs. m_lastKind carries the question's kind into the later variant calls. directionsFor turns
 * the asked properties into one sentence.
 */
#include "generators/functions/MPowerFunctionsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/numbers/MTerm.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MLabel.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <QByteArray>

#include <cmath>
#include <memory>
#include <utility>

namespace {

// Colours are 0x00BBGGRR.
constexpr int kOverlayCurve = 0x0505F0;
constexpr int kRed = 0x0000FF;
constexpr int kCurve = 0xAA0000;
constexpr int kMark = 0xFF0000;

MExpression number(int n)
{
    return MExpression(n);
}

MExpression quotient(int a, int b)
{
    return number(a) / number(b);
}

MExpression infinity()
{
    return MExpression(MTerm(char(3), 1, 1));
}

MExpression minusInfinity()
{
    return -infinity();
}

MMathObject pair(const MExpression& a, const MExpression& b)
{
    return MMathObject(MOrderedPair(a, b));
}

const MExpression& variableX()
{
    static const MExpression x("x");
    return x;
}

MExpression fOfX()
{
    return makeEvaluation(MExpression("f"), variableX());
}

// The end-behavior line "limit of f(x) as x approaches approach equals value", built on x and
// f(x).
MMathObject limitEquation(const MExpression& approach, const MExpression& value)
{
    return MMathObject(MEquation(makeLimit(variableX(), approach, fOfX(), 0), value));
}

// Kinds with the same lines for every property but the power and constant.
int propertyRow(int kind)
{
    // Maps kind 5 to 0, 4 to 1, 8 to 2 and 7 to 3, and leaves 0, 1, 2, 3, 6 and 9 as they are, so
    // every row is one of those six. Example: kind 5 (even over odd, such as 2/3) gets the lines
    // of kind 0 (an even integer such as x^2): all reals for the domain, from zero up for the
    // range.
    switch (kind) {
    case 5:
        return 0;
    case 4:
        return 1;
    case 8:
        return 2;
    case 7:
        return 3;
    default:
        return kind;
    }
}

// A square graph spanning -8..8 on both axes, size units wide and tall, with its axes labelled x
// and f(x). Axes and grid are added only when asked, so the answer overlay carries just the curve
// and its label.
std::unique_ptr<MGeometryGraph> graphNamed(const char* name, int size, bool axes)
{
    auto graph = std::make_unique<MGeometryGraph>(-8, 8, -8, 8, size, size, CString(name));
    graph->setXVariable("x");
    graph->setYVariable("f(x)");
    if (axes)
        graph->buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
    return graph;
}

} // namespace

M_IMPLEMENT_SERIAL(MPowerFunctionsGenerator, CObject, 1)

MPowerFunctionsGenerator::MPowerFunctionsGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Power Functions");
}

MPowerFunctionsGenerator::~MPowerFunctionsGenerator() = default;

// Returns the power without its sign; buildQuestion negates it for kinds 2, 3, 7, 8 and 9. Kinds 0
// and 2 get 2·randomInt(1, 4), and kinds 1 and 3 get one more than that. The fraction kinds draw
// by shape: 4 and 7 odd over odd, 5 and 8 even over odd, 6 and 9 odd over even.
MExpression MPowerFunctionsGenerator::drawPower(int kind)
{
    MExpression p;
    switch (kind) {
    case 0:
    case 2:
        p = number(2 * randomInt(1, 4));
        break;
    case 1:
    case 3:
        p = number(2 * randomInt(1, 4) + 1);
        break;
    default:
        // Up to kDraws tries. A power that cannot be evaluated is kept as it is. If every try
        // comes out whole, the last one is returned. Example: a = 1, b = 1 gives 3/3, which
        // simplifies to 1 and is drawn again.
        for (int i = 0; i < kDraws; ++i) {
            const int shape = kind == 4 || kind == 7 ? 4 : kind == 5 || kind == 8 ? 5 : 6;
            if (shape == 4) {
                const int a = randomInt(1, 3);
                const int b = randomInt(0, 3);
                p = quotient(2 * b + 1, 2 * a + 1);
            } else if (shape == 5) {
                const int a = randomInt(1, 3);
                const int g = randomInt(1, 4);
                p = quotient(2 * g, 2 * a + 1);
            } else {
                const int g = randomInt(1, 4);
                const int a = randomInt(1, 3);
                p = quotient(2 * a + 1, 2 * g);
            }
            p.simplifyWith(600);
            // A quotient that is a whole number (3/3, 6/3) is drawn again.
            double v = 0;
            if (!(p.evaluate(v) && v == std::floor(v)))
                break;
        }
        break;
    }
    return p;
}

MExpression MPowerFunctionsGenerator::drawConstant(int kind, const MExpression& p)
{
    // p is still unsigned here, so each test compares it with a positive fraction.
    auto is = [&p](int a, int b) { return p.isEquivalent(quotient(a, b)); };
    // Kinds 7, 8 and 9 narrow the constant's range for certain powers. Example: kind 9 with p =
    // 1/2 draws from 5..9, and with 5/8 from 1..9. Every other kind takes a whole number with
    // randomChance(75), and otherwise takes 1/2 or 1/3 on a coin flip. Every result is positive.
    switch (kind) {
    case 7:
        if (is(1, 3) || is(1, 5) || is(1, 7))
            return number(randomInt(6, 9));
        if (is(3, 5))
            return number(randomInt(2, 9));
        if (is(3, 7))
            return number(randomInt(5, 9));
        return number(randomInt(2, 9));
    case 8:
        return number(randomInt(3, 9));
    case 9:
        if (is(1, 2))
            return number(randomInt(5, 9));
        if (is(5, 8))
            return number(randomInt(1, 9));
        return number(randomInt(4, 9));
    default:
        if (randomChance(75))
            return number(randomInt(1, 9));
        return randomChance(50) ? quotient(1, 2) : quotient(1, 3);
    }
}

// Writes one block per asked property, always in the order power and constant, domain and range,
// intercepts, end behavior, continuity, increase and decrease. After the first block, every
// interval depends only on the kind's row and not on p or k.
MMathList MPowerFunctionsGenerator::answerLines(const MPowerFunctionsOptionsRecord& o, int kind,
                                                const MExpression& p, const MExpression& k,
                                                const MExpression& body, bool variant) const
{
    (void)body;
    const int n = o.askedCount();
    const int row = propertyRow(kind);
    const MExpression zero(0);
    const MExpression inf = infinity();
    const MExpression minf = minusInfinity();
    MMathList lines;
    auto text = [&lines](const char* t) { lines.appendObjectToLastLine(MMathObject(t)); };
    auto math = [&lines](const MMathObject& m) { lines.appendObjectToLastLine(m); };
    auto newLine = [&lines](const char* t) { lines.appendObjectLine(MMathObject(t)); };
    // Writes [0, ∞) with the bracket and parenthesis as text around the two ends, since pair()
    // builds an ordered pair of its two ends.
    auto closedFromZero = [&] {
        text("[");
        math(MMathObject(zero));
        text(", ");
        math(MMathObject(inf));
        text(")");
    };
    // The reals without zero, written as (−∞, 0) ∪ (0, ∞).
    auto union0 = [&] {
        math(pair(minf, zero));
        text("\u222A");
        math(pair(zero, inf));
    };
    if (o.constants) {
        newLine("Power: ");
        math(MMathObject(p));
        text("  Constant: ");
        math(MMathObject(k));
    }
    // Rows 0 and 1 (positive integer powers) are defined everywhere. Rows 2 and 3 (negative
    // integers) are defined everywhere but zero. Row 6 starts at zero inclusive, and row 9 takes
    // the default (0, ∞).
    if (o.domainRange) {
        newLine("Domain: ");
        switch (row) {
        case 0:
        case 1:
            math(pair(minf, inf));
            break;
        case 2:
        case 3:
            union0();
            break;
        case 6:
            closedFromZero();
            break;
        default:
            math(pair(zero, inf));
            break;
        }
        // Row 0 and row 6 reach zero, row 1 covers all reals, and row 3 covers all but zero. Rows
        // 2 and 9 fall to the default (0, ∞), because k is always positive.
        newLine("Range: ");
        switch (row) {
        case 0:
        case 6:
            closedFromZero();
            break;
        case 1:
            math(pair(minf, inf));
            break;
        case 3:
            union0();
            break;
        default:
            math(pair(zero, inf));
            break;
        }
    }
    if (o.intercepts) {
        // For a wrong choice this branch applies with randomChance(50), and only when intercepts
        // are the only thing asked or are asked together with continuity alone. It writes drawn
        // intercepts instead of the row's own, so the choice does not simply repeat the answer's
        // lines.
        const bool lookAlike = variant && (n == 1 || (n == 2 && o.continuity)) && randomChance(50);
        if (lookAlike) {
            const int s = randomInt(-1, 1, true);
            const int t = randomInt(-1, 1, true);
            lines.appendObjectLine(MMathObject(variableX()));
            text("-intercept: ");
            math(MMathObject(number(s)));
            text("  ");
            math(MMathObject(MExpression("y")));
            text("-intercept: ");
            math(MMathObject(number(t)));
        } else if (row == 2 || row == 3 || row == 9) {
            newLine("No intercepts");
        } else {
            lines.appendObjectLine(MMathObject(variableX()));
            text("-intercept: ");
            math(MMathObject(zero));
            text("  ");
            math(MMathObject(MExpression("y")));
            text("-intercept: ");
            math(MMathObject(zero));
        }
    }
    // Rows 6 and 9 start at zero, so only the right end is given. Row 6 rises to ∞ and row 9 falls
    // toward 0.
    if (o.endBehavior) {
        lines.appendObjectLine(MMathObject(""));
        switch (row) {
        case 0:
            math(limitEquation(minf, inf));
            text("  ");
            math(limitEquation(inf, inf));
            break;
        case 1:
            math(limitEquation(minf, minf));
            text("  ");
            math(limitEquation(inf, inf));
            break;
        case 2:
        case 3:
            math(limitEquation(minf, zero));
            text("  ");
            math(limitEquation(inf, zero));
            break;
        case 6:
            math(limitEquation(inf, inf));
            break;
        default:
            math(limitEquation(inf, zero));
            break;
        }
    }
    if (o.continuity) {
        // Same look-alike rule as for intercepts, with the two properties swapped.
        const bool lookAlike = variant && (n == 1 || (n == 2 && o.intercepts)) && randomChance(50);
        if (lookAlike) {
            newLine("Infinite discontinuity at ");
            math(MMathObject(MEquation(variableX(), number(randomInt(-1, 1, true)))));
        } else if (row == 2 || row == 3) {
            newLine("Infinite discontinuity at ");
            math(MMathObject(MEquation(variableX(), zero)));
        } else {
            // Row 6 is continuous from zero inclusive, row 9 on (0, ∞), and every other row on all
            // reals.
            newLine("Continuous on ");
            if (row == 6)
                closedFromZero();
            else if (row == 9)
                math(pair(zero, inf));
            else
                math(pair(minf, inf));
        }
    }
    // k is positive, so the sign and parity of p decide the regions. Example: row 2 (x^-2)
    // increases left of zero and decreases right of it. Row 3 lists both of its pieces on a single
    // Decreasing line.
    if (o.increaseDecrease) {
        switch (row) {
        case 0:
            newLine("Increasing: ");
            math(pair(zero, inf));
            newLine("Decreasing: ");
            math(pair(minf, zero));
            break;
        case 1:
            newLine("Increasing: ");
            math(pair(minf, inf));
            break;
        case 2:
            newLine("Increasing: ");
            math(pair(minf, zero));
            newLine("Decreasing: ");
            math(pair(zero, inf));
            break;
        case 3:
            newLine("Decreasing: ");
            math(pair(minf, zero));
            text(", ");
            math(pair(zero, inf));
            break;
        case 6:
            newLine("Increasing: ");
            math(pair(zero, inf));
            break;
        default:
            newLine("Decreasing: ");
            math(pair(zero, inf));
            break;
        }
    }
    return lines;
}

void MPowerFunctionsGenerator::buildQuestion(bool variant)
{
    // The options are read once and used for the kind, the answer lines, the graphs and the
    // spacing.
    const MPowerFunctionsOptionsRecord o = activeOptions();
    int kind = 0;
    if (!variant) {
        kind = randomEnabledIndex(o.positiveInteger, o.positiveInteger, o.negativeInteger,
                                  o.negativeInteger, o.positiveRational, o.positiveRational,
                                  o.positiveRational, o.negativeRational, o.negativeRational,
                                  o.negativeRational);
        m_lastKind = kind;
    } else {
        // A variant tries up to kDraws times for a kind other than the question's. It also refuses
        // 0 against 5 and 5 against 0, since both give row 0 lines. After kDraws failures the last
        // draw stands.
        for (int i = 0; i < kDraws; ++i) {
            kind = randomInt(0, 9);
            const bool twin = (kind == 0 && m_lastKind == 5) || (kind == 5 && m_lastKind == 0);
            if (kind != m_lastKind && !twin)
                break;
        }
    }
    MExpression p = drawPower(kind);
    const MExpression k = drawConstant(kind, p);
    // Negative kinds: kind 8 with a drawn 2/3 gives f(x) = k·x^(-2/3).
    if (kind == 2 || kind == 3 || kind >= 7)
        p = -p;
    const MExpression body = k * (variableX() ^ p);
    questionContent = MMathList(MMathObject(MEquation(fOfX(), body)));
    // Computed once; used either as the text answer or as the label on the graphs.
    MMathList lines = answerLines(o, kind, p, k, body, variant);

    // With sketching and a blank graph asked, the question receives an empty work graph and an
    // answer overlay with the curve and lines, both handed over by release(). The answer content
    // always gets a smaller graph labelled with the same lines in a smaller font.
    if (o.sketchGraph) {
        if (o.provideGraph) {
            if (MExpQuestion* q = currentQuestion()) {
                q->setWorkShape(graphNamed("Work Graph", 2880, true).release());
                auto overlay = graphNamed("Answer Graph", 2880, false);
                overlay->plotFunction(body, kOverlayCurve, kRed, 1, 1, 1, 1, 0.01, nullptr);
                MMathList label = lines;
                label.setFontSize(240);
                auto* text = new MLabel(label, MPoint(1840, 1440), MVector(0, 0), CString());
                text->setAnchor(0);
                overlay->addElement(text);
                overlay->setColor(kRed, nullptr, true);
                q->setAnswerShape(overlay.release());
            }
        }
        auto small = graphNamed("Small Graph", 1872, true);
        small->plotFunction(body, kCurve, kMark, 1, 1, 1, 1, 0.01, nullptr);
        MMathList label = lines;
        label.setFontSize(140);
        auto* text = new MLabel(label, MPoint(1266, 936), MVector(0, 0), CString());
        text->setAnchor(0);
        small->addElement(text);
        small->alignToTextLine(240);
        answerContent.appendObjectToLastLine(MMathObject(*small));
    } else {
        // Without sketching, the function's graph may be shown in the question, and the answer is
        // the lines alone.
        if (o.provideFunction) {
            auto work = graphNamed("Work Graph", 2880, true);
            work->plotFunction(body, kCurve, kMark, 1, 1, 1, 1, 0.01, nullptr);
            questionContent.appendObjectLine(MMathObject(*work));
        }
        answerContent.append(lines);
    }
    // Without sketching, the space is 400 times the asked count plus two. Example: three asked
    // gives 400·5 = 2000.
    const int n = o.askedCount();
    if (activeMultipleChoice())
        setSpaceTrailing(300);
    else if (!o.sketchGraph)
        setSpaceTrailing(400 * (n + 2));
    else
        setSpaceTrailing(o.provideGraph ? 800 : 2800);
    // The signature comes from the hashes of k and of the signed power.
    signature[0] = int(k.hash());
    signature[1] = int(p.hash());
}

// Joins the asked phrases in a fixed order, with a comma between phrases and ", and " before the
// last one. Example: domain and range, continuity and sketching give "Consider each power
// function.  Determine the domain and range, and continuity.  Then sketch the graph."
const char* MPowerFunctionsGenerator::directionsFor(const MPowerFunctionsOptionsRecord& o,
                                                    const char* previous)
{
    // The returned pointer points into this thread_local buffer, so it stays valid only until the
    // next call on the same thread.
    static thread_local QByteArray text;
    const std::pair<bool, const char*> phrases[6] = {
        {o.constants, "power and constant of variation"},
        {o.domainRange, "domain and range"},
        {o.intercepts, "intercepts"},
        {o.endBehavior, "end behavior"},
        {o.continuity, "continuity"},
        {o.increaseDecrease, "regions of increase and decrease"}};
    int d = 0;
    for (const auto& phrase : phrases)
        d += phrase.first ? 1 : 0;
    // When nothing is asked and there is no sketching, the previous directions come back
    // unchanged.
    text = previous;
    if (d > 0) {
        text = "Consider each power function.  Determine the ";
        int i = 0;
        for (const auto& phrase : phrases) {
            if (!phrase.first)
                continue;
            ++i;
            text += phrase.second;
            text += d == i + 1 ? ", and " : d > i ? ", " : ".";
        }
    }
    if (o.sketchGraph) {
        if (d > 0)
            text += "  Then sketch the graph.";
        else
            text = "Sketch the graph of each power function.";
    }
    return text.constData();
}

void MPowerFunctionsGenerator::updateDirections()
{
    // The current directions are held in a local so their text outlives the call that may copy it
    // into the returned buffer.
    const CString previous = defaultDirections();
    setDefaultDirections(directionsFor(activeOptions(), previous.constData()));
    setDescription("Power Functions");
}
