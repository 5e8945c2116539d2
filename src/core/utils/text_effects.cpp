/*
 * Drives letter colours and clock frames from a tween's progress. Both effects first set a
 * starting state, then work out from the progress alone what to show at each step.
 */
#include "core/utils/text_effects.h"

namespace quimbor::Utils {

void PaintText(Ref<RichText> subject, Color to) {
    subject->PaintAll(to);
}

RueTweener InlinedKaraoke(Ref<RichText> subject, Color from, Color to, float duration, RueTweener::Action onFinish,
                          float RemainerDelay) {
    if (subject->WordCount() == 0) {
        Log::Error("{}: an empty text cannot be coloured", subject->node->Path());
        return {};
    }
    PaintText(subject, from);

    const auto paint = [=](float progress) {
        // Painting starts again from the first letter, so letters passed between two steps are not
        // missed. Halfway through 9 characters, 4 are painted.
        const int passed = static_cast<int>(progress * subject->CharacterCount());
        for (int i = 0; i < passed; ++i) subject->Paint(i, to);
    };
    const RueTweener reading = RueTween::Generic(duration, paint, subject->node);
    if (RemainerDelay <= 0) return reading.OnComplete(onFinish);
    // The tween returned covers the colouring only; the wait starts when that ends.
    return reading.OnComplete([=] { RueTween::Time(RemainerDelay, subject->node).OnComplete(onFinish); });
}

RueTweener ClockAux(Ref<SpriteAnimator> animator, RueTweener::Action onFinish, float duration) {
    // Playing selects the default clip, if none was chosen yet.
    if (animator->FrameCount() == 0) animator->Play();
    animator->Stop();
    const auto show = [=](float progress) {
        // The floor of 1 avoids a remainder by zero. With 8 frames, progress 1 gives 8 % 8, which
        // is frame 0.
        const int frames = std::max(animator->FrameCount(), 1);
        animator->SetFrame(static_cast<int>(progress * frames) % frames);
        animator->Stop();
    };
    return RueTween::Generic(duration, show, animator->node).OnComplete(std::move(onFinish));
}

}  // namespace quimbor::Utils
