#include "players/memory.h"

namespace quimbor {
namespace {

const bool added = AddMemoryPlayer("W06R02A01");

}  // namespace
}  // namespace quimbor
