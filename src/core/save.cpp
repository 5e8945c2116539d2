/*
 * Builds a pupil's record and turns it into JSON and back. One visitor names the plain fields for
 * both directions, so reading and writing use the same names, while the star table is handled
 * apart under "stars". A fresh record gets its table from the world descriptions; a parsed one
 * begins as a fresh record and then has that table replaced by the stored entries.
 */
#include "core/save.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <vector>

#include "core/utils/text.h"

namespace quimbor {
namespace {

using Json = nlohmann::ordered_json;
// Far beyond any honest count of stars, and far from overflowing a sum of them.
constexpr int kLargestEntry = 10'000;

// Every field but the stars, with its stored name, in stored order.
void ForEachField(auto& save, const auto& visit) {
    visit("ver", save.ver);
    visit("lastSave", save.lastSave);
    visit("lastWorld", save.lastWorld);
    visit("lastRoad", save.lastRoad);
    visit("lastActivity", save.lastActivity);
    // Index 0 is stored as "lastActivityRoad01", since the names count from 1.
    for (int i = 0; i < Save::kRoads; ++i) visit("lastActivityRoad" + IdAt(i), save.lastActivityRoad.at(i));
    for (int i = 0; i < Save::kWorlds; ++i) visit("lastRoadWorld" + IdAt(i), save.lastRoadWorld.at(i));
    for (int i = 0; i < Save::kWorlds; ++i) visit("lastActivityWorld" + IdAt(i), save.lastActivityWorld.at(i));
}

// Copying a deep value would overflow the stack, and a record has only whole numbers.
bool IsPlausible(int depth, Json::parse_event_t, Json& value) {
    constexpr int kDeepestNesting = 16;
    // The throw ends the parse, and FromJson then gives none for the whole text. A whole number
    // too large for 64 bits is refused here too, because the parser turns it into a float.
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
            // Extra practice joins once it earns a star.
            const RoadDescription& road = kWorldDescriptions.at(w).roads.at(r);
            for (int activity = 0; activity < road.activities; ++activity) {
                // Activities are numbered from 0 but worlds and roads from 1, so the first
                // possible entry is "W01R01A00".
                if (!road.IsExtra(activity))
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
            // A field that the text lacks keeps its default, while one of the wrong type throws
            // and rejects the record.
            if (json.contains(name)) json.at(name).get_to(field);
        });
        // Without this, activities missing from the text would show up with the 0 that the
        // constructor gave them.
        save.stars.clear();
        for (const auto& [key, value] : json.at("stars").get_ref<const Json::object_t&>()) {
            // An entry of 20000 becomes 10000, and one of -5 becomes -1.
            save.stars[key] = std::clamp(value.get<int>(), -1, kLargestEntry);
        }
        // The counting relies on these, whatever has happened to the record.
        for (int w = 0; w < kWorlds; ++w) {
            // emplace leaves an entry that is already there as it is, so this only fills gaps.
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
    // The ordered object keeps its members in a vector, so adding another to json after this line
    // could move them and leave table dangling. The stars therefore come last.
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
