/*
 * Runs a listening exercise of eight groups taken from a shuffled table. After a timed
 * introduction, NextTurn starts NextGroup, which picks the right row, deals both rows and has the
 * series spoken; a press goes through Answer to CorrectSequence or IncorrectSequence, and these
 * lead on to NextOrFinish. _rightRow and the series at _progress are shared by dealing, judging
 * and showing the answer, so both must hold still during a group. _state decides which buttons
 * take a press.
 */
#include "activity_frame/attention.h"
#include "activity_frame/base_game_logic.h"
#include "engine/tween/tween.h"
#include "worlds/world01/road02/a02_series_table.h"

namespace quimbor {
namespace {

// Quimbor names three or four things in order. Two rows show them, one in that order, and the child presses it. After
// one miss he names them again; after two the right row is left alone, and each picture blinks as it is named.
class W01R02A02 : public GameLogic<RPW01R02A02> {
    using Series = RPW01R02A02::Series;

public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Message("OnOptionA", &W01R02A02::OnOptionA);
        schema.Message("OnOptionB", &W01R02A02::OnOptionB);
        schema.Message("RepetirAudio", &W01R02A02::RepetirAudio);
        schema.Message("AudioIzq", &W01R02A02::AudioIzq);
        schema.Message("AudioDer", &W01R02A02::AudioDer);
    }

private:
    // Must not exceed the number of series in the table, because Current() indexes it with at(),
    // which throws past the end.
    static constexpr int kGroups = 8;
    static constexpr float kIntroRowY = -10, kRowAY = 70, kRowBY = -210;
    static constexpr float kEnlarged = 1.5f;

    Routine<> LoadGameObjectsScripts() override {
        _quib = node->Child("Quimbor")->Get<QuimborHeadFront>();
        _containerA = node->Child("ContainerA");
        _containerB = node->Child("ContainerB");
        _audioButton = node->Child("AudioBtn");
        _audioLeftButton = node->Child("AudioIzq");
        _audioRightButton = node->Child("AudioDer");
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        EnableInteractions(false);
        _progressLimit = kGroups;
        // Shuffled once, before the first group, so each value of _progress picks a different
        // series.
        Utils::ShuffleArray(Table().sequences);
        co_await IBaseGameLogic::StartActivity();
        co_await IntroSequence();
        NextTurn();
    }

    void EnableInteractions(bool enable) override {
        // While the series is spoken, in AUDIO_VO, the rows take a press but the three audio
        // buttons do not; in GAME all five do. The state must therefore be set before this call.
        const bool inTurn = enable && _state == GAME;
        for (const Ref<Node>& row : {_containerA, _containerB}) {
            row->Get<Button>()->SetEnabled(inTurn || (enable && _state == AUDIO_VO));
        }
        for (const Ref<Node>& button : {_audioButton, _audioLeftButton, _audioRightButton}) {
            button->Get<Button>()->SetEnabled(inTurn);
        }
        _audioButton->Get<Sprite>()->visible = inTurn;
        IBaseGameLogic::EnableInteractions(inTurn);
    }

    // The waits follow the words of the opening clip.
    Routine<> IntroSequence() {
        // Not awaited, so the clip runs beside the waits. The left button grows at 2.7 seconds,
        // the right at 3.2, and both shrink at 5.88; a new recording needs new waits.
        StartRoutine(Say(_quib, "QuibIntro"));
        co_await Seconds(2.7f);
        Resize(_audioLeftButton, kEnlarged);
        co_await Seconds(0.5f);
        Resize(_audioRightButton, kEnlarged);
        co_await Seconds(2.68f);
        Resize(_audioLeftButton, 1);
        Resize(_audioRightButton, 1);

        FillRow(_containerA, Table().intro, Table().introPositions);
        // FillRow has just made the pictures visible, so they are hidden again here for the loop
        // to reveal one by one.
        Utils::RenderGameObjectAndChilds(_containerA, false);
        Utils::Y(_containerA, kIntroRowY);
        const std::array arrows{node->Child("Flecha"), node->Child("Flecha2"), node->Child("Flecha3")};
        // Each wait follows its own picture: they appear at 0, 1.5 and 2.5 seconds, and the last
        // is held for 3. There must be one for each arrow.
        const std::array waits{1.5f, 1.0f, 3.0f};
        for (int i = 0; i < std::ssize(arrows); ++i) {
            arrows.at(i)->Get<Sprite>()->visible = true;
            _containerA->Child(i)->Get<Sprite>()->visible = true;
            Resize(_containerA->Child(i), kEnlarged);
            co_await Seconds(waits.at(i));
        }
        co_await Say(_quib, "QuibReconoces", 0.5f);
        for (const Ref<Node>& slot : _containerA->Children()) Resize(slot, 1);
        co_await GiveInstruction();

        for (const Ref<Node>& arrow : arrows) arrow->Get<Sprite>()->visible = false;
        Utils::RenderGameObjectAndChilds(_containerA, false);
        co_await Seconds(1);
    }

