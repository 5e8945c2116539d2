/*
 * Reads the pupil's save and sets the matching pictures and texts on nodes that it finds by name.
 * The world's part depends on the current world alone. The activities' part also needs the current
 * road and activity, so those must be set before it is called and it must be called again when
 * they change.
 */
#include "shell/road_progress.h"

#include "core/globals.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "shell/roads.h"

namespace quimbor::RoadProgress {
namespace {

// Whom each road's key frees.
constexpr std::array kFriends{"Tomas", "Anita", "Nico"};
constexpr std::array kStars{"FirstStar", "SecondStar", "ThirdStar"};

}  // namespace

void ShowWorld(Ref<Node> roadEnd) {
    // A negative count from the save is shown as 0.
    const int stars = std::max(0, Globals::save->GetWorldStars(Globals::currentWorld));
    Scene::Get("TotalScore")->Get<RichText>()->text = std::to_string(stars);
    GetFinalPriceRoad(roadEnd);
    for (size_t i = 0; i < kRoads.size(); ++i) {
        // Friends and roads are matched by index, so a road added without a friend would throw
        // here.
        const std::string name = kFriends.at(i);
        if (IsKeyWon(kRoads.at(i))) roadEnd->Child(name)->Get<Sprite>()->SetSprite(name + "_free");
    }
}

void GetFinalPriceRoad(Ref<Node> roadEnd) {
    const auto keys = std::ranges::count_if(kRoads, IsKeyWon);
    roadEnd->Child("FinalPrice")
        ->Get<Sprite>()
        ->SetSprite(fmt::format("EndWorld{}_{}", Globals::currentWorld, keys + 1));
}

int GetTotalActivities() {
    // Activities are numbered from 0, so a count of 10 makes 9 the last number, and loops over
    // them must include it.
    return ActivityCount(Globals::currentWorld, Globals::currentRoad) - 1;
}

void LoadActivityScore() {
    const std::string& world = Globals::currentWorld;
    const std::string& road = Globals::currentRoad;
    for (int number = 0; number <= GetTotalActivities(); ++number) {
        // Two digits, as in the buttons' names: number 3 on road "02" is BttnR02A03.
        const std::string activity = fmt::format("{:02}", number);
        const Ref<Node> button = Scene::Get(fmt::format("BttnR{}A{}", road, activity));
        int stars = Globals::save->GetStars(world, road, activity);
        for (const char* star : kStars) {
            // With 2 stars the test sees 2, 1 and 0, which lights the first two and leaves the
            // third dark.
            button->Child(star)->Get<Sprite>()->SetSprite(stars-- > 0 ? "estrella_si" : "estrella_no");
        }
        for (const Ref<Sprite>& part : button->Child("BodyBoy")->GetAllInTree<Sprite>()) {
            // When the last activity is "Key" no number matches, and the child stands by none of
            // the buttons.
            part->visible = activity == Globals::currentActivity;
        }
    }
}

}  // namespace quimbor::RoadProgress
