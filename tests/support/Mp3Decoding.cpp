/*
 * Decodes an MP3 held in memory by handing it to the decoder in one piece and reading until
 * nothing is left. Samples decoded before an error stay in the result beside the error text.
 */
#include "Mp3Decoding.h"

#include <mpg123.h>

using namespace Qt::Literals::StringLiterals;

namespace TestSupport {

DecodedMp3 decodeMp3(const QByteArray &mp3)
{
    DecodedMp3 result;
    int error = MPG123_OK;
    mpg123_handle *handle = mpg123_new(nullptr, &error);
    if (!handle) {
        result.error = u"mpg123_new failed"_s;
        return result;
    }
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    mpg123_format_none(handle);
    const long *rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    // Every rate is allowed but only 16-bit samples, so the stream keeps its own rate while the
    // buffer's type always fits.
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(handle);
    mpg123_feed(handle, reinterpret_cast<const unsigned char *>(mp3.constData()), size_t(mp3.size()));

    std::vector<qint16> buffer(16384);
    for (;;) {
        size_t done = 0;
        const int status = mpg123_read(handle, buffer.data(), buffer.size() * sizeof(qint16), &done);
        if (status == MPG123_NEW_FORMAT) {
            int encoding = 0;
            mpg123_getformat(handle, &result.rate, &result.channels, &encoding);
        }
        // done counts bytes, two to a sample: a full buffer is 32768 bytes and adds 16384 samples.
        result.samples.insert(result.samples.end(), buffer.begin(), buffer.begin() + qsizetype(done / 2));
        // No more data will be fed, so a request for more means the end here.
        if (status == MPG123_NEED_MORE || status == MPG123_DONE)
            break;
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
            result.error = QString::fromUtf8(mpg123_strerror(handle));
            break;
        }
    }
    mpg123_delete(handle);
    return result;
}

} // namespace TestSupport
