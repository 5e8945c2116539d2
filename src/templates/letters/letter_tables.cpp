/*
 * Builds the tables behind the letter boards: which letters, words, verses, colours, instructions
 * and clip names a board uses. The base constructor fills the shared instructions and clips, and
 * derived constructors then adjust them, so each layer relies on the one before having run.
 * Instructions are templates in which "@" is used up by the first replacement. Media paths are put
 * together from a letter's folder and a file name, and OccasionalAssets turns the finished maps
 * into asset keys with extensions. It reads the maps when called, so a table must be filled first.
 */
#include "templates/letters/letter_tables.h"

#include <fmt/format.h>

#include "core/utils/text.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

using enum LetterMode;

// "ñ" is matched before ToUpper, so its folder has a plain ASCII name: "ñ" gives "NH/", while "ll"
// gives "LL/". The slash is included, so callers append a file name directly.
std::string FolderOf(const std::string& letter) {
    return (letter == "ñ" ? "NH" : ToUpper(letter)) + "/";
}

// Takes channels from 0 to 255. The float divisor matters: integer division would turn everything
// below 255 into 0. Rgb(0, 0, 255) gives 0, 0, 1.
Color Rgb(int red, int green, int blue) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f};
}

}  // namespace

RPPlayWithCharacter::RPPlayWithCharacter() {
    spritesPath = kWordPictures;
    backgroundColor = Rgb(186, 218, 181);
    // This assignment replaces the whole map, so RestoreInstruction has to run after it, or
    // "main", "ship" and "trace" would be lost. Derived constructors need those keys, since
    // ReplaceInstruction reads them with at().
    instructions = {
        {"shipNext", "Lee las palabras y toca la flecha roja para avanzar."},
        {"karaokeIntro", "Toca los personajes, luego toca el botón amarillo y juega con la letra."},
        {"karaokeGame", "Toca todas las @, antes de que se acabe el tiempo."},
        {"coloring",
         "Pinta el animal. Toca en los colores y luego en el dibujo.\nCuando estés listo, toca la huella de Quimbor."},
        {"find", "Encuentra y toca las letras, antes de que se acabe el tiempo."},
        {"pressAnother", "Toca los botones y sigue jugando."},
    };
    RestoreInstruction();

    const std::string folder = audiosCharacterPath + "Generals/";
    clips = {{"shipIntroTouchShip", folder + "shipintrotouchship"},
             {"shipIntroPressNext", folder + "shipintropressnext"},
             {"shipAllWords", folder + "sontodaslaspalabrasbarco"},
             {"traceNowYou", folder + "ahoraescribelatu"},
             {"pressButtonsContinuePlaying", folder + "tocabotonessiguejugando"},
             {"playAgain", folder + "juegadenuevo"}};
}

// Replaces every "@" in one instruction and stores the result, so a second call on the same key
// finds nothing to replace until the template is put back. An unknown key throws from at().
void RPPlayWithCharacter::ReplaceInstruction(const std::string& key, const std::string& replaceWith) {
    std::string replaced;
    // Going byte by byte leaves accented letters whole, because no byte of a multibyte UTF-8
    // character equals "@". A "@" inside replaceWith is not replaced again, since the result is
    // built apart from the source.
    for (const char byte : instructions.at(key)) replaced += byte == '@' ? replaceWith : std::string(1, byte);
    instructions.at(key) = replaced;
}

void RPPlayWithCharacter::RestoreInstruction() {
    instructions["main"] = "Toca los botones y juega con la @.";
    instructions["ship"] = "Ha llegado un barco cargado de palabras con @.";
    instructions["trace"] = "Toca el punto y escribe la @.";
}

// The result has no extension: "ñ" and "tocajuega" give "Sounds/Characters/NH/tocajuega".
std::string RPPlayWithCharacter::LetterClip(const std::string& letter, const std::string& file) const {
    return audiosCharacterPath + FolderOf(letter) + file;
}

std::string RPPlayWithCharacter::LetterPrefab(const std::string& letter, const std::string& file) const {
    return prefabsCharacterPath + FolderOf(letter) + file;
}

// Goes by the word maps and not by `characters`, so narrowing that list does not shorten this one.
// A word listed twice yields its keys twice.
Strings RPPlayWithCharacter::OccasionalAssets() const {
    Strings keys;
    for (const auto& [letter, words] : wordsByCharacter) {
        for (const std::string& word : words) {
            keys.push_back(spritesPath + word + ".png");
            keys.push_back(audiosWordsPath + word + ".mp3");
        }
    }
    // The words of the introductions add a picture only, with no clip.
    for (const auto& [letter, word] : introWord) keys.push_back(spritesPath + word + ".png");
    return keys;
}

