#include "core/save.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/utils/text.h"

namespace quimbor {
namespace {

using Json = nlohmann::ordered_json;
using Activities = std::vector<int>;

// Far beyond any honest count of stars, and far from overflowing a sum of them.
constexpr int kLargestEntry = 10'000;

// The activities that count towards a world's stars from the outset. Any other joins once it earns a star.
const std::array<Activities, Save::kRoads>& ListedActivities(int worldIndex) {
    static const Activities four{0, 1, 2, 3};
    static const Activities five{0, 1, 2, 3, 4};
    static const Activities seven{0, 1, 2, 3, 4, 5, 6};
    static const Activities twelve{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    static const std::array<Activities, Save::kRoads> worlds[Save::kWorlds] = {
        {{{0, 1, 2, 4, 6}, {0, 1, 3, 4}, {0, 2, 3, 4, 5}}},
        {{{0, 1, 3, 4}, four, four}},
        {four, four, four},
        {four, four, twelve},
        {four, four, twelve},
        {four, four, four},
        {four, four, four},
        {four, four, four},
        {seven, seven, five},
    };
    return worlds[worldIndex];
}

// Every field but the stars, with its stored name, in stored order.
void ForEachField(auto& save, const auto& visit) {
    visit("ver", save.ver);
    visit("lastSave", save.lastSave);
    visit("lastWorld", save.lastWorld);
    visit("lastRoad", save.lastRoad);
    visit("lastActivity", save.lastActivity);
    for (int i = 0; i < Save::kRoads; ++i) visit("lastActivityRoad" + IdAt(i), save.lastActivityRoad.at(i));
    for (int i = 0; i < Save::kWorlds; ++i) visit("lastRoadWorld" + IdAt(i), save.lastRoadWorld.at(i));
    for (int i = 0; i < Save::kWorlds; ++i) visit("lastActivityWorld" + IdAt(i), save.lastActivityWorld.at(i));
}

// Copying a deep value would overflow the stack, and a record has only whole numbers.
bool IsPlausible(int depth, Json::parse_event_t, Json& value) {
    constexpr int kDeepestNesting = 16;
    if (depth > kDeepestNesting || value.is_number_float()) throw std::range_error("no record holds this");
    return true;
}

}  // namespace

Save::Save() {
    lastRoadWorld.fill("01");
    lastActivityWorld.fill(lastActivityRoad);
    NewSave();
}

void Save::NewSave() {
    stars.clear();
    stars["Ver"] = ver;
    stars["total"] = 0;
    for (int w = 0; w < kWorlds; ++w) {
        const std::string world = IdAt(w);
        stars[WorldEntry(world)] = -1;
        for (int r = 0; r < kRoads; ++r) {
            for (int activity : ListedActivities(w).at(r)) {
                stars[ActivityKey(world, IdAt(r), Utils::AddSerialSuffix(activity, 2))] = 0;
            }
            stars[RoadKeyEntry(world, IdAt(r))] = 0;
        }
        stars[KeyCountEntry(world)] = 0;
    }
}

std::optional<Save> Save::FromJson(std::string_view text) {
    try {
        const Json json = Json::parse(text, IsPlausible);
        Save save;
        ForEachField(save, [&](const std::string& name, auto& field) {
            if (json.contains(name)) json.at(name).get_to(field);
        });
        save.stars.clear();
        for (const auto& [key, value] : json.at("stars").get_ref<const Json::object_t&>()) {
            save.stars[key] = std::clamp(value.get<int>(), -1, kLargestEntry);
        }
        // The counting relies on these, whatever has happened to the record.
        for (int w = 0; w < kWorlds; ++w) {
            save.stars.emplace(WorldEntry(IdAt(w)), -1);
            save.stars.emplace(KeyCountEntry(IdAt(w)), 0);
        }
        return save;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Save::ToJson() const {
    Json json;
    ForEachField(*this, [&](const std::string& name, const auto& field) { json[name] = field; });
    Json& table = json["stars"] = Json::object();
    for (const auto& [key, value] : stars) table[key] = value;
    return json.dump(2);
}

std::string ActivityKey(std::string_view world, std::string_view road, std::string_view activity) {
    return fmt::format("W{}R{}A{}", world, road, activity);
}

std::string RoadKeyEntry(std::string_view world, std::string_view road) {
    return fmt::format("W{}R{}HasKey", world, road);
}

std::string KeyCountEntry(std::string_view world) {
    return fmt::format("W{}Keys", world);
}

std::string WorldEntry(std::string_view world) {
    return fmt::format("W{}", world);
}

std::string IdAt(int index) {
    return Utils::AddSerialSuffix(index + 1, 2);
}

}  // namespace quimbor
