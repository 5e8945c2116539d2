/*
 * Switches a story picture between its tray and slot states and lets a slot fill itself; a slot's
 * _Holding is kept apart from the picture, so whoever calls Reset must clear it too.
 */
#include "worlds/world08/road01/story_pictures.h"

namespace quimbor::W08Aids {

void DragablePicture::Reset() {
    _T->SetPosition(_InitialPosition);
    _Placed = false;
    _Sprite->SetPicture(_NotPlacedSprite);
}

void DragablePicture::OnPlaced() {
    _Sprite->SetPicture(_PlacedSprite);
    // Keeps the drag loop from picking it up again.
    _Placed = true;
}

void DragablePicture::Declare(Schema& schema) {
    schema.Field("_Box", _Box);
    schema.Field("_Sprite", _Sprite);
    schema.Field("_T", _T);
    schema.Field("_Audio", _Audio);
    schema.Field("_InitialPosition", _InitialPosition);
    schema.Field("_Placed", _Placed);
    schema.Field("_NotPlacedSprite", _NotPlacedSprite);
    schema.Field("_PlacedSprite", _PlacedSprite);
}

// No other slot may still hold the picture, since only this slot's _Holding changes.
void DragableSlot::SelfComplete() {
    _CorrectPicture->OnPlaced();
    // Saved before the move, or Reset would send it back to the slot.
    _CorrectPicture->_InitialPosition = _CorrectPicture->_T->Position();
    _CorrectPicture->_T->SetPosition(_SetPos->Position());
    _Holding = _CorrectPicture;
}

void DragableSlot::Declare(Schema& schema) {
    schema.Field("_SetPos", _SetPos);
    schema.Field("_Container", _Container);
    schema.Field("_CorrectPicture", _CorrectPicture);
    schema.Field("_Holding", _Holding);
}

QUIMBOR_COMPONENT(DragablePicture);
QUIMBOR_COMPONENT(DragableSlot);

}  // namespace quimbor::W08Aids
