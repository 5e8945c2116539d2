#include "login/activity_codes.h"

#include <unordered_map>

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

// From a code's name to where the progress record keeps its stars. A letter activity's modes keep none.
std::unordered_map<std::string, std::string> CreateTranslationKVT() {
    std::unordered_map<std::string, std::string> translatedRoute;
    for (const ActivityCode& code : ActivityCodes()) {
        if (code.mode == 0) translatedRoute.emplace(code.name, code.slot);
    }
    return translatedRoute;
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
    static const auto translatedRoute = CreateTranslationKVT();
    const auto found = translatedRoute.find(NameOf(code));
    return found == translatedRoute.end() ? std::nullopt : std::optional(found->second);
}

std::optional<CodigoActividadKVT> CodeOfSlot(std::string_view slot, int mode) {
    for (const ActivityCode& code : ActivityCodes()) {
        if (code.slot == slot && code.mode == mode) return ValueOf(code);
    }
    return std::nullopt;
}

}  // namespace quimbor
