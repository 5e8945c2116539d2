#include "activity_frame/activity_registry.h"
#include "activity_frame/tables/resource_paths.h"

namespace quimbor {
namespace {

// World 8's activities share nothing but the world's sound folder.
struct RPWorld08 : ResourcePathWorld {
    RPWorld08() : ResourcePathWorld("08") {}
};

QUIMBOR_WORLD(08, RPWorld08);

}  // namespace
}  // namespace quimbor
