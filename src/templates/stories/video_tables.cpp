/*
 * Fills in the tables of the video activities, building the key videos' paths from the current
 * slot's world and the child's name.
 */
#include "templates/stories/video_tables.h"

#include <fmt/format.h>

#include "activity_frame/slot.h"

namespace quimbor {

RPKeyMovie::RPKeyMovie(std::string_view child) {
    SetOpening("adivina01", "intro01", "");
    const std::string world = Slot::Current().world;
    for (size_t keys = 0; keys < good.size(); ++keys) {
        // Keys count from 0 and file names from 1: in world "07", no keys and "tomas" give a path
        // ending in "W07tomasgood1".
        good.at(keys) = fmt::format("{}W{}{}good{}", prefabPath, world, child, keys + 1);
        bad.at(keys) = fmt::format("{}W{}{}bad{}", prefabPath, world, child, keys + 1);
    }
    finalVideo = fmt::format("Prefabs/World{0}/W{0}finalvid", world);
}

Strings RPKeyMovie::OccasionalAssets() const {
    Strings assets;
    // Each path stands for two files, the clip and its prefab, so the list has 2 × (3 + 3 + 1) =
    // 14 entries.
    for (const std::string extension : {".mp4", ".prefab"}) {
        for (const std::string& video : good) assets.push_back(video + extension);
        for (const std::string& video : bad) assets.push_back(video + extension);
        assets.push_back(finalVideo + extension);
    }
    return assets;
}

ResourcePathsWorldIntroVideo::ResourcePathsWorldIntroVideo() {
    SetOpening("adivina01", "intro01", "Barra instrucción debería estar deshabilitada y oculta.");
    backgroundColor = colors::kBlack;
}

ResourcePathsMovie::ResourcePathsMovie(const std::string& videoFile) : introMovie(moviePath + videoFile) {
    backgroundColor = colors::kBlack;
}

}  // namespace quimbor
