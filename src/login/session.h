#pragma once

#include <string>
#include <vector>

#include "login/local_time.h"

namespace quimbor {

enum class LoggedInType { notLogged, loggedInOFFLINE, loggedInONLINE };

// One earlier result of a pupil, as the server remembers it.
struct ResultadoEjercicioActividadGameSave {
    std::string directorio;
    int puntaje = 0;

    std::string ToString() const;
};

// One login: who, how and since when. It keeps its name after a log-off.
class UsuarioActualmenteLogueado {
public:
    UsuarioActualmenteLogueado(std::string nombre, quimbor::LoggedInType type);

    const std::string& Nombre() const { return _nombre; }
    quimbor::LoggedInType LoggedInType() const { return _loggedInType; }
    DateTime LogInStartTime() const { return _logInStartTime; }
    const std::vector<ResultadoEjercicioActividadGameSave>& GameSaves() const { return _gameSaves; }

    void SetNotLogged() { _loggedInType = quimbor::LoggedInType::notLogged; }
    // False, adding nothing, for a row that names no activity.
    bool AgregarResultadoEjercicioActividadGameSave(ResultadoEjercicioActividadGameSave row);

    std::string ToString() const;

private:
    std::string _nombre;
    quimbor::LoggedInType _loggedInType;
    DateTime _logInStartTime;
    std::vector<ResultadoEjercicioActividadGameSave> _gameSaves;
};

}  // namespace quimbor
