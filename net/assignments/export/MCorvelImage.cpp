#include "net/assignments/export/MCorvelImage.h"

#include "net/assignments/CorvelBytes.h"
#include "net/assignments/export/MathImages.h"

MCorvelImage::MCorvelImage(const MPrintable& printable) : m_svg(renderPrintableSvg(printable))
{
    if (m_svg.isNull())
        return;
    m_gzippedSvg = gzipCompress(m_svg, 9);
    // The service's signature of the bytes: equal drawings give one identity.
    // Without the service's shared values it is empty, and nothing is posted.
    m_hash = corvel::signRequestBody(m_gzippedSvg);
}

MCorvelImage::~MCorvelImage() = default;
