/*
 * Keeps calls with an owner, a name and a time, and makes them once Time::Now has reached that
 * time. Cancel empties an entry but leaves it in place, so the indexes RunDue walks stay good when
 * a call cancels others. RunDue erases the empty entries at its end.
 */
#include "engine/routines/delayed_calls.h"

#include <algorithm>
#include <utility>

#include "engine/scene/component.h"

namespace quimbor {

bool DelayedCalls::Entry::Matches(const Component& component, std::string_view wanted) const {
    return call && owner.OrNull() == &component && (wanted.empty() || name == wanted);
}

void DelayedCalls::Add(Component& owner, std::string name, float seconds, std::function<void()> call) {
    _entries.push_back({&owner, std::move(name), Time::Now() + seconds, std::move(call)});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
    for (Entry& entry : _entries) {
        if (entry.Matches(owner, name)) entry.call = nullptr;
    }
}

bool DelayedCalls::Pending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(_entries, [&](const Entry& entry) { return entry.Matches(owner, name); });
}

void DelayedCalls::RunDue(const std::function<bool(const Component&)>& mayRun) {
    // Counted beforehand, so calls added by these calls wait for the next RunDue.
    for (size_t i = 0, count = _entries.size(); i < count; ++i) {
        Entry& entry = _entries[i];
        if (entry.call && entry.owner && Time::HasReached(entry.time) && mayRun(*entry.owner)) {
            // Taken out before it runs, because an Add inside it may move the list.
            Guarded(entry.owner.OrNull(), std::exchange(entry.call, nullptr));
        }
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.call || !entry.owner; });
}

}  // namespace quimbor
