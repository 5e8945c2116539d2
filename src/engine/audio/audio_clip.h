#pragma once

#include <cstdint>
#include <future>

#include "engine/assets/assets.h"

namespace quimbor {

// A sound of the catalogue. Loading one reads only its length; it is decoded when a sound card first has to play it.
class AudioClip {
public:
    static constexpr AssetKind kKind{"Sounds", ".mp3"};

    // Left and right in turn, kSampleRate pairs a second.
    using Samples = std::vector<int16_t>;
    static constexpr int kSampleRate = 44100;

    explicit AudioClip(const AssetFile& file);
    // The sound track of any media file.
    AudioClip(AssetFile file, float length) : _file(std::move(file)), _length(length) {}

    const std::string& Key() const { return _file.key; }
    // The last part of the key.
    std::string Name() const { return _file.key.substr(_file.key.rfind('/') + 1); }
    // In seconds.
    float Length() const { return _length; }
    // What is said in it; empty for music and effects.
    std::string Words() const;

    // The first call starts decoding, on another thread. The future may be dropped before it is ready.
    std::shared_future<Samples> Decoded() const;
    // A long clip is seldom played twice, so it lets go of its samples; a short one keeps them.
    void DonePlaying() const;

private:
    AssetFile _file;
    float _length = 0;
    mutable std::shared_future<Samples> _samples;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace quimbor
