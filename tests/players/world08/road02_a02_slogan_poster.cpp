#include "core/globals.h"
#include "engine/platform/device.h"
#include "players/player.h"
#include "worlds/world08/road02/poster_aids.h"

namespace quimbor {
namespace {

using W08Aids::PosterImagePicker;
using W08Aids::SloganPicker;

// The ready-made poster in the middle of the strip.
Ref<Node> ShownPoster(Pupil& pupil) {
    for (const Ref<Node>& poster : pupil.At("Save/Posters/Strip")->Children()) {
        if (std::abs(poster->Position().x) < 1) return poster;
    }
    return nullptr;
}

bool Saved(const std::string& file) {
    return std::filesystem::exists(Device::PicturesFolder() / Globals::appPublicFolderName / file);
}

// A good pupil chooses a picture and a slogan and presses the paw. A bad one presses it first with nothing chosen,
// then goes backwards through the slogans.
void MakeThePoster(Pupil& pupil) {
    const Ref<PosterImagePicker> picture = pupil.At("Board/Picture")->Get<PosterImagePicker>();
    const Ref<SloganPicker> slogan = pupil.At("Board/Slogan")->Get<SloganPicker>();
    const bool refused =
        std::ranges::any_of(pupil.Heard(), [](const HeardClip& clip) { return clip.key.ends_with("too_soon"); });
    if (!pupil.Good() && !refused) return pupil.Tap(pupil.At("Board/Done"));
    if (!picture->HasPicture())
        return pupil.Tap(pupil.At(pupil.Good() ? "Board/Picture/Choice2" : "Board/Picture/Choice5"));
    if (slogan->_SelectedSlogan == -1)
        return pupil.Tap(pupil.At(pupil.Good() ? "Board/Slogan/Next" : "Board/Slogan/Previous"));
    pupil.Tap(pupil.At("Board/Done"));
}

// She keeps the poster in the middle, the first for a good pupil and the second for a bad one, and then is done.
void KeepAPoster(Pupil& pupil) {
    const Ref<Node> shown = ShownPoster(pupil);
    const bool atStart = shown && shown->name == "Poster1";
    if (!pupil.Good() && atStart && !Saved("Poster2.png")) return pupil.Tap(pupil.At("Save/Posters/Right"));
    if (shown && !Saved(shown->name + ".png")) return pupil.Tap(shown);
    pupil.Tap(pupil.At("Save/Posters/SaveDone"));
}

void SloganPoster(Pupil& pupil) {
    if (pupil.At("Board")->Active()) return MakeThePoster(pupil);
    if (pupil.At("Save")->Active() && !pupil.At("Save/Saving")->Active()) KeepAPoster(pupil);
}

const bool added = AddPlayer({.slot = "W08R02A02", .turn = SloganPoster, .best = 16, .worst = 16});

}  // namespace
}  // namespace quimbor
