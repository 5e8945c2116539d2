#include "login/session.h"

#include <array>
#include <fmt/format.h>

#include "engine/clock.h"

namespace quimbor {

std::string ResultadoEjercicioActividadGameSave::ToString() const {
    return fmt::format("{} -> {}", directorio, puntaje);
}

UsuarioActualmenteLogueado::UsuarioActualmenteLogueado(std::string nombre, quimbor::LoggedInType type)
    : _nombre(std::move(nombre)), _loggedInType(type), _logInStartTime(Time::Calendar()) {}

bool UsuarioActualmenteLogueado::AgregarResultadoEjercicioActividadGameSave(ResultadoEjercicioActividadGameSave row) {
    if (row.directorio.empty()) return false;
    _gameSaves.push_back(std::move(row));
    return true;
}

std::string UsuarioActualmenteLogueado::ToString() const {
    static constexpr std::array kTypeNames{"notLogged", "loggedInOFFLINE", "loggedInONLINE"};
    return fmt::format("Nombre Usuario: {} -- LoggedInType: {} -- Fecha Ingreso: {}", _nombre,
                       kTypeNames.at(static_cast<size_t>(_loggedInType)), FormatLocalTime(_logInStartTime));
}

}  // namespace quimbor
