// The optimiser judged from outside: what the generator writes for the figure
// sheet's figures and for drawings made to catch picture-changing rewrites,
// rendered before and after; and the same bytes in every process and on
// every thread.

#include "support/svg_corpus.h"
#include "support/worker_threads.h"
#include "svg_test_support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

namespace svg_picture_test {

namespace {

// With the views, which take a rendering each; the determinism tests need
// only the bytes.
const std::vector<SvgSample>& viewedCorpus()
{
    static const std::vector<SvgSample> samples = svgCorpus(true);
    return samples;
}

const std::vector<SvgSample>& corpus()
{
    static const std::vector<SvgSample> samples = svgCorpus(false);
    return samples;
}

// The corpus optimised on this thread, once per process.
const std::vector<QByteArray>& singleThreadBytes()
{
    static const std::vector<QByteArray> bytes = [] {
        std::vector<QByteArray> optimised;
        for (const SvgSample& sample : corpus())
            optimised.push_back(optimizedSvg(sample.svg));
        return optimised;
    }();
    return bytes;
}

// The whole sequence as a math image runs it.
QByteArray imageSvg(const SvgSample& sample)
{
    MSvgOptimizer optimizer(sample.svg);
    optimizer.prepare();
    optimizer.optimize();
    optimizer.setSize(sample.view.size());
    optimizer.setViewBox(sample.view);
    return optimizer.toByteArray(-1);
}

QString namespaceError(const QByteArray& svg)
{
    QXmlStreamReader reader(svg);
    reader.setNamespaceProcessing(true);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}

// The one change of the picture that the optimiser makes on purpose: every
// stroke gets the miter limit 5 (the figures' arrowheads are drawn with 2,
// and their tips grow longer). The reference makes the same change, so that
// everything else is judged against the generator's picture.
QByteArray withMiterLimitFive(const QByteArray& svg)
{
    static const QRegularExpression limit("stroke-miterlimit=\"[^\"]*\"");
    return QString::fromUtf8(svg).replace(limit, "stroke-miterlimit=\"5\"").toUtf8();
}

struct Difference
{
    int pixels = 0;  // pixels with any channel more than 8 apart
    int largest = 0; // the largest difference of one channel
    int total = 0;
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    d.total = a.width() * a.height();
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int delta =
                qMax(qMax(qAbs(qRed(pa[x]) - qRed(pb[x])), qAbs(qGreen(pa[x]) - qGreen(pb[x]))),
                     qMax(qAbs(qBlue(pa[x]) - qBlue(pb[x])), qAbs(qAlpha(pa[x]) - qAlpha(pb[x]))));
            d.largest = qMax(d.largest, delta);
            if (delta > 8)
                ++d.pixels;
        }
    }
    return d;
}

TEST(SvgPicture, OptimisedImagesDrawTheSamePictureSmaller)
{
    ASSERT_GT(viewedCorpus().size(), 40u);
    qint64 before = 0;
    qint64 after = 0;
    for (const SvgSample& sample : viewedCorpus()) {
        const QByteArray out = imageSvg(sample);
        ASSERT_FALSE(out.isNull()) << sample.name.toStdString();
        EXPECT_EQ(namespaceError(out), QString()) << sample.name.toStdString();
        const QSize size = sample.view.size() * 4;
        const QImage original = renderSvg(withMiterLimitFive(sample.svg), sample.view, size);
        const QImage optimised = renderSvg(out, sample.view, size);
        ASSERT_FALSE(optimised.isNull()) << sample.name.toStdString();
        const Difference d = compare(original, optimised);
        EXPECT_LE(d.pixels * 1000, d.total)
            << sample.name.toStdString() << ": " << d.pixels << " of " << d.total
            << " pixels differ, by up to " << d.largest;
        before += sample.svg.size();
        after += out.size();
    }
    EXPECT_LT(after * 2, before);
}

// Eight workers take the images one by one from a shared queue, so that
// eight images are optimised at every moment, each on its own thread as the
// export runs them.
TEST(SvgDeterminism, EightThreadsWriteTheSingleThreadBytes)
{
    const std::vector<QByteArray>& expected = singleThreadBytes();
    std::vector<QByteArray> threaded(corpus().size());
    std::atomic<size_t> next{0};
    runOnWorkers<int>(8, 1, [&](int) {
        for (size_t i = next++; i < corpus().size(); i = next++)
            threaded[i] = optimizedSvg(corpus()[i].svg);
        return 0;
    });
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(threaded[i], expected[i]) << corpus()[i].name.toStdString();
}

// QHash's order depends on a per-process seed: a child process with another
// seed must write the same bytes. The child makes no application object and
// starts nothing of the program, so this also shows that nothing the
// program's start-up prepares changes the bytes.
TEST(SvgDeterminism, ProcessesWithOtherHashSeedsWriteTheSameBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    QStringList expected;
    for (size_t i = 0; i < corpus().size(); ++i) {
        const QString path = dir.filePath(QString("%1.svg").arg(i));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(corpus()[i].svg);
        file.close();
        files << path;
        expected
            << QCryptographicHash::hash(singleThreadBytes()[i], QCryptographicHash::Sha256).toHex();
    }
    for (const char* seed : {"1", "977"}) {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_HASH_SEED", seed);
        tool.setProcessEnvironment(environment);
        tool.start(MT_SVG_OPTIMIZE_TOOL, files);
        ASSERT_TRUE(tool.waitForFinished(60000)) << seed;
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().constData();
        const QStringList lines =
            QString::fromLatin1(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        EXPECT_EQ(lines, expected) << "QT_HASH_SEED=" << seed;
    }
}

} // namespace

} // namespace svg_picture_test
