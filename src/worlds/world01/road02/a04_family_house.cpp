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
        // A window of the house: one asked for elsewhere is a wrong place.
        bool window = false;
    };
    static constexpr Vec3 dropZoneNormalSize{0.12f, 0.08f, 10};
    static constexpr Vec3 dropZoneTallSize{0.5f, 1, 10};
    static constexpr Vec3 dropZoneWideSize{0.449f, 0.2f, 10};

    // Its target is the node of its name under "Targets" in the scene.
    struct Figure {
        std::string name;
        std::string instruction;
        Spot spot;
        // Another figure's place that will do as well.
        std::string alsoAt;
        // The figure whose place decides which side of the house this one goes to.
        std::string follows;
    };

    RPW01R02A04() {
        SetOpening("los_animales_invadieron", "sigue_las_instrucciones", "Sigue las instrucciones.");
        backgroundColor = Color::Hex(0xBCDCB7);
        AddClips({{"AudioAnimales", "sonidoAnimales"}, {"LoLograste", "lo_lograste"}});
        clips["sfxPop"] = RPWorld01().sfxPop;
        for (const Figure& figure : personajes) AddClips({{figure.name, "instruccion_" + figure.name}});
    }

    const Spot window{dropZoneNormalSize, 25, false, true};
    const Spot garden{dropZoneTallSize, 300, true};
    const Spot front{dropZoneWideSize, 300, true};
    const Spot treetop{dropZoneNormalSize, 50};

    std::vector<Figure> personajes{
        {"Nino", "Pon al niño en la ventana al lado de la niña.", window},
        {"Abuelo", "Pon al abuelo en la ventana que está arriba de la niña.", window},
        {"Mama", "Pon a la mamá en la primera ventana de la izquierda del tercer piso.", window},
        {"Abuela", "Ubica a la abuela entre la mamá y el abuelo.", window},
        {"Papa", "Pon al papá en la ventana que está abajo de la mamá.", window},
        // In front of the house is outside it too.
        {"Arbol", "Pon el árbol fuera de la casa.", garden, "Moto"},
        {"Moto", "Arrastra la moto delante de la casa.", front},
        {"Pajaro", "Pon al pajarito arriba del árbol.", treetop, "", "Arbol"},
    };
};

// One of the animals that run to and fro over the house, and how it bobs or rocks on its way. The scene gives each
// its path.
class Intruder : public Component {
public:
    void Declare(Schema& schema) override {
        schema.Field("target", target);
        schema.Field("time", time);
        schema.Field("ease", ease);
        schema.Field("turns", turns);
        schema.Field("bob", bob);
        schema.Field("rock", rock);
        schema.Field("wiggleTime", wiggleTime);
    }

    void Run() {
        TweenOptions run{.time = time, .ease = ease, .loop = Loop::PingPong, .local = true};
        if (turns) run.onComplete = [this] { RotarAnimal(); };
        Tween::MoveTo(node, target, run);

        const TweenOptions wiggle{.time = wiggleTime, .ease = Ease::Linear, .loop = Loop::PingPong};
        if (bob != Vec2(0)) Tween::MoveBy(node, bob, wiggle);
        if (rock != 0) Tween::RotateBy(node, {0, 0, rock}, wiggle);
    }

private:
    void RotarAnimal() {
        const Ref<Sprite> sprite = node->Get<Sprite>();
        sprite->flipX = !sprite->flipX;
    }

    Vec2 target{0};
    float time = 1;
    Ease ease = Ease::Linear;
    bool turns = true;
    Vec2 bob{0};
    float rock = 0;
    float wiggleTime = 0;
};

QUIMBOR_COMPONENT(Intruder);

Vec3 Mirrored(Vec3 position) {
    return {-position.x, position.y, position.z};
}

// Animals have overrun a house. Once they are gone, the child follows eight instructions: the family to their windows,
// a tree outside, a motorbike in front and a bird on the tree. A miss costs nothing, and the instruction is repeated.
class W01R02A04 : public GameLogic<RPW01R02A04> {
    using Resources = RPW01R02A04;

    Routine<> LoadGameObjectsScripts() override {
        _dragDrop = node->Get<IDragDrop2dTK>();
        AcceptDrops(*this, _dragDrop, &W01R02A04::OnDropDraggables, &W01R02A04::OnDraggingStart, PickUp::Own);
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
        co_await Say("QuibIntro", 0.5f);
        _audSour->Stop();
        co_await StopAnimals();
        _progressLimit = std::ssize(Figures());

        co_await GiveInstruction();
        node->Child("Nina")->Get<Sprite>()->visible = true;
        co_await Seconds(2);
        NextTurn();
    }

    void EnableInteractions(bool enable) override {
        _dragDrop->enable = enable && _state == GAME;
        IBaseGameLogic::EnableInteractions(enable);
    }

    void MoveAnimals() {
        for (const Ref<Intruder>& animal : node->GetAllInTree<Intruder>()) animal->Run();
    }

