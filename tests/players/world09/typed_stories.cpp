#include "players/typed_answers.h"

namespace quimbor {
namespace {

// She hears each story out, then types the word of each of its boxes.
const bool added[] = {AddTypedTextPlayer("W09R01A04"), AddTypedTextPlayer("W09R01A06"), AddTypedTextPlayer("W09R02A04"),
                      AddTypedTextPlayer("W09R02A06"), AddTypedTextPlayer("W09R03A04")};

}  // namespace
}  // namespace quimbor
