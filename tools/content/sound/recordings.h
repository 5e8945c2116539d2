#pragma once

#include "content/sound/clip.h"
#include "content/source/value.h"

namespace quimbor::content {

// An animal or a noise of the stamp collection, by its file's name ("donkey").
Clip ReadRecording(const Value& name);
// The name of a letter: "eme" for m.
Clip ReadLetter(const Value& letter);
// A syllable, or the sound of a lone letter: "mmm" for m.
Clip ReadSyllable(const Value& syllable);

}  // namespace quimbor::content
