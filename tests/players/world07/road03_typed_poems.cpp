#include "players/typed_answers.h"

namespace quimbor {
namespace {

// She hears each poem out, then types the word of each of its boxes.
const bool added[] = {AddTypedTextPlayer("W07R03A11"), AddTypedTextPlayer("W07R03A03P")};

}  // namespace
}  // namespace quimbor
