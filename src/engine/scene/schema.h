#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/data.h"

namespace quimbor {

// Each node and component of a tree being cloned, with its copy.
using Copies = std::unordered_map<const Object*, Object*>;

// Points a cloned field that referred into the source tree at the same place in the copy.
void Redirect(auto& /*field*/, const Copies&) {}
template <class T>
void Redirect(Ref<T>& field, const Copies& copies) {
    if (const auto copy = copies.find(field.OrNull()); copy != copies.end()) field = static_cast<T*>(copy->second);
}
template <class T>
void Redirect(std::vector<Ref<T>>& fields, const Copies& copies) {
    for (Ref<T>& field : fields) Redirect(field, copies);
}

// The fields and messages of one component by name, as its Declare lists them:
//
//     schema.Field("speed", speed);
//     schema.Message("OnPressed", &Card::OnPressed);
class Schema {
public:
    struct FieldSlot {
        std::string_view name;
        void* value;
        void (*read)(const Data&, void* value);
        void (*copy)(const void* from, void* to, const Copies&);
    };
    // Gives the routine to start, or none when the receiver is a plain function.
    using Receiver = std::function<RoutineHandle(const Argument&)>;

    explicit Schema(Component& component);

    template <class T>
    void Field(std::string_view name, T& value) {
        _fields.push_back({name, &value, [](const Data& data, void* to) { Read(data, *static_cast<T*>(to)); },
                           [](const void* from, void* to, const Copies& copies) {
                               Redirect(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
                           }});
    }

    // The receiver takes nothing or one Argument type, and may be a routine.
    template <class Self, class Result, class... Parameter>
    void Message(std::string_view name, Result (Self::*method)(Parameter...)) {
        Self& self = static_cast<Self&>(_component);
        _messages.emplace_back(name, [=, &self]([[maybe_unused]] const Argument& argument) -> RoutineHandle {
            if constexpr (std::same_as<Result, Routine<>>) {
                return (self.*method)(Unwrap<std::remove_cvref_t<Parameter>>(argument, name)...);
            } else {
                (self.*method)(Unwrap<std::remove_cvref_t<Parameter>>(argument, name)...);
                return {};
            }
        });
    }

    // Runs once every field of the new tree is set, before any step: the place to load or check what several fields
    // name together. Whatever it throws is reported with the component's file and line.
    void AfterFields(std::function<void()> finish) { _finishers.push_back(std::move(finish)); }

    const std::vector<std::function<void()>>& Finishers() const { return _finishers; }
    const std::vector<FieldSlot>& Fields() const { return _fields; }
    const FieldSlot* FindField(std::string_view name) const;
    // A subclass's declaration hides its base's of the same name.
    const Receiver* FindMessage(std::string_view name) const;

private:
    template <class T>
    static const T& Unwrap(const Argument& argument, std::string_view message) {
        const T* value = std::get_if<T>(&argument);
        if (!value) ThrowWrongArgument(message, typeid(T));
        return *value;
    }
    [[noreturn]] static void ThrowWrongArgument(std::string_view message, const std::type_info& wanted);

    Component& _component;
    std::vector<FieldSlot> _fields;
    std::vector<std::pair<std::string_view, Receiver>> _messages;
    std::vector<std::function<void()>> _finishers;
};

}  // namespace quimbor
