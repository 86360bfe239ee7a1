#pragma once

#include "Common/MNotationSettings.h"
#include "Common/MPrintable.h"
#include "Common/containers/MPartQueries.h"
#include "object/CObject.h"
#include "object/CPtrList.h"
#include "object/CString.h"
#include "util/core/LayoutCache.h"
#include "util/core/MExtent.h"

#include <QByteArray>
#include <QList>

#include <vector>

class CArchive;
class CRect;
class MApproximation;
class MCompoundInequality;
class MEquation;
class MExpression;
class MInequality;
class MMathObject;
class MShape;
class MSimplifyOptions;
class MSolutionSet;
class MVerticalList;

// One outermost bracketed tag of a markup text: bytes [begin, end) of the
// text, brackets included, and whether it reads (MMathList::markupTags).
struct MMarkupTag
{
    int begin;
    int end;
    bool readable;
};

// A row of math objects laid out left to right on one baseline: the text of
// a question, an answer, a choice or a label. Each item is a heap
// MMathObject owned by the list; adding an object stores a deep copy, adopt()
// takes the pointer given. The list caches its measured extent until a change
// clears it.
//
// A text of several lines is one item holding an MVerticalList whose lines
// are math lists again; the line operations keep that form.
class MMathList : public CObject, public MPrintable, public MPartQueries<MMathList, MMathObject>
{
    M_DECLARE_SERIAL(MMathList)
    friend class MPartQueries<MMathList, MMathObject>;

public:
    MMathList();
    explicit MMathList(const MMathObject& item);
    // Copies of all items; keeps the other's cached extent.
    MMathList(const MMathList& other);
    // Takes the other's items, flag and extent; the other is left empty.
    MMathList(MMathList&& other);
    ~MMathList() override;
    // clear(), then append(other).
    MMathList& operator=(const MMathList& other);
    MMathList& operator=(MMathList&& other);
    void assign(const MMathList& other) { *this = other; }

    // Each of these drops the cached extent.
    void add(const MMathObject& item);
    // The list takes ownership of item (null is ignored).
    void adopt(MMathObject* item);
    // A new figure item (kind 1208) that takes the figure over; a figure of
    // a class derived from MShape becomes a plain MShape copy of it. Null is
    // ignored. Defined in graphics.
    void add(MShape* figure);
    // Appends copies of the other's items. A list that was empty takes over the
    // other's cached extent as well.
    void append(const MMathList& other);
    // clear(), then one plain-text item.
    void setText(const CString& text);
    // Deletes the item at index: 1 when there was one, else 0.
    int removeAt(int index);
    void clear();

    int getCount() const { return m_items.GetCount(); }
    // The item, or null when index is out of range.
    MMathObject* getAt(int index) const;
    // The expression of a list of exactly one expression item; else null.
    MExpression* getExpression() const;
    // The same for the other kinds of a single item.
    MEquation* getEquation() const;
    MInequality* getInequality() const;
    MCompoundInequality* getCompoundInequality() const;
    MApproximation* getApproximation() const;
    // The figure of a list of exactly one figure item; else null. Defined in
    // graphics.
    MShape* getShape() const;

    // --- lines ---
    // Line n, the list made multi-line first and missing lines created.
    MMathList* line(int n);
    // 0 when empty, the vertical list's line count when multi-line, else 1.
    int lineCount() const;
    void addToLine(int n, const MMathObject& item);
    void appendToLine(int n, const MMathList& list);
    void appendLine(const MMathList& list);
    void appendToLastLine(const MMathList& list);
    // appendLine and appendToLastLine of a one-item list holding a copy of
    // the object (MMathListObjectLines.cpp).
    void appendObjectLine(const MMathObject& item);
    void appendObjectToLastLine(const MMathObject& item);

    // --- text attributes, passed to every item ---
    void setFontSize(int size);
    // Keeps the measured extent: colour does not change the size.
    void setTextColor(int colour);
    void setFontWeight(int weight);
    void setItalic(bool italic);
    // Keeps the measured extent.
    void setUnderline(bool underline);
    void resetStyles();
    // The answer colouring of every item; keeps the measured extent.
    void markAsAnswer();

    bool operator==(const MMathList& other) const;
    bool operator!=(const MMathList& other) const { return !(*this == other); }
    // Every item can be written as markup that reads back; a bare vertical
    // list element fails unless allowed.
    bool isMarkupEditable(bool allowVerticalList) const;
    // Simplifies every expression item and both sides of every equation and
    // inequality item (mode and options as the expression's simplifier takes
    // them).
    void simplify(int mode, MSimplifyOptions* options = nullptr);

    // The items' plain texts, concatenated.
    CString plainText() const;
    // The items' bracket-markup texts, concatenated.
    CString toMarkup() const;

