#pragma once

#include <QByteArray>
#include <QObject>

class MPrintable;

// One math image as the online service knows it: the minimised SVG, its gzip
// form and the 32-byte hash by which the service identifies it (the
// request signature of the gzipped bytes). Made once,
// never changed; owned by the exported text that holds it.
class MCorvelImage : public QObject
{
    Q_OBJECT

public:
    // Renders, compresses and hashes the printable. Any thread.
    explicit MCorvelImage(const MPrintable& printable);
    ~MCorvelImage() override;

    // False when the drawing could not be made into an image: such an image
    // has no bytes and must not be posted.
    bool isValid() const { return !m_svg.isNull(); }
    const QByteArray& hash() const { return m_hash; }
    const QByteArray& gzippedSvg() const { return m_gzippedSvg; }
    const QByteArray& svg() const { return m_svg; }

private:
    // In the order they are made.
    QByteArray m_svg;
    QByteArray m_gzippedSvg;
    QByteArray m_hash;
};
