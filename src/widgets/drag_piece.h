#pragma once

#include "activity_frame/base_game_logic.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

inline constexpr std::string_view kNotDraggableTag = "NotDraggable";

// What an activity does with a thing that the child drags: it is lifted over the others, and then glides back home or
// is put in its place for good.
//
//     AcceptDrops(*this, _dragDrop, &MyActivity::OnDrop);
//     void OnDrop(Ref<Node> drop, const DropList& hits) {
//         if (HitsZone(hits, _gap)) DragPiece::Of(drop)->Place(_gap->Position());
//         else DragPiece::Of(drop)->GlideHome();
//     }
class DragPiece : public Component {
public:
    // The node's piece, which is added if the scene gave it none.
    static Ref<DragPiece> Of(Ref<Node> node) { return node->GetOrAdd<DragPiece>(); }

    // In the world: where it was last lifted from, or else where it began.
    Vec3 home{0};
    // How many sorting orders its whole tree rises while it is lifted.
    int raise = 10;

    // One that is caught on its way back keeps its home.
    void Lift();
    void Lower();
    bool Gliding() const { return _glide.Running(); }
    // Whether it has hardly left its home: dropping it there is a tap on it.
    bool NearHome() const;
    // It is lowered as it arrives, unless `arrived` is given: then that runs instead, and lowers it when it will. The
    // glide may be awaited.
    Tween GlideHome(float seconds = 0.5f, Ease ease = Ease::OutExpo, std::function<void()> arrived = nullptr);
    // Lowers it at home at once.
    void SnapHome();
    // Lowers it at that place of the world, where it can no longer be picked up.
    void Place(Vec3 position);

    void Declare(Schema& schema) override { schema.Field("raise", raise); }

protected:
    void OnCreate() override { home = node->Position(); }

private:
    // What was raised, each with its order at rest.
    std::vector<std::pair<Ref<Renderer>, int>> _raised;
    Tween _glide;
};

// Who lifts a piece that is picked up: the kit, before the activity's own pick-up, or that pick-up itself.
enum class PickUp { Lift, Own };

// Takes an activity's drags: a pick-up stops the instruction and lifts the piece, then calls `onPickUp` if there is
// one, or with PickUp::Own only calls `onPickUp`; a drop calls `onDrop`.
template <std::derived_from<IBaseGameLogic> Activity>
void AcceptDrops(Activity& activity, Ref<IDragDrop2dTK> drag, void (Activity::*onDrop)(Ref<Node>, const DropList&),
                 void (Activity::*onPickUp)(Ref<Node>) = nullptr, PickUp pickUp = PickUp::Lift) {
    const Ref<Activity> self = &activity;
    drag->OnDragStartCallback = [self, onPickUp, pickUp](Ref<Node> piece) {
        if (pickUp == PickUp::Lift || !onPickUp) {
            self->StopInstructionCoroutinesKaraokes();
            DragPiece::Of(piece)->Lift();
        }
        if (onPickUp) (*self.*onPickUp)(piece);
    };
    drag->OnDropCallback = [self, onDrop](Ref<Node> piece, const DropList& hits) { (*self.*onDrop)(piece, hits); };
}

}  // namespace quimbor
