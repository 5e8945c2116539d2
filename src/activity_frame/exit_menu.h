#pragma once

#include "engine/audio/audio_source.h"
#include "engine/text/rich_text.h"

namespace quimbor {

// Asks whether to leave the activity. While it is open the game is paused, only its own question is heard and only its
// own two buttons can be pressed. Disabled, it stays in view and takes no answer.
class IExitMenu : public Component {
public:
    using AcceptDelegate = std::function<void()>;
    using CancelDelegate = std::function<void()>;
    AcceptDelegate OnAcceptCallback;
    CancelDelegate OnCancelCallback;
    // Said each time it opens.
    AudioClipRef exitAudioClip;

    void ShowExitMenu(bool show);
    bool Shown() const { return _shown; }

    const std::string& Text() const { return _mainText->text; }
    void SetText(std::string text);

    void Declare(Schema& schema) override;

private:
    void OnCreate() override;
    void OnAccept();
    void OnCancel();

    Ref<RichText> _mainText;
    bool _shown = false;
};

}  // namespace quimbor
