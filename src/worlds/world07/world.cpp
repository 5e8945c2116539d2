#include "activity_frame/activity_registry.h"
#include "activity_frame/tables/resource_paths.h"

namespace quimbor {
namespace {

// World 7's activities share nothing but the world's sound folder.
struct RPWorld07 : ResourcePathWorld {
    RPWorld07() : ResourcePathWorld("07") {}
};

QUIMBOR_WORLD(07, RPWorld07);

}  // namespace
}  // namespace quimbor
