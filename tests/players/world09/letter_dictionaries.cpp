#include "core/utils/objects.h"
#include "core/utils/text.h"
#include "engine/input/button.h"
#include "karaoke/simple_karaoke.h"
#include "players/letters/letter_player.h"
#include "templates/letters/play_with_consonant_kwxyz.h"

namespace quimbor {
namespace {

bool Drawn(const Ref<Button>& arrow) {
    return arrow->node->Active() && arrow->Enabled();
}

// Whether the word's clip has been heard at all.
bool HeardWord(Pupil& pupil, const std::string& word) {
    const std::string file = "/dictionary/" + Utils::NormalizeString(word);
    return std::ranges::any_of(pupil.Heard(), [&](const HeardClip& clip) { return clip.key.ends_with(file); });
}

// The words of the page shown, or none past the last page.
Strings PageWords(const PlayWithConsonantKWXYZ& activity) {
    const auto page = activity.Pages().find(activity.CurrentPage());
    return page == activity.Pages().end() ? Strings{} : page->second;
}

// She hears each word of the page out, one after another.
void HearThePage(Pupil& pupil) {
    const Ref<PlayWithConsonantKWXYZ> activity = pupil.Activity<PlayWithConsonantKWXYZ>();
    const std::vector<Ref<ISimpleKaraokeTMP>>& texts = activity->SquareTexts();
    const size_t words = PageWords(*activity).size();
    for (size_t square = 0; square < words && square < texts.size(); ++square) {
        pupil.Tap(texts.at(square)->node);
        pupil.Wait(0.2);
        pupil.WaitUntil([] { return !Utils::LiveAudios(); }, 5);
        pupil.Wait(0.6);
    }
    pupil.Look();
}

// A good pupil hears every word of each page and turns it with the next arrow; a bad one hears the first word, turns
// the page while it is read and goes back once from the second page. Where there is no next arrow both hear the page.
void ReadTheDictionary(Pupil& pupil) {
    const Ref<PlayWithConsonantKWXYZ> activity = pupil.Activity<PlayWithConsonantKWXYZ>();
    const Ref<PlayWithCharacterDictionaryBoard> board = activity->DictionaryBoard();
    const auto isPageWord = [&](const HeardClip& clip) { return clip.key.find("/dictionary/") != clip.key.npos; };
    if (!Drawn(board->NextArrow())) return HearThePage(pupil);
    if (pupil.Good()) {
        HearThePage(pupil);
        return pupil.Tap(board->NextArrow()->node);
    }
    if (activity->CurrentPage() == 1 && std::ranges::count_if(pupil.Heard(), isPageWord) == 1) {
        return pupil.Tap(board->PreviousArrow()->node);
    }
    pupil.Tap(activity->SquareTexts().front()->node);
    pupil.Wait(1);
    pupil.Look();
    pupil.Tap(board->NextArrow()->node);
}

// The last page completes the dictionary as it is shown, so she hears its words before she waits for what comes
// after it.
void PlayDictionaryBoard(Pupil& pupil) {
    const Ref<PlayWithConsonantKWXYZ> activity = pupil.Activity<PlayWithConsonantKWXYZ>();
    const bool onLastPage =
        activity->Board()->Mode() == LetterMode::DICTIONARY && activity->CurrentPage() == activity->PageCount() - 1;
    if (onLastPage &&
        !std::ranges::all_of(PageWords(*activity), [&](const std::string& word) { return HeardWord(pupil, word); })) {
        return HearThePage(pupil);
    }
    if (activity->ClosingDictionary()) return;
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
