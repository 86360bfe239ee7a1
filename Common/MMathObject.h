#pragma once

#include "Common/MPrintable.h"
#include "object/CObject.h"
#include "object/CString.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QtGlobal>

class CArchive;
class MExpression;
class MFancyText;
class MFigureItem;
class MMathList;
class MOrderedNTuple;
class MOrderedPair;
class MVerticalList;
// --- relations ---
class MApproximation;
class MCompoundInequality;
class MEquation;
class MInequality;
class MSolutionSet;
// --- end relations ---
// --- figures (their classes live in graphics) ---
class MGraph;
class MShape;
// --- end figures ---

// Holds one math object behind a kind code, with five text attributes (size,
// colour, weight, italic, underline) that apply when it is drawn or exported.
// It is the item of every math list and the subscript of a variable factor.
// Every operation dispatches on the kind to the held object; the holder adds
// ownership, deep copy, equality, the archive record and the attributes.
//
// A kind code without a held object answers every query as an empty object
// does, and a record of a kind whose class is not built is refused when read.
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
    // --- containers ---
    // Kind 1008 with a copy of the list, or taking over the pointer given.
    explicit MMathObject(const MVerticalList& list);
    explicit MMathObject(MVerticalList* list);
    // Kind 1108 with a copy of the styled text.
    explicit MMathObject(const MFancyText& text);
    // --- end containers ---
    // --- figures ---
    // Kinds 608, 708 and 1208: takes the object over. An object that is not
    // of the class the kind's record reads back (figureClassName) is replaced
    // by its takeFigure() and deleted; an object that even then is not of
    // that class, or a kind that holds no such object, gives an empty object
    // (the figure is deleted).
    MMathObject(int kind, MFigureItem* figure);
    // Kind 1208 with a plain MShape copy of the figure (its style, name,
    // alignment and deep copies of its children), or taking the figure over
    // (a figure of a derived class is replaced by such a copy). Defined in
    // graphics.
    explicit MMathObject(const MShape& shape);
    explicit MMathObject(MShape* shape);
    // Kind 608 with a copy of the graph. Defined in graphics. (A number line,
    // kind 708, comes only from a record or as a copy.)
    explicit MMathObject(const MGraph& graph);
    // --- end figures ---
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
    // --- containers ---
    MVerticalList* verticalList() const;
    MFancyText* fancyText() const;
    // --- end containers ---
    // --- figures ---
    // The held object of kinds 608, 708 and 1208; else null.
    MFigureItem* figure() const;
    // The figure of kind 1208; else null. Defined in graphics.
    MShape* shape() const;
    // The registered class whose record kinds 608, 708 and 1208 hold
    // ("MGraph", "MLineGraph", "MShape"); null for other kinds.
    static const char* figureClassName(int kind);
    // --- end figures ---

    // --- ordered pairs and tuples ---
    // Kinds 908 and 1308 with a copy of the object.
    explicit MMathObject(const MOrderedPair& pair);
    explicit MMathObject(const MOrderedNTuple& tuple);
    MOrderedPair* orderedPair() const;
    MOrderedNTuple* orderedNTuple() const;
    // --- end ordered pairs and tuples ---

    // --- relations ---
    // Kinds 208, 308, 408, 808 and 1408 with a copy of the object.
    explicit MMathObject(const MEquation& equation);
    explicit MMathObject(const MInequality& inequality);
    explicit MMathObject(const MSolutionSet& set);
    explicit MMathObject(const MCompoundInequality& inequality);
    explicit MMathObject(const MApproximation& approximation);
    MEquation* equation() const;
    MInequality* inequality() const;
    MSolutionSet* solutionSet() const;
    MCompoundInequality* compoundInequality() const;
    MApproximation* approximation() const;
    // --- end relations ---

    int fontSize() const { return m_fontSize; }
    int textColor() const { return m_textColor; }
    int fontWeight() const { return m_fontWeight; }
    int italic() const { return m_italic; }
    int underline() const { return m_underline; }
    // Stores |size| (in 1/1440 inch; 0 and 240 are the default 12 points).
    void setFontSize(int size);
    // 0x00BBGGRR; 0 is black.
    void setTextColor(int colour);
    // Text in this grey annotates an answer (the reason beside a line of a
    // proof) without being part of it: it stays grey under the answer key's
    // pen and when a figure is coloured as an answer.
    static constexpr int kAnnotationGrey = 0x969696;
    bool isAnnotation() const { return m_textColor == kAnnotationGrey; }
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
    // Shows the object in the answer key's colours: a vertical list marks its
    // lines and brackets, a styled text turns red; others are left alone.
    void setAnswerMode();

    // --- containers ---
    // The object can be written as markup that the custom-question editor
    // reads back.
    bool isEditable() const;

    // Replaces the content by the object that typed math denotes: an
    // approximation, compound inequality, inequality, equation, ordered pair
    // or n-tuple, or an expression; text that is none of these becomes a
    // highlighted styled text of the input as typed.
    void setFromText(const CString& text);
    // Typed text that reads as nothing, shown as typed in the highlight that
    // tells the teacher so (orange, underlined); what setFromText makes of
    // such text, and what a tag reader appends for a tag it refuses.
    static MMathObject unreadableText(const CString& typed);
    // Made by unreadableText (or styled exactly as it styles).
    bool isUnreadableText() const;
    // On an empty object: an ordered pair or n-tuple when the text is a list
    // of expressions separated by top-level commas; false (object left empty)
    // otherwise.
    bool setFromTupleText(const CString& text);
    // The function a graph command plots: ofX 1 for y = f(x), 0 for x = g(y).
    // False, with the reason in error when given, when there is none.
    bool toGraphFunction(MExpression& out, int& ofX, CString* error) const;

    // One step of word wrapping: true with first = a new copy when the object
    // is narrower than maxWidth; else, for plain and styled text, true with
    // the words that fit in first and the text after the break in rest (null
    // when nothing is left); false, both null, when not even one word fits
    // (forceBreak: the first word is taken whatever its width) or the object
    // is not text. The pieces keep this object's text attributes. A caller
    // that has just found (widthBelow) that the object does not fit says so
    // with notWhole, which spares measuring it again.
    bool splitAtWidth(int maxWidth, MMathObject*& first, MMathObject*& rest, bool forceBreak,
                      bool notWhole = false) const;
    // The measured width when it is below limit; otherwise some width of at
    // least limit. A long text is measured by ever longer beginnings, so that
    // finding that it does not fit a line costs about a line's measuring,
    // not the whole text's (wrapping a long text stays linear). With from,
    // the same for the text from that byte on.
    int widthBelow(int limit, QPainter* painter, int from = 0) const;
    // Wrapping cuts a long text line by line from a byte offset, never
    // copying what is left: a line of plain or styled text costs what the
    // line holds, whatever follows it. takeLine is splitAtWidth(notWhole)
    // for the text from byte `from` on: true with first = the words that fit
    // and from moved past the break (to textLength() when nothing is left);
    // false (first null, from unchanged) as splitAtWidth fails.
    bool takeLine(int& from, int maxWidth, MMathObject*& first, bool forceBreak) const;
    // The bytes of plain or styled text; 0 for other kinds.
    int textLength() const;
    // The text from byte `from` on as an object of its own, with this
    // object's attributes (a copy of the whole object for 0).
    MMathObject* textFrom(int from) const;
    // Appends the object to out cut at its line feeds: each non-empty run of
    // text, and each line feed as a text item of its own. Other kinds go in
    // whole. The pieces keep this object's text attributes.
    void splitAtNewlines(MMathList& out) const;
    // --- end containers ---

    // CObject: version 3, kind, the held object, then the five attributes.
    void Serialize(CArchive& ar) override;

    // MPrintable: drawn in the math font changed by the attributes; the pen
    // takes textColor only while it is black, or always for an annotation.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    bool hasMarkupText(int format) const override;
    CString mathJaxText(int mode) const override;
    CString markupText(int format) const override;
    QList<const MPrintable*> children() const override;

