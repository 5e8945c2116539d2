#pragma once

#include <mutex>

namespace quimbor::content {

// A line on the terminal that fills as jobs finish. It shows nothing when the output is no terminal.
class ProgressBar {
public:
    explicit ProgressBar(size_t total);
    ~ProgressBar();

    void Advance();

private:
    std::mutex _mutex;
    size_t _total;
    size_t _done = 0;
    bool _visible;
};

}  // namespace quimbor::content
