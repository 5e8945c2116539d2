/*
 * Fills the resource tables of the word and instrument activities. The constructors set what is
 * the same in every world, such as prompts, instruction clips and prefabs, and the setters then
 * take a world's own rows and enter a clip for each of them. A setter builds its paths at once
 * from the folders the table holds at that moment, so those must be final before it is called. The
 * exercises in `stringArrayList` keep their right order, and callers get joined or shuffled
 * copies.
 */
#include "templates/words/word_tables.h"

#include <fmt/ranges.h>
#include <numeric>

#include "activity_frame/slot.h"
#include "core/utils/collections.h"
#include "core/utils/text.h"
#include "engine/random.h"

namespace quimbor {
namespace {

// Searches the whole list each time, which suits short lists and keeps the order in which items
// were first seen.
void AddOnce(Strings& list, const std::string& item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

// {"ca", "sa"} joined with "-" gives "ca-sa". An index outside the list throws, here and in
// GetShuffledCloneAt.
std::string RPCompleteWordSentence::CombineStringsAt(int index, std::string_view separator) const {
    return fmt::to_string(fmt::join(stringArrayList.at(index), separator));
}

Strings RPCompleteWordSentence::GetShuffledCloneAt(int index) const {
    // A copy is shuffled because the stored order is the answer.
    Strings pieces = stringArrayList.at(index);
    Random::Shuffle(pieces);
    return pieces;
}

RPCompleteWord::RPCompleteWord() {
    progressLimit = 8;
    posiblePoints = 2;
    audiosPath = completeWordSentencePath + "Words/";
    audioQuibIntro = audioQuibGameObjective = syllablesAudiosPath + "instruction";
    textQuibGameObjective = "Arrastra las sílabas que forman la palabra.";
    activityPrefab = "Prefabs/CompleteWordSentence/CompleteWord/CompleteWord";
}

void RPCompleteWord::GenerateUniqueSyllablesArray() {
    // Emptied first, so a second call does not keep syllables of words that are gone. The words
    // {"ca", "sa"} and {"sa", "po"} give "ca", "sa", "po".
    uniqueSyllables.clear();
    for (const Strings& word : stringArrayList) {
        for (const std::string& syllable : word) AddOnce(uniqueSyllables, syllable);
    }
    uniqueSpecialSyllables.clear();
    // Only the syllable counts here: two words that share a special syllable add it once.
    for (const auto& [word, syllable] : specialSyllables) AddOnce(uniqueSpecialSyllables, syllable);
}

// The slot's folder is read once, as the table is built, so the right slot must be current by
// then.
RPCompleteSentence::RPCompleteSentence() : spriteAsset("SpriteAssets/" + Slot::Current().Folder() + "words") {
    progressLimit = 4;
    posiblePoints = 4;
    audioQuibIntro = completeWordSentencePath + "Sentences/intro";
    audioQuibGameObjective = completeWordSentencePath + "Sentences/instruction";
    textQuibGameObjective = "Lee las palabras y ordena la oración.";
    activityPrefab = "Prefabs/CompleteWordSentence/CompleteSentence/CompleteSentence";
}

RPDraggableSyllable::RPDraggableSyllable() {
    audioQuibIntro = audioQuibGameObjective = "Sounds/World03/Road03/DraggableSyllable/ins_arrastra_silaba";
    textQuibGameObjective = "Arrastra la sílaba que completa la palabra.";
    backgroundColor = Color::Hex(0xBCDEB6);
    clips["error00"] = audioEsaSilabaNoEs;
}

void RPDraggableSyllable::SetSyllablesAndWords(Strings syllables, Strings words) {
    arraySyllable = std::move(syllables);
    arrayTextObjectName = std::move(words);
    // Syllables and words share one map. A word spelled like a syllable replaces its entry,
    // because the words go in second.
    for (const std::string& syllable : arraySyllable) clips[syllable] = audiosPath + syllable;
    // The key keeps the word as it is shown, so a lookup needs its accents; only the file name is
    // normalized.
    for (const std::string& word : arrayTextObjectName) clips[word] = audiosPath + Utils::NormalizeString(word);
}

RPPinTheLabel::RPPinTheLabel() {
    const std::string folder = "Sounds/World03/Road03/PinTheLabel/";
    audioQuibIntro = folder + "introduccion";
    audioQuibGameObjective = folder + "instruccion";
    textQuibGameObjective = "Lee la palabra y arrástrala a su dibujo.";
    error = folder + "error";
    texto = folder + "texto";
    clips["error"] = error;
}

void RPPinTheLabel::SetWords(std::vector<Palabra> words) {
    palabras = std::move(words);
    // Clips are looked up by key but loaded from `file`, so the two may differ. Of two words with
    // one key, the last one's clip stays.
    for (const Palabra& palabra : palabras) clips[palabra.key] = audiosPath + palabra.file;
}

RPSynonymAntonym::RPSynonymAntonym() {
    // Built from the folder that is set before this body runs; a derived table that changes
    // `audiosPath` later does not move these two clips.
    audioQuibIntro = audiosPath + "intro";
    audioQuibGameObjective = audiosPath + "instruction";
    backgroundColor = Color::Hex(0xC5E0DC);
}

RPIdentifyInstrument::RPIdentifyInstrument() {
    audioQuibIntro = "Sounds/IdentifyInstrument/intro";
    audioQuibGameObjective = "Sounds/IdentifyInstrument/instruction";
    textQuibGameObjective = "Te desafío a escuchar la melodía y tocar en el instrumento que crees que la emitió.";
    AddClipsByName({"percution", "string", "wind", "errorPart00", "outro"}, "Sounds/IdentifyInstrument/");
    AddClipsByName({"introQuibPart00", "introQuibPart01", "music"});
}

void RPIdentifyInstrument::SetInstruments(std::string culture, const std::vector<Instrument>& rows) {
    setting = std::move(culture);
    for (const Instrument& row : rows) {
        // The list grows while the maps below replace, so a second call adds to the instruments of
        // the first, and a repeated key would be listed twice.
        instruments.push_back(row.key);
        instrumentsStrings[row.key] = row.name;
        instrumentsTypes[row.key] = row.family;
        // With the family "string", the key "harp" gets the hint "string", or "harpHint" if it has
        // its own. A shared hint therefore needs a family spelled like one of the clips that the
        // constructor adds.
        instrumentsHints[row.key] = row.ownHint ? row.key + "Hint" : row.family;
        AddClipsByName({row.key, row.key + "Correct", row.key + "SFX"});
        if (row.ownHint) AddClipsByName({row.key + "Hint"});
    }
}

Strings RPIdentifyInstrument::OccasionalAssets() const {
    Strings keys;
    for (const std::string& key : instruments) {
        // The key "harp" gives "harp.png" and "harpCenter.png", both under `spritesPath`.
        for (const char* view : {"", "Center"}) keys.push_back(spritesPath + key + view + ".png");
    }
    return keys;
}

// The first call numbers the instruments; each call, the first too, moves every one of them to another place.
void RPIdentifyInstrument::RandomizeInstrumentIndexes() {
    // Equal sizes mean that the numbers from 0 up are already there, and the last order is
    // shuffled further. A changed number of instruments starts the numbering again.
    if (instrumentIndexes.size() != instruments.size()) {
        instrumentIndexes.resize(instruments.size());
        std::iota(instrumentIndexes.begin(), instrumentIndexes.end(), 0);
    }
    Utils::ShuffleArray(instrumentIndexes);
}

}  // namespace quimbor
