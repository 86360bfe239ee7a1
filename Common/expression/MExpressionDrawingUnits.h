#pragma once

// Small pieces shared by the expression layouts (MExpressionDrawing*.cpp).

#include "Common/expression/MExpression.h"
#include "object/CGeometry.h"
#include "util/core/MExtent.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/TextRun.h"

#include <QFont>
#include <QString>

#include <cstdlib>

namespace expressiondrawing {

// A length of k units at the default pixel size 240, scaled to the font.
inline int scaled(int k, const QFont& font)
{
    return mulDiv(k, std::abs(fontPixelSize(font)), 240);
}

// The extent of a text run in the font, measured without moving anything.
inline MExtent measureText(QPainter* painter, const QFont& font, const QString& text)
{
    CPoint scratch(0, 0);
    return drawTextRun(painter, font, text, scratch, true);
}

// The extent of a node drawn with the flags, measured at (0, 0).
inline MExtent measureNode(const MExpression& node, QPainter* painter, const QFont& font,
                           bool parenthesize, bool omitSign = false,
                           bool omitUnitCoefficient = false, bool inFraction = false)
{
    CPoint scratch(0, 0);
    return node.draw(painter, scratch, font, parenthesize, omitSign, omitUnitCoefficient, true,
                     inFraction);
}

// Paints a node with its origin at (x, y), or measures it.
inline MExtent drawNodeAt(const MExpression& node, QPainter* painter, int x, int y,
                          const QFont& font, bool parenthesize, bool measureOnly,
                          bool omitSign = false, bool omitUnitCoefficient = false,
                          bool inFraction = false)
{
    CPoint at(x, y);
    return node.draw(painter, at, font, parenthesize, omitSign, omitUnitCoefficient, measureOnly,
                     inFraction);
}

// Paints a text run with its origin at (x, y), or measures it.
inline MExtent drawTextAt(QPainter* painter, const QFont& font, const QString& text, int x, int y,
                          bool measureOnly)
{
    CPoint at(x, y);
    return drawTextRun(painter, font, text, at, measureOnly);
}

// The text drawn for an illegal node or one without a layout.
inline QString illegalText()
{
    return QStringLiteral("Illegal Expression");
}

// The first `count` children are there.
inline bool hasChildren(const MExpression& node, int count)
{
    if (node.childCount() < count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (node.child(i) == nullptr)
            return false;
    }
    return true;
}

} // namespace expressiondrawing
