/*
 * Puts an image on the clipboard in two forms at once: PNG bytes that keep the alpha channel, and
 * an RGB32 copy flattened on white for readers that ignore alpha. Both forms get the requested
 * resolution before they are handed over in one QMimeData object.
 */
#include "util/core/Clipboard.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QThread>

#include <cmath>

namespace {

constexpr double kInchesPerMetre = 39.3700787;
constexpr int kMaxDotsPerInch = 1000000;

// A bare QCoreApplication has no clipboard, so the instance must be a QGuiApplication and the
// caller must be on its thread.
bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<const QGuiApplication*>(app) != nullptr &&
           QThread::currentThread() == app->thread();
}

// Returns an empty array when either opening or writing fails, and the caller then leaves the PNG
// form out.
QByteArray pngData(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

} // namespace

bool copyImageToClipboard(const QImage& image, int dotsPerInch)
{
    if (image.isNull() || !onGuiThread())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return false;

    // Converted to ARGB32 so that the PNG form keeps the image's transparency.
    QImage copy = image.convertToFormat(QImage::Format_ARGB32);
    // Programs that read the plain form ignore alpha: it is flattened on white.
    QImage plain(image.size(), QImage::Format_RGB32);
    if (!plain.isNull()) {
        plain.fill(Qt::white);
        QPainter painter(&plain);
        painter.drawImage(0, 0, image, 0, 0, -1, -1, Qt::DiffuseAlphaDither);
    }
    // Beyond this no real device exists, and the metre count would leave the int range.
    if (dotsPerInch > 0 && dotsPerInch <= kMaxDotsPerInch) {
        // 96 dpi, for example, gives 96 × 39.37 = 3779.5, which rounds to 3780 dots per metre.
        const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch * kInchesPerMetre));
        for (QImage* form : {&copy, &plain}) {
            form->setDotsPerMeterX(dotsPerMetre);
            form->setDotsPerMeterY(dotsPerMetre);
        }
    }
    const QByteArray png = copy.isNull() ? QByteArray() : pngData(copy);
    // Either form alone is still offered, so false needs both to be missing.
    if (png.isEmpty() && plain.isNull())
        return false;

    auto* mime = new QMimeData;
    if (!png.isEmpty())
        mime->setData(QStringLiteral("image/png"), png);
    if (!plain.isNull())
        mime->setImageData(plain);
    // The clipboard takes the mime data over.
    clipboard->setMimeData(mime);
    return true;
}
