#include "activity_frame/activity_registry.h"
#include "activity_frame/tables/resource_paths.h"

namespace quimbor {
namespace {

// World 3's activities share nothing but the world's sound folder.
struct RPWorld03 : ResourcePathWorld {
    RPWorld03() : ResourcePathWorld("03") {}
};

QUIMBOR_WORLD(03, RPWorld03);

}  // namespace
}  // namespace quimbor
