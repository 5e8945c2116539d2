#include "engine/engine.h"

#include "engine/clock.h"
#include "engine/random.h"
#include "engine/scene/stage.h"

namespace quimbor {
namespace {

Engine* current = nullptr;

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    if (current) throw std::logic_error("an engine is already running");
    current = this;
    Time::Reset();
    Random::Seed(_options.seed);
    for (const auto reset : Resets()) reset();
}

Engine::~Engine() {
    TheService<Stage>().DestroyEverything();
    // Latest first: a service may use those that were made before it.
    while (!_services.empty()) {
        Installed last = std::move(_services.back());
        _services.pop_back();
        last.service.reset();
        *last.slot = nullptr;
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::AtEachStart(void (*reset)()) {
    Resets().push_back(reset);
    return true;
}

void Engine::Step() {
    Stage& stage = TheService<Stage>();
    Time::Advance();
    RunPhase(Phase::Input);
    stage.RunStarts();
    stage.Run(Stage::FrameStep::Fixed);
    RunPhase(Phase::Triggers);
    stage.Run(Stage::FrameStep::Update);
    stage.ResumeRoutines();
    RunPhase(Phase::Tweens);
    stage.Run(Stage::FrameStep::Late);
    RunPhase(Phase::EndOfStep);
    // What was made during this step is about to be drawn, so it is set up now.
    stage.RunStarts();
    stage.DestroyDoomed();
    if (stage.ChangePending()) ChangeScene();
}

void Engine::SetInBackground(bool inBackground) {
    TheService<Stage>().TellAppPause(inBackground);
}

void Engine::Install(std::unique_ptr<Service> service, Service*& slot) {
    slot = service.get();
    _services.push_back({std::move(service), &slot});
}

void Engine::RunPhase(Phase phase) {
    // By index, here and below: a service may bring another into being.
    for (size_t i = 0; i < _services.size(); ++i) {
        Guarded(nullptr, [&] { _services[i].service->OnPhase(phase); });
    }
}

void Engine::ChangeScene() {
    Stage& stage = TheService<Stage>();
    stage.DestroyScene();
    for (size_t i = 0; i < _services.size(); ++i) _services[i].service->OnSceneChange();
    stage.LoadPendingScene();
}

}  // namespace quimbor
