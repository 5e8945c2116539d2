#include "engine/input/button.h"
#include "karaoke/simple_karaoke.h"
#include "players/letters/letter_player.h"
#include "templates/letters/play_with_consonant_kwxyz.h"

namespace quimbor {
namespace {

bool Drawn(const Ref<Button>& arrow) {
    return arrow->node->Active() && arrow->Enabled();
}

// She hears the first word of each page and turns it with the next arrow; a bad pupil goes back once from the second
// page. Where the last page has no next arrow she hears its words until the dictionary closes.
void ReadTheDictionary(Pupil& pupil) {
    const Ref<PlayWithConsonantKWXYZ> activity = pupil.Activity<PlayWithConsonantKWXYZ>();
    const Ref<PlayWithCharacterDictionaryBoard> board = activity->DictionaryBoard();
    const std::vector<Ref<ISimpleKaraokeTMP>>& texts = activity->SquareTexts();
    const auto isPageWord = [&](const HeardClip& clip) { return clip.key.find("/dictionary/") != clip.key.npos; };
    if (Drawn(board->NextArrow())) {
        if (!pupil.Good() && activity->CurrentPage() == 1 && std::ranges::count_if(pupil.Heard(), isPageWord) == 1) {
            return pupil.Tap(board->PreviousArrow()->node);
        }
        // A good pupil hears the word out; a bad one turns the page while it is read.
        pupil.Tap(texts.front()->node);
        pupil.Wait(1);
        pupil.Look();
        if (pupil.Good()) pupil.Wait(2);
        return pupil.Tap(board->NextArrow()->node);
    }
    for (const Ref<ISimpleKaraokeTMP>& text : texts) {
        if (!text->Text().empty()) pupil.Tap(text->node);
    }
    pupil.Look();
}

// While the dictionary closes she waits for what comes after it.
void PlayDictionaryBoard(Pupil& pupil) {
    if (pupil.Activity<PlayWithConsonantKWXYZ>()->ClosingDictionary()) return;
    PlayLetterBoard(pupil, ReadTheDictionary);
}

// The letter dictionaries have no codes, so they send no result.
const bool added[] = {
    AddPlayer({.slot = "W09R01A03", .turn = PlayDictionaryBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W09R01A05", .turn = PlayDictionaryBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W09R02A03", .turn = PlayDictionaryBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W09R02A05", .turn = PlayDictionaryBoard, .best = 16, .worst = 16}),
    AddPlayer({.slot = "W09R03A03", .turn = PlayDictionaryBoard, .best = 16, .worst = 16}),
};

}  // namespace
}  // namespace quimbor
