#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

class MCorvelImage;
class MPrintable;

// One piece of a question as the online service receives it: HTML text whose
// mathematics is MathJax-delimited, or a math image referred to by its hash.
// The piece owns its image.
class MExportedText
{
public:
    // An image piece; takes the image over.
    explicit MExportedText(MCorvelImage* image);
    // The printable's MathJax text in the mode when it has markup there, else
    // an image of it (rendered at once, on the calling thread).
    MExportedText(const MPrintable& printable, int mode);
    MExportedText(const MExportedText&) = delete;
    MExportedText& operator=(const MExportedText&) = delete;
    ~MExportedText();

    // An image piece has no text and an image; anything else counts as text
    // (possibly empty).
    bool isImage() const { return m_html.isEmpty() && m_image != nullptr; }
    const QString& html() const { return m_html; }
    MCorvelImage* image() const { return m_image; }

    // 32 bytes that tell pieces apart: the image's hash, or the SHA-256 of
    // the text's UTF-8 bytes up to the first zero byte.
    QByteArray contentHash() const;
    // An image piece whose drawing could not be made into an image.
    bool hasFailedImage() const;
    // {"Image": hash} or {"Html": text}.
    QJsonObject toJson() const;
    // Enters an image piece's image under its hash (replacing an earlier
    // entry under the same hash); a text piece enters nothing.
    void collectImages(QHash<QByteArray, MCorvelImage*>& images) const;

private:
    QString m_html;
    MCorvelImage* m_image = nullptr;
};

// Bytes as the service writes them: base64url without trailing "=".
QString exportBytesText(const QByteArray& bytes);
