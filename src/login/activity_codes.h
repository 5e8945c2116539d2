#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quimbor {

// The codes of the first release, one road a line, under which results travel to the server. They number worlds, roads
// and activities in a way of their own; P01 to P04 are the four modes of a letter activity. Every other slot's code,
// its own name, has a value after these; support/activity_codes.cpp lists them all.
// clang-format off
enum class CodigoActividadKVT {
    MW01R01A00, MW01R01A01, MW01R01A02, MW01R01A03, MW01R01A04,
    MW01R02A00, MW01R02A01, MW01R02A02, MW01R02A03,
    MW01R03A00, MW01R03A01, MW01R03A02, MW01R03A03, MW01R03A04,
    MW02R01A00, MW02R01A01, MW02R01A02, MW02R01A03,
    MW02R02A00, MW02R02A00P01, MW02R02A00P02, MW02R02A00P03, MW02R02A00P04, MW02R02A01, MW02R02A02, MW02R02A03,
    MW02R03A00, MW02R03A01, MW02R03A02, MW02R03A03,
    MW03R01A00, MW03R01A01, MW03R01A02, MW03R01A03,
    MW03R02A00, MW03R02A00P01, MW03R02A00P02, MW03R02A00P03, MW03R02A00P04, MW03R02A01, MW03R02A02, MW03R02A03,
    MW03R03A00, MW03R03A01, MW03R03A02, MW03R03A03,
    MW04R01A00, MW04R01A01, MW04R01A02, MW04R01A03,
    MW04R02A00, MW04R02A00P01, MW04R02A00P02, MW04R02A00P03, MW04R02A00P04, MW04R02A01, MW04R02A02, MW04R02A03,
    MW04R03A00, MW04R03A01, MW04R03A02, MW04R03A03,
    MW05R01A00, MW05R01A01, MW05R01A02, MW05R01A03,
    MW05R02A00, MW05R02A00P01, MW05R02A00P02, MW05R02A00P03, MW05R02A00P04, MW05R02A01, MW05R02A02, MW05R02A03,
    MW05R03A00, MW05R03A01, MW05R03A02, MW05R03A03,
    MW06R01A00, MW06R01A01, MW06R01A02, MW06R01A03,
    MW06R02A00, MW06R02A00P01, MW06R02A00P02, MW06R02A00P03, MW06R02A00P04, MW06R02A01, MW06R02A02, MW06R02A03,
    MW06R03A00, MW06R03A01, MW06R03A02, MW06R03A03,
};
// clang-format on

const std::string& NameOf(CodigoActividadKVT code);
std::optional<CodigoActividadKVT> ParseActivityCode(std::string_view name);

// Where the progress record keeps that activity's stars, such as "W06R02A02". A letter activity's modes have no key.
std::optional<std::string> SaveKeyOf(CodigoActividadKVT code);
// The code of a slot's own result, or of its letter board's mode 1 to 4; none for a slot on no road, or a mode that
// its description does not list.
std::optional<CodigoActividadKVT> CodeOfSlot(std::string_view slot, int mode = 0);

}  // namespace quimbor
