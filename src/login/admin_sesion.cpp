#include "login/admin_sesion.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "login/enrolment.h"
#include "login/json_text.h"
#include "login/save_data_converter.h"
#include "login/server_settings.h"
#include "support/secrets.h"

namespace quimbor {
namespace {

const std::string kListTimeKey = "tdata";

// One pupil of the server's reply; this list has no courses.
struct UserPass {
    std::string username;
    std::string password;
};

std::string DeviceOrPlaceholder() {
    const std::string identifier = Device::Identifier();
    return identifier.empty() ? "dispositivo-sin-un-id-00" : identifier;
}

Seal ListTimeSeal() {
    return {.after = DeviceOrPlaceholder()};
}

}  // namespace

QUIMBOR_COMPONENT(AdminSesion);

std::string AdminSesion::Cliente() const {
    return ReadSealed(kCustomerKey, Seal()).value_or("");
}

Seal AdminSesion::DeviceSeal() const {
    return {.before = DeviceOrPlaceholder()};
}

void AdminSesion::LeerListaUsuariosDesdePlayerPrefs() {
    const std::optional<std::string> text = ReadSealed(kPupilListKey, DeviceSeal());
    _antiguaListaUsuariosDesdePlayerPrefs = ParsePupilMap(text.value_or("")).value_or(PupilList());
    if (text == "" && ingresarUsuarioAutomaticamente) {
        _antiguaListaUsuariosDesdePlayerPrefs.push_back({"invitado", ServerSettings::Get("guestPasswordHash")});
    }
}

bool AdminSesion::StoreReceivedPupils(const std::string& body) {
    const Json records = ParseJson(body);
    if (!records.is_array()) return false;
    PupilList pupils;
    for (const Json& record : records) {
        const auto username = TextOf(record, "username");
        if (!username) continue;
        const UserPass pupil{*username, TextOf(record, "password").value_or("")};
        pupils.push_back({pupil.username, pupil.password});
    }
    if (!pupils.empty()) {
        WriteSealed(kPupilListKey, PupilMapJson(pupils), DeviceSeal());
        WriteSealed(kListTimeKey, FormatLocalTime(Time::Calendar()), ListTimeSeal());
    }
    return true;
}

void AdminSesion::ChequearUsuariosDesactualizados() {
    const std::optional<std::string> text = ReadSealed(kListTimeKey, ListTimeSeal());
    const std::optional<DateTime> stored = ParseLocalTime(text.value_or(""));
    const DateTime now = Time::Calendar();
    if (!stored && text != "") {
        Preferences::SetString(kListTimeKey, "");
    } else if (!stored || now < *stored || AddCalendarMonth(*stored) < now) {
        Preferences::SetString(kPupilListKey, "");
    }
    Preferences::Flush();
}

bool AdminSesion::LogInUserOffline(const std::string& username, const std::string& pass) const {
    const auto pupil = std::ranges::find(Pupils(), username, &UserPassCurso::username);
    return pupil != Pupils().end() && VerifyPassword(pass, pupil->password);
}

// After an online login it is the end of the after-login sequence that loads the progress record.
void AdminSesion::OnLoggedIn(LoggedInType type) {
    if (type == LoggedInType::loggedInOFFLINE) LoadCreateSaveFile();
}

void AdminSesion::ApplyGameSave() {
    SaveDataConverter::GenerateUserActivityHistory(UsuarioLogueado().value().GameSaves());
}

bool AdminSesion::AgregarResultadoEjercicioActividad(std::optional<DateTime> tiempoInicial,
                                                     std::optional<DateTime> tiempoFinal, int puntaje,
                                                     const std::string& directorio, const std::string& nombreUsuario) {
    auto result = ResultadoEjercicioActividad::TryParse(tiempoInicial, tiempoFinal, puntaje, directorio, nombreUsuario);
    if (!result) return false;
    result->extra = DeviceOrPlaceholder();
    QueueResult(std::move(*result));
    return true;
}

}  // namespace quimbor
