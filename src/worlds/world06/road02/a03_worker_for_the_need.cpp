#include <numeric>

#include "activity_frame/base_game_logic.h"
#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "engine/audio/audio_source.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "karaoke/simple_karaoke.h"

namespace quimbor {
namespace {

struct RPW06R02A03 : ResourcePathsActivity {
    RPW06R02A03() {
        SetOpening("instruccion", "instruccion",
                   "Mira la imagen y toca el trabajador que realiza la actividad que se necesita.");
        backgroundColor = Color{0.627451f, 0.69411767f, 0.6509804f, 1};
        for (size_t job = 1; job <= correctIndexes.size(); ++job) {
            jobAudios.push_back(audiosPath + "job" + std::to_string(job));
            AddClipsByName({"job" + std::to_string(job)});
        }
        AddClipsByName(optionKeywords);
        AddClipsByName({"hint1", "hint2"});
    }

    Strings jobAudios;
    // The three workers offered for each job, as places in the word lists, in button order.
    std::vector<std::vector<int>> optionIndexes{{0, 1, 2}, {3, 4, 5},  {7, 3, 8}, {7, 10, 11}, {11, 7, 10}, {3, 4, 1},
                                                {2, 4, 7}, {10, 9, 4}, {5, 6, 0}, {11, 1, 8},  {9, 1, 5}};
    Strings optionWords{"recolector", "profesor", "gásfiter", "médico",    "carabinero", "carpintero",
                        "zapatero",   "bombero",  "chofer",   "jardinero", "dentista",   "campesino"};
    // The same without accents: each names the word's clip, the worker's picture and the pictures of a job.
    Strings optionKeywords{"recolector", "profesor", "gasfiter", "medico",    "carabinero", "carpintero",
                           "zapatero",   "bombero",  "chofer",   "jardinero", "dentista",   "campesino"};
    // The worker who does each job.
    std::vector<int> correctIndexes{0, 3, 7, 11, 10, 1, 4, 9, 6, 8, 5};
    std::string hint1 = audiosPath + "hint1", hint2 = audiosPath + "hint2";
};

// A picture shows something that needs doing, and three buttons show workers with their names. The child taps the one
// who does it: then the picture shows it done and the voice says who did it. Eight of the eleven jobs come, each worth
// 2 at the first tap and 1 at the second. A first miss shows a hint; after a second only the right worker stays. A
// tap on a name reads it.
class W06R02A03 : public GameLogic<RPW06R02A03> {
public:
    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Message("CheckSelection", &W06R02A03::CheckSelection);
        schema.Message("OnTextKaraoke", &W06R02A03::OnTextKaraoke);
    }

private:
    int Job() const { return _jobIndexes.at(_progress); }
    int RightWord() const { return _correctIndexes.at(Job()); }
    const std::string& RightKeyword() const { return _textKeywords.at(RightWord()); }
    void ShowPicture(const std::string& scene) { _spriteObject->Get<Sprite>()->SetSprite(RightKeyword() + scene); }

    Routine<> LoadMedia() override {
        _optionIndexes = Table().optionIndexes;
        _correctIndexes = Table().correctIndexes;
        _textOptions = Table().optionWords;
        _textKeywords = Table().optionKeywords;
        co_await GameLogic::LoadMedia();
        for (size_t job = 0; job < _correctIndexes.size(); ++job) {
            _audioJobs.push_back(Clip("job" + std::to_string(job + 1)));
        }
    }

    Routine<> LoadGameObjectsScripts() override {
        std::vector<int> jobs(_correctIndexes.size());
        std::iota(jobs.begin(), jobs.end(), 0);
        _jobIndexes = Utils::ShuffleList(jobs);
        _spriteObject = node->FindChild("Frame/Obj");
        Utils::RenderGameObjectAndChilds(_spriteObject->Parent(), false);
        for (const Ref<Node>& button : node->Child("Buttons")->Children()) {
            _buttons.push_back(button);
            Utils::RenderGameObjectAndChilds(button, false);
        }
        _quibHead = co_await BringMascot("Quimbor", Vec2{0, -248}, "Stripes");
        _quib = _quibHead->node;
        co_await GameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        EnableInteractions(false);
        _progress = 0;
        _progressLimit = 8;
        co_await GameLogic::StartActivity();
        co_await InstructAndLeave(_quibHead);
        StartRoutine(NextJob());
        Utils::RenderGameObjectAndChilds(_spriteObject->Parent(), true);
    }

