#include "net/assignments/export/MathImages.h"

#include "Common/MPrintable.h"
#include "Common/containers/MMathList.h"
#include "Common/MMathObject.h"
#include "util/core/DeviceMapping.h"
#include "util/core/ImageMargins.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Saturating.h"
#include "util/core/ScratchPainter.h"
#include "util/core/TwipsPainter.h"
#include "net/svg/MSvgOptimizer.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Blank pixels that prove no ink was cut off at a side.
constexpr int kProofBlank = 18;
// SVG units are CSS pixels of 1/96 inch, 15 twips each.
constexpr int kTwipsPerPixel = 15;

void appendLittleEndian(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Measures and draws the printable once with the margins; the blank counts
// of the picture (an image without ink counts its full size on each side).
struct InkPass
{
    MExtent extent;
    int dpi = ScratchPainter::kImageDpi;
    int blankLeft = 0;
    int blankTop = 0;
    int blankRight = 0;
    int blankBottom = 0;
};

InkPass drawInkPass(const MPrintable& printable, const CRect& margins)
{
    InkPass pass;
    CSize pixels;
    CRect marginTwips(margins.left, margins.top, margins.right, margins.bottom);
    {
        // An image, not a pixmap: this runs on pool threads.
        ScratchPainter scratch;
        CPoint origin(0, 0);
        pass.extent = printable.draw(scratch.painter(), origin, true);
        pixels = CSize(pass.extent.width(), pass.extent.height());
        logicalToDeviceSize(scratch.painter(), pixels);
        deviceToLogicalRect(scratch.painter(), marginTwips);
    }
    const int width = saturatingAdd(pixels.cx, margins.left + margins.right);
    const int height = saturatingAdd(pixels.cy, margins.top + margins.bottom);
    QImage image = ScratchPainter::newImage(std::max(width, 1), std::max(height, 1));
    image.fill(0);
    {
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, 1.0);
        pass.dpi = image.logicalDpiX();
        CPoint position(marginTwips.left,
                        -saturatingAdd(pass.extent.ascent(), std::abs(marginTwips.top)));
        printable.draw(&painter, position, false);
    }
    findImageMargins(image, pass.blankTop, pass.blankBottom, pass.blankLeft, pass.blankRight, 0);
    return pass;
}

} // namespace

CRect printableInkRect(const MPrintable& printable, CRect margins)
{
    InkPass pass;
    for (int round = 1;; ++round) {
        pass = drawInkPass(printable, margins);
        const bool proven = pass.blankLeft >= kProofBlank && pass.blankTop >= kProofBlank &&
                            pass.blankRight >= kProofBlank && pass.blankBottom >= kProofBlank;
        if (proven || round >= kMaxInkRounds)
            break;
        auto grow = [](qint32& margin, int blank) {
            if (blank >= kProofBlank)
                return;
            const int grown = margin < kProofBlank ? margin + kProofBlank : margin * 2;
            margin = std::min(grown, kMaxInkMargin);
        };
        const CRect before = margins;
        grow(margins.left, pass.blankLeft);
        grow(margins.top, pass.blankTop);
        grow(margins.right, pass.blankRight);
        grow(margins.bottom, pass.blankBottom);
        // Every short side at the bound: another round changes nothing.
        if (margins == before)
            break;
    }
    const double dpi = pass.dpi > 0 ? pass.dpi : ScratchPainter::kImageDpi;
    auto px = [dpi](int n) { return roundToInt(n * 96.0 / dpi); };
    const MExtent& e = pass.extent;
    CRect ink;
    ink.left = -px(margins.left - pass.blankLeft);
    ink.top = -(e.ascent() / kTwipsPerPixel + px(margins.top - pass.blankTop));
    ink.right = e.width() / kTwipsPerPixel + px(margins.right - pass.blankRight);
    ink.bottom = e.descent() / kTwipsPerPixel + px(margins.bottom - pass.blankBottom);
    return ink;
}

QByteArray renderPrintableSvg(const MPrintable& printable)
{
    QByteArray svg;
    {
        QBuffer buffer(&svg);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setResolution(96);
        generator.setOutputDevice(&buffer);
        // Measured again for this device.
        if (auto* list = dynamic_cast<const MMathList*>(&printable))
            const_cast<MMathList*>(list)->invalidateLayout(true);
        else if (auto* object = dynamic_cast<const MMathObject*>(&printable))
            const_cast<MMathObject*>(object)->invalidateLayout();
        QPainter painter(&generator);
        setupTwipsPainter(&painter, 0, 1.0);
        CPoint origin(0, 0);
        printable.draw(&painter, origin, false);
        painter.end();
    }
    const QRect view = svgViewRect(printableInkRect(printable, CRect(20, 20, 20, 20)));
    MSvgOptimizer optimizer(svg);
    optimizer.prepare();
    optimizer.optimize();
    optimizer.setSize(view.size());
    optimizer.setViewBox(view);
    // Null when the optimiser refused the drawing.
    return optimizer.toByteArray(-1);
}

QRect svgViewRect(const CRect& ink)
{
    // A printable without ink counts its whole picture blank on every side,
    // which puts its left edge right of its right one.
    if (ink.left > ink.right || ink.top > ink.bottom)
        return QRect(0, 0, 1, 1);
    return QRect(ink.left - 2, ink.top - 2, ink.right - ink.left + 6, ink.bottom - ink.top + 4);
}

QByteArray gzipCompress(const QByteArray& data, int level)
{
    const QByteArray zlibStream = qCompress(data, level);
    // qCompress: a 4-byte length, the 2-byte zlib header, the deflate data and
    // the 4-byte Adler-32; for no data only the length, so the deflate
    // stream of nothing (one empty final block) is written here.
    const QByteArray deflated =
        data.isEmpty() ? QByteArray("\x03\x00", 2) : zlibStream.mid(6, zlibStream.size() - 10);
    QByteArray out;
    out.reserve(deflated.size() + 18);
    const char header[10] = {'\x1f', '\x8b', '\x08', 0, 0, 0, 0, 0, 0, '\x0b'};
    out.append(header, sizeof header);
    out.append(deflated);
    const uLong crc = ::crc32(::crc32(0L, Z_NULL, 0),
                              reinterpret_cast<const Bytef*>(data.constData()),
                              static_cast<uInt>(data.size()));
    appendLittleEndian(out, static_cast<quint32>(crc));
    appendLittleEndian(out, static_cast<quint32>(data.size()));
    return out;
}
