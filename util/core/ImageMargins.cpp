#include "util/core/ImageMargins.h"

#include <QImage>

namespace {

bool rowHasInk(const QImage& image, int row, quint32 background)
{
    const auto* pixels = reinterpret_cast<const quint32*>(image.constScanLine(row));
    for (int x = 0; x < image.width(); ++x) {
        if (pixels[x] != background)
            return true;
    }
    return false;
}

bool columnHasInk(const QImage& image, int column, int firstRow, int lastRow, quint32 background)
{
    for (int y = firstRow; y <= lastRow; ++y) {
        if (reinterpret_cast<const quint32*>(image.constScanLine(y))[column] != background)
            return true;
    }
    return false;
}

} // namespace

void findImageMargins(const QImage& source, int& top, int& bottom, int& left, int& right,
                      quint32 background)
{
    // Rows are read as 32-bit words, which only 32-bit formats hold.
    const QImage image =
        source.depth() == 32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();

    int firstInkRow = 0;
    while (firstInkRow < h && !rowHasInk(image, firstInkRow, background))
        ++firstInkRow;
    if (firstInkRow == h || w == 0) {
        top = bottom = h;
        left = right = w;
        return;
    }

    int lastInkRow = h - 1;
    while (!rowHasInk(image, lastInkRow, background))
        --lastInkRow;
    top = firstInkRow;
    bottom = h - lastInkRow - 1;

    left = 0;
    while (!columnHasInk(image, left, firstInkRow, lastInkRow, background))
        ++left;
    right = 0;
    while (!columnHasInk(image, w - 1 - right, firstInkRow, lastInkRow, background))
        ++right;
}
