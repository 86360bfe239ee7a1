// Draws one of every figure kind into one PNG, each under a caption, so that
// a person can look the figures over: styles and simple elements, dots and
// labels, arrowheads, angle marks, line-segment figures, triangles and
// polygons with their marks, and a vector's arrow.
//
//   figure_sheet [output.png] [--boxes] [--dpi N]
//
// With --boxes each figure's extent is outlined in red (without pens) so
// that ink outside it shows. Later kinds of figures add their cells to
// figureCells().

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
#include "graphics/geometry/AngleHelpers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "util/core/MathFonts.h"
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

struct Cell
{
    QString caption;
    std::function<MShape*()> build;
};

MLabel letterLabel(const char* text)
{
    return MLabel(MMathObject(MFancyText(text, 2, 12, "Times New Roman", 0)), MPoint(0, 0), 68,
                  CString());
}

MShape* styles()
{
    auto* shape = new MShape("styles");
    const int codes[] = {0, 1, 2, 3, 4, 7};
    const char* names[] = {"solid", "dashed", "dotted", "dash-dot", "dash-dot-dot", "long dashes"};
    for (int i = 0; i < 6; ++i) {
        auto* line = new MSimpleLineSegment(0, -300.0 * i, 1500, -300.0 * i, "");
        line->style().setLineStyle(codes[i]).setWidth(i == 0 ? 30 : 15);
        shape->addElement(line);
        shape->addElement(new MLabel(names[i], MPoint(1600, -300.0 * i), 65, ""));
    }
    return shape;
}

MShape* curves()
{
    auto* shape = new MShape("curves");
    shape->addElement(new MSimpleCircle(500, 0, 450, "circle"));
    auto* ellipse = new MSimpleEllipse(MPoint(1900, 0), 600, 1200, "ellipse");
    ellipse->rotate(MPoint(1900, 0), 25);
    ellipse->style().setColor(0xAA0000);
    shape->addElement(ellipse);
    auto* arc = new MSimpleArc(MPoint(500, -1300), 450, 30, 250, "arc", false);
    arc->style().setWidth(25).setColor(0x00AA00);
    shape->addElement(arc);
    shape->addElement(new MPointElement(500, -1300, "centre"));
    auto* bezier = new MSimpleBezierFigure("bezier");
    bezier->appendSegment(MPoint(1300, -1700), MPoint(1300, -900), MPoint(1900, -900),
                          MPoint(1900, -1300));
    bezier->appendControlsAndEnd(MPoint(1900, -1700), MPoint(2500, -1700), MPoint(2500, -900));
    shape->addElement(bezier);
    return shape;
}

MShape* pointLists()
{
    auto* shape = new MShape("lists");
    auto* wave = new MSimplePolyLine("wave");
    for (int i = 0; i <= 60; ++i)
        wave->addPoint(MPoint(40.0 * i, 300 * std::sin(i * M_PI / 15)));
    shape->addElement(wave);
    auto* hexagon = new MSimplePolygon(6, 500, 0, "hexagon");
    hexagon->translate(200, -1900);
    shape->addElement(hexagon);
    auto* filled = new MSimplePolygon(5, 550, 1, "pentagon");
    filled->style().setColor(0x2AB5FD);
    filled->translate(1500, -1900);
    shape->addElement(filled);
    return shape;
}

MShape* anchorFlags()
{
    auto* shape = new MShape("flags");
    const int flags[3][3] = {{34, 36, 33}, {66, 68, 65}, {10, 12, 9}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const MPoint at(900.0 * col, -700.0 * row);
            auto* dot = new MPointElement(at, "");
            dot->style().setColor(0x0000FF).setWidth(40);
            shape->addElement(dot);
            CString text;
            text.Format("%d", flags[row][col]);
            shape->addElement(new MLabel(text, at, flags[row][col], ""));
        }
    }
    auto* turned = new MLabel("turned 30", MPoint(900, -2200), 68, "");
    turned->setRotation(30);
    shape->addElement(turned);
    return shape;
}

