/*
 * Supplies MPrintable's default markup, MathJax wrapping and digit counts, and turns any printable
 * into images. Every image path follows the same pattern. It draws once with measureOnly on a
 * ScratchPainter to get the extent, sizes a transparent image from it in device pixels, then draws
 * again on a twips painter positioned so the baseline lands at the right height.
 * renderTrimmedImage adds a loop that inspects the painted pixels, grows margins that came out too
 * thin and redraws, up to a fixed number of retries. Oversized or empty dimensions give null
 * images instead of huge allocations.
 */
#include "Common/MPrintable.h"

#include "util/core/Clipboard.h"
#include "util/core/DeviceMapping.h"
#include "util/core/ImageMargins.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Saturating.h"
#include "util/core/ScratchPainter.h"
#include "util/core/TwipsPainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Images larger than this on either side are not made: a damaged document can carry absurd
// extents, and an allocation of gigabytes would only fail later.
constexpr int kMaxImageSide = 16384;
// renderTrimmedImage redraws with grown margins at most this many times.
constexpr int kMaxTrimRetries = 4;
QImage newImage(int width, int height)
{
    return ScratchPainter::newImage(width, height);
}

QImage transparentImage(int width, int height)
{
    // Sides that are non-positive or larger than kMaxImageSide give a null image, which every
    // caller here treats as failure.
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return QImage();
    QImage image = newImage(width, height);
    // Zero in every pixel: fully transparent.
    if (!image.isNull())
        image.fill(0);
    return image;
}

// The image with the content rectangle of `source` copied into it at (border, border).
QImage withBorder(const QImage& source, const QRect& content, int border)
{
    // With no border this is just the trimmed region.
    if (border <= 0)
        return source.copy(content);
    QImage framed = transparentImage(content.width() + 2 * border, content.height() + 2 * border);
    // If the framed image cannot be made, for example because it would be too large, the
    // unbordered crop is returned instead of nothing.
    if (framed.isNull())
        return source.copy(content);
    QPainter painter(&framed);
    // Source mode copies pixels together with their alpha instead of blending them onto the
    // transparent frame.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(border, border), source, content);
    painter.end();
    return framed;
}

CString wrapLatex(const CString& latex)
{
    return CString("\\(") + latex + "\\)";
}
CString wrapAscii(const CString& ascii)
{
    return CString("`") + ascii + "`";
}

} // namespace

bool MPrintable::hasMarkupText(int) const
{
    return false;
}

CString MPrintable::markupText(int) const
{
    return CString();
}

QList<const MPrintable*> MPrintable::children() const
{
    return {};
}

CString MPrintable::mathJaxText(int mode) const
{
    switch (mode) {
    case 0: {
        // A format is wrapped only when its text is non-empty, so empty markup never becomes bare
        // delimiters.
        if (!hasMarkupText(0))
            return CString();
        const CString latex = markupText(0);
        return latex.IsEmpty() ? CString() : wrapLatex(latex);
    }
    case 1: {
        if (!hasMarkupText(1))
            return CString();
        const CString ascii = markupText(1);
        return ascii.IsEmpty() ? CString() : wrapAscii(ascii);
    }
    case 2: {
        const CString latex = hasMarkupText(0) ? markupText(0) : CString();
        const CString ascii = hasMarkupText(1) ? markupText(1) : CString();
        if (latex.IsEmpty())
            return ascii.IsEmpty() ? CString() : wrapAscii(ascii);
        // The wrapped lengths: AsciiMath adds two backquotes, LaTeX four delimiter characters.
        if (!ascii.IsEmpty() && ascii.GetLength() + 2 < latex.GetLength() + 4)
            return wrapAscii(ascii);
        // Reached when AsciiMath is empty or not strictly shorter once wrapped. Example: LaTeX "x"
        // wraps to 5 characters and AsciiMath "x" to 3, so AsciiMath wins; equal wrapped lengths
        // keep LaTeX.
        return wrapLatex(latex);
    }
    default:
        return CString();
    }
}

int MPrintable::maxDigits() const
{
    int result = 0;
    // Null entries are skipped, and each child answers through its own override, so the maximum
    // covers the whole tree.
    for (const MPrintable* child : children()) {
        if (child != nullptr)
            result = std::max(result, child->maxDigits());
    }
    return result;
}

int MPrintable::maxDecimalPlaces() const
{
    int result = 0;
    for (const MPrintable* child : children()) {
        if (child != nullptr)
            result = std::max(result, child->maxDecimalPlaces());
    }
    return result;
}

MExtent MPrintable::measure() const
{
    ScratchPainter scratch(1.0);
    CPoint origin(0, 0);
    // The origin is a throwaway: in measure-only mode the position is not moved anyway.
    return draw(scratch.painter(), origin, true);
}

