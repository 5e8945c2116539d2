/*
 * Moves a set of particles and draws them as one mesh of quads. Play starts a run with its burst,
 * Update ages the particles and sends out more while the run lasts, and Draw builds the mesh anew
 * from their present state. A run and its particles end separately: Stop ends the run, while the
 * particles stay until their lifetime is over or Clear drops them.
 */
#include "engine/render/particles.h"

namespace quimbor {

QUIMBOR_COMPONENT(Particles);

void Particles::Play() {
    if (_emitting) return;
    _emitting = true;
    _runTime = 0;
    // The path gives nodes that start in the same frame different seeds.
    _chance.seed(std::hash<std::string>()(node->Path()) + Time::Frame());
    Emit(burst);
}

void Particles::Declare(Schema& schema) {
    Renderer::Declare(schema);
    schema.Field("image", image);
    schema.Field("colors", colors);
    schema.Field("burst", burst);
    schema.Field("rate", rate);
    schema.Field("duration", duration);
    schema.Field("loop", loop);
    schema.Field("autoPlay", autoPlay);
    schema.Field("area", area);
    schema.Field("lifetime", lifetime);
    schema.Field("speed", speed);
    schema.Field("direction", direction);
    schema.Field("size", size);
    schema.Field("spin", spin);
    schema.Field("endScale", endScale);
    schema.Field("gravity", gravity);
}

Rect Particles::LocalRect() {
    Rect rect = Rect::Around({0, 0}, area);
    for (const Particle& particle : _particles) {
        rect = {glm::min(rect.min, particle.position), glm::max(rect.max, particle.position)};
    }
    return rect;
}

void Particles::Draw(Painter& painter) {
    constexpr float kFadingShare = 0.35f;
    // Size is the width, and the height follows the image: 40 x 20 gives (1, 0.5).
    const Vec2 shape = image ? image->Size() / image->Size().x : Vec2(1);
    Mesh mesh;
    for (const Particle& particle : _particles) {
        const float lived = particle.age / particle.lifetime;
        // Full colour until 65% of the lifetime, then an even fade: at 82.5% the alpha is 0.175 /
        // 0.35 = 0.5.
        const Color fade = colors::kWhite.WithAlpha(Clamp01((1 - lived) / kFadingShare));
        mesh.AddQuad(Rect::Around({0, 0}, shape * particle.size * Lerp(1.0f, endScale, lived)), particle.color * fade);
        const Quat turn = FromEuler({0, 0, particle.angle});
        for (Vertex& corner : std::span(mesh.vertices).last(4)) {
            // Turned while still centred on the origin, and moved afterwards, so that each quad
            // spins about its own middle.
            corner.position = turn * corner.position + Vec3(particle.position, 0);
        }
    }
    painter.Draw(mesh, image ? &image->texture : nullptr);
}

void Particles::OnEnable() {
    if (autoPlay) Play();
}

void Particles::OnDisable() {
    Stop();
    Clear();
}

void Particles::Update() {
    const float delta = Time::Delta();
    for (Particle& particle : _particles) {
        particle.velocity.y -= gravity * delta;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    // Comes before Emit, so new particles are first drawn at age 0.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!_emitting) return;
    const float before = std::exchange(_runTime, _runTime + delta);
    // The difference of whole counts carries fractions over: at rate 3, going from 0.3 to 0.4
    // seconds takes the total from 0.9 to 1.2 and sends out one.
    Emit(static_cast<int>(_runTime * rate) - static_cast<int>(before * rate));
    if (_runTime < duration) return;
    // Stop has to come first, as Play does nothing while a run is on.
    Stop();
    if (loop) Play();
}

void Particles::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        const float heading = glm::radians(Pick(direction));
        _particles.push_back({.position = area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
                              .velocity = Pick(speed) * Vec2(std::cos(heading), std::sin(heading)),
                              .size = Pick(size),
                              .angle = spin == Vec2(0) ? 0 : Pick({0, 360}),
                              .spin = Pick(spin),
                              .lifetime = std::max(Pick(lifetime), Time::kStep),
                              .color = colors.empty() ? colors::kWhite : colors[_chance() % colors.size()]});
    }
}

float Particles::Pick(Vec2 range) {
    return Lerp(range.x, range.y, std::uniform_real_distribution(0.0f, 1.0f)(_chance));
}

}  // namespace quimbor