MShape* arrows()
{
    auto* shape = new MShape("arrows");
    auto* ray = new MLineSegment(0, 0, 2200, 0, "ray");
    ray->addPoint1Dot(0);
    ray->addArrowAtPoint2(1, true);
    shape->addElement(ray);
    auto* both = new MLineSegment(0, -600, 2200, -600, "line");
    both->addArrows(1, false);
    shape->addElement(both);
    const double sizes[] = {0.5, 1, 2};
    for (int i = 0; i < 3; ++i) {
        auto* v = new MLineSegment(300 + 800.0 * i, -1900, 700 + 800.0 * i, -1100, "v");
        v->segment()->style().setWidth(10 + 10 * i);
        v->addArrowAtPoint2(sizes[i], false);
        shape->addElement(v);
    }
    return shape;
}

MShape* angleMarks()
{
    auto* shape = new MShape("angles");
    for (int k = 0; k < 3; ++k) {
        const MPoint vertex(900.0 * k, 0);
        const MPoint arm1 = vertex + MVector(0.0) * 800;
        const MPoint arm2 = vertex + MVector(50.0 + 20 * k) * 800;
        shape->addElement(new MSimpleLineSegment(vertex, arm1, ""));
        shape->addElement(new MSimpleLineSegment(vertex, arm2, ""));
        shape->addAngleArcs(k + 1, arm1, vertex, arm2, 0, 0, 1, "a", 0xFF3232);
    }
    const MPoint v(300, -1500), a(1100, -1500), b(300, -800);
    shape->addElement(new MSimpleLineSegment(v, a, ""));
    shape->addElement(new MSimpleLineSegment(v, b, ""));
    shape->addRightAngleBracket(a, v, b, 1, 0, "right");
    const MPoint w(1900, -1300), c(2600, -1300), d = w + MVector(130.0) * 700;
    shape->addElement(new MSimpleLineSegment(w, c, ""));
    shape->addElement(new MSimpleLineSegment(w, d, ""));
    shape->addAngleArcs(1, c, w, d, 200, 1, 1, "reflex", 0xFF3232);
    shape->addLabelOutsideAngle(makeValueLabel(230, "\xC2\xB0", 9, 0), c, w, d, 220, '(',
                                "reflex label", 0);
    return shape;
}

MShape* segmentFigure()
{
    auto* figure = new MLineSegment(0, 0, 2400, 700, "AB");
    figure->addPoint1Dot(0);
    figure->addLabel(letterLabel("m"), true, 0.3, 0, '2', "", false);
    figure->addLengthLabel(false, 0, 0.1, 100);
    figure->addEndLabel(letterLabel("B"), '(', "end");
    figure->addPerpendicular(600, 250, 0.7, true, "h");
    return figure;
}

MShape* rightTriangle()
{
    auto* t = new MTriangle(3, 4, 5, MTriangle::ThreeSides, "T");
    t->scale(450);
    t->addVertexLabels("ABC", "", 12, 20);
    t->addRightAngleBracket(1, 1, 0);
    t->addAngleArcs(1, t->vertex(1), t->vertex(2), t->vertex(3), 0, 0, 1, "B", 0);
    t->addAngleArcs(2, t->vertex(2), t->vertex(3), t->vertex(1), 0, 0, 1, "C", 0);
    t->addSideLengthLabels(1, 450);
    return t;
}

MShape* sasTriangle()
{
    auto* t = new MTriangle(2200, 50, 1600, MTriangle::TwoSidesAndAngle, "S");
    t->addVertexLabels("PQR", "", 12, 20);
    t->addVertexDots(0);
    t->addAngleArcs(1, t->vertex(3), t->vertex(1), t->vertex(2), 0, 0, 1, "P", 0);
    t->addAngleLabel(1, makeValueLabel(50, "\xC2\xB0", 9, 0), 1, 0, '(', false);
    t->addSideLengthLabels(0.1, 100);
    return t;
}

