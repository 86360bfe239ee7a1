#pragma once

#include "object/CGeometry.h"
#include "object/CString.h"
#include "util/core/MExtent.h"

#include <QList>

class QImage;
class QPainter;

// The interface of everything that is drawn on a page and written as markup.
//
// Drawing protocol: draw() works on a painter set up by setupTwipsPainter (layout units of 1/1440
// inch, y growing upwards). `position` is the left end of the object's baseline. With measureOnly
// set nothing is painted, the extent is returned and `position` is left alone; otherwise the object
// is painted there, the same extent is returned and objects drawn inside a line of text move
// position.x on by their width. Measuring and painting give the same geometry.
//
// Markup formats: 0 LaTeX, 1 AsciiMath. MathJax modes: 0 LaTeX in "\(" "\)", 1 AsciiMath between
// backquotes, 2 whichever of the two is shorter once wrapped; any other mode gives "".
//
// Classes that are also archived derive from CObject first and MPrintable second; pure math values
// derive from MPrintable alone. The interface holds no state.
class MPrintable
{
public:
    static constexpr int kLatex = 0;
    static constexpr int kAsciiMath = 1;

    MPrintable() = default;
    MPrintable(const MPrintable&) = default;
    MPrintable& operator=(const MPrintable&) = default;
    virtual ~MPrintable() = default;

    // Measures (measureOnly) or paints the object; see the protocol above.
    virtual MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const = 0;
    // Whether markupText(format) gives a usable text. Default false.
    virtual bool hasMarkupText(int format) const;
    // The markup wrapped for MathJax; see the modes above.
    virtual CString mathJaxText(int mode) const;
    // The markup in the format; default "".
    virtual CString markupText(int format) const;
    // Non-owning pointers to the printables inside this object; default none.
    virtual QList<const MPrintable*> children() const;
    // The most significant digits, and the most digits after the point, of a number shown inside
    // the object: the largest over the children (never below 0), 0 without children.
    virtual int maxDigits() const;
    virtual int maxDecimalPlaces() const;

    // The extent at scale 1, measured on a scratch image (safe on worker threads).
    MExtent measure() const;

    // The object drawn at percent/100 scale with a transparent margin of marginInches on every
    // side, in an ARGB32-premultiplied image. A null image when there is nothing to draw.
    QImage toImage(int percent, double marginInches) const;
    // toImage() put on the clipboard at its resolution (GUI thread only).
    void copyAsImage(int percent, double marginInches) const;

    // The object drawn at percent/100 scale with margins (pixels) around it, trimmed of its blank
    // margins, and surrounded by a transparent border of `border` pixels when border > 0. When the
    // drawing reaches closer than minBlank pixels to an edge, the too-small margins grow and the
    // drawing is redone (a bounded number of times). An image without ink gives a 1x1 transparent
    // image.
    QImage renderTrimmedImage(double percent, int left, int top, int right, int bottom,
                              int minBlank, int border) const;
};

// Puts the image on the clipboard declaring roundToInt(scale * 96) dots per inch (GUI thread only).
// False when nothing could be put there.
bool copyScaledImageToClipboard(const QImage& image, double scale);
