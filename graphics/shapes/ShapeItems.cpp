// A figure inside a line of text: the figure interface of a shape, and the
// members of the math item and the math list that take or return a shape.
// Those members are declared in the math core, which knows shapes only by
// name; they are defined here, where shapes are.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "graphics/shapes/MShape.h"

MFigureItem* MShape::copyFigure() const
{
    return new MShape(*this);
}

bool MShape::figureEquals(const MFigureItem& other) const
{
    const auto* shape = dynamic_cast<const MShape*>(&other);
    return shape != nullptr && isEqual(shape);
}

MExtent MShape::drawInTextLine(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return printInline(painter, &position, measureOnly);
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
