#pragma once

#include <source_location>

#include "activity_frame/expandable_text_box.h"
#include "engine/audio/audio_source.h"
#include "engine/input/button.h"

namespace quimbor {

// The top of every activity: the paw, whose bubble shows and says the instruction, and the button back to the map.
class IMenuBar : public Component {
public:
    using InsDelegate = std::function<void()>;
    using HomeDelegate = std::function<void()>;
    // When the bubble has opened, just before its clip, and when its text is tapped.
    InsDelegate OnInstructionCallback;
    HomeDelegate OnHomeCallback;
    // The activity's answers to a text-size button. The bar has none, so it never runs them.
    HomeDelegate OnFontSizeOpenCallback, OnFontSizeCloseCallback;
    // Played each time the bubble has opened.
    AudioClipRef instruction;
    // The code that gave the bubble its text and clip, for the content check.
    std::source_location instructionSource;

    const std::string& QuibText() const { return _bubble->Text(); }
    void SetQuibText(std::string text) { _bubble->SetText(std::move(text)); }

    // Opening and closing take a second each.
    void ShowInstructions(bool show);
    // Opens the bubble and gives the seconds until its clip has ended. The action runs once, when it next closes.
    float ShowInstructionsWithCallback(std::function<void()> OnCancelled);
    // An opening that is under way never reaches its callback or its clip.
    void ForceCollapseTextBubble() { ShowInstructions(false); }
    bool Open() const { return _bubble->Open(); }
    bool InstructionVisible() const { return _bubble->Visible(); }

    // A disabled button stays in view unless `render` hides it.
    void EnableQuibButton(bool enable = true) { _quibButton->SetEnabled(enable); }
    void EnableQuibButton(bool enable, bool render);
    void EnableHomeButton(bool enable) { _mapButton->SetEnabled(enable); }
    void EnableHomeButton(bool enable, bool render);
    void EnableButtons(bool enable);
    // The bar has no text-size button and no stars: there is nothing to switch.
    void EnableFontSizeButton(bool) {}
    void EnableStarsButtons(bool) {}
    // A locked paw ignores presses even once it is enabled again.
    void LockQuibButton(bool lock);
    // Switches the paw's node, and the bubble with it.
    void EnableInstruction(bool enable) { _quibButton->node->SetActive(enable); }
    bool QuibButtonState() const { return _quibButton->Enabled(); }
    bool QuibButtonRenderState() const { return _quibButton->node->Get<Renderer>()->visible; }

    void ShowMenuBar(bool show);
    // The height below which the screen is free.
    float MenuSpace() const;

    void Declare(Schema& schema) override;

private:
    void OnCreate() override;
    void LateUpdate() override { Place(); }
    void Place();
    void OnInstructionButton();
    void OnHomeButton();

    Ref<Button> _quibButton, _mapButton;
    Ref<IExpandableTextBox> _bubble;
    std::function<void()> _OnCancelled;
    bool _lock = false;
    bool _shown = true;
};

}  // namespace quimbor
