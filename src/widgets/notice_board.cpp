/*
 * Holds all subscriptions in one list inside a service, and Post calls the listeners whose name
 * matches the notice. Entries of destroyed subscribers are skipped when posting and removed at the
 * next Subscribe or Unsubscribe.
 */
#include "widgets/notice_board.h"

#include "engine/engine.h"

namespace quimbor {
namespace {

struct Subscription {
    Ref<Component> subscriber;
    std::string name;
    NoticeBoard::Listener listener;
};

struct Subscriptions : Service {
    std::vector<Subscription> all;
};

}  // namespace

void NoticeBoard::Subscribe(Ref<Component> subscriber, std::string name, Listener listener) {
    // Without this a second subscription would be called twice. The renewed one moves to the end
    // of the order.
    Unsubscribe(subscriber, name);
    TheService<Subscriptions>().all.push_back({subscriber, std::move(name), std::move(listener)});
}

void NoticeBoard::Unsubscribe(Ref<Component> subscriber, std::string_view name) {
    std::erase_if(TheService<Subscriptions>().all, [&](const Subscription& entry) {
        return !entry.subscriber || (entry.subscriber == subscriber && entry.name == name);
    });
}

void NoticeBoard::Post(const Notice& notice) {
    // A copy, because a listener may subscribe or unsubscribe.
    const std::vector<Subscription> subscriptions = TheService<Subscriptions>().all;
    // A listener unsubscribed during this loop is still called, while one added during it waits
    // for the next notice.
    for (const Subscription& entry : subscriptions) {
        if (!entry.subscriber || entry.name != notice.name) continue;
        Guarded(entry.subscriber.OrNull(), [&] { entry.listener(notice); });
    }
}

}  // namespace quimbor
