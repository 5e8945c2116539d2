#include "players/word_machine.h"

namespace quimbor {
namespace {

const bool added = AddWordMachine("W07R01A02");

}  // namespace
}  // namespace quimbor
