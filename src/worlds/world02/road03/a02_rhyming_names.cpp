#include "activity_frame/attention.h"
#include "activity_frame/base_game_logic.h"
#include "engine/input/button.h"
#include "karaoke/simple_karaoke.h"
#include "support/unicode.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// A plate let go this near its home was only tapped, and is read aloud.
constexpr float kTapRange = 10;

// A word, cut where its rhyme begins.
struct RhymingWord {
    std::string stem, ending;

    std::string Whole() const { return stem + ending; }
    std::string File() const { return Utils::NormalizeString(Whole()); }
    std::string Marked(std::string_view stop = "") const {
        return fmt::format("{}<#FF0000>{}{}</color>", stem, ending, stop);
    }
};

// An animal and the one name that rhymes with it, with their three sentences and the clip of each.
struct Rhyme {
    std::string article;
    RhymingWord animal, name;

    std::string Question() const { return animal.Whole() + " rima con <size=125%><sprite name=dropZone></size>."; }
    std::string Example() const { return animal.Marked() + " rima con " + name.Marked("."); }
    std::string Answer() const {
        const RhymingWord noun = {ToLower(animal.stem), animal.ending};
        return article + " " + noun.Marked() + " " + name.Marked(".");
    }

    std::string QuestionClip() const { return animal.File() + "_rima"; }
    std::string ExampleClip() const { return animal.File() + "_full"; }
    std::string AnswerClip() const { return animal.File() + "_" + name.File(); }
    Strings SentenceClips() const { return {QuestionClip(), ExampleClip(), AnswerClip()}; }
};

struct RPW02R03A02 : ResourcePathsActivity {
    RPW02R03A02() {
        SetOpening("intro", "instruction", "Arrastra el nombre que rima con el animal.");
        AddClips({{"introFinal", "recuerda"}, {"outro", "outro"}});
        AddClipsByName(errors);
        for (const Rhyme& rhyme : animals) AddClips({{rhyme.name.Whole(), rhyme.name.File()}});
    }

    Strings OccasionalAssets() const override {
        Strings keys;
        for (const Rhyme& rhyme : animals) {
            keys.push_back(spritesPath + rhyme.animal.File() + ".png");
            for (const std::string& clip : rhyme.SentenceClips()) keys.push_back(audiosPath + clip + ".mp3");
        }
        return keys;
    }

    Strings errors = {"error00", "error01", "error02", "error03"};
    std::vector<Rhyme> animals = {
        {"La", {"Balle", "na"}, {"Ele", "na"}},    {"El", {"Chan", "cho"}, {"Pan", "cho"}},
        {"El", {"Del", "fín"}, {"Sera", "fín"}},   {"La", {"Fo", "ca"}, {"Co", "ca"}},
        {"La", {"Gall", "ina"}, {"Catal", "ina"}}, {"La", {"Ga", "ta"}, {"Rena", "ta"}},
        {"El", {"Ga", "to"}, {"Ta", "to"}},        {"La", {"Gavio", "ta"}, {"Carlo", "ta"}},
        {"El", {"Gusa", "no"}, {"Maria", "no"}},   {"El", {"Le", "ón"}, {"Gast", "ón"}},
        {"La", {"Maripo", "sa"}, {"Ro", "sa"}},    {"La", {"Mosqui", "ta"}, {"Susani", "ta"}},
        {"El", {"P", "ez"}, {"Andr", "és"}},       {"La", {"Ra", "na"}, {"Maria", "na"}},
    };
};

// After a worked example, the child gives eight animals the name that rhymes, by dragging its plate into the gap of a
// sentence. A tap reads the sentence or a plate again; a second miss points out the answer.
class W02R03A02 : public GameLogic<RPW02R03A02> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Field("question", _question);
        schema.Field("animalSprite", _animalSprite);
        schema.Field("receptorArrastrableBorde", receptorArrastrableBorde);
        schema.Message("OnQuestionPressed", &W02R03A02::OnQuestionPressed);
    }

    void StopInstructionCoroutinesKaraokes() override {
        IBaseGameLogic::StopInstructionCoroutinesKaraokes();
        _question->UndoColoring();
        for (const Ref<Node>& plate : Plates()) Label(plate)->UndoColoring();
    }

