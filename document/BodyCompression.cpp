#include "document/BodyCompression.h"

#include <zlib.h>

#include <QtEndian>

#include <climits>

namespace bodyCompression {

QByteArray compress(const QByteArray& body, int level)
{
    return qCompress(body, level);
}

bool inflate(const QByteArray& compressed, QByteArray& out, qint64 maxLength)
{
    out.clear();
    if (compressed.size() < 4)
        return false;
    const quint32 declared = qFromBigEndian<quint32>(compressed.constData());
    if (qint64(declared) > maxLength || declared > quint32(INT_MAX))
        return false;
    const qint64 streamBytes = compressed.size() - 4;
    if (qint64(declared) > kRatioFreeLength && qint64(declared) > kMaxRatio * streamBytes)
        return false;
    if (declared == 0) {
        // qCompress writes an empty body as the four length bytes alone.
        return streamBytes == 0;
    }
    // The output grows as the stream inflates, so a declared length that
    // the stream does not back costs nothing.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData() + 4));
    stream.avail_in = uInt(streamBytes);
    qint64 produced = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        if (produced == qint64(declared)) {
            // Full: the stream may only end now (its trailer), without one
            // more byte of output.
            char extra = 0;
            stream.next_out = reinterpret_cast<Bytef*>(&extra);
            stream.avail_out = 1;
            status = ::inflate(&stream, Z_NO_FLUSH);
            if (stream.avail_out == 0)
                status = Z_DATA_ERROR; // past the declared length
            break;
        }
        if (produced == out.size())
            out.resize(int(qMin<qint64>(qint64(declared), qMax<qint64>(64 * 1024, produced * 2))));
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        const uInt room = uInt(out.size() - produced);
        stream.avail_out = room;
        status = ::inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break; // the stream ended early
        if (status == Z_BUF_ERROR)
            status = Z_OK; // needs more room
    }
    const bool ok = status == Z_STREAM_END && produced == qint64(declared);
    inflateEnd(&stream);
    if (!ok)
        out.clear();
    return ok;
}

} // namespace bodyCompression
