#pragma once

#include "activity_frame/base_game_logic.h"
#include "templates/levels/level_chooser.h"
#include "templates/levels/stage_clock.h"
#include "templates/words/memory_card.h"
#include "templates/words/memory_tables.h"

namespace quimbor {

// Memory pairs, in stages of three, four and six pairs. The child first picks a level: the two harder ones give each
// stage 60 or 30 seconds, and a clock that runs out ends the game. Its scene extends Prefabs/Memorise/Activity.
class Memorise : public GameLogic<RPMemorise> {
public:
    void Declare(Schema& schema) override;

protected:
    Routine<> LoadMedia() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;

    // Follows the choice of level, with the mascot in view.
    virtual Routine<> IntroSequence();
    // Lays out the next stage and opens its first turn.
    virtual void Progress();
    // Deals `_progressLimit` words, each to two cards.
    virtual void SetCards();
    // Puts the word on the fronts of its two cards.
    virtual void SetPair(const std::string& word, Ref<Node> front, Ref<Node> otherFront) = 0;
    // The show of a found pair, during which the clock stands still.
    virtual Routine<> CorrectAnimation(std::string word) = 0;
    // Clears away a show that a tap has cut short.
    virtual void Skip() {}
    // Once the second card shows its face, the two are weighed.
    virtual Routine<> ContinueRotationAndCompareSelectedCards(Ref<MemoryCard> second);

    void ShowQuimbor(bool show);
    void QuibSpeak(bool speak);

    // While it is set, a tap cuts the show short.
    bool _anim = false;
    // In the order in which they were dealt.
    Strings _stageWords;
    Ref<QuimborHeadFront> _quib;

private:
    void Update() override;
    // Until the child has chosen a level; then the instruction is that level's.
    Routine<> ShowDifficulty();
    Routine<> ToIntro();
    void ToGame();
    void ShowTimer(int seconds);
    void LayOutCards();
    // Those that lie face down answer taps.
    void EnableCards(bool enable);
    Routine<> CompareCards(Ref<Node> pressed);
    // Two cards pair when their names are equal.
    const std::string& GetCardName(const Ref<MemoryCard>& card) const { return card->word; }
    Routine<> CompareSelectedCards(Ref<MemoryCard> first, Ref<MemoryCard> second);
    Routine<> Mismatch(Ref<MemoryCard> first, Ref<MemoryCard> second);
    // Turns both face down again, after so many seconds.
    Routine<> ResetCardsRotation(float delay, Ref<MemoryCard> first, Ref<MemoryCard> second);
    Routine<> ContinueRotationRevAndIncludeCards(Ref<MemoryCard> first, Ref<MemoryCard> second);
    // Both are back in play.
    void EndRotation(Ref<MemoryCard> first, Ref<MemoryCard> second);
    // A card out of play answers no tap.
    void ExcludeCard(const Ref<MemoryCard>& card) { std::erase(_activeCards, card); }
    void IncludeCard(const Ref<MemoryCard>& card);
    Routine<> Match(std::string word);
    Routine<> GoOn(float pauseBeforeStage);
    void TimeOut();

    std::vector<Ref<MemoryCard>> _cards;
    // The cards of this stage that lie face down and are not turning.
    std::vector<Ref<MemoryCard>> _activeCards;
    // The card that waits for a second one.
    Ref<MemoryCard> _firstCard;
    Ref<LevelChooser> _difficultyScreen;
    Ref<StageClock> _timer;
};

}  // namespace quimbor
