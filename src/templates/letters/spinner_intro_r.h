#pragma once

#include "activity_frame/tables/resource_paths.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace quimbor {

class RichText;
class Sprite;

// The soft and the strong r: three frames show "ruca", "risa" and "ratón", then "perro", "carro" and "parra", each
// picture pulsing as its word is said, and the whole hides at the end. It scores nothing; its driver runs
// StartSequence and waits for it. Its template is Prefabs/SpinnerIntro/spinnerIntroR.
class SpinnerIntroR : public Component {
public:
    bool ready() const { return _ready; }

    Routine<> StartSequence();
    void VisibleIntro(bool visible);
    void VisibleFrames(bool visible);
    void FramesAlpha(int frame, float alpha);
    Routine<> FadeFramesIn();
    Routine<> FadeFramesOut();
    Routine<> FadeFrame(int frame, float from, float to);
    Routine<> ScaleSpriteObject(Ref<Node> object);
    float PlayCurrentAudioClip(int index);

    void Declare(Schema& schema) override;

protected:
    void OnEnable() override;

private:
    Routine<> SetUp();
    Routine<> ShowWords(int first);
    Routine<> FadeFrames(float from, float to);
    // Two sprites of each frame fade with it: its card and its picture.
    std::vector<Ref<Sprite>> FadingSprites(int frame);

    Strings _words;
    std::vector<Ref<Node>> _frames;
    std::vector<Ref<Sprite>> _objects;
    std::vector<Ref<RichText>> _texts;
    std::vector<AudioClipRef> _clips;
    Ref<AudioSource> _audSrc;
    bool _ready = false;
    bool _settingUp = false;
};

}  // namespace quimbor
