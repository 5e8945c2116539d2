#include "login/activity_codes.h"

#include "support/activity_codes.h"

namespace quimbor {
namespace {

// The list is ordered by name, which puts the enumeration's codes first and in its order.
const ActivityCode& CodeAt(CodigoActividadKVT code) {
    return ActivityCodes().at(static_cast<size_t>(code));
}

CodigoActividadKVT ValueOf(const ActivityCode& code) {
    return static_cast<CodigoActividadKVT>(&code - ActivityCodes().data());
}

}  // namespace

const std::string& NameOf(CodigoActividadKVT code) {
    return CodeAt(code).name;
}

std::optional<CodigoActividadKVT> ParseActivityCode(std::string_view name) {
    const ActivityCode* found = FindActivityCode(name);
    return found ? std::optional(ValueOf(*found)) : std::nullopt;
}

std::optional<std::string> SaveKeyOf(CodigoActividadKVT code) {
    const ActivityCode& listed = CodeAt(code);
    return listed.mode == 0 ? std::optional(listed.slot) : std::nullopt;
}

std::optional<CodigoActividadKVT> CodeOfSlot(std::string_view slot) {
    for (const ActivityCode& code : ActivityCodes()) {
        if (code.slot == slot && code.mode == 0) return ValueOf(code);
    }
    return std::nullopt;
}

}  // namespace quimbor
