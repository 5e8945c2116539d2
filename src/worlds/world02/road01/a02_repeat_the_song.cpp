/*
 * Runs a memory game in which a song of animal voices is sung and then repeated by pressing the
 * animals. A round waits for the play button, sings the voices from 0 to `_progress`, and then
 * opens the animals for input. `_indexSequence` follows the child's place in the song, and
 * `_state` decides whether the play button or the animals respond. Rounds share one shuffled
 * order, so a longer song begins with the voices she has already heard.
 */
#include "activity_frame/base_game_logic.h"
#include "engine/collision/collider.h"
#include "worlds/world02/world.h"

namespace quimbor {
namespace {

struct RPW02R01A02 : ResourcePathsActivity {
    RPW02R01A02() {
        SetOpening("a_jugar_cantos_animales", "instruccionnueva",
                   "Presiona jugar, escucha y repite el canto de los animales en el orden que cantaron.");
        backgroundColor = colors::kWhite;
        clips = RPWorld02().MusicianClips();
        // Has to follow the assignment above, which replaces the whole map.
        clips["listen"] = ResourcePathsGenerals::quibListen;
        AddClips({{"yourTurn", "tu_turno"}, {"excelenteOido", "excelente_oido"}});
    }

    std::string textYourTurn = "Tu turno.";
    // Each animal is listed twice, which makes eight voices out of four singers. After the shuffle
    // the same animal may sing twice in a row.
    Strings characterOrder = {"cat", "cat", "dog", "dog", "donkey", "donkey", "rooster", "rooster"};
    // At rest, and lit.
    std::array<Color, 2> btnColors = {Color::Hex(0xCBCB63), Color::Hex(0x01FFC6)};
    std::array<Color, 2> shadowColors = {Color::Hex(0xAC7F39), Color::Hex(0x01C6B2)};
};

// The four musicians sing in turn, and the child repeats the song by pressing them in the same order. The song grows
// from one voice to eight. After a miss it is sung again; a second miss moves on.
class W02R01A02 : public GameLogic<RPW02R01A02> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Field("playButton", _playBtn);
        schema.Message("PlayButtonPressed", &W02R01A02::PlayButtonPressed);
    }

private:
    Routine<> StartActivity() override {
        _state = INTRO;
        _progressLimit = std::ssize(Song());
        // `Song()` returns a reference into the table, so this reorders the list that `Animal`
        // reads. It has to happen before the first round.
        Utils::ShuffleArray(Song());
        for (const Ref<Node>& animal : Animals()) {
            ColliderOf(animal)->onPress = [this, animal] { CharacterPressed(animal); };
        }
        ResetAllButtonsColors();
        co_await IBaseGameLogic::StartActivity();

        co_await Say("QuibIntro", 0.5f);
        co_await GiveInstruction();
        NextTurn();
    }

    // The song waits for her to press play.
    void NextTurn() override {
        BeginTurn();
        _playBtn->node->SetActive(true);
        ToggleSpritePlayButton(false);
        SetAudioTextInstruction(actRes->textQuibGameObjective, Clip("QuibGameObjective"));
        // Set before interactions are switched on, because `EnableInteractions` reads it: here it
        // wakes the play button and leaves the animals off.
        _state = WAIT_FOR_USER;
        EnableInteractions(true);
    }

    Routine<> PlayButtonPressed() {
        CloseTurn();
        _state = AUDIO_VO;
        SetAudioTextInstruction(Table().textYourTurn, Clip("yourTurn"));
        ToggleSpritePlayButton(true);
        co_await NextSequence();
    }

    Routine<> NextSequence() {
        // The bound is inclusive: with `_progress` at 0 one voice sings, and with 7 all eight do.
        for (int voice = 0; voice <= _progress; ++voice) {
            co_await Sing(Animal(voice), 0.2f);
            co_await Seconds(0.5f);
        }
        // Goes back to the first voice after each hearing, so a repeat after a miss starts the
        // child from the beginning.
        _indexSequence = 0;
        _playBtn->node->SetActive(false);
        OpenTurn();
        _menuBar->ShowInstructions(true);
    }

