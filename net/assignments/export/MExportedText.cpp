/*
 * Builds one exported piece of a question, either HTML text or an owned image, and answers
 * questions about it. The printable constructor uses the MathJax text when the printable has
 * markup in the mode, and otherwise renders an image. Hashing, JSON output and image collection
 * each branch on isImage, and an image piece is referred to by its image's hash in both the JSON
 * and the collected map.
 */
#include "net/assignments/export/MExportedText.h"

#include "Common/MPrintable.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/export/MCorvelImage.h"

#include <QCryptographicHash>

MExportedText::MExportedText(MCorvelImage* image) : m_image(image) {}

MExportedText::MExportedText(const MPrintable& printable, int mode)
{
    if (printable.hasMarkupText(mode))
        m_html = QString::fromUtf8(printable.mathJaxText(mode).constData());
    else
        m_image = new MCorvelImage(printable);
}

MExportedText::~MExportedText()
{
    delete m_image;
}

QByteArray MExportedText::contentHash() const
{
    if (isImage())
        return m_image->hash();
    const QByteArray utf8 = m_html.toUtf8();
    // Only the bytes before the first zero byte count, so two texts that differ only after such a
    // byte hash alike.
    const int zero = utf8.indexOf('\0');
    return QCryptographicHash::hash(zero < 0 ? utf8 : utf8.left(zero),
                                    QCryptographicHash::Sha256);
}

bool MExportedText::hasFailedImage() const
{
    return isImage() && !m_image->isValid();
}

QJsonObject MExportedText::toJson() const
{
    QJsonObject object;
    if (isImage())
        object.insert("Image", exportBytesText(m_image->hash()));
    else
        object.insert("Html", m_html);
    return object;
}

void MExportedText::collectImages(QHash<QByteArray, MCorvelImage*>& images) const
{
    if (isImage())
        images.insert(m_image->hash(), m_image);
}

QString exportBytesText(const QByteArray& bytes)
{
    return corvel::toBase64Url(bytes);
}
