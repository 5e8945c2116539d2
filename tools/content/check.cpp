/*
 * Finds mistakes that show in the finished catalogue or in the running game. Some checks read the
 * catalogue's files and the project's entries; others start the driver program through Ask, which
 * sends one command and reads one line of JSON back. The reply of PlayEverySlot feeds both
 * CheckWording and CheckEchoes, so it has to be fetched before them. The checks return their
 * mistakes as lines of text, and an empty list means that none was found.
 */
#include "content/check.h"

#include <nlohmann/json.hpp>

#include "content/picture/picture_index.h"
#include "content/picture/typeface.h"
#include "content/sound/process.h"
#include "content/source/expression.h"
#include "content/source/parallel.h"
#include "content/wording.h"
#include "support/asset_key.h"
#include "support/files.h"

namespace quimbor::content {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::json;

// Debian's hunspell-es.
const fs::path kDictionary = "/usr/share/hunspell/es_CL";
// The folders of src/ whose texts the child sees.
constexpr std::array kShownCode = {"activity_frame", "login", "shell", "templates", "widgets", "worlds"};

struct Fonts {
    Typeface print;
    Typeface cursive;
};

Location ParseLocation(const std::string& source) {
    // Splits at the last colon, so a path may hold colons of its own: "a:b.yaml:12" gives
    // "a:b.yaml" and 12.
    const size_t colon = source.rfind(':');
    return Location::In(source.substr(0, colon), std::stoi(source.substr(colon + 1)));
}

// Walks the node and, by recursion, its children. A component whose `text` is a string must also
// have `sources.text`, because at() throws without it; a component without a text is passed over.
void CheckNode(const Json& node, const Fonts& fonts) {
    for (const Json& component : node.value("components", Json::array())) {
        const Json& fields = component.at("fields");
        const Json text = fields.value("text", Json());
        if (!text.is_string()) continue;
        // A font other than "cursive", or none at all, counts as print.
        const Typeface& typeface = fields.value("font", Json()) == "cursive" ? fonts.cursive : fonts.print;
        typeface.CheckGlyphs({text.get<std::string>(), ParseLocation(component.at("sources").at("text"))});
    }
    for (const Json& child : node.value("children", Json::array())) CheckNode(child, fonts);
}

// The texts of a prefab's components, where they are written.
void CollectTexts(const Json& node, std::vector<Sentence>& sentences) {
    for (const Json& component : node.value("components", Json::array())) {
        const Json text = component.at("fields").value("text", Json());
        // A text that names another node is no text to read.
        if (text.is_string() && text.get<std::string>().find('/') == std::string::npos && text != "Text") {
            sentences.push_back({text.get<std::string>(), ParseLocation(component.at("sources").at("text"))});
        }
    }
    for (const Json& child : node.value("children", Json::array())) CollectTexts(child, sentences);
}

// The driver's first line of reply to `command`, or an error.
Json Ask(const fs::path& driver, const std::string& command, std::vector<std::string>& errors) {
    // One process serves one command.
    Process process({driver.string()});
    process.Feed(command + "\n");
    const std::string output = process.Finish();
    // The last argument turns exceptions off: bad JSON gives a discarded value, which is no object
    // and so falls into the error below. Output without a line break is parsed whole, since find()
    // then gives npos.
    const Json reply = Json::parse(output.substr(0, output.find('\n')), nullptr, false);
    if (!reply.is_object()) {
        errors.push_back(fmt::format("{} gave no answer to \"{}\"", driver.string(), command));
        // An empty object lets callers go on with value() and its defaults, which would throw on
        // anything but an object.
        return Json::object();
    }
    for (const Json& error : reply.value("errors", Json::array())) {
        errors.push_back(error.is_string() ? error.get<std::string>() : error.dump());
    }
    // A missing `ok` counts as failure. The reply is still returned, so callers work with whatever
    // it holds.
    if (!reply.value("ok", false)) errors.push_back(fmt::format("\"{}\" failed: {}", command, reply.dump()));
    return reply;
}

// Whether the entry stands for a word: the word list's, or a picture in a folder of words.
bool IsWordPicture(const Entry& entry) {
    if (!IsPicture(entry)) return false;
    if (entry.section == Section::Words) return true;
    // Only the folder directly above the picture counts: a key ending in Words/Animals/cat has the
    // folder Animals and is no word picture by this test.
    const std::string folder = Plain(fs::path(PictureKey(entry)).parent_path().filename().string());
    return folder == "words" || folder == "dictionary";
}

// The words that the entry says may share its picture.
std::set<std::string> AlikeWords(const Entry& entry) {
    std::set<std::string> words;
    const Value alike = entry.Expanded()["alike"];
    for (const Value::Field& field : alike.Fields()) {
        if (field.value.Text().empty()) alike.Fail("say why \"" + field.name + "\" may share this picture");
        // Stored through Plain because the words that it is compared with have been through it
        // too.
        words.insert(Plain(field.name));
    }
    return words;
}

}  // namespace

