#pragma once

#include <random>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace quimbor {

// Small pictures that fly out from the node, in its own space, and fade. A Vec2 below is a range, from which each
// particle draws its own value.
class Particles : public Renderer {
public:
    // With none they are confetti: plain squares.
    PictureRef image;
    std::vector<Color> colors{colors::kWhite};
    // A run lasts `duration` seconds, and sends out `burst` particles at its start and `rate` more each second.
    int burst = 20;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    bool autoPlay = false;

    // They start within this box around the node.
    Vec2 area{0};
    Vec2 lifetime{0.6f, 1};
    Vec2 speed{200, 400};
    // Degrees, anticlockwise from the right.
    Vec2 direction{0, 360};
    Vec2 size{20, 40};
    // Degrees a second.
    Vec2 spin{-180, 180};
    // The share of its size that a particle ends with.
    float endScale = 1;
    // Downwards, in units a second squared.
    float gravity = 0;

    // Starts a run, unless one is going on.
    void Play();
    // Those in the air fly on, until Clear.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    bool Playing() const { return _emitting || !_particles.empty(); }
    int Count() const { return static_cast<int>(_particles.size()); }

    void Declare(Schema& schema) override;
    Rect LocalRect() override;
    void Draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float size, angle, spin, lifetime;
        Color color;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Emit(int count);
    float Pick(Vec2 range);

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _runTime = 0;
    // Their own source of chance, so that changing an effect never changes which cards a seed deals.
    std::minstd_rand _chance;
};

}  // namespace quimbor
