#pragma once

#include <filesystem>
#include <string>

#include "content/sound/audio.h"

namespace quimbor::content {

// Reads an Ogg, WAV, FLAC or MP3 file of any rate and number of channels.
Audio ReadAudio(const std::filesystem::path& file);

// The bytes of an MP3 whose header tells the encoder's delay and padding, so it decodes to exactly these samples.
std::string EncodeMp3(const Audio& audio);

}  // namespace quimbor::content
