#include "activity_frame/activity_registry.h"
#include "activity_frame/tables/resource_paths.h"

namespace quimbor {
namespace {

// World 4's activities share nothing but the world's sound folder.
struct RPWorld04 : ResourcePathWorld {
    RPWorld04() : ResourcePathWorld("04") {}
};

QUIMBOR_WORLD(04, RPWorld04);

}  // namespace
}  // namespace quimbor
