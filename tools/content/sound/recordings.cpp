/*
 * Finds human recordings for noises, letters and syllables in two installed packages, and lets the
 * speech synthesizer say the letters and syllables that have none. Letters and syllables are
 * brought to a common spelling, mapped to what should be heard and then looked up as a file; the
 * text shown stays as it was written. Whether a package or file is there is checked while reading,
 * and decoding waits for the render.
 */
#include "content/sound/recordings.h"

#include <filesystem>
#include <regex>

#include "content/build/job.h"
#include "content/sound/audio_file.h"
#include "content/sound/names.h"
#include "content/sound/speech.h"
#include "support/unicode.h"

namespace quimbor::content {
namespace {

namespace fs = std::filesystem;

const fs::path kStamps = "/usr/share/tuxpaint/stamps";
const fs::path kSpanish = "/usr/share/klettres/es";

// The recordings are from Spain. These give the ones that sound as in Chile, under the names their files have.
const std::vector<std::pair<std::string, std::string>> kSpellings = {
    {"á", "a"},      {"é", "e"},  {"í", "i"},        {"ó", "o"},        {"ú", "u"},
    {"ü", "uu"},     {"ñ", "nn"}, {"^rr(?=.)", "r"}, {"^ll(?=.)", "y"}, {"^z(?=.)|^c(?=[ei])", "s"},
    {"^v(?=.)", "b"}};

// Letters whose name is given here instead of being looked up under the letter itself. Names with
// a space, such as \"ve corta\", match no file name and are always synthesized.
const Names<std::string> kChileanLetterNames = {{"c", "se"},          {"ch", "che"},     {"ll", "elle"},
                                                {"rr", "doble erre"}, {"v", "ve corta"}, {"w", "doble ve"},
                                                {"z", "seta"}};

// A stop cannot be held, so it gets the least vowel that makes it heard. "-r" is the soft r of "pera".
const Names<std::string> kSounds = {
    {"b", "[[b@-]]"},    {"c", "[[k@-]]"},    {"ch", "[[tS@-]]"},    {"d", "[[d@-]]"},    {"f", "fff"},
    {"g", "[[g@-]]"},    {"j", "jjj"},        {"k", "[[k@-]]"},      {"l", "lll"},        {"ll", "[[J^@-]]"},
    {"m", "mmm"},        {"n", "nnn"},        {"ñ", "[[n^n^n^@-]]"}, {"p", "[[p@-]]"},    {"q", "[[k@-]]"},
    {"r", "rrr"},        {"rr", "rrr"},       {"s", "sss"},          {"t", "[[t@-]]"},    {"v", "[[b@-]]"},
    {"w", "[[w@-]]"},    {"x", "[[kssss]]"},  {"y", "[[J^@-]]"},     {"z", "sss"},        {"-r", "[[@-**@-]]"},
    {"-ra", "[[**'a]]"}, {"-re", "[[**'e]]"}, {"-ri", "[[**'i]]"},   {"-ro", "[[**'o]]"}, {"-ru", "[[**'u]]"}};

Names<fs::path> FindStampSounds() {
    // Entered first because emplace keeps an existing name: a later cat.ogg does not replace it.
    // In the same way, the first of two files with one name stays.
    Names<fs::path> sounds = {{"cat", kStamps / "seasonal/halloween/blackcat.ogg"}};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kStamps)) {
        const std::string path = entry.path().string();
        // Spoken descriptions, letters and numbers are left out, so the names stand for noises
        // only.
        const bool isSpoken = path.find("_desc") != std::string::npos ||
                              path.find("/alphabets/") != std::string::npos || path.find("/math/") != std::string::npos;
        if (path.ends_with(".ogg") && !isSpoken) sounds.emplace(ToLower(entry.path().stem().string()), path);
    }
    return sounds;
}

void RequirePackage(const fs::path& folder, std::string_view package, const Value& asker) {
    if (!fs::is_directory(folder)) asker.Fail(fmt::format("this clip needs the package {}", package));
}

