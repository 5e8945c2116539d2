#include "core/components/game_object_table.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "players/player.h"

namespace quimbor {
namespace {

long TimesHeard(const Pupil& pupil, std::string_view key) {
    return std::ranges::count_if(
        pupil.Heard(), [&](const HeardClip& clip) { return Utils::NormalizeString(clip.key).ends_with(key); });
}

bool SellsFruit(Ref<Node> shop) {
    return shop->Get<Sprite>()->Name() == "fruteria";
}

// Wrong shops cost nothing, so a bad pupil tries each of the other three first.
void ChooseTheShop(Pupil& pupil) {
    std::vector<Ref<Node>> wrong = pupil.Touchable("sceneJuego");
    std::erase_if(wrong, [](Ref<Node> shop) { return !shop->Get<Button>() || SellsFruit(shop); });
    const long misses = TimesHeard(pupil, "activity00/error");
    if (!pupil.Good() && misses < std::ssize(wrong)) return pupil.Tap(wrong.at(misses));
    for (int i = 1; i <= 4; ++i) {
        const Ref<Node> shop = pupil.At("sceneJuego/button" + std::to_string(i));
        if (SellsFruit(shop)) return pupil.Tap(shop);
    }
}

// The fruit now asked for: the last line shown on the list.
std::string AskedFruit(Pupil& pupil) {
    std::string fruit;
    for (const Ref<Node>& entry : pupil.At("scenegroupAct/listado")->Children()) {
        if (entry->Get<RichText>()->visible) fruit = entry->Get<GameObjectTable>()->tipoFruta;
    }
    return fruit;
}

// She scrolls the stall until the crate is in full view, and pulls a piece up into the basket. A bad pupil brings
// another fruit each time, so that every fruit ends after two mistakes.
void BuyTheFruit(Pupil& pupil) {
    const std::string asked = AskedFruit(pupil);
    std::vector<Ref<Node>> crates = pupil.At("scenegroupAct/cestas")->Children();
    std::erase_if(crates, [&](Ref<Node> crate) { return (crate->name == "cesta_" + asked) != pupil.Good(); });
    const Ref<Node> crate =
        *std::ranges::min_element(crates, {}, [](Ref<Node> crate) { return std::abs(crate->Position().x); });
    if (const float x = crate->Position().x; std::abs(x) > 480) {
        const float way = x > 0 ? -350 : 350;
        pupil.Swipe({-way / 2, -330}, {way / 2, -330}, 0.4);
        pupil.Wait(1.5);
        return;
    }
    pupil.Drag(crate, pupil.At("scenegroupAct/DropZone"), 0.8);
}

const bool added = AddPlayer({.slot = "W03R02A00", .turn = ChooseTheShop, .best = 16, .worst = 16}) &&
                   AddPlayer({.slot = "W03R02A01", .turn = BuyTheFruit, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
