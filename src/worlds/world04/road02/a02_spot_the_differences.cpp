#include "activity_frame/base_game_logic.h"
#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "login/admin_sesion_kvt.h"
#include "templates/levels/level_chooser.h"
#include "templates/stories/drag_tables.h"

namespace quimbor {
namespace {

struct RPW04R02A02 : ResourcePathsActivity {
    RPW04R02A02() {
        SetOpening("Instruccion", "Instruccion", "Encuentra y toca las 8 diferencias.");
        clips["Intro1"] = _introAnim;
        clips["Pista"] = _pista;
        clips["Genial"] = _genial;
        clips["Tic"] = _clockTick;
        clips["SelectDifficulty"] = _selectDifficulty;
        clips["TimeUp"] = kPictureTimeUpClip;
    }

    // The mascot's opening speech, the spoken clue, the praise when all are found, the clock's tick, and the level
    // question, which is the jigsaw's.
    std::string _introAnim = audiosPath + "Intro1";
    std::string _pista = audiosPath + "Pista";
    std::string _genial = audiosPath + "Genial";
    std::string _clockTick = audiosPath + "Tic";
    std::string _selectDifficulty = "Sounds/JigsawPuzzle/elige_un_nivel";
};

// One difference of a picture. Its node is the hit shape on the first half, and its child "SubCollider" the one on
// the second; each shows a mark that is hidden until the difference is found, and then stays.
class W04R02A02Clickable : public Component {
public:
    int ClickableID = 0;
    bool canBeClicked = true;

    // Found: the marks show, and no further tap counts.
    void LockClickable() {
        canBeClicked = false;
        ShowMarks(true);
    }

    // On, off, on, off, and on a while. A difference that is found meanwhile keeps its marks.
    Routine<> ClueFlicker() {
        for (const auto [shown, seconds] :
             {std::pair{true, 0.25f}, {false, 0.25f}, {true, 0.25f}, {false, 0.25f}, {true, 1.0f}}) {
            ShowMarks(shown);
            co_await Seconds(seconds);
        }
        ShowMarks(false);
        co_await NextFrame();
    }

    void Declare(Schema& schema) override { schema.Field("ClickableID", ClickableID); }

private:
    void Start() override {
        canBeClicked = true;
        rendererAccess = {node->Get<Renderer>()};
        if (const Ref<Node> other = node->FindChild("SubCollider")) rendererAccess.push_back(other->Get<Renderer>());
        ShowMarks(false);
    }

    void ShowMarks(bool shown) {
        for (const Ref<Renderer>& mark : rendererAccess) mark->visible = shown || !canBeClicked;
    }

    std::vector<Ref<Renderer>> rendererAccess;
};

// Two versions of one picture, side by side, that differ in eight places: the child taps each difference, on either
// half, and it is marked on both. Each is worth 2. A clock gives her a minute, and from 35 seconds on a clue makes
// those not yet found flicker one after another. All eight found, the mascot praises her; when the clock runs out the
// game ends with what she has found.
class W04R02A02Main : public GameLogic<RPW04R02A02> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Field("enableDifficultySelector", enableDifficultySelector);
    }

private:
    static constexpr int kPointsEach = 2;
    static constexpr Vec3 kMascotPlace{0, -240, -1};

    void Update() override {
        currentSeconds += Time::Delta();
        // Before the picture is drawn there is nothing to find.
        if (!Input::Down() || _clickables.empty()) return;
        const Vec2 point = Input::WorldPosition();
        if (point.y >= _menuBar->MenuSpace()) return;
        const Ref<Collider2D> hit = Physics2D::OverlapPoint(point);
        if (!hit) return;
        if (hit->node->TryGet<W04R02A02Clickable>()) return CheckClickable(hit->node);
        if (hit->node->name == "SubCollider") CheckClickable(hit->node->Parent());
    }

    Routine<> LoadGameObjectsScripts() override {
        _clock = AdminSesionKVT::FindAnywayPossible("Timer");
        _difCounter = AdminSesionKVT::FindAnywayPossible("DifCounter");
        _clock->SetActive(false);
        _difCounter->SetActive(false);
        isGameEnd = isClueTriggered = false;
        co_await Until([this] { return static_cast<bool>(node->FindChild("Difficulty")); });
        _difficultyObject = node->FindChild("Difficulty");

        _quib = Instantiate(kMascotPrefab, node);
        _quib->name = "QuibStudent";
        _quib->localPosition = kMascotPlace;
        _mascot = _quib->Get<QuimborHeadFront>();
        co_await Until([this] { return _mascot->Ready(); });
        _mascot->LoadBody("Uniformado2");
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        co_await IBaseGameLogic::StartActivity();
        _menuBar->EnableQuibButton(false);
        if (enableDifficultySelector) {
            const Ref<LevelChooser> chooser = _difficultyObject->Get<LevelChooser>();
            co_await chooser->Ask(Clip("SelectDifficulty"));
            chooser->Chosen() == Globals::DIFFICULTY::LOW ? Facil() : Dificil();
        } else {
            _difficulty = Globals::DIFFICULTY::HIGH;
        }

        co_await IntroQuib();

        SetupGameImage();
        _difCounter->SetActive(true);
        UpdateDifCounter();
        SetupTimer();
        StartRoutine(TimerFlow());
        currentSeconds = 0;
        _state = GAME;
        EnableButtons(true);
        EnableInteractions(true);

        co_await Until([this] { return isGameEnd; });
        _state = END;
        currentSeconds = 0;
        co_await Seconds(1.5f);
        if (clickablesDone < targetClickables) {
            co_await Say("TimeUp", 0.5f);
            co_return co_await EndActivity();
        }
        co_await OutroQuib();
    }

