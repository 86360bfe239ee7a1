#pragma once

#include <QByteArray>
#include <QtGlobal>

// The compressed form of a document body: the toolkit's qCompress format, an
// uncompressed length as four big-endian bytes followed by a zlib stream.
// Writing uses qCompress itself; reading never hands stored bytes to
// qUncompress, which trusts the declared length.
namespace bodyCompression {

QByteArray compress(const QByteArray& body, int level);

// Real bodies inflate six or seven times; zlib can reach a thousand. Past
// kRatioFreeLength, a body may declare at most kMaxRatio times its
// compressed bytes, so a small file cannot make the reader inflate and
// parse hundreds of megabytes. Smaller bodies inflate whatever their ratio:
// a legal document of long repeated texts compresses far better than real
// ones, and inflating a few megabytes costs little.
constexpr qint64 kMaxRatio = 64;
constexpr qint64 kRatioFreeLength = 4LL * 1024 * 1024;

// Inflates a compressed body whose declared length is at most maxLength and,
// past kRatioFreeLength, at most kMaxRatio times the compressed bytes.
// False (out emptied) when the declared length is above either cap, the
// stream is damaged or ends early, or it inflates to more or fewer bytes
// than declared. A declared length above a cap is refused before anything
// is inflated; the work stops at the declared length.
bool inflate(const QByteArray& compressed, QByteArray& out, qint64 maxLength);

} // namespace bodyCompression
