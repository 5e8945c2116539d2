#include "players/tales.h"

namespace quimbor {
namespace {

const bool tale = AddTale("W02R01A00");

}  // namespace
}  // namespace quimbor
