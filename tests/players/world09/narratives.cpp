#include "players/tales.h"

namespace quimbor {
namespace {

// The narratives of the Aymara, Rapa Nui and Mapuche children.
const bool narratives = AddTale("W09R01A00") && AddTale("W09R02A00") && AddTale("W09R03A00");

}  // namespace
}  // namespace quimbor
