/*
 * Plays a short comic and then a quiz of eight proverbs, as a chain of coroutines. StartActivity
 * waits for PlayComic, then RefranActivity sets up the first proverb; each one passes through
 * SetupNewRefran, IntroRefran and CheckAnswer, and NextTurn starts the one after. _progress is a
 * place in the shuffled _accessList, and the id found there indexes the texts, pictures, subtitles
 * and clip stems alike. Two flags control input: inputLock stops new readings, while
 * canClickRefran decides whether an answer counts.
 */
#include "worlds/world04/road01/a03_proverbs.h"

#include <cmath>

#include "activity_frame/base_game_logic.h"
#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "core/utils/pointer.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/input/button.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"
#include "karaoke/karaoke_station.h"
#include "login/admin_sesion_kvt.h"

namespace quimbor {

RPW04R01A03::RPW04R01A03() {
    SetOpening("Instruction", "Instruction", "Elige la alternativa correcta presionando la huella de Quimbor.");
    for (const std::string stem : kStems) {
        // Two files spell their stem otherwise; keys are blind to case.
        const std::string full = stem == "ElQueTermina" ? "ElqueTermina" : stem;
        const std::string start = stem == "QuienMuchoAbarca" ? "QuienMuchoabarca" : stem;
        // Gives each stem seven keys, all made of the stem and a modifier, which is the form
        // StringAudioSelector builds. The odd spellings affect file names alone: the key
        // "ElQueTerminaFull" leads to the file "ElqueTerminaCompleto".
        AddClips({{stem + "Full", full + "Completo"},
                  {stem + "Short", stem + "Short"},
                  {stem + "Correct", stem + "Correct"},
                  {stem + "Wrong", stem + "Wrong"},
                  {stem + "Sig", stem + "Sig"},
                  {stem + "Start", start + "Start"},
                  {stem + "Out", stem + "Out"}});
    }
    AddClips({{"AhoraSigueTu", "AhoraSigueTu"},
              {"AnibalHuevo1", "AnibalHuevoC1"},
              {"AnibalHuevo2", "AnibalHuevoC2"},
              {"QuibAnibalSabio", "AnibalSabio"},
              {"QuibWrongChoice", "QuibWrongChoice"},
              {"KidCorbataBoton", "CorbataBoton"},
              {"KidSeraAsi", "Kid_SeraAsi"},
              {"ExplicaRefran", "ExplanationRefran"},
              {"RefranO", "RefranO_Alt"},
              {"QuibThisCorrect", "QuibThisCorrect"}});
}

namespace {

using Subtitles = std::vector<std::shared_ptr<const TextAsset>>;

// The comic of the tie and the button, then eight proverbs in a new order each time. Each proverb is read with its
// words lit, then its meanings under A and under B; the child answers with the paw beside one. The first try earns 2,
// the second 1; after two misses the right meaning's mark blinks and the next proverb comes.
class W04R01A03Main : public GameLogic<RPW04R01A03> {
public:
    struct Refran {
        std::string refran, correctMeaning, incorrectMeaning;
        // Set by LockCurrent once the proverb has been answered or its answer shown.
        bool isLocked = false;
        std::string refranImage;
    };

    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        // The five subtitle lists are filled from outside under these names; each is read by
        // proverb id, so all need eight entries in the order of kStems.
        schema.Field("_refranKaraokes", _refranKaraokes);
        schema.Field("_refranStart", _refranStart);
        schema.Field("_refranOut", _refranOut);
        schema.Field("_refranCorrect", _refranCorrect);
        schema.Field("_refranWrong", _refranWrong);
        schema.Message("ReceiveBulbButtonPress", &W04R01A03Main::ReceiveBulbButtonPress);
        schema.Message("ReceiveNextButtonPress", &W04R01A03Main::ReceiveNextButtonPress);
        schema.Message("OnKaraokeTextPressed", &W04R01A03Main::OnKaraokeTextPressed);
        schema.Message("CheckAnswer", &W04R01A03Main::CheckAnswer);
        schema.Message("ReceivePawButtonPressA", &W04R01A03Main::ReceivePawButtonPressA);
        schema.Message("ReceivePawButtonPressB", &W04R01A03Main::ReceivePawButtonPressB);
    }

