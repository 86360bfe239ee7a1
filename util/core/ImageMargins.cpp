/*
 * Measures an image's blank borders by reading its 32-bit rows directly. Whole rows are scanned
 * from the top and the bottom first, then columns from each side, but only within the rows that
 * hold ink.
 */
#include "util/core/ImageMargins.h"

#include <QImage>

namespace {

// The image's rows as 32-bit words, read without a call per pixel.
class Rows
{
public:
    explicit Rows(const QImage& image)
        : m_bits(image.constBits()), m_stride(image.bytesPerLine()), m_width(image.width())
    {
    }
    const quint32* row(int y) const
    {
        // The row offset is computed in qsizetype and uses bytesPerLine, which can exceed width ×
        // 4 when rows are padded.
        return reinterpret_cast<const quint32*>(m_bits + qsizetype(y) * m_stride);
    }
    bool rowHasInk(int y, quint32 background) const
    {
        const quint32* pixels = row(y);
        for (int x = 0; x < m_width; ++x) {
            if (pixels[x] != background)
                return true;
        }
        return false;
    }
    bool columnHasInk(int column, int firstRow, int lastRow, quint32 background) const
    {
        for (int y = firstRow; y <= lastRow; ++y) {
            if (row(y)[column] != background)
                return true;
        }
        return false;
    }

private:
    const uchar* m_bits;
    qsizetype m_stride;
    int m_width;
};

} // namespace

void findImageMargins(const QImage& source, int& top, int& bottom, int& left, int& right,
                      quint32 background)
{
    // Rows are read as 32-bit words, which only 32-bit formats hold.
    const QImage image =
        source.depth() == 32 ? source : source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const Rows rows(image);

    int firstInkRow = 0;
    while (firstInkRow < h && !rows.rowHasInk(firstInkRow, background))
        ++firstInkRow;
    // No row differs from the background, so every margin is the full size of its axis.
    if (firstInkRow == h || w == 0) {
        top = bottom = h;
        left = right = w;
        return;
    }

    int lastInkRow = h - 1;
    // This loop stops at firstInkRow at the latest, since that row has ink.
    while (!rows.rowHasInk(lastInkRow, background))
        --lastInkRow;
    top = firstInkRow;
    // With h = 10 and the last ink on row 7, two blank rows lie below.
    bottom = h - lastInkRow - 1;

    left = 0;
    // Some column of firstInkRow has ink, so both column scans stop inside the image.
    while (!rows.columnHasInk(left, firstInkRow, lastInkRow, background))
        ++left;
    right = 0;
    while (!rows.columnHasInk(w - 1 - right, firstInkRow, lastInkRow, background))
        ++right;
}
