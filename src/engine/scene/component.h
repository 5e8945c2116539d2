#pragma once

#include <functional>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/routines/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/schema.h"

namespace quimbor {

// A piece of look or behaviour on a node. The engine calls the virtual steps below; one that throws is logged with
// the node's path, and the game goes on.
class Component : public Object {
public:
    // The node that this is on. It is set before any step runs.
    Ref<Node> node;

    // A disabled component takes no frame steps, but its routines go on and it still receives messages.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool ActiveAndEnabled() const { return _live; }

    // Runs the routine to its first wait; from then on the engine resumes it. Does nothing on an inactive node.
    RoutineHandle StartRoutine(RoutineHandle routine);
    void StopAllRoutines();

    // Delayed calls, in scaled seconds. They survive StopAllRoutines and deactivation, but not destruction.
    void After(float seconds, std::function<void()> call);
    void Invoke(std::string message, float seconds, Argument argument = {});
    // Cancels the calls of that message; with no name, every delayed call.
    void CancelInvoke(std::string_view message = {});
    bool IsInvoking(std::string_view message) const;

    // Calls the message if this component declares it.
    bool Receive(std::string_view message, const Argument& argument = {});

    // Names the fields that scene files may set (and clones copy) and the messages received. Call the base's first.
    virtual void Declare(Schema&) {}
    // Its node's path and its type.
    std::string Describe() const override;

protected:
    // Once, when the node is first active, with the whole tree built and its fields set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first frame.
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}

private:
    friend class Stage;
    friend class TreeBuilder;

    // The three steps of each frame. They are private so that no override calls them: reaching one of these bodies
    // tells the engine that it need not call again.
    virtual void FixedUpdate() { _skipsStep = true; }
    virtual void Update() { _skipsStep = true; }
    virtual void LateUpdate() { _skipsStep = true; }

    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _skipsStep = false;
};

// Logs the exception being handled as an error of `where`, which may be null.
void LogCurrentException(const Component* where);

// Runs a callback so that an exception ends it alone. False if it threw.
bool Guarded(const Component* where, const auto& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogCurrentException(where);
        return false;
    }
}

using ComponentFactory = std::unique_ptr<Component> (*)();
void RegisterComponentType(std::string name, const std::type_info& type, ComponentFactory factory);

template <std::derived_from<Component> T>
bool RegisterComponent(std::string name) {
    RegisterComponentType(std::move(name), typeid(T),
                          []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    return true;
}

// Lets scene files name the component, and clones copy it. One line in its source file.
#define QUIMBOR_COMPONENT(Type) \
    [[maybe_unused]] static const bool registered##Type = ::quimbor::RegisterComponent<Type>(#Type)

template <class T>
Ref<T> Node::Add() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
}

}  // namespace quimbor
