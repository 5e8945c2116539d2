#pragma once

#include "engine/render/renderer.h"

namespace quimbor {

// Changes the look of the renderer on its node, whatever kind that is, by painting over it.
class Effect : public Component {
public:
    // Whether there is anything to paint just now.
    virtual bool Shows() const = 0;
    // True if the paint says how much of the renderer is left; else it is seen where the renderer is.
    virtual bool Erases() const = 0;
    virtual void Draw(Painter& painter, const Rect& rendererRect) = 0;
};

// A band of light that sweeps across.
class Shine : public Effect {
public:
    // Where the band is: before the left edge at 0, past the right edge at 1.
    float factor = 0;
    float duration = 1;
    bool loop = false;
    // Seconds between two sweeps.
    float loopDelay = 0;
    bool playing = false;
    // As a share of the renderer's width.
    float width = 0.35f;
    Color color = colors::kWhite.WithAlpha(0.75f);

    // From the start.
    void Play();

    void Declare(Schema& schema) override;
    bool Shows() const override { return factor > 0 && factor < 1; }
    bool Erases() const override { return false; }
    void Draw(Painter& painter, const Rect& rendererRect) override;

private:
    void Update() override;

    float _time = 0;
};

// Eats the renderer away in soft blotches.
class Dissolve : public Effect {
public:
    // Whole at 0, gone at 1.
    float factor = 0;

    void Declare(Schema& schema) override { schema.Field("factor", factor); }
    bool Shows() const override { return factor > 0; }
    bool Erases() const override { return true; }
    void Draw(Painter& painter, const Rect& rendererRect) override;

private:
    std::shared_ptr<Texture> _stencil;
    float _stencilFactor = -1;
};

}  // namespace quimbor
