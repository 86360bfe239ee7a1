#pragma once

#include "object/CObject.h"
#include "object/CString.h"

#include <QBrush>
#include <QColor>
#include <QPen>

#include <mutex>

class CArchive;

// The pen and brush of one geometry element: colour with alpha, line width
// in layout units (1/1440 inch) before the user's line-thickness factor, and
// a line-style code that packs dash (bits 0-3), end cap (bits 8-11) and line
// join (bits 12-15) in the values of the Windows pen styles:
//
//   dash   0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot,
//          7 long dashes (5 on, 4 off, in pen widths)
//   cap    0x000 round, 0x100 square, 0x200 flat
//   join   0x0000 round, 0x1000 bevel, 0x2000 miter
//
// A group outside its table leaves that property of the working pen as the
// last makePen set it. Colours cross interfaces as ints 0x00BBGGRR (red in
// the low byte) with the alpha apart.
class MElementStyle : public CObject
{
    M_DECLARE_SERIAL(MElementStyle)

public:
    static constexpr int kDefaultLineStyle = 0x2000;
    static constexpr int kDefaultWidth = 10;

    // Black, opaque, width 10, code 0x2000 (solid, round cap, miter join).
    MElementStyle();
    // The colour opaque, the width, and the code mapped as setLineStyle maps it.
    MElementStyle(int colorBGR, int width, int lineStyle);
    MElementStyle(const MElementStyle& other);
    MElementStyle& operator=(const MElementStyle& other) { return assign(other); }
    ~MElementStyle() override;

    void reset();
    MElementStyle& assign(const MElementStyle& other);

    // -1 becomes 0x2000; the dashes 0-4 and 7 become that dash with a flat
    // cap and a miter join (code | 0x2200); any other code is kept as given.
    MElementStyle& setLineStyle(int code);
    // The 0x00BBGGRR colour (top byte ignored) with the alpha, clamped to
    // 0 .. 255.
    MElementStyle& setColor(int colorBGR, int alpha = 255);
    MElementStyle& setQColor(const QColor& color);
    MElementStyle& setWidth(int width);
    // width = roundToInt(width x factor).
    MElementStyle& scaleWidth(double factor);

    const QColor& color() const { return m_color; }
    // The colour as 0x00BBGGRR.
    int colorBGR() const;
    int alpha() const { return m_color.alpha(); }
    int width() const { return m_width; }
    int lineStyle() const { return m_lineStyle; }

    // Equal colours (alpha included), widths and codes.
    bool isEqual(const MElementStyle& other) const;

    // The pen to draw with: the override width when above 0, else the width,
    // times the line-thickness factor and truncated; the colour; dash, cap
    // and join from the code (a square cap on a dashed, dotted or
    // dash-dot-dot line is drawn flat). The working pen keeps the result.
    QPen makePen(int widthOverride = 0) const;
    // The solid brush in the colour.
    QBrush makeBrush() const;

    // "Black", "Red", ... for the named opaque colours, else "RGBA(r, g, b, a)".
    CString colorName() const;
    // "Solid-Round-Miter" and the like.
    CString lineStyleText() const;
    // "10 x Black x Solid-Round-Miter".
    CString description() const;

    // schema 2, colour, width, code, alpha. Schema 1 has no alpha (opaque); a
    // newer schema raises before anything changes. The code read is kept as
    // stored. A damaged record leaves the style as it was.
    void Serialize(CArchive& ar) override;

private:
    QColor m_color;
    qint32 m_width = kDefaultWidth;
    qint32 m_lineStyle = kDefaultLineStyle;
    // The working pen and brush: drawing is const, and a style may be drawn
    // on several threads at once, so they change only under the lock.
    mutable std::mutex m_penLock;
    mutable QPen m_pen;
    mutable QBrush m_brush;
};

// 0x00BBGGRR and back; the alpha travels apart.
QColor colorFromBGR(int colorBGR, int alpha = 255);
int colorToBGR(const QColor& color);
