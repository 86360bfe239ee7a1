/*
 * Null-tolerant wrappers that forward a question's figure operations to MShape, so that a question
 * stores and copies its figures as plain MShape objects. plainShape swaps a derived figure for a
 * plain copy, writeShape calls MShape's own Serialize non-virtually, and readShape builds a plain
 * MShape to read that same record back. copyShape, plainShape, readShape and combine return new
 * shapes that the caller owns.
 */
#include "document/QuestionFigures.h"

#include "graphics/shapes/MShape.h"
#include "object/CArchive.h"

#include <memory>
#include <typeinfo>

namespace questionFigures {

void deleteShape(MShape* shape)
{
    delete shape;
}

MShape* copyShape(const MShape* shape)
{
    return shape ? new MShape(*shape) : nullptr;
}

MShape* plainShape(MShape* shape)
{
    // The exact-type test means any derived figure is converted, while null and plain shapes come
    // back as they are.
    if (!shape || typeid(*shape) == typeid(MShape))
        return shape;
    // Owning the incoming shape means it is deleted once its contents are assigned to the plain
    // one, even if building or assign throws.
    std::unique_ptr<MShape> taken(shape);
    auto plain = std::make_unique<MShape>(CString());
    plain->assign(*taken);
    return plain.release();
}

void writeShape(CArchive& ar, const MShape& shape)
{
    // The plain shape's record, which is what a reader reads back.
    const_cast<MShape&>(shape).MShape::Serialize(ar);
}

MShape* readShape(CArchive& ar)
{
    auto shape = std::make_unique<MShape>(CString());
    shape->Serialize(ar);
    return shape.release();
}

bool labelsHaveIllegalItem(const MShape* shape)
{
    return shape && shape->labelsHaveIllegalItem();
}

bool labelsContainExpressionType(const MShape* shape, int nodeType)
{
    return shape && shape->labelsContainExpressionType(nodeType);
}

bool hasDrawnElements(const MShape* shape)
{
    return shape && shape->hasDrawnElements();
}

void invalidateLabelLayout(const MShape* shape)
{
    if (shape)
        const_cast<MShape*>(shape)->invalidateLabelLayout();
}

CSize drawAt(const MShape* shape, QPainter* painter, const CPoint& topLeft, bool measureOnly)
{
    return shape ? shape->drawAt(painter, topLeft, measureOnly) : CSize();
}

MShape* combine(const MShape* work, const MShape* answer)
{
    if (!work)
        return nullptr;
    auto combined = std::make_unique<MShape>(CString());
    combined->addShapeCopy(*work);
    if (answer)
        combined->addShapeCopy(*answer);
    return combined.release();
}

bool originExtent(const MShape* shape, int& left, int& top)
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    // The extent is taken at origin 0,0; when there is no shape or no extent, left and top are
    // left untouched.
    if (!shape || !shape->getExtent(0, 0, minX, maxX, minY, maxY, false))
        return false;
    left = minX;
    top = maxY;
    return true;
}

} // namespace questionFigures
