#pragma once

#include <map>
#include <vector>

#include "core/save.h"
#include "engine/engine.h"
#include "engine/scene/ref.h"

namespace quimbor {

// Holds the progress of the pupil who is logged in, and stores it after every change. Worlds, roads and activities are
// given by their two-digit ids. Whatever reads or changes the progress throws while no record is loaded.
class SaveManager : public Service, public Object {
public:
    static SaveManager& Instance() { return TheService<SaveManager>(); }

    // Registers the pupil. True if that also made, loaded and stored a new record; an existing one is never replaced.
    bool CreateNewSaveFile(std::string_view userName);
    // True if a stored record was found. Otherwise the pupil starts anew, and a damaged record is kept aside.
    bool LoadData(std::string_view userName);
    void SaveData();
    // Starts the loaded pupil anew, and removes the file "<fileName>.save" that early versions wrote.
    void DeleteSaveFile(std::string_view fileName);
    // The names in the school's pupil list, if the device has the list in its older form.
    std::optional<std::vector<std::string>> GetSaveFilesNames() const;
    // Whether the pupil is among those names.
    bool RequestSaveDataCheck(std::string_view userName);

    // In lower case.
    const std::string& UserName() const { return _userName; }
    bool HasRecord() const { return _save.has_value(); }
    const Save& Record() const;

    // Keeps the better of the stored and the new stars.
    void SaveStars(std::string_view world, std::string_view road, std::string_view activity, int stars);
    // These four give -1 when there is no such entry; a world also has -1 until it is started.
    int GetStars(std::string_view world, std::string_view road, std::string_view activity) const;
    int GetWorldStars(std::string_view world) const;
    int GetTotalStars() const;
    int GetRoadKeyState(std::string_view world, std::string_view road) const;
    // How many of the world's activities count towards its stars.
    int GetWorldActivies(std::string_view world) const;
    // The road's stars, and one more once its key is won.
    int RequestRoadStars(std::string_view world, std::string_view road) const;
    int GetRoadKeys(std::string_view world) const;
    void AddRoadKey(std::string_view world, std::string_view road);
    // Marks the world as started.
    void SetIntroStars(std::string_view world);
    // Both recount in memory only.
    void UpdateWorldStars(std::string_view world);
    void UpdateTotalStars();
    // Raises the entries that the record has to the server's values, and adds the activities that it lacks.
    void CarryOverSaveValuesFromServer(const std::map<std::string, int>& serverValues);

    void SaveAdvance(std::string_view world, std::string_view road, std::string_view activity);
    // Both are empty for an unknown world or road.
    std::string GetLastRoad(std::string_view world) const;
    std::string GetLastActivity(std::string_view world, std::string_view road) const;

    // Both write the star table to the console.
    void PrintStars() const;
    void DebugReadStoredActivityDictionary() const;

private:
    Save& Edit();
    int Entry(const std::string& key) const;
    void Adopt(Save save);
    void RecountKeys();

    std::string _userName;
    std::optional<Save> _save;
    // Where `_save` belongs, whichever name has been asked about since it was loaded.
    std::string _storageKey;
};

}  // namespace quimbor