    // Stem and modifier: the key of a proverb's clip. An id outside the eight names no clip.
    static std::string StringAudioSelector(int numberID, const std::string& modifier) {
        if (numberID < 0 || numberID >= std::ssize(RPW04R01A03::kStems)) return "KEK";
        return RPW04R01A03::kStems.at(numberID) + modifier;
    }

    // Gives 8 after LoadMedia and one less for each proverb that LockCurrent closes.
    int RequestRemainingRefranes() const {
        return static_cast<int>(
            std::ranges::count_if(_refranes, [](const auto& entry) { return !entry.second.isLocked; }));
    }

private:
    void OnCreate() override {
        _progress = 0;
        _progressLimit = 8;
        GameLogic::OnCreate();
    }

    void Start() override {
        canClickRefran = isComicFinished = isStartActivity = isActivityFinished = false;
        isActivityLoopRefran = true;
        GameLogic::Start();
    }

    // A press on the proverb reads it again, once it has a reading.
    void Update() override {
        // The text is tested for null because this can run before LoadGameObjectsScripts has found
        // it, and the test must come before the hit test that uses it.
        if (inputLock || !Input::Down() || !_topText || !Utils::IsInsideRectTransform(_topText)) return;
        // The station gets its subtitle in SetupNewRefran. inputLock can be open during the comic,
        // so this test is what keeps a press from reading a proverb that isn't up yet.
        if (!_topText->Get<KaraokeStation>()->archivoSubtitulo) return;
        _cRoutine = StartRoutine(OnTopTextKaraoke());
    }

    Routine<> LoadMedia() override {
        co_await GameLogic::LoadMedia();
        // The frame loads before it finds the scene, so the texts are made here, where they are filled.
        _comicDialogues.clear();
        // The table counts its dialogues from 1, while the list is read from 0 alongside
        // _comicBubbles.
        for (int n = 1; n <= 4; ++n) _comicDialogues.push_back(Table()._comicDialogue.at(n));
        // Listed by proverb id, so id 0 shows "situacion7".
        static constexpr std::array kPictures = {"situacion7", "situacion5", "situacion1", "situacion6",
                                                 "situacion3", "situacion8", "situacion2", "situacion4"};
        _refranes.clear();
        for (int id = 0; id < 8; ++id) {
            _refranes[id] = {Table().refranes.at(id), Table().corrects.at(id), Table().incorrects.at(id), false,
                             kPictures.at(id)};
        }
    }

    Routine<> LoadGameObjectsScripts() override {
        _comicBubbles.clear();
        // The veil is a plain rectangle of its colour, which is the darkest that it gets; it begins clear.
        _dimVeil = Find("DimVeil");
        const Ref<Sprite> veil = _dimVeil->Get<Sprite>();
        // The colour is kept before the alpha is cleared, because DimComic needs the original
        // alpha as its darkest value.
        _veilColor = veil->color;
        veil->color = _veilColor.WithAlpha(0);
        _comicBody = Find("ComicBody");
        _activityBody = Find("ActivityBody");
        _bottomTextA = Find("BottomTextA");
        _bottomTextB = Find("BottomTextB");
        _topText = Find("TopText");
        _refranImage = Find("SpriteContainer");
        _lightBulb = Find("LightBulb");
        _nextButton = Find("NextButton");
        _bulbOutline = Find("BulbOutline");
        _upTicks = Find("TickUpRight");
        _downTicks = Find("TickDownRight");
        _proxy = Find("ProxyObject");
        _pawButtonA = Find("PawButtonA");
        _pawButtonB = Find("PawButtonB");
        // Uses the nodes found above, so it has to follow them.
        SetupActivityButtons();
        for (const Ref<Node>& hidden : {_lightBulb, _nextButton, _activityBody}) hidden->SetActive(false);
        // These stay active and are just not drawn. For the paws that means hiding doesn't stop
        // presses; EnablePawButtons does.
        for (const Ref<Node>& undrawn : {_upTicks, _downTicks, _pawButtonA, _pawButtonB}) Show(undrawn, false);
        GetComicBubbles();
        PrepareBubbles();
        // Carries the clip that the word colouring follows, apart from the source that is heard.
        _dummySource = _proxy->Get<AudioSource>();
        // Every id appears once, so no proverb comes back within a round.
        _accessList = Utils::ShuffleList(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7});

