#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quimbor::content {

// The four forms in which the letter board writes a word, by the end of their pictures' names: cursive with a
// capital (TL), cursive (TR), print capitals (BL), print (BR).
enum class WordForm { CursiveCapital, CursiveSmall, PrintCapital, PrintSmall };

std::optional<WordForm> ParseWordForm(std::string_view suffix);
bool IsCursive(WordForm form);
std::u32string InForm(std::string_view word, WordForm form);
// Where `mark` stands in the letters, as first letter and length, whatever the case or the accent on a vowel.
std::vector<std::pair<size_t, size_t>> Marks(std::u32string_view letters, std::string_view mark);

}  // namespace quimbor::content
