#include "login/result_queue.h"

#include <span>

#include "engine/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "login/json_text.h"
#include "support/unicode.h"

namespace quimbor {

namespace {

using Result = ResultadoEjercicioActividad;

constexpr std::array<std::pair<const char*, std::string Result::*>, 6> kFields{{
    {"tiempoinicial", &Result::tiempoinicial},
    {"tiempofinal", &Result::tiempofinal},
    {"puntaje", &Result::puntaje},
    {"directorio", &Result::directorio},
    {"nombreusuario", &Result::nombreusuario},
    {"extra", &Result::extra},
}};

std::optional<std::vector<Result>> ParseResults(const std::string& text) {
    std::vector<Result> results;
    if (text.empty()) return results;
    const Json records = ParseJson(text);
    if (!records.is_array()) return std::nullopt;
    for (const Json& record : records) {
        Result& result = results.emplace_back();
        for (const auto& [key, field] : kFields) {
            const auto value = TextOf(record, key);
            if (!value) return std::nullopt;
            result.*field = *value;
        }
    }
    return results;
}

}  // namespace

std::optional<Result> Result::TryParse(std::optional<DateTime> tiempoInicial, std::optional<DateTime> tiempoFinal,
                                       int puntaje, const std::string& directorio, const std::string& nombreUsuario) {
    const bool timesInOrder = tiempoInicial && tiempoFinal && *tiempoInicial < *tiempoFinal;
    if (!timesInOrder || directorio.empty() || IsBlank(nombreUsuario)) {
        Log::Warning("No se pudo crear ResultadoEjercicioActividad");
        return std::nullopt;
    }
    return Result{FormatLocalTime(*tiempoInicial),
                  FormatLocalTime(*tiempoFinal),
                  std::to_string(puntaje),
                  directorio,
                  nombreUsuario,
                  Device::Identifier()};
}

std::string Result::ToString() const {
    return fmt::format("{} - {} - {} - {} - {}", nombreusuario, directorio, tiempoinicial, tiempofinal, puntaje);
}

ResultQueue::ResultQueue(Seal seal) : _seal(std::move(seal)) {
    LeerListaResultadoEjercicioActividadDesdePlayerPrefs();
}

void ResultQueue::LeerListaResultadoEjercicioActividadDesdePlayerPrefs() {
    const auto text = ReadSealed(kResultQueueKey, _seal);
    if (auto stored = text ? ParseResults(*text) : std::nullopt) {
        _results = std::move(*stored);
    } else {
        Log::Warning("The waiting results cannot be read, and are set aside");
        Preferences::SetAside(kResultQueueKey);
    }
}

std::string ResultQueue::ToJson(size_t count) const {
    Json records = Json::array();
    for (const Result& result : std::span(_results).first(std::min(count, _results.size()))) {
        Json& record = records.emplace_back();
        for (const auto& [key, field] : kFields) record[key] = result.*field;
    }
    return CompactJson(records);
}

void ResultQueue::Add(Result result) {
    _results.push_back(std::move(result));
    GuardarListaResultadoEjercicioActividadEnPlayerPrefs();
}

void ResultQueue::RemoveFirst(size_t count) {
    _results.erase(_results.begin(), _results.begin() + std::min(count, _results.size()));
    GuardarListaResultadoEjercicioActividadEnPlayerPrefs();
}

void ResultQueue::GuardarListaResultadoEjercicioActividadEnPlayerPrefs() const {
    if (_results.empty()) {
        Preferences::SetString(kResultQueueKey, "");
    } else {
        WriteSealed(kResultQueueKey, ToJson(), _seal);
    }
    Preferences::Flush();
}

}  // namespace quimbor
