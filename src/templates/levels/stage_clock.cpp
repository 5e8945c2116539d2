/*
 * Counts a stage down in whole seconds, changing the face, the number and the sound only when the
 * second changes. Wind must come first; the activity then calls Run once per frame.
 */
#include "templates/levels/stage_clock.h"

#include "activity_frame/tables/resource_paths.h"
#include "core/globals.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"

namespace quimbor {

QUIMBOR_COMPONENT(StageClock);

void StageClock::Declare(Schema& schema) {
    schema.Field("frames", _frames);
}

void StageClock::Wind(int seconds) {
    _length = seconds;
    _elapsed = 0;
    node->SetActive(true);
    Show(0);
}

void StageClock::Run() {
    // Also stops a clock that was never wound, whose length of 0 would otherwise be a divisor
    // below.
    if (_elapsed >= _length) return;
    const int before = SecondsLeft();
    _elapsed += Time::Delta();
    if (SecondsLeft() == before) return;
    // Multiplies before dividing to keep whole-number precision: with 60 faces and 30 seconds, 29
    // left gives face 2.
    Show(_frames * (_length - SecondsLeft()) / _length);
    if (!RanOut()) Globals::PlayClip(Assets::Load<AudioClip>(ResourcePathsGenerals::tickTock), false, 1);
}

void StageClock::ShowLastFrame() {
    Show(_frames);
}

void StageClock::Show(int frame) {
    node->Get<Sprite>()->SetSprite(fmt::format("reloj{}", frame));
    node->Child("Time/Text")->Get<RichText>()->text = std::to_string(SecondsLeft());
}

}  // namespace quimbor
