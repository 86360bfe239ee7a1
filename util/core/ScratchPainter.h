#pragma once

#include <QImage>
#include <QPainter>

// A painter on a small scratch image, set up for layout units at `scale`
// (setupTwipsPainter): what measuring passes draw on. An image rather than a
// pixmap, so worker threads can measure too. The image is made at 96 dots per
// inch, whatever the screen says, so measured sizes map to the same pixels
// everywhere.
class ScratchPainter
{
public:
    explicit ScratchPainter(double scale = 1.0);
    ~ScratchPainter();
    ScratchPainter(const ScratchPainter&) = delete;
    ScratchPainter& operator=(const ScratchPainter&) = delete;

    QPainter* painter() { return &m_painter; }

    // Dots per inch of every image the drawing helpers make at scale 1.
    static constexpr int kImageDpi = 96;
    // A new ARGB32-premultiplied image at kImageDpi, not filled.
    static QImage newImage(int width, int height);

private:
    QImage m_image;
    QPainter m_painter;
};
