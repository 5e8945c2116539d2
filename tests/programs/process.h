#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <vector>

#include "support/files.h"

namespace quimbor {

// In real time, with patience enough for a busy machine. False if the condition does not come true.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              std::chrono::seconds patience = std::chrono::seconds(120));

// A child process whose output is kept. It never outlives this object, nor the test.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);
    // Runs `work` in a copy of this process.
    explicit Process(const std::function<void()>& work);
    ~Process() { Kill(); }

    // Standard output and error so far.
    std::string Output() const;
    bool HasSaid(std::string_view text) const { return Output().find(text) != std::string::npos; }
    [[nodiscard]] bool Says(std::string_view text);

    pid_t Id() const { return _id; }
    void Signal(int signal) const;
    void Kill();
    bool Running();
    // Waits for its end. As in a shell, a signal gives 128 and its number; -1 if it goes on running.
    int ExitStatus();

private:
    TemporaryFolder _folder;
    pid_t _id;
    std::optional<int> _status;
};

}  // namespace quimbor
