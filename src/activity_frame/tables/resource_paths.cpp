/*
 * Builds the paths from which an activity takes its sounds, films, pictures and prefabs, and the
 * table of clips known by general keys. The constructor reads the current slot once, so that slot
 * must be set before the object is made; a later change doesn't reach its paths. The other methods
 * of the activity's paths join file names to folders.
 */
#include "activity_frame/tables/resource_paths.h"

#include "activity_frame/slot.h"
#include "core/globals.h"

namespace quimbor {

ResourcePathsActivity::ResourcePathsActivity() : backgroundColor(Globals::defaultCameraBackgroundColor) {
    const Slot slot = Slot::Current();
    audiosPath = "Sounds/" + slot.Folder();
    // For world "02", road "01", activity "03" this is "Sounds/World02/Road01/", one folder above
    // `audiosPath`. The road is written even for a recap, whose own folder has none.
    audiosRoadPath = "Sounds/World" + slot.world + "/Road" + slot.road + "/";
    moviePath = "Movies/" + slot.Folder();
    spritesPath = "Sprites/" + slot.Folder();
    prefabPath = "Prefabs/" + slot.Folder();
}

void ResourcePathsActivity::SetOpening(const std::string& introFile, const std::string& objectiveFile,
                                       std::string objectiveText) {
    audioQuibIntro = audiosPath + introFile;
    audioQuibGameObjective = audiosPath + objectiveFile;
    textQuibGameObjective = std::move(objectiveText);
}

void ResourcePathsActivity::AddClips(const StringMap& filesByKey) {
    // A key that is already there gets the new path, so the later call wins.
    for (const auto& [key, file] : filesByKey) clips[key] = audiosPath + file;
}

void ResourcePathsActivity::AddClipsByName(const Strings& names, const std::string& folder) {
    // The name serves as both key and file. `folder` is used as given, so it must be the full path
    // and end in a slash.
    for (const std::string& name : names) clips[name] = folder + name;
}

const StringMap& ResourcePathsGenerals::Clips() {
    // Built at the first call and shared by later ones. Keys don't always match the constants'
    // names: "QuibGreat" gives `quibGreatWork`, while "QuibGreatWork" gives
    // `quibYouDidItGreatWork`.
    static const StringMap kClips = {
        {"QuibTryAgain", quibTryAgain},
        {"QuibToNextGame", quibToNextGame},
        {"QuibPressFlashingArrow", quibPressFlashingArrow},
        {"QuibYouDidIt", quibYouDidIt},
        {"QuibGreatWork", quibYouDidItGreatWork},
        {"QuibGreat", quibGreatWork},
        {"QuibToNextChallenge", quibToNextChallenge},
        {"QuibRetry", quibRetryActivity},
        {"QuibHint", quibHint},
        {"sfxGood", sfxCorrect},
        {"sfxBad", sfxIncorrect},
        {"sfxSpinTick", sfxSpinTick},
        {"sfxSpinTick1", sfxSpinTick1},
        {"sfxSpinTick2", sfxSpinTick2},
        {"sfxSpinTick3", sfxSpinTick3},
        {"QuibGood1", quibGood1},
        {"QuibGood2", quibGood2},
        {"QuibGood3", quibGood3},
        {"QuibGood4", quibGood4},
        {"QuibGood5", quibGood5},
        {"ticktock", tickTock},
    };
    return kClips;
}

}  // namespace quimbor