    void NextTurn() override { _cRoutine = StartRoutine(NextGroup()); }

    Routine<> NextGroup() {
        BeginTurn();
        // Chosen before the rows are dealt, because DealRow compares against it to decide which
        // order a row gets.
        _rightRow = Random::Range(1, 3) == 1 ? _containerA : _containerB;
        DealRow(_containerA, kRowAY, Current().positionsA);
        DealRow(_containerB, kRowBY, Current().positionsB);
        co_await SpeakSeries();
    }

    // The rows already take a press, which ends this routine.
    Routine<> SpeakSeries() {
        // Set before enabling, or the rows would not wake while he speaks.
        _state = AUDIO_VO;
        EnableInteractions(true);
        co_await Say(_quib, Current().key);
        co_await Silence();
        OpenTurn();
    }

    void DealRow(Ref<Node> row, float y, const std::vector<Vec2>& positions) {
        Utils::Y(row, y);
        FillRow(row, row == _rightRow ? Current().pictures : Current().decoy, positions);
    }

    static void FillRow(Ref<Node> row, const Strings& pictures, const std::vector<Vec2>& positions) {
        // Everything is hidden first, so when three pictures follow four the last slot does not
        // keep the old one. The row's own sprite is hidden with them and must be shown again.
        Utils::RenderGameObjectAndChilds(row, false);
        row->Get<Sprite>()->visible = true;
        for (int i = 0; i < std::ssize(pictures); ++i) {
            const Ref<Node> slot = row->Child(i);
            // Only x and y come from the table; the slot keeps its own depth.
            slot->localPosition = {positions.at(i), slot->localPosition.z};
            slot->Get<Sprite>()->SetSprite(pictures.at(i));
            slot->Get<Sprite>()->visible = true;
        }
    }

    Routine<> OnOptionA() { return Answer(_containerA); }
    Routine<> OnOptionB() { return Answer(_containerB); }

    Routine<> Answer(Ref<Node> row) {
        CloseTurn();
        // A press may break into the spoken series and leave the mouth moving.
        _quib->PlayHappyShut();
        return row == _rightRow ? CorrectSequence() : IncorrectSequence(row);
    }

    Routine<> CorrectSequence() {
        co_await Right();
        co_await Praise();
        co_await NextOrFinish();
    }

    Routine<> IncorrectSequence(Ref<Node> wrongRow) {
        // True means another try: after the first miss the series is named again and the turn
        // reopens. The second miss falls through to the answer.
        if (co_await Miss(0.5f)) {
            co_await Say(_quib, "QuibListen");
            co_await Say(_quib, Current().key);
            co_return OpenTurn();
        }
        Utils::RenderGameObjectAndChilds(wrongRow, false);
        co_await ShowAnswer();
        co_await NextOrFinish();
    }

    Routine<> ShowAnswer() override {
        // Only the height changes, so either row ends at 0.
        Tween::MoveTo(_rightRow, {_rightRow->Position().x, 0}, {.time = 0.6f, .ease = Ease::InCubic});
        // Outlasts the move by 0.15 seconds, so the naming starts with the row at rest.
        co_await Seconds(0.75f);
        // Not awaited, so that the pictures blink while the clip plays.
        StartRoutine(Say(_quib, Current().key));
        const int count = std::ssize(Current().pictures);
        for (int i = 0; i < count; ++i)
            co_await Flicker(_rightRow->Child(i)->Get<Sprite>(), i + 1 < count ? 1.1f : 1.0f);
        co_await Seconds(0.5f);
    }

    Routine<> RepetirAudio() { return SayOnce(_audioButton, Current().key); }
    Routine<> AudioIzq() { return NameSide(_audioLeftButton, "QuibIzq"); }
    Routine<> AudioDer() { return NameSide(_audioRightButton, "QuibDer"); }

    // The string is moved into SayOnce's own parameter and lives as long as that routine; a
    // reference to this one would dangle after the return.
    Routine<> NameSide(Ref<Node> button, std::string clip) {
        Utils::StopLiveAudios();
        return SayOnce(button, std::move(clip));
    }

    // The button rests while its clip lasts, and stays off if the turn has ended meanwhile.
    Routine<> SayOnce(Ref<Node> button, std::string clip) {
        button->Get<Button>()->SetEnabled(false);
        co_await Say(clip);
        // The state is read after the clip, not before, since a row may have been pressed during
        // it.
        button->Get<Button>()->SetEnabled(_state == GAME);
    }

    static void Resize(Ref<Node> thing, float scale) { thing->localScale = {scale, scale, 1}; }

    const Series& Current() const { return Table().sequences.at(_progress); }

    Ref<QuimborHeadFront> _quib;
    Ref<Node> _containerA, _containerB, _rightRow;
    Ref<Node> _audioButton, _audioLeftButton, _audioRightButton;
};

QUIMBOR_COMPONENT(W01R02A02);
QUIMBOR_SLOT(W01R02A02, RPW01R02A02);

}  // namespace
}  // namespace quimbor
