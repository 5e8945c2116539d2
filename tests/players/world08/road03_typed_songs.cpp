#include "players/typed_answers.h"

namespace quimbor {
namespace {

// She hears each song out, then types the word of each of its boxes.
const bool added[] = {AddTypedTextPlayer("W08R03A03CH"), AddTypedTextPlayer("W08R03A07"),
                      AddTypedTextPlayer("W08R03A11")};

}  // namespace
}  // namespace quimbor
