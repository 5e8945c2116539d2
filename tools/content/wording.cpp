/*
 * Gathers the Spanish texts of the content and of the code, and reports misspelt words, unpaired ¿
 * and ¡, and shown texts that differ from what a clip says. SpokenSentences and CodeSentences
 * collect texts with their locations, CheckSpelling passes them to a Speller, and CompareSpoken
 * checks recorded pairs of text and words. Both checks first bring a text to its plain form with
 * Wording, so a new kind of tag or mark has to be handled there.
 */
#include "content/wording.h"

#include <cctype>
#include <hunspell/hunspell.hxx>
#include <regex>

#include "support/files.h"
#include "support/unicode.h"

namespace quimbor::content {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::json;

bool IsUpper(char32_t character) {
    return IsLetter(character) && ToLower(character) != character;
}

// Turns \n and \t into the characters they mean and drops the backslash before others, so \"
// becomes a quote; a backslash at the very end stays.
std::string Unescaped(std::string_view literal) {
    std::string text;
    for (size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            text += literal[i];
            continue;
        }
        const char escaped = literal[++i];
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
    }
    return text;
}

// A literal of the code, its text unescaped.
struct Literal {
    std::string text;
    Location where;
    // False when a + adjoins it, when another literal follows, or when it begins or ends with a
    // space.
    bool whole;
};

// Messages for the log and for errors are English, and are left out.
std::vector<Literal> Literals(const fs::path& root, const fs::path& folder) {
    static const std::regex kLiteral(R"re("((?:[^"\\]|\\.)*)")re");
    std::vector<Literal> literals;
    std::vector<fs::path> files;
    for (const fs::path& file : fs::recursive_directory_iterator(root / folder)) {
        if (file.extension() == ".cpp" || file.extension() == ".h") files.push_back(file);
    }
    // Directories are listed in no fixed order; sorting keeps reports stable and decides which of
    // several equal literals CompareSpoken cites.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        std::istringstream lines(ReadFile(file));
        const std::string name = file.lexically_relative(root).generic_string();
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            if (line.find("Log::") != std::string::npos || line.find("throw") != std::string::npos) continue;
            for (auto match = std::sregex_iterator(line.begin(), line.end(), kLiteral); match != std::sregex_iterator();
                 ++match) {
                const size_t start = match->position();
                const size_t end = start + match->length();
                const size_t before = line.find_last_not_of(' ', start == 0 ? 0 : start - 1);
                const size_t after = line.find_first_not_of(' ', end);
                const bool joined = (start > 0 && before != std::string::npos && line[before] == '+') ||
                                    (after != std::string::npos && (line[after] == '+' || line[after] == '"'));
                std::string text = Unescaped((*match)[1].str());
                const bool piece = joined || text.starts_with(' ') || text.ends_with(' ');
                literals.push_back({std::move(text), Location::In(name, number), !piece});
            }
        }
    }
    return literals;
}

// Words that begin with a capital or hold a Spanish letter; no key, path or piece of a word.
bool LooksSpanish(const std::string& text) {
    if (text.find_first_of("/{}") != std::string::npos) return false;
    const std::u32string characters = ToUtf32(Wording(text));
    // One word alone may be an identifier, so "Hola" is passed over, while "El gato" is taken for
    // its capital and "¿el gato?" for its marks.
    if (characters.find(U' ') == std::u32string::npos) return false;
    if (characters.find_first_of(U"áéíóúñÁÉÍÓÚÑ¿¡") != std::u32string::npos) return true;
    const auto first = std::ranges::find_if(characters, IsLetter);
    return first != characters.end() && IsUpper(*first);
}

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789. -") == std::string::npos;
}

// The texts of a clip that are said: `say` and `verse`, a sequence's texts, or the clip itself when it is a text.
void Said(const Value& value, bool said, std::vector<Sentence>& sentences) {
    if (!value) return;
    if (value.IsText()) {
        if (said && !IsNumber(value.Text())) sentences.push_back({value.Text(), value.Where()});
    } else if (value.IsList()) {
        for (const Value& item : value.Items()) Said(item, said, sentences);
    } else {
        for (const auto& [name, field, where] : value.Fields()) {
            if (name == "voice" || name == "same" || name == "syllable" || name == "letter") continue;
            // The flag is set afresh for each field by its name. In {sequence: ["Hola", {say:
            // "Chao", pan: "left"}]} the list passes true on to "Hola", and the inner map takes
            // "Chao" for its `say` and drops "left".
            Said(field, name == "say" || name == "verse" || name == "sequence" || name == "mix", sentences);
        }
    }
}