    Routine<> IntroQuib() {
        co_await Say(_mascot, "Intro1");
        co_await OpenInstruction();
        co_await Seconds(1);
        _mascot->PlayHappyTalk();
        co_await Until([] { return !Utils::LiveAudios(); });
        _mascot->PlayHappyShut();
        co_await Seconds(1);
        _menuBar->ShowInstructions(false);
        co_await Tween::MoveTo(_quib, Vec3(0, -1000, 0), {.time = 1, .ease = Ease::InOutQuad});
        co_await Seconds(1);
    }

    Routine<> OutroQuib() {
        for (const Ref<Node>& part : {_clock, _difCounter, _currentGameType}) part->SetActive(false);
        EnableInteractions(false);
        EnableButtons(false);
        _quib->localPosition = kMascotPlace;
        co_await Say(_mascot, "Genial", 1);
        co_await EndActivity();
    }

    // Picture 1, 2 or 3, with chances of 11, 10 and 9 in 30.
    void SetupGameImage() {
        const int r = Random::Range(0, 30);
        const int picture = r <= 10 ? 1 : r <= 20 ? 2 : 3;
        _currentGameType = node->Child("GameType" + std::to_string(picture));
        _currentGameType->SetActive(true);
        SetupClickables(_currentGameType);
    }

    // Its halves are children too, beside the differences.
    void SetupClickables(Ref<Node> selectedImage) {
        for (const Ref<Node>& child : selectedImage->Children()) {
            if (const Ref<W04R02A02Clickable> clickable = child->TryGet<W04R02A02Clickable>()) {
                _clickables.push_back(clickable);
            }
        }
    }

    // The level panel's two answers: without the clock, or against it.
    void Facil() {
        LeaveLevelChoice();
        _difficulty = Globals::DIFFICULTY::LOW;
        _clock->Get<Renderer>()->visible = false;
        _clock->Child("TimerFill")->Get<Renderer>()->visible = false;
    }
    void Dificil() {
        LeaveLevelChoice();
        _difficulty = Globals::DIFFICULTY::HIGH;
    }
    void LeaveLevelChoice() {
        _audSour->Stop();
        _difficultyObject->localPosition = Vec3(-2000, 0, 0);
        _difficultyObject->SetActive(false);
    }

    void SetupTimer() {
        if (_difficulty != Globals::DIFFICULTY::HIGH) return;
        _clock->SetActive(true);
        clockFrame = 1;
        _clock->Get<AudioSource>()->clip = Clip("Tic");
        const Ref<Sprite> fill = _clock->Child("TimerFill")->Get<Sprite>();
        fill->SetSprite("clock0");
        fill->visible = true;
    }

    // One face a step, with a tick that rises in its last quarter; the clue comes at the first step after 35 seconds.
    Routine<> TimerFlow() {
        if (_difficulty != Globals::DIFFICULTY::HIGH) co_return co_await NextFrame();
        const Ref<AudioSource> tick = _clock->Get<AudioSource>();
        const Ref<Sprite> fill = _clock->Child("TimerFill")->Get<Sprite>();
        while (!isGameEnd) {
            if (clockFrame > clockFrames) {
                tick->Play();
                fill->visible = false;
                isGameEnd = true;
                co_return co_await NextFrame();
            }
            fill->SetSprite("clock" + std::to_string(clockFrame));
            tick->pitch = static_cast<float>(clockFrame) / clockFrames < 0.75f ? 1 : tick->pitch + 0.01f;
            tick->Play();
            co_await Seconds(clockTick);
            ++clockFrame;
            if (currentSeconds >= timeForClue && !isClueTriggered) {
                StartRoutine(PlayCluePattern());
                isClueTriggered = true;
            }
        }
    }

    Routine<> PlayCluePattern() {
        co_await Say("Pista");
        for (const Ref<W04R02A02Clickable>& difference : _clickables) {
            if (!difference->canBeClicked) continue;
            difference->StartRoutine(difference->ClueFlicker());
            co_await Seconds(2);
        }
        co_await NextFrame();
    }

    void CheckClickable(Ref<Node> inputTarget) {
        const Ref<W04R02A02Clickable> found = inputTarget->TryGet<W04R02A02Clickable>();
        if (!found || !found->canBeClicked) return;
        if (std::ranges::none_of(_clickables, [&](const auto& d) { return d->ClickableID == found->ClickableID; })) {
            return;
        }
        ++clickablesDone;
        Award(kPointsEach);
        UpdateDifCounter();
        found->LockClickable();
        PlaySFXGood();
        if (_menuBar->InstructionVisible()) _menuBar->ForceCollapseTextBubble();
        if (clickablesDone < targetClickables) return;
        isGameEnd = true;
        _menuBar->EnableQuibButton(false);
    }

    void UpdateDifCounter() { _difCounter->GetAllInTree<RichText>().front()->text = std::to_string(clickablesDone); }

    int clockFrame = 1;
    int clockFrames = 47;
    int clickablesDone = 0;
    int targetClickables = 8;
    float clockTick = 60.0f / 47;
    float currentSeconds = 0;
    float timeForClue = 35;
    bool isGameEnd = false;
    bool isClueTriggered = false;
    bool enableDifficultySelector = false;
    std::vector<Ref<W04R02A02Clickable>> _clickables;
    Ref<Node> _quib, _clock, _difCounter, _currentGameType, _difficultyObject;
    Ref<QuimborHeadFront> _mascot;
};

QUIMBOR_COMPONENT(W04R02A02Clickable);
QUIMBOR_COMPONENT(W04R02A02Main);
QUIMBOR_SLOT(W04R02A02, RPW04R02A02);

}  // namespace
}  // namespace quimbor
