// A figure inside a line of text: the figure interface of a shape, and the
// members of the math item and the math list that take or return a shape.
// Those members are declared in the math core, which knows shapes only by
// name; they are defined here, where shapes are.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/shapes/MShape.h"

#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// How far the ink of the tree's elements may reach beyond their extents: for
// strokes half a pen (a square cap's corner a little more), and where a chain
// of lines turns in a mitred join, up to the pen's miter limit; for texts as
// far as their letters lean out. Dots stay within their extents.
double inkReach(const MShape& shape)
{
    double reach = 0;
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (const MShape* inner = e->asShape()) {
            reach = std::max(reach, inkReach(*inner));
            continue;
        }
        if (const auto* label = dynamic_cast<const MLabel*>(e)) {
            reach = std::max(reach, double(label->inkOverhang()));
            continue;
        }
        if (dynamic_cast<const MPointElement*>(e) != nullptr)
            continue;
        const QPen pen = e->style().makePen();
        const double w = pen.widthF();
        double r = pen.capStyle() == Qt::SquareCap ? w * M_SQRT1_2 : w / 2;
        const bool corners = dynamic_cast<const MSimplePolygon*>(e) != nullptr ||
                             dynamic_cast<const MSimplePolyLine*>(e) != nullptr ||
                             dynamic_cast<const MSimpleBezierFigure*>(e) != nullptr;
        if (corners && pen.joinStyle() == Qt::MiterJoin)
            r = std::max(r, pen.miterLimit() * w);
        reach = std::max(reach, r);
    }
    return reach;
}

} // namespace

MFigureItem* MShape::copyFigure() const
{
    return new MShape(*this);
}

MFigureItem* MShape::takeFigure()
{
    auto* plain = new MShape(name());
    plain->style().assign(style());
    plain->setAlignment(m_alignment);
    plain->moveElementsFrom(*this);
    return plain;
}

bool MShape::figureEquals(const MFigureItem& other) const
{
    const auto* shape = dynamic_cast<const MShape*>(&other);
    return shape != nullptr && isEqual(shape);
}

MExtent MShape::drawInTextLine(QPainter* painter, CPoint& position, bool measureOnly) const
{
    // In a line of text the figure takes the room its ink needs, so that
    // arrowheads, thick lines and leaning letters do not run into the letters
    // beside it.
    const MExtent inner = printInline(painter, &position, true);
    if (inner.width() == 0)
        return inner;
    const int reach = truncToInt(std::ceil(inkReach(*this)));
    const MExtent outer(clampedSum(inner.width(), 2 * qint64(reach)),
                        clampedSum(inner.height(), 2 * qint64(reach)),
                        clampedSum(inner.descent(), reach));
    if (!measureOnly) {
        CPoint at(clampedSum(position.x, reach), position.y);
        printInline(painter, &at, false);
        position.x = clampedSum(position.x, outer.width());
    }
    return outer;
}

void MShape::markFigureAsAnswer()
{
    // Open dots are white discs over a ring; their fill stays white.
    const int openDotFill = 0xFFFEFE;
    setColor(0x0000F0, &openDotFill, true);
}

CString MShape::figureMarkup() const
{
    return manualEditText();
}

bool MShape::figureHasMarkupForm() const
{
    return isManuallyEdited();
}

bool MShape::figureIsIllegal() const
{
    return labelsHaveIllegalItem();
}

bool MShape::figureContainsNodeType(int nodeType) const
{
    return labelsContainExpressionType(nodeType);
}

bool MShape::figureMaxValue(double& out) const
{
    return maxLabelValue(out);
}

void MShape::invalidateFigureLayout()
{
    invalidateLabelLayout();
}

bool MShape::figureContainsGraphic() const
{
    return hasDrawnElements();
}

MMathObject::MMathObject(const MShape& shape) : MMathObject(ShapeKind, new MShape(shape)) {}

MMathObject::MMathObject(MShape* shape) : MMathObject(ShapeKind, static_cast<MFigureItem*>(shape))
{
}

MShape* MMathObject::shape() const
{
    return dynamic_cast<MShape*>(kind() == ShapeKind ? figure() : nullptr);
}

void MMathList::add(MShape* figure)
{
    if (figure)
        adopt(new MMathObject(figure));
}

MShape* MMathList::getShape() const
{
    return getCount() == 1 ? getAt(0)->shape() : nullptr;
}
