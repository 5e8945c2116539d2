#include "activity_frame/activity_registry.h"
#include "activity_frame/tables/resource_paths.h"

namespace quimbor {
namespace {

// World 5's activities share nothing but the world's sound folder.
struct RPWorld05 : ResourcePathWorld {
    RPWorld05() : ResourcePathWorld("05") {}
};

QUIMBOR_WORLD(05, RPWorld05);

}  // namespace
}  // namespace quimbor
