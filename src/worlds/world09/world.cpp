#include "activity_frame/activity_registry.h"
#include "activity_frame/tables/resource_paths.h"

namespace quimbor {
namespace {

// World 9's activities share nothing but the world's sound folder.
struct RPWorld09 : ResourcePathWorld {
    RPWorld09() : ResourcePathWorld("09") {}
};

QUIMBOR_WORLD(09, RPWorld09);

}  // namespace
}  // namespace quimbor
