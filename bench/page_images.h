#pragma once

// Draws every page of a document, the answer key included, to PNG files
// <prefix>-1.png, <prefix>-2.png, ... for the tools that let a person look
// a worksheet over.

#include "document/MDocument.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>
#include <cstdio>

// Page p of the document (the answer key's pages follow the questions') on
// white paper at that resolution.
inline QImage pageImage(MDocument& document, int p, int dpi)
{
    const CSize page = document.pageSizeTwips();
    const double scale = dpi / 96.0;
    QImage image(int(page.cx / 15.0 * scale), int(page.cy / 15.0 * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(int(96 / 0.0254));
    image.setDotsPerMeterY(int(96 / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    setupTwipsPainter(&painter, 0, scale);
    document.renderPage(&painter, p);
    painter.end();
    return image;
}

// False (with a message) when a file cannot be written.
inline bool writePageImages(MDocument& document, const QString& prefix, int dpi)
{
    // The count of question pages decides the page numbers.
    document.measureLength(false, false);
    const int pages = int(std::ceil(document.measureLength(true, false)));
    for (int p = 1; p <= pages; ++p) {
        const QString path = QStringLiteral("%1-%2.png").arg(prefix).arg(p);
        if (!pageImage(document, p, dpi).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
        std::printf("page %d drawn to %s\n", p, qPrintable(path));
    }
    return true;
}
