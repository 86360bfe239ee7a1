/*
 * Default answers for the optional figure queries. Taking a figure falls back to copying it, every
 * query reports nothing to show, nothing illegal and no number, and dropping the layout does
 * nothing.
 */
#include "Common/MFigureItem.h"

#include <QtGlobal>

MFigureItem::~MFigureItem() = default;

MFigureItem* MFigureItem::takeFigure()
{
    // Only a copy; the caller still deletes this object afterwards.
    return copyFigure();
}

CString MFigureItem::figureMarkup() const
{
    return CString();
}

bool MFigureItem::figureHasMarkupForm() const
{
    return false;
}

bool MFigureItem::figureIsIllegal() const
{
    return false;
}

bool MFigureItem::figureContainsNodeType(int nodeType) const
{
    Q_UNUSED(nodeType);
    return false;
}

bool MFigureItem::figureMaxValue(double& out) const
{
    Q_UNUSED(out);
    return false;
}

void MFigureItem::invalidateFigureLayout() {}

bool MFigureItem::figureContainsGraphic() const
{
    return false;
}
