#include <array>

#include "activity_frame/attention.h"
#include "activity_frame/base_game_logic.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "karaoke/karaoke_station.h"
#include "karaoke/simple_karaoke.h"

namespace quimbor {
namespace {

struct RPW07R02A03 : ResourcePathsActivity {
    RPW07R02A03() {
        SetOpening("instruccion", "instruccion",
                   "Escucha la adivinanza y elige la alternativa correcta presionando la huella de Quimbor.");
        backgroundColor = Color::Hex(0xFFFFCC);
        for (size_t r = 1; r <= optionIndexes.size(); ++r) {
            const std::string name = "riddle" + std::to_string(r);
            audioRiddles.push_back(audiosPath + name);
            clips[name] = audioRiddles.back();
        }
        for (const std::string& keyword : answerKeywords) {
            audioWords.push_back(audiosPath + keyword);
            clips[keyword] = audioWords.back();
        }
        quibIntro = audiosPath + "quibintro";
        quibOutro = audiosPath + "quiboutro";
        hint = audiosPath + "hint";
        clips.insert({{"quibIntro", quibIntro}, {"quibOutro", quibOutro}, {"hint", hint}});
    }

    // By riddle: its three options in answerWords, the answer first.
    std::vector<std::array<int, 3>> optionIndexes{{5, 1, 3}, {0, 5, 8},  {3, 9, 5}, {4, 3, 10}, {6, 8, 4},
                                                  {8, 5, 0}, {10, 5, 6}, {1, 5, 4}, {2, 1, 6},  {7, 4, 5}};
    Strings audioRiddles;
    Strings answerWords{"El arco iris", "Las estrellas",      "El hielo", "Las hojas", "La lluvia", "La nube",
                        "El rocío",     "El muñeco de nieve", "El sol",   "El tiempo", "El viento"};
    // Each names its word's clip.
    Strings answerKeywords{"arcoiris", "estrellas", "hielo", "hojas",  "lluvia", "nube",
                           "rocio",    "snowman",   "sol",   "tiempo", "viento"};
    Strings audioWords;
    std::string quibIntro, quibOutro, hint;
};

// Weather riddles. A riddle is read while its letters light up, and three options each carry a paw: the child presses
// the paw of the answer, at any time. A word is read when tapped, and the riddle again when its text is tapped. After a
// first miss the answer's element in the landscape moves as a clue; after a right answer, or a second miss, it moves
// and the answer is said. Eight of the ten riddles come, each worth 2 at the first press and 1 at the second.
class W07R02A03 : public GameLogic<RPW07R02A03> {
public:
    // By riddle.
    std::vector<std::shared_ptr<const TextAsset>> _subtitles;

    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Field("_subtitles", _subtitles);
        schema.Message("ButtonKaraoke", &W07R02A03::ButtonKaraoke);
        schema.Message("ButtonWord", &W07R02A03::ButtonWord);
        schema.Message("ButtonCheck", &W07R02A03::ButtonCheck);
    }

private:
    static constexpr int kStars = 7, kWind = 6;
    static constexpr Color kDefaultSubtitlingColor = colors::kRed;
    static constexpr Color kMaskedSubtitleColor = colors::kBlack;

    int Riddle() const { return _riddleIndexes.at(_progress); }
    Ref<Node> RiddleText() const { return _textFrame->Child(0); }
    static Ref<RichText> WordOf(Ref<Node> option) { return option->Child("Text")->Get<RichText>(); }
    std::string KeywordOf(Ref<Node> option) const { return _answerTranslator.at(WordOf(option)->text); }

