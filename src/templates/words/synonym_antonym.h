#pragma once

#include "activity_frame/base_game_logic.h"
#include "karaoke/simple_karaoke.h"
#include "templates/words/word_tables.h"
#include "widgets/scroll_list.h"

namespace quimbor {

// The word machine. It shows a word on its left and three on a drum; the child turns the drum to the one that goes
// with it and presses the paw. A tap on any word reads it. The first miss gives a hint, the second the answer.
class SynonymAntonym : public GameLogic<RPSynonymAntonym> {
public:
    // The four places that show a word. The last three are the drum's elements, in its order.
    enum Place { Asked, Match, Decoy0, Decoy1 };
    static constexpr std::array kPlaces = {Asked, Match, Decoy0, Decoy1};

    void Declare(Schema& schema) override;

protected:
    Routine<> LoadMedia() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;
    void StopInstructionCoroutinesKaraokes() override;

    // The mascot speaks and leaves, the machine slides in, and the instruction is given.
    virtual Routine<> IntroSequence();
    void NextTurn() override;
    virtual Routine<> NextWord();
    // Two different words, neither of them the match.
    virtual Strings DrawDecoys(const std::string& correctWord) const;
    // For the four places, in order.
    virtual void SetKaraokesTexts(const Strings& words);
    // The key of the clip that reads a word of the table.
    virtual std::string ClipOf(const std::string& word) const { return word; }

    // After the reward.
    virtual Routine<> CorrectMiddle() { co_return; }
    virtual Routine<> HintBeginning();
    virtual Routine<> HintMiddle() { co_return; }
    Routine<> ShowAnswer() override;
    // After the drum has turned to the match.
    virtual Routine<> AutoCompleteEnd();
    // The child has tapped a word.
    virtual void OnTapCallback(Place place);

    // Reads the word there aloud and colours it; the colour goes `cleanDelay` seconds later.
    Routine<> ReadWord(Place place, float cleanDelay = 0);
    void CleanAllKaraokes();
    // The drum's three words read in turn, each coming to the front, until the first is back there.
    Routine<> ReadEachOffer();
    // The word, "is", and its match.
    Routine<> ReadThePair();
    Ref<Node> Panel(Place place) const;
    Ref<ISimpleKaraokeTMP> KaraokeOf(Place place) const;
    // From a random element, so that where it stops tells nothing.
    Routine<> HintEnd();
    Place Selected() const { return static_cast<Place>(Match + _scrollList->centerIndex()); }

    // The turn's words as the table has them, by place.
    Strings _words;
    Ref<Node> _quib, _machine;
    Ref<SpriteAnimator> _quibMouth;
    Ref<IScrollList> _scrollList;

private:
    void OnClickLeftGO() { OnTapCallback(Asked); }
    // Each word that passes the front ticks.
    void OnSnapScrollList() { Play("sfxSpinTick"); }
    Routine<> OnClickPawButton();
    Routine<> CorrectSequence();
    Routine<> CorrectBeginning() { co_await Right(0.5f); }
    Routine<> CorrectEnd() { co_await NextOrFinish(); }
    Routine<> HintSequence();
    // The wrong sound has sounded with the miss.
    void AutoCompleteBeginning() { _state = AUTO_COMPLETE; }
    Routine<> AutoCompleteMiddle();
    void ColorFrames();

    // The words to ask, in this run's order.
    Strings _askedWords;
};

}  // namespace quimbor
