#include "graphics/notation/NotationFigures.h"

#include "Common/containers/MFancyText.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/figures/MArc.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/MathFonts.h"

#include <memory>

// Each figure is built as the shape class that draws it most simply (a
// line-segment figure for a bar, a curve figure for an arc); a list's item
// holds it as a plain shape.

namespace {

// Anchor flags of the name: its left end (its right end) on the baseline.
constexpr int kLeftOnBaseline = 0x11;
constexpr int kRightOnBaseline = 0x12;
// A solid line with flat caps and mitred joins, and one with square caps.
constexpr int kSignLine = 0x2200;
constexpr int kBarLine = 0x100;
constexpr int kSignWidth = 8;
// The angle and congruence signs in the symbol table.
constexpr int kAngleGlyph = 82;
constexpr int kCongruentGlyph = 81;

MMathList italicList(const CString& text)
{
    MMathList list;
    list.add(MMathObject(text));
    list.setItalic(true);
    return list;
}

MLabel* nameLabel(const MMathList& name, const MPoint& at, int flags)
{
    return new MLabel(name, at, flags, CString());
}

// The figure on the baseline, unnamed but for its markup (none for an empty
// text).
MShape* finish(MShape* figure, const CString& markup)
{
    figure->setAlignment(3);
    figure->setName(CString());
    figure->setManualEditName(markup);
    return figure;
}

MMathList listOf(MShape* figure)
{
    MMathList list;
    list.add(figure);
    return list;
}

MShape* overbarFigure(const MMathList& name, bool arrowAtRight, bool arrowAtLeft)
{
    std::unique_ptr<MLabel> label(nameLabel(name, MPoint(0, 0), kLeftOnBaseline));
    const CSize size = label->getSize();
    int x0 = 0, x1 = 0;
    overbarEnds(size.cx, arrowAtLeft, x0, x1);
    const double y = size.cy - 60;
    auto* bar = new MLineSegment(x0, y, x1, y, CString());
    bar->segment()->style().setLineStyle(kBarLine);
    if (arrowAtRight)
        bar->addArrowAtPoint2(0.4, false);
    if (arrowAtLeft)
        bar->addArrowAtPoint1(0.4, false);
    bar->addElement(label.release());
    bar->setAlignment(3);
    return bar;
}

MShape* barFigure(const CString& name, bool right, bool left, const char* word)
{
    return finish(overbarFigure(italicList(name), right, left),
                  CString("[") + word + " " + name + "]");
}

MShape* segmentMeasureFigure(const CString& name)
{
    auto* figure = new MShape(CString());
    figure->addElement(nameLabel(italicList(name), MPoint(0, 0), kLeftOnBaseline));
    return finish(figure, "[measure of segment " + name + "]");
}

MShape* arcFigure(const CString& name, const CString& prefix)
{
    // The arc spans the name's ink as the label paints it, in the list's own
    // font and size: a font measured apart from the list can differ from it.
    const MMathList text = italicList(name);
    const MExtent ink = text.inkExtent();
    const double w = ink.width();
    const double a = ink.ascent();
    const MPoint p0(0, a + 32);
    const MPoint p3(w + 20, a + 32);
    const MPoint apex((p3.x - p0.x) * 0.5, a + 87);
    const MPoint c1((12 * apex.x + 8 * p0.x) / 20, (12 * apex.y + 8 * p0.y) / 20);
    const MPoint c2((12 * apex.x + 8 * p3.x) / 20, (12 * apex.y + 8 * p3.y) / 20);
    auto* figure = new MBezierFigure(CString());
    figure->addCurve(p0, c1, c2, p3);
    if (!prefix.IsEmpty())
        figure->addElement(nameLabel(italicList(prefix), MPoint(-10, 0), kRightOnBaseline));
    figure->addElement(nameLabel(text, MPoint(0, 0), kLeftOnBaseline));
    CString markup;
    if (prefix.CompareNoCase("m") == 0)
        markup = "[measure of arc " + name + "]";
    else if (prefix.CompareNoCase("l") == 0)
        markup = "[length of arc " + name + "]";
    else
        markup = "[arc " + name + "]";
    return finish(figure, markup);
}

MShape* triangleFigure(const CString& name)
{
    auto* figure = new MShape(CString());
    auto* sign = new MSimplePolygon(0, CString());
    sign->addPoint(0, 0);
    sign->addPoint(70, 150);
    sign->addPoint(140, 0);
    sign->style().setLineStyle(kSignLine).setWidth(kSignWidth);
    sign->translate(0, 7);
    figure->addElement(sign);
    figure->addElement(nameLabel(italicList(name), MPoint(155, 0), kLeftOnBaseline));
    return finish(figure, "[triangle " + name + "]");
}

// A lone sign of the symbol table (symbolGlyph) as a text run: in the Symbol
// font, or as its Unicode character in the math family while symbols are
// drawn as Unicode. Either way it is drawn as the character itself.
MFancyText signRun(int glyphCode)
{
    const bool unicode = unicodeSymbolMode();
    const CString sign(symbolGlyph(glyphCode).toUtf8().constData());
    return MFancyText(sign, 0, 12, unicode ? "Times New Roman" : "Symbol", 0);
}

MMathList textListOf(const MFancyText& run)
{
    MMathList text;
    text.add(MMathObject(run));
    return text;
}

MShape* angleFigure(const CString& name, bool measure)
{
    // The sign is the angle character, so that wherever the figure is drawn
    // the sign is text that names itself. Its ink begins at the origin, and
    // the name stands 15 units past its ink, as after the triangle sign.
    const MMathList sign = textListOf(signRun(kAngleGlyph));
    const CRect ink = sign.inkRect(1.0);
    const bool inked = ink.Width() > 0;
    auto* figure = new MShape(CString());
    figure->addElement(nameLabel(sign, MPoint(inked ? -ink.left : 0, 0), kLeftOnBaseline));
    const int nameAt = qMax(155, inked ? ink.Width() + 15 : 0);
    figure->addElement(nameLabel(italicList(name), MPoint(nameAt, 0), kLeftOnBaseline));
    if (measure)
        figure->addElement(nameLabel(italicList("m"), MPoint(-10, 0), kRightOnBaseline));
    return finish(figure, (measure ? "[measure of angle " : "[angle ") + name + "]");
}

MShape* circleFigure(const CString& name)
{
    auto* figure = new MCircle(-79, 83, 75, CString());
    figure->style().setWidth(kSignWidth);
    figure->applyStyleToElements();
    auto* centre = new MPointElement(-79, 83, CString());
    centre->style().setWidth(12);
    figure->addElement(centre);
    figure->addElement(nameLabel(italicList(name), MPoint(0, 0), kLeftOnBaseline));
    return finish(figure, "[circle " + name + "]");
}

MShape* congruentFigure()
{
    auto* figure = new MShape(
        nameLabel(textListOf(signRun(kCongruentGlyph)), MPoint(0, 0), kLeftOnBaseline), CString());
    // Kept as the tag it reads from, so that a question with the sign is
    // written back with it.
    return finish(figure, "[congruent]");
}

} // namespace