RPPlayWithVowels::RPPlayWithVowels() {
    // Every world's vowel board speaks with the lines of the first.
    audiosPath = "Sounds/World02/Road02/Activity00/";
    SetOpening("estas_son_las_cinco", "ins_pincha_botones_juega", "Toca una vocal.");
    secondaryInstruction = audiosPath + "ins_toca_otra_vocal";
    // Only "main" is filled in here, and ends in "juega con la vocal."; "ship" and "trace" keep
    // their "@" for a later replacement.
    ReplaceInstruction("main", "vocal");
    characterSelectorStrings = {{"introBanner", "aa ee ii oo uu"}};
    modes = {SHIP, TRACE, KARAOKE, COLORING};

    characters = {"a", "e", "i", "o", "u"};
    for (const std::string& vowel : characters) {
        displayCharacter[vowel] = "_" + vowel;
        characterColor[vowel] = Rgb(0, 0, 255);
        clips[vowel] = LetterClip(vowel, vowel);
        // One name for each section of the letter's strokes: "a" gets traceintroa00 to
        // traceintroa02, and "u" goes on to traceintrou03. LetterTrace looks its clips up by
        // section with at(), so a list shorter than the sections would throw there.
        const int sections = vowel == "u" ? 4 : 3;
        for (int n = 0; n < sections; ++n) traceIntros[vowel].push_back(fmt::format("traceintro{}{:02}", vowel, n));
    }
    SetWords();
    SetSongs();
    SetPaints();

    const std::string folder = audiosCharacterPath + "Vowels/";
    // Adds to the clips of the base constructor and of the loop above; assigning a new list here
    // would drop both.
    clips.insert({{"coloringIntro", folder + "pintaelanimal"},
                  {"choseColor", folder + "eligecolorypinta"},
                  {"animalColored00", folder + "animalpintado00"},
                  {"animalColored01", folder + "animalpintado01"},
                  {"traceIntro", folder + "escribevocal"},
                  {"charIntroPart01", folder + "fijate"}});
}

void RPPlayWithVowels::SetWords() {
    introWord = {{"a", "abeja"}, {"e", "elefante"}, {"i", "iguana"}, {"o", "oveja"}, {"u", "urraca"}};
    // Each word doubles as the file name of its picture and clip, accents included, so a change of
    // spelling needs matching assets.
    wordsByCharacter = {
        {"a", {"abuela", "acuario", "ají", "almeja", "ampolleta", "araña", "astronauta"}},
        {"e", {"enchufe", "escalera", "escoba", "espiga", "esponja", "estrella", "estufa"}},
        {"i", {"iglesia", "iglú", "imán", "impermeable", "insecto", "isla"}},
        {"o", {"ojo", "ola", "olla", "orangután", "orca", "oreja", "oro", "oruga", "oso", "ovillo"}},
        {"u", {"último", "uña", "unicornio", "uniforme", "universo", "urna", "uslero", "uva"}},
    };
}

void RPPlayWithVowels::SetSongs() {
    // The underscores are marks for the cursive font and the line breaks divide each verse in
    // three, so both must survive an edit of the text.
    karaokeText = {
        {"a", "_a, _a, _a... mi _abejita ya no _está,\nyo no _sé _si volverá\n_o nunca _regresará, _a, _a."},
        {"e", "_e, _e, _e... _un _elefante _encontré,\n _ríe y _baila _como _usted,\n y _con _él yo _jugaré, _e, _e."},
        {"i", "_i, _i, _i... _una _iguana _conocí,\nme _asusté _cuando _la vi,\n_pero _después me _reí, _i, _i."},
        {"o", "_o, _o, _o, _una _oveja me _siguió\ny _su _lana me _entregó,\n_ella _sola me _la _dio, _o, _o."},
        {"u", "_u, _u, _u, _una _urraca _eres _tú,\n_te _escogimos _al _tuntún\n_para _ir _al Guillatún, _u, _u."},
    };
}

// Each vowel has six colours, in the order of its paint pots. Shades that several vowels share are
// named; the others are written in place.
void RPPlayWithVowels::SetPaints() {
    const Color cream = Rgb(231, 223, 203);
    const Color paleBlue = Rgb(200, 220, 226);
    const Color brown = Rgb(88, 73, 61);
    const Color orange = Rgb(237, 116, 8);
    const Color lime = Rgb(190, 210, 65);
    const Color green = Rgb(119, 179, 105);
    const Color sand = Rgb(194, 181, 155);
    const Color black = Rgb(3, 3, 4);
    paintingColors = {
        {"a", {cream, Rgb(253, 213, 23), paleBlue, brown, orange, Rgb(184, 24, 29)}},
        {"e", {cream, Rgb(237, 161, 8), paleBlue, Rgb(164, 145, 105), brown, black}},
        {"i", {cream, lime, brown, green, Rgb(50, 114, 118), orange}},
        {"o", {cream, green, sand, Rgb(76, 155, 162), brown, lime}},
        {"u", {Rgb(250, 247, 205), sand, Rgb(14, 104, 155), brown, orange, black}},
    };
}

std::string RPPlayWithVowels::CharacterSubtitlePath(const std::string& character) const {
    return "Subtitulos/Characters/" + FolderOf(character) + "vowelsongsubtitle";
}

