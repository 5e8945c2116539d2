/*
 * Builds a component's table of fields and messages by calling its Declare on construction, and
 * looks entries up by name.
 */
#include "engine/scene/schema.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace quimbor {

Schema::Schema(Component& component) : _component(component) {
    component.Declare(*this);
}

const Schema::FieldSlot* Schema::FindField(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &FieldSlot::name);
    return found == _fields.end() ? nullptr : &*found;
}

const Schema::Receiver* Schema::FindMessage(std::string_view name) const {
    // Searched from the back: a subclass that calls its base's Declare first adds its own messages
    // later, so they win.
    for (auto message = _messages.rbegin(); message != _messages.rend(); ++message) {
        if (message->first == name) return &message->second;
    }
    return nullptr;
}

void Schema::ThrowWrongArgument(std::string_view message, const std::type_info& wanted) {
    throw std::logic_error(fmt::format("the message \"{}\" needs a {}", message, TypeName(wanted)));
}

}  // namespace quimbor
