#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "content/source/project.h"

class Hunspell;

namespace quimbor::content {

// A Spanish text that the child sees or hears, and where it is written.
struct Sentence {
    std::string text;
    Location where;
    // False for a piece of a text that the code completes, whose ¿ and ¡ may pair with another piece.
    bool whole = true;
};

// A text as the child reads it: no rich-text tags, lead-in strokes, marks for the voice or line breaks, and no space
// just inside ¡ ! and ¿ ?.
std::string Wording(std::string_view text);

// Chilean Spanish, with our own names and native words.
class Speller {
public:
    Speller(const std::filesystem::path& dictionary, const std::vector<std::string>& ownWords);
    ~Speller();

    // Its misspelt words, and a ? or ! that lacks its ¿ or ¡, or the other way round.
    std::vector<std::string> Mistakes(const Sentence& sentence) const;

private:
    std::unique_ptr<Hunspell> _hunspell;
};

// The words that the file content/spelling.yaml lists under `spelling`.
std::vector<std::string> OwnWords(const std::filesystem::path& root);

// What the clips say and the videos narrate.
std::vector<Sentence> SpokenSentences(const Project& project);
// The Spanish string literals of the code in `folder` of the checkout `root`.
std::vector<Sentence> CodeSentences(const std::filesystem::path& root, const std::filesystem::path& folder);

// For each text that the game showed while a clip said it (the driver's "spoken" list), reports where the two
// differ, at the text's line in the checkout `root` and the clip's in content/.
std::vector<std::string> CompareSpoken(const nlohmann::json& spoken, const Project& project,
                                       const std::filesystem::path& root);

std::vector<std::string> CheckSpelling(const Speller& speller, const std::vector<Sentence>& sentences);

}  // namespace quimbor::content
