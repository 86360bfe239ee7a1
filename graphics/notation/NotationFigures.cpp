#include "graphics/notation/NotationFigures.h"

#include "Common/containers/MFancyText.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleCircle.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/figures/MArc.h"
#include "graphics/figures/MBezierFigure.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/MathFonts.h"

#include <memory>

namespace {

// Anchor flags of the name: its left end (its right end) on the baseline.
constexpr int kLeftOnBaseline = 0x11;
constexpr int kRightOnBaseline = 0x12;
// A solid line with flat caps and mitred joins, and one with square caps.
constexpr int kSignLine = 0x2200;
constexpr int kBarLine = 0x100;
constexpr int kSignWidth = 8;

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

// The figure on the baseline, unnamed but for its markup, as the one item of
// a new list (a plain shape, whatever its class).
MMathList finish(MShape* figure, const CString& markup)
{
    figure->setAlignment(3);
    figure->setName(CString());
    figure->setManualEditName(markup);
    MMathList list;
    list.add(figure);
    return list;
}

MMathList barNameList(const CString& name, bool right, bool left, const char* word)
{
    MMathList list = makeOverbarNameList(italicList(name), right, left);
    if (MShape* figure = list.getShape()) {
        figure->setName(CString());
        figure->setManualEditName(CString("[") + word + " " + name + "]");
    }
    return list;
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

MMathList makeOverbarNameList(const MMathList& name, bool arrowAtRight, bool arrowAtLeft)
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
    MMathList list;
    list.add(bar);
    return list;
}

MMathList makeLineNameList(const CString& name)
{
    return barNameList(name, true, true, "line");
}

MMathList makeRayNameList(const CString& name)
{
    return barNameList(name, true, false, "ray");
}

MMathList makeSegmentNameList(const CString& name)
{
    return barNameList(name, false, false, "segment");
}

MMathObject makeSegmentMeasureObject(const CString& name)
{
    auto* figure = new MShape(CString());
    figure->addElement(nameLabel(italicList(name), MPoint(0, 0), kLeftOnBaseline));
    figure->setAlignment(3);
    figure->setManualEditName("[measure of segment " + name + "]");
    return MMathObject(figure);
}

MMathList makeArcNameList(const CString& name, const CString& prefix)
{
    const MMathList letters = italicList(name);
    const MExtent ink = letters.inkExtent();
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
    figure->addElement(nameLabel(letters, MPoint(0, 0), kLeftOnBaseline));
    CString markup;
    if (prefix.CompareNoCase("m") == 0)
        markup = "[measure of arc " + name + "]";
    else if (prefix.CompareNoCase("l") == 0)
        markup = "[length of arc " + name + "]";
    else
        markup = "[arc " + name + "]";
    return finish(figure, markup);
}

MMathList makeTriangleNameList(const CString& name)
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

MMathList makeAngleNameList(const CString& name, bool measure)
{
    auto* figure = new MShape(CString());
    auto* sign = new MSimplePolyLine(CString());
    sign->addPoint(140, 0);
    sign->addPoint(0, 0);
    sign->addPoint(120, 130);
    sign->style().setLineStyle(kSignLine).setWidth(kSignWidth);
    sign->translate(0, 7);
    figure->addElement(sign);
    figure->addElement(nameLabel(italicList(name), MPoint(155, 0), kLeftOnBaseline));
    if (measure)
        figure->addElement(nameLabel(italicList("m"), MPoint(-10, 0), kRightOnBaseline));
    return finish(figure, (measure ? "[measure of angle " : "[angle ") + name + "]");
}

MMathList makeCircleNameList(const CString& name)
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

MMathObject makeCongruentSignObject()
{
    const bool unicode = unicodeSymbolMode();
    const CString sign(symbolGlyph(81).toUtf8().constData());
    MMathList text;
    text.add(MMathObject(MFancyText(sign, 0, 12, unicode ? "Times New Roman" : "Symbol", 0)));
    auto* figure = new MShape(nameLabel(text, MPoint(0, 0), kLeftOnBaseline), CString());
    figure->setAlignment(3);
    // Kept as the tag it reads from, so that a question with the sign is
    // written back with it.
    figure->setManualEditName("[congruent]");
    return MMathObject(figure);
}