    // The buttons and the names on them.
    void EnableInteractions(bool enable) override {
        EnableInteractionButtons(enable);
        GameLogic::EnableInteractions(enable);
    }

    // An option answers taps on itself and on its word.
    void EnableInteractionButtons(bool enabled) {
        for (const Ref<Node>& button : _buttons) {
            button->Get<Button>()->SetEnabled(enabled);
            button->Child(0)->Get<Button>()->SetEnabled(enabled);
        }
    }

    Routine<> NextJob() {
        if (_progress >= _progressLimit) {
            Finish();
            co_return;
        }
        BeginTurn();
        ShowPicture("C1");
        const std::vector<int>& options = _optionIndexes.at(Job());
        for (size_t place = 0; place < options.size(); ++place) {
            const Ref<Node> button = _buttons.at(place);
            button->Get<Sprite>()->SetSprite(_textKeywords.at(options[place]));
            KaraokeOf(button)->SetText(_textOptions.at(options[place]));
            Utils::RenderGameObjectAndChilds(button, true);
        }
        co_await Seconds(0.5f);
        OpenTurn();
    }

    void CheckSelection(Ref<Node> jobSelect) {
        const auto place = std::ranges::find(_buttons, jobSelect) - _buttons.begin();
        CloseTurn();
        StartRoutine(_optionIndexes.at(Job()).at(place) == RightWord() ? Correct() : Wrong());
    }

    Routine<> Correct() {
        ShowPicture("C2");
        co_await Right(0.5f);
        co_await Praise(0.5f);
        co_await StartClip(_audioJobs.at(Job())).Ended();
        ++_progress;
        co_await Seconds(1);
        StartRoutine(NextJob());
    }

    Routine<> Wrong() {
        if (co_await Miss()) {
            co_await Say("hint1", 0.5f);
            ShowPicture("Hint");
            co_await Say("hint2", 0.5f);
            co_await Seconds(1);
            ShowPicture("C1");
            co_return OpenTurn();
        }
        co_await ShowAnswer();
        ++_progress;
        co_await Seconds(1);
        StartRoutine(NextJob());
    }

    // Only the right worker stays, and the picture shows the job done.
    Routine<> ShowAnswer() override {
        for (const Ref<Node>& button : _buttons) {
            if (button->Get<Sprite>()->Name() != RightKeyword()) Utils::RenderGameObjectAndChilds(button, false);
        }
        ShowPicture("C2");
        co_await StartClip(_audioJobs.at(Job())).Ended(0.5f);
    }

    // A tap on a worker's name reads it, lighting its letters as they are said.
    Routine<> OnTextKaraoke(Ref<Node> jobText) {
        _currentKaraoke = jobText->Get<ISimpleKaraokeTMP>();
        _audSour->clip = Clip(jobText->Parent()->Get<Sprite>()->Name());
        co_await PlayCurrentKaraoke();
    }

    Routine<> PlayCurrentKaraoke() {
        Utils::StopLiveAudios();
        CloseTurn();
        const float length = _audSour->Play();
        while (Utils::LiveAudios()) {
            _currentKaraoke->SetProgress(_audSour->Position() / std::max(length, 0.01f));
            co_await NextFrame();
        }
        _currentKaraoke->SetProgress(1);
        co_await Seconds(0.5f);
        EnableInteractions(true);
        _currentKaraoke->UndoColoring();
    }

    static Ref<ISimpleKaraokeTMP> KaraokeOf(Ref<Node> button) {
        return button->Child("Text")->Get<ISimpleKaraokeTMP>();
    }

    std::vector<Ref<Node>> _buttons;
    std::vector<AudioClipRef> _audioJobs;
    std::vector<std::vector<int>> _optionIndexes;
    std::vector<int> _jobIndexes;
    Strings _textOptions, _textKeywords;
    std::vector<int> _correctIndexes;
    Ref<ISimpleKaraokeTMP> _currentKaraoke;
    Ref<Node> _spriteObject, _quib;
    Ref<QuimborHeadFront> _quibHead;
};

QUIMBOR_COMPONENT(W06R02A03);
QUIMBOR_SLOT(W06R02A03, RPW06R02A03);

}  // namespace
}  // namespace quimbor
