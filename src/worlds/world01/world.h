/*
 * Gathers the audio paths that world 1 shares, and maps emotion names to children's voices. The
 * base is constructed with "01" before the field initialisers run, and these append their file
 * names to `audiosPath`.
 */
#pragma once

#include "activity_frame/tables/resource_paths.h"

namespace quimbor {

// The clips that the activities of world 1 share.
struct RPWorld01 : ResourcePathWorld {
    RPWorld01() : ResourcePathWorld("01") {}

    // A child's voice for each emotion that the faces show.
    StringMap KidVoices() const {
        // Built anew from the fields at each call, so a changed path shows up in the next map.
        // "Laughing" is the key for `kidHappy`.
        return {{"Bored", kidBored}, {"Disgust", kidDisgust}, {"Scared", kidScared},  {"Sleeping", kidSleeping},
                {"Angry", kidAngry}, {"Crying", kidCrying},   {"Laughing", kidHappy}, {"Surprised", kidSurprised}};
    }

    std::string kidBored = audiosPath + "nina_aburrida";
    std::string kidAngry = audiosPath + "nina_enojada";
    std::string kidCrying = audiosPath + "nina_llorando";
    std::string kidDisgust = audiosPath + "nino_asco";
    std::string kidSurprised = audiosPath + "nino_asombrado";
    std::string kidScared = audiosPath + "nino_asustado";
    std::string kidSleeping = audiosPath + "nino_durmiendo";
    std::string kidHappy = audiosPath + "nino_riendo";
    std::string quibStarsForTheKey = audiosPath + "Quib_stars_for_the_key";
    std::string sfxPop = audiosPath + "movimiento_animales";
};

}  // namespace quimbor
