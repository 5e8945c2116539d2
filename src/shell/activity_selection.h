#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace quimbor {

// The root of a world's road screen. It gathers the activity buttons, which are named like "BttnR02A03", opens the one
// that is chosen, and welcomes the child until she has a star in this world.
class IActivitySelection : public Component {
public:
    void Declare(Schema& schema) override;

    static void OnWorldSelected(Ref<Node> bttn);

private:
    void Start() override;

    float _welcomeDelay = 1.5f;
    std::string _welcomeString;
    AudioClipRef _welcomeAudioClip;
    std::string _welcomeBar;
    Ref<Node> _canvasParent;
};

}  // namespace quimbor
