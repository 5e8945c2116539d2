/*
 * Passes a component's requests for routines and delayed calls to the stage's lists, with the
 * component as owner. Receive looks a message up in the schema and starts the routine its receiver
 * gives; Invoke does the same after a delay.
 */
#include "engine/scene/component.h"

#include "engine/scene/stage.h"

namespace quimbor {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    TheService<Stage>().RefreshEnabled(*this);
}

RoutineHandle Component::StartRoutine(RoutineHandle routine) {
    // On an inactive node the routine comes back unstarted, so awaiting it runs it inside the
    // waiting one.
    if (node && node->Active()) TheService<Stage>().routines.Start(*this, routine);
    return routine;
}

void Component::StopAllRoutines() {
    TheService<Stage>().routines.StopAll(*this);
}

void Component::After(float seconds, std::function<void()> call) {
    // Having no name, the call can be cancelled only together with all of the component's calls.
    TheService<Stage>().delayedCalls.Add(*this, "", seconds, std::move(call));
}

void Component::Invoke(std::string message, float seconds, Argument argument) {
    // The bare pointer to the component holds, because RunDue skips entries whose owner is gone.
    TheService<Stage>().delayedCalls.Add(*this, message, seconds, [this, message, argument] {
        if (!Receive(message, argument)) throw std::logic_error("nobody receives the message \"" + message + "\"");
    });
}

void Component::CancelInvoke(std::string_view message) {
    TheService<Stage>().delayedCalls.Cancel(*this, message);
}

bool Component::IsInvoking(std::string_view message) const {
    return TheService<Stage>().delayedCalls.Pending(*this, message);
}

bool Component::Receive(std::string_view message, const Argument& argument) {
    const Schema schema(*this);
    const Schema::Receiver* receiver = schema.FindMessage(message);
    // A receiver that throws still counts as having received the message.
    if (receiver) Guarded(this, [&] { StartRoutine((*receiver)(argument)); });
    return receiver != nullptr;
}

std::string Component::Describe() const {
    return (node ? node->Path() : std::string("(no node)")) + " (" + TypeName(typeid(*this)) + ")";
}

void LogCurrentException(const Component* where) {
    const std::string place = where && where->node ? where->Describe() + ": " : "";
    try {
        // Call this only while an exception is being handled: with none, a bare throw ends the
        // program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}{}", place, error.what());
    } catch (...) {
        Log::Error("{}unknown exception", place);
    }
}

}  // namespace quimbor
