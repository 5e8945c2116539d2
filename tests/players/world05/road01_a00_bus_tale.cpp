#include "players/tales.h"

namespace quimbor {
namespace {

// The bus tale of the city.
const bool tale = AddTale("W05R01A00");

}  // namespace
}  // namespace quimbor
