#include "activity_frame/activity_registry.h"
#include "activity_frame/tables/resource_paths.h"

namespace quimbor {
namespace {

// World 6's activities share nothing but the world's sound folder.
struct RPWorld06 : ResourcePathWorld {
    RPWorld06() : ResourcePathWorld("06") {}
};

QUIMBOR_WORLD(06, RPWorld06);

}  // namespace
}  // namespace quimbor
