#pragma once

#include "Common/MPrintable.h"
#include "object/CObject.h"
#include "object/CString.h"

#include <QFont>

class CArchive;

// A run of text in one font, style, size and colour: a word inside a question
// or answer, a label inside a drawn math object, or a lone sign in the Symbol
// font. It draws itself in its own font and colour, writes itself as HTML for
// MathJax and is archived.
class MFancyText : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MFancyText)

public:
    // Style bits.
    enum StyleBit : int
    {
        Bold = 1,
        Italic = 2,
        Underline = 4,
        Overline = 8,
    };

    // The empty text, bold italic (style 3), 12 points, "Times New Roman",
    // colour 0: what the class registry creates before reading a record.
    MFancyText();
    // The five fields: text and family in UTF-8, style bits, size in points,
    // colour 0x00BBGGRR.
    MFancyText(const CString& text, int style, int size, const CString& family, int colour);
    // The text in the font: family, italic, underline and bold (weight above
    // 57) from the font; size |pixel size| / 20 points (the pixel size is in
    // layout units); colour 0.
    MFancyText(const CString& text, const QFont& font);
    MFancyText(const MFancyText& other);
    MFancyText& operator=(const MFancyText& other);
    ~MFancyText() override;

    // Byte-wise equal text and family, equal style, size and colour.
    bool operator==(const MFancyText& other) const;
    bool operator!=(const MFancyText& other) const { return !(*this == other); }

    const CString& text() const { return m_text; }
    int style() const { return m_style; }
    int size() const { return m_size; }
    const CString& family() const { return m_family; }
    int colour() const { return m_colour; }

    // The family at size x 20 pixels, italic, bold (weight 75) and underlined
    // by the style bits. The overline is not a font property: draw() paints it.
    QFont toQFont() const;
    // The MathJax text of a lone Symbol-font sign (" = ", "±", "± ") in plain
    // style, size 12 and colour 0; format 2 counts as 1. Empty otherwise.
    CString symbolMathJax(int format) const;
    // Converts the text of a Symbol-family run to the Symbol font's character
    // positions, when it holds a character that needs it.
    void convertSymbolFont();
    // Underlined, 12 points, colour 0x2AB5FC, "Times New Roman": the style of
    // typed answers that did not parse.
    bool isHighlightStyle() const;

    // CObject: schema 1, text, style, size, family, colour. Loading a newer
    // schema throws before anything changes; a loaded run of the family
    // "Symbol" is converted to Symbol-font positions.
    void Serialize(CArchive& ar) override;

    // MPrintable
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    // True for every family but "Symbol"; for "Symbol" when symbolMathJax has
    // a text.
    bool hasMarkupText(int format) const override;
    // The escaped text, in a span carrying the style where it is not plain.
    CString mathJaxText(int mode) const override;

private:
    CString m_text;
    int m_style = Bold | Italic;
    int m_size = 12;
    CString m_family = "Times New Roman";
    int m_colour = 0;
};

// The highlighted run of a typed answer that did not parse: underlined,
// orange (0x2AB5FC), 12 points, "Times New Roman".
MFancyText makeHighlightText(const CString& text);
