// The calculus toolkit's random functions drawn on coordinate planes with
// the points their builders claim marked, to PNG: holes (open dots), the
// claimed limit values at points (red dots), extrema from the sign analysis
// (green dots), kinks and jumps (the piecewise graph's end dots). Each
// caption names the function and what was claimed, the intervals of
// increase and decrease included. Not a benchmark: a page for a person to
// look at.
//
//   toolkit_sheet [output.png] [--seed N]

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/composite/MPoint.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "generators/common/functions/ExtremaFunctions.h"
#include "generators/common/functions/FunctionsAtPoints.h"
#include "generators/common/functions/KinkJumpPieces.h"
#include "generators/common/functions/LimitFunctions.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/common/functions/SignAnalysis.h"
#include "generators/common/functions/SmoothFunctions.h"
#include "graphics/piecewise/MPiecewiseFunction.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"
#include "util/core/TextRun.h"
#include "util/core/TwipsPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The layout sizes are in twips, the painter's unit: 1440 per inch, so 15 twips make one pixel at
// 96 dpi.
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00AA00;
constexpr int kColumns = 4;
constexpr int kCellWidth = 3600;
constexpr int kCellHeight = 4300;
constexpr int kCaptionLine = 150;
constexpr int kMargin = 300;

// A cell with no graph still gets its caption drawn, which is how a refused builder shows up on
// the sheet.
struct Cell
{
    QString caption;
    std::unique_ptr<MGeometryGraph> graph;
};

QString textOf(const MExpression& e)
{
    return QString::fromUtf8(e.plainText().constData());
}

// Entries that are not ordered pairs are skipped, so the text holds only the pairs, separated by
// single spaces.
QString pairsText(const MMathList& list)
{
    QStringList parts;
    for (int i = 0; i < list.getCount(); ++i)
        if (const MOrderedPair* p = list.getAt(i)->orderedPair())
            parts << QString::fromUtf8(p->plainText().constData());
    return parts.join(QStringLiteral(" "));
}

MGeometryGraph* plane(int lo, int hi)
{
    // Both axes run over lo..hi, so a cell's plane is square, for example -8 to 8 on x and on y.
    return new MGeometryGraph(lo, hi, lo, hi, 3000, 3000, 1, 1, 0, 1, CString(), 1, 1, 0);
}

void plot(MGeometryGraph* g, const MExpression& f)
{
    g->plotFunction(f, kBlue, kRed, 1, 1, 1, 1, 0.01, nullptr);
}

// The success flag of constantValue is ignored here; v starts at 0.0, so the result is defined
// even when the expression has no constant value.
double value(const MExpression& e)
{
    double v = 0.0;
    constantValue(e, v);
    return v;
}

// A function at a point: the hole (open) or the finite limit (red dot).
Cell atPoints(int type, int a, int b, int side, int selector)
{
    const MExpression x("x");
    MExpression f;
    MExpression limit;
    Cell cell;
    if (!randomFunctionAtPoints(type, x, MExpression(a), MExpression(b), f, side, selector,
                                limit)) {
        cell.caption = QStringLiteral("type %1 refused").arg(type);
        return cell;
    }
    cell.graph.reset(plane(-8, 8));
    plot(cell.graph.get(), f);
    // The claimed point is b for type 2 and for type 0 with selector 1, and a in every other case;
    // for example, atPoints(2, 5, 2, 0, 0) marks x = 2.
    const int at = (type == 2 || (type == 0 && selector == 1)) ? b : a;
    double v = 0.0;
    // Types 0 and 3 get an open dot at the claimed point. Every other type with a constant limit
    // gets a filled point, and types 4, 8 and 9 put it at x = 7.5, near the right edge of the
    // -8..8 plane, because their limit is taken at infinity. A limit that is not a constant draws
    // nothing.
    if (limit.isWellFormed() && constantValue(limit, v) && (type == 0 || type == 3))
        cell.graph->addOpenDot(MPoint(at, v), kRed);
    else if (limit.isWellFormed() && constantValue(limit, v))
        cell.graph->addPoint(MPoint(type == 4 || type == 8 || type == 9 ? 7.5 : at, v));
    cell.caption = QStringLiteral("type %1: %2\nlimit %3 side %4: %5")
                       .arg(type)
                       .arg(textOf(f))
                       .arg(type == 4 || type == 8 || type == 9 ? QStringLiteral("at inf")
                                                                : QString::number(at))
                       .arg(side)
                       .arg(limit.isWellFormed() ? textOf(limit) : QStringLiteral("undefined"));
    return cell;
}

