/*
 * Turns a type into a readable name for messages, and raises the error for a Ref that is used
 * while it reads as none.
 */
#include "engine/scene/ref.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

namespace quimbor {

std::string Object::Describe() const {
    return TypeName(typeid(*this));
}

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view kNamespace = "quimbor::";
    // The demangler allocates with malloc, so std::free must release it. It gives null on failure.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    for (size_t at; (at = name.find(kNamespace)) != name.npos;) name.erase(at, kNamespace.size());
    return name;
}

void ThrowNone(const std::type_info& type) {
    throw std::logic_error("a " + TypeName(type) + " that was never set, or whose object is destroyed, was used");
}

}  // namespace quimbor