QImage MPrintable::toImage(int percent, double marginInches) const
{
    if (percent <= 0)
        return QImage();
    const double scale = percent / 100.0;
    ScratchPainter scratch(scale);
    CPoint origin(0, 0);
    const MExtent extent = draw(scratch.painter(), origin, true);
    const int margin = inchesToTwips(marginInches);

    // The saturating adds stop a damaged, huge extent from wrapping to a negative size;
    // transparentImage then rejects the oversized result. Example: a 1000-twip-wide extent with a
    // 100-twip margin becomes 1200 twips before conversion to pixels.
    CSize size(saturatingAdd(extent.width(), saturatingAdd(margin, margin)),
               saturatingAdd(extent.height(), saturatingAdd(margin, margin)));
    logicalToDeviceSize(scratch.painter(), size);
    QImage image = transparentImage(size.cx, size.cy);
    if (image.isNull())
        return image;

    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, scale);
    // Because y grows upwards, the baseline lies ascent plus margin below the image's top-left
    // corner, which is the origin, so it is drawn at a negative y.
    CPoint position(margin, -saturatingAdd(extent.ascent(), margin));
    draw(&painter, position, false);
    painter.end();
    return image;
}

void MPrintable::copyAsImage(int percent, double marginInches) const
{
    const QImage image = toImage(percent, marginInches);
    if (!image.isNull())
        copyImageToClipboard(image, roundToInt(percent / 100.0 * ScratchPainter::kImageDpi));
}

QImage MPrintable::renderTrimmedImage(double percent, int left, int top, int right, int bottom,
                                      int minBlank, int border) const
{
    // Written as !(percent > 0) so that NaN is rejected as well as zero and negatives; isfinite
    // rejects infinity.
    if (!(percent > 0) || !std::isfinite(percent))
        return QImage();
    const double scale = percent / 100.0;
    minBlank = std::max(minBlank, 0);
    // Margins are pixels around the drawing; negative ones would cut it off.
    left = qBound(0, left, kMaxImageSide);
    top = qBound(0, top, kMaxImageSide);
    right = qBound(0, right, kMaxImageSide);
    bottom = qBound(0, bottom, kMaxImageSide);

    // Each pass measures and draws again from scratch with the current margins; the loop only ends
    // through a return.
    for (int attempt = 0;; ++attempt) {
        MExtent extent;
        CSize pixels;
        CPoint margin(left, top);
        {
            ScratchPainter scratch(scale);
            CPoint origin(0, 0);
            extent = draw(scratch.painter(), origin, true);
            pixels = CSize(extent.width(), extent.height());
            logicalToDeviceSize(scratch.painter(), pixels);
            // Converts the pixel margins to logical units, so the drawing offset matches the
            // pixels that were added to the image size.
            deviceToLogicalPoint(scratch.painter(), margin);
        }

        QImage image = transparentImage(saturatingAdd(pixels.cx, left + right),
                                        saturatingAdd(pixels.cy, top + bottom));
        if (image.isNull())
            return image;
        {
            QPainter painter(&image);
            setupTwipsPainter(&painter, 0, scale);
            // std::abs takes the size of the converted top margin whatever sign the
            // device-to-logical mapping gives it, because y grows upwards here.
            CPoint position(margin.x, -saturatingAdd(extent.ascent(), std::abs(margin.y)));
            draw(&painter, position, false);
        }

        int blankTop = 0;
        int blankBottom = 0;
        int blankLeft = 0;
        int blankRight = 0;
        findImageMargins(image, blankTop, blankBottom, blankLeft, blankRight, 0);
        // A blank top as tall as the image, or a blank left as wide, means not one pixel was
        // painted.
        if (blankTop >= image.height() || blankLeft >= image.width()) {
            // Nothing was drawn: a single transparent pixel.
            return transparentImage(1, 1);
        }

        const bool fits = blankTop >= minBlank && blankBottom >= minBlank &&
                          blankLeft >= minBlank && blankRight >= minBlank;
        // After kMaxTrimRetries redraws the image is trimmed anyway, even if a margin is still
        // thinner than minBlank.
        if (fits || attempt >= kMaxTrimRetries) {
            // The max with 1 keeps the crop at least one pixel on each side.
            const int width = std::max(1, image.width() - blankLeft - blankRight);
            const int height = std::max(1, image.height() - blankTop - blankBottom);
            return withBorder(image, QRect(blankLeft, blankTop, width, height), border);
        }

        // The drawing reached too close to an edge: grow the short margins and draw again.
        auto grow = [minBlank](int& m) { m = std::min(m + std::max(m, minBlank), kMaxImageSide); };
        // Only the sides found too thin grow; each roughly doubles, and at least minBlank is
        // added. Example with minBlank 4: a margin of 0 becomes 4, 4 becomes 8, and 10 becomes 20,
        // all capped at kMaxImageSide.
        if (blankTop < minBlank)
            grow(top);
        if (blankBottom < minBlank)
            grow(bottom);
        if (blankLeft < minBlank)
            grow(left);
        if (blankRight < minBlank)
            grow(right);
    }
}

bool copyScaledImageToClipboard(const QImage& image, double scale)
{
    return copyImageToClipboard(image, roundToInt(scale * ScratchPainter::kImageDpi));
}
