#include "login/admin_sesion_kvt.h"

#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/platform/preferences.h"
#include "login/enrolment.h"
#include "login/json_text.h"
#include "login/save_data_converter.h"
#include "support/secrets.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

struct CurrentManager : Service {
    Ref<AdminSesionKVT> manager;
};

}  // namespace

QUIMBOR_COMPONENT(AdminSesionKVT);

void AdminSesionKVT::Declare(Schema& schema) {
    schema.Field("escenaLoginAnimal", escenaLoginAnimal);
}

Ref<AdminSesionKVT> AdminSesionKVT::Instance() {
    Ref<AdminSesionKVT>& manager = TheService<CurrentManager>().manager;
    if (!manager) manager = FindOrCreate<AdminSesionKVT>("AdminSesionKVT");
    return manager;
}

std::string AdminSesionKVT::ObtenerUnIdPocoComun() {
    return Device::Identifier();
}

std::string AdminSesionKVT::GetCliente() {
    return ReadSealed(kCustomerKey, Seal::DeviceBound()).value_or("");
}

std::string AdminSesionKVT::GetNombreColegio() {
    return ReadSealed(kSchoolNameKey, Seal::DeviceBound()).value_or("");
}

void AdminSesionKVT::OnLoggedIn(LoggedInType type) {
    LoadCreateSaveFile();
    if (type == LoggedInType::loggedInOFFLINE) ApplyGameSave();
}

void AdminSesionKVT::ApplyGameSave() {
    SaveDataConverterKVT::GenerateUserActivityHistory(UsuarioLogueado().value().GameSaves());
}

void AdminSesionKVT::LogOff() {
    if (_isEnviarResultadosEjerciciosHaciaServerRunning || !IsUserLoggedIn()) return;
    SendBeforeLeaving();
    EndSession();
    Scene::Load(escenaLoginAnimal);
}

const UserPassCurso* AdminSesionKVT::FindPupil(const std::string& username) const {
    if (IsBlank(username)) return nullptr;
    const auto isNamed = [&](const UserPassCurso& pupil) { return SameIgnoringCase(pupil.username, username); };
    const auto found = std::ranges::find_if(Pupils(), isNamed);
    return found == Pupils().end() ? nullptr : &*found;
}

std::optional<std::string> AdminSesionKVT::EncontrarNombreDeUsuarioOffline(const std::string& nombreDeUsuario) const {
    const UserPassCurso* pupil = FindPupil(nombreDeUsuario);
    return pupil ? std::optional(pupil->username) : std::nullopt;
}

bool AdminSesionKVT::LogInUserOffline(const std::string& username, const std::string& pass) const {
    const UserPassCurso* pupil = FindPupil(username);
    return pupil && VerifyPassword(pass, pupil->password);
}

void AdminSesionKVT::LeerListaUsuariosDesdePlayerPrefs() {
    const std::string text = ReadSealed(kPupilListKey, DeviceSeal()).value_or("");
    std::optional<PupilList> pupils = ParsePupilList(text);
    if (!pupils || pupils->empty()) pupils = ParsePupilMap(text);
    if (!pupils && Preferences::HasKey(kPupilListKey)) Preferences::SetString(kPupilListKey, "");
    _antiguaListaUsuariosDesdePlayerPrefs = pupils.value_or(PupilList());
}

bool AdminSesionKVT::StoreReceivedPupils(const std::string& body) {
    const std::optional<PupilList> pupils = ParsePupilList(body);
    if (pupils) GuardarUsuariosObtenidosDesdeServerAPlayerPrefs(*pupils);
    return pupils.has_value();
}

void AdminSesionKVT::GuardarUsuariosObtenidosDesdeServerAPlayerPrefs(const PupilList& userPassCursos) {
    if (!userPassCursos.empty()) WriteSealed(kPupilListKey, PupilListJson(userPassCursos), Seal::DeviceBound());
}

