/*
 * Drives the drag widgets with simulated pointer input and checks where nodes end up and what the
 * callbacks report. The DragDropTest fixture builds one scene for both collider kinds and records
 * pick-ups and drops, while the DragHelpersTest cases each build a small scene of their own.
 * Positions are in scene units, and overlaps follow from centres and sizes.
 */
#include <fmt/ranges.h>

#include "widgets/drag_helpers.h"
#include "widgets/drag_piece.h"
#include "widgets/notice_board.h"
#include "widgets/widget_fixture.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps two outcomes apart: a null list reads "on nothing", while a list without entries reads "on
// []", which is what a drop on something other than a zone gives.
std::string Describe(Ref<Node> drop, const DropList& hits) {
    if (!hits) return drop->name + " on nothing";
    std::vector<std::string> names;
    for (const Ref<Node>& hit : *hits) names.push_back(hit->name);
    return fmt::format("{} on [{}]", drop->name, fmt::join(names, " "));
}

// Runs once with each kind of collider.
class DragDropTest : public WidgetTest, public testing::WithParamInterface<int> {
protected:
    DragDropTest() {
        // The for list makes one child per entry. The raw string ends in the indentation before
        // its closing bracket, so the collider line appended to it lands level with Sprite and
        // belongs to each child.
        const Ref<Node> root = Build(R"(
    children:
      ${thing.name}:
        for:
          thing:
            - {name: Card, tag: Draggable, at: [0, 0, 5]}
            - {name: Rock, tag: "", at: [-300, 0, 10]}
            - {name: Left, tag: DropZone, at: [200, 200, 10]}
            - {name: Right, tag: DropZone, at: [320, 200, 10]}
        tag: ${thing.tag}
        position: ${thing.at}
        Sprite: {size: 100}
        )" + std::string(GetParam() == IDragDrop2dTK::kColliders3D ? "BoxCollider: {}" : "BoxCollider2D: {}"));
        card = root->Child("Card");
        widget = root->Add<IDragDrop2dTK>();
        widget->enable = true;
        // Has to agree with the collider chosen above, as both come from the same parameter.
        widget->colliderType = GetParam();
        widget->OnDragStartCallback = [this](Ref<Node> drag) { picked.push_back(drag); };
        widget->OnDropCallback = [this](Ref<Node> drop, const DropList& hits) {
            drops.push_back(Describe(drop, hits));
        };
    }

    Ref<IDragDrop2dTK> widget;
    Ref<Node> card;
    // The nodes handed to the start callback; with clone set, that is the copy and not the card.
    std::vector<Ref<Node>> picked;
    std::vector<std::string> drops;
};
INSTANTIATE_TEST_SUITE_P(Colliders, DragDropTest,
                         testing::Values(IDragDrop2dTK::kColliders3D, IDragDrop2dTK::kColliders2D));

TEST_P(DragDropTest, ReportsTheZonesUnderTheDropLargestFirst) {
    // The second place touches only Rock, which is no DropZone. At x 270 the card spans 220 to 320
    // and covers 50 of Right, which starts at 270, but 30 of Left, which ends at 250, so Right
    // comes first.
    for (const Vec2 place : {Vec2(0, -200), {-280, 0}, {170, 200}, {270, 200}}) Drag(card->Position(), place);
    EXPECT_THAT(drops, ElementsAre("Card on nothing", "Card on []", "Card on [Left]", "Card on [Right Left]"));
}

TEST_P(DragDropTest, PicksUpOnlyWhatIsDraggable) {
    // Rock has an empty tag, and the second drag starts on bare ground.
    Drag({-300, 0}, {-300, 200});
    Drag({0, -300}, {0, -200});
    EXPECT_THAT(picked, IsEmpty());
    EXPECT_THAT(drops, IsEmpty());

    // The message makes the card the target without a press on it; the press on Rock then clears
    // the target.
    widget->node->Send("StartDragging", card);
    EXPECT_EQ(widget->targetName(), "Card");
    Press({-300, 0});
    EXPECT_EQ(widget->targetName(), "");
}

