#pragma once

#include "object/CGeometry.h"
#include "object/CString.h"
#include "util/core/MExtent.h"

class CObject;
class MPrintable;
class QPainter;

// The one interface through which a math item (MMathObject) holds an object
// of a higher layer: a figure (kind 1208, an MShape), the older function
// graph (608, an MGraph) or the number line (708, an MLineGraph). Those
// classes live above the math core, which includes none of their headers: an
// item reaches its object only through these calls, and an item's record
// creates the object by the class name its kind stands for and accepts it
// only when it implements this interface.
//
// The implementing class derives from CObject (the archived object) and from
// MPrintable (markup, MathJax text and children); figureObject() and
// figurePrintable() are this same object seen through those bases.
//
// An item holds only an object of the class its record reads back (the class
// named by MMathObject::figureClassName): an object of another class given
// to an item is replaced by its copyFigure(), so what is written is what is
// read.
class MFigureItem
{
public:
    MFigureItem() = default;
    MFigureItem(const MFigureItem&) = default;
    MFigureItem& operator=(const MFigureItem&) = default;
    virtual ~MFigureItem();

    // The object as the archived object: its Serialize is the body of the
    // item's record, its runtime class what the item checks.
    virtual CObject& figureObject() = 0;
    virtual const CObject& figureObject() const = 0;
    // The object as a printable: the item's hasMarkupText, markupText,
    // mathJaxText and children ask it.
    virtual const MPrintable& figurePrintable() const = 0;

    // A new deep copy of the class that the item's record reads back (every
    // figure class copies as a plain MShape with its style, name, alignment
    // and deep copies of its children). The caller owns it.
    virtual MFigureItem* copyFigure() const = 0;
    // The same, but taking this object's content over instead of copying
    // it: what an item holds in place of an object of another class that it
    // was given (the object is deleted afterwards). By default a copy.
    virtual MFigureItem* takeFigure();
    // Equal as answers are equal; other may be of any implementing class
    // (different classes are unequal).
    virtual bool figureEquals(const MFigureItem& other) const = 0;
    // Measures (measureOnly) or paints the object as one item of a line of
    // text whose baseline is at position.y, with the extent it takes on the
    // line; painting moves position.x on by the width.
    virtual MExtent drawInTextLine(QPainter* painter, CPoint& position, bool measureOnly) const = 0;
    // Shows the object in the answer key's colours.
    virtual void markFigureAsAnswer() = 0;

    // The item's queries. Each default answers as an object that has none of
    // these: no markup form, nothing illegal, no expression, no number,
    // nothing cached, no drawn figure.

    // The bracket markup that the item writes for the question editor; ""
    // when there is none.
    virtual CString figureMarkup() const;
    // The object can be written in the bracket markup (figureMarkup).
    virtual bool figureHasMarkupForm() const;
    // Some math the object shows is not well formed.
    virtual bool figureIsIllegal() const;
    // Some math the object shows holds an expression node of the type.
    virtual bool figureContainsNodeType(int nodeType) const;
    // The largest number the object shows; false when there is none.
    virtual bool figureMaxValue(double& out) const;
    // Drops cached measurements of the math inside.
    virtual void invalidateFigureLayout();
    // The object draws a figure (more than text and dots).
    virtual bool figureContainsGraphic() const;
};