std::string WithoutExpressions(std::string text) {
    static const std::regex kExpression(R"(\$\{[^}]*\})");
    return std::regex_replace(text, kExpression, "");
}

std::string Quoted(std::string_view text) {
    std::string quoted(text);
    std::ranges::replace(quoted, '\n', ' ');
    return '"' + quoted + '"';
}

// A shown text reads as a clip's words when they agree, each of its pictures standing for what is said for it, if
// anything.
bool ReadsAsSaid(const std::string& text, const std::string& words) {
    static const std::regex kPicture(" ?<sprite[^>]*>");
    constexpr char kPictureMark = '\x1F';
    // Pictures are swapped for a mark first, as Wording would remove them with the other tags.
    const std::string shown = Wording(std::regex_replace(text, kPicture, std::string(1, kPictureMark)));
    const std::string said = Wording(words);
    if (shown.find(kPictureMark) == std::string::npos) return shown == said;
    std::string pattern;
    for (const char c : shown) {
        if (c == kPictureMark) {
            // Matches any number of words, or none, with their spaces: "Un <sprite=3> come"
            // becomes "Un", this, " come", and fits both "Un gato come" and "Un come".
            pattern += "(?: ?[^ ]+)*?";
        } else {
            // Punctuation must match itself rather than act as regex syntax; the cast is there
            // because ispunct does not accept negative values.
            if (std::ispunct(static_cast<unsigned char>(c))) pattern += '\\';
            pattern += c;
        }
    }
    return std::regex_match(said, std::regex(pattern));
}

}  // namespace

// The order matters, as later steps tidy what earlier ones leave. "¿ Dónde <b>está</b> {pause 1}
// ?" loses its tags and its mark, its double space shrinks to one, and only then can the
// single-space patterns close it up to "¿Dónde está?".
std::string Wording(std::string_view text) {
    static const std::regex kTag("<[^>]*>");
    static const std::regex kMark(R"(\{(pause|at|as) [^}]*\})");
    static const std::regex kRespelt(R"(\{([^|}]*)\|[^}]*\})");
    static const std::regex kPhonemes(R"(\[\[[^\]]*\]\])");
    static const std::regex kSpaces(R"(\s+)");
    // An alternation, because ¿ and ¡ take two bytes in UTF-8 and a bracket of a char regex would
    // match single bytes.
    static const std::regex kOpening("(¿|¡) ");
    static const std::regex kClosing(R"( ([?!.,;:]|…))");
    std::string plain = std::regex_replace(std::string(text), kTag, "");
    // Goes before kRespelt, which would keep the left half of a mark that holds a |.
    plain = std::regex_replace(plain, kMark, "");
    plain = std::regex_replace(plain, kRespelt, "$1");
    plain = std::regex_replace(plain, kPhonemes, "");
    std::erase(plain, '_');
    plain = std::regex_replace(plain, kSpaces, " ");
    plain = std::regex_replace(plain, kOpening, "$1");
    plain = std::regex_replace(plain, kClosing, "$1");
    const size_t first = plain.find_first_not_of(' ');
    return first == std::string::npos ? "" : plain.substr(first, plain.find_last_not_of(' ') - first + 1);
}

Speller::Speller(const fs::path& dictionary, const std::vector<std::string>& ownWords) {
    const fs::path aff = fs::path(dictionary).replace_extension(".aff");
    const fs::path dic = fs::path(dictionary).replace_extension(".dic");
    // Checked here because Hunspell's constructor does not report a missing file.
    if (!fs::exists(aff) || !fs::exists(dic)) {
        throw std::runtime_error(fmt::format("there is no dictionary {} (Debian's hunspell-es)", dic.string()));
    }
    _hunspell = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    for (const std::string& word : ownWords) _hunspell->add(word);
}

// Defined here, where Hunspell is a complete type, as the unique_ptr's deleter needs; the header
// only declares it.
Speller::~Speller() = default;

