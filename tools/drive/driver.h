#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "drive/arguments.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "support/files.h"

namespace quimbor {

using Reply = nlohmann::ordered_json;

struct DriverOptions {
    std::filesystem::path catalogue;
    // When empty, a fresh temporary one.
    std::filesystem::path dataFolder;
    // When empty, a fresh temporary one.
    std::filesystem::path picturesFolder;
    unsigned seed = 1;
    glm::ivec2 screenSize = Screen::kDesignSize;
    bool decodePicturesAhead = false;
};

// The game with no window and a simulated clock, driven by one command at a time. It owns the engine. Nothing is
// decoded or drawn until a `shot`, and a request to a server is answered within the step that sends it.
class Driver {
public:
    // Does its work and adds to the reply. Whatever it throws becomes the reply's `error`.
    using Command = std::function<void(Arguments&, Reply&)>;

    explicit Driver(const DriverOptions& options);

    // The reply has `ok`, `time` and the `errors` logged since the last one; and `error` when it is not ok.
    Reply Run(std::string_view line);
    // `usage` is the command's name and then its arguments, as "tap X Y".
    void Add(std::string usage, Command command);

    // Takes each step in the driver's place, so that a benchmark can time it or draw it.
    std::function<void(Engine&)> stepper = &Engine::Step;

    void Step() { stepper(_engine); }
    void Wait(double seconds);
    // False if the condition does not come true in time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double mostSeconds);

    // A finger, at screen points. Each returns once the game has seen it.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.5);
    void Type(std::string text);

    // Every clip started so far, the latest last.
    const std::vector<HeardClip>& Heard();

private:
    struct Entry {
        std::string usage;
        Command run;
    };

    void Dispatch(Arguments arguments, Reply& reply);
    void DeliverInput();

    TemporaryFolder _temporaryData;
    Engine _engine;
    std::map<std::string, Entry> _commands;
    std::vector<HeardClip> _heard;
};

// The commands that need only the engine, and those that know the game.
void AddEngineCommands(Driver& driver);
void AddGameCommands(Driver& driver);
// More commands, from a library that the program links, such as the scripted players. Every driver made after the
// call has them, so a library calls it as the program starts.
bool AddDriverCommands(void (*add)(Driver&));
// What `state` answers.
void ReportState(Reply& reply);
// Waits until an activity has loaded. False if none has in time.
[[nodiscard]] bool AwaitActivity(Driver& driver, double mostSeconds);
// Verifies the templates below a folder, or all of them. Throws if one is faulty.
int VerifyTemplates(const std::string& folder = "");

}  // namespace quimbor
