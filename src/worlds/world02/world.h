/*
 * Builds four animal sound paths on audiosPath and offers them as a map under English animal
 * names.
 */
#pragma once

#include "activity_frame/tables/resource_paths.h"

namespace quimbor {

// The clips that the activities of world 2 share.
struct RPWorld02 : ResourcePathWorld {
    RPWorld02() : ResourcePathWorld("02") {}

    StringMap MusicianClips() const {
        return {{"cat", catSound}, {"dog", dogSound}, {"donkey", donkeySound}, {"rooster", roosterSound}};
    }

    // Base classes are constructed first, so audiosPath is ready for these initializers.
    std::string catSound = audiosPath + "gato";
    std::string dogSound = audiosPath + "perro";
    std::string donkeySound = audiosPath + "burro";
    std::string roosterSound = audiosPath + "gallo";
};

}  // namespace quimbor
