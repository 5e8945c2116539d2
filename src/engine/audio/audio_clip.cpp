/*
 * Reads a clip's length when the clip is made, but decodes its samples only on request, into a
 * shared future that the clip caches. DonePlaying empties that cache for long clips, after which
 * the next Decoded starts the work over.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/media_file.h"
#include "engine/audio/mp3_decoder.h"
#include "engine/audio/mp3_header.h"
#include "engine/worker_pool.h"
#include "support/files.h"

namespace quimbor {
namespace {

float LengthOf(const std::filesystem::path& path) {
    if (const auto length = GaplessMp3Length(path)) return *length;
    if (path.extension() == ".mp3") return Mp3Length(path);
    return MediaFile(path, MediaFile::Track::Sound).Length();
}

}  // namespace

AudioClip::AudioClip(const AssetFile& file) : AudioClip(file, LengthOf(file.path)) {}

std::string AudioClip::Words() const {
    const auto sidecar = std::filesystem::path(_file.path).replace_extension(".words");
    std::string words = std::filesystem::exists(sidecar) ? ReadFile(sidecar) : "";
    // For a text of nothing but blanks the search gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    words.erase(words.find_last_not_of(" \n") + 1);
    return words;
}

std::shared_future<AudioClip::Samples> AudioClip::Decoded() const {
    // The task takes its own copy of the path, so it does not need the clip to outlive it.
    if (!_samples.valid())
        _samples = WorkerPool::Decoding().Run([path = _file.path] {
            return path.extension() == ".mp3" ? DecodeMp3(path, kSampleRate) : DecodeSound(path, kSampleRate);
        });
    return _samples;
}

void AudioClip::DonePlaying() const {
    constexpr float kLongestKept = 2;
    if (_length > kLongestKept) _samples = {};
}

}  // namespace quimbor
