#include "templates/levels/stage_clock.h"

#include "activity_frame/tables/resource_paths.h"
#include "core/globals.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace quimbor {

QUIMBOR_COMPONENT(StageClock);

void StageClock::Wind(int seconds) {
    _length = seconds;
    _elapsed = 0;
    node->SetActive(true);
    Show();
}

void StageClock::Run() {
    if (_elapsed >= _length) return;
    const int before = SecondsLeft();
    _elapsed += Time::Delta();
    if (SecondsLeft() == before) return;
    Show();
    if (!RanOut()) Globals::PlayClip(Assets::Load<AudioClip>(ResourcePathsGenerals::tickTock), false, 1);
}

// The hand goes round once, however long the stage is.
void StageClock::Show() {
    const int sixtieths = 60 * (_length - SecondsLeft()) / _length;
    node->Get<Sprite>()->SetSprite(fmt::format("reloj{}", sixtieths));
    node->Child("Time/Text")->Get<RichText>()->text = std::to_string(SecondsLeft());
}

}  // namespace quimbor
