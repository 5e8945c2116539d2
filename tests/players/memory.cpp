/*
 * Plays a memory slot by turns: outside GAME a turn picks the difficulty, and within it TurnACard
 * turns one card, working out from the face-down cards alone whether a first is already up.
 */
#include "players/memory.h"

#include "templates/words/memory_card.h"

namespace quimbor {
namespace {

const std::string& WordOn(Ref<Node> card) {
    return card->Get<MemoryCard>()->word;
}

void PlayMemory(Pupil& pupil) {
    if (pupil.State() == IBaseGameLogic::GAME) return TurnACard(pupil);
    pupil.Tap(Scene::Find(pupil.Good() ? "RectangleSprite/Low" : "RectangleSprite/High"));
}

bool MayChoose(Pupil& pupil) {
    return pupil.State() == IBaseGameLogic::WAIT_FOR_USER || pupil.State() == IBaseGameLogic::GAME;
}

}  // namespace

void TurnACard(Pupil& pupil) {
    const std::vector<Ref<Node>> faceDown = pupil.Touchable("Cards");
    if (faceDown.empty()) return;
    // With A, B, B face down, A is counted once, so its partner must be the card already turned.
    const auto lone = std::ranges::find_if(
        faceDown, [&](Ref<Node> card) { return std::ranges::count(faceDown, WordOn(card), WordOn) == 1; });
    if (lone == faceDown.end()) return pupil.Tap(faceDown.front());
    // When the lone card is the only one left, a bad pupil gets null here and Tap does nothing.
    pupil.Tap(pupil.Choose(faceDown, [&](Ref<Node> card) { return card == *lone; }));
}

bool AddMemoryPlayer(std::string slot) {
    return AddPlayer({.slot = slot, .turn = PlayMemory, .best = 16, .worst = 9, .isTurn = MayChoose, .patience = 1});
}

}  // namespace quimbor
