#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace quimbor::content {

// Another program, run without a shell. Failures throw, with what the program complained of.
class Process {
public:
    explicit Process(std::vector<std::string> arguments);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void Feed(std::string_view bytes);
    // Ends its input, waits for it and returns its output.
    std::string Finish();

private:
    using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

    bool Wait();

    std::string _name;
    File _output{std::tmpfile(), std::fclose};
    File _complaints{std::tmpfile(), std::fclose};
    int _input = -1;
    pid_t _id = 0;
};

}  // namespace quimbor::content
