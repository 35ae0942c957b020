/*
 * Compresses a whole buffer to gzip in a single deflate call at best compression, and calls qFatal
 * on any zlib failure.
 */
#include "tests/support/Gzip.h"

#include <QtGlobal>

#include <zlib.h>

QByteArray Gzip(const QByteArray &data)
{
    z_stream stream{};
    // Window bits of 15 + 16 ask zlib for a 32 KB window and a gzip header and trailer in place of
    // the zlib wrapper.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("Gzip: deflateInit2 failed");
    // deflateBound gives the worst-case size, so one Z_FINISH call has to reach Z_STREAM_END.
    // total_out then trims the unused tail.
    QByteArray packed(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))),
                      Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        qFatal("Gzip: deflate failed");
    packed.truncate(static_cast<qsizetype>(stream.total_out));
    return packed;
}
