#pragma once

#include "core/tween/rue_tween.h"
#include "engine/render/sprite_animator.h"
#include "engine/text/rich_text.h"

namespace quimbor::Utils {

// Until the text is next laid out.
void PaintText(Ref<RichText> subject, Color to);
// Colours the text letter by letter, waits `RemainerDelay` and calls `onFinish`. A text without words is a logged
// error, and starts nothing.
RueTweener InlinedKaraoke(Ref<RichText> subject, Color from, Color to, float duration, RueTweener::Action onFinish = {},
                          float RemainerDelay = 0);
// Spreads the animator's current clip over `duration`, as a clock's hand goes round: it ends on the first frame.
RueTweener ClockAux(Ref<SpriteAnimator> animator, RueTweener::Action onFinish, float duration);

}  // namespace quimbor::Utils
