#include <array>

#include "activity_frame/base_game_logic.h"
#include "core/utils/collections.h"
#include "core/utils/numbers.h"
#include "core/utils/objects.h"
#include "core/utils/text.h"
#include "engine/audio/audio_source.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "karaoke/karaoke_station.h"
#include "karaoke/simple_karaoke.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// Who a conclusion is about: its subject clip, and the sprites that stand for the duck or ducks in its text.
struct Subject {
    const char* clip;
    const char* sprites;
};
constexpr Subject kVovaroza{"vovaroza", "<sprite name=vovaroza>"};
constexpr Subject kVaduvoze{"vaduvoze", "<sprite name=vaduvoze>"};
constexpr Subject kBothDucks{"vovarozachon", "<sprite name=vovaroza> y <sprite name=vaduvoze>"};

// One conclusion of the tale: about whom, read along with which clip, beside which picture, its three words and the
// right one (indexes into the table's words).
struct Conclusion {
    Subject subject;
    const char* reading;
    const char* verb;
    const char* picture;
    std::array<int, 3> options;
    int right;
};

// The ducks' tale in six conclusions. The words are those of the table: 0 amistosos .. 15 violento.
constexpr std::array<Conclusion, 6> kConclusions{{
    {kVovaroza, "esoDemuestra", "es muy", "relato6", {14, 4, 2}, 14},
    {kVaduvoze, "esoDemuestra", "es muy", "relato3", {7, 8, 5}, 7},
    {kVaduvoze, "esoDemuestra", "es muy", "relato5", {15, 1, 12}, 15},
    {kVaduvoze, "esoDemuestra", "es muy", "relato4", {13, 3, 5}, 3},
    {kVovaroza, "esoDemuestra", "es muy", "relato9", {9, 6, 13}, 13},
    {kBothDucks, "noSon", "no son", "relato9", {10, 0, 11}, 10},
}};

// The clips that are played by name, and the file of each, in the activity's sound folder.
constexpr std::array<std::pair<const char*, const char*>, 20> kSingleClips{{
    {"esoDemuestra", "_estodemuestra"},
    {"esoDemuestra_vaduvoze", "_estodemuestra_vaduvoze"},
    {"noSon", "_noson"},
    {"preInstruccion", "preinstruccion"},
    {"postInstruccion", "instruccion"},
    {"vovaroza", "vovaroza"},
    {"vaduvoze", "vaduvoze"},
    {"vovarozachon", "vovarozachon"},
    {"errorWarning", "errorwarning"},
    {"mistake", "_mistake"},
    {"introPersonaje", "_intropersonaje"},
    {"intro1Alt", "_intro1alt"},
    {"intro2", "_intro2"},
    {"intro3", "_intro3"},
    {"intro4", "_intro4"},
    {"outro", "_outro1"},
    {"introCorrect1", "_introcorrect1"},
    {"introCorrect2", "_introcorrect2"},
    {"introVillain", "_introvillain"},
    {"introSolution", "_introsolution"},
}};

// The hero traits: the sixteen words, the six conclusions with their gaps, and every clip.
struct RPW08R01A02 : ResourcePathsActivity {
    RPW08R01A02() {
        SetOpening("instruccion", "instruccion", "Toca al héroe del cuento.");
        for (const std::string& word : words) {
            const std::string key = Utils::NormalizeString(word);
            wordAudios[key] = audiosPath + key;
            wordExplanationAudios[key + "Exp"] = audiosPath + key + "exp";
            AddClips({{key, key}, {key + "Exp", key + "exp"}});
        }
        for (int s = 0; const Conclusion& conclusion : kConclusions) {
            const std::string number = std::to_string(++s);
            sentenceConnectors.push_back({conclusion.subject.clip, conclusion.reading});
            spriteNames.push_back(conclusion.picture);
            optionIndexes.push_back(conclusion.options);
            correctIndexes.push_back(conclusion.right);
            const std::string opening =
                fmt::format("Esto demuestra que {} \n\n{} ", conclusion.subject.sprites, conclusion.verb);
            sentenceTexts.push_back(opening + words.at(conclusion.right) + ".");
            sentenceTextsDropZone.push_back(opening + "<sprite name=dropzone> .");
            for (auto [list, name] : {std::pair{&sentenceAudios, "_sentence"}, std::pair{&correctAudios, "_correct"},
                                      std::pair{&solutionAudios, "_solution"}}) {
                list->push_back(name + number);
                AddClipsByName({name + number});
            }
        }
        for (const auto& [key, file] : kSingleClips) AddClips({{key, file}});
    }

