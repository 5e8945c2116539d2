/*
 * Holds the data of the memory games: a common table with instructions, sounds and prefabs, and
 * one derived table for faces and one for workers. The base constructor runs first, so the derived
 * ones only fill in their words and what belongs to them. The games use each word as the key to
 * its texts, pictures and clips.
 */
#pragma once

#include "activity_frame/tables/resource_paths.h"

namespace quimbor {

// Memory pairs.
struct RPMemorise : ResourcePathsActivity {
    RPMemorise() {
        // audiosPath belongs to the base struct and is therefore ready when this body runs.
        audioQuibIntro = audiosPath + "intro";
        audioQuibGameObjective = "Sounds/Memorise/instruccionmem1";
        textQuibGameObjective = "Encuentra las parejas.";
    }

    // A card picture and a clip each.
    Strings words;
    std::string quibPrefab = kMascotPrefab;
    std::string quibSpriteBody = "Stripes";
    std::string instSelectDifficulty = "Elige un nivel.";
    std::string textInstMediumHigh = "Encuentra las parejas antes de que se acabe el tiempo.";
    std::string audioSelectDifficulty = "Sounds/Memorise/elige_un_nivel";
    std::string audioInstLow = "Sounds/Memorise/instruccionfacil";
    std::string audioInstMediumHigh = "Sounds/Memorise/instruccionmediodificil";
    std::string audioQuibOutro = "Sounds/Memorise/outro";
    std::string timerPrefab = "Prefabs/UI/InGame/Timer";
    std::string difficultyPrefab = "Prefabs/UI/Difficulty";
};

// Pairs of faces.
struct RPMemoriseExpressions : RPMemorise {
    RPMemoriseExpressions() {
        AddFace("caraAburrida", "Mmm", "Bored");
        AddFace("caraAsco", "¡Puaj!", "Disgust");
        AddFace("caraAsustada", "¡Hiii!", "Scared");
        AddFace("caraDurmiendo", "Zzzz", "Sleeping");
        AddFace("caraEnojada", "¡Grrr!", "Angry");
        AddFace("caraLlorando", "Sniif", "Crying");
        AddFace("caraRiendo", "¡Ja, ja, ja!", "Laughing");
        AddFace("caraSorprendido", "¡Ohh!", "Surprised");
    }

    // What each face exclaims, and the emotion it shows.
    StringMap txtExpressions, expressions;
    // The clip of a child's voice for each emotion, which the activity's world gives.
    StringMap voices;

private:
    // Fills the list and both maps together, so each word in words has an entry in each map and
    // at(word) finds it. The emotion is in turn the key into voices: "caraAsco" leads to
    // "Disgust".
    void AddFace(const std::string& word, std::string exclamation, std::string emotion) {
        words.push_back(word);
        txtExpressions[word] = std::move(exclamation);
        expressions[word] = std::move(emotion);
    }
};

// Pairs of workers.
struct RPMemoriseProfessions : RPMemorise {
    RPMemoriseProfessions() {
        words = {"Bombero",  "Campesino", "Carabinero", "Carpintero", "Chofer",     "Dentista",
                 "Gásfiter", "Jardinero", "Médico",     "Profesor",   "Recolector", "Zapatero"};
    }

    // Put in front of the normalised word, so the accents and capitals in words affect only what
    // is displayed.
    std::string audioProfessionsPath = kWordClips;
};

}  // namespace quimbor