    // --- markup ---
    // The longest markup text read, as for typed expressions.
    static constexpr int kMaxMarkupLength = 16384;
    // clear(), parseMarkup(text), wrapToWidth(width, painter); every item
    // then drops its cached layout. Returns what parseMarkup returns.
    bool setMarkup(const CString& text, int width, QPainter* painter);
    // Appends the items of a markup text: plain text outside brackets ("\["
    // stands for "["), one or more math items for each outermost bracketed
    // tag. An unclosed tag runs to the end of the text. A text
    // longer than kMaxMarkupLength is refused: it is appended whole as one
    // plain-text item (nothing of it is lost, no tag is read) and the
    // result is false.
    bool parseMarkup(const CString& text);
    // Appends the items of one tag, brackets included: what the first
    // registered tag reader that accepts the tag makes of it (figure names,
    // piecewise functions; MarkupTagReaders.h), else the object its typed
    // math denotes, or highlighted text when it denotes nothing. True when
    // the tag read: nothing appended is such highlighted text.
    bool parseTag(const CString& tag);
    // The outermost tags of a markup text, found and read exactly as
    // parseMarkup finds and reads them: the one decision of what reads, so
    // that what the question editor marks, what its OK refuses and what a
    // page prints agree. A text longer than kMaxMarkupLength is one tag that
    // does not read, covering it whole.
    static std::vector<MMarkupTag> markupTags(const CString& text);

    // The extent of the row at (0, 0): with measureOnly on the given painter,
    // or on a scratch image painter when none is given.
    MExtent measure(QPainter* painter = nullptr) const;
    // Measures any printable the same way (its draw with measureOnly set).
    static MExtent measure(const MPrintable& object, QPainter* painter);
    // Drops the cached extent; with deep, the items drop theirs as well.
    void invalidateLayout(bool deep);
    // The extent of the painted ink: from the origin to the right edge of the
    // ink, with the ink's height and depth below the baseline.
    MExtent inkExtent() const;
    // The painted ink's rectangle relative to the origin, y upward.
    CRect inkRect(double scale) const;
    // What the list's ink, painted on an image of `grid` layout units per
    // pixel, depends on: the grid, the notation in force on this thread, the
    // line thickness and the list as it would be stored. Equal keys paint
    // the same ink, so it is painted once for each key and kept for every
    // thread (util/core/InkCache.h). Empty when the list is too large to be
    // worth keeping.
    QByteArray inkKey(int grid) const;
    // Word-wraps the list into lines at most width layout units wide; a word
    // wider than that stands alone on its line.
    void wrapToWidth(int width, QPainter* painter);

    // The display list of a solution set: style 2 joins two values with
    // " and ", style 3 puts one value per line, others separate by ", ".
    static MMathList formatSolutionSet(const MSolutionSet& set, int style);

    // CObject: schema 1, then the items as an object list. Reading refuses
    // (MArchiveTextTooLong) a list whose plain and styled texts, its lines'
    // included, hold more than kMaxMarkupLength bytes: every question,
    // choice and label is typed as one markup text. Writing such a list
    // raises MArchiveTextTooLongToSave, so no file is saved that cannot be
    // opened.
    void Serialize(CArchive& ar) override;
    // Tests only: while one lives, this thread writes lists over the limit,
    // to see that reading refuses them.
    class UncheckedWritingForTest
    {
    public:
        UncheckedWritingForTest();
        ~UncheckedWritingForTest();
        UncheckedWritingForTest(const UncheckedWritingForTest&) = delete;
        UncheckedWritingForTest& operator=(const UncheckedWritingForTest&) = delete;
        static bool active();
    };
    // A figure inside an item is no part of the item's text: its labels are
    // lists bounded on their own. Lists read or written while one of these
    // lives count towards no list around them.
    class SeparateTexts
    {
    public:
        SeparateTexts();
        ~SeparateTexts();
        SeparateTexts(const SeparateTexts&) = delete;
        SeparateTexts& operator=(const SeparateTexts&) = delete;

    private:
        qint64* m_outer;
        qint64* m_outerWritten;
    };

    // MPrintable. A measurement is cached; painting draws every item on the
    // baseline, edge to edge, and returns the cached extent once there is one.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    // Every item has markup in the format (true for an empty list).
    bool hasMarkupText(int format) const override;
    // The single item's markup; "" unless the list holds exactly one item.
    CString markupText(int format) const override;
    // The items' MathJax texts, concatenated.
    CString mathJaxText(int mode) const override;
    // The held objects of all items.
    QList<const MPrintable*> children() const override;

private:
    // Draws the list's ink onto a fresh white image with a 50-unit margin
    // and finds the blank rows and columns around it (paintInkMargins), or
    // takes what was found for an equal key.
    void findInkMargins(MExtent& measured, int& top, int& bottom, int& left, int& right) const;
    void paintInkMargins(MExtent& measured, int& top, int& bottom, int& left, int& right) const;

    const CObList& parts() const { return m_items; }

    CObList m_items;
    // The whole list's extent, filled by const drawing calls on any thread.
    MLayoutCache<MNotationKey> m_layout;
};

// Runs the list's Serialize on the archive: how other classes store a list
// member by value.
CArchive& archiveMathList(CArchive& ar, MMathList& list);

// The text trimmed of blanks; when it is longer than two characters and
// enclosed in "[" "]", the blanks just inside the brackets go too.
CString trimTag(const CString& tag);
// Plain text as bracket markup: before a bracket a run of backslashes is
// written twice over and one more escapes the bracket, so that the reader,
// which halves such a run, gives back the text; other backslashes stand.
CString escapeMarkupText(const CString& text);
// Trims blanks, removes one enclosing "[" "]" pair, trims blanks again.
void stripTagBrackets(CString& tag);