    std::string postTextGameObjective = "Arrastra la palabra que falta para completar la oración.";
    Strings words{"amistosos",   "cariñoso",      "egoísta",    "envidioso", "flojo",      "generoso",
                  "injusto",     "irresponsable", "ordenado",   "orgulloso", "rencorosos", "respetuosos",
                  "responsable", "solidario",     "trabajador", "violento"};
    // By the word without accents, and by that key with "Exp" for its explanation.
    StringMap wordAudios, wordExplanationAudios;
    // By conclusion: its subject clip and its read-along clip.
    std::vector<std::array<std::string, 2>> sentenceConnectors;
    Strings spriteNames, sentenceTexts, sentenceTextsDropZone;
    std::vector<std::array<int, 3>> optionIndexes;
    std::vector<int> correctIndexes;
    // Clip keys by conclusion: the story moment, the praise of the right word, and the answer given.
    Strings sentenceAudios, correctAudios, solutionAudios;
};

constexpr Vec3 kAway{1000, 1000, 0};
constexpr Vec2 kFramePlace{-280, 10};
// A card let go this near its start was only tapped.
constexpr float kTapRange = 20;
constexpr int kSentences = 6;
constexpr Color kReadingColor{1, 0, 0, 1};
constexpr Color kMaskedColor{0, 0, 0, 1};

void SetTouchable(Ref<Node> node, bool on) {
    if (const Ref<Collider> collider = node->Get<Collider>()) collider->SetEnabled(on);
    if (const Ref<Button> button = node->Get<Button>()) button->SetEnabled(on);
}

// First the child taps the hero of the ducks' tale, Vovaroza: 4 points at once, 2 at the second try. Then six
// conclusions of the tale come in a new order, each beside its picture: "Esto demuestra que" the duck "es muy" and a
// gap, with three word cards under it. She drags the word that fills the gap, for 2 at the first try and 1 at the
// second; after two wrong words the right card blinks and the answer is told. A card that is only tapped reads its
// word, and once she has missed, explains it.
class W08R01A02 : public GameLogic<RPW08R01A02> {
public:
    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Field("_subtitles", _subtitles);
        schema.Message("OnDuckSelection", &W08R01A02::OnDuckSelection);
        schema.Message("OnFrameButton", &W08R01A02::OnFrameButton);
        schema.Message("OnTextKaraoke", &W08R01A02::OnTextKaraoke);
    }