        // He waits below the view, and PlayComic brings him up to -248.
        _mascot = co_await BringMascot("QuibStudent", {0, -1000, -3}, "Uniformado");
        _quib = _mascot->node;
        _quib->Child("Body")->localPosition = {0, 0, -2};
        co_await GameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        co_await GameLogic::StartActivity();
        EnablePawButtons(false);
        StartRoutine(PlayComic());
        // PlayComic runs as its own routine and raises this flag as its last step, after the
        // instruction has been heard.
        co_await Until([this] { return isComicFinished; });
        co_await Seconds(1);
        StartRoutine(RefranActivity());
    }

    // The comic

    Routine<> PlayComic() {
        QuibButton(false);
        co_await Seconds(0.1f);
        for (int k = 0; k < std::ssize(_comicBubbles); ++k) {
            const Ref<Node>& bubble = _comicBubbles.at(k);
            bubble->SetActive(true);
            bubble->GetAllInTree<RichText>().front()->text = _comicDialogues.at(k);
            // Karaoke returns the clip's length at once, so the wait is made here. A clip of 3 s
            // holds the comic for 3.85 s in all before the next bubble appears, and earlier
            // bubbles stay up.
            co_await Seconds(Karaoke(bubble->Child(0), RPW04R01A03::kBubbleClips.at(k)) + 0.75f);
            co_await Seconds(0.1f);
        }
        StartRoutine(DimComic(false));
        Tween::MoveTo(_quib, Vec3(0, -248, _quib->Position().z), {.ease = Ease::InOutQuad});
        co_await Seconds(1);
        _mascot->PlayHappyTalk();
        co_await Seconds(Play("QuibAnibalSabio"));
        co_await Seconds(Play("AhoraSigueTu"));
        _mascot->PlayHappyShut();

        _lightBulb->SetActive(true);
        _nextButton->SetActive(true);
        _state = WAIT_FOR_USER;
        // Next is what ends this loop; the bulb plays the explanation and leaves the child here.
        while (!isStartActivity) {
            StartRoutine(LoopLightBulb());
            co_await Seconds(0.3f);
        }
        _state = INTRO;
        _lightBulb->SetActive(false);
        _nextButton->SetActive(false);
        Tween::MoveTo(_comicBody, Vec3(0, -1000, 0), {.ease = Ease::InOutQuad});
        Tween::MoveTo(_quib, Vec3(0, -1000, _quib->Position().z), {.ease = Ease::InOutQuad});
        StartRoutine(DimComic(true));
        co_await Seconds(1);

        co_await OpenInstruction();
        // The instruction stays open until no sound is left, so that it isn't taken away while it
        // is being read.
        co_await While(Utils::LiveAudios);
        _menuBar->ShowInstructions(false);
        co_await Seconds(1);
        isComicFinished = true;
    }

    Routine<> DimComic(bool isReverse) {
        const Ref<Sprite> veil = _dimVeil->Get<Sprite>();
        // Dims to the veil's own alpha from the scene and not to full opacity.
        const float target = isReverse ? 0 : _veilColor.a;
        const double start = Time::Now();
        for (double now = start; !Time::HasReached(start + 1, now); now = Time::Now()) {
            // Each step starts from the alpha already reached, so the fade is quicker than a
            // straight line. Towards 0.5, frames at 0.1 and 0.2 s give 0.05 and 0.14.
            veil->color = _veilColor.WithAlpha(std::lerp(veil->color.a, target, static_cast<float>(now - start)));
            co_await NextFrame();
        }
    }

    // One flicker of the bulb's outline; the comic starts one every 0.3 s, so they overlap.
    Routine<> LoopLightBulb() {
        _bulbOutline->SetActive(false);
        co_await Seconds(0.7f);
        _bulbOutline->SetActive(true);
        co_await Seconds(0.7f);
    }

    Routine<> ReceiveNextButtonPress() {
        // Silences an explanation that is still playing, so that it doesn't run into the
        // instruction.
        Utils::StopLiveAudios();
        isStartActivity = true;
        co_await NextFrame();
    }

    // The explanation of what a proverb is, as often as she likes before she goes on. Next cuts it short.
    Routine<> ReceiveBulbButtonPress() {
        if (inputLock) co_return;
        // Keeps a second press from starting the explanation over itself; the lock is released
        // when the clip has been said.
        inputLock = true;
        QuibButton(false);
        co_await Say("ExplicaRefran");
        inputLock = false;
    }

    // The proverbs

