#pragma once

#include <memory>

namespace quimbor {

// True while a routine holds what Raise gave it, so it falls however that routine ends.
class RunningFlag {
public:
    explicit operator bool() const { return !_holder.expired(); }

    [[nodiscard]] std::shared_ptr<void> Raise() {
        const auto holder = std::make_shared<bool>();
        _holder = holder;
        return holder;
    }

private:
    std::weak_ptr<void> _holder;
};

}  // namespace quimbor
