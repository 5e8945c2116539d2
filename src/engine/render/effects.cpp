/*
 * Paints two effects over a renderer's rectangle: a slanted band of light that moves with time,
 * and a stencil made from noise that eats the picture away. Each keeps its progress in `factor`,
 * which Update advances for the band and which for the stencil is set from outside. The noise is
 * made once and shared, while each stencil has its own texture.
 */
#include "engine/render/effects.h"

#include <glm/gtc/noise.hpp>

#include "engine/render/texture.h"

namespace quimbor {
namespace {

constexpr int kNoiseSide = 96;

// From 0 to 1, row by row.
const std::vector<float>& Noise() {
    static const std::vector<float> noise = [] {
        constexpr float kBlotch = 7;
        std::vector<float> values;
        for (int i = 0; i < kNoiseSide * kNoiseSide; ++i) {
            values.push_back(Clamp01(0.5f + 0.7f * glm::perlin(Vec2(i % kNoiseSide, i / kNoiseSide) / kBlotch)));
        }
        return values;
    }();
    return noise;
}

}  // namespace

QUIMBOR_COMPONENT(Shine);
QUIMBOR_COMPONENT(Dissolve);

void Shine::Play() {
    playing = true;
    factor = _time = 0;
}

void Shine::Declare(Schema& schema) {
    schema.Field("factor", factor);
    schema.Field("duration", duration);
    schema.Field("loop", loop);
    schema.Field("loopDelay", loopDelay);
    schema.Field("playing", playing);
    schema.Field("width", width);
    schema.Field("color", color);
}

void Shine::Update() {
    if (!playing) return;
    _time += Time::Delta();
    // A duration of 0 goes straight to 1, with no division by it.
    factor = _time < duration ? _time / duration : 1;
    // The delay is waited out with the factor at 1, where the band does not show. Without a loop
    // it stays there.
    if (_time >= duration + loopDelay) {
        playing = loop;
        _time = 0;
    }
}

void Shine::Draw(Painter& painter, const Rect& rendererRect) {
    const float half = width * rendererRect.Size().x / 2;
    const float lean = rendererRect.Size().y / 4;
    // The band starts and ends wholly outside, slant included: for a rectangle from 0 to 100, 40
    // high, at width 0.35, the middle runs from -27.5 to 127.5.
    const float middle = Lerp(rendererRect.min.x - half - lean, rendererRect.max.x + half + lean, factor);

    Mesh band;
    band.AddQuad({{middle - half, rendererRect.min.y}, {middle, rendererRect.max.y}}, color);
    band.AddQuad({{middle, rendererRect.min.y}, {middle + half, rendererRect.max.y}}, color);
    for (Vertex& vertex : band.vertices) {
        // Fades the outer edges. This must come before the shift below, which moves the middle
        // vertices off `middle` too.
        if (vertex.position.x != middle) vertex.color.a = 0;
        vertex.position.x += vertex.position.y == rendererRect.max.y ? lean : -lean;
    }
    painter.Draw(band, nullptr);
}

void Dissolve::Draw(Painter& painter, const Rect& rendererRect) {
    constexpr float kSoftness = 0.15f;
    if (!_stencil) _stencil = std::make_shared<Texture>(kNoiseSide, kNoiseSide);
    // The stencil is filled again when the factor has changed; the initial -1 makes the first
    // drawing fill it.
    if (std::exchange(_stencilFactor, factor) != factor) {
        // Starting below 0 leaves even noise 0 whole at factor 0, and at factor 1 noise 1 is gone.
        // At 0.5 the threshold is 0.425, so noise 0.5 gets alpha 0.5.
        const float threshold = Lerp(-kSoftness, 1.0f, factor);
        std::ranges::transform(Noise(), _stencil->Edit().Pixels().begin(), [&](float noise) {
            return Pixel::From(colors::kWhite.WithAlpha((noise - threshold) / kSoftness));
        });
    }
    // A square keeps the blotches round, and a generous one covers the strokes that stick out of a text's cells.
    const float side = 1.5f * std::max(rendererRect.Size().x, rendererRect.Size().y);
    Mesh cover;
    cover.AddQuad(Rect::Around(rendererRect.Center(), Vec2(side)), colors::kWhite);
    painter.Draw(cover, _stencil.get());
}

}  // namespace quimbor
