#pragma once

#include "engine/audio/audio_source.h"
#include "engine/text/rich_text.h"
#include "engine/tween/tween.h"

namespace quimbor {

// A banner that slides in, unrolls a white bar, shows each of its texts while the voice says it, and leaves again.
class WelcomeBar : public Component {
public:
    void Declare(Schema& schema) override;

    // A text is shown for as long as its clip lasts, so one without a clip is never seen.
    void ShowWelcome(std::vector<std::string> texts, std::vector<AudioClipRef> clips, float delay);
    void ShowWelcome(std::string text, AudioClipRef clip, float delay);

private:
    void OnCreate() override { node->localPosition = _hidePos; }
    Routine<> ShowAndHideSequence(std::vector<std::string> texts, std::vector<AudioClipRef> clips, float delay);
    Tween Unroll(float to);

    Vec3 _hidePos{0}, _showPos{0};
    Ref<Node> _whiteBar;
    Ref<RichText> _text;
    Ref<AudioSource> _AudioSource;
};

}  // namespace quimbor
