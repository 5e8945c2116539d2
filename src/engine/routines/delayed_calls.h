#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace quimbor {

class Component;

// The calls that components have asked to have made later.
class DelayedCalls {
public:
    void Add(Component& owner, std::string name, float seconds, std::function<void()> call);
    // An empty name stands for all of the owner's calls.
    void Cancel(const Component& owner, std::string_view name);
    bool Pending(const Component& owner, std::string_view name) const;
    void RunDue(const std::function<bool(const Component&)>& mayRun);

private:
    struct Entry {
        Ref<Component> owner;
        std::string name;
        double time = 0;
        std::function<void()> call;

        bool Matches(const Component& component, std::string_view wanted) const;
    };

    std::vector<Entry> _entries;
};

}  // namespace quimbor
