#include "players/tales.h"

namespace quimbor {
namespace {

// The poem of the autumn wind.
const bool poem = AddTale("W07R01A00");

}  // namespace
}  // namespace quimbor
