/*
 * Opens the film just long enough to read its length, and gives its sound, if any, that same
 * length.
 */
#include "engine/video/video_clip.h"

#include "engine/audio/media_file.h"

namespace quimbor {

VideoClip::VideoClip(const AssetFile& file) : _file(file) {
    const MediaFile media(file.path, MediaFile::Track::Picture);
    _length = media.Length();
    if (media.HasSound()) _sound = std::make_shared<const AudioClip>(file, _length);
}

}  // namespace quimbor
