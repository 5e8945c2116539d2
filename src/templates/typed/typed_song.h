#pragma once

#include "templates/typed/typed_poem.h"

namespace quimbor {

// A song that the child hears sung, its letters lit as they are sung, and then completes, typing its four missing
// words one after the other. It scores only what the boxes give.
class TypedSong : public TypedPoem {
protected:
    static constexpr auto kListenToTheSong = "Escucha la canción.";

    // The whole activity. The paw is locked for the singing: before the frame's start, or only after it.
    Routine<> SingAndType(bool lockAfterStart = false);
    // The same for any text heard whole and then typed: `listen` asks the child to listen, and `specialCases` holds
    // one for each box, or none.
    Routine<> ListenAndType(std::string listen, std::vector<W07Aids::SpecialCase> specialCases,
                            bool lockAfterStart = false);
};

}  // namespace quimbor
