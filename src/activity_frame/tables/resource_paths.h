#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace quimbor {

using Strings = std::vector<std::string>;
using StringMap = std::map<std::string, std::string>;

inline constexpr auto kMascotPrefab = "Prefabs/Quimbor/General/QuimborFront";
// The word list: a picture and a clip for each word.
inline constexpr auto kWordPictures = "Sprites/Words/";
inline constexpr auto kWordClips = "Sounds/Words/";

// The data of one activity: its words, texts and asset paths, and no loaded asset. A subclass fills it in its
// constructor, while the activity's slot is the current one.
struct ResourcePathsActivity {
    ResourcePathsActivity();
    virtual ~ResourcePathsActivity() = default;

    // The slot's folders, each ending in "/".
    std::string audiosPath, audiosRoadPath, moviePath, spritesPath, prefabPath;

    // The mascot's opening line, and the instruction of his bubble.
    std::string audioQuibIntro, audioQuibGameObjective, textQuibGameObjective;

    bool renderBackground = true;
    // Fully clear leaves the camera's colour alone.
    Color backgroundColor;

    // The path of each clip that the frame loads for the activity, by the key under which it is played.
    StringMap clips;

    // The keys, with their extensions, of assets that the activity loads only in some runs. The content check looks
    // for them; all else it finds by opening the activity.
    virtual Strings OccasionalAssets() const { return {}; }

protected:
    // Both take file names in the activity's sound folder.
    void SetOpening(const std::string& introFile, const std::string& objectiveFile, std::string objectiveText);
    void AddClips(const StringMap& filesByKey);
    // Clips whose keys are their file names, in the activity's sound folder or another.
    void AddClipsByName(const Strings& names) { AddClipsByName(names, audiosPath); }
    void AddClipsByName(const Strings& names, const std::string& folder);
};

// The table of an activity that reads nothing but the frame's two opening clips, "intro" and "instructions", in its
// sound folder: all else is in its scene.
struct ResourcePathsOpeningOnly : ResourcePathsActivity {
    ResourcePathsOpeningOnly() {
        audioQuibIntro = audiosPath + "intro";
        audioQuibGameObjective = audiosPath + "instructions";
    }
};

// The clips that the activities of one world share.
struct ResourcePathWorld {
    explicit ResourcePathWorld(const std::string& world) : audiosPath("Sounds/World" + world + "/") {}
    virtual ~ResourcePathWorld() = default;

    std::string audiosPath;
};

// The clips that every activity may use.
struct ResourcePathsGenerals {
    static constexpr auto sfxCorrect = "Sounds/Generals/sfx_good";
    static constexpr auto sfxIncorrect = "Sounds/Generals/sfx_bad";
    static constexpr auto sfxSpinTick = "Sounds/Generals/spin-tick";
    static constexpr auto sfxSpinTick1 = "Sounds/Generals/sfx_good_1";
    static constexpr auto sfxSpinTick2 = "Sounds/Generals/sfx_good_2";
    static constexpr auto sfxSpinTick3 = "Sounds/Generals/sfx_good_3";
    static constexpr auto quibRetryActivity = "Sounds/Generals/quib_bad_outro_01";
    static constexpr auto quibYouDidIt = "Sounds/Generals/quib_you_did_it";
    static constexpr auto quibYouDidItGreatWork = "Sounds/Generals/quibyoudiditgreatwork";
    static constexpr auto quibGreatWork = "Sounds/Generals/quibgreatwork";
    static constexpr auto quibToNextChallenge = "Sounds/Generals/quib_next_challenge";
    static constexpr auto quibToNextGame = "Sounds/Generals/quibtonextgame";
    static constexpr auto quibPressFlashingArrow = "Sounds/Generals/quib_press_flashing_arrow";
    static constexpr auto quibTryAgain = "Sounds/Generals/quib_try_again";
    static constexpr auto quibBackToMap = "Sounds/Generals/quib_back_map";
    static constexpr auto quibListen = "Sounds/Generals/escucha";
    static constexpr auto quibHint = "Sounds/Generals/quibtedoyunapista";
    static constexpr auto quibGood1 = "Sounds/Generals/quimbor_bien_1";
    static constexpr auto quibGood2 = "Sounds/Generals/quimbor_bien_2";
    static constexpr auto quibGood3 = "Sounds/Generals/quimbor_bien_3";
    static constexpr auto quibGood4 = "Sounds/Generals/quimbor_bien_4";
    static constexpr auto quibGood5 = "Sounds/Generals/quimbor_bien_5";
    static constexpr auto ladyHint = "Sounds/Generals/te_doy_una_pista";
    static constexpr auto tickTock = "Sounds/Generals/tic_tac_reloj";

    // Those that the frame loads for every activity, by the key under which they are played.
    static const StringMap& Clips();
};

}  // namespace quimbor