std::vector<std::string> CheckAlikePictures(const Folders& folders, const Project& project) {
    struct Picture {
        const Entry* entry;
        std::string word;
    };
    // By length and hash, which tell apart any two images that differ.
    std::map<std::pair<size_t, size_t>, std::vector<Picture>> byImage;
    for (const Entry& entry : project.Entries()) {
        if (!IsWordPicture(entry)) continue;
        const fs::path file = folders.catalogue / AssetFileName(PictureKey(entry), ".png");
        // An entry without a PNG in the catalogue has no image to compare.
        if (!fs::exists(file)) continue;
        const std::string image = ReadFile(file);
        // A picture drawn as a word of the word list stands for that word, whatever its own key.
        const std::string word = entry.Expanded()["word"].Text(entry.name.substr(entry.name.rfind('/') + 1));
        byImage[{image.size(), std::hash<std::string>{}(image)}].push_back({&entry, Plain(word)});
    }
    std::vector<std::string> errors;
    for (const auto& [image, pictures] : byImage) {
        (void)image;
        // Pairs of words already reported for this image. If cat shares it with two pictures of
        // dog, the pair is reported once; minmax puts the words in order, so dog and cat is the
        // same pair as cat and dog.
        std::set<std::pair<std::string, std::string>> reported;
        for (size_t a = 0; a < pictures.size(); ++a) {
            for (size_t b = a + 1; b < pictures.size(); ++b) {
                const Picture& one = pictures[a];
                const Picture& other = pictures[b];
                // The insertion must stay last, because it records the pair: it is reached when
                // the words differ and neither entry excuses the other. An excuse on one side is
                // enough.
                if (one.word == other.word || AlikeWords(*one.entry).contains(other.word) ||
                    AlikeWords(*other.entry).contains(one.word) ||
                    !reported.insert(std::minmax(one.word, other.word)).second) {
                    continue;
                }
                errors.push_back(fmt::format(
                    "{}: {} is the very picture of {} ({}); draw one of them anew, or say why under `alike`",
                    one.entry->where.ToString(), PictureKey(*one.entry), PictureKey(*other.entry),
                    other.entry->where.ToString()));
            }
        }
    }
    return errors;
}

std::vector<std::string> CheckGlyphs(const Folders& folders) {
    const Fonts fonts{Typeface(folders.Fonts() / "print.ttf"), Typeface(folders.Fonts() / "cursive.woff")};
    // The paths are gathered first, so that the parallel work can pick them by index.
    const std::vector<fs::path> files(fs::recursive_directory_iterator(folders.catalogue), {});
    return InParallel(files.size(), [&](size_t index) {
        const fs::path& file = files[index];
        if (file.extension() == ".prefab") CheckNode(Json::parse(ReadFile(file)), fonts);
        // Subtitles are held to the print font whatever they contain.
        if (file.extension() == ".txt") fonts.print.CheckGlyphs({ReadFile(file), Location::In(file.string())});
    });
}

std::vector<std::string> CheckKeys(const fs::path& driver) {
    std::vector<std::string> errors;
    // The reply itself is dropped, since Ask has already put its errors and a failed `ok` in the
    // list.
    Ask(driver, "verify", errors);
    return errors;
}

Json PlayEverySlot(const fs::path& driver, std::vector<std::string>& errors) {
    return Ask(driver, "spoken", errors);
}

std::vector<std::string> CheckWording(const Folders& folders, const Project& project, const Json& played) {
    std::vector<std::string> errors;
    // After a failed play this is an empty array, and the texts of the project, code and catalogue
    // are checked all the same.
    const Json spoken = played.value("spoken", Json::array());
    std::ranges::move(CompareSpoken(spoken, project, folders.root), std::back_inserter(errors));

    // Gathers the sentences from each source first, so that one speller, with the project's own
    // words added, judges them together.
    std::vector<Sentence> sentences = SpokenSentences(project);
    for (const char* folder : kShownCode) {
        std::ranges::move(CodeSentences(folders.root, fs::path("src") / folder), std::back_inserter(sentences));
    }
    for (const fs::path& file : fs::recursive_directory_iterator(folders.catalogue)) {
        if (file.extension() == ".prefab") CollectTexts(Json::parse(ReadFile(file)), sentences);
    }
    // A text that the code puts together is checked whole where it was shown.
    for (const Json& pair : spoken) sentences.push_back({pair.at("text"), Location::In(pair.at("where"))});
    const Speller speller(kDictionary, OwnWords(folders.root));
    std::ranges::move(CheckSpelling(speller, sentences), std::back_inserter(errors));
    return errors;
}

std::vector<std::string> CheckEchoes(const Project& project, const Json& played) {
    // Two starts of one clip closer than this are heard as one voice doubled.
    constexpr double kEcho = 0.25;
    // A key that the project has no clip for counts as not repeating, so its echoes are reported.
    const auto repeating = [&](const std::string& key) {
        const Entry* clip = project.Find(Section::Clips, key);
        return clip && clip->Expanded()["repeating"].Flag(false);
    };
    std::vector<std::string> errors;
    for (const Json& play : played.value("plays", Json::array())) {
        // Both start afresh with each play, so the end of one play is not compared with the start
        // of the next.
        std::map<std::string, double> lastStart;
        std::set<std::string> doubled;
        for (const Json& clip : play.at("clips")) {
            // A clip that carries on from where it was stopped doubles no voice.
            if (clip.value("from", 0.0) > 0) continue;
            const std::string key = clip.at("key");
            const double time = clip.at("time");
            const auto last = lastStart.find(key);
            // Relies on the clips coming in order of time, as a negative gap would pass for an
            // echo too. Starts at 1.00 and 1.20 are 0.20 apart and reported; a gap of exactly 0.25
            // is not. Each key is reported once a play, however often it doubles.
            if (last != lastStart.end() && time - last->second < kEcho && !doubled.contains(key) && !repeating(key)) {
                doubled.insert(key);
                errors.push_back(fmt::format("{} played {}: {} starts twice within {:.2f} s, at {:.2f} s",
                                             play.at("slot").get<std::string>(),
                                             play.at("good").get<bool>() ? "well" : "badly", key, time - last->second,
                                             time - play.at("start").get<double>()));
            }
            // Stored for every start that gets this far, reported or not, so each is measured
            // against the one just before it: 1.00, 1.30, 1.50 gives gaps of 0.30 and 0.20.
            lastStart[key] = time;
        }
    }
    return errors;
}

}  // namespace quimbor::content