void overbarEnds(int nameWidth, bool arrowAtLeft, int& x0, int& x1)
{
    x0 = arrowAtLeft ? 21 : 6;
    x1 = nameWidth + 20;
    if (nameWidth < 100) {
        const int d = (100 - nameWidth) / 2;
        x0 -= d;
        x1 += d;
    }
}

MShape* makeNotationFigure(NotationKind kind, const CString& name)
{
    switch (kind) {
    case NotationKind::Line:
        return barFigure(name, true, true, "line");
    case NotationKind::Ray:
        return barFigure(name, true, false, "ray");
    case NotationKind::Segment:
        return barFigure(name, false, false, "segment");
    case NotationKind::SegmentMeasure:
        return segmentMeasureFigure(name);
    case NotationKind::Arc:
        return arcFigure(name, CString());
    case NotationKind::MeasureOfArc:
        return arcFigure(name, "m");
    case NotationKind::LengthOfArc:
        return arcFigure(name, "l");
    case NotationKind::Triangle:
        return triangleFigure(name);
    case NotationKind::Angle:
        return angleFigure(name, false);
    case NotationKind::MeasureOfAngle:
        return angleFigure(name, true);
    case NotationKind::Circle:
        return circleFigure(name);
    case NotationKind::Congruent:
        return congruentFigure();
    }
    return nullptr;
}

MMathList makeOverbarNameList(const MMathList& name, bool arrowAtRight, bool arrowAtLeft)
{
    return listOf(overbarFigure(name, arrowAtRight, arrowAtLeft));
}

MMathList makeLineNameList(const CString& name)
{
    return listOf(makeNotationFigure(NotationKind::Line, name));
}

MMathList makeRayNameList(const CString& name)
{
    return listOf(makeNotationFigure(NotationKind::Ray, name));
}

MMathList makeSegmentNameList(const CString& name)
{
    return listOf(makeNotationFigure(NotationKind::Segment, name));
}

MMathObject makeSegmentMeasureObject(const CString& name)
{
    return MMathObject(makeNotationFigure(NotationKind::SegmentMeasure, name));
}

MMathList makeArcNameList(const CString& name, const CString& prefix)
{
    return listOf(arcFigure(name, prefix));
}

MMathList makeTriangleNameList(const CString& name)
{
    return listOf(makeNotationFigure(NotationKind::Triangle, name));
}

MMathList makeAngleNameList(const CString& name, bool measure)
{
    return listOf(angleFigure(name, measure));
}

MMathList makeCircleNameList(const CString& name)
{
    return listOf(makeNotationFigure(NotationKind::Circle, name));
}

MMathObject makeCongruentSignObject()
{
    return MMathObject(makeNotationFigure(NotationKind::Congruent, CString()));
}
