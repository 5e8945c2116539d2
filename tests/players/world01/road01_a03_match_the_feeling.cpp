#include "players/word_machine.h"

namespace quimbor {
namespace {

const bool added = AddWordMachine("W01R01A03");

}  // namespace
}  // namespace quimbor
