/*
 * Converts between sound files and the mono samples that the other sound code works on. Reading
 * goes through libsndfile block by block, averages the channels and changes the sample rate last.
 * Encoding hands the whole sound to LAME in one call, flushes what LAME still holds and then fills
 * in the header. Every call makes its own decoder or encoder, and failures are thrown as
 * std::runtime_error.
 */
#include "content/sound/audio_file.h"

#include <fmt/format.h>
#include <lame/lame.h>
#include <memory>
#include <mutex>
#include <sndfile.h>
#include <stdexcept>

namespace quimbor::content {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder MakeEncoder() {
    // Setting an encoder up fills tables that all encoders share.
    static std::mutex mutex;
    // Held until the function returns, so it also covers lame_init_params. The encoding itself
    // runs outside the lock, so several clips can be encoded at once.
    const std::scoped_lock lock(mutex);
    Encoder encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), 4);
    lame_set_quality(encoder.get(), 7);
    // Works out the encoder's state from the values set above, so it has to come after all of
    // them.
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder does not start");
    return encoder;
}

}  // namespace

Audio ReadAudio(const std::filesystem::path& file) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    if (!sound) throw std::runtime_error(fmt::format("{} cannot be read as a sound", file.string()));

    Audio mono;
    constexpr sf_count_t kFramesPerRead = 4096;
    std::vector<float> frames(kFramesPerRead * info.channels);
    while (const sf_count_t count = sf_readf_float(sound.get(), frames.data(), kFramesPerRead)) {
        const std::size_t first = mono.size();
        mono.resize(first + count);
        for (sf_count_t i = 0; i < count * info.channels; ++i) {
            // Each channel adds its share, so the result is the average and stays within the range
            // of the input: stereo 0.6 and 0.2 give 0.4.
            mono[first + i / info.channels] += frames[i] / info.channels;
        }
    }
    // A 44100 Hz file gives a step of 2, so half as many samples come out and the sound lasts as
    // long as before.
    return Resample(mono, static_cast<double>(info.samplerate) / kSampleRate);
}

std::string EncodeMp3(const Audio& audio) {
    const Encoder encoder = MakeEncoder();
    constexpr std::size_t kSpare = 16384;
    // LAME's worst case is 1.25 bytes a sample plus some 7200 bytes. One second, 22050 samples,
    // gets 27562 + 16384 bytes, and the flush has to fit into what is left as well.
    std::vector<unsigned char> bytes(audio.size() * 5 / 4 + kSpare);
    const int body = lame_encode_buffer_ieee_float(encoder.get(), audio.data(), audio.data(), audio.size(),
                                                   bytes.data(), bytes.size());
    // An error of the first call is passed on as `tail`, so the one check below covers both calls.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, bytes.size() - body);
    if (tail < 0) throw std::runtime_error("the MP3 encoder failed");
    // The first frame was left blank for the header.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace quimbor::content
