#pragma once

#include "core/addressable_extensions.h"
#include "core/globals.h"
#include "engine/platform/device.h"
#include "login/activity_codes.h"
#include "login/session_manager.h"
#include "login/version_check.h"

namespace quimbor {
namespace KVT_LoginUsuario {

// The game's session manager, one for the whole run. To what every SessionManager does it adds the school's settings,
// the login screen's pupil list, best scores, logging off and the check for a newer version.
class AdminSesionKVT : public SessionManager {
public:
    static constexpr PlataformasSoportadas plataformaActual = PlataformasSoportadas::Linux;

    // Made on first use.
    static Ref<AdminSesionKVT> Instance();

    // An active node by name or path, forgiving a few ways of spelling it; for a plain name, an inactive root as well.
    static Ref<Node> FindAnywayPossible(std::string_view ruta);
    // None when the catalogue has no such asset.
    template <Asset T>
    static std::shared_ptr<const T> ResourcesLoadAddressable(std::string_view direccionResourcesAntigua) {
        return AddressableExtensions::ResourcesLoadAddressable<T>(direccionResourcesAntigua);
    }

    static std::string ObtenerUnIdPocoComun();
    // Both are empty on a device that is not enrolled.
    static std::string GetCliente();
    static std::string GetNombreColegio();

    // Stores a result of the logged-in pupil and uploads it when it can. False when nobody is logged in or the times
    // are not in order.
    bool AgregarResultadoEjercicioActividadCurrentUser(std::optional<DateTime> tiempoInicial,
                                                       std::optional<DateTime> tiempoFinal, int puntaje,
                                                       CodigoActividadKVT codigoActivKVTM);
    bool AgregarResultadoEjercicioActividad(std::optional<DateTime> tiempoInicial, std::optional<DateTime> tiempoFinal,
                                            int puntaje, CodigoActividadKVT codigoActivKVT,
                                            const std::string& nombreUsuario);
    // An activity without a code, such as a story, has no result: this records nothing.
    bool AgregarResultadoEjercicioActividad(std::optional<DateTime>, std::optional<DateTime>, int, const std::string&,
                                            const std::string&) {
        return false;
    }
    // True when that is the pupil's best score so far, and at least 10.
    bool AgregarMejorPuntajeParaEstrellas(const std::string& user, const std::string& actividad, int puntaje);

    // Returns to the login screen, trying once more to upload what waits. Does nothing during an upload.
    void LogOff();

    bool LogInUserOffline(const std::string& username, const std::string& pass) const override;
    std::optional<std::string> EncontrarNombreDeUsuarioOffline(const std::string& nombreDeUsuario) const;
    // Refreshes the stored pupil list with the school's own token. `IsCompleted` hears whether the server answered.
    Routine<> LeerListaUsuariosDesdeServerHaciaPP(std::function<void(bool online)> IsCompleted,
                                                  std::function<void()> ifAllOk = {});
    bool NoSeEncontroUsuariosDelAgno() const { return _noSeEncontroUsuariosDelAgno; }

    void ChequeoUltimaVersion();
    bool NuevaVersionEncontrada() const { return !NuevaVersionEncontradaLink().empty(); }
    std::string NuevaVersionEncontradaLink() const;
    const std::optional<VersionDownloadManagement>& versionDownloadManagement() const {
        return _versionDownloadManagement;
    }
    const std::string& ProductoActual() const { return infoProducto.CodigoProducto(); }

    void Declare(Schema& schema) override;

private:
    void Start() override { ComandosIniciales(); }
    // The stored results and pupil list are read as the manager is made; what is left starts before the first frame.
    void ComandosIniciales() { ChequeoUltimaVersion(); }

    std::string Cliente() const override { return GetCliente(); }
    Seal DeviceSeal() const override { return Seal::DeviceBound(); }
    void LeerListaUsuariosDesdePlayerPrefs() override;
    bool StoreReceivedPupils(const std::string& body) override;
    // Replaces the stored list, unless there are no pupils to store.
    static void GuardarUsuariosObtenidosDesdeServerAPlayerPrefs(const PupilList& userPassCursos);
    void OnLoggedIn(LoggedInType type) override;
    void ApplyGameSave() override;

    const UserPassCurso* FindPupil(const std::string& username) const;
    Routine<> GettingCToken(std::string clienteStr);
    Routine<> ChequeoUltimaVersionCorutina();

    InfoProducto infoProducto{"KVT", plataformaActual, Device::AppVersion()};
    std::string escenaLoginAnimal{Scenes::LoginScene};
    std::optional<VersionDownloadManagement> _versionDownloadManagement;
    std::optional<TheToken> _theTokenUsrNameUpdt;
    RunningFlag _LeerListaUsuariosDesdeServerHaciaPPRunning;
    bool _noSeEncontroUsuariosDelAgno = false;
};

}  // namespace KVT_LoginUsuario

using KVT_LoginUsuario::AdminSesionKVT;

}  // namespace quimbor
