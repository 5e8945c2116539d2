/*
 * Redraws one line of stderr in place under a lock, so several threads can report at once.
 */
#include "content/build/progress_bar.h"

#include <unistd.h>

namespace quimbor::content {

ProgressBar::ProgressBar(size_t total) : _total(total), _visible(isatty(STDERR_FILENO) != 0) {}

ProgressBar::~ProgressBar() {
    if (_visible && _done > 0) fmt::print(stderr, "\r\033[K");
}

void ProgressBar::Advance() {
    constexpr size_t kWidth = 40;
    const std::lock_guard lock(_mutex);
    ++_done;
    if (!_visible) return;
    // Multiplying before dividing keeps the fraction: 3 of 10 fills 12.
    fmt::print(stderr, "\rContent [{:<{}}] {}/{}", std::string(kWidth * _done / _total, '#'), kWidth, _done, _total);
}

}  // namespace quimbor::content
