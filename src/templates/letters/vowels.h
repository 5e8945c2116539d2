#pragma once

#include "activity_frame/tables/resource_paths.h"

// What the vowel activities share.
namespace quimbor::Vowels {

inline const Strings kAll = {"a", "e", "i", "o", "u"};

// Each vowel has one colour wherever it is shown, with or without its accent.
Color ColorOf(const std::string& vowel);
// The vowel as rich text, in its colour.
std::string Colored(const std::string& vowel);

// The path of the clip that names a vowel, and of the one that sounds it out as part of a word.
std::string NameClip(const std::string& vowel);
std::string SoundClip(const std::string& vowel);

// A play opens with the last option, which is what its world has just taught. After that comes any but the previous
// one, if there is another.
std::string NextOption(Strings options, const std::string& previous);

}  // namespace quimbor::Vowels
