#pragma once

#include "Common/MPrintable.h"
#include "Common/containers/MPartQueries.h"
#include "object/CObject.h"
#include "object/CPtrList.h"
#include "object/CString.h"

class CArchive;
class MMathList;
class MMathObject;

// Math lists stacked as lines, top to bottom, optionally between a pair of
// stretched brackets or beside a single one. Every multi-line text is held
// this way: a math list of several lines holds one item whose object is a
// vertical list. The lines are heap MMathLists owned by this list; it keeps
// no cached extent of its own (the lines cache theirs).
class MVerticalList : public CObject,
                      public MPrintable,
                      public MPartQueries<MVerticalList, MMathList>
{
    M_DECLARE_SERIAL(MVerticalList)
    friend class MPartQueries<MVerticalList, MMathList>;

public:
    // Bracket styles: which glyph stands left and right of the lines.
    enum BracketStyle : int
    {
        NoBrackets = 0,
        Parens = 1,
        LeftParen = 2,
        RightParen = 3,
        Braces = 4,
        LeftBrace = 5,
        RightBrace = 6,
        RightSquare = 7,
        LeftSquare = 8,
        Squares = 9,
        SquareParen = 10,
        ParenSquare = 11,
    };

    MVerticalList();
    MVerticalList(const MVerticalList& other);
    // The text broken into lines of styled text in the math font, each at
    // most width layout units wide (a word wider than that is cut, with a
    // hyphen where it is cut inside a word).
    MVerticalList(const char* text, int width);
    MVerticalList& operator=(const MVerticalList& other);
    ~MVerticalList() override;

    // Appends copies of the other's lines; takes its style, colour, spacing.
    void copyFrom(const MVerticalList& other);
    void clear();

    void addLine(const MMathList& line);
    // Takes the line's items over; the line is left empty.
    void addLine(MMathList&& line);
    void addLine(const MMathObject& item);
    void addToLine(int n, const MMathObject& item);
    void appendToLine(int n, const MMathList& list);
    void ensureLineCount(int n);
    // Line n; with create, missing lines up to n are added first. Null when
    // there is no line n (or n is negative).
    MMathList* lineAt(int n, bool create = false) const;
    // Line n; n must be below getCount() (null otherwise, never a crash).
    MMathList* line(int n) const;
    bool getLine(int n, MMathList& out) const;
    bool removeLine(int n);
    int getCount() const { return m_lines.GetCount(); }
    bool containsLine(const MMathList& list) const;

    int bracketStyle() const { return m_bracketStyle; }
    int bracketColour() const { return m_bracketColour; }
    int lineSpacing() const { return m_lineSpacing; }
    void setBracketStyle(int style) { m_bracketStyle = style; }
    void setLineSpacing(int spacing) { m_lineSpacing = spacing; }

    void setFontSize(int size);
    void setFontWeight(int weight);
    void setItalic(int italic);
    void setUnderline(int underline);
    // Every line's text colour, and the bracket colour.
    void setTextColor(int colour);
    // Every line marked as answer; the brackets red.
    void markAsAnswer();
    void invalidateLayout();

    // Same line count and bracket style, lines equal pairwise (colour and
    // spacing are not compared).
    bool operator==(const MVerticalList& other) const;
    bool operator!=(const MVerticalList& other) const { return !(*this == other); }
    // No brackets and every line editable without vertical lists.
    bool isEditable() const;

    // The lines' bracket-markup texts joined by "\r\n".
    CString toMarkup() const;

    // CObject: schema 3, the lines, bracket style, bracket colour, spacing.
    void Serialize(CArchive& ar) override;

    // MPrintable
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    // No brackets, no spacing, and every line has markup in the format.
    bool hasMarkupText(int format) const override;
    // The single line's markup; "" unless there is exactly one line.
    CString markupText(int format) const override;
    // One line: its own MathJax text; several: "<V..>" with "<L>" lines.
    CString mathJaxText(int mode) const override;
    // The held objects of every item of every line.
    QList<const MPrintable*> children() const override;

private:
    MMathList* lineAtIndex(int n) const;
    // Lays out the lines (without brackets) from position; returns the
    // stack's extent: the first line's ascent, everything else descent.
    MExtent drawLines(QPainter* painter, const CPoint& position, bool measureOnly) const;

    const CObList& parts() const { return m_lines; }

    CObList m_lines;
    qint32 m_bracketStyle = 0;
    qint32 m_bracketColour = 0;
    qint32 m_lineSpacing = 0;
};
