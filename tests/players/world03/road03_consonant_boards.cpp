#include "players/letters/letter_player.h"
#include "templates/letters/timed_letter_game.h"

namespace quimbor {
namespace {

// The letters of the verse that are still to be found, or else one that is not to be found at all.
std::vector<int> LettersToTap(Pupil& pupil, bool right) {
    const Ref<ITMPMarkCharacterSelector> marker = BoardOf(pupil)->GetKaraokeCharacterSelector();
    std::vector<int> letters;
    std::set<int> seen;
    for (const auto& [index, found] : marker->ColoredCharacters()) {
        // A doubled letter is one find, and one tap.
        if (!found && !seen.contains(index - 1)) letters.push_back(index);
        seen.insert(index);
    }
    if (right) return letters;
    const Ref<RichText> verse = marker->node->Get<RichText>();
    for (int index = 0; index < verse->CharacterCount(); ++index) {
        if (verse->Character(index).visible && !seen.contains(index)) return {index};
    }
    return {};
}

// The verse is read aloud at her wish, so she goes straight to the game. A bad pupil taps a wrong letter and lets the
// time run out until she is shown what she missed; then she finds them all.
void FindTheLetters(Pupil& pupil) {
    const Ref<TimedLetterGame> activity = pupil.Activity<TimedLetterGame>();
    if (!activity->KaraokeGameRunning()) return pupil.Tap(pupil.At("ActionButton"));

    const auto shownWhatWasMissed = [](const HeardClip& clip) { return clip.key.ends_with("timeupundiscovered"); };
    const bool learnt = pupil.Good() || std::ranges::any_of(pupil.Heard(), shownWhatWasMissed);
    const Ref<RichText> verse = BoardOf(pupil)->GetKaraokeCharacterSelector()->node->Get<RichText>();
    for (const int index : LettersToTap(pupil, learnt)) {
        pupil.TapAt(verse->CharacterRect(index).Center());
    }
    if (!learnt) pupil.Wait(TimedLetterGame::kTimeLimit + 1);
}

void PlayConsonantBoard(Pupil& pupil) {
    PlayLetterBoard(pupil, FindTheLetters);
}

// These boards have no code of their own, so they send no result.
const bool added = AddPlayer({.slot = "W03R03A04", .turn = PlayConsonantBoard, .best = 16, .worst = 16}) &&
                   AddPlayer({.slot = "W03R03A08", .turn = PlayConsonantBoard, .best = 16, .worst = 16}) &&
                   AddPlayer({.slot = "W03R03A00M", .turn = PlayConsonantBoard, .best = 16, .worst = 16}) &&
                   AddPlayer({.slot = "W06R03A00CQ", .turn = PlayConsonantBoard, .best = 16, .worst = 16});

}  // namespace
}  // namespace quimbor
