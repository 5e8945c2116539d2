/*
 * Turns MP3 files into 16-bit stereo at a requested rate, or measures their length, with libmpg123
 * decoding and libsamplerate converting the rate. Both public functions open a fresh decoder
 * through Open. DecodeMp3 gathers a stretch of one format in `stereo`, and converts it in one
 * piece when the format changes or the file ends.
 */
#include "engine/audio/mp3_decoder.h"

#include <mpg123.h>
#include <samplerate.h>
#include <span>
#include <stdexcept>

namespace quimbor {
namespace {

// Lets a unique_ptr own the handle, so that it is freed on each path that throws, too.
struct FreeDecoder {
    void operator()(mpg123_handle* decoder) const { mpg123_delete(decoder); }
};
using Decoder = std::unique_ptr<mpg123_handle, FreeDecoder>;

Decoder Open(const std::filesystem::path& path) {
    int error = MPG123_OK;
    Decoder decoder(mpg123_new(nullptr, &error));
    if (!decoder) throw std::runtime_error(mpg123_plain_strerror(error));
    // Gapless decoding drops the silence that the encoder added at both ends, where the file
    // records how much there is.
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Samples as the file has them, at its own rate; they are resampled here.
    mpg123_format_none(decoder.get());
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    // The list of formats was just cleared, so 16-bit is the only encoding left, and it fits the
    // int16_t buffers of DecodeMp3.
    for (size_t i = 0; i < count; ++i) {
        mpg123_format(decoder.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg123_open(decoder.get(), path.c_str()) != MPG123_OK) throw std::runtime_error(mpg123_strerror(decoder.get()));
    return decoder;
}

// Appends `stereo`, at `rate` pairs a second, to `samples` at `sampleRate`.
void AppendResampled(std::vector<int16_t>& samples, const std::vector<int16_t>& stereo, long rate, int sampleRate) {
    // The test for empty also covers the first call from DecodeMp3, when `rate` is still 0 and
    // must not be divided by.
    if (rate == sampleRate || stereo.empty())
        return samples.insert(samples.end(), stereo.begin(), stereo.end()), void();
    // One spare pair allows for rounding: 1000 values at 22050 become 2002 at 44100, room for 1001
    // pairs.
    std::vector<float> in(stereo.size()), out(static_cast<size_t>(stereo.size() * double(sampleRate) / rate) + 2);
    src_short_to_float_array(stereo.data(), in.data(), static_cast<int>(in.size()));
    SRC_DATA data{.data_in = in.data(),
                  .data_out = out.data(),
                  .input_frames = static_cast<long>(in.size() / 2),
                  .output_frames = static_cast<long>(out.size() / 2),
                  .src_ratio = double(sampleRate) / rate};
    // src_simple carries nothing over from call to call, so converting block by block would leave
    // a seam at each join.
    if (const int error = src_simple(&data, SRC_SINC_FASTEST, 2)) throw std::runtime_error(src_strerror(error));
    const size_t start = samples.size();
    samples.resize(start + 2 * data.output_frames_gen);
    src_float_to_short_array(out.data(), samples.data() + start, static_cast<int>(2 * data.output_frames_gen));
}

}  // namespace

float Mp3Length(const std::filesystem::path& path) {
    const Decoder decoder = Open(path);
    long rate = 0;
    int channels = 0, encoding = 0;
    // The scan walks the whole file, which makes the length below exact instead of an estimate.
    if (mpg123_scan(decoder.get()) != MPG123_OK ||
        mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK) {
        throw std::runtime_error("it holds no sound");
    }
    const off_t length = mpg123_length(decoder.get());
    if (length <= 0) throw std::runtime_error("it has no length");
    // The length counts samples per channel, so 88200 at 44100 is 2 s, in mono or stereo.
    return static_cast<float>(length) / rate;
}

std::vector<int16_t> DecodeMp3(const std::filesystem::path& path, int sampleRate) {
    const Decoder decoder = Open(path);
    std::vector<int16_t> samples, block(16384), stereo;
    long rate = 0;
    int channels = 0;
    for (bool started = false;;) {
        size_t bytes = 0;
        const int result = mpg123_read(decoder.get(), block.data(), block.size() * sizeof(int16_t), &bytes);
        // Recordings that were joined together may change their rate or channels halfway.
        if (result == MPG123_NEW_FORMAT) {
            // What was gathered so far has the old rate, so it is converted before
            // mpg123_getformat overwrites `rate`.
            AppendResampled(samples, std::exchange(stereo, {}), rate, sampleRate);
            int encoding = 0;
            mpg123_getformat(decoder.get(), &rate, &channels, &encoding);
            started = true;
        }
        // This runs before the test for the end, so samples that arrive together with MPG123_DONE
        // are kept.
        for (const int16_t sample : std::span(block.data(), bytes / sizeof(int16_t))) {
            stereo.insert(stereo.end(), channels == 1 ? 2 : 1, sample);
        }
        if (result == MPG123_DONE) {
            if (!started) throw std::runtime_error("it holds no sound");
            break;
        }
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            throw std::runtime_error(mpg123_strerror(decoder.get()));
    }
    AppendResampled(samples, stereo, rate, sampleRate);
    return samples;
}

}  // namespace quimbor