    Routine<> RefranActivity() {
        _activityBody->SetActive(true);
        while (!isActivityFinished) {
            // True for the first proverb alone, as the flag is cleared right after; the later ones
            // are started by NextTurn.
            if (isActivityLoopRefran) {
                StartRoutine(SetupNewRefran());
                isActivityLoopRefran = false;
            }
            co_await NextFrame();
        }
        co_await NextFrame();
    }

    // With an _accessList that begins 5, 2, a _progress of 1 gives id 2. The index is checked, so
    // calling this with _progress past the last proverb throws.
    int CurrentId() const { return _accessList.at(_progress); }
    std::string Key(const std::string& modifier) const { return StringAudioSelector(CurrentId(), modifier); }

    // Puts a proverb on screen and works out which side is right, then leaves the reading to
    // IntroRefran. All that depends on the side is set here together: the two texts, the button's
    // name, the clip modifiers and the two references. They must agree, or a right answer would be
    // judged or read as a wrong one.
    Routine<> SetupNewRefran() {
        canClickRefran = false;
        Show(_upTicks, false);
        Show(_downTicks, false);
        if (_refranes.empty()) co_return;
        const int id = CurrentId();
        const Refran& entry = _refranes.at(id);
        BeginTurn(2, 1);

        const Ref<RichText> top = _topText->Get<RichText>();
        top->text = entry.refran;
        // Must be set before IntroRefran starts, because StartKaraoke loads whatever subtitle the
        // station holds at that moment.
        _topText->Get<KaraokeStation>()->archivoSubtitulo = _refranKaraokes.at(id);
        _refranImage->Get<Sprite>()->SetSprite(entry.refranImage);

        // The right meaning stands under A, but for two proverbs under B.
        const bool rightUnderB = id == 0 || id == 4;
        _bottomTextA->Get<RichText>()->text = rightUnderB ? entry.incorrectMeaning : entry.correctMeaning;
        _bottomTextB->Get<RichText>()->text = rightUnderB ? entry.correctMeaning : entry.incorrectMeaning;
        // Stored as a name, which CheckAnswer compares with the name of the button pressed.
        correctAnswer = (rightUnderB ? _pawButtonB : _pawButtonA)->name;
        // For id 0 the right meaning is under B, so pressing A's text plays the stem plus "Wrong"
        // and pressing B's plays the stem plus "Correct".
        _bottomTextKeyA = rightUnderB ? "Wrong" : "Correct";
        _bottomTextKeyB = rightUnderB ? "Correct" : "Wrong";
        _correctReference = rightUnderB ? _bottomTextB : _bottomTextA;
        _wrongReference = rightUnderB ? _bottomTextA : _bottomTextB;
        StartRoutine(IntroRefran());
        co_await NextFrame();
    }

    // The proverb, then A and B, each read with its words lit; then she may answer.
    Routine<> IntroRefran() {
        const int id = CurrentId();
        inputLock = true;
        _state = AUDIO_VO;
        QuibButton(false);
        co_await Seconds(Karaoke(_topText, Key("Short")) + 0.5f);
        // The first reading uses the "Start" and "Out" clips, which go by side, and each subtitle
        // is assigned just before the clip it belongs to.
        _bottomTextA->Get<KaraokeStation>()->archivoSubtitulo = _refranStart.at(id);
        co_await Seconds(Karaoke(_bottomTextA, Key("Start")) + 0.6f);
        _bottomTextB->Get<KaraokeStation>()->archivoSubtitulo = _refranOut.at(id);
        co_await Seconds(Karaoke(_bottomTextB, Key("Out")) + 0.6f);
        // Later readings play the "Correct" and "Wrong" clips, so the stations are given the
        // matching subtitles once the first reading is over. Doing this earlier would colour the
        // words by the wrong timing.
        _correctReference->Get<KaraokeStation>()->archivoSubtitulo = _refranCorrect.at(id);
        _wrongReference->Get<KaraokeStation>()->archivoSubtitulo = _refranWrong.at(id);
        StopKaraoke();
        // The paws appear after both meanings have been heard, and are enabled before Answering
        // opens the turn.
        Show(_pawButtonA, true);
        Show(_pawButtonB, true);
        EnablePawButtons(true);
        Answering();
    }

    Routine<> OnTopTextKaraoke() {
        if (inputLock) co_return;
        Reading();
        // Unlike ReadMeaning, this closes answering too, so a paw pressed while the proverb is
        // read again has no effect until Answering.
        canClickRefran = false;
        _state = AUDIO_VO;
        co_await Seconds(0.1f);
        co_await Seconds(Karaoke(_topText, Key("Short")));
        Answering();
    }