// Critical points, extrema (green) and intervals of a function.
Cell analysed(const QString& name, const MExpression& f)
{
    Cell cell;
    // The derivative in x is taken on a copy, so f stays as plotted. The same g feeds both the
    // critical-point search and the interval search.
    MExpression g(f);
    g.derivative('x', 0);
    g.simplify(600);
    cell.graph.reset(plane(-8, 8));
    plot(cell.graph.get(), f);
    MSolutionSet critical;
    findCriticalPoints(f, g, critical, false);
    MMathList minima, maxima;
    for (int i = 0; i < critical.getCount(); ++i) {
        MExpression p;
        critical.getSolution(i, p);
        // Each critical point goes to minima, to maxima or to neither; the lists then give both
        // the green dots and the caption.
        classifyExtremumAt(f, p, minima, maxima, false, 0);
    }
    for (const MMathList* list : {&minima, &maxima})
        for (int i = 0; i < list->getCount(); ++i)
            if (const MOrderedPair* pair = list->getAt(i)->orderedPair())
                cell.graph->addOpenDot(MPoint(value(pair->x), value(pair->y)), kGreen);
    MMathList up, down;
    findIncreaseDecreaseIntervals(f, g, up, down, MExpression(0), false, 0);
    cell.caption = QStringLiteral("%1: %2\nmin %3 max %4\nup %5\ndown %6")
                       .arg(name, textOf(f), pairsText(minima), pairsText(maxima),
                            pairsText(up), pairsText(down));
    return cell;
}

Cell pieces(int c, int p)
{
    const MExpression x("x");
    MPiecewiseFunction function;
    bool meet = false;
    Cell cell;
    // meet reports whether the two pieces join at the break; the caption calls a join a kink and a
    // gap a jump.
    if (!randomTwoPieceFunction(x, MExpression(c), MExpression(p), function, 0, meet)) {
        cell.caption = QStringLiteral("two pieces refused");
        return cell;
    }
    cell.graph.reset(plane(-8, 8));
    function.drawOnGraph(*cell.graph, kBlue);
    cell.caption = QStringLiteral("break %1 pivot %2: %3\n%4")
                       .arg(c)
                       .arg(p)
                       .arg(meet ? QStringLiteral("kink (pieces meet)") : QStringLiteral("jump"))
                       .arg(QString::fromUtf8(function.toMarkup().constData()));
    return cell;
}

Cell trigLimit(int kind, int side)
{
    const MExpression x("x");
    MExpression f, limit, point;
    Cell cell;
    if (!randomLimitFunction(kind, x, f, limit, point, side)) {
        cell.caption = QStringLiteral("limit function refused");
        return cell;
    }
    MExpression radians(f);
    // Only the copy that is plotted gets the display code; the caption still prints f itself.
    radians.setDisplayCodeEverywhere(91);
    // Trig limits get a tighter -4..4 plane so the behaviour near the point stays visible.
    cell.graph.reset(new MGeometryGraph(-4, 4, -4, 4, 3000, 3000, 1, 1, 0, 1, CString(), 1, 1, 0));
    plot(cell.graph.get(), radians);
    double v = 0.0;
    if (limit.isWellFormed() && constantValue(limit, v))
        cell.graph->addPoint(MPoint(value(point), v));
    cell.caption = QStringLiteral("kind %1 side %2: %3 at %4\nlimit %5")
                       .arg(kind)
                       .arg(side)
                       .arg(textOf(f), textOf(point),
                            limit.isWellFormed() ? textOf(limit) : QStringLiteral("undefined"));
    return cell;
}

