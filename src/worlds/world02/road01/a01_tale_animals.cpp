/*
 * Plays a four-round game of finding the animal that belongs to the tale. A round deals the sought
 * animal and three decoys onto the cards, and a press is judged by the name of the sprite on the
 * card. A right press brings up the animal's figure; a miss reopens the round or, when no try is
 * left, shows the answer. `_progress` selects the sought animal through `Sought()`, so the
 * sequences finish with it before they call `NextOrFinish`.
 */
#include "activity_frame/base_game_logic.h"
#include "worlds/world02/world.h"

namespace quimbor {
namespace {

struct RPW02R01A01 : ResourcePathsActivity {
    RPW02R01A01() {
        SetOpening("veamos_acuerdas_personajes_cuento", "ins_pincha_animal_cuento",
                   "Presiona el animal que aparece en el cuento.");
        clips = RPWorld02().MusicianClips();
        AddClips({{"cow", "error_vaca"},
                  {"horse", "error_caballo"},
                  {"pig", "error_chancho"},
                  {"sheep", "error_oveja"},
                  {"outro0", "excelente_personajes"},
                  {"outro1", "los_mas_importantes"},
                  {"outro2", "ahora_juega_con_sus_cantos"}});
    }
};

// Four times the child picks, from four pictures, the animal that was in the tale, and it joins the others in the
// meadow. A wrong picture goes away; a second miss shows the answer.
class W02R01A01 : public IBaseGameLogic {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Field("mascot", _mascot);
        schema.Message("CharacterButtonPressed", &W02R01A01::CharacterButtonPressed);
    }

private:
    Routine<> StartActivity() override {
        _state = INTRO;
        // Half of the points are a gift: the four exercises add at most eight.
        ScoreWhole(8);
        _progressLimit = std::ssize(_characters);
        _scoreScreen->perfectScore = Clips({"outro0", "outro1", "outro2", "QuibPressFlashingArrow"});
        // Shuffled once, before the first round, because `Sought()` walks this list by
        // `_progress`.
        Utils::ShuffleArray(_characters);
        co_await IBaseGameLogic::StartActivity();

        co_await Say(_mascot, "QuibIntro");
        co_await GiveInstruction();
        NextCharacter();
    }

    void NextTurn() override { NextCharacter(); }

    void NextCharacter() {
        BeginTurn();
        RandomizeCharactersButtons();
        OpenTurn();
    }

    void RandomizeCharactersButtons() {
        // Four decoys are shuffled and the first three are dealt, so one sits out in each round.
        Utils::ShuffleArray(_characterDecoys);
        Strings animals = {Sought(), _characterDecoys.at(0), _characterDecoys.at(1), _characterDecoys.at(2)};
        // This shuffle moves every card, so the sought animal is never on the first button.
        Utils::ShuffleArray(animals);
        // Setting the sprite also sets the card's identity, since presses and hiding go by the
        // sprite's name.
        for (int place = 0; const Ref<Sprite>& card : Cards()) card->SetSprite(animals.at(place++));
        ShowCharacterButtons(true);
    }

    void ShowCharacterButtons(bool show) {
        for (const Ref<Sprite>& card : Cards()) card->visible = show;
    }

    Routine<> CharacterButtonPressed(Ref<Node> button) {
        CloseTurn();
        const std::string animal = button->Get<Sprite>()->Name();
        HideCharacterButton(animal);
        // Just the chosen branch is called, so the other routine is never created.
        co_await (animal == Sought() ? CorrecSequence() : ErroSequence(animal));
    }

    Routine<> CorrecSequence() {
        const Ref<Node> figure = ShowCharacter(Sought());
        co_await Right(0.2f);
        co_await Praise(0.5f);
        // The figure's own scale is read before it is enlarged, so that the tween can bring it
        // back to that size over two seconds.
        const Vec2 rest = figure->Child("Sprite")->localScale;
        ScaleCharacter(Sought(), 1.2f, 1.2f);
        Tween::ScaleTo(figure->Child("Sprite"), rest, {.time = 2});
        co_await Say(Sought());
        co_await NextOrFinish(3);
    }

    // The mascot names the animal that she picked, so that she hears why it is not the one.
    Routine<> ErroSequence(std::string pressed) {
        // The result is kept for later, as the mascot speaks after either kind of miss and before
        // the paths part.
        const bool again = co_await Miss(0.2f);
        co_await Say(_mascot, pressed, 0.5f);
        if (again) co_return OpenTurn();
        co_await ShowAnswer();
        co_await NextOrFinish(2);
    }

    Routine<> ShowAnswer() override {
        // Goes through all four decoys. The one that was not dealt matches no card, and hiding a
        // card twice changes nothing.
        for (const std::string& decoy : _characterDecoys) HideCharacterButton(decoy);
        co_await Say(Sought(), 0.5f);
        HideCharacterButton(Sought());
        ShowCharacter(Sought());
    }

    void EnableInteractions(bool enable) override {
        // A hidden card stays disabled even when interactions are switched on, so a wrong picture
        // cannot be pressed again on the second try.
        for (const Ref<Sprite>& card : Cards()) card->node->Get<Button>()->SetEnabled(enable && card->visible);
        IBaseGameLogic::EnableInteractions(enable);
    }

    void HideCharacterButton(const std::string& animal) {
        for (const Ref<Sprite>& card : Cards()) {
            if (card->Name() == animal) card->visible = false;
        }
    }

    void ScaleCharacter(const std::string& character, float scaleX, float scaleY) {
        node->Child("Characters/" + character + "/Sprite")->localScale = {scaleX, scaleY, 1};
    }

    Ref<Node> ShowCharacter(const std::string& animal) {
        const Ref<Node> figure = node->Child("Characters/" + animal);
        // Nothing here switches a figure off again, so the found animals stay on screen together.
        figure->SetActive(true);
        return figure;
    }

    const std::string& Sought() const { return _characters.at(_progress); }
    std::vector<Ref<Sprite>> Cards() const { return node->Child("CharactersButtons")->GetInEachChild<Sprite>(); }

    // These names serve as sprite names, as clip keys and as node names under "Characters", so
    // they must agree in all three places.
    Strings _characters = {"cat", "dog", "donkey", "rooster"};
    // At least three are needed, since a round reads indices 0 to 2. Each also needs a clip under
    // its name for `ErroSequence`.
    Strings _characterDecoys = {"cow", "horse", "sheep", "pig"};
    Ref<QuimborHeadFront> _mascot;
};

QUIMBOR_COMPONENT(W02R01A01);
QUIMBOR_SLOT(W02R01A01, RPW02R01A01);

}  // namespace
}  // namespace quimbor
