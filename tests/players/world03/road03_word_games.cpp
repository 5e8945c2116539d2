/*
 * Plays two word games, each registered for three slots: dragging a picture's first syllable into
 * its gap, and dragging a word label onto the picture it names. Both take the word from the
 * scene's own data and let Choose pick the option, and both end the turn without a drag when
 * Choose finds none.
 */
#include "core/components/game_object_table.h"
#include "core/utils/text.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "players/player.h"

namespace quimbor {
namespace {

// The picture is named by its word, whose first two letters are the missing syllable.
void DragTheMissingSyllable(Pupil& pupil) {
    const std::string word = pupil.At("SceneGroup/ObjectSelected")->Get<Sprite>()->Name();
    // The option's text must open the sprite's name, matching case and accents: "me" fits "mesa",
    // while "Me" does not.
    const auto isMissing = [&](Ref<Node> option) { return word.starts_with(option->Get<RichText>()->PlainText()); };
    const Ref<Node> option = pupil.Choose(pupil.Touchable("SceneGroup/TextsDrag"), isMissing);
    if (option) pupil.Drag(option, pupil.At("SceneGroup/DropSyllable"));
}

// The label and a picture's word, without accents or the cursive hand's marks.
std::string Plain(std::string text) {
    // The marks are erased first, and both the label and the frame's word pass through here, so
    // they are compared in the same form.
    std::erase(text, '_');
    return Utils::NormalizeString(text);
}

void PinTheLabelOnItsPicture(Pupil& pupil) {
    const Ref<Node> label = pupil.At("ArrastraPalabra/Pieza_drag");
    const std::string word = Plain(label->Child("nombre")->Get<RichText>()->PlainText());
    std::vector<Ref<Node>> frames = pupil.Touchable("ArrastraPalabra");
    // Touchable things under this node need not be frames, so just those whose name starts with
    // "Cuadro" stay as drop targets.
    std::erase_if(frames, [](Ref<Node> frame) { return !frame->name.starts_with("Cuadro"); });
    const auto shows = [&](Ref<Node> frame) { return Plain(frame->Get<GameObjectTable>()->audioPieza) == word; };
    if (const Ref<Node> frame = pupil.Choose(frames, shows)) pupil.Drag(label, frame);
}

const bool added[] = {
    AddPlayer({.slot = "W03R03A02M", .turn = DragTheMissingSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W03R03A06", .turn = DragTheMissingSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W03R03A10", .turn = DragTheMissingSyllable, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W03R03A03M", .turn = PinTheLabelOnItsPicture, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W03R03A07", .turn = PinTheLabelOnItsPicture, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W03R03A11", .turn = PinTheLabelOnItsPicture, .best = 16, .worst = 0}),
};

}  // namespace
}  // namespace quimbor
