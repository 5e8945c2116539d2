/*
 * Runs a guessing game on two scroll rings, with the table of its clips and pictures beside the
 * logic that plays it. Each turn deals shuffled names to the rings' labels; the first label of
 * each ring holds the answer, and the pet's final pictures are taken from those same two labels.
 * The turn stays closed while the pictures flicker and the rings coast, then opens for taps and
 * the paw. A press closes it again and judges both rings by their centre index, which leads to
 * praise, another try or the shown answer. The rings and the paw work only while _state is GAME.
 */
#include <set>

#include "activity_frame/attention.h"
#include "activity_frame/base_game_logic.h"
#include "engine/clock.h"
#include "engine/input/button.h"
#include "engine/tween/tween.h"
#include "karaoke/simple_karaoke.h"
#include "widgets/scroll_list.h"

namespace quimbor {
namespace {

struct RPW02R03A03 : ResourcePathsActivity {
    RPW02R03A03() {
        SetOpening("intro", "instruccion",
                   "Arma el nombre perfecto para este extraño animal. \n"
                   "Cuando estés listo, presiona la huella de Quimbor.");
        AddClips({{"introEnd", "sorprendemeDescubriendo"},
                  {"machineSFX", "sfx_tic"},
                  {"machineSFXStart", "sfx_start"},
                  {"machineSFXStop", "sfx_stop"},
                  {"error", "noEsSuNombre"}});
        // Default member initializers run before this body, so the list is already filled.
        // ReadAloud later asks for a clip by a label's text, so the spellings here serve as clip
        // names too.
        AddClipsByName(animals, kWordClips);
    }

    Strings OccasionalAssets() const override {
        Strings keys;
        for (const std::string& animal : animals) {
            // Two keys for each animal, 44 for the 22 names. These endings must agree with the
            // pictureSuffix of the two halves, or Show would ask for a picture that is not listed
            // here.
            for (const char* half : {"Top.png", "Bottom.png"})
                keys.push_back(spritesPath + Utils::NormalizeString(animal) + half);
        }
        return keys;
    }

    std::string quibSpriteBody = "Scholar";
    Strings animals = {"abeja", "burro",     "cebra", "chancho", "delfín", "foca", "gaviota", "jirafa",
                       "león",  "lobo",      "mono",  "oso",     "oveja",  "pato", "perro",   "pingüino",
                       "pulpo", "serpiente", "tigre", "tortuga", "urraca", "vaca"};
};

// Half of the pet: its picture, and the ring of names whose first label is the right one.
struct PetHalf {
    std::string pictureSuffix;
    // Towards the other ring.
    Align inward;
    Ref<Sprite> picture;
    Ref<IScrollList> ring;

    // The answer is tied to position 0 of the ring. This relies on turning the ring to change
    // centerIndex and not the order of its elements, and on the ring having at least one label.
    Ref<ISimpleKaraokeTMP> RightLabel() const { return ring->elements().front()->Get<ISimpleKaraokeTMP>(); }
    bool Solved() const { return ring->centerIndex() == 0; }
    void Show(const std::string& animal) const { picture->SetSprite(Utils::NormalizeString(animal) + pictureSuffix); }
    void AlignRightLabel(Align align) const { RightLabel()->node->Get<RichText>()->align = align; }
    // The range starts at 1, so the right label at index 0 is left out.
    void SnapToADecoy() const { ring->SnapToElement(Random::Range(1, ring->elementCount())); }
};

// A machine makes eight pets, each with the head of one animal and the body of another. The child turns two rings to
// those animals' names and presses the paw. A tap reads a name; after a second miss the rings turn by themselves.
class W02R03A03 : public GameLogic<RPW02R03A03> {
public:
    void Declare(Schema& schema) override {
        IBaseGameLogic::Declare(schema);
        schema.Field("quib", _quib);
        schema.Field("pawButton", _pawButton);
        schema.Field("topPicture", _halves.front().picture);
        schema.Field("topRing", _halves.front().ring);
        schema.Field("bottomPicture", _halves.back().picture);
        schema.Field("bottomRing", _halves.back().ring);
        schema.Message("OnPawButtonPressed", &W02R03A03::OnPawButtonPressed);
    }

private:
    static constexpr float kUndoDelay = 0.8f;
    static constexpr float kSlowestFlicker = 0.3f;

