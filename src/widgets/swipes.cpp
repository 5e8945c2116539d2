/*
 * Gives each strip its layout and decides which stroke pulls an item out. An OnStroke that accepts
 * the stroke calls BeginPullOut, directly or through PullOut, and then hands the item to the
 * activity's drag widget. The strip stays switched off until it is made ready again, which also
 * stops the fruit strips from pulling twice in one press.
 */
#include "widgets/swipes.h"

#include <set>

#include "core/components/game_object_table.h"
#include "core/utils/numbers.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace quimbor {

QUIMBOR_COMPONENT(SwipeCustomFruit2);
QUIMBOR_COMPONENT(Swipe2);
QUIMBOR_COMPONENT(Swipe);
QUIMBOR_COMPONENT(SwipeCustomFruit);

namespace {

const std::set<std::string> kFixtures{"lavaPlatos", "Azucar", "Bandeja", "bandejaPostre"};
const std::set<std::string> kUtensils{"Cuchara", "Cucharon", "Cuchillo"};
constexpr int kCarriedOrder = 6;

// 0 to the right, 90 up.
float Direction(Vec2 stroke) {
    return Utils::DegreesTorwards({}, stroke);
}

}  // namespace

SwipeCustomFruit2::SwipeCustomFruit2()
    : SwipeCarousel({.strip = "cestas", .padding = 350, .itemY = -210, .insteadOfFirst = 1, .beforeLast = 1}) {}

void SwipeCustomFruit2::Declare(Schema& schema) {
    SwipeCarousel::Declare(schema);
    schema.Message("ActivarFlag", &SwipeCustomFruit2::ActivarFlag);
}

void Swipe2::OnStroke(Ref<Node> item, Vec2 stroke) {
    const Ref<IDragDrop2dTK> widget = DragWidget();
    // A stroke of (100, 5) is about 3 degrees and too flat, while (100, 20) is about 11 and
    // passes. The test of y keeps downward strokes out.
    const bool upward = Direction(stroke) > 5 && stroke.y > 1;
    if (!upward || item->tag != kDraggableTag || !widget->Enabled() || widget->target()) return;

    BeginPullOut();
    widget->enable = true;
    // The flag is spent by one copy; until ActivarFlag(true), the next pull takes the crate
    // itself. _target moves to the copy, so that the rest of the press concerns it and not the
    // crate left behind.
    if (std::exchange(_flag, false)) {
        _target = item = Clone(item);
        node->Parent()->Send("AsignarCollider", item);
    }
    item->SetParent(node);
    item->localPosition = {1000, 1000, 0};
    const Ref<Sprite> sprite = item->Get<Sprite>();
    sprite->order = kCarriedOrder;
    sprite->SetSprite(item->Get<GameObjectTable>()->tipoFruta);
    widget->StartDragging(item);
}

FruitCarousel::FruitCarousel()
    : SwipeCarousel({.strip = "frutas", .padding = 210, .itemY = -64, .insteadOfFirst = 3, .beforeLast = 2}) {}

void FruitCarousel::OnPress(Ref<Node> item) {
    node->Parent()->Send("PosicionarobjetosSwipe", item);
}

void FruitCarousel::PullOut(Ref<Node> item) {
    BeginPullOut();
    item->tag = kDraggableTag;
    DragWidget()->StartDragging(item);
    node->Parent()->Send("OnStartDrag", item);
}

void Swipe::OnStroke(Ref<Node> item, Vec2 stroke) {
    // Leans further to the right than to the left: (20, 20) is 45 degrees and passes, but (-20,
    // 20) is 135 and does not.
    const bool steep = Direction(stroke) > 35 && Direction(stroke) < 135 && stroke.y > 15;
    if (!steep || !ready()) return;
    DragWidget()->enable = true;
    PullOut(item);
}

void SwipeCustomFruit::OnStroke(Ref<Node> item, Vec2 stroke) {
    if (glm::length(stroke) <= 5 || !ready() || kFixtures.contains(item->name)) return;
    // Otherwise a glide under way would go on once the strip is made ready again.
    StopGliding();
    PullOut(item);
}

void SwipeCustomFruit::OnRelease(Ref<Node> item) {
    // Runs for whatever was pressed, pulled out or not, so a tapped fixture becomes a drop zone as
    // well.
    item->tag = kUtensils.contains(item->name) ? kDraggableTag : kDropZoneTag;
}

}  // namespace quimbor
