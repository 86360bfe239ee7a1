// The SVG optimiser on what the generator writes for the figure sheet's
// figures (and the drawings the tests add): the generator's picture and the
// optimised one side by side in one PNG, for a person to look over, and the
// time each image takes through the whole sequence (median of five runs).
// Long sheets are cut into pages: output-1.png, output-2.png, ...
//
//   svg_optimizer_sheet [output.png]

#include "net/svg/MSvgOptimizer.h"
#include "support/svg_corpus.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

namespace {

// Runs the optimiser through its whole sequence, from construction through toByteArray, with the
// output sized and framed by the sample's view rectangle; the same call is what medianMilliseconds
// times.
QByteArray optimised(const SvgSample& sample)
{
    MSvgOptimizer optimizer(sample.svg);
    optimizer.prepare();
    optimizer.optimize();
    optimizer.setSize(sample.view.size());
    optimizer.setViewBox(sample.view);
    return optimizer.toByteArray(-1);
}

// Times five full runs and returns the middle one after sorting, so a single slow outlier does not
// move the result: runs 3, 1, 4, 1, 5 sort to 1, 1, 3, 4, 5 and give 3. The optimised bytes are
// thrown away.
double medianMilliseconds(const SvgSample& sample)
{
    double runs[5];
    for (double& run : runs) {
        QElapsedTimer timer;
        timer.start();
        optimised(sample);
        run = timer.nsecsElapsed() / 1e6;
    }
    std::sort(std::begin(runs), std::end(runs));
    return runs[2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outputPath =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("svg_optimizer_sheet.png");

    const std::vector<SvgSample> samples = svgCorpus(true);
    constexpr double kScale = 1.5;
    constexpr int kMargin = 16;
    constexpr int kCaption = 22;
    constexpr int kPageHeight = 2400;
    // Both columns take the widest scaled sample, so the originals and optimised pictures line up:
    // a widest view of 400 gives a 600 px column and a sheet 2*600 + 3*16 = 1248 px wide.
    int columnWidth = 0;
    for (const SvgSample& sample : samples)
        columnWidth = std::max(columnWidth, int(sample.view.width() * kScale));
    // Caption, scaled picture and a gap below: a view 200 high takes 22 + 300 + 16 = 338 px.
    auto rowHeight = [&](const SvgSample& sample) {
        return kCaption + int(sample.view.height() * kScale) + kMargin;
    };

    qint64 before = 0;
    qint64 after = 0;
    double slowest = 0;
    QString slowestName;
    std::printf("%-62s %8s %8s %9s\n", "image", "bytes in", "out", "ms");
    int page = 0;
    // first jumps to last at the end of each pass, and page counts the sheets written for the
    // summary line.
    for (size_t first = 0; first < samples.size(); ++page) {
        // As many rows as fit on a page, at least one.
        size_t last = first;
        int height = kMargin;
        // The first row of a page is always taken, even when it alone is taller than kPageHeight,
        // so every pass advances and such a page comes out taller than 2400 px.
        while (last < samples.size() &&
               (last == first || height + rowHeight(samples[last]) <= kPageHeight))
            height += rowHeight(samples[last++]);
        QImage sheet(2 * columnWidth + 3 * kMargin, height, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        painter.setFont(font);
        int y = kMargin;
        for (size_t i = first; i < last; ++i) {
            const SvgSample& sample = samples[i];
            // Each sample is optimised once here for its bytes and five more times for the timing.
            const QByteArray out = optimised(sample);
            const double ms = medianMilliseconds(sample);
            if (ms > slowest) {
                slowest = ms;
                slowestName = sample.name;
            }
            before += sample.svg.size();
            after += out.size();
            std::printf("%-62s %8d %8d %9.3f\n", qPrintable(sample.name.left(62)),
                        int(sample.svg.size()), int(out.size()), ms);
            painter.setPen(QColor(90, 90, 90));
            painter.drawText(
                QPoint(kMargin, y + 15),
                QStringLiteral("%1 (generator %2 bytes | optimised %3 bytes, %4 ms)")
                    .arg(sample.name)
                    .arg(sample.svg.size())
                    .arg(out.isNull() ? QStringLiteral("error") : QString::number(out.size()))
                    .arg(ms, 0, 'f', 2));
            y += kCaption;
            const QSize size = sample.view.size() * kScale;
            // Both pictures are drawn from the same view rectangle at the same size, so
            // differences show side by side; the grey frames are drawn afterwards, on top.
            painter.drawImage(QPoint(kMargin, y), renderSvg(sample.svg, sample.view, size));
            painter.drawImage(QPoint(2 * kMargin + columnWidth, y),
                              renderSvg(out, sample.view, size));
            painter.setPen(QColor(220, 220, 220));
            painter.drawRect(QRect(QPoint(kMargin, y), size));
            painter.drawRect(QRect(QPoint(2 * kMargin + columnWidth, y), size));
            y += size.height() + kMargin;
        }
        painter.end();
        QString path = outputPath;
        // The page number goes before a ".png" suffix, or at the end if there is none: "out.png"
        // becomes "out-1.png", even when there is only one page.
        path.insert(path.endsWith(QLatin1String(".png")) ? path.size() - 4 : path.size(),
                    QStringLiteral("-%1").arg(page + 1));
        // A failed save ends the program at once; pages already written stay.
        if (!sheet.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        first = last;
    }
    std::printf("%d images, %lld bytes in, %lld out; slowest %.3f ms (%s); %d pages\n",
                int(samples.size()), before, after, slowest, qPrintable(slowestName), page);
    // Called while app still exists, since it is destroyed only when main returns.
    releaseMathFonts();
    return 0;
}
