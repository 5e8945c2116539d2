#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace quimbor {

struct EngineOptions {
    std::filesystem::path catalogue;
    std::filesystem::path dataFolder;
    // Where the pupil's pictures are saved for her to keep.
    std::filesystem::path picturesFolder;
    unsigned seed = 1;
    // When set, the calendar starts here and follows the engine's clock instead of the system's.
    std::optional<std::chrono::system_clock::time_point> calendarStart;
    // Pictures are decoded on other threads as soon as they are loaded, not on the frame that first shows them.
    bool decodePicturesAhead = false;
};

// The moments of a step at which services do their work, in order. Engine::Step shows what lies between them.
enum class Phase { Input, Triggers, Tweens, EndOfStep };

// Something of which there is one for as long as the engine runs: the assets, the mixer, the tweens.
// It is made on first use, by TheService<T>(), and goes with the engine, so a test always starts clean.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void OnPhase(Phase) {}
    // The old scene's objects are gone and the new one's are not yet made.
    virtual void OnSceneChange() {}
};

// Runs the game a step at a time. It has no window and no loop: the game steps it by the wall clock, the driver and the
// tests as fast as they can. There is one at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    // Has every new engine call `reset`, for state that is kept in statics. Call it from a static's initialiser.
    static bool AtEachStart(void (*reset)());
    const EngineOptions& Options() const { return _options; }

    void Step();
    // Tells every component that the app went to the background, or came back.
    void SetInBackground(bool inBackground);

    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

private:
    template <class T>
    friend T& TheService();

    struct Installed {
        std::unique_ptr<Service> service;
        Service** slot;
    };

    void Install(std::unique_ptr<Service> service, Service*& slot);
    void RunPhase(Phase phase);
    void ChangeScene();

    EngineOptions _options;
    std::vector<Installed> _services;
    bool _quitRequested = false;
};

template <class T>
T& TheService() {
    static Service* slot = nullptr;
    if (!slot) Engine::Current().Install(std::make_unique<T>(), slot);
    return static_cast<T&>(*slot);
}

}  // namespace quimbor
