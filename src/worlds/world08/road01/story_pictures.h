#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

// The pieces of the ducks' story line: the pictures that the child puts in order, and the slots that take them.
namespace quimbor::W08Aids {

// One story picture: smaller in the tray, larger in a slot, where it stays until a check takes it out.
class DragablePicture : public Component {
public:
    Ref<Collider> _Box;
    Ref<Sprite> _Sprite;
    Ref<Node> _T;
    // What the picture shows, said.
    AudioClipRef _Audio;
    // Where a check sends it back to: where it was picked up, or where it stood when a slot filled itself with it.
    Vec3 _InitialPosition{0};
    bool _Placed = false;
    PictureRef _NotPlacedSprite, _PlacedSprite;

    // Back where it was picked up, in the tray.
    void Reset();
    // In a slot, at its larger size.
    void OnPlaced();

    void Declare(Schema& schema) override;
};

// One place of the story line.
class DragableSlot : public Component {
public:
    Ref<Node> _SetPos;
    Ref<Collider> _Container;
    // Set by the activity.
    Ref<DragablePicture> _CorrectPicture;
    Ref<DragablePicture> _Holding;

    // An empty slot is not right.
    bool IsRight() const { return _Holding && _Holding == _CorrectPicture; }
    // Takes its own picture from wherever it is.
    void SelfComplete();

    void Declare(Schema& schema) override;
};

}  // namespace quimbor::W08Aids
