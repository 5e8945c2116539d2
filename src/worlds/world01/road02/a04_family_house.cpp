#include "activity_frame/base_game_logic.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "widgets/drag_piece.h"
#include "worlds/world01/world.h"

namespace quimbor {
namespace {

struct RPW01R02A04 : ResourcePathsActivity {
    // A kind of place: the size of its zone, in the zone's own units, and how near to it a drop must be.
    struct Spot {
        Vec3 size;
        float dropDistance;
        // Either side of the house will do.
        bool mirrored = false;
    };
    static constexpr Vec3 dropZoneNormalSize{0.12f, 0.08f, 10};
    static constexpr Vec3 dropZoneTallSize{0.5f, 1, 10};
    static constexpr Vec3 dropZoneWideSize{0.449f, 0.2f, 10};

    struct Figure {
        std::string name;
        std::string instruction;
        Vec3 position;
        Spot spot;
    };

    RPW01R02A04() {
        SetOpening("los_animales_invadieron", "sigue_las_instrucciones", "Sigue las instrucciones.");
        backgroundColor = Color::Hex(0xBCDCB7);
        AddClips({{"AudioAnimales", "sonidoAnimales"}, {"LoLograste", "lo_lograste"}});
        clips["sfxPop"] = RPWorld01().sfxPop;
        for (const Figure& figure : personajes) AddClips({{figure.name, "instruccion_" + figure.name}});
    }

    const Spot window{dropZoneNormalSize, 25};
    const Spot garden{dropZoneTallSize, 300, true};
    const Spot front{dropZoneWideSize, 300, true};
    const Spot treetop{dropZoneNormalSize, 50};

    static constexpr int kFamily = 5, kTree = 5, kMotorbike = 6, kBird = 7;
    std::vector<Figure> personajes{
        {"Nino", "Pon al niño en la ventana al lado de la niña.", {0, -78, 70}, window},
        {"Abuelo", "Pon al abuelo en la ventana que está arriba de la niña.", {94, 46, 70}, window},
        {"Mama", "Pon a la mamá en la primera ventana de la izquierda del tercer piso.", {-97, 42, 70}, window},
        {"Abuela", "Ubica a la abuela entre la mamá y el abuelo.", {0, 40, 70}, window},
        {"Papa", "Pon al papá en la ventana que está abajo de la mamá.", {-97, -77, 70}, window},
        {"Arbol", "Pon el árbol fuera de la casa.", {241, -208, 70}, garden},
        {"Moto", "Arrastra la moto delante de la casa.", {-99, -232, 70}, front},
        {"Pajaro", "Pon al pajarito arriba del árbol.", {241, -62, 70}, treetop},
    };
};

// One of the animals that run to and fro over the house, and how it bobs or rocks on its way.
struct Intruder {
    std::string name;
    Vec2 target;
    float time;
    Ease ease = Ease::Linear;
    bool turns = true;
    Vec2 bob{0};
    float rock = 0;
    float wiggleTime = 0;
};

const std::vector<Intruder> kIntruders{
    {.name = "Perro", .target = {71, -107}, .time = 1.5f, .bob = {0, -103}, .wiggleTime = 0.3f},
    {.name = "Jirafa", .target = {-30, -107}, .time = 1.5f, .rock = -10, .wiggleTime = 0.5f},
    {.name = "Mono", .target = {-100, -80}, .time = 0.2f, .ease = Ease::InOutCirc, .turns = false},
    {.name = "Gallo", .target = {102, 39}, .time = 2, .bob = {-60, 0}, .wiggleTime = 0.5f},
    {.name = "Pulpo", .target = {-35, 13}, .time = 2},
    {.name = "Oveja", .target = {-109, 20}, .time = 2, .bob = {0, 22}, .wiggleTime = 0.2f},
};

Vec3 Mirrored(Vec3 position) {
    return {-position.x, position.y, position.z};
}

// Animals have overrun a house. Once they are gone, the child follows eight instructions: the family to their windows,
// a tree outside, a motorbike in front and a bird on the tree. A miss costs nothing, and the instruction is repeated.
class W01R02A04 : public GameLogic<RPW01R02A04> {
    using Resources = RPW01R02A04;

    Routine<> LoadGameObjectsScripts() override {
        _dragDrop = node->Get<IDragDrop2dTK>();
        _dragDrop->OnDragStartCallback = [this](Ref<Node> drag) { OnDraggingStart(drag); };
        _dragDrop->OnDropCallback = [this](Ref<Node> drop, const DropList& hits) { OnDropDraggables(drop, hits); };
        co_await IBaseGameLogic::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        _scoreScreen->perfectScore = Clips({"LoLograste", "QuibToNextChallenge", "QuibPressFlashingArrow"});
        co_await IBaseGameLogic::StartActivity();
        MoveAnimals();
        co_await Seconds(1);
        _audSour->loop = true;
        _audSour->clip = Clip("AudioAnimales");
        _audSour->Play();
        co_await Seconds(3);
        co_await Seconds(PlayIntroAudio() + 0.5f);
        _audSour->Stop();
        co_await StopAnimals();

        co_await GiveInstruction();
        node->Child("Nina")->Get<Sprite>()->visible = true;
        co_await Seconds(2);
        ProgressActivity();
    }

    void EnableInteractions(bool enable) override {
        _dragDrop->enable = enable && _state == GAME;
        IBaseGameLogic::EnableInteractions(enable);
    }

