#include "net/assignments/export/MCorvelImage.h"

#include "net/assignments/export/MathImages.h"

#include <QCryptographicHash>

MCorvelImage::MCorvelImage(const MPrintable& printable) : m_svg(renderPrintableSvg(printable))
{
    if (m_svg.isNull())
        return;
    m_gzippedSvg = gzipCompress(m_svg, 9);
    // Equal drawings give equal bytes and so one identity.
    m_hash = QCryptographicHash::hash(m_gzippedSvg, QCryptographicHash::Sha256);
}

MCorvelImage::~MCorvelImage() = default;