std::vector<Cell> cells()
{
    // Cells draw from the shared random state in the order they are pushed. Reordering or
    // inserting a cell changes every later function for a given seed. Repeated calls such as
    // pieces(1, 1) therefore give different functions.
    std::vector<Cell> out;
    out.push_back(atPoints(0, 1, 3, 0, 0));
    out.push_back(atPoints(0, 1, 3, 1, 1));
    out.push_back(atPoints(2, 5, 2, 0, 0));
    out.push_back(atPoints(3, 2, 0, 0, 0));
    out.push_back(atPoints(4, 0, 0, 0, 0));
    out.push_back(atPoints(5, -2, 0, -1, 0));
    out.push_back(atPoints(6, 2, 0, 1, 0));
    out.push_back(atPoints(7, -1, 3, -1, 0));
    out.push_back(atPoints(8, 2, 3, 0, 0));
    out.push_back(atPoints(9, 0, 0, 0, 0));
    out.push_back(atPoints(10, 3, 0, 1, 0));
    const MExpression x("x");
    // The middle integer argument is 2 for degree 4, 1 for degree 5 and 0 for degrees 2 and 3.
    for (int degree = 2; degree <= 5; ++degree) {
        MExpression f;
        randomSmoothFunction(degree, x, f, 0, degree == 4 ? 2 : degree == 5 ? 1 : 0, 0);
        out.push_back(analysed(QStringLiteral("smooth %1").arg(degree), f));
    }
    for (int i = 0; i < 2; ++i) {
        MExpression f;
        randomExtremaFunction(x, f, false, false);
        out.push_back(analysed(QStringLiteral("extrema"), f));
    }
    out.push_back(analysed(QStringLiteral("x^3-3x"), MExpression("x^3-3x")));
    out.push_back(analysed(QStringLiteral("1/x"), MExpression("1/x")));
    out.push_back(pieces(1, 1));
    out.push_back(pieces(1, 1));
    out.push_back(pieces(-2, 1));
    out.push_back(pieces(2, -1));
    out.push_back(trigLimit(0, 0));
    out.push_back(trigLimit(1, 0));
    out.push_back(trigLimit(2, 1));
    out.push_back(trigLimit(2, 0));
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // An existing platform choice is kept; otherwise the program runs with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString outputPath = QStringLiteral("toolkit_sheet.png");
    unsigned seed = 1;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        // A --seed given as the last argument has no value after it, so it falls through and
        // becomes the output path. Any other argument replaces the path, and the last one wins.
        if (args[i] == QLatin1String("--seed") && i + 1 < args.size())
            seed = args[++i].toUInt();
        else
            outputPath = args[i];
    }
    // The seed is set before cells() draws any function, so a seed reproduces the same sheet.
    runtimeSrand(seed);
    const std::vector<Cell> all = cells();
    // Rows round up: the 27 cells in four columns need (27 + 3) / 4 = 7 rows.
    const int rows = (int(all.size()) + kColumns - 1) / kColumns;
    const int pageWidth = 2 * kMargin + kColumns * kCellWidth;
    // The extra 800 twips leave room below the last row. With 7 rows the height is 600 + 30100 +
    // 800 = 31500.
    const int pageHeight = 2 * kMargin + rows * kCellHeight + 800;
    // The twips-to-pixel factor is scaled by 100/96, giving 100 dpi. The width 15000 becomes 15000
    // / 15 * 100 / 96 ≈ 1041.7, which rounds to 1042 pixels.
    const double scale = 100 / 96.0;
    QImage image(qRound(pageWidth / 15.0 * scale), qRound(pageHeight / 15.0 * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, scale);
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPixelSize(100);
    for (size_t i = 0; i < all.size(); ++i) {
        const int left = kMargin + int(i % kColumns) * kCellWidth;
        // Tops are negative and caption lines and graphs subtract further from them, so the
        // painter's y grows upward and rows go down the page.
        const int top = -(kMargin + int(i / kColumns) * kCellHeight);
        painter.setPen(QColor(80, 80, 80));
        int line = 0;
        for (const QString& text : all[i].caption.split(QLatin1Char('\n'))) {
            CPoint at(left, top - 120 - line * kCaptionLine);
            // Each caption line is cut to 70 characters so long expressions do not run into the
            // next column.
            drawTextRun(&painter, captionFont, text.left(70), at, false);
            ++line;
        }
        painter.setPen(Qt::black);
        if (all[i].graph)
            all[i].graph->drawAt(&painter, CPoint(left, top - 800), false);
    }
    painter.end();
    // On failure the program exits with 1 before the fonts are released.
    if (!image.save(outputPath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outputPath));
        return 1;
    }
    std::printf("%d graphs drawn to %s\n", int(all.size()), qPrintable(outputPath));
    releaseMathFonts();
    return 0;
}
