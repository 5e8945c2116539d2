/*
 * Runs a game of eight turns in which one id from 0 to 7 ties together a material's clip, its
 * written instruction, its start button and its end point. After the intro, PlaySection asks for
 * the material at gameList[_progress] and opens the buttons. A tap arrives at OnWayButtonPressed,
 * and CheckMaterialWay draws the trail before CheckSelection hands over to Correct or Wrong. These
 * two clear the trail, move _progress on when the turn is over, and start PlaySection again, which
 * finishes once _progress reaches the limit.
 */
#include "activity_frame/base_game_logic.h"
#include "core/utils/collections.h"
#include "engine/input/button.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

struct RPW05R02A03 : ResourcePathsActivity {
    RPW05R02A03() {
        SetOpening("quibIntro", "instruccion", "Toca el inicio del camino que llega al material que te pido.");
        backgroundColor = Color::Hex(0xF3E3C3);
        // Default member values are set before this body runs, so _standMaterials is already
        // filled. Id 0 gives the key "clavos" with the path audiosPath + "_clavos".
        for (const auto& [id, material] : _standMaterials) clips[material] = audiosPath + "_" + material;
        AddClips({{"Step", "_stepSound"}, {"TomasGracias", "_tomasThanks"}, {"WarningWrong", "_warningWrongWay"}});
    }

    // By material id, the key of the material's clip, which reads out its turn's instruction.
    std::map<int, std::string> _standMaterials{{0, "clavos"},   {1, "desatornillador"}, {2, "letrero"},
                                               {3, "maderas"},  {4, "martillo"},        {5, "pintura"},
                                               {6, "serrucho"}, {7, "taladro"}};
    // The written form of each question. PlaySection reads this map and _standMaterials with at(),
    // so both need an entry for every id in gameList.
    std::map<int, std::string> _gameInstructions{
        {0, "Toca el inicio del camino que llega hasta los clavos."},
        {1, "Toca el inicio del camino que llega hasta el desatornillador."},
        {2, "Toca el inicio del camino que llega hasta el letrero."},
        {3, "Toca el inicio del camino que llega hasta las maderas."},
        {4, "Toca el inicio del camino que llega hasta el martillo."},
        {5, "Toca el inicio del camino que llega hasta la pintura."},
        {6, "Toca el inicio del camino que llega hasta el serrucho."},
        {7, "Toca el inicio del camino que llega hasta el taladro."},
    };
};

// Eight tangled trails of footsteps lead from eight starts to eight building materials. Quimbor asks for each material
// once, in a new order every time; the child taps the start of its trail, and the steps are drawn to the end. A wrong
// trail gets a warning and the question again; a second wrong one ends the turn without points.
class W05R02A03 : public GameLogic<RPW05R02A03> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Field("_introBG", _introBG);
        schema.Field("_gameBG", _gameBG);
        // Taps reach the handler through this message name; no code here calls it directly.
        schema.Message("OnWayButtonPressed", &W05R02A03::OnWayButtonPressed);
    }

