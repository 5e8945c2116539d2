#pragma once

#include "activity_frame/base_game_logic.h"

namespace quimbor {

// The body parts that the road teaches. Each word is also the name of its picture and the key of its clip.
struct RPBodyQuiz : ResourcePathsActivity {
    RPBodyQuiz();

    Strings bodyParts{"Boca", "Cabeza", "Codo", "Cuello", "Dedo", "Dientes", "Espalda", "Hombro",  "Lengua",
                      "Mano", "Nariz",  "Ojo",  "Oreja",  "Pie",  "Pierna",  "Rodilla", "Tobillo", "Uña"};
};

// Whether the two parts look so alike that one question never offers both.
bool LookAlike(const std::string& one, const std::string& other);

// Where a body part's name is spoken.
std::string BodyPartClip(const std::string& word);

// Eight body parts are asked, each with four coloured buttons to choose from. One miss costs a point; a second shows
// the answer. A subclass says how a question and its answer look.
class BodyQuiz : public GameLogic<RPBodyQuiz> {
protected:
    // The right word is among the choices, which go with `_buttons` in order.
    virtual void ShowQuestion(const Strings& choices) = 0;
    // How the answer looks once she may try no more; then its name is read.
    virtual void RevealAnswer() = 0;
    virtual void OnButtonPressed(Ref<Node> button) = 0;

    Routine<> LoadGameObjectsScripts() override;
    void EnableInteractions(bool enable) override;

    // The mascot's opening, the instruction and the first question.
    Routine<> Introduce();
    void Answer(const std::string& word);
    const std::string& Word() const { return Table().bodyParts.at(_progress); }

    std::vector<Ref<Node>> _buttons;
    // After the praise.
    float _pauseBeforeNext = 0;
    // Whether a wrong choice may have been on a button in the question before.
    bool _repeatsDecoys = true;

private:
    void NextTurn() override { NextBodyPart(); }
    void NextBodyPart();
    Strings DrawChoices() const;
    Routine<> OnRight();
    Routine<> OnMiss();
    Routine<> ShowAnswer() override;

    Strings _choices;
};

}  // namespace quimbor
