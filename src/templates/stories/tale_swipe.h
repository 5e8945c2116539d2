#pragma once

#include "activity_frame/base_game_logic.h"
#include "templates/stories/tale_tables.h"

namespace quimbor {

class Animation;
class KaraokeStation;

// A picture book that reads itself aloud. Quimbor introduces it; the child swipes from page to page, or taps one to
// hear it again; after the last he comes back to close it. Listening is all it asks, so it always earns three stars.
//
// A story may open with a question by overriding TaleIntro: it shows the options under its "Intro" node (as a rule
// with PresentOptions), awaits AskForOption, brings the choice forward, and ends with this class's TaleIntro.
class TaleSwipe : public GameLogic<RPTaleSwipe> {
public:
    int CurrentPageIndex() const { return _currentPageIndex; }
    // Neither held nor gliding.
    bool PageAtRest() const { return !_down && !_autoScroll; }

    void Declare(Schema& schema) override;

protected:
    // Loading and input (tale_swipe.cpp).
    Routine<> LoadMedia() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;

    // Before the pages (tale_intro.cpp).
    virtual Routine<> TaleIntro();
    virtual void OnQuibIntroInstruction();
    virtual Routine<> OnOptionSelected(Ref<Node> btn);
    // Asks the table's question with that clip, and waits until `_optionSelected` names the child's choice.
    Routine<> AskForOption(std::string questionClip);
    // Quimbor says a clip that has a silence in it, and closes his mouth meanwhile.
    Routine<> SayWithRest(std::string key, float restStart, float restLength);
    Routine<> TalkUntilSilence();
    // He makes room for the options, in half a second.
    Routine<> StepAside();
    Routine<> MoveQuib(Vec3 targetPos, float speed);
    // Both show that child of "Intro", and ease it to a local scale or position.
    Routine<> ScaleIntroGameObject(Vec3 targetScale, std::string gameObjectName, float speed, float delay = 0);
    Routine<> MoveIntroGameObject(Vec3 targetPos, std::string gameObjectName, float speed);
    // The options "Option00", "Option01", ... grow one by one as Quimbor names each with its clip, from "intro" +
    // `firstClip` on; each starts a quarter of a second later into its clip than the one before. A second after the
    // last, his eyes let go.
    Routine<> PresentOptions(int firstClip);
    // The chosen option comes to the middle at one and a half times its size, with Quimbor's eyes on it.
    Routine<> BringChosenForward();
    // Quimbor takes the tale's book, and the tale begins.
    Routine<> OpenTheBook();
    Ref<Node> Intro() const { return node->Child("Intro"); }

    // The pages (tale_pages.cpp).
    void Update() override;
    virtual Routine<> PlayKaraoke();
    virtual void ScrollScreen();
    virtual void CaptureInitialPosition();
    virtual void SetDestinationPositions();
    // What a tap on the page starts: by default the page is read again.
    virtual Routine<> PageTapped() { return PlayKaraoke(); }
    Ref<Node> CurrentPage() const { return _talePages.at(_currentPageIndex); }

    // After the pages (tale_outro.cpp).
    Routine<> EndActivity() override;
    void OutroState();
    void ShowNavegationButtons(bool show);

    // A press is a tap while it is shorter than this, and has moved the page less than `_maxDistance`.
    float _downTimeLimit = 0.8f;
    float _maxDistance = 100;
    // How fast the pages and the background's colour glide.
    float _smooth = 0.5f;
    // The seconds of quiet after which the swipe hint shows.
    float _quibSwipeTimeLimit = 10;

    std::string _optionSelected;
    Ref<Node> _quib, _BG, _taleGameObject;
    Ref<QuimborHeadFront> _quibScript;
    std::vector<Ref<Node>> _talePages;
    Ref<KaraokeStation> _currentKaraoke;
    Ref<Button> _nextButton, _replayButton, _homeButton;

    // Something that slides sideways, and where to.
    struct Slide {
        Ref<Node> node;
        float x;
    };
    // Gathers speed, until each is within `arrival` of its place.
    static Routine<> SlideTogether(std::vector<Slide> slides, float arrival);
    // How far beyond the screen's edge each is out of sight.
    float QuibClearance() const;
    float BookClearance() const;
    // The first page glides in, and the child may swipe.
    void OpenFirstPage();
    bool OnLastPage() const { return _currentPageIndex + 1 == std::ssize(_talePages); }
    int _currentPageIndex = 0;

private:
    Routine<> LoadPages();
    void LoadQuib();
    void PrepareOptions();
    void LoadButtons();

    Routine<> PlayIntroInstruction();

    static float OffScreenX();
    void TrackPointer();
    void CalculateDeltaPosition();
    // Forward by 1 or back by -1.
    void TurnPage(int step);
    // Whether it has arrived.
    bool GlidePage(Ref<Node> page, float x) const;
    void OnPageInPlace();
    void ScaleNextButton();
    void TendSwipeHint();
    void ShowQuibSwipeHint(bool show);
    Routine<> StopQuibSwipeHint(float seconds);

    void OnNextButtonPressed();
    Routine<> TaleOtro();

    std::vector<Color> _talePageColors;
    Ref<Node> _swipeRect;
    Ref<Animation> _quibSwipeAnim;
    float _quibSwipeTick = 0;
    RoutineHandle _stopSwipeHintCoroutine;

    int _previousPageIndex = 0;
    // The page is held, or the pages are gliding.
    bool _down = false, _autoScroll = false;
    // The current page has come to the middle, and the previous one to `_outX`.
    bool _atIn = true, _atOut = true;
    float _outX = 0;
    bool _tap = false;
    // The page glides back after a tap, not after a swipe.
    bool _tapped = false;
    float _downTick = 0;
    // Where the finger came down, and how far it has since pulled the page.
    float _pressX = 0, _pull = 0;
};

}  // namespace quimbor