    Routine<> StartActivity() override {
        _state = INTRO;
        _progressLimit = 8;
        EnableInteractions(false);
        _quib->LoadBody(Table().quibSpriteBody);
        Top().ring->OnSnapCallback = [this](Ref<Node> center) { OnSnapScrollListTop(center); };
        Top().ring->OnTapCallback = [this](Ref<Node> tapped) { OnTapTopCallback(tapped); };
        Bottom().ring->OnSnapCallback = [this](Ref<Node> center) { OnSnapScrollListBottom(center); };
        Bottom().ring->OnTapCallback = [this](Ref<Node> tapped) { OnTapBottomCallback(tapped); };
        co_await IBaseGameLogic::StartActivity();

        co_await Say(_quib, "QuibIntro");
        // Only the machine's move is awaited; Quimbor drops straight down alongside it, his x
        // unchanged, and is switched off once the machine has arrived.
        Tween::MoveTo(_quib->node, {_quib->node->Position().x, -1000});
        co_await Tween::MoveTo(node->Child("Machine"), {0, 0});
        _quib->node->SetActive(false);
        co_await Say("introEnd");
        co_await PointOutThePaw();
        NextAnimal();
    }

    Routine<> PointOutThePaw() {
        co_await OpenInstruction();
        co_await Seconds(2.1f);
        // The pulse lasts as long as Silence() is pending, so the paw keeps beating until the
        // spoken instruction has ended.
        co_await PulseUntil(_pawButton->node, Silence(), {.scale = Vec2(1.5f), .half = 1});
    }

    void NextTurn() override { NextAnimal(); }

    void NextAnimal() {
        BeginTurn();
        SetTexts();
        for (const PetHalf& half : _halves) {
            // NameThePet pushed these labels inward at the end of the turn before, so they are
            // centred again.
            half.AlignRightLabel(Align::Center);
            half.SnapToADecoy();
        }
        StartRoutine(RandomAnimalSequence());
    }

    // Every label gets a different name, and no pet comes twice.
    void SetTexts() {
        Strings names = Animals();
        // Tries again until the pair of right names is new, since emplace reports false for a pair
        // already in the set. If foca over lobo came up before, everything is reshuffled, while
        // lobo over foca counts as another pet. With 22 names there are 462 such pairs, far more
        // than eight turns use up.
        do {
            Random::Shuffle(names);
            // The counter runs on from the first ring into the second, so head and body never come
            // from the same animal. The rings may hold 22 labels between them at most, because
            // at() throws beyond the list.
            for (int next = 0; const PetHalf& half : _halves) {
                for (const Ref<Node>& label : half.ring->elements())
                    label->Get<ISimpleKaraokeTMP>()->SetText(names.at(next++));
            }
        } while (!_usedNames.emplace(_halves.front().RightLabel()->Text(), _halves.back().RightLabel()->Text()).second);
    }

    Routine<> RandomAnimalSequence() {
        Play("machineSFXStart");
        for (const PetHalf& half : _halves) half.ring->AddSpeed(Vec2(Random::Range(50.0f, 100.0f)));
        // The flicker slows down as each pause grows by the length of a frame. At a steady 0.02
        // seconds a frame the pauses are 0.04, 0.06, 0.08 and so on, until they pass
        // kSlowestFlicker.
        for (float wait = Time::Delta(); wait <= kSlowestFlicker;) {
            const std::string top = Random::Pick(Animals());
            SetSprites(top, Random::Pick(Animals()));
            Play("machineSFX");
            wait += Time::Delta();
            co_await Seconds(wait);
        }
        // The last flicker was a random pair, so the pictures are now set to the animals on the
        // right labels.
        SetSprites();
        co_await Say("machineSFX");

        // Each ring got a speed of its own and either may stop last, so both are waited for before
        // the turn opens.
        for (const PetHalf& half : _halves) {
            while (half.ring->motion) co_await NextFrame();
            // The spin can come to rest on the right name by chance, which would hand over half of
            // the answer.
            if (half.Solved()) half.SnapToADecoy();
        }
        Play("machineSFXStop");
        co_await Seconds(0.5f);
        OpenTurn();
    }

    // The pet that the rings must name.
    void SetSprites() { SetSprites(Top().RightLabel()->Text(), Bottom().RightLabel()->Text()); }
    void SetSprites(const std::string& top, const std::string& bottom) {
        Top().Show(top);
        Bottom().Show(bottom);
    }

