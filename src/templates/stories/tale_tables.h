#pragma once

#include "activity_frame/tables/resource_paths.h"
#include "core/utils/text.h"

namespace quimbor {

// A narrated picture story, swiped page by page.
struct RPTaleSwipe : ResourcePathsActivity {
    RPTaleSwipe() {
        audioQuibIntro = "Sounds/Tales/talesintro";
        audioQuibGameObjective = "Sounds/Tales/instruction_tale";
        textQuibGameObjective = "Escucha el cuento y avanza.";
    }

    // A world's table appends its tale's name.
    std::string taleGameObject = "Prefabs/Tales/";
    std::string swipeRectTransform = "Prefabs/Tales/swiperecttransform";
    std::string nextButton = "Prefabs/Tales/nextbutton";
    std::string replayButton = "Prefabs/Tales/replaybutton";
    std::string homeButton = "Prefabs/Tales/homebutton";

    std::string quibPrefab = kMascotPrefab;
    std::string quibSpriteBody;
    std::string quibSpriteBodyNoBook = "sentado_sin_libro";
    std::string quibSwipePrefab = "Prefabs/UI/HUD/quibswipehint";
    std::string quibSwipeAnimName = "brazo_quimbor_veno_ani";

    std::string introInstruction;
    // The narration of each page, in page order.
    Strings textAudioClips;
    // Each is played after the page whose number ends its name.
    Strings textSFXAudioclips;
    Strings audiosIntros;
    Strings audiosOutros = {"outro"};
    // Of the words that are not being read.
    Color normalTextColor = Color::Hex(0x464646);

protected:
    // ("intro", 2) gives "intro00" and "intro01".
    static Strings Numbered(const std::string& name, int count) {
        Strings names;
        for (int number = 0; number < count; ++number) names.push_back(name + Utils::AddSerialSuffix(number, 2));
        return names;
    }
};

// A story whose words can be tapped.
struct RPInteractiveTextTaleSwipe : RPTaleSwipe {
    RPInteractiveTextTaleSwipe() {
        audioQuibIntro = audiosPath + "intro";
        audioQuibGameObjective = "Sounds/Tales/instruction_narration";
        textQuibGameObjective = "Escucha el texto narrativo y avanza.";
        textAudioClips = {"Sounds/Tales/title", audiosPath + "tale00", audiosPath + "tale01", audiosPath + "tale02"};
        audiosIntros = {"Sounds/Tales/intro"};
        backgroundColor = Color::Hex(0xC5E0DC);
    }

    Strings interactiveWords;
};

}  // namespace quimbor