private:
    static constexpr Vec3 kMascotPlace{400, -246, -3};
    // Buttons and EndPoints each need this many children. Ids are read from one digit of a
    // button's name, so they cannot go past 9.
    static constexpr int kPaths = 8;

    void OnCreate() override {
        IBaseGameLogic::OnCreate();
        _progress = 0;
        _progressLimit = kPaths;
        // Each id goes in once, so no material is asked twice; the shuffle while loading changes
        // only the order.
        for (int id = 0; id < kPaths; ++id) gameList.push_back(id);
    }

    Routine<> LoadGameObjectsScripts() override {
        co_await IBaseGameLogic::LoadGameObjectsScripts();
        _background = node->Child("_BG");
        // Child i of Buttons and child i of EndPoints belong to the same trail, so their order in
        // the scene matters.
        for (int i = 0; i < kPaths; ++i) {
            buttonList.push_back(node->Child("Buttons")->Child(i));
            endList.push_back(node->Child("EndPoints")->Child(i));
        }
        _quib = Instantiate(kMascotPrefab, node);
        _quib->SetPosition(kMascotPlace);
        _mascot = _quib->Get<QuimborHeadFront>();
        co_await Until([this] { return _mascot->Ready(); });
        _mascot->LoadBody("Juggler2");
        _quib->Child("Body")->localPosition = {0, 0, -2};
        gameList = Utils::ShuffleList(gameList);
    }

    Routine<> StartActivity() override {
        // Until the first turn the bubble has nothing to repeat, so the paw stays off.
        _state = INTRO;
        SetupWayButtons(false);
        _menuBar->EnableQuibButton(false);
        co_await IBaseGameLogic::StartActivity();
        co_await IntroQuib();
        co_await Seconds(0.5f);
        _storedPlaySection = StartRoutine(PlaySection());
    }

    Routine<> IntroQuib() {
        ShowBackground(_introBG, 0);
        co_await Say(_mascot, "QuibIntro");
        co_await Tween::MoveTo(_quib, Vec3{400, -1000, -3}, {.time = 1, .ease = Ease::InOutQuad});
    }

    // One turn, started afresh for each question rather than looped. The handle is kept in
    // _storedPlaySection so that a tap can cut the turn's tail short.
    Routine<> PlaySection() {
        ShowBackground(_gameBG, -3);
        if (_progress >= _progressLimit) co_return Finish();
        BeginTurn(2, 0);
        const int material = gameList.at(_progress);
        SetAudioTextInstruction(Table()._gameInstructions.at(material), Clip(Table()._standMaterials.at(material)));
        _menuBar->EnableQuibButton(false);
        co_await OpenInstruction();
        _state = GAME;
        // The buttons open before the instruction has gone silent, so the child may answer early.
        // What follows only hides the instruction and brings the paw back.
        SetupWayButtons(true);
        co_await Silence();
        co_await Seconds(1);
        _menuBar->ShowInstructions(false);
        co_await Seconds(1);
        _menuBar->EnableQuibButton(true);
    }

    void OnWayButtonPressed(Ref<Node> button) {
        // Closed first, so that a second tap cannot start another check while this trail is being
        // drawn.
        SetupWayButtons(false);
        StopInstructionCoroutinesKaraokes();
        button->Get<Sprite>()->SetSprite("buttonActive");
        // The last character of the name is the id: a name ending in '3' gives '3' - '0' = 3.
        StartRoutine(CheckMaterialWay(button->name.back() - '0'));
    }

    void SetupWayButtons(bool config) {
        for (const Ref<Node>& button : buttonList) button->Get<Button>()->SetEnabled(config);
    }

    Routine<> CheckMaterialWay(int checkID) {
        _state = AUTO_COMPLETE;
        _menuBar->EnableQuibButton(false);
        // Without this stop, the tail of PlaySection could turn the paw back on while the steps
        // are still appearing.
        std::exchange(_storedPlaySection, {}).Stop();
        for (const Ref<Node>& step : endList.at(checkID)->Children()) {
            step->Get<Renderer>()->visible = true;
            // Each wait is 0.2 seconds shorter than the step sound, so a 0.5 second clip brings
            // the next step after 0.3 seconds.
            co_await Seconds(Play("Step") - 0.2f);
        }
        endList.at(checkID)->Get<Sprite>()->SetSprite("buttonActive");
        co_await CheckSelection(checkID);
    }

    // The path is right when it leads to this turn's material.
    Routine<> CheckSelection(int checkID) {
        // With gameList starting 3, 0 and _progress at 0, only trail 3 is right; trail 0 becomes
        // right on the next turn.
        co_await (checkID == gameList.at(_progress) ? Correct(checkID) : Wrong(checkID));
    }

    Routine<> Correct(int inputID) {
        co_await Right(0.2f);
        co_await Praise();
        ++_progress;
        co_await Seconds(1);
        CleanWay(inputID);
        _storedPlaySection = StartRoutine(PlaySection());
    }

    // A miss costs nothing until the second one, which ends the turn with no points and no answer shown.
    Routine<> Wrong(int inputID) {
        _state = ERROR;
        co_await Seconds(PlaySFXBad());
        CountMiss();
        co_await Seconds(1);
        CleanWay(inputID);
        // The first miss falls through to the warning and asks for the same material again. The
        // second moves _progress on, so a material that was missed twice does not come back.
        if (TurnMisses() >= 2) {
            ++_progress;
            _storedPlaySection = StartRoutine(PlaySection());
            co_return;
        }
        co_await Say("WarningWrong");
        _menuBar->EnableQuibButton(true);
        co_await OpenInstruction();
        _state = GAME;
        SetupWayButtons(true);
        co_await Silence();
    }

    // Undoes all that a tap changed: the steps, the end point and the start button. It must run
    // before the buttons open again, or the old trail would stay on the map.
    void CleanWay(int inputID) {
        for (const Ref<Node>& step : endList.at(inputID)->Children()) step->Get<Renderer>()->visible = false;
        endList.at(inputID)->Get<Sprite>()->SetSprite("buttonIdle");
        buttonList.at(inputID)->Get<Sprite>()->SetSprite("buttonIdle");
    }

    void ShowBackground(const std::string& picture, int order) {
        const Ref<Sprite> sprite = _background->Get<Sprite>();
        sprite->SetImage(picture);
        sprite->order = order;
    }

    std::string _introBG, _gameBG;
    Ref<QuimborHeadFront> _mascot;
    std::vector<int> gameList;
    std::vector<Ref<Node>> buttonList, endList;
    Ref<Node> _background, _quib;
    RoutineHandle _storedPlaySection;
};

QUIMBOR_COMPONENT(W05R02A03);
QUIMBOR_SLOT(W05R02A03, RPW05R02A03);

}  // namespace
}  // namespace quimbor