    void MoveAnimals() {
        for (const Intruder& intruder : kIntruders) {
            const Ref<Node> animal = node->Child(intruder.name);
            TweenOptions run{.time = intruder.time, .ease = intruder.ease, .loop = Loop::PingPong, .local = true};
            if (intruder.turns) run.onComplete = [animal] { RotarAnimal(animal); };
            Tween::MoveTo(animal, intruder.target, run);

            const TweenOptions wiggle{.time = intruder.wiggleTime, .ease = Ease::Linear, .loop = Loop::PingPong};
            if (intruder.bob != Vec2(0)) Tween::MoveBy(animal, intruder.bob, wiggle);
            if (intruder.rock != 0) Tween::RotateBy(animal, {0, 0, intruder.rock}, wiggle);
        }
    }

    static void RotarAnimal(Ref<Node> animal) {
        const Ref<Sprite> sprite = animal->Get<Sprite>();
        sprite->flipX = !sprite->flipX;
    }

    // They vanish one by one, each with a pop.
    Routine<> StopAnimals() {
        for (const Intruder& intruder : kIntruders) {
            const Ref<Node> animal = node->Child(intruder.name);
            animal->Get<Sprite>()->visible = false;
            Tween::Stop(animal);
            Play("sfxPop");
            co_await Seconds(0.2f);
        }
    }

    void ProgressActivity() {
        for (const Ref<Node>& zone : std::exchange(_zones, {})) Destroy(zone);
        if (_progress >= std::ssize(Figures())) return Finish();

        WrongZoneArrange();
        AddRightZones(Current().position, Current().spot);
        // In front of the house is outside it too.
        if (_progress == Resources::kTree) {
            const Resources::Figure& motorbike = Figures().at(Resources::kMotorbike);
            AddRightZones(Mirrored(motorbike.position), motorbike.spot);
        }

        SetAudioTextInstruction(Current().instruction, Clip(Current().name));
        _menuBar->ShowInstructions(true);
        OpenTurn();
    }

    // Every window but the one asked for, taken or not.
    void WrongZoneArrange() {
        AddZone("WrongZone", node->Child("Nina")->Position(), Resources::dropZoneNormalSize);
        for (int i = 0; i < Resources::kFamily; ++i) {
            if (i != _progress) AddZone("WrongZone", Figures().at(i).position, Resources::dropZoneNormalSize);
        }
    }

    void AddRightZones(Vec3 position, const Resources::Spot& spot) {
        AddZone("DropZone", position, spot.size);
        if (spot.mirrored) AddZone("DropZoneClone", Mirrored(position), spot.size);
    }

    void AddZone(std::string name, Vec3 position, Vec3 size) {
        const Ref<Node> zone = Clone(node->Child("ZoneModel"), node);
        zone->name = std::move(name);
        zone->SetPosition(position);
        zone->Get<BoxCollider>()->size = size;
        zone->SetActive(true);
        _zones.push_back(zone);
    }

    void OnDraggingStart(Ref<Node> drag) {
        StopInstructionCoroutinesKaraokes();
        DragPiece::Of(drag)->Lift();
    }

    // Only the zone that the figure covers most is judged. A figure let go over nothing goes back without a sound.
    void OnDropDraggables(Ref<Node> drop, const DropList& hits) {
        EnableInteractions(false);
        const Ref<Node> zone = FirstZone(hits);
        if (drop->name == Current().name && Accepts(zone, drop)) {
            PutInPlace(drop, zone->name == "DropZoneClone");
            StartRoutine(CorrectSequence());
        } else {
            if (hits) PlaySFXBad();
            StartRoutine(ReturnSequence(drop));
        }
    }

    bool Accepts(Ref<Node> zone, Ref<Node> drop) const {
        if (!zone || zone->name == "WrongZone") return false;
        return Utils::InRange(drop->Position(), zone->Position(), Current().spot.dropDistance);
    }

    void PutInPlace(Ref<Node> figure, bool onOtherSide) {
        const Vec3 position = onOtherSide ? Mirrored(Current().position) : Current().position;
        DragPiece::Of(figure)->Place(position + Vec3(0, 0, 5));
        const Ref<Sprite> sprite = figure->Get<Sprite>();
        sprite->SetSprite(sprite->Name() + "Final");

        // The bird's place follows the tree.
        if (_progress == Resources::kTree) Figures().at(Resources::kBird).position.x = position.x;
    }

    Routine<> CorrectSequence() {
        _state = CORRECT;
        _score += _posiblePoints;
        co_await Seconds(PlaySFXGood());
        co_await Seconds(PlayQuibCongrats() + 0.5f);
        ++_progress;
        ProgressActivity();
    }

    Routine<> ReturnSequence(Ref<Node> drop) {
        _state = ERROR;
        DragPiece::Of(drop)->GlideHome();
        co_await Seconds(1);
        _menuBar->ShowInstructions(true);
        OpenTurn();
    }

    std::vector<Resources::Figure>& Figures() const { return Table().personajes; }
    const Resources::Figure& Current() const { return Figures().at(_progress); }

    Ref<IDragDrop2dTK> _dragDrop;
    // The right and wrong zones of the current instruction.
    std::vector<Ref<Node>> _zones;
};

QUIMBOR_COMPONENT(W01R02A04);
QUIMBOR_SLOT(W01R02A04, RPW01R02A04);

}  // namespace
}  // namespace quimbor
