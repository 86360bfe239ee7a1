#include "document/QuestionFigures.h"

#include "object/CArchive.h"
#include "object/MException.h"

// Figures are not part of this build yet: a question holds none, and a
// record that says it holds one cannot be read.
namespace questionFigures {

void deleteShape(MShape*) {}

MShape* copyShape(const MShape*)
{
    return nullptr;
}

void writeShape(CArchive&, const MShape&) {}

MShape* readShape(CArchive&)
{
    MArchiveUnknownClass().raise();
    return nullptr;
}

bool labelsHaveIllegalItem(const MShape*)
{
    return false;
}

bool labelsContainExpressionType(const MShape*, int)
{
    return false;
}

bool hasDrawnElements(const MShape*)
{
    return false;
}

void invalidateLabelLayout(const MShape*) {}

CSize drawAt(const MShape*, QPainter*, const CPoint&, bool)
{
    return CSize();
}

MShape* combine(const MShape*, const MShape*)
{
    return nullptr;
}

bool originExtent(const MShape*, int&, int&)
{
    return false;
}

CSize drawInAnswerColors(const MShape*, QPainter*, const CPoint&, bool)
{
    return CSize();
}

} // namespace questionFigures