    // They vanish one by one, each with a pop, far enough apart to be heard as pops and not as one doubled.
    Routine<> StopAnimals() {
        for (const Ref<Intruder>& intruder : node->GetAllInTree<Intruder>()) {
            const Ref<Node> animal = intruder->node;
            animal->Get<Sprite>()->visible = false;
            Tween::Stop(animal);
            Play("sfxPop");
            co_await Seconds(0.3f);
        }
    }

    void NextTurn() override { ProgressActivity(); }

    void ProgressActivity() {
        PrepareWrongZones();
        BeginTurn();
        WrongZoneArrange();
        AddRightZones(Current());
        if (!Current().alsoAt.empty()) AddRightZones(FigureNamed(Current().alsoAt));

        SetAudioTextInstruction(Current().instruction, Clip(Current().name));
        _menuBar->ShowInstructions(true);
        OpenTurn();
    }

    // Each turn has zones of its own.
    void PrepareWrongZones() {
        for (const Ref<Node>& zone : std::exchange(_zones, {})) Destroy(zone);
    }

    // Every window but the one asked for, taken or not.
    void WrongZoneArrange() {
        AddZone("WrongZone", node->Child("Nina")->Position(), Resources::dropZoneNormalSize);
        for (const Resources::Figure& figure : Figures()) {
            if (figure.spot.window && &figure != &Current()) {
                AddZone("WrongZone", TargetOf(figure.name), Resources::dropZoneNormalSize);
            }
        }
    }

    void AddRightZones(const Resources::Figure& figure) {
        const Vec3 position = TargetOf(figure.name);
        AddZone("DropZone", position, figure.spot.size);
        if (figure.spot.mirrored) AddZone("DropZoneClone", Mirrored(position), figure.spot.size);
    }

    void AddZone(std::string name, Vec3 position, Vec3 size) {
        const Ref<Node> zone = Clone(node->Child("ZoneModel"), node);
        zone->name = std::move(name);
        zone->SetPosition(position);
        zone->Get<BoxCollider>()->size = size;
        zone->SetActive(true);
        _zones.push_back(zone);
    }

    // A figure that is picked up quiets the instruction, and is held over the house; it remembers where it was taken
    // from.
    void OnDraggingStart(Ref<Node> drag) {
        StopInstructionCoroutinesKaraokes();
        DragPiece::Of(drag)->Lift();
    }

    // Only the zone that the figure covers most is judged. A figure let go over nothing goes back without a sound.
    void OnDropDraggables(Ref<Node> drop, const DropList& hits) {
        EnableInteractions(false);
        const Ref<Node> zone = FirstZone(hits);
        if (drop->name == Current().name && Accepts(hits, drop)) {
            PutInPlace(drop, zone->name == "DropZoneClone");
            StartRoutine(CorrectSequence());
        } else {
            if (hits) PlaySFXBad();
            StartRoutine(ReturnSequence(drop));
        }
    }

    bool Accepts(const DropList& hits, Ref<Node> drop) const {
        const Ref<Node> zone = FirstZone(hits);
        if (!zone || zone->name == "WrongZone") return false;
        return Utils::InRange(drop->Position(), LocateDropZoneVector(hits), Current().spot.dropDistance);
    }

    // Where the zone that the figure covers most stands, or far off screen when it covers none.
    static Vec3 LocateDropZoneVector(const DropList& hits) {
        const Ref<Node> zone = FirstZone(hits);
        return zone ? zone->Position() : Vec3(-1000);
    }

    void PutInPlace(Ref<Node> figure, bool onOtherSide) {
        const Vec3 position = onOtherSide ? Mirrored(TargetOf(Current().name)) : TargetOf(Current().name);
        DragPiece::Of(figure)->Place(position + Vec3(0, 0, 5));
        const Ref<Sprite> sprite = figure->Get<Sprite>();
        sprite->SetSprite(sprite->Name() + "Final");

        for (const Resources::Figure& follower : Figures()) {
            if (follower.follows == Current().name) Utils::X(Target(follower.name), position.x);
        }
    }

    // Wrong drops cost nothing.
    Routine<> CorrectSequence() {
        ScoreTurn();
        co_await Say("sfxGood");
        co_await Praise(0.5f);
        co_await NextOrFinish();
    }

    Routine<> ReturnSequence(Ref<Node> drop) {
        _state = ERROR;
        DragPiece::Of(drop)->GlideHome();
        co_await Seconds(1);
        _menuBar->ShowInstructions(true);
        OpenTurn();
    }

    const std::vector<Resources::Figure>& Figures() const { return Table().personajes; }
    const Resources::Figure& Current() const { return Figures().at(_progress); }
    const Resources::Figure& FigureNamed(const std::string& name) const {
        return *std::ranges::find(Figures(), name, &Resources::Figure::name);
    }
    Ref<Node> Target(const std::string& figure) const { return node->Child("Targets")->Child(figure); }
    Vec3 TargetOf(const std::string& figure) const { return Target(figure)->Position(); }

    Ref<IDragDrop2dTK> _dragDrop;
    // The right and wrong zones of the current instruction.
    std::vector<Ref<Node>> _zones;
};

QUIMBOR_COMPONENT(W01R02A04);
QUIMBOR_SLOT(W01R02A04, RPW01R02A04);

}  // namespace
}  // namespace quimbor
