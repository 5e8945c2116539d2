/*
 * Runs another program, feeds its standard input through a socket and collects its output and
 * error text in temporary files. Because files never fill up as a pipe does, the program can write
 * freely while it is still being fed. The order is to construct, feed any number of times and
 * finish once; `_input` doubles as the sign that the program has not been waited for yet.
 */
#include "content/sound/process.h"

#include <array>
#include <cstring>
#include <fmt/format.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace quimbor::content {
namespace {

// The program wrote through a copy of this descriptor, so the length is found by seeking to the
// end first.
std::string ReadAll(std::FILE* file) {
    std::fseek(file, 0, SEEK_END);
    std::string bytes(std::ftell(file), '\0');
    std::rewind(file);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    return bytes;
}

}  // namespace

Process::Process(std::vector<std::string> arguments) : _name(arguments.at(0)) {
    // A socket, because writing to a pipe whose reader has died would end this program too.
    std::array<int, 2> ends{};
    // Both ends close on exec, so no other program started meanwhile holds one open and keeps the
    // input from ending. The dup2 below gives the child a copy without that flag.
    if (!_output || !_complaints || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::runtime_error(fmt::format("cannot run {}: {}", _name, std::strerror(errno)));
    }
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    // The argument list of a program ends with a null pointer. The others point into `arguments`,
    // which lives until the spawn is done.
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, fileno(_output.get()), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, fileno(_complaints.get()), STDERR_FILENO);
    const int error = posix_spawnp(&_id, _name.c_str(), &streams, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // The child has its own copy. If this one stayed open, sending to a dead program would not
    // fail.
    close(ends[0]);
    if (error != 0) {
        // The destructor does not run when a constructor throws, so the other end is closed by
        // hand.
        close(ends[1]);
        throw std::runtime_error(fmt::format("cannot run {}: {} (see scripts/setup)", _name, std::strerror(error)));
    }
    _input = ends[1];
}

Process::~Process() {
    if (_input >= 0) Wait();
}

void Process::Feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(_input, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) {
            // Throws with the program's own complaint if it failed. The next line is reached only
            // when it ended normally without reading everything.
            Finish();
            throw std::runtime_error(_name + " stopped reading its input");
        }
        // The socket may take just a part, so the rest is sent in the next round. An interrupted
        // call sends nothing and is repeated.
        if (sent > 0) bytes.remove_prefix(sent);
    }
}

std::string Process::Finish() {
    if (!Wait()) throw std::runtime_error(fmt::format("{} failed: {}", _name, ReadAll(_complaints.get())));
    return ReadAll(_output.get());
}

bool Process::Wait() {
    // Closing comes before waiting: a program that reads to the end of its input would otherwise
    // never exit. The -1 keeps the destructor from waiting a second time.
    close(std::exchange(_input, -1));
    // If waiting fails, the -1 stays and does not count as a normal exit, so the result is false.
    int status = -1;
    while (waitpid(_id, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quimbor::content