// Subtitles follow `characters`, so a table narrowed to one vowel lists one subtitle file, though
// it still lists the words of all five.
Strings RPPlayWithVowels::OccasionalAssets() const {
    Strings keys = RPPlayWithCharacter::OccasionalAssets();
    for (const std::string& vowel : characters) keys.push_back(CharacterSubtitlePath(vowel) + ".txt");
    return keys;
}

RPPlayWithConsonants::RPPlayWithConsonants() {
    audioQuibIntro = audiosCharacterPath + "Generals/fijate";
    // "trace" says "letra" for every consonant, which is why SetStringsForCharacter leaves that
    // key out.
    ReplaceInstruction("trace", "letra");
    modes = {SHIP, TRACE, KARAOKE};
    // The keys are strings because "ch" and "ll" count as letters of their own.
    for (const char* letter : {"a", "b", "c", "ch", "d", "e", "f", "g", "h", "i", "j", "k", "l", "ll", "m",
                               "n", "ñ", "o", "p",  "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"}) {
        displayCharacter[letter] = Utils::SetCharacterUndercore(letter);
    }
}

// Needs `characters` filled, as at(0) throws on an empty list. With two letters, only the first is
// named.
void RPPlayWithConsonants::SetStringsForCharacter() {
    const std::string& letter = characters.at(0);
    for (const char* key : {"ship", "karaokeGame", "main"}) ReplaceInstruction(key, ToUpper(letter));
    // Copied after the replacement, so that the objective names the letter: for "m" it ends in
    // "juega con la M."
    textQuibGameObjective = instructions.at("main");
    audioQuibGameObjective = LetterClip(letter, "tocajuega");
}

void RPPlayWithConsonants::SetWordsBycharacter(const std::string& character, Strings wordList) {
    // emplace leaves an existing entry as it was, so the throw turns an otherwise silent loss of
    // the new words into an error.
    if (!wordsByCharacter.emplace(character, std::move(wordList)).second) {
        throw std::invalid_argument("the letter \"" + character + "\" has its words already");
    }
}

RPConsonantBoard::RPConsonantBoard(const std::string& letter, std::string verse, std::string intro, Strings words,
                                   Strings strokeClips) {
    // Must come first, because SetStringsForCharacter reads the letter from here.
    characters = {letter};
    SetStringsForCharacter();
    karaokeText = {{letter, std::move(verse)}};
    introWord = {{letter, std::move(intro)}};
    SetWordsBycharacter(letter, std::move(words));
    traceIntros = {{letter, std::move(strokeClips)}};
}

RPPlayWithConsonantsKWXYZ::RPPlayWithConsonantsKWXYZ() {
    // The dictionary is leafed through like the ship's words, so it borrows their instruction.
    instructions["dictionary"] = instructions.at("shipNext");
    modes = {SHIP, TRACE, DICTIONARY};
}

// Derived constructors call this before anything that asks for a dictionary path, since those
// paths are built from the first entry of `characters`.
void RPPlayWithConsonantsKWXYZ::SetLetter(const std::string& letter, std::string intro, Strings words,
                                          std::string introText) {
    characters = {letter};
    SetStringsForCharacter();
    introWord = {{letter, std::move(intro)}};
    SetWordsBycharacter(letter, std::move(words));
    dictionaryIntroText = std::move(introText);
    const std::string upper = ToUpper(letter);
    // Always three clips, with the capital in their names: "k" gives traceIntroK00 to
    // traceIntroK02.
    traceIntros = {{letter, {"traceIntro" + upper + "00", "traceIntro" + upper + "01", "traceIntro" + upper + "02"}}};
}

void RPPlayWithConsonantsKWXYZ::SetWordsWithMeanings(const std::vector<std::pair<std::string, std::string>>& pages) {
    for (const auto& [word, meaning] : pages) {
        // The size is read before the new entry exists, so pages count from 0 and a second call
        // carries on after the last. A repeated word gets another page, but its later meaning
        // replaces the earlier one.
        dictionaryWords[static_cast<int>(dictionaryWords.size())] = {word};
        dictionaryTexts[word] = word + ": " + meaning;
    }
}

// For the letter "k", "kimsa" gives "Sprites/Characters/K/Dictionary/kimsa". Only the path loses
// its accents; the text shown keeps them.
std::string RPPlayWithConsonantsKWXYZ::DictionaryPicture(const std::string& word) const {
    return dictionarySpritesPath + FolderOf(characters.at(0)) + "Dictionary/" + Utils::NormalizeString(word);
}

std::string RPPlayWithConsonantsKWXYZ::DictionaryClip(const std::string& word) const {
    return LetterClip(characters.at(0), "Dictionary/" + Utils::NormalizeString(word));
}

Strings RPPlayWithConsonantsKWXYZ::OccasionalAssets() const {
    // The ship's and introduction's assets come from the inherited list, and the dictionary's are
    // added page by page.
    Strings keys = RPPlayWithConsonants::OccasionalAssets();
    for (const auto& [page, words] : dictionaryWords) {
        for (const std::string& word : words) {
            keys.push_back(DictionaryPicture(word) + ".png");
            keys.push_back(DictionaryClip(word) + ".mp3");
        }
    }
    return keys;
}

}  // namespace quimbor