    // Each label that comes to the front ticks; when both rings change in the same frame, one tick stands for both,
    // since the same clip started twice at once sounds doubled.
    void OnSnapScrollListTop(Ref<Node>) { Tick(); }
    void OnSnapScrollListBottom(Ref<Node>) { Tick(); }
    void Tick() {
        // The exchange stores this frame and gives back the frame of the previous tick. Calls in
        // frames 120, 120 and 121 therefore play, stay silent and play.
        if (std::exchange(_tickFrame, Time::Frame()) != Time::Frame()) Play("sfxSpinTick");
    }
    void OnTapTopCallback(Ref<Node> tapped) { OnTap(tapped); }
    void OnTapBottomCallback(Ref<Node> tapped) { OnTap(tapped); }

    void OnTap(Ref<Node> tapped) {
        // A tap may come without a node, or on one that has no label; it is then ignored, and a
        // reading under way goes on.
        const Ref<ISimpleKaraokeTMP> label = tapped ? tapped->TryGet<ISimpleKaraokeTMP>() : nullptr;
        if (!label) return;
        StopInstructionCoroutinesKaraokes();
        _cRoutine = StartRoutine(ReadAloud(label));
    }

    Routine<> OnPawButtonPressed() {
        CloseTurn();
        // A ring that is still coasting stops at the name that is judged.
        for (const PetHalf& half : _halves) {
            if (half.ring->motion) half.ring->SnapToElement(half.ring->centerIndex());
        }
        if (std::ranges::all_of(_halves, &PetHalf::Solved)) co_return co_await CorrecSequence();
        // Miss() is awaited first, and only the routine it selects is created: true grants another
        // try, false brings the answer.
        co_await (co_await Miss() ? IncorrectSequence() : AutoCompleteSequence());
    }

    Routine<> CorrecSequence() {
        co_await Right();
        co_await Praise();
        co_await NameThePet();
        co_await NextOrFinish();
    }

    // The rings stay where she left them.
    Routine<> IncorrectSequence() {
        co_await Say("error");
        OpenTurn();
    }

    Routine<> AutoCompleteSequence() {
        // Leaving GAME keeps the rings and the paw disabled through the answer, even if
        // EnableInteractions(true) is called meanwhile.
        _state = AUTO_COMPLETE;
        co_await ShowAnswer();
        co_await NextOrFinish();
    }

    // The rings turn to the right names by themselves.
    Routine<> ShowAnswer() override {
        for (const PetHalf& half : _halves) {
            half.ring->SnapToElement(0);
            co_await Silence();
        }
        co_await NameThePet();
    }

    // The two names meet in the middle and are read as one.
    Routine<> NameThePet() {
        // Both labels are moved before either is read, so the whole name stands together from the
        // first word.
        for (const PetHalf& half : _halves) half.AlignRightLabel(half.inward);
        for (const PetHalf& half : _halves) {
            co_await ReadAloud(half.RightLabel());
            half.RightLabel()->SetProgress(1);
        }
        co_await Seconds(0.7f);
    }

    Routine<> ReadAloud(Ref<ISimpleKaraokeTMP> label) {
        return label->Follow(_audSour, Clip(label->Text()), kUndoDelay);
    }

    void EnableInteractions(bool enable) override {
        // The parameter itself is narrowed, so the base class gets the same verdict: a call with
        // true during INTRO passes on false.
        enable = enable && _state == GAME;
        for (const PetHalf& half : _halves) half.ring->enable = enable;
        _pawButton->SetEnabled(enable);
        IBaseGameLogic::EnableInteractions(enable);
    }

    const Strings& Animals() const { return Table().animals; }

    const PetHalf& Top() const { return _halves.front(); }
    const PetHalf& Bottom() const { return _halves.back(); }

    // The order matters: Top(), Bottom() and the schema fields go by front and back, and the
    // dealing and the reading follow it too. The empty references are bound through Declare.
    std::array<PetHalf, 2> _halves = {{{"Top", Align::Right, {}, {}}, {"Bottom", Align::Left, {}, {}}}};
    std::set<std::pair<std::string, std::string>> _usedNames;
    Ref<QuimborHeadFront> _quib;
    Ref<Button> _pawButton;
    int64_t _tickFrame = -1;
};

QUIMBOR_COMPONENT(W02R03A03);
QUIMBOR_SLOT(W02R03A03, RPW02R03A03);

}  // namespace
}  // namespace quimbor
