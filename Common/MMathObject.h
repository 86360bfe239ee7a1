#pragma once

#include "Common/MPrintable.h"
#include "object/CObject.h"
#include "object/CString.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class CArchive;
class MExpression;

// Holds one math object behind a kind code, with five text attributes (size,
// colour, weight, italic, underline) that apply when it is drawn or exported.
// It is the item of every math list and the subscript of a variable factor.
// Every operation dispatches on the kind to the held object; the holder adds
// ownership, deep copy, equality, the archive record and the attributes.
//
// This build holds expressions (kind 108) and plain texts (508); the other
// kinds arrive with their classes. A kind code without a held object answers
// every query as an empty object does, and a record of a kind whose class is
// not here is refused when read.
class MMathObject : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MMathObject)

public:
    // Kind codes; stored in documents.
    enum Kind : qint32
    {
        Empty = 8,
        ExpressionKind = 108,
        EquationKind = 208,
        InequalityKind = 308,
        SolutionSetKind = 408,
        TextKind = 508,
        GraphKind = 608,
        LineGraphKind = 708,
        CompoundInequalityKind = 808,
        OrderedPairKind = 908,
        VerticalListKind = 1008,
        FancyTextKind = 1108,
        ShapeKind = 1208,
        OrderedNTupleKind = 1308,
        ApproximationKind = 1408,
    };

    // Empty: kind 8, default attributes (size 0, colour 0, weight 400).
    MMathObject();
    MMathObject(const MMathObject& other);
    // Kind 108 with a deep copy of the expression; the int is not used.
    explicit MMathObject(const MExpression& expression, int unused = 1);
    // Kind 508 with a copy of the text (UTF-8).
    explicit MMathObject(const CString& text);
    explicit MMathObject(const char* text);
    ~MMathObject() override;
    // clear(), then copyFrom(other). Assigning an object to itself keeps it.
    MMathObject& operator=(const MMathObject& other);

    // Deletes the held objects; kind 8 and default attributes.
    void clear();
    // Copies kind, attributes and a deep copy of the held object (and of the
    // simplified copy of an expression). The caller cleared this object.
    void copyFrom(const MMathObject& other);

    int kind() const { return m_kind; }
    // The object of the current kind, untyped; null for kind 8 and codes
    // without an object.
    void* object() const;
    // Typed access: null unless the object is of that kind.
    MExpression* expression() const;
    const CString* text() const;

    int fontSize() const { return m_fontSize; }
    int textColor() const { return m_textColor; }
    int fontWeight() const { return m_fontWeight; }
    int italic() const { return m_italic; }
    int underline() const { return m_underline; }
    // Stores |size| (in 1/1440 inch; 0 and 240 are the default 12 points).
    void setFontSize(int size);
    // 0x00BBGGRR; 0 is black.
    void setTextColor(int colour);
    // CSS weights: above 400 is bold.
    void setFontWeight(int weight);
    void setItalic(int italic);
    void setUnderline(int underline);

    // Kind and held object equal. Two expressions are equal when copies of
    // both, simplified in mode 600, are equivalent; two empty objects are
    // unequal. Writes nothing to either operand (a simplified copy carried in
    // the record is never consulted), so comparisons may run on several
    // threads at once.
    bool operator==(const MMathObject& other) const;
    bool operator!=(const MMathObject& other) const { return !(*this == other); }

    // The held object is math that has markup.
    bool holdsMath() const;
    // The held object can be written in the bracket markup (toMarkup).
    bool hasMarkupForm() const;
    // The held math is not well formed.
    bool isIllegal() const;
    // Some expression inside holds a node of the type.
    bool containsNodeType(int nodeType) const;
    // The object is or holds a drawn figure.
    bool containsGraphic() const;
    // The largest magnitude of a number inside; false when there is none.
    bool maxValue(double& out) const;
    // A hash that tells equal answers apart; 99 for an empty object.
    int fingerprint() const;
    // Kind 508 only: the text equals the given one (ignoring case unless
    // caseSensitive). False for every other kind.
    bool textEquals(const CString& text, bool caseSensitive) const;
    // Readable text; "ILLEGAL MMATHOBJECT (55.3)" for an empty object.
    CString plainText() const;
    // The bracket markup text of the custom question editor.
    CString toMarkup() const;
    // Drops the cached measurements of everything inside.
    void invalidateLayout();
    // Shows the object in the answer key's colours (nothing for these kinds).
    void setAnswerMode();

    // CObject: version 3, kind, the held object, then the five attributes.
    void Serialize(CArchive& ar) override;

    // MPrintable: drawn in the math font changed by the attributes; the pen
    // takes textColor only while it is black.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    CString mathJaxText(int mode) const override;
    CString markupText(int format) const override;
    QList<const MPrintable*> children() const override;

private:
    bool isBold() const { return m_fontWeight > 400; }
    bool hasDefaultSize() const
    {
        return m_fontSize == 0 || m_fontSize == 240 || m_fontSize == -240;
    }

    qint32 m_kind = Empty;
    MExpression* m_expression = nullptr;
    CString* m_text = nullptr;
    // Kind 108 only: the simplified copy that a record may carry. It is kept
    // so that a loaded record saves back unchanged, and written only while
    // the expression is still the one it came with (m_copySource, the
    // expression's own record at that time): a changed expression saves
    // without it. It is never used to compare.
    MExpression* m_simplifiedCopy = nullptr;
    QByteArray m_copySource;
    qint32 m_fontSize = 0;
    qint32 m_textColor = 0;
    qint32 m_fontWeight = 400;
    qint32 m_italic = 0;
    qint32 m_underline = 0;
};
