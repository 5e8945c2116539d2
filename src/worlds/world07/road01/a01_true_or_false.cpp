#include "activity_frame/base_game_logic.h"
#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "engine/audio/audio_source.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "karaoke/karaoke_station.h"

namespace quimbor {
namespace {

struct Statement {
    const char* text;
    bool isTrue;
};

// What the poem of the autumn wind says, and what it does not.
constexpr Statement kStatements[] = {
    {"El manzano se desviste después de la primavera.", false},
    {"El viento despeina el moño de doña Asunción.", true},
    {"El viento se mete y se cuela como serpiente.", false},
    {"Le roba el sombrero a don Barrendero.", false},
    {"Canta al oído de un niño dormido.", true},
    {"Le da volteretas a don Baldomero.", false},
    {"Desnuda al castaño, una vez al año.", true},
    {"Don Barrendero barre con esmero.", true},
    {"El viento junta las hojas doradas y rojas.", false},
    {"El viento canta canciones de cuna.", true},
    {"El viento se mete por cualquier rendija.", true},
};

struct RPW07R01A01 : ResourcePathsActivity {
    RPW07R01A01() {
        SetOpening("audiointro", "instruccion",
                   "Si la oración es verdadera, presiona la V, y si es falsa presiona la F.");
        backgroundColor = Color::Hex(0x917B50);
        quibIntro = audiosPath + "audiointro";
        for (int n = 0; const Statement& statement : kStatements) {
            answers[n] = statement.isTrue ? "True" : "False";
            textSentences.push_back(statement.text);
            const std::string number = std::to_string(n + 1);
            audioSentences.push_back(audiosPath + "audiojuego" + number);
            audioErrors.push_back(audiosPath + "juegoerror" + number);
            AddClips({{"sentence" + std::to_string(n), "audiojuego" + number},
                      {"error" + std::to_string(n), "juegoerror" + number}});
            ++n;
        }
        AddClips({{"quibIntro", "audiointro"}});
    }

    // Sentence number: "True" or "False", the names of the two buttons.
    std::map<int, std::string> answers;
    Strings textSentences, audioSentences, audioErrors;
    std::string quibIntro;
};

// Eight of the poem's eleven sentences, in a new order, once each: Quimbor's sentence is read with its letters lit,
// and the child presses the tick if the poem says so and the cross if it does not. A right answer earns 2; a wrong
// one earns nothing, and a clip tells what the poem really says. Either way the next sentence comes.
class W07R01A01 : public GameLogic<RPW07R01A01> {
public:
    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Field("_subtitles", _subtitles);
        schema.Message("ButtonCheck", &W07R01A01::ButtonCheck);
        schema.Message("ReadSentenceAgain", &W07R01A01::ReadSentenceAgain);
    }

    // The number in the table of the sentence asked now.
    int CurrentSentence() const { return _accessIndexes.at(_progress); }
    // The sentences in the order of this run.
    const std::vector<int>& Order() const { return _accessIndexes; }

protected:
    Routine<> LoadGameObjectsScripts() override {
        _progress = 0;
        _progressLimit = 8;
        _accessIndexes.clear();
        for (int n = 0; n < std::ssize(kStatements); ++n) _accessIndexes.push_back(n);
        // Every sentence leaves its place, so the first of the table is never asked first.
        Utils::ShuffleArray(_accessIndexes);

        _textObject = node->Child("TextFrame/Sentence");
        _decoObject = node->Child("DecoSprite");
        _trueGO = node->Child("OptionFrame/True");
        _falseGO = node->Child("OptionFrame/False");
        _currentKaraoke = _textObject->Get<KaraokeStation>();
        EnableOptionButtons(false);
        const Ref<Node> frame = _textObject->Parent();
        frame->SetPosition({1000, 1000, frame->Position().z});
        for (const Ref<Node>& part : {_decoObject, _trueGO, _falseGO}) Utils::RenderGameObjectAndChilds(part, false);

        const Ref<QuimborHeadFront> mascot = co_await BringMascot("Quibonomico", Vec2{0, -240}, "Stripes");
        _quib = mascot->node;
        _quibHead = mascot;
        co_await GameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        EnableInteractions(false);
        co_await GameLogic::StartActivity();

        _quibHead->PlayHappyTalk();
        co_await Say("quibIntro", 0.25f);
        _quibHead->PlayHappyShut();
        co_await InstructAndLeave(_quibHead);
        NextTurn();
    }

    void NextTurn() override { StartRoutine(LoadSentence()); }

    void EnableInteractions(bool enable) override {
        EnableOptionButtons(enable);
        GameLogic::EnableInteractions(enable);
    }

private:
    Routine<> LoadSentence() {
        BeginTurn(2, 2);
        const Ref<Node> frame = _textObject->Parent();
        frame->SetPosition({0, 120, frame->Position().z});
        _textObject->Get<RichText>()->text = Table().textSentences.at(CurrentSentence());
        for (const Ref<Node>& part : {_decoObject, _trueGO, _falseGO}) Utils::RenderGameObjectAndChilds(part, true);
        co_await Seconds(0.2f);
        _cRoutine = StartRoutine(PlaySentenceKaraoke());
    }

    // The buttons sleep while the sentence is read, and wake when it has been heard.
    Routine<> PlaySentenceKaraoke() {
        _state = AUDIO_VO;
        EnableInteractions(false);
        _menuBar->ShowInstructions(false);
        const int k = CurrentSentence();
        _currentKaraoke->archivoSubtitulo = _subtitles.at(k);
        co_await _currentKaraoke->LoadSubtitle();
        co_await Seconds(0.25f);
        _audSour->clip = Clip("sentence" + std::to_string(k));
        co_await _currentKaraoke->StartSubtitlingPerCharacter(_audSour);
        co_await While([this] { return _audSour->IsPlaying(); });
        co_await Seconds(0.3f);
        _currentKaraoke->UndoColoring();
        OpenTurn();
    }

    // A press on the sentence reads it again.
    void ReadSentenceAgain() {
        if (_state != GAME) return;
        StopInstructionCoroutinesKaraokes();
        _currentKaraoke->UndoColoring();
        _cRoutine = StartRoutine(PlaySentenceKaraoke());
    }

    void ButtonCheck(Ref<Node> target) {
        CloseTurn();
        _currentKaraoke->UndoColoring();
        const bool right = target->name == Table().answers.at(CurrentSentence());
        StartRoutine(right ? Correct() : Wrong());
    }

    Routine<> Correct() {
        co_await Right();
        co_await Praise(1);
        co_await NextOrFinish();
    }

    // One answer a sentence: a wrong one earns nothing, and is told what the poem says.
    Routine<> Wrong() {
        co_await Miss(0, 2);
        co_await Say("error" + std::to_string(CurrentSentence()), 1);
        co_await NextOrFinish();
    }

    void EnableOptionButtons(bool enable) {
        for (const Ref<Node>& button : {_trueGO, _falseGO, _textObject}) button->Get<Button>()->SetEnabled(enable);
        _textObject->Get<BoxCollider>()->SetEnabled(enable);
    }

    std::vector<std::shared_ptr<const TextAsset>> _subtitles;
    std::vector<int> _accessIndexes;
    Ref<KaraokeStation> _currentKaraoke;
    Ref<QuimborHeadFront> _quibHead;
    Ref<Node> _quib, _trueGO, _falseGO, _textObject, _decoObject;
};

QUIMBOR_COMPONENT(W07R01A01);
QUIMBOR_SLOT(W07R01A01, RPW07R01A01);

}  // namespace
}  // namespace quimbor
