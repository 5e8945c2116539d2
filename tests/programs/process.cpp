/*
 * Starts child processes for tests, from a command or a function, and keeps what they print. Both
 * output streams are appended to one file in the object's own folder, which Output reads afresh at
 * each call, during the run or after it. Running reaps the child and stores its status; Says and
 * ExitStatus poll it through Eventually.
 */
#include "programs/process.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quimbor {
namespace {

void Execute(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    // execvp needs a null at the end, and returns only if it fails.
    arguments.push_back(nullptr);
    execvp(arguments.front(), arguments.data());
    throw std::runtime_error("cannot run " + command.front());
}

[[noreturn]] void BeTheChild(int output, const std::function<void()>& work) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A test that was started in the background would hand down an ignored Ctrl-C.
    std::signal(SIGINT, SIG_DFL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    try {
        work();
        // Skips the exit handlers and static destructors copied from the test.
        std::_Exit(0);
    } catch (const std::exception& error) {
        std::fputs(error.what(), stderr);
        std::_Exit(1);
    }
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds patience) {
    const auto limit = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

Process::Process(const std::vector<std::string>& command) : Process([&] { Execute(command); }) {}

Process::Process(const std::function<void()>& work) {
    const int output = open((_folder.Path() / "output").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // Text still in the stdio buffers would be copied into the child and could be printed there
    // too.
    std::fflush(nullptr);
    _id = fork();
    if (_id == 0) BeTheChild(output, work);
    close(output);
    if (_id < 0) throw std::runtime_error("cannot start a process");
}

std::string Process::Output() const {
    return ReadFile(_folder.Path() / "output");
}

bool Process::Says(std::string_view text) {
    // Looks again after the end, for words written just before it.
    return Eventually([&] { return HasSaid(text) || !Running(); }) && HasSaid(text);
}

void Process::Signal(int signal) const {
    // Once the child is reaped, its number may belong to another process.
    if (!_status) kill(_id, signal);
}

void Process::Kill() {
    Signal(SIGKILL);
    ExitStatus();
}

bool Process::Running() {
    if (int status = 0; !_status && waitpid(_id, &status, WNOHANG) == _id) {
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !_status;
}

int Process::ExitStatus() {
    return Eventually([this] { return !Running(); }) ? *_status : -1;
}

}  // namespace quimbor