Routine<> AdminSesionKVT::GettingCToken(std::string clienteStr) {
    if (clienteStr.empty()) co_return;
    _theTokenUsrNameUpdt = TheToken::From(co_await Http::Send(ClientTokenRequest(clienteStr)));
}

Routine<> AdminSesionKVT::LeerListaUsuariosDesdeServerHaciaPP(std::function<void(bool)> IsCompleted,
                                                              std::function<void()> ifAllOk) {
    if (_LeerListaUsuariosDesdeServerHaciaPPRunning) co_return;
    const auto running = _LeerListaUsuariosDesdeServerHaciaPPRunning.Raise();
    co_await GettingCToken(GetCliente());
    bool answered = false;
    if (_theTokenUsrNameUpdt) {
        const HttpResponse reply = co_await Http::Send(ClientPupilListRequest(*_theTokenUsrNameUpdt, GetCliente()));
        if (Succeeded(reply, _theTokenUsrNameUpdt)) {
            _noSeEncontroUsuariosDelAgno = IsNoPupilsReply(reply.body);
            answered = _noSeEncontroUsuariosDelAgno || TakePupilList(reply.body);
        }
    }
    IsCompleted(answered);
    if (answered && ifAllOk) ifAllOk();
}

bool AdminSesionKVT::AgregarResultadoEjercicioActividadCurrentUser(std::optional<DateTime> tiempoInicial,
                                                                   std::optional<DateTime> tiempoFinal, int puntaje,
                                                                   CodigoActividadKVT codigoActivKVTM) {
    return IsUserLoggedIn() && AgregarResultadoEjercicioActividad(tiempoInicial, tiempoFinal, puntaje, codigoActivKVTM,
                                                                  UsuarioLogueado()->Nombre());
}

bool AdminSesionKVT::AgregarResultadoEjercicioActividad(std::optional<DateTime> tiempoInicial,
                                                        std::optional<DateTime> tiempoFinal, int puntaje,
                                                        CodigoActividadKVT codigoActivKVT,
                                                        const std::string& nombreUsuario) {
    const std::string& activity = NameOf(codigoActivKVT);
    auto result = ResultadoEjercicioActividad::TryParse(tiempoInicial, tiempoFinal, puntaje, activity, nombreUsuario);
    if (!result) return false;
    AgregarMejorPuntajeParaEstrellas(nombreUsuario, activity, puntaje);
    QueueResult(std::move(*result));
    return true;
}

bool AdminSesionKVT::AgregarMejorPuntajeParaEstrellas(const std::string& user, const std::string& actividad,
                                                      int puntaje) {
    if (IsBlank(user) || IsBlank(actividad) || puntaje < Globals::minScore) return false;
    const std::string key = "puntajeData-" + user;
    Json best = ParseJson(ReadSealed(key, DeviceSeal()).value_or(""));
    if (!best.is_object()) best = Json::object();
    if (ParseInteger(TextOf(best, actividad).value_or("")) >= puntaje) return false;
    best[actividad] = puntaje;
    return WriteSealed(key, CompactJson(best), DeviceSeal());
}

void AdminSesionKVT::ChequeoUltimaVersion() {
    StartRoutine(ChequeoUltimaVersionCorutina());
}

Routine<> AdminSesionKVT::ChequeoUltimaVersionCorutina() {
    const HttpResponse reply = co_await Http::Send(VersionRequest(ProductoActual()));
    const VersionProperties properties = ParseVersionReply(reply.body);
    if (properties.empty()) co_return;
    _versionDownloadManagement.emplace(properties, ProductoActual(), plataformaActual, infoProducto.VersionProducto());
}

std::string AdminSesionKVT::NuevaVersionEncontradaLink() const {
    return _versionDownloadManagement ? _versionDownloadManagement->DownloadLinkUltimaVersion().value_or("") : "";
}

}  // namespace quimbor
