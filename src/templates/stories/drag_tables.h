#pragma once

#include <array>

#include "activity_frame/tables/resource_paths.h"

namespace quimbor {

// What the timed picture games say when their clock runs out, before the stars.
inline constexpr auto kPictureTimeUpClip = "Sounds/JigsawPuzzle/se_acabo_el_tiempo";

struct RPJigsawPuzzle : ResourcePathsActivity {
    int puzzlesToSolve = 0;
    // The pictures that are cut into four pieces, and into six.
    Strings puzzle4Pieces, puzzle6Pieces;
    std::string audioSelectDifficulty = "Sounds/JigsawPuzzle/elige_un_nivel";
    std::string quibPrefab = kMascotPrefab;
    std::string quibSpriteBody = "casual";
};

// Placing the things of a culture, in three sections.
struct RPCultureDrag : ResourcePathsActivity {
    template <class T>
    using PerSection = std::array<T, 3>;

    // The drop zone of each object, and the object of each drop zone.
    PerSection<StringMap> dropLocations, dragLocators;
    StringMap highlightLocatorsSection3;
    // Whether each object belongs in the section.
    PerSection<std::map<std::string, bool>> correctLocations;
    PerSection<Strings> dragAudios;

    PerSection<std::string> sectionInstructionTexts;
    PerSection<std::string> sectionInstructionAudios = Numbered("instruccion");
    PerSection<std::string> sectionPostCongratsAudios = Numbered("postcongrats");
    PerSection<std::string> sectionHintAudios = Numbered("hint");
    PerSection<std::string> sectionSolutionAudios = Numbered("solution");

    std::string hintLook = audiosPath + "hintlook";
    std::string quibIntro = audiosPath + "intro";
    std::string quibOutro1 = audiosPath + "outro1";
    std::string quibOutro2 = audiosPath + "outro2";
    std::string quibDir = kMascotPrefab;
    std::string quibBody = "Stripes";
    std::string quibHat;

private:
    PerSection<std::string> Numbered(const std::string& name) const {
        return {audiosPath + name + "1", audiosPath + name + "2", audiosPath + name + "3"};
    }
};

}  // namespace quimbor