TEST_P(DragDropTest, KeepsTheGripOrCentresAndStaysInBounds) {
    // Gripped 30 right of and 20 above its centre, the card moves by the pointer's own (100, -100)
    // and keeps its depth.
    Drag({30, 20}, {130, -80});
    EXPECT_THAT(card->Position(), IsAt(100, -100));
    EXPECT_EQ(card->Position().z, 5);

    widget->center = true;
    // The second and third bounds cap x at 257 and y at 129, which is where the move to (600, 300)
    // stops.
    widget->SetBounds(-353, 257, 129, -355);
    Press({130, -80});
    EXPECT_THAT(card->Position(), IsAt(130, -80));
    MoveTo({600, 300});
    EXPECT_THAT(card->Position(), IsAt(257, 129));
}

TEST_P(DragDropTest, CarriesACopy) {
    widget->clone = true;
    Drag({0, 0}, {0, -200});
    EXPECT_THAT(card->Position(), IsAt(0, 0));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_THAT(picked[0]->Position(), IsAt(0, -200));
}

TEST_P(DragDropTest, FreezesWhileOffAndCanBeStoppedSilently) {
    Press({0, 0});
    widget->enable = false;
    MoveTo({0, -100});
    EXPECT_THAT(card->Position(), IsAt(0, 0));
    widget->enable = true;
    // Switching the widget off did not end the drag, so one step after it is on again the card
    // catches up with the pointer.
    Step();
    EXPECT_THAT(card->Position(), IsAt(0, -100));

    // False suppresses the drop callback, and the release that follows has nothing left to drop.
    widget->StopDragging(false);
    Release();
    EXPECT_THAT(drops, IsEmpty());
}

TEST_P(DragDropTest, APieceCaughtOnItsWayBackKeepsItsHomeAndAPlacedOneStays) {
    const Ref<DragPiece> piece = DragPiece::Of(card);
    const Ref<Renderer> picture = card->Get<Renderer>();
    widget->OnDragStartCallback = [&](Ref<Node>) { piece->Lift(); };
    // Replaces the fixture's recorder: a drop on a zone settles the piece at the zone's centre,
    // any other sends it gliding home.
    widget->OnDropCallback = [&](Ref<Node>, const DropList& hits) {
        if (FirstZone(hits)) return piece->Place(FirstZone(hits)->Position());
        piece->GlideHome(2);
    };

    Drag({0, 0}, {0, -300});
    // Catches the card in mid-glide. Lifting it here must not make this spot its new home, and its
    // picture stays raised until it is back at (0, 0).
    Drag(card->Position(), {400, -300});
    EXPECT_EQ(picture->order, piece->raise);
    Pass(2.1);
    EXPECT_THAT(card->Position(), IsAt(0, 0));
    EXPECT_EQ(picture->order, 0);

    Drag({0, 0}, {170, 180});
    // A drag that begins on the placed card no longer moves it.
    Drag({200, 200}, {0, 0});
    EXPECT_THAT(card->Position(), IsAt(200, 200));
    EXPECT_EQ(picture->order, 0);
}

using DragHelpersTest = WidgetTest;

TEST_F(DragHelpersTest, TheUntaggedWidgetListsAllButNamesakes) {
    const Ref<Node> root = Build(R"(
    IDragDropGO: {}
    children:
      Cup: {BoxCollider2D: {size: 100}}
      Twin: {name: Cup, position: [200, 0], BoxCollider2D: {size: 100}}
      Plate: {position: [280, 0], BoxCollider2D: {size: 100}})");
    std::vector<std::string> drops;
    root->Get<IDragDropGO>()->OnDropCallback = [&](Ref<Node> drop, const DropList& hits) {
        drops.push_back(Describe(drop, hits));
    };
    Drag({0, 0}, {0, 200});
    // At x 240 the cup overlaps both Twin and Plate, but Twin is also named Cup and is left out.
    Drag({0, 200}, {240, 0});
    EXPECT_THAT(drops, ElementsAre("Cup on nothing", "Cup on [Plate]"));
}