private:
    static constexpr float kUndoDelay = 0.5f;

    // The run's animals come first, and the example after them.
    Routine<> LoadMedia() override {
        _progressLimit = 8;
        Rhymes() = Utils::ShuffleList(Rhymes());
        for (const Rhyme& rhyme : Rhymes() | std::views::take(_progressLimit + 1)) {
            for (const std::string& clip : rhyme.SentenceClips()) LoadClip(clip, Table().audiosPath + clip);
        }
        co_await IBaseGameLogic::LoadMedia();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        EnableInteractions(false);
        const Ref<IDragDrop2dTK> dragDrop = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, dragDrop, &W02R03A02::OnDrop, &W02R03A02::OnDragstart, PickUp::Own);
        const Rhyme& example = Rhymes().at(_progressLimit);
        ShowDraggables(false);
        SetAnimalSprite(example);
        SetTextsIntroTextColoreadoUltLetras(example);
        co_await IBaseGameLogic::StartActivity();

        co_await Say("QuibIntro", 1.3f);
        co_await ReadMarkedSentence(example.ExampleClip());
        co_await GiveInstruction();
        co_await Say("introFinal");
        co_await NextAnimal();
    }

    void NextTurn() override { StartRoutine(NextAnimal()); }

    Routine<> NextAnimal() {
        BeginTurn();
        _question->SetText(Current().Question());
        SetAnimalSprite(Current());
        DealNames();
        ShowDraggables(true);
        co_await ReadAloud(_question, Current().QuestionClip());
        for (const Ref<Node>& plate : Plates()) {
            co_await Seconds(0.2f);
            co_await DragKaraoke(plate);
            co_await Seconds(0.3f);
        }
        OpenTurn();
    }

    // The right name and others, all different, in any order.
    void DealNames() {
        Strings names = {RightName()};
        while (names.size() < Plates().size()) {
            const std::string other = Random::Pick(Rhymes()).name.Whole();
            if (!Utils::ArrayContains(names, other)) names.push_back(other);
        }
        names = Utils::ShuffleList(names);
        for (int place = 0; const Ref<Node>& plate : Plates()) Label(plate)->SetText(names.at(place++));
    }

    void OnQuestionPressed() {
        StopInstructionCoroutinesKaraokes();
        _cRoutine = StartRoutine(ReadAloud(GetQuestionKaraoke(), Current().QuestionClip()));
    }

    void OnDrop(Ref<Node> plate, const DropList& hits) {
        if (FirstZone(hits)) {
            CloseTurn();
            StartRoutine(IsRight(plate) ? CorrectSequence() : IncorrectSequence());
        } else {
            DraggableTap(plate);
        }
        ResetDraggable(plate);
    }

    // A plate that is picked up stops what is being read, and rises over the others while it is held and on its way
    // home.
    void OnDragstart(Ref<Node> plate) {
        StopInstructionCoroutinesKaraokes();
        DragPiece::Of(plate)->Lift();
    }

    // Home it flies, and lies down there among the others.
    void ResetDraggable(Ref<Node> plate) {
        const Ref<W02R03A02> self = this;
        DragPiece::Of(plate)->GlideHome(1, Ease::OutExpo, [self, name = plate->name] {
            if (self) self->OnResetDraggableComplete(name);
        });
    }
    void OnResetDraggableComplete(const std::string& name) {
        DragPiece::Of(node->Child("Draggables/" + name))->Lower();
    }
    void ResetDraggables() {
        for (const Ref<Node>& plate : Plates()) ResetDraggable(plate);
    }

    // A plate let go near its home was tapped, and is read aloud.
    void DraggableTap(Ref<Node> plate) {
        if (Utils::InRange(DragPiece::Of(plate)->home, plate->Position(), kTapRange)) {
            _cRoutine = StartRoutine(DragKaraoke(plate));
        }
    }

    Routine<> CorrectSequence() {
        SetAnswerText();
        ShowDraggables(false);
        ResetDraggables();
        // The reward sounds for a second.
        StartRoutine(Right());
        co_await Seconds(1);
        co_await Praise(1);
        co_await ReadMarkedSentence(Current().AnswerClip());
        co_await Seconds(1.5f);
        co_await FeedbackSequenceComplete();
    }

    Routine<> IncorrectSequence() {
        if (co_await Miss()) {
            co_await Say(Random::Pick(Table().errors));
            co_return OpenTurn();
        }
        _state = AUTO_COMPLETE;
        co_await ShowAnswer();
        co_await FeedbackSequenceComplete();
    }

    // The right plate is pointed out, and its name fills the gap as it is said.
    Routine<> ShowAnswer() override {
        AutoSetDraggable();
        co_await Seconds(1);
        _question->SetText(Current().Example());
        co_await Say(RightName(), 1);
        ShowDraggables(false);
    }

    void AutoSetDraggable() {
        for (const Ref<Node>& plate : Plates()) {
            if (IsRight(plate)) StartRoutine(FlickerAndTurnOff(plate));
        }
    }

    // The border pulses around the plate, and goes.
    Routine<> FlickerAndTurnOff(Ref<Node> plate) {
        const Ref<Node> border = receptorArrastrableBorde;
        border->SetXY(plate->Position());
        border->SetActive(true);
        co_await PulseTimes(border, 3, {.scale = {1.08f, 1.2f}, .half = 0.35f});
        border->SetActive(false);
    }

    Routine<> FeedbackSequenceComplete() {
        if (LastTurn()) co_await TheFinale();
        co_await NextOrFinish();
    }

    // Its praise is for a child who named an animal herself.
    Routine<> TheFinale() {
        _state = END;
        co_await Seconds(0.8f);
        if (Score() > 0) co_await Say("outro", 0.8f);
    }

    Routine<> ReadAloud(Ref<ISimpleKaraokeTMP> text, const std::string& clip) {
        return text->Follow(_audSour, Clip(clip), kUndoDelay);
    }
    Routine<> DragKaraoke(Ref<Node> plate) { return ReadAloud(Label(plate), Label(plate)->Text()); }

    // Reading paints over the red endings, so the sentence is written afresh.
    Routine<> ReadMarkedSentence(std::string clip) {
        co_await ReadAloud(_question, clip);
        _question->SetText(_question->Text());
    }

    void EnableInteractions(bool enable) override {
        const bool playing = enable && _state == GAME;
        node->Get<IDragDrop2dTK>()->enable = playing;
        _question->node->Get<Button>()->SetEnabled(playing);
        IBaseGameLogic::EnableInteractions(enable);
    }

    void ShowDraggables(bool show) {
        for (const Ref<Node>& plate : Plates()) {
            plate->tag = show ? kDraggableTag : kNotDraggableTag;
            Utils::RenderGameObjectAndChilds(plate, show);
        }
    }

    void SetAnswerText() { _question->SetText(Current().Answer()); }
    void SetTextsIntroTextColoreadoUltLetras(const Rhyme& animal) { _question->SetText(animal.Example()); }
    Ref<ISimpleKaraokeTMP> GetQuestionKaraoke() const { return _question; }
    void SetAnimalSprite(const Rhyme& rhyme) { _animalSprite->SetSprite(rhyme.animal.File()); }
    static Ref<ISimpleKaraokeTMP> Label(Ref<Node> plate) { return plate->Child("Text")->Get<ISimpleKaraokeTMP>(); }
    bool IsRight(Ref<Node> plate) const { return Label(plate)->Text() == RightName(); }
    std::vector<Ref<Node>> Plates() const { return node->Child("Draggables")->Children(); }
    std::vector<Rhyme>& Rhymes() const { return Table().animals; }
    const Rhyme& Current() const { return Rhymes().at(_progress); }
    std::string RightName() const { return Current().name.Whole(); }

    Ref<Node> receptorArrastrableBorde;
    Ref<ISimpleKaraokeTMP> _question;
    Ref<Sprite> _animalSprite;
};

QUIMBOR_COMPONENT(W02R03A02);
QUIMBOR_SLOT(W02R03A02, RPW02R03A02);

}  // namespace
}  // namespace quimbor
