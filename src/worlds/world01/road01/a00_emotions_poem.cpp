#include "templates/stories/tale_swipe.h"
#include "worlds/world01/world.h"

namespace quimbor {
namespace {

struct RPW01R01A00 : RPTaleSwipe {
    RPW01R01A00() {
        taleGameObject += "Cuento_adivina";
        introInstruction = "Presiona lo que te imaginas.";
        textQuibGameObjective = "Escucha el poema y avanza.";
        audioQuibGameObjective = "Sounds/Tales/instruction_poem";
        audioQuibIntro = audiosPath + "intro05";
        textAudioClips = Numbered("adivina", 5);
        audiosIntros = Numbered("intro", 5);
        quibSpriteBody = "libro_adivina";
        backgroundColor = Color::Hex(0xC5E0DC);
        const RPWorld01 world;
        clips = {{"angry", world.kidAngry}, {"sad", world.kidCrying}, {"scared", world.kidScared}};
    }
};

struct Feeling {
    // Of its option, and of its face.
    const char* name;
    const char* quibAudio;
    const char* expressionAudio;
};
constexpr Feeling kFeelings[] = {
    {"Rabia", "intro01", "angry"}, {"Pena", "intro02", "sad"}, {"Susto", "intro03", "scared"}};

// Quimbor acts out anger, sorrow and fright on a large card, and the child picks the one that she imagines. Whichever
// it is, the poem about a boy's feelings follows.
class W01R01A00 : public TaleSwipe {
    Routine<> LoadGameObjectsScripts() override {
        co_await TaleSwipe::LoadGameObjectsScripts();
        _quibScript->LoadBody(Table().quibSpriteBody);
    }

    Routine<> TaleIntro() override {
        co_await SayWithRest("intro00", 3.6f, 0.9f);
        co_await Seconds(1);
        co_await StepAside();
        _quibScript->StartEyeTracking(Card());
        for (const Feeling& feeling : kFeelings) co_await ExpressionAnimation(feeling);
        _quibScript->StopEyeTracking();

        co_await AskForOption("intro04");
        LayCardOn(Intro()->Child(_optionSelected));
        Face()->Play(_optionSelected);
        _quibScript->StartEyeTracking(Card());
        co_await MoveCard({0, 0}, 1);
        _quibScript->StopEyeTracking();
        co_await Seconds(1);
        co_await TaleSwipe::TaleIntro();
    }

    // The card grows out of the option's place, acts while it is spoken of, and shrinks back to become the option.
    Routine<> ExpressionAnimation(Feeling feeling) {
        const Ref<Node> option = Intro()->Child(feeling.name);
        LayCardOn(option);
        Face()->Play(option->name + "Play");
        const RoutineHandle voices = StartRoutine(SayInTurn(feeling));
        co_await MoveCard({0, 0}, 1);
        co_await voices;
        co_await Seconds(1);

        Face()->Play(option->name);
        co_await MoveCard(option->localPosition, 0.5f);
        option->localScale = Vec3(1);
        Utils::RenderGameObjectAndChilds(option, true);
        Utils::RenderGameObjectAndChilds(Card(), false);
        co_await Seconds(0.5);
    }

    // The child's cry, and then Quimbor's words about it.
    Routine<> SayInTurn(Feeling feeling) {
        co_await Say(feeling.expressionAudio);
        co_await Say(_quibScript, feeling.quibAudio);
    }

    void LayCardOn(Ref<Node> option) {
        Card()->SetXY(option->Position());
        Card()->Get<Sprite>()->SetSprite(option->Get<Sprite>()->Name());
        Card()->Child("Text")->Get<RichText>()->text = option->Child("Text")->Get<RichText>()->text;
    }

    Routine<> MoveCard(Vec2 place, float scale) {
        const RoutineHandle growth = StartRoutine(ScaleIntroGameObject({scale, scale, 1}, Card()->name, 5));
        co_await MoveIntroGameObject({place, Card()->localPosition.z}, Card()->name, 5);
        co_await growth;
    }

    Ref<Node> Card() const { return Intro()->Child("Expresion"); }
    Ref<SpriteAnimator> Face() const { return Card()->Child("ExpQuib")->Get<SpriteAnimator>(); }
};

QUIMBOR_COMPONENT(W01R01A00);
QUIMBOR_SLOT(W01R01A00, RPW01R01A00);

}  // namespace
}  // namespace quimbor