    // A meaning read again. She may answer meanwhile, which cuts the reading short.
    void OnKaraokeTextPressed(Ref<Node> originObject) {
        // inputLock turns down a second press during a reading, and canClickRefran turns down
        // presses outside a turn.
        if (inputLock || !canClickRefran) return;
        _cRoutine = StartRoutine(ReadMeaning(originObject));
    }

    Routine<> ReadMeaning(Ref<Node> originObject) {
        Reading();
        // Refers to a member string and not a local one, so it is still valid after the waits
        // below.
        const std::string& modifier = originObject->name == _bottomTextA->name ? _bottomTextKeyA : _bottomTextKeyB;
        co_await Seconds(0.1f);
        co_await Seconds(Karaoke(originObject, Key(modifier)));
        Answering();
    }

    // Read a side's meaning and judge nothing; no button of the scene sends these.
    Routine<> ReceivePawButtonPressA() { return ReadSide(_bottomTextA); }
    Routine<> ReceivePawButtonPressB() { return ReadSide(_bottomTextB); }

    Routine<> ReadSide(Ref<Node> side) {
        if (inputLock) co_return;
        QuibButton(false);
        canClickRefran = false;
        inputLock = true;
        _state = AUDIO_VO;
        co_await Seconds(Karaoke(side, Key(side == _correctReference ? "Correct" : "Wrong")));
        Answering();
    }

    // The judgement holds all input from its first step to the next proverb's reading, and cuts short any reading
    // that was under way, so that none can start or end in it.
    Routine<> CheckAnswer(Ref<Node> originObject) {
        // Tests canClickRefran and not inputLock, because a repeated meaning holds inputLock and
        // must still give way to an answer. Clearing the flag before the first wait makes a second
        // press on a paw do nothing.
        if (!canClickRefran) co_return;
        inputLock = true;
        StopKaraoke();
        QuibButton(false);
        canClickRefran = false;
        EnablePawButtons(false);

        if (originObject->name == correctAnswer) {
            Show(Mark(_correctReference), true);
            // The entry is wiped here, but the texts are already on screen and the clips are found
            // by id, so the rest of this branch doesn't need it.
            LockCurrent();
            co_await Right(0.2f);
            Show(_pawButtonA, false);
            Show(_pawButtonB, false);
            co_await Praise();
            QuibButton(false);
            co_await Seconds(Play(Key("Correct")) + 0.5f);
            co_await Seconds(1);
            co_return co_await NextOrFinish();
        }
        // Read before Miss is called, so zero means that this is the first wrong answer. The
        // proverb stays up and the paws come back for a second try.
        if (TurnMisses() == 0) {
            co_await Miss(0.2f);
            QuibButton(false);
            co_await Seconds(Play("QuibWrongChoice"));
            EnablePawButtons(true);
            co_return Answering();
        }
        co_await Miss(0.4f);
        LockCurrent();
        QuibButton(false);
        // Not awaited, so the voice and the blinking mark run side by side.
        Play("QuibThisCorrect");
        StartRoutine(LoopObjectVisibility(Mark(_correctReference)));
        Show(_pawButtonA, false);
        Show(_pawButtonB, false);
        // Longer than the 3.5 s of blinking, so the mark is hidden again before the next proverb
        // is set up.
        co_await Seconds(4);
        co_await NextOrFinish();
    }

    void NextTurn() override { StartRoutine(SetupNewRefran()); }

    // The mark blinks three times in 3.5 s.
    Routine<> LoopObjectVisibility(Ref<Node> inputObject) {
        for (const bool shown : {true, false, true, false, true}) {
            Show(inputObject, shown);
            co_await Seconds(0.7f);
        }
        Show(inputObject, false);
        co_await NextFrame();
    }

    // Colours the text's words in time with the clip, and plays it aloud; gives its length.
    float Karaoke(Ref<Node> textContainer, const std::string& key) {
        const AudioClipRef clip = IBaseGameLogic::Clip(key);
        StartRoutine(StartKaraoke(textContainer, clip));
        return PlayAudioClip(clip);
    }

