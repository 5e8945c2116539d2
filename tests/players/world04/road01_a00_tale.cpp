#include "players/tales.h"

namespace quimbor {
namespace {

const bool tale = AddTale("W04R01A00");

}  // namespace
}  // namespace quimbor
