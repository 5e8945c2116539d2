#pragma once

#include <array>

#include "activity_frame/base_game_logic.h"
#include "engine/render/sprite_animator.h"
#include "karaoke/karaoke_station.h"
#include "karaoke/simple_karaoke.h"

namespace quimbor {

struct RPW05R02A02 : ResourcePathsActivity {
    RPW05R02A02();

    // The description of each route, by "game1Text" to "game4Text".
    StringMap gameTexts;
    std::string option1, option2, option3, option4;
    std::string game1, game2, game3, game4;
    std::string firstError, quibFullInst, quibPostInst, quibPayAttention, quibOutro;
};

// A town map of street blocks, and a menu of four routes. The child picks a route, hears it described, and taps its
// blocks one after another. A right block lights up with its number; a wrong one lights up red. The second and third
// misses of a route show its next block, and the fourth the whole route. Each route is worth 4, less one a miss.
class W05R02A02 : public GameLogic<RPW05R02A02> {
public:
    enum class GameType { Game1, Game2, Game3, Game4 };

    struct Route {
        std::string option;
        std::string descriptionKey;
        std::string descriptionClip;
        // Where the small mascot stands in the solution, on the map.
        Vec2 end;
        Strings streets;
        // For each step, the right street first, then the wrong turns that also take a tap.
        std::vector<Strings> candidates;
    };
    static const std::array<Route, 4>& Routes();

    // The subtitles of the four descriptions, by route.
    std::vector<std::shared_ptr<const TextAsset>> gameSubtitles;

    // What a player may read: which taps count now.
    bool TakesOptions() const { return canSelectGame; }
    bool TakesStreets() const { return canPlay; }
    // The street that is right now (none between steps), which the player finds on the map for herself.
    std::string NextStreet() const;

    void Declare(Schema& schema) override;

private:
    void OnCreate() override;
    void Update() override;

    Routine<> LoadMedia() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;

    Routine<> QuibIntro();
    Routine<> QuibOutro();
    Routine<> SelectGame(std::string inputSelection);
    void SetupGame();
    void SetupInteractableStreets();
    void EnableInteractables();
    void ResetInteractables();
    Routine<> DirectionKaraoke(int route, AudioClipRef inputClip);
    void CheckStreet(Ref<Node> street);
    Routine<> Correct(Ref<Node> street);
    Routine<> Wrong(Ref<Node> street);
    Routine<> GiveSolution();
    Routine<> CompleteGame();
    Routine<> LoopMiniQuib(int loops, float time);
    void EnableMenu(bool input);
    void EnableBackground(bool input);
    void OnTextPressPlayKaraoke(Ref<Node> textObject);
    Routine<> PlayOptionKaraoke(bool isButtonInvoked);

    // A street's look: shown or not, red or plain, with its number label.
    Ref<Node> Street(const std::string& name) const { return _mapReference->Child(name); }
    static bool IsRed(Ref<Node> street);
    static void SetRed(Ref<Node> street, bool red);
    static void ShowLabel(Ref<Node> street, int number);
    void StopReading();
    void EnableDirectionText(bool enable) { _directionTextObject->Get<Collider>()->SetEnabled(enable); }
    AudioClipRef DescriptionClip() const { return Clip(Utils::NormalizeString(introGame)); }

    int currentGame = 0;
    Ref<QuimborHeadFront> _mascot;
    Ref<SpriteAnimator> _quibAnimator;
    Ref<KaraokeStation> _karaokeReference;
    Ref<ISimpleKaraokeTMP> _optionKaraoke;
    RoutineHandle _storedKaraokeRoutine;
    Color _normalKaraokeSubtitleColor{1, 0, 0, 1};
    Color _maskedKaraokeSubtitleColor{0, 0, 0, 1};
    StringMap _storedGameTexts;
    std::vector<Ref<Node>> _columns, _rows, _optionObjects, _selectedIncorrects, _textNumbers;
    Strings _interactables, _correctObjects;
    Ref<Node> _mapReference, _menuReference, _background, _storedOptionObject, _directionTextObject, _quib, _miniQuib;
    Vec2 _miniQuibDestination{1000, 1000};
    std::string introGame;
    int currentStep = 0;
    int gameID = -1;
    bool canPlay = false;
    bool canSelectGame = false;
    bool isIntroPlaying = false;
    bool isKaraokeRunning = false;
};

}  // namespace quimbor
