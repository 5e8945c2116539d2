#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "engine/render/sprite.h"
#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

struct RPW06R01A00 : RPTaleSwipe {
    RPW06R01A00() {
        taleGameObject += "Cuento_Pomaire";
        introInstruction = "Toca lo que tú crees.";
        textQuibGameObjective = "Escucha el texto informativo y avanza.";
        audioQuibGameObjective = audiosPath + "instruction";
        audioQuibIntro = audiosPath + "introfinal";
        textAudioClips = Numbered("pomaire", 2);
        audiosIntros = Numbered("intro", 7);
        audiosOutros = Numbered("outro", 3);
        quibSpriteBody = "libro_pomaire";
    }
};

// Quimbor asks what the people of Pomaire make, and shows four pictures. A wrong one comes forward while he says why
// it is not that, and goes back so that she may choose again; the clay pots open the book about the village.
class W06R01A00 : public TaleSwipe {
protected:
    // The right picture is the sprite "option00", and it is never dealt to the first place.
    Routine<> LoadGameObjectsScripts() override {
        co_await TaleSwipe::LoadGameObjectsScripts();
        const std::vector<Ref<Node>> options = Intro()->Children();
        std::vector<std::string> numbers;
        for (int i = 0; i < std::ssize(options); ++i) numbers.push_back(Utils::AddSerialSuffix(i, 2));
        Utils::ShuffleArray(numbers);
        for (int i = 0; i < std::ssize(options); ++i) options[i]->Get<Sprite>()->SetSprite("option" + numbers[i]);
    }

    Routine<> TaleIntro() override {
        _state = INTRO;
        EnableInteractions(false);
        SetAudioTextInstruction(Table().introInstruction, Clip("intro02"));
        co_await Say(_quibScript, "intro00", 1);
        co_await Say(_quibScript, "intro01", 0.5f);
        co_await StepAside();

        float delay = 0;
        for (int i = 0; i < std::ssize(Intro()->Children()); ++i) {
            const std::string option = "Option0" + std::to_string(i);
            _quibScript->StartEyeTracking(Intro()->Child(option));
            co_await ScaleIntroGameObject(Vec3(1), option, 5, delay);
            delay += 0.25f;
            co_await Seconds(0.5f);
        }
        _quibScript->StopEyeTracking();
        co_await AskForOption("intro02");

        co_await BringChosenForward();
        co_await Say(_quibScript, "intro03", 0.5f);
        co_await OpenTheBook();
    }

    Routine<> OnOptionSelected(Ref<Node> option) override {
        EnableInteractions(false);
        StopInstructionCoroutinesKaraokes();
        co_await NextFrame();

        _optionSelected = option->name;
        const std::string sprite = option->Get<Sprite>()->Name();
        if (sprite == "option00") {
            SetAudioTextInstruction(actRes->textQuibGameObjective, Clip("QuibGameObjective"));
            Utils::EnableTk2dButtonGameObjectAndChilds(Intro(), false);
            Utils::RenderGameObjectAndChilds(Intro(), false);
            _state = AUDIO_VO;
            co_return;
        }
        co_await ExplainWrongOption(option, "intro" + Utils::AddSerialSuffix(std::stoi(sprite.substr(6)) + 3, 2));
    }

private:
    // The picture comes forward alone while Quimbor tells why it is not the answer, then goes back among the others.
    Routine<> ExplainWrongOption(Ref<Node> option, std::string clip) {
        const Vec3 place = option->localPosition, scale = option->localScale;
        Utils::RenderGameObjectAndChilds(Intro(), false);
        _quibScript->StartEyeTracking(option);
        auto growing = StartRoutine(ScaleIntroGameObject({1.5f, 1.5f, 1}, option->name, 5));
        co_await MoveIntroGameObject(Vec3(0), option->name, 5);
        co_await Seconds(0.5f);
        _quibScript->StopEyeTracking();
        co_await Say(_quibScript, clip);

        growing.Stop();
        option->localPosition = place;
        option->localScale = scale;
        Utils::RenderGameObjectAndChilds(Intro(), true);
        EnableButtons(true);
        EnableInteractions(true);
    }
};

QUIMBOR_COMPONENT(W06R01A00);
QUIMBOR_SLOT(W06R01A00, RPW06R01A00);

}  // namespace
}  // namespace quimbor