private:
    bool isBold() const { return m_fontWeight > 400; }
    // The math font changed by the text attributes: what draw() uses.
    QFont drawingFont() const;
    // The five attributes of other.
    void copyAttributes(const MMathObject& other);
    // Exchanges kind, held objects and attributes with other.
    void swapContent(MMathObject& other);
    // A new text object (or styled text, for a styled-text object) holding
    // piece, with this object's attributes.
    MMathObject* textPiece(const CString& piece) const;
    bool hasDefaultSize() const
    {
        return m_fontSize == 0 || m_fontSize == 240 || m_fontSize == -240;
    }

    qint32 m_kind = Empty;
    MExpression* m_expression = nullptr;
    CString* m_text = nullptr;
    // --- containers ---
    MVerticalList* m_verticalList = nullptr;
    MFancyText* m_fancyText = nullptr;
    // --- end containers ---
    // --- ordered pairs and tuples ---
    MOrderedPair* m_orderedPair = nullptr;
    MOrderedNTuple* m_orderedNTuple = nullptr;
    // --- end ordered pairs and tuples ---
    // --- relations ---
    MEquation* m_equation = nullptr;
    MInequality* m_inequality = nullptr;
    MSolutionSet* m_solutionSet = nullptr;
    MCompoundInequality* m_compoundInequality = nullptr;
    MApproximation* m_approximation = nullptr;
    // --- end relations ---
    // Kinds 608, 708 and 1208: always of the class figureClassName names.
    MFigureItem* m_figure = nullptr;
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