MShape* asaTriangle()
{
    auto* t = new MTriangle(2300, 35, 75, MTriangle::SideAndTwoAngles, "A");
    t->addVertexLabels("XYZ", "", 12, 20);
    t->addAngleArcs(1, t->vertex(3), t->vertex(1), t->vertex(2), 0, 0, 1, "X", 0);
    t->addAngleLabel(1, makeValueLabel(35, "\xC2\xB0", 9, 0), 1, 200, 'A', false);
    t->addAngleArcs(2, t->vertex(1), t->vertex(2), t->vertex(3), 0, 0, 1, "Y", 0);
    t->addAngleLabel(2, makeValueLabel(75, "\xC2\xB0", 9, 0), 1, 0, '(', false);
    return t;
}

MShape* pentagon()
{
    auto* p = new MPolygon(5, 1100, "pent");
    p->addVertexLabels("ABCDE", "", 12, 20);
    p->addVertexDots(0);
    for (int i = 1; i <= 5; ++i)
        p->addSideLabel(i, letterLabel("s"), 0, '(', false);
    return p;
}

MShape* concave()
{
    auto* p = new MPolygon("dart");
    for (const MPoint& v : {MPoint(0, 0), MPoint(900, 1600), MPoint(1000, 500), MPoint(2300, 300),
                            MPoint(1500, -400)})
        p->addVertex(v);
    p->addVertexLabels("KLMNO", "", 12, 20);
    p->addAngleArcs(1, p->vertex(2), p->vertex(3), p->vertex(4), 0, 1, 1, "M", 0xFF3232);
    p->addAngleLabel(3, makeValueLabel(int(360 - p->interiorAngle(3)), "\xC2\xB0", 9, 0), 1, 0, '(',
                     false);
    return p;
}

MShape* mirrored()
{
    MShape* t = rightTriangle();
    t->setName("mirrored");
    t->flipHorizontally();
    return t;
}

MShape* vectorArrow()
{
    const MExpVector2D v{MExpression(3), MExpression(2)};
    MShape* arrow = v.makeShape(2, MPoint(0, 0), MPoint(0, 0), 1.5);
    arrow->addElement(new MSimpleLineSegment(0, 0, 2200, 0, "x axis"));
    arrow->addElement(new MSimpleLineSegment(0, 0, 0, 1300, "y axis"));
    arrow->addAngleArcs(1, MPoint(2200, 0), MPoint(0, 0), MPoint(3, 2), 0, 0, 1, "angle", 0);
    return arrow;
}

std::vector<Cell> figureCells()
{
    return {
        {"element styles and widths", &styles},
        {"circle, turned ellipse, arc, dot, Bezier chain", &curves},
        {"polyline, polygon, filled polygon", &pointLists},
        {"label anchor flags (dot = anchor), turned label", &anchorFlags},
        {"arrowheads: pulled back, both ends, sizes 0.5 1 2", &arrows},
        {"angle arcs 1 2 3, right angle, reflex arc and label", &angleMarks},
        {"line-segment figure: dot, labels, length, perpendicular", &segmentFigure},
        {"triangle 3-4-5: letters, arcs, right angle, lengths", &rightTriangle},
        {"triangle from two sides and the included angle", &sasTriangle},
        {"triangle from a side and two angles", &asaTriangle},
        {"regular pentagon: letters, dots, side labels", &pentagon},
        {"concave polygon: letters, reflex angle", &concave},
        {"the 3-4-5 triangle mirrored", &mirrored},
        {"the arrow figure of the vector <3, 2>", &vectorArrow},
    };
}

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
    const int cellCount = int(cells.size()) + 1; // and the text line
    const int rows = (cellCount + kColumns - 1) / kColumns;
    const int pageWidth = 2 * kMargin + kColumns * kCellWidth;
    const int pageHeight = 2 * kMargin + rows * kCellHeight;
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
        const int top = -(kMargin + (i / kColumns) * kCellHeight);
        if (i == int(cells.size())) {
            drawTextLineCell(painter, left, top, captionFont);
            continue;
        }
        const Cell& cell = cells[size_t(i)];
        painter.setPen(QColor(110, 110, 110));
        CPoint caption(left, top - 180);
        drawTextRun(&painter, captionFont, cell.caption, caption, false);
        painter.setPen(Qt::black);
        const std::unique_ptr<MShape> figure(cell.build());
        // Centred in the cell below the caption.
        const CSize size = figure->getSize();
        const int room = kCellHeight - kCaptionHeight - 200;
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
