/*
 * Finds the choices of a multiple-choice question that show a figure, renders each through the
 * list's own drawing code onto a transparent image, and compares the pictures pairwise pixel by
 * pixel. drawnImage draws twice: once on a 1×1 probe to learn the extent, then on an image sized
 * from that extent plus margins. drawnAlike only compares images of equal size, so two figures
 * with different extents never count as alike.
 */
#include "drawn_choices.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "util/core/MExtent.h"
#include "util/core/TwipsPainter.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kDpi = 96;
// Twice the page's size: a pixel is 7.5 layout units, finer than a printed
// line is wide.
constexpr double kScale = 2.0;
// 1440 / (96 × 2) = 7.5 layout units per pixel.
constexpr double kUnitsPerPixel = 1440.0 / (kDpi * kScale);
// Arrowheads, thick strokes and labels may reach past a figure's extent.
constexpr int kMarginUnits = 300;
// A figure larger than a page is not drawn whole (it would take a large
// image for nothing a student could compare).
constexpr int kLargestUnits = 20000;

int pixels(int units)
{
    // The +1 leaves room for a partly covered last pixel: 1000 units is 133.3, so 134 pixels.
    return int(units / kUnitsPerPixel) + 1;
}

} // namespace

bool drawsFigure(const MMathList& list)
{
    // Stops at the first graph or shape, looking inside each line of a vertical list as well.
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        switch (item->kind()) {
        case MMathObject::GraphKind:
        case MMathObject::LineGraphKind:
        case MMathObject::ShapeKind:
            return true;
        case MMathObject::VerticalListKind:
            if (const MVerticalList* lines = item->verticalList())
                for (int n = 0; n < lines->getCount(); ++n)
                    if (const MMathList* line = lines->line(n); line && drawsFigure(*line))
                        return true;
            break;
        default:
            break;
        }
    }
    return false;
}

QImage drawnImage(const MMathList& list)
{
    // The probe gets the same resolution and painter setup as the final image, so the extent it
    // measures matches the later draw.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    // 96 / 0.0254 is about 3779.5, rounded to 3780.
    const int dotsPerMetre = qRound(kDpi / 0.0254);
    probe.setDotsPerMeterX(dotsPerMetre);
    probe.setDotsPerMeterY(dotsPerMetre);
    MExtent extent;
    {
        QPainter painter(&probe);
        setupTwipsPainter(&painter, 0, kScale);
        CPoint position(0, 0);
        extent = list.draw(&painter, position, true);
    }
    // Negative extents count as zero, and huge ones are capped. The width gets a margin on both
    // sides, the height above and below. For example, width 1000 becomes 1600 units, which is 214
    // pixels.
    const int width = std::clamp(extent.width(), 0, kLargestUnits) + 2 * kMarginUnits;
    const int ascent = std::clamp(extent.ascent(), 0, kLargestUnits) + kMarginUnits;
    const int descent = std::clamp(extent.descent(), 0, kLargestUnits) + kMarginUnits;
    QImage image(pixels(width), pixels(ascent + descent), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // Fully transparent, so pixels nothing was drawn on compare equal.
    image.fill(0);
    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, kScale);
    // y grows upwards: the baseline lies the ascent below the top edge.
    CPoint position(kMarginUnits, -ascent);
    list.draw(&painter, position, false);
    painter.end();
    return image;
}

bool drawnAlike(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = lineA[x];
            const QRgb q = lineB[x];
            // Any single channel that differs by more than 128 makes the pictures differ.
            if (std::abs(qAlpha(p) - qAlpha(q)) > 128 || std::abs(qRed(p) - qRed(q)) > 128 ||
                std::abs(qGreen(p) - qGreen(q)) > 128 || std::abs(qBlue(p) - qBlue(q)) > 128)
                return false;
        }
    }
    return true;
}

std::vector<std::string> drawnAlikeChoices(const MExpQuestion& q)
{
    std::vector<std::string> failures;
    // At most the first five choices are compared.
    const int shown = std::min(q.numChoices(), 5);
    std::vector<int> drawn;
    std::vector<QImage> images;
    for (int i = 0; i < shown; ++i) {
        if (!drawsFigure(q.choice(i)))
            continue;
        drawn.push_back(i);
        images.push_back(drawnImage(q.choice(i)));
    }
    const int answer = q.answerIndex();
    // images[k] belongs to choice drawn[k], and the message numbers choices from 1.
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j)
            if (drawnAlike(images[i], images[j]))
                failures.push_back("choices " + std::to_string(drawn[i] + 1) + " and " +
                                   std::to_string(drawn[j] + 1) + " are drawn alike" +
                                   (drawn[i] == answer || drawn[j] == answer
                                        ? ": the answer is drawn twice"
                                        : ""));
    return failures;
}
