#include "players/tales.h"

namespace quimbor {
namespace {

// The tale of the two ducks of Rododizor.
const bool tale = AddTale("W08R01A00");

}  // namespace
}  // namespace quimbor
