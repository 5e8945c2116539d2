/*
 * Looks up the command named at the front of a line, runs it against an engine and returns a
 * reply, in which failures appear as text rather than as exceptions. Waiting and input both
 * advance the engine through Step: input is queued, then stepped until the queue is empty, so a
 * press or move has been taken before the next one is made.
 */
#include "drive/driver.h"

#include "drive/scene_report.h"
#include "engine/clock.h"
#include "engine/input/input.h"
#include "engine/log.h"

namespace quimbor {
namespace {

// A finger rests this long where it lands, as a child's does.
constexpr double kRest = 0.05;

int StepsIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Time::kStepsPerSecond));
}

// A static inside a function exists from its first call, so commands can be registered while other
// files' globals are still being set up.
std::vector<void (*)(Driver&)>& MoreCommands() {
    static std::vector<void (*)(Driver&)> adders;
    return adders;
}

}  // namespace

bool AddDriverCommands(void (*add)(Driver&)) {
    MoreCommands().push_back(add);
    return true;
}

Driver::Driver(const DriverOptions& options)
    : _engine({.catalogue = options.catalogue,
               .dataFolder = options.dataFolder.empty() ? _temporaryData.Path() : options.dataFolder,
               .picturesFolder = options.picturesFolder,
               .seed = options.seed,
               .calendarStart = std::chrono::system_clock::now(),
               .decodePicturesAhead = options.decodePicturesAhead}) {
    Screen::Resize(options.screenSize.x, options.screenSize.y);
    AddEngineCommands(*this);
    AddGameCommands(*this);
    // These come last, and Add overwrites, so a registered command can replace one of the same
    // name.
    for (const auto add : MoreCommands()) add(*this);
}

Reply Driver::Run(std::string_view line) {
    Reply reply{{"ok", true}, {"time", 0}, {"errors", {}}};
    try {
        Dispatch(Arguments(line), reply);
    } catch (const std::exception& error) {
        reply["ok"] = false;
        reply["error"] = error.what();
    }
    reply["time"] = Rounded(Time::RealNow());
    reply["errors"] = Log::TakeErrors();
    return reply;
}

void Driver::Add(std::string usage, Command command) {
    // A usage such as "tap X Y" is stored under "tap".
    const std::string name = Arguments(usage).Word();
    _commands[name] = {std::move(usage), std::move(command)};
}

void Driver::Dispatch(Arguments arguments, Reply& reply) {
    const std::string name = arguments.Empty() ? "" : arguments.Word();
    const auto command = _commands.find(name);
    if (command == _commands.end()) {
        std::string known;
        for (const auto& [_, entry] : _commands) known.append(known.empty() ? "" : ", ").append(entry.usage);
        throw std::invalid_argument(fmt::format("there is no command \"{}\"; there are: {}", name, known));
    }
    // Errors about arguments gain the command's usage; other exceptions go up to Run unchanged.
    try {
        command->second.run(arguments, reply);
        arguments.End();
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("{}: {}", command->second.usage, error.what()));
    }
}

void Driver::Wait(double seconds) {
    for (int steps = StepsIn(seconds); steps > 0; --steps) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before each step and once more after the last: with two steps
    // allowed, up to three times.
    for (int steps = StepsIn(mostSeconds); !condition(); --steps) {
        if (steps <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Press(Vec2 point) {
    InputQueue::Press(point);
    DeliverInput();
}

void Driver::Move(Vec2 point) {
    InputQueue::Move(point);
    DeliverInput();
}

void Driver::Release() {
    InputQueue::Release();
    DeliverInput();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Wait(kRest);
    Release();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    Wait(kRest);
    // At least one step, so that a drag of 0 seconds still reaches `to`.
    const int steps = std::max(1, StepsIn(seconds));
    for (int step = 1; step <= steps; ++step) Move(Lerp(from, to, static_cast<float>(step) / steps));
    // One step, so that what follows the finger arrives, yet a quick drag is still a fling.
    Step();
    Release();
}

void Driver::Type(std::string text) {
    InputQueue::Type(std::move(text));
    DeliverInput();
}

const std::vector<HeardClip>& Driver::Heard() {
    // What TakeHeard returns is appended, so the list covers earlier calls too.
    std::ranges::move(Audio::TakeHeard(), std::back_inserter(_heard));
    return _heard;
}

void Driver::DeliverInput() {
    do Step();
    while (!InputQueue::Empty());
}

}  // namespace quimbor