Clip Recorded(const fs::path& file, const std::string& words) {
    return {Hash({file.string(), words}), [file, words] {
                // Trimmed first, so that the one stretch of words, from 0 to the full length,
                // covers just what is heard. ReadRecording passes no words, and its clips get
                // none.
                Take take{TrimSilence(ReadAudio(file))};
                if (Loudness(take.audio) == 0) throw std::runtime_error(file.string() + " is silent");
                LevelLoudness(take.audio);
                if (!words.empty()) take.words.push_back({words, 0, Length(take.audio), "narrator"});
                return take;
            }};
}

// `said` in a human voice where there is a recording of it, and otherwise in the narrator's.
Clip Voiced(const Value& shown, std::string_view folder, const std::string& said) {
    RequirePackage(kSpanish, "klettres-data", shown);
    static const std::regex kFileName("[a-z]+");
    static const std::vector<std::pair<std::regex, std::string>> kRules(kSpellings.begin(), kSpellings.end());
    std::string name = said;
    // The rules run in order, each on the result of the last. \"cí\" first becomes \"ci\" and only
    // then \"si\", since the rule for c looks for a plain e or i after it. The result serves to
    // find the file; the synthesizer gets `said` unchanged.
    for (const auto& [pattern, replacement] : kRules) name = std::regex_replace(name, pattern, replacement);
    // A name of one letter is in \"alpha\" even when a syllable was asked for. The folder passed
    // in decides for longer ones, such as \"ñ\", which becomes \"nn\".
    const fs::path file = kSpanish / (name.size() == 1 ? "alpha" : folder) / (name + ".ogg");
    // The pattern keeps phoneme codes in brackets and names with spaces from being tried as files.
    if (std::regex_match(name, kFileName) && fs::exists(file)) return Recorded(file, shown.Text());

    // The doubled braces are literal ones: \"v\" and \"ve corta\" give \"{v|ve corta}\", which
    // shows the first and speaks the second.
    const Script script = ReadScript(Value(fmt::format("{{{}|{}}}", shown.Text(), said), shown.Where()), "narrator");
    return {Hash({shown.Text(), said}), [script] {
                constexpr int kSlowly = 105;
                return Speak(script, kSlowly);
            }};
}

std::string Lowered(const Value& text) {
    // Composing joins a letter and a separate accent mark into one character, so both ways of
    // typing \"á\" find the same table entries.
    return ToLower(Normalize(text.Text(), NormalForm::Composed));
}

}  // namespace

Clip ReadRecording(const Value& name) {
    // Has to come before the table is built, because going through a missing folder would throw an
    // error that does not name the package. The table is then built once, at the first recording
    // asked for.
    RequirePackage(kStamps, "tuxpaint-stamps-default", name);
    static const Names<fs::path> kRecordings = FindStampSounds();
    return Recorded(Choose(kRecordings, name.Text(), "recording", name.Where()), "");
}

Clip ReadLetter(const Value& letter) {
    const std::string lower = Lowered(letter);
    if (const auto name = kChileanLetterNames.find(lower); name != kChileanLetterNames.end()) {
        return Voiced(letter, "syllab", name->second);
    }
    // Counts characters and not bytes, as \"ñ\" takes two bytes in UTF-8. Pairs such as \"ch\" and
    // \"ll\" have already been handled above.
    if (ToUtf32(lower).size() != 1) letter.Fail(fmt::format("\"{}\" is not one letter", letter.Text()));
    return Voiced(letter, "alpha", lower);
}

// A mark after the syllable ("a,") is shown and not said.
Clip ReadSyllable(const Value& syllable) {
    std::string lower = Lowered(syllable);
    // Cuts after the last character that is not a mark: \"a,\" becomes \"a\". With marks alone,
    // npos + 1 is 0 and the text becomes empty.
    lower.erase(lower.find_last_not_of(",.;:!?") + 1);
    const auto sound = kSounds.find(lower);
    // Single consonants and the soft r have a sound in the table; a syllable such as \"ma\" is not
    // there and is looked up as it is.
    return Voiced(syllable, "syllab", sound == kSounds.end() ? lower : sound->second);
}

}  // namespace quimbor::content
