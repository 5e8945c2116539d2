/*
 * Builds the asset keys of video activities in the constructors, from the world of the slot that
 * is current at that moment; a later change of slot does not alter them.
 */
#include "activity_frame/tables/video_tables.h"

#include <fmt/format.h>

#include "activity_frame/slot.h"

namespace quimbor {

RPKeyMovie::RPKeyMovie(std::string_view child) {
    const std::string world = Slot::Current().world;
    for (size_t keys = 0; keys < good.size(); ++keys) {
        // File numbers start at 1: world "05" with child "A" gives "W05Agood1" at index 0.
        good.at(keys) = fmt::format("W{}{}good{}", world, child, keys + 1);
        bad.at(keys) = fmt::format("W{}{}bad{}", world, child, keys + 1);
    }
    finalVideo = fmt::format("Prefabs/World{0}/W{0}finalvid", world);
}

Strings RPKeyMovie::OccasionalAssets() const {
    Strings videos = {finalVideo + ".mp4"};
    for (const auto& names : {good, bad}) {
        for (const std::string& name : names) videos.push_back(name + ".mp4");
    }
    return videos;
}

ResourcePathsWorldIntroVideo::ResourcePathsWorldIntroVideo() {
    SetOpening("adivina01", "intro01", "Barra instrucción debería estar desabilitada y oculta.");
    backgroundColor = colors::kBlack;
}

}  // namespace quimbor
