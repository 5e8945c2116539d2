#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "login/local_time.h"
#include "login/sealed_value.h"

namespace quimbor {

// The result of one finished activity, as it travels to the server.
struct ResultadoEjercicioActividad {
    // None unless it has both times, in order, an activity and a pupil.
    static std::optional<ResultadoEjercicioActividad> TryParse(std::optional<DateTime> tiempoInicial,
                                                               std::optional<DateTime> tiempoFinal, int puntaje,
                                                               const std::string& directorio,
                                                               const std::string& nombreUsuario);
    std::string ToString() const;

    std::string tiempoinicial;
    std::string tiempofinal;
    std::string puntaje;
    std::string directorio;
    std::string nombreusuario;
    // The device identifier.
    std::string extra;
};

// The results of every pupil of this device that the server has not yet taken, oldest first. Each change is on the disk
// before the call returns.
class ResultQueue {
public:
    explicit ResultQueue(Seal seal);

    const std::vector<ResultadoEjercicioActividad>& Results() const { return _results; }
    // The first `count` of them.
    std::string ToJson(size_t count = SIZE_MAX) const;

    void Add(ResultadoEjercicioActividad result);
    void RemoveFirst(size_t count);

private:
    void LeerListaResultadoEjercicioActividadDesdePlayerPrefs();
    // An empty queue is stored as empty, so that results once taken are never sent again.
    void GuardarListaResultadoEjercicioActividadEnPlayerPrefs() const;

    Seal _seal;
    std::vector<ResultadoEjercicioActividad> _results;
};

// The preferences key of the stored queue.
inline const std::string kResultQueueKey = "sdata";

}  // namespace quimbor