    Routine<> Sing(Ref<Node> animal, float linger) {
        ResetAllButtonsColors();
        Light(animal, true);
        // The sprite jumps to 1.15 and shrinks back to 1 while the voice sounds, as the tween is
        // not awaited.
        animal->Child("Sprite")->localScale = Vec3(1.15f);
        Tween::ScaleTo(animal->Child("Sprite"), 1);
        co_await Say(animal->name, linger);
        co_await ResetButtonColor(0, animal);
    }

    Routine<> ResetButtonColor(float delay, Ref<Node> btn) {
        co_await Seconds(delay);
        Light(btn, false);
    }

    // Input is closed first, so that one press is judged at a time. The check compares nodes, so
    // an animal that sings twice is right at either of its places.
    void CharacterPressed(Ref<Node> animal) {
        CloseTurn();
        if (animal != Animal(_indexSequence)) {
            StartRoutine(ErrorSequence());
            return;
        }
        // Not awaited, so she may press the next animal while this one still sings. `Sing` first
        // puts out the other lights, which keeps one animal lit.
        _cRoutine = StartRoutine(Sing(animal, 0));
        // With `_progress` at 2 the song has three voices: two right presses raise the index to 1
        // and 2 and reopen the animals, and the third raises it to 3 and completes the round.
        if (++_indexSequence <= _progress) return EnableInteractions(true);
        StartRoutine(CorrecSequence());
    }

    Routine<> CorrecSequence() {
        // Neither the play button nor the animals respond in this state, even if interactions are
        // switched on meanwhile.
        _state = CORRECT;
        co_await Silence();
        co_await Right(0.2f);
        co_await Praise(1);
        if (LastTurn()) co_await Say("excelenteOido", 0.2f);
        co_await NextOrFinish();
    }

    // After a miss the song is sung again; after a second the next, longer one waits.
    Routine<> ErrorSequence() {
        ResetAllButtonsColors();
        if (co_await Miss(0.2f)) {
            co_await Say("listen", 0.2f);
            // Sings the same song again directly, without another press of play, as `_progress`
            // has not moved.
            co_return co_await NextSequence();
        }
        co_await NextOrFinish(0.4f);
    }

    void EnableInteractions(bool enable) override {
        _playBtn->SetEnabled(enable && _state == WAIT_FOR_USER);
        EnableCharButtons(enable && _state == GAME);
        IBaseGameLogic::EnableInteractions(enable);
    }

    void EnableCharButtons(bool enable) {
        for (const Ref<Node>& animal : Animals()) ColliderOf(animal)->SetEnabled(enable);
    }

    void Light(Ref<Node> animal, bool lit) const {
        // `lit` serves as the index: false is 0, the colour at rest, and true is 1, the lit one.
        animal->Get<Sprite>()->color = Table().btnColors.at(lit);
        animal->Child("Shadow")->Get<Sprite>()->color = Table().shadowColors.at(lit);
    }

    void ResetAllButtonsColors() const {
        for (const Ref<Node>& animal : Animals()) Light(animal, false);
    }

    void ToggleSpritePlayButton(bool ear) const {
        _playBtn->node->Child("SpriteEar")->Get<Sprite>()->visible = ear;
        _playBtn->node->Child("SpriteText")->Get<Sprite>()->visible = !ear;
    }

    // Hands out the table's own list, not a copy, so a change by the caller is seen by the whole
    // activity.
    Strings& Song() const { return Table().characterOrder; }
    std::vector<Ref<Node>> Animals() const { return node->Child("SequenceCharacters")->Children(); }
    Ref<Node> Animal(int voice) const { return node->Child("SequenceCharacters/" + Song().at(voice)); }
    static Ref<Collider> ColliderOf(Ref<Node> animal) { return animal->Child("Collider")->Get<Collider>(); }

    Ref<Button> _playBtn;
    // The voice that the child must press next.
    int _indexSequence = 0;
};

QUIMBOR_COMPONENT(W02R01A02);
QUIMBOR_SLOT(W02R01A02, RPW02R01A02);

}  // namespace
}  // namespace quimbor
