#pragma once

#include "engine/input/button.h"
#include "engine/render/sprite_animator.h"

namespace quimbor {

// A portrait that can be tapped. Its child "Expresions" shows the face, with a clip for each expression and a frame for
// each variant; its child "Enigma" covers it.
class IExpresions : public Component {
public:
    // Uncovers the face, with an elastic punch.
    void ShowPortrait();
    void HidePortrait() { Cover()->visible = true; }
    void TogglePortraitVisibility() { Cover()->visible = !Cover()->visible; }

    bool enableButton() const { return node->Get<Button>()->Enabled(); }
    void SetEnableButton(bool enable) { node->Get<Button>()->SetEnabled(enable); }

    const std::string& Clip() const { return Face()->ClipName(); }
    // Stands still on the clip's first frame.
    void SetClip(std::string_view clip);
    const auto& Clips() const { return Face()->clips; }
    // The one last set.
    int Frame() const { return _myFrame; }
    void SetFrame(int frame);

protected:
    void OnCreate() override { _scale = node->localScale; }

private:
    void ShakeComplete() { node->localScale = _scale; }
    Ref<Renderer> Cover() const { return node->Child("Enigma")->Get<Renderer>(); }
    Ref<SpriteAnimator> Face() const { return node->Child("Expresions")->Get<SpriteAnimator>(); }

    int _myFrame = 0;
    Vec3 _scale{1};
};

}  // namespace quimbor