protected:
    // The conclusion asked now, by its place in the table; the last one once all are answered.
    int Current() const { return _sentenceIndexes.at(std::min(_progress, kSentences - 1)); }

    Routine<> LoadGameObjectsScripts() override {
        _sentenceIndexes = Utils::ShuffleList(std::vector{0, 1, 2, 3, 4, 5});
        _dragDrop = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _dragDrop, &W08R01A02::OnDropDraggable, &W08R01A02::OnDragStart);
        _dragDrop->enable = false;

        _textRectangle = node->Child("TextRectangle");
        _textContainer = _textRectangle->Child(0);
        _sentenceKaraoke = _textContainer->Get<KaraokeStation>();
        _spriteFrame = node->Child("Frame");
        _spriteFrameRef = _spriteFrame->Child("SpriteImage")->Get<Sprite>();
        _dragHighlight = node->Child("DragHighlight");
        _introContainer = node->Child("IntroContainer");
        _ducksContainer = _introContainer->Child("DuckSelection");
        _vovaroza = _ducksContainer->Child("Vovaroza");
        _vaduvoze = _ducksContainer->Child("Vaduvoze");
        _personajeLabel = _introContainer->Child("PersonajeLabel");
        _introBG = _introContainer->Child("IntroBG");
        _dimVeil = _introContainer->Child("DimVeil");
        Utils::RenderGameObjectAndChilds(_introContainer, false);
        Utils::RenderGameObjectAndChilds(_textRectangle, false);
        Utils::RenderGameObjectAndChilds(_personajeLabel, true);
        for (const Ref<Node>& touchable : {_vovaroza, _vaduvoze, _textContainer}) SetTouchable(touchable, false);
        for (const Ref<Node>& card : node->Child("Drags")->Children()) {
            _drags.push_back(card);
            card->tag = kDraggableTag;
            Utils::RenderGameObjectAndChilds(card, false);
        }

        _quib = co_await BringMascot("QuibDuck", Vec2{0, -240}, "Stripes");
        co_await GameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        SetAudioTextInstruction(Table().textQuibGameObjective, Clip("preInstruccion"));
        _progress = 0;
        _progressLimit = kSentences;
        _state = INTRO;
        co_await GameLogic::StartActivity();
        _scoreScreen->perfectScore = Clips({"QuibGreatWork", "outro", "QuibPressFlashingArrow"});
        _scoreScreen->goodScore = Clips({"QuibYouDidIt", "outro", "QuibPressFlashingArrow"});
        _menuBar->EnableQuibButton(false);
        SetTouchable(_spriteFrame, false);
        co_await Seconds(0.25f);

        co_await Say(_quib, "introPersonaje", 0.45f);
        StartRoutine(ShowIntroBackground(0.9f, 2));
        co_await Say(_quib, "intro1Alt", 0.45f);
        StartRoutine(ShowDucks(0.7f, 1));
        StartRoutine(OnDimVeil(false, 0.6f, 1.1f));
        co_await Say(_quib, "intro2", 0.45f);
        _quib->StopEyeTracking();
        co_await Say(_quib, "intro3", 0.45f);
        _quib->PlayHappyTalk();
        co_await GiveInstruction();
        _quib->PlayHappyShut();
        co_await Seconds(1);
        _menuBar->ShowInstructions(false);
        BeginTurn(4, 2);
        AwaitDuck();
    }

    // The ducks wait for her tap.
    void AwaitDuck() {
        _state = GAME;
        _menuBar->EnableQuibButton(true);
        SetTouchable(_vovaroza, true);
        SetTouchable(_vaduvoze, true);
    }

    void OnDuckSelection(Ref<Node> origin) {
        if (_state != GAME) return;
        Utils::StopLiveAudios();
        _menuBar->EnableQuibButton(false);
        _menuBar->ShowInstructions(false);
        SetTouchable(_vovaroza, false);
        SetTouchable(_vaduvoze, false);
        _state = INTRO;
        StartRoutine(origin->name == "Vovaroza" ? CorrectDuck() : WrongDuck());
    }

    Routine<> CorrectDuck() {
        const bool atOnce = TurnPoints() == 4;
        co_await Right(0.75f);
        StartRoutine(AnimateDuckSolution());
        co_await Say(_quib, atOnce ? "introCorrect1" : "introCorrect2", 1);
        co_await Tween::ScaleTo(_vovaroza, 0, {.time = 1});
        co_await ContinueActivityIntro();
    }

    Routine<> WrongDuck() {
        if (co_await Miss()) {
            Log::Info("Second Chance!");
            co_await Say(_quib, "mistake", 0.25f);
            co_await Say(_quib, "introVillain", 0.25f);
            co_await Say(_quib, "QuibTryAgain");
            co_return AwaitDuck();
        }
        Log::Info("Bypassing to next activity section");
        StartRoutine(AnimateDuckSolution());
        co_await Say(_quib, "introSolution", 1);
        co_await Tween::ScaleTo(_vovaroza, 0, {.time = 1});
        co_await ContinueActivityIntro();
    }

    // The villain goes, and the hero grows.
    Routine<> AnimateDuckSolution() {
        co_await Seconds(0.75f);
        Tween::ScaleTo(_vaduvoze, 0, {.time = 1});
        co_await Seconds(0.25f);
        Tween::ScaleTo(_vovaroza, 1.3f, {.time = 1});
    }

    // The intro scenery goes, and the sentences come.
    Routine<> ContinueActivityIntro() {
        co_await Say(_quib, "intro4", 0.25f);
        for (const Ref<Node>& part : {_vovaroza, _vaduvoze, _personajeLabel}) part->Get<Renderer>()->visible = false;
        Tween::MoveTo(_quib->node, Vec3{0, -1000, _quib->node->Position().z}, {.time = 1, .ease = Ease::InOutQuad});
        StartRoutine(HideIntroBackground(0.06f, 1));
        StartRoutine(OnDimVeil(true, 0.06f, 1));
        SetAudioTextInstruction(Table().postTextGameObjective, Clip("postInstruccion"));
        co_await Seconds(1.15f);

        BeginTurn();
        StartRoutine(LoadSentence());
        _textRectangle->Get<Renderer>()->visible = true;
        _spriteFrame->SetPosition({kFramePlace, _spriteFrame->Position().z});
        for (const Ref<Node>& card : _drags) Utils::RenderGameObjectAndChilds(card, true);
        co_await Seconds(0.1f);
        co_await GiveInstruction();
        co_await Seconds(1);
        _menuBar->ShowInstructions(false);
        co_await Seconds(1);
        _initActivityObjective = false;
    }

    void NextTurn() override { StartRoutine(LoadSentence()); }

    const std::array<std::string, 2>& Connectors() const { return Table().sentenceConnectors.at(Current()); }
    // The read-along says the duck's name where its picture stands, so a duck with a reading of its own has its clip.
    std::string ReadingClip() const {
        const auto& [subject, reading] = Connectors();
        const std::string own = reading + "_" + subject;
        return _activityAudios.contains(own) ? own : reading;
    }
    Ref<Node> LabelOf(Ref<Node> card) const { return card->Child(0); }
    std::string WordOn(int card) const { return Table().words.at(_options->at(card)); }

    // The conclusion appears with its gap and its picture, is told and read, and its three words are read; then she
    // may answer.
    Routine<> LoadSentence() {
        _state = INITIATING;
        const int s = Current();
        BeginTurn(2, 1);
        _menuBar->EnableQuibButton(false);
        _options = &Table().optionIndexes.at(s);
        Utils::RenderGameObjectAndChilds(_dragHighlight, false);
        _highlightLoop.Stop();
        _dragHighlight->SetPosition({Vec2(kAway), _dragHighlight->Position().z});
        Utils::RenderGameObjectAndChilds(_textRectangle, true);
        Utils::ShuffleArray(*_options);
        SetTouchable(_spriteFrame, false);
        SetTouchable(_textContainer, false);

        const std::string& subject = Connectors()[0];
        for (int k = 0; const char* duck : {"vovaroza", "vaduvoze", "vovarozachon"}) {
            if (subject == duck && k < std::ssize(_subtitles)) _sentenceKaraoke->archivoSubtitulo = _subtitles.at(k);
            ++k;
        }
        for (const Ref<Node>& card : _drags) {
            DragPiece::Of(card)->SnapHome();
            Utils::RenderGameObjectAndChilds(card, true);
        }
        _spriteFrameRef->SetSprite(Table().spriteNames.at(s));
        _textContainer->Get<RichText>()->text = Table().sentenceTextsDropZone.at(s);
        for (int k = 0; k < std::ssize(_drags); ++k) {
            const Ref<Node> label = LabelOf(_drags[k]);
            label->Get<RichText>()->text = WordOn(k);
            label->Get<ISimpleKaraokeTMP>()->SetText(WordOn(k));
        }

        co_await While([this] { return _initActivityObjective; });
        co_await Say(subject, 0.1f);
        co_await Say(Table().sentenceAudios.at(s), 0.25f);
        const AudioClipRef reading = Clip(ReadingClip());
        StartRoutine(SentenceKaraoke(_textContainer, ReadingClip()));
        co_await Seconds((reading ? reading->Length() : 0) + 0.1f);
        SetTouchable(_textContainer, false);
        SetTouchable(_spriteFrame, false);
        co_await Seconds(0.6f);
        for (const Ref<Node>& card : _drags) {
            _optionWordKaraokeSequence = StartRoutine(OptionWordKaraoke(LabelOf(card)));
            co_await _optionWordKaraokeSequence;
        }
        co_await While(Utils::LiveAudios);
        OpenAnswer();
    }

    // She may drag, replay the picture's story and the sentence, and ask the mascot.
    void OpenAnswer() {
        _state = GAME;
        _dragDrop->enable = true;
        GiveControlsBack();
    }

    void GiveControlsBack() {
        SetTouchable(_spriteFrame, true);
        SetTouchable(_textContainer, true);
        _menuBar->EnableQuibButton(true);
    }

    // A card picked up silences everything, and ends the retelling of the picture's moment.
    void OnDragStart(Ref<Node>) {
        _menuBar->ShowInstructions(false);
        Utils::StopLiveAudios();
        if (_replay.Running()) {
            _replay.Stop();
            GiveControlsBack();
        }
    }

    // Reading along stops, and its colours go.
    void StopReadings() {
        _menuBar->ShowInstructions(false);
        Utils::StopLiveAudios();
        _optionWordKaraokeSequence.Stop();
        _optionWordKaraokeSequence = {};
        if (_optionWordKaraoke) _optionWordKaraoke->UndoColoring();
    }

    void OnDropDraggable(Ref<Node> drag, const DropList& hits) {
        const int k = static_cast<int>(std::ranges::find(_drags, drag) - _drags.begin());
        if (_state != GAME || k >= std::ssize(_drags)) {
            ReturnDragToInitPosition(drag);
            return;
        }
        if (Utils::InRange(Vec2(DragPiece::Of(drag)->home), Vec2(drag->Position()), kTapRange)) {
            StopReadings();
            _sentenceKaraoke->karaokeColor = kMaskedColor;
            _sentenceKaraoke->UndoColoring();
            const std::string key = Utils::NormalizeString(WordOn(k));
            if (TurnPoints() == 2) {
                _optionWordKaraokeSequence = StartRoutine(OptionWordKaraoke(LabelOf(drag)));
            } else if (TurnPoints() == 1) {
                StartRoutine(OptionWordExplanation(key + "Exp"));
            }
            ReturnDragToInitPosition(drag);
        } else if (FirstZone(hits)) {
            StopReadings();
            SetTouchable(_spriteFrame, false);
            SetTouchable(_textContainer, false);
            _sentenceKaraoke->UndoColoring();
            const bool right = WordOn(k) == Table().words.at(Table().correctIndexes.at(Current()));
            StartRoutine(right ? DragCorrect(drag) : DragWrong(drag));
        } else {
            ReturnDragToInitPosition(drag);
        }
    }

    void ReturnDragToInitPosition(Ref<Node> drag) { DragPiece::Of(drag)->GlideHome(1, Ease::InOutQuad); }

    // The word fills the gap.
    Routine<> DragCorrect(Ref<Node> drag) {
        _state = CORRECT;
        _dragDrop->enable = false;
        _menuBar->EnableQuibButton(false);
        _textContainer->Get<RichText>()->text = Table().sentenceTexts.at(Current());
        Utils::RenderGameObjectAndChilds(drag, false);
        co_await Right();
        co_await Say(Table().correctAudios.at(Current()));
        co_await NextOrFinish();
    }

    Routine<> DragWrong(Ref<Node> drag) {
        _dragDrop->enable = false;
        _menuBar->EnableQuibButton(false);
        if (TurnPoints() > 1) {
            ReturnDragToInitPosition(drag);
        } else {
            DragPiece::Of(drag)->SnapHome();
        }
        if (co_await Miss()) {
            co_await Say("errorWarning", 0.25f);
            co_return OpenAnswer();
        }
        const auto right = std::ranges::find(*_options, Table().correctIndexes.at(Current()));
        const Ref<Node> card = _drags.at(right - _options->begin());
        _dragHighlight->SetPosition({Vec2(card->Position()), _dragHighlight->Position().z});
        _highlightLoop = StartRoutine(LoopHighLight());
        co_await Say(Table().solutionAudios.at(Current()));
        co_await NextOrFinish();
    }

    Routine<> LoopHighLight() {
        const Ref<Renderer> marker = _dragHighlight->Get<Renderer>();
        for (int round = 0; round < 20; ++round) {
            marker->visible = true;
            co_await Seconds(0.2f);
            marker->visible = false;
            co_await Seconds(0.2f);
        }
    }

    // A tap on the picture tells its moment of the tale again.
    void OnFrameButton(Ref<Node> origin) {
        if (_state == GAME) _replay = StartRoutine(TellTheMomentAgain(origin));
    }

    Routine<> TellTheMomentAgain(Ref<Node> origin) {
        _menuBar->ShowInstructions(false);
        _menuBar->EnableQuibButton(false);
        SetTouchable(origin, false);
        Utils::StopLiveAudios();
        co_await Say(Connectors()[0], 0.25f);
        co_await Say(Table().sentenceAudios.at(Current()), 0.25f);
        GiveControlsBack();
    }

    // A tap on the sentence, past its first letter, reads it along again.
    Routine<> OnTextKaraoke(Ref<Node> origin) {
        if (_state != GAME) co_return;
        if (origin->Get<RichText>()->CharacterAt(Input::WorldPosition(), false) < 1) co_return;
        _menuBar->ShowInstructions(false);
        _menuBar->EnableQuibButton(false);
        SetTouchable(_spriteFrame, false);
        SetTouchable(_textContainer, false);
        _replay.Stop();
        Utils::StopLiveAudios();
        co_await SentenceKaraoke(_textRectangle->Child(0), ReadingClip());
    }

    // The sentence shows its subtitle's words, which light up as they are read.
    Routine<> SentenceKaraoke(Ref<Node> container, std::string clip) {
        SetTouchable(container, false);
        _sentenceKaraoke = container->Get<KaraokeStation>();
        _sentenceKaraoke->karaokeColor = kReadingColor;
        co_await _sentenceKaraoke->LoadSubtitle("");
        _audSour->clip = Clip(clip);
        co_await _sentenceKaraoke->StartSubtitlingPerCharacter(_audSour);
        co_await While([this] { return _audSour->IsPlaying(); });
        co_await Seconds(0.5f);
        _sentenceKaraoke->karaokeColor = kMaskedColor;
        _sentenceKaraoke->UndoColoring();
        if (_state == GAME) GiveControlsBack();
    }

    // A card's word lights up as it is read.
    Routine<> OptionWordKaraoke(Ref<Node> container) {
        _menuBar->EnableQuibButton(false);
        const std::string text = container->Get<RichText>()->text;
        _optionWordKaraoke = container->Get<ISimpleKaraokeTMP>();
        _optionWordKaraoke->SetText(text);
        Utils::StopLiveAudios();
        co_await _optionWordKaraoke->Follow(_audSour, Clip(Utils::NormalizeString(text)));
        co_await Seconds(0.5f);
        _optionWordKaraoke->UndoColoring();
        co_await Seconds(0.25f);
        if (_state == GAME) GiveControlsBack();
    }

    Routine<> OptionWordExplanation(std::string key) {
        _menuBar->EnableQuibButton(false);
        co_await Say(key);
        if (_state == GAME) _menuBar->EnableQuibButton(true);
    }

    // The scenery of the intro: fades of the background and the veil, and the ducks growing in.
    Routine<> FadeTo(Ref<Sprite> sprite, float alpha, float initWaitTime, float customTime) {
        co_await Seconds(initWaitTime);
        for (float elapsed = 0; elapsed < customTime; elapsed += Time::Delta()) {
            sprite->color.a = std::lerp(sprite->color.a, alpha, elapsed / customTime);
            co_await NextFrame();
        }
    }

    Routine<> ShowIntroBackground(float initWaitTime, float customTime) {
        const Ref<Sprite> background = _introBG->Get<Sprite>();
        background->color = {1, 1, 1, 0};
        Utils::RenderGameObjectAndChilds(_introBG, true);
        co_await FadeTo(background, 1, initWaitTime, customTime);
    }

    Routine<> HideIntroBackground(float initWaitTime, float customTime) {
        co_await FadeTo(_introBG->Get<Sprite>(), 0, initWaitTime, customTime);
        Utils::RenderGameObjectAndChilds(_introBG, false);
    }

    Routine<> OnDimVeil(bool isReverse, float initWaitTime, float customTime) {
        const Ref<Sprite> veil = _dimVeil->Get<Sprite>();
        veil->visible = true;
        veil->color = {1, 1, 1, isReverse ? 1.0f : 0.0f};
        co_await FadeTo(veil, isReverse ? 0 : 1, initWaitTime, customTime);
        if (isReverse) veil->visible = false;
    }

    Routine<> ShowDucks(float initWaitTime, float customTime) {
        co_await Seconds(initWaitTime);
        _vovaroza->localScale = Vec3(0);
        _vaduvoze->localScale = Vec3(0);
        Utils::RenderGameObjectAndChilds(_ducksContainer, true);
        for (const Ref<Node>& duck : {_vovaroza, _vaduvoze}) {
            if (duck == _vaduvoze) co_await Seconds(0.3f);
            _quib->StartEyeTracking(duck);
            for (float elapsed = 0; elapsed < customTime; elapsed += Time::Delta()) {
                const float step = std::clamp(elapsed / customTime, 0.0f, 1.0f);
                duck->localScale += (Vec3(1) - duck->localScale) * step;
                co_await NextFrame();
            }
        }
    }

    // The word timings of the read-along: [0] for the sentences about Vovaroza, [1] about Vaduvoze, [2] about both.
    std::vector<std::shared_ptr<const TextAsset>> _subtitles;
    Ref<KaraokeStation> _sentenceKaraoke;
    Ref<ISimpleKaraokeTMP> _optionWordKaraoke;
    Ref<IDragDrop2dTK> _dragDrop;
    Ref<QuimborHeadFront> _quib;
    Ref<Sprite> _spriteFrameRef;
    RoutineHandle _optionWordKaraokeSequence, _highlightLoop, _replay;
    std::vector<Ref<Node>> _drags;
    std::vector<int> _sentenceIndexes;
    Ref<Node> _introContainer, _ducksContainer, _vovaroza, _vaduvoze, _dragHighlight, _textRectangle, _personajeLabel,
        _introBG, _dimVeil, _spriteFrame, _textContainer;
    // The three words of the conclusion asked now: its entry in the table, shuffled where it stands.
    std::array<int, 3>* _options = nullptr;
    // Holds the first conclusion back until the instruction for the sentences has been heard.
    bool _initActivityObjective = true;
};

QUIMBOR_COMPONENT(W08R01A02);
QUIMBOR_SLOT(W08R01A02, RPW08R01A02);

}  // namespace
}  // namespace quimbor