    // The arguments are taken by value because the routine goes on after Karaoke has returned.
    Routine<> StartKaraoke(Ref<Node> textContainer, AudioClipRef inputAudio) {
        // Remembered so that StopKaraoke can take the colour off the text that was read last.
        _karaokeReference = textContainer->Get<KaraokeStation>();
        _karaokeReference->normalColor = colors::kInk;
        co_await _karaokeReference->LoadSubtitle();
        // The colouring keeps time by this source, so it needs the same clip that is heard.
        _dummySource->clip = std::move(inputAudio);
        co_await _karaokeReference->StartSubtitlingPerCharacter(_dummySource, 0.5f, 0.8f);
    }

    void StopKaraoke() {
        StopInstructionCoroutinesKaraokes();
        // No text has been read before the first call to Karaoke, hence the test.
        if (_karaokeReference) _karaokeReference->UndoColoring();
    }

    void EnablePawButtons(bool enable) {
        _pawButtonA->Get<Button>()->SetEnabled(enable);
        _pawButtonB->Get<Button>()->SetEnabled(enable);
    }

    // Each button speaks to the activity, and passes itself.
    void SetupActivityButtons() {
        for (const Ref<Node>& source :
             {_lightBulb, _nextButton, _bottomTextA, _bottomTextB, _pawButtonA, _pawButtonB}) {
            const Ref<Button> button = source->Get<Button>();
            button->origin = source;
            button->target = node;
        }
    }

    void GetComicBubbles() {
        for (int n = 1; n <= 4; ++n) _comicBubbles.push_back(Find("ComicBubble" + std::to_string(n)));
    }

    void PrepareBubbles() {
        for (const Ref<Node>& bubble : _comicBubbles) bubble->SetActive(false);
    }

    // A reading on request: the mascot and the bubble wait, and so does all other input.
    void Reading() {
        QuibButton(false);
        CancelInstruction();
        inputLock = true;
    }

    // The counterpart of Reading: it opens both flags and the turn. The first reading, the
    // repeated ones and a first miss all end here, so a path that closes input and keeps the same
    // proverb must reach it.
    void Answering() {
        canClickRefran = true;
        inputLock = false;
        OpenTurn();
    }

    // Replaces the whole entry, texts included. That works because the id isn't drawn again in
    // this round.
    void LockCurrent() { _refranes[CurrentId()] = {"NONE", "", "", true, ""}; }

    void QuibButton(bool enable) { _menuBar->EnableQuibButton(enable); }
    // The mark is the first child of the meaning's text, so the order of children matters.
    static Ref<Node> Mark(Ref<Node> meaning) { return meaning->Child(0); }
    // Changes drawing alone; the node stays active and a button on it keeps its enabled state.
    static void Show(Ref<Node> drawn, bool shown) { drawn->Get<Renderer>()->visible = shown; }
    static Ref<Node> Find(const std::string& name) { return AdminSesionKVT::FindAnywayPossible(name); }

    Subtitles _refranKaraokes, _refranStart, _refranOut, _refranCorrect, _refranWrong;
    Ref<KaraokeStation> _karaokeReference;
    std::map<int, Refran> _refranes;
    std::vector<Ref<Node>> _comicBubbles;
    Strings _comicDialogues;
    // The proverb ids in the order in which they are asked.
    std::vector<int> _accessList;
    Ref<Node> _quib;
    Ref<QuimborHeadFront> _mascot;
    Color _veilColor;
    Ref<Node> _dimVeil, _comicBody, _activityBody, _bottomTextA, _bottomTextB, _correctReference, _wrongReference;
    Ref<Node> _topText, _refranImage, _upTicks, _downTicks, _proxy;
    Ref<AudioSource> _dummySource;
    Ref<Node> _lightBulb, _nextButton, _bulbOutline, _pawButtonA, _pawButtonB;
    // The name of the right paw button, then the clip modifiers, "Correct" or "Wrong", for the
    // texts under A and B.
    std::string correctAnswer, _bottomTextKeyA, _bottomTextKeyB;
    bool isComicFinished = false, isStartActivity = false, isActivityFinished = false, isActivityLoopRefran = true;
    // While a meaning is read again both are true: new readings are refused but an answer is
    // accepted. During the first reading and the judgement, canClickRefran is false and inputLock
    // true, so neither gets through.
    bool canClickRefran = false, inputLock = false;
};

QUIMBOR_COMPONENT(W04R01A03Main);
QUIMBOR_SLOT(W04R01A03, RPW04R01A03);

}  // namespace
}  // namespace quimbor
