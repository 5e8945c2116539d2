#pragma once

#include "engine/audio/audio_clip.h"

namespace quimbor {

// A film of the catalogue. Loading one reads only its header.
class VideoClip {
public:
    static constexpr AssetKind kKind{"Movies", ".mp4"};

    explicit VideoClip(const AssetFile& file);

    const std::string& Key() const { return _file.key; }
    const std::filesystem::path& Path() const { return _file.path; }
    // In seconds.
    float Length() const { return _length; }
    // Null for a silent film.
    const AudioClipRef& Sound() const { return _sound; }

private:
    AssetFile _file;
    float _length = 0;
    AudioClipRef _sound;
};

using VideoClipRef = std::shared_ptr<const VideoClip>;

}  // namespace quimbor
