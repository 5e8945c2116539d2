/*
 * Keeps the star table and the places last opened. Activity entries are the source; the stars of a
 * world and the total are derived from them, and have to be recounted after an activity changes
 * and before the record is stored. The queries look entries up by name or add up those that share
 * a prefix, so the form of the names matters throughout.
 */
#include <algorithm>
#include <cctype>

#include "core/save_manager.h"
#include "engine/log.h"

namespace quimbor {
namespace {

std::optional<int> IndexOf(std::string_view id, int count) {
    for (int i = 0; i < count; ++i) {
        // Only the exact two-digit form matches: "02" gives 1, while "2" gives none, as does "04"
        // among three roads.
        if (id == IdAt(i)) return i;
    }
    return std::nullopt;
}

// The entries of a world's activities; its "Key" activities are not among them.
bool IsActivityOf(std::string_view world, const std::string& key) {
    // The "R" keeps out "W01" and "W01Keys", and the ending keeps out "W01R02HasKey".
    return key.starts_with(WorldEntry(world) + "R") && !key.ends_with("Key");
}

// "W01R02A03", and no other entry.
bool IsActivityEntry(std::string_view key) {
    const auto digit = [&](size_t at) { return std::isdigit(static_cast<unsigned char>(key[at])) != 0; };
    const auto digits = [&](size_t at) { return digit(at) && digit(at + 1); };
    // The length is tested first, so that no position read after it lies outside the text.
    return key.size() == 9 && key[0] == 'W' && key[3] == 'R' && key[6] == 'A' && digits(1) && digits(4) && digits(7);
}

}  // namespace

int SaveManager::Entry(const std::string& key) const {
    const auto entry = Record().stars.find(key);
    return entry == Record().stars.end() ? -1 : entry->second;
}

void SaveManager::SaveStars(std::string_view world, std::string_view road, std::string_view activity, int stars) {
    // An absent entry reads as -1, so a first result of 0 is still stored. With 2 stored, a new 2
    // or 1 ends here without a write, and a 3 goes on.
    if (GetStars(world, road, activity) >= stars) return;
    Edit().stars[ActivityKey(world, road, activity)] = stars;
    UpdateTotalStars();
    SaveData();
}

int SaveManager::GetStars(std::string_view world, std::string_view road, std::string_view activity) const {
    return Entry(ActivityKey(world, road, activity));
}

int SaveManager::GetWorldStars(std::string_view world) const {
    return Entry(WorldEntry(world));
}

int SaveManager::GetTotalStars() const {
    return Entry("total");
}

int SaveManager::GetRoadKeyState(std::string_view world, std::string_view road) const {
    return Entry(RoadKeyEntry(world, road));
}

int SaveManager::GetWorldActivies(std::string_view world) const {
    return std::ranges::count_if(Record().stars, [&](const auto& entry) { return IsActivityOf(world, entry.first); });
}

int SaveManager::RequestRoadStars(std::string_view world, std::string_view road) const {
    const std::string prefix = fmt::format("W{}R{}", world, road);
    int sum = 0;
    for (const auto& [key, value] : Record().stars) {
        // The prefix also matches the road's "HasKey" entry, which is where the extra star comes
        // from: activities with 3 and 2 stars and a won key give 6.
        if (key.starts_with(prefix)) sum += value;
    }
    return sum;
}

int SaveManager::GetRoadKeys(std::string_view world) const {
    return Record().stars.at(KeyCountEntry(world));
}

void SaveManager::AddRoadKey(std::string_view world, std::string_view road) {
    // at throws for a world without a count, and does so before the road's own entry is touched.
    ++Edit().stars.at(KeyCountEntry(world));
    Edit().stars[RoadKeyEntry(world, road)] = 1;
    SaveData();
}

void SaveManager::SetIntroStars(std::string_view world) {
    int& stars = Edit().stars.at(WorldEntry(world));
    // Only the -1 of a world not yet started is changed, so a later call neither resets the stars
    // nor writes the record.
    if (stars >= 0) return;
    stars = 0;
    SaveData();
}

void SaveManager::UpdateWorldStars(std::string_view world) {
    int sum = 0;
    for (const auto& [key, value] : Record().stars) {
        if (IsActivityOf(world, key)) sum += std::max(value, 0);
    }
    int& stars = Edit().stars.at(WorldEntry(world));
    // A sum of 0 must not start a world: -1 stays -1 then, but becomes 2 once its activities hold
    // 2 stars.
    if (stars != -1 || sum > 0) stars = sum;
}

void SaveManager::UpdateTotalStars() {
    int total = 0;
    for (int w = 0; w < Save::kWorlds; ++w) {
        UpdateWorldStars(IdAt(w));
        // A world not started counts as 0 and not as -1, so worlds with 5, -1 and 3 stars add 8.
        total += std::max(GetWorldStars(IdAt(w)), 0);
    }
    Edit().stars["total"] = total;
}

void SaveManager::CarryOverSaveValuesFromServer(const std::map<std::string, int>& serverValues) {
    for (auto& [key, value] : Edit().stars) {
        if (const auto theirs = serverValues.find(key); theirs != serverValues.end()) {
            // This also raises derived entries, which the recounts below put right. It still
            // matters for a world: -1 here and 0 on the server gives 0, so the world counts as
            // started.
            value = std::max(value, theirs->second);
        }
    }
    // An activity that counts only once it has a star joins, as it would have on the device where it was won.
    for (const auto& [key, theirs] : serverValues) {
        // A server value of 0 does not join, since the mere entry would raise the number of
        // activities that count. Joining waits for this second loop because adding to the table
        // while walking through it would invalidate the iterators.
        if (theirs > 0 && IsActivityEntry(key) && Record().stars.find(key) == Record().stars.end()) {
            Edit().stars[key] = theirs;
        }
    }
    // Both recounts must follow the merging and come before the save, or the stored sums would not
    // match the entries.
    RecountKeys();
    UpdateTotalStars();
    SaveData();
}

// Neither side's count will do: one road may have been won here and another on a second device.
void SaveManager::RecountKeys() {
    for (int w = 0; w < Save::kWorlds; ++w) {
        int keys = 0;
        // The comparison adds 1 for a won key; 0 and the -1 of a missing entry add nothing.
        for (int r = 0; r < Save::kRoads; ++r) keys += GetRoadKeyState(IdAt(w), IdAt(r)) > 0;
        Edit().stars[KeyCountEntry(IdAt(w))] = keys;
    }
}

void SaveManager::SaveAdvance(std::string_view world, std::string_view road, std::string_view activity) {
    if (const auto w = IndexOf(world, Save::kWorlds)) {
        Edit().lastRoadWorld.at(*w) = road;
        // An unknown road has no slot for its activity, so the activity is dropped.
        if (const auto r = IndexOf(road, Save::kRoads)) Edit().lastActivityWorld.at(*w).at(*r) = activity;
    }
    SaveData();
}

std::string SaveManager::GetLastRoad(std::string_view world) const {
    const auto w = IndexOf(world, Save::kWorlds);
    return w ? Record().lastRoadWorld.at(*w) : "";
}

std::string SaveManager::GetLastActivity(std::string_view world, std::string_view road) const {
    const auto w = IndexOf(world, Save::kWorlds);
    const auto r = IndexOf(road, Save::kRoads);
    // World "01" and road "02" read the slot at 0 and 1.
    return w && r ? Record().lastActivityWorld.at(*w).at(*r) : "";
}

void SaveManager::PrintStars() const {
    Log::Info("Current stars:");
    for (const auto& [key, value] : Record().stars) Log::Info("{}: {}", key, value);
}

void SaveManager::DebugReadStoredActivityDictionary() const {
    for (const auto& [key, value] : Record().stars) {
        Log::Info(" save.stars Activity ID: {} Activity Score: {}", key, value);
    }
}

}  // namespace quimbor
