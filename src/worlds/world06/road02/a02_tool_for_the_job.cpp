#include "activity_frame/base_game_logic.h"
#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "engine/input/button.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace quimbor {
namespace {

struct RPW06R02A02 : ResourcePathsActivity {
    RPW06R02A02() {
        SetOpening("instruccion", "instruccion", "Toca el instrumento que corresponde.");
        AddClipsByName({"error2"});
    }

    std::string error2 = audiosPath + "error2";
    // The tool of each job. Tools 07, 08 and 09 belong to none and are only ever wrong.
    StringMap jobTools{{"01", "14"}, {"02", "11"}, {"03", "13"}, {"04", "06"}, {"05", "04"}, {"06", "01"},
                       {"07", "10"}, {"08", "05"}, {"09", "02"}, {"10", "15"}, {"11", "12"}, {"12", "03"}};
    Strings toolIndexes{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15"};
    Strings jobIndexes{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    // Places in jobIndexes.
    std::vector<int> gameIndexes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
};

// A worker stands in the frame and the buttons show tools; the child taps the worker's own. Eight of the twelve
// workers come, each worth 2 at the first tap and 1 at the second; after a second miss the right tool blinks under a
// highlight and the next worker comes. The right tool is never on the first button.
class W06R02A02 : public GameLogic<RPW06R02A02> {
public:
    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Message("CheckSelection", &W06R02A02::CheckSelection);
    }

    // The tool id that a tool button shows: its sprite is "tool" + id.
    static std::string ToolOf(Ref<Node> button) { return button->Get<Sprite>()->Name().substr(4, 2); }

private:
    // The job shown now, and its tool.
    const std::string& CurrentJob() const { return _jobIndexes.at(_gameIndexes.at(_progress)); }
    const std::string& CurrentTool() const { return _jobTools.at(CurrentJob()); }

    Routine<> LoadMedia() override {
        _jobTools = Table().jobTools;
        _toolIndexes = Table().toolIndexes;
        _jobIndexes = Table().jobIndexes;
        _gameIndexes = Table().gameIndexes;
        co_await GameLogic::LoadMedia();
    }

    Routine<> LoadGameObjectsScripts() override {
        _gameIndexes = Utils::ShuffleList(_gameIndexes);
        _spriteObject = node->FindChild("Frame/Obj");
        Utils::RenderGameObjectAndChilds(_spriteObject->Parent(), false);
        _buttonFrame = node->Child("Buttons");
        Utils::RenderGameObjectAndChilds(_buttonFrame, false);
        _highlight = node->Child("Highlight");
        _highlight->Get<Renderer>()->visible = false;
        _buttons = _buttonFrame->Children();

        const Ref<QuimborHeadFront> mascot = co_await BringMascot("Quimbor", Vec2{0, -248}, "Stripes");
        _quib = mascot->node;
        _quibHead = mascot;
        co_await GameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        EnableInteractions(false);
        _progress = 0;
        _progressLimit = 8;
        co_await GameLogic::StartActivity();
        co_await InstructAndLeave(_quibHead);
        Utils::RenderGameObjectAndChilds(_spriteObject->Parent(), true);
        Utils::RenderGameObjectAndChilds(_buttonFrame, true);
        _highlight->Get<Renderer>()->visible = false;
        StartRoutine(NextTool());
    }

    void EnableInteractions(bool enable) override {
        EnableinteractionButtons(enable);
        GameLogic::EnableInteractions(enable);
    }

    void EnableinteractionButtons(bool enabled) {
        for (const Ref<Node>& button : _buttons) button->Get<Button>()->SetEnabled(enabled);
    }

    Routine<> NextTool() {
        Strings selectable = _toolIndexes;
        if (_progress >= _progressLimit) {
            Finish();
            co_return;
        }
        BeginTurn();
        _highlight->SetPosition({1000, 1000, _highlight->Position().z});
        // The right tool and as many others, all different, then shuffled so that none keeps its place.
        const std::string& job = CurrentJob();
        std::vector<std::string> tools{CurrentTool()};
        std::erase(selectable, CurrentTool());
        while (tools.size() < _buttons.size() && !selectable.empty()) {
            const int pick = Random::Range(0, static_cast<int>(selectable.size()));
            tools.push_back(selectable.at(pick));
            selectable.erase(selectable.begin() + pick);
        }
        Utils::ShuffleArray(tools);
        _spriteObject->Get<Sprite>()->SetSprite("job" + job);
        for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i]->Get<Sprite>()->SetSprite("tool" + tools.at(i));
        OpenTurn();
    }

    void CheckSelection(Ref<Node> toolSelect) {
        CloseTurn();
        StartRoutine(ToolOf(toolSelect) == CurrentTool() ? Correct() : Wrong());
    }

    Routine<> Correct() {
        co_await Right(0.5f);
        co_await Praise(0.5f);
        co_await Seconds(1);
        ++_progress;
        StartRoutine(NextTool());
    }

    Routine<> Wrong() {
        if (co_await Miss(0.5f)) {
            co_await Say("QuibTryAgain");
            co_return OpenTurn();
        }
        co_await ShowAnswer();
    }

    Routine<> ShowAnswer() override {
        for (const Ref<Node>& button : _buttons) {
            if (ToolOf(button) != CurrentTool()) continue;
            _highlight->SetPosition({button->Position().x, button->Position().y, _highlight->Position().z});
            _highlight->Get<Sprite>()->SetSprite("highlight" + CurrentTool());
            break;
        }
        co_await Say("error2", 0.5f);
        StartRoutine(HighlightLoop());
        ++_progress;
        co_await Seconds(2.5f);
        StartRoutine(NextTool());
    }

    Routine<> HighlightLoop() {
        const Ref<Renderer> highlight = _highlight->Get<Renderer>();
        for (int blink = 0; blink < 7; ++blink) {
            highlight->visible = true;
            co_await Seconds(0.15f);
            highlight->visible = false;
            co_await Seconds(0.15f);
        }
    }

    StringMap _jobTools;
    std::vector<Ref<Node>> _buttons;
    Strings _toolIndexes, _jobIndexes;
    std::vector<int> _gameIndexes;
    Ref<Node> _spriteObject, _buttonFrame, _highlight, _quib;
    Ref<QuimborHeadFront> _quibHead;
};

QUIMBOR_COMPONENT(W06R02A02);
QUIMBOR_SLOT(W06R02A02, RPW06R02A02);

}  // namespace
}  // namespace quimbor
