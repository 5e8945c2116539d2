#pragma once

#include "content/sound/clip.h"
#include "content/source/value.h"

namespace quimbor::content {

// A verse spoken over a tune. Each line starts on its beat and is paced to fill the beats it has.
Clip ReadSong(const Value& song, const std::string& speaker);

}  // namespace quimbor::content
