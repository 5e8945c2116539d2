#pragma once

#include <map>

#include "engine/scene/component.h"

namespace quimbor {

struct Notice {
    Ref<Component> sender;
    std::string name;
    std::map<std::string, Argument> data;
};

// Lets a component announce something without knowing who listens.
class NoticeBoard {
public:
    using Listener = std::function<void(const Notice&)>;

    // Until the subscriber is destroyed or unsubscribes. Subscribing again replaces its listener for that name.
    static void Subscribe(Ref<Component> subscriber, std::string name, Listener listener);
    static void Unsubscribe(Ref<Component> subscriber, std::string_view name);
    // Tells the subscribers at once, in the order in which they subscribed.
    static void Post(const Notice& notice);
};

}  // namespace quimbor