std::vector<std::string> Speller::Mistakes(const Sentence& sentence) const {
    std::vector<std::string> mistakes;
    const std::u32string characters = ToUtf32(Wording(sentence.text));
    std::u32string word;
    std::set<std::string> seen;
    // Runs one past the end, so that a word in last place is closed as well.
    for (size_t i = 0; i <= characters.size(); ++i) {
        if (i < characters.size() && IsLetter(characters[i])) {
            word += characters[i];
            continue;
        }
        // Two separators in a row give an empty word, which the length test drops. Length is
        // counted in letters: "á" is one, though two bytes.
        const std::string utf8 = ToUtf8(word);
        word.clear();
        // A lone letter is a letter being taught.
        if (ToUtf32(utf8).size() > 1 && !_hunspell->spell(utf8) && seen.insert(utf8).second) {
            mistakes.push_back(fmt::format("\"{}\" is misspelt", utf8));
        }
    }
    if (!sentence.whole || std::ranges::none_of(characters, IsLetter)) return mistakes;
    for (const auto& [opening, closing] : {std::pair{U'¿', U'?'}, std::pair{U'¡', U'!'}}) {
        // Counts are compared, not positions: "¿Qué!" gives two mistakes, one for the lone ¿ and
        // one for the lone !.
        if (std::ranges::count(characters, opening) != std::ranges::count(characters, closing)) {
            mistakes.push_back(fmt::format("{} and {} do not pair", ToUtf8(opening), ToUtf8(closing)));
        }
    }
    return mistakes;
}

std::vector<std::string> OwnWords(const fs::path& root) {
    const fs::path file = root / "content" / "spelling.yaml";
    std::vector<std::string> words;
    if (!fs::exists(file)) return words;
    const Value list = Value::Parse(ReadFile(file), "content/spelling.yaml")["spelling"];
    for (const Value& word : list.Items()) words.push_back(word.Text());
    return words;
}

std::vector<Sentence> SpokenSentences(const Project& project) {
    std::vector<Sentence> sentences;
    for (const Entry& entry : project.Entries()) {
        switch (entry.section) {
            case Section::Words: {
                const Value say = entry.body.IsMap() ? entry.body["say"] : Value();
                sentences.push_back({say ? say.Text() : entry.name, entry.where});
                break;
            }
            case Section::Clips:
            // A clip may be a bare text, so its top level counts as said; in a video a text has to
            // stand under one of the names that Said knows.
            case Section::Videos: try { Said(entry.Expanded(), entry.section == Section::Clips, sentences);
                } catch (const std::exception&) {
                    // The build has reported it.
                }
                break;
            case Section::Parts: {
                std::vector<Sentence> raw;
                // Read unexpanded, since a part gets its arguments where it is used. "Hola
                // ${name}!" becomes "Hola !", and Wording later closes the gap.
                Said(entry.body, false, raw);
                for (Sentence& sentence : raw) sentence.text = WithoutExpressions(sentence.text);
                std::ranges::move(raw, std::back_inserter(sentences));
                break;
            }
            default: break;
        }
    }
    return sentences;
}

std::vector<Sentence> CodeSentences(const fs::path& root, const fs::path& folder) {
    std::vector<Sentence> sentences;
    for (Literal& literal : Literals(root, folder)) {
        if (LooksSpanish(literal.text)) sentences.push_back({std::move(literal.text), literal.where, literal.whole});
    }
    return sentences;
}

std::vector<std::string> CompareSpoken(const Json& spoken, const Project& project, const fs::path& root) {
    std::map<std::string, Location> literals;
    for (Literal& literal : Literals(root, "src")) literals.try_emplace(std::move(literal.text), literal.where);

    std::vector<std::string> errors;
    for (const Json& pair : spoken) {
        const std::string text = pair.at("text");
        const std::string words = pair.at("words");
        if (ReadsAsSaid(text, words)) continue;
        // A text that the code put together matches no literal, and is cited by the pair's own
        // `where`.
        const auto literal = literals.find(text);
        const std::string where =
            literal != literals.end() ? literal->second.ToString() : pair.at("where").get<std::string>();
        const std::string key = pair.at("clip");
        // Without a slash rfind gives npos, and npos + 1 is 0, so the whole key is the name.
        const std::string wordName = key.substr(key.rfind('/') + 1);
        const Entry* clip = project.Find(Section::Clips, key);
        // Clips of single words can come from the Words section, so "Sounds/Words/gato" is looked
        // up there as "gato".
        if (!clip && ToLower(key).starts_with("sounds/words/")) clip = project.Find(Section::Words, wordName);
        errors.push_back(fmt::format("{}: the text {} is shown while {} ({}) says {}", where, Quoted(text), key,
                                     clip ? clip->where.ToString() : "no source", Quoted(words)));
    }
    return errors;
}

std::vector<std::string> CheckSpelling(const Speller& speller, const std::vector<Sentence>& sentences) {
    std::vector<std::string> errors;
    for (const Sentence& sentence : sentences) {
        for (const std::string& mistake : speller.Mistakes(sentence)) {
            errors.push_back(fmt::format("{}: {} in {}", sentence.where.ToString(), mistake, Quoted(sentence.text)));
        }
    }
    return errors;
}

}  // namespace quimbor::content
