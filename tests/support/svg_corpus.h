#pragma once

// What the toolkit's SVG generator writes for real drawings: every figure of
// the figure sheet, drawn as a math image is drawn (twips painter, 96 dpi),
// and drawings made to catch rewrites that change the picture. Shared by the
// optimiser's tests, the thread stress test and the optimiser's benchmark;
// the figure sheet's sources are linked beside.

#include "bench/figure_sheet.h"
#include "util/core/MathFonts.h"
#include "util/core/TextRun.h"
#include "util/core/TwipsPainter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <functional>
#include <memory>
#include <vector>

struct SvgSample
{
    QString name;
    QByteArray svg;
    // The drawing's ink with a margin, in SVG pixels.
    QRect view;
};

// The generator's bytes for a drawing on a twips painter.
inline QByteArray generatorSvg(const std::function<void(QPainter*)>& draw)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setResolution(96);
    generator.setOutputDevice(&buffer);
    QPainter painter(&generator);
    setupTwipsPainter(&painter, 0, 1.0);
    draw(&painter);
    painter.end();
    return buffer.data();
}

// An SVG rendered into `size` pixels showing `view`, on transparent black.
inline QImage renderSvg(const QByteArray& svg, const QRectF& view, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QImage();
    renderer.setViewBox(view);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

// The rectangle of an SVG's ink, found by rendering it, grown by 4 pixels.
inline QRect svgInkRect(const QByteArray& svg)
{
    const QRect area(-400, -400, 1600, 1600);
    const QImage image = renderSvg(svg, area, area.size());
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    if (right < 0)
        return QRect(0, 0, 8, 8);
    return QRect(left + area.left() - 4, top + area.top() - 4, right - left + 9, bottom - top + 9);
}

// The drawings that catch rewrites which change the picture, in twips.
inline std::vector<std::pair<QString, std::function<void(QPainter*)>>> faultDrawings()
{
    std::vector<std::pair<QString, std::function<void(QPainter*)>>> drawings;
    // Two filled paths written even-odd: joined, their overlap would be a hole.
    drawings.emplace_back("overlapping filled ellipses", [](QPainter* p) {
        p->setPen(QPen(Qt::black, 15));
        p->setBrush(QColor(40, 90, 200));
        for (int i = 0; i < 3; ++i) {
            QPainterPath ellipse;
            ellipse.addEllipse(QRectF(600.0 * i, -1000, 1200, 900));
            p->drawPath(ellipse);
        }
    });
    // Width 0 is one device pixel whatever the scale; around it, lines of its
    // colour much wider.
    drawings.emplace_back("hairline among thick lines", [](QPainter* p) {
        for (int i = 0; i < 6; ++i) {
            p->setPen(QPen(QColor(200, 0, 0), i == 2 ? 0 : 45));
            p->drawLine(QPointF(0, -300.0 * i), QPointF(2400, -300.0 * i - 200));
        }
        p->setPen(QPen(QColor(200, 0, 0), 0));
        p->drawLine(QPointF(0, -2000), QPointF(2400, -1900));
    });
    drawings.emplace_back("drawn image", [](QPainter* p) {
        QImage picture(24, 16, QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 10, y * 15, ((x + y) % 2) * 255));
        }
        p->drawImage(QRectF(0, -1200, 1800, 1200), picture);
        p->setPen(QPen(Qt::black, 15));
        p->drawLine(QPointF(0, 0), QPointF(1800, -1200));
    });
    // Painted one by one, translucent shapes darken where they overlap.
    drawings.emplace_back("translucent fills and lines", [](QPainter* p) {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0, 150, 0, 110));
        for (int i = 0; i < 3; ++i) {
            QPainterPath blob;
            blob.addEllipse(QRectF(500.0 * i, -900, 1000, 900));
            p->drawPath(blob);
        }
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(QColor(0, 0, 200, 120), 90));
        p->drawLine(QPointF(0, -1200), QPointF(2000, -2400));
        p->drawLine(QPointF(0, -2400), QPointF(2000, -1200));
    });
    drawings.emplace_back("double-spaced text", [](QPainter* p) {
        const QFont font = defaultMathFont();
        CPoint at(0, -400);
        drawTextRun(p, font, QStringLiteral("a  b   c  x = 2"), at, false);
        CPoint next(0, -900);
        drawTextRun(p, font, QStringLiteral(" leading space & <tag>"), next, false);
    });
    return drawings;
}

// Every sample: the figure sheet's cells, then the drawings above.
inline std::vector<SvgSample> svgCorpus()
{
    std::vector<SvgSample> samples;
    auto add = [&](const QString& name, const std::function<void(QPainter*)>& draw) {
        SvgSample sample{name, generatorSvg(draw), QRect()};
        sample.view = svgInkRect(sample.svg);
        samples.push_back(sample);
    };
    for (const Cell& cell : figureCells()) {
        if (cell.build) {
            const std::unique_ptr<MShape> figure(cell.build());
            add(cell.caption, [&](QPainter* p) { figure->drawAt(p, CPoint(0, 0), false); });
        } else {
            add(cell.caption, [&](QPainter* p) { cell.paint(p, CPoint(0, 0)); });
        }
    }
    for (const auto& [name, draw] : faultDrawings())
        add(name, draw);
    return samples;
}
