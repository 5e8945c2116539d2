/*
 * Shows a panel, reads a question aloud with its text coloured in step, and suspends the caller
 * until a level button is pressed. The panel's own active flag is the signal that ends the wait.
 */
#include "templates/levels/level_chooser.h"

namespace quimbor {

QUIMBOR_COMPONENT(LevelChooser);

void LevelChooser::Declare(Schema& schema) {
    schema.Field("text", _text);
    schema.Message("OnKaraokeButton", &LevelChooser::OnKaraokeButton);
    schema.Message("Low", &LevelChooser::Low);
    schema.Message("Medium", &LevelChooser::Medium);
    schema.Message("High", &LevelChooser::High);
}

Routine<> LevelChooser::Ask(AudioClipRef question) {
    _question = std::move(question);
    _chosen = Globals::DIFFICULTY::NONE;
    node->SetActive(true);
    OnKaraokeButton();
    co_await While([this] { return node->ActiveSelf(); });
}

void LevelChooser::OnKaraokeButton() {
    const Ref<AudioSource> voice = node->Get<AudioSource>();
    // A press while the voice is speaking is ignored, so the reading never overlaps itself.
    if (voice->IsPlaying()) return;
    _karaokeRoutine.Stop();
    _text->UndoColoring();
    _karaokeRoutine = StartRoutine(_text->Follow(voice, _question, 0.5f));
}

void LevelChooser::Choose(Globals::DIFFICULTY level) {
    // Stored before the panel is hidden, since hiding it releases Ask and its caller then reads
    // Chosen.
    _chosen = level;
    node->Get<AudioSource>()->Stop();
    node->SetActive(false);
}

}  // namespace quimbor
