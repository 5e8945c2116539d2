#pragma once

#include "templates/typed/typed_song.h"

namespace quimbor {

// The frame's opening clips of a typed story; the story tells its own.
struct TypedStoryTable : ResourcePathsActivity {
    TypedStoryTable() {
        audioQuibIntro = audiosPath + "Intro";
        audioQuibGameObjective = audiosPath + "Instructions";
    }
};

// A short story of the road's people, told while its letters light up, that the child then completes by typing its
// four missing words, as in the typed songs.
class TypedStory : public TypedSong {
protected:
    static constexpr auto kListenToTheStory = "Escucha el relato.";

    // The whole activity; `specialCases` holds one for each box, or none.
    Routine<> TellAndType(std::vector<W07Aids::SpecialCase> specialCases = {}) {
        co_await ListenAndType(kListenToTheStory, std::move(specialCases));
    }
};

}  // namespace quimbor
