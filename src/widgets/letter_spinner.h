#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// A letter in the middle and option buttons that circle slowly around it, each written in a form chosen by chance:
// small or capital, print or cursive. A hint ring shows the middle letter in all four. The spinner judges nothing: it
// sends its owner the option pressed. Its template is Prefabs/UI/InGame/LetterSpinner.
class ILetterSpinner : public Component {
public:
    // Once both are set, a press sends that message there, with the option in lower case.
    Ref<Node> targetObject;
    std::string messageName;

    // True as soon as the spinner has been active.
    bool ready() const { return !_buttonsGO.empty(); }

    void Spin(bool spin) { _spin = spin; }
    // Hides the hint's letters. Buttons beyond the options keep what they showed.
    void SetTexts(const std::string& character, const std::vector<std::string>& options);
    void ShowHint(bool show);
    // The exception, an option in lower case or a button's index, gets the opposite.
    void ShowButtons(bool show) { ShowButtons(show, -1); }
    void ShowButtons(bool show, std::string_view exception);
    void ShowButtons(bool show, int exception);
    void EnableButton(bool enable);

    void Declare(Schema& schema) override;

protected:
    void OnCreate() override { SetReady(); }

private:
    void Update() override;
    void SetReady();
    void ButtonPressed(Ref<Node> textGO);
    void Arrange();

    std::vector<Ref<Node>> _buttonsGO;
    bool _spin = false;
    float _spinDegrees = 0;
};

}  // namespace quimbor
