/*
 * Keeps one list for the whole program, which grows only while recording is on. Switching
 * recording off drops whatever has not been taken.
 */
#include "activity_frame/spoken_texts.h"

namespace quimbor {
namespace {

struct Notes {
    bool on = false;
    std::vector<SpokenText> pairs;
};

Notes& TheNotes() {
    static Notes notes;
    return notes;
}

}  // namespace

void SpokenTexts::Record(bool on) {
    TheNotes().on = on;
    if (!on) TheNotes().pairs.clear();
}

void SpokenTexts::Note(std::string text, const AudioClipRef& clip, std::source_location where) {
    Notes& notes = TheNotes();
    if (!notes.on || !clip || text.empty()) return;
    // The place is not compared, so a repeated pair keeps the place where it was first noted.
    const bool known = std::ranges::any_of(
        notes.pairs, [&](const SpokenText& pair) { return pair.text == text && pair.clip == clip->Key(); });
    if (known) return;
    std::string file = where.file_name();
    // "/home/src/a/b.cpp" becomes "src/a/b.cpp"; a path without "/src/" stays whole.
    if (const size_t src = file.rfind("/src/"); src != std::string::npos) file = file.substr(src + 1);
    notes.pairs.push_back({std::move(text), clip->Key(), clip->Words(), fmt::format("{}:{}", file, where.line())});
}

std::vector<SpokenText> SpokenTexts::Take() {
    return std::exchange(TheNotes().pairs, {});
}

}  // namespace quimbor
