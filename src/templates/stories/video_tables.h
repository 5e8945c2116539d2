#pragma once

#include <array>

#include "activity_frame/tables/resource_paths.h"

namespace quimbor {

// The videos that close a road, each about the child that the road's key helps.
struct RPKeyMovie : ResourcePathsActivity {
    explicit RPKeyMovie(std::string_view child);
    Strings OccasionalAssets() const override;

    // By the number of keys already won in the world. Each path names a clip, and an object that plays it.
    std::array<std::string, 3> good, bad;
    std::string finalVideo;
    std::string textExitMenu = "¿Salir del video?";
};

struct RPRoad01Key : RPKeyMovie {
    RPRoad01Key() : RPKeyMovie("tomas") {}
};

struct RPRoad02Key : RPKeyMovie {
    RPRoad02Key() : RPKeyMovie("anita") {}
};

struct RPRoad03Key : RPKeyMovie {
    RPRoad03Key() : RPKeyMovie("nico") {}
};

// The video that opens a world.
struct ResourcePathsWorldIntroVideo : ResourcePathsActivity {
    ResourcePathsWorldIntroVideo();

    std::string introMovie = moviePath + "pelicula_small";
    std::string textExitMenu = "¿Saltar animación?";
};

// A video that is a whole activity.
struct ResourcePathsMovie : ResourcePathsActivity {
    explicit ResourcePathsMovie(const std::string& videoFile);

    std::string introMovie;
};

}  // namespace quimbor
