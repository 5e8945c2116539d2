#include "players/tales.h"

namespace quimbor {
namespace {

const bool tale = AddTale("W03R01A00");

}  // namespace
}  // namespace quimbor
