#pragma once

#include <QByteArray>
#include <QtGlobal>

// The compressed form of a document body: the toolkit's qCompress format, an
// uncompressed length as four big-endian bytes followed by a zlib stream.
// Writing uses qCompress itself; reading never hands stored bytes to
// qUncompress, which trusts the declared length.
namespace bodyCompression {

QByteArray compress(const QByteArray& body, int level);

// Inflates a compressed body whose declared length is at most maxLength.
// False (out emptied) when the declared length is above the cap, the stream
// is damaged or ends early, or it inflates to more or fewer bytes than
// declared. The work stops at the declared length.
bool inflate(const QByteArray& compressed, QByteArray& out, qint64 maxLength);

} // namespace bodyCompression