    Routine<> LoadGameObjectsScripts() override {
        _answerWords = Table().answerWords;
        _answerKeywords = Table().answerKeywords;
        _optionIndexes = Table().optionIndexes;
        _riddleIndexes = Utils::ShuffleList(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        for (size_t i = 0; i < _answerWords.size(); ++i) _answerTranslator[_answerWords[i]] = _answerKeywords[i];
        for (int r = 1; r <= std::ssize(_optionIndexes); ++r)
            _audioRiddles.push_back(Clip("riddle" + std::to_string(r)));

        _textFrame = node->Child("TextFrame");
        _optionContainer = node->Child("OptionFrame");
        _highlight = node->Child("Highlight");
        _solutionContainer = node->Child("Solutions");
        // The landscape stands behind the mascot from the start; only its riddles' things wait for the game.
        _nightSkyObject = node->Child("Backgrounds")->Child("SkyFG");
        Utils::RenderGameObjectAndChilds(_solutionContainer, false);
        for (const Ref<Node>& option : _optionContainer->Children()) {
            _options.push_back(option);
            Utils::RenderGameObjectAndChilds(option, false);
        }
        _highlight->Get<Renderer>()->visible = false;

        _mascot = co_await BringMascot("Quib", Vec2{0, -248}, "Stripes");
        _quib = _mascot->node;
        co_await GameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        EnableOptionButtons(false);
        EnableInteractions(false);
        _progress = 0;
        _progressLimit = 8;
        Utils::RenderGameObjectAndChilds(_textFrame, false);
        co_await GameLogic::StartActivity();

        co_await Seconds(0.5f);
        co_await Say(_mascot, "quibIntro");
        co_await InstructAndLeave(_mascot, 2);

        _currentRiddleKaraoke = RiddleText()->Get<KaraokeStation>();
        Utils::RenderGameObjectAndChilds(_solutionContainer, true);
        Utils::RenderGameObjectAndChilds(_textFrame, true);
        NextTurn();
    }

    void NextTurn() override { StartRoutine(NextRiddle()); }

    Routine<> NextRiddle() {
        BeginTurn();
        _highlight->SetPosition({1000, 1000, _highlight->Position().z});
        const int r = Riddle();
        std::array<int, 3> options = _optionIndexes.at(r);
        _correctIndex = options[0];
        EnableInteractions(false);
        // Every option leaves its place, so the answer is never first.
        Utils::ShuffleArray(options);
        _storedAudioRiddle = _audioRiddles.at(r);
        _currentRiddleKaraoke->archivoSubtitulo = _subtitles.at(r);
        for (size_t k = 0; k < _options.size(); ++k) {
            const std::string& word = _answerWords.at(options.at(k));
            WordOf(_options[k])->text = word;
            if (word == _answerWords.at(_correctIndex)) _correctObject = _options[k];
        }
        for (const Ref<Node>& option : _options) Utils::RenderGameObjectAndChilds(option, true);
        _highlight->Get<Renderer>()->visible = false;
        _currentRiddleKaraokeSequence = StartRoutine(ReadRiddleAndAnswers());
        co_return;
    }

    // A child who cannot read yet hears each answer too, as it lights up, after the riddle.
    Routine<> ReadRiddleAndAnswers() {
        co_await RiddleKaraoke(RiddleText(), _storedAudioRiddle);
        for (const Ref<Node>& option : _options) co_await ReadWord(option);
    }

    // While the riddle is read only the paws answer.
    Routine<> RiddleKaraoke(Ref<Node> karaokeContainer, AudioClipRef inputAudio) {
        co_await NextFrame();
        _state = AUDIO_VO;
        EnableOptionButtons(true);
        for (const Ref<Node>& option : _options) option->Get<Button>()->SetEnabled(false);
        karaokeContainer->Get<Collider>()->SetEnabled(false);
        karaokeContainer->Get<Button>()->SetEnabled(false);
        _currentRiddleKaraoke = karaokeContainer->Get<KaraokeStation>();
        _currentRiddleKaraoke->karaokeColor = kDefaultSubtitlingColor;
        co_await _currentRiddleKaraoke->LoadSubtitle();
        _audSour->clip = std::move(inputAudio);
        co_await _currentRiddleKaraoke->StartSubtitlingPerCharacter(_audSour);
        co_await While([this] { return _audSour->IsPlaying(); });
        co_await Seconds(0.5f);
        _currentRiddleKaraoke->UndoColoring();
        AwaitAnswer();
    }

    // Every button answers: paws, words, the riddle and the mascot.
    void AwaitAnswer() {
        EnableOptionButtons(true);
        OpenTurn();
    }

    void ButtonKaraoke(Ref<Node> origin) {
        if (_state != GAME) return;
        origin->Get<Collider>()->SetEnabled(false);
        CloseInput();
        _currentRiddleKaraokeSequence = StartRoutine(RiddleKaraoke(RiddleText(), _storedAudioRiddle));
    }

    void ButtonWord(Ref<Node> button) {
        if (_state != GAME) return;
        CloseInput();
        StartRoutine(ReadWord(button));
    }

    Routine<> ReadWord(Ref<Node> option) {
        _state = AUDIO_VO;
        co_await OptionWordKaraoke(option);
        AwaitAnswer();
    }

    // The word lights up as its clip plays.
    Routine<> OptionWordKaraoke(Ref<Node> karaokeContainer) {
        const Ref<Node> text = karaokeContainer->Child("Text");
        _audSour->clip = Clip(KeywordOf(karaokeContainer));
        _currentWordKaraoke = text->Get<ISimpleKaraokeTMP>();
        _currentWordKaraoke->SetText(text->Get<RichText>()->text);
        Utils::StopLiveAudios();
        _audSour->Play();
        while (Utils::LiveAudios()) {
            const float length = _audSour->clip ? _audSour->clip->Length() : 0;
            if (length > 0) _currentWordKaraoke->SetProgress(_audSour->Position() / length);
            co_await NextFrame();
        }
        _currentWordKaraoke->SetProgress(1);
        co_await Seconds(0.5f);
        _currentWordKaraoke->UndoColoring();
        co_await Seconds(0.25f);
    }

    // A paw also answers while the riddle is still being read.
    void ButtonCheck(Ref<Node> button) {
        if (_state != GAME && _state != AUDIO_VO) return;
        _menuBar->ShowInstructions(false);
        StartRoutine(button->name == _correctObject->name ? Correct() : Wrong());
    }

    Routine<> Correct() {
        _state = CORRECT;
        Utils::StopLiveAudios();
        co_await StopCurrentSubtitledKaraoke();
        CloseInput();
        co_await Right(0.25f);
        co_await Praise(1);
        StartRoutine(ClueAnimation(Riddle()));
        co_await Say(KeywordOf(_correctObject));
        co_await Seconds(3);
        co_await NextOrFinish();
    }

    Routine<> Wrong() {
        _state = ERROR;
        Utils::StopLiveAudios();
        co_await StopCurrentSubtitledKaraoke();
        CloseInput();
        if (co_await Miss(0.25f)) {
            co_await Say("hint", 0.25f);
            StartRoutine(ClueAnimation(Riddle()));
            co_await Seconds(3);
            // She answers again; the riddle is read again only if she taps it.
            co_return AwaitAnswer();
        }
        co_await ShowAnswer();
        co_await Seconds(3);
        co_await NextOrFinish();
    }

    // The right option blinks, its element moves and its word is said.
    Routine<> ShowAnswer() override {
        const Vec3 at = _correctObject->Child(1)->Position();
        _highlight->SetPosition({at.x, at.y, _highlight->Position().z});
        co_await Seconds(0.25f);
        StartRoutine(Blink(_highlight->Get<Renderer>(), 10, 0.2f));
        StartRoutine(ClueAnimation(Riddle()));
        co_await Say(KeywordOf(_correctObject));
    }

    // The letters still to colour of the word being read take black, so that none is left red.
    Routine<> StopCurrentSubtitledKaraoke() {
        _currentRiddleKaraoke->karaokeColor = kMaskedSubtitleColor;
        std::exchange(_currentRiddleKaraokeSequence, {}).Stop();
        _audSour->Stop();
        _currentRiddleKaraoke->UndoColoring();
        if (_currentWordKaraoke) _currentWordKaraoke->UndoColoring();
        co_await NextFrame();
    }

    // The night sky and the stars fade in and out; the wind blows its leaves away; any other element pulses.
    Routine<> ClueAnimation(int riddle) {
        co_await NextFrame();
        const Ref<Node> element = _solutionContainer->Child(riddle);
        if (riddle == kStars) {
            const std::array<Ref<Sprite>, 2> sprites{element->Get<Sprite>(), _nightSkyObject->Get<Sprite>()};
            co_await FadeTo(sprites, 1);
            co_await Seconds(1);
            co_await FadeTo(sprites, 0);
        } else if (riddle == kWind) {
            const Ref<Node> gust = element->Child(0);
            Tween::MoveTo(gust, Vec3(1000, 0, gust->Position().z), {.time = 2, .ease = Ease::InOutExpo});
            co_await Seconds(2.75f);
            gust->localPosition = Vec3(0);
        } else {
            co_await ScaleSprite(element);
        }
    }

    // Each frame for a second, the alpha moves towards `alpha` by the part of the second that has passed.
    static Routine<> FadeTo(std::array<Ref<Sprite>, 2> sprites, float alpha) {
        for (float elapsed = 0; elapsed < 1;) {
            co_await NextFrame();
            elapsed += Time::Delta();
            for (const Ref<Sprite>& sprite : sprites) {
                sprite->color = colors::kWhite.WithAlpha(Lerp(sprite->color.a, alpha, std::min(elapsed, 1.0f)));
            }
        }
    }

    static Routine<> ScaleSprite(Ref<Node> objectReference) {
        co_await PulseTimes(objectReference, 5, {.scale = Vec2(1.4f), .half = 0.35f});
    }

    // Paws, words and the riddle's text, each with its collider.
    void EnableOptionButtons(bool enable) {
        for (const Ref<Node>& option : _options) {
            option->Get<Button>()->SetEnabled(enable);
            const Ref<Node> paw = option->Child("PawButton");
            paw->Get<Button>()->SetEnabled(enable);
            paw->Get<Collider>()->SetEnabled(enable);
        }
        RiddleText()->Get<Button>()->SetEnabled(enable);
        RiddleText()->Get<Collider>()->SetEnabled(enable);
    }

    // From a press until she may answer again: no option, no riddle and no mascot.
    void CloseInput() {
        EnableOptionButtons(false);
        CloseTurn();
    }

    std::map<std::string, std::string> _answerTranslator;
    std::vector<Ref<Node>> _options;
    Strings _answerWords, _answerKeywords;
    std::vector<std::array<int, 3>> _optionIndexes;
    std::vector<int> _riddleIndexes;
    std::vector<AudioClipRef> _audioRiddles;
    AudioClipRef _storedAudioRiddle;
    Ref<KaraokeStation> _currentRiddleKaraoke;
    Ref<ISimpleKaraokeTMP> _currentWordKaraoke;
    RoutineHandle _currentRiddleKaraokeSequence;
    Ref<Node> _textFrame, _optionContainer, _highlight, _quib, _correctObject;
    Ref<Node> _solutionContainer, _nightSkyObject;
    Ref<QuimborHeadFront> _mascot;
    int _correctIndex = 0;
};

QUIMBOR_COMPONENT(W07R02A03);
QUIMBOR_SLOT(W07R02A03, RPW07R02A03);

}  // namespace
}  // namespace quimbor