TEST_F(DragHelpersTest, DragDropTellsWhatItEndsOn) {
    const Ref<Node> root = Build(R"(
    children:
      Label: {Sprite: {size: 100}, DragDrop: {}, BoxCollider2D: {}, CircleCollider2D: {}}
      Goal: {position: [300, 0], BoxCollider2D: {size: 100}})");
    std::vector<std::string> ends;
    root->Child("Label")->Get<DragDrop>()->callback = [&](Ref<Collider> coll) { ends.push_back(coll->node->name); };
    // Label has two colliders of its own, and neither is reported. The drag back ends on no other
    // collider, so the callback stays silent.
    Drag({0, 0}, {300, 0});
    Drag({300, 0}, {0, 0});
    EXPECT_THAT(ends, ElementsAre("Goal"));
}

TEST_F(DragHelpersTest, ADragableLandsOnlyOnItsOwnZoneAndTellsLiveSubscribers) {
    const Ref<Node> root = Build(R"(
    children:
      Fish: {BoxCollider2D: {size: 80}, Dragable: {dropZoneTag: water}}
      Nest: {position: [-300, 0], BoxCollider2D: {size: 100}, DropZone: {dropZoneTag: air}}
      Pond: {position: [300, 0], BoxCollider2D: {size: 100}, DropZone: {dropZoneTag: water}})");
    std::vector<Ref<Node>> landings;
    const auto listen = [&](const Notice& notice) { landings.push_back(std::get<Ref<Node>>(notice.data.at("drop"))); };
    const Ref<DropZone> gone = Scene::Create("Gone")->Add<DropZone>();
    NoticeBoard::Subscribe(gone, "successDrop", listen);
    NoticeBoard::Subscribe(root->Child("Pond")->Get<DropZone>(), "successDrop", listen);
    NoticeBoard::Subscribe(root->Child("Nest")->Get<DropZone>(), "another", listen);
    // The destroyed subscriber listened for the same notice as Pond, so a subscription that
    // outlived it would add a second landing.
    Destroy(gone->node);
    Step();

    Drag({0, 0}, {-300, 0});
    EXPECT_THAT(PlaceOf("Fish"), IsAt(0, 0));
    Drag({0, 0}, {550, 0});
    EXPECT_THAT(PlaceOf("Fish"), IsAt(0, 0));
    // The first two drops fail, on a zone tagged air and on no zone at all, and the fish returns
    // each time. This one overlaps Pond off-centre and is drawn to its middle.
    Drag({0, 0}, {270, 20});
    EXPECT_THAT(PlaceOf("Fish"), IsAt(300, 0));
    EXPECT_THAT(landings, ElementsAre(root->Child("Pond")));
}

// Receives the message that the detector names in onTrigger and sends to its parent, so it has to
// sit on the root.
struct BumpCounter : Component {
    void Declare(Schema& schema) override { schema.Message("Bump", &BumpCounter::Bump); }
    void Bump() { ++bumps; }
    int bumps = 0;
};

TEST_F(DragHelpersTest, TheDetectorReportsEachNewContact) {
    const Ref<Node> root = Build(R"(
    IDragDropGO: {}
    children:
      Boat: {CircleCollider2D: {radius: 30}}
      Wall: {position: [200, 0], BoxCollider2D: {size: 100}, CollisionDetector2D: {onTrigger: Bump, onTriggerTarget: ..}})");
    const Ref<BumpCounter> counter = root->Add<BumpCounter>();
    // The wall spans x 150 to 250. The contact ends once the boat is past it, so the way back
    // counts as a second one.
    Drag({0, 0}, {400, 0});
    Drag({400, 0}, {0, 0});
    EXPECT_EQ(counter->bumps, 2);
}

}  // namespace
}  // namespace quimbor
