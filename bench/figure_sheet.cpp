// Draws one of every figure kind into one PNG, each under a caption, so that
// a person can look the figures over: styles and simple elements, dots and
// labels, arrowheads, angle marks, line-segment figures, triangles and
// polygons with their marks, a vector's arrow, the named figures and solids,
// the axes in space with plotted points (figure_sheet_figures.cpp), and lines
// of text holding figures and every notation figure read from its markup.
//
//   figure_sheet [output.png] [--boxes] [--dpi N]
//
// With --boxes each figure's extent is outlined in red (without pens) so
// that ink outside it shows. Later kinds of figures add their cells to
// figureCells().

#include "figure_sheet.h"

#include "Common/MMathObject.h"
#include "Common/MNotationSettings.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MVectorVar.h"
#include "Common/containers/MFancyText.h"
#include "Common/expression/MExpression.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleArc.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/figures/MArc.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/figures/MParallelAndTransversal.h"
#include "graphics/figures/MPolyLine.h"
#include "graphics/figures/MQuadrilaterals.h"
#include "graphics/geometry/AngleHelpers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "graphics/solids/M3DGraph.h"
#include "graphics/solids/MCone.h"
#include "graphics/solids/MLabelledSolids.h"
#include "graphics/solids/MPrism.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"
#include "util/core/TextRun.h"
#include "util/core/TwipsPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kColumns = 4;
constexpr int kCellWidth = 3600;
constexpr int kCellHeight = 3400;
constexpr int kCaptionHeight = 300;
constexpr int kMargin = 300;

// A line of text with a vector variable in arrow notation and a small
// triangle standing in the line, to show figures and text together.
void drawTextLineCell(QPainter& painter, int left, int top, const QFont& captionFont)
{
    CPoint caption(left, top - 180);
    painter.setPen(QColor(110, 110, 110));
    drawTextRun(&painter, captionFont, QStringLiteral("in a text line: arrow notation, a figure"),
                caption, false);
    painter.setPen(Qt::black);
    const QFont text = defaultMathFont();
    CPoint at(left, top - kCaptionHeight - 600);
    drawTextRun(&painter, text, QStringLiteral("The vector "), at, false);
    MNotationSettings::setVectorStyle(1);
    MVectorVar('v').draw(&painter, at, false);
    MNotationSettings::setVectorStyle(0);
    drawTextRun(&painter, text, QStringLiteral(" and the triangle "), at, false);
    MTriangle small(3, 4, 5, MTriangle::ThreeSides, "");
    small.scale(50);
    small.alignToTextLine(240);
    small.printInline(&painter, &at, false);
    drawTextRun(&painter, text, QStringLiteral(" ."), at, false);
}

// A question text holding every notation figure, read from its markup and
// wrapped to the cell: the figures stand on the baseline among the words.
void drawNotationCell(QPainter& painter, int left, int top, const QFont& captionFont)
{
    CPoint caption(left, top - 180);
    painter.setPen(QColor(110, 110, 110));
    drawTextRun(&painter, captionFont, QStringLiteral("notation figures read from markup"), caption,
                false);
    painter.setPen(Qt::black);
    MMathList question;
    question.setMarkup("Name [line AB], [ray CD] and [segment EF]. Find [m arc GH] and "
                       "[length of arc GH]. Show [triangle ABC] [congruent] [triangle DEF] "
                       "when [m angle XYZ] = 40\xC2\xB0, [angle PQR] is right, and "
                       "[measure of segment PQ] = 5 in [circle O].",
                       kCellWidth - 200, &painter);
    CPoint at(left, top - kCaptionHeight - 300);
    question.draw(&painter, at, false);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString outputPath = QStringLiteral("figure_sheet.png");
    bool boxes = false;
    int dpi = 150;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--boxes"))
            boxes = true;
        else if (args[i] == QLatin1String("--dpi") && i + 1 < args.size())
            dpi = qBound(30, args[++i].toInt(), 600);
        else
            outputPath = args[i];
    }

    const std::vector<Cell> cells = figureCells();
    const int cellCount = int(cells.size()) + 2; // and the two text cells
    const int rows = (cellCount + kColumns - 1) / kColumns;
    // Figures are built first so that a row grows to its tallest figure
    // instead of running into the captions below it.
    std::vector<std::unique_ptr<MShape>> figures(cells.size());
    std::vector<int> rowHeights(size_t(rows), kCellHeight);
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i].build)
            continue;
        figures[i].reset(cells[i].build());
        const int needed = int(figures[i]->getSize().cy) + kCaptionHeight + 400;
        int& rowHeight = rowHeights[i / kColumns];
        rowHeight = qMax(rowHeight, needed);
    }
    std::vector<int> rowTops(size_t(rows), kMargin);
    for (int r = 1; r < rows; ++r)
        rowTops[size_t(r)] = rowTops[size_t(r - 1)] + rowHeights[size_t(r - 1)];
    const int pageWidth = 2 * kMargin + kColumns * kCellWidth;
    const int pageHeight = rowTops.back() + rowHeights.back() + kMargin;
    const double scale = dpi / 96.0;
    QImage image(qRound(pageWidth / 15.0 * scale), qRound(pageHeight / 15.0 * scale),
                 QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = qRound(96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, scale);
    QFont captionFont(QStringLiteral("Arial"));
    captionFont.setPixelSize(130);

    for (int i = 0; i < cellCount; ++i) {
        const int left = kMargin + (i % kColumns) * kCellWidth;
        const int top = -rowTops[size_t(i / kColumns)];
        if (i == int(cells.size())) {
            drawTextLineCell(painter, left, top, captionFont);
            continue;
        }
        if (i == int(cells.size()) + 1) {
            drawNotationCell(painter, left, top, captionFont);
            continue;
        }
        const Cell& cell = cells[size_t(i)];
        painter.setPen(QColor(110, 110, 110));
        CPoint caption(left, top - 180);
        drawTextRun(&painter, captionFont, cell.caption, caption, false);
        painter.setPen(Qt::black);
        if (!cell.build) {
            cell.paint(&painter, CPoint(left + 200, top - kCaptionHeight - 200));
            continue;
        }
        const MShape* figure = figures[size_t(i)].get();
        // Centred in the cell below the caption.
        const CSize size = figure->getSize();
        const int room = rowHeights[size_t(i / kColumns)] - kCaptionHeight - 200;
        const CPoint topLeft(left + qMax(0, (kCellWidth - 200 - size.cx) / 2),
                             top - kCaptionHeight - qMax(0, (room - size.cy) / 2));
        figure->drawAt(&painter, topLeft, false);
        if (boxes) {
            painter.save();
            painter.setPen(QPen(QColor(255, 0, 0, 160), 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(topLeft.x, topLeft.y - size.cy + 1, size.cx - 1, size.cy - 1));
            painter.restore();
        }
    }
    painter.end();
    if (!image.save(outputPath)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outputPath));
        return 1;
    }
    std::printf("%d figures drawn to %s (%dx%d)\n", cellCount, qPrintable(outputPath),
                image.width(), image.height());
    releaseMathFonts();
    return 0;
}
