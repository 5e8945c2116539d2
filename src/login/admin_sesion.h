#pragma once

#include "login/session_manager.h"

namespace quimbor {
namespace LoginUsuario {

// The earlier session manager, which acts only in a scene that carries it. Its results name their activity by save key,
// its pupil list has no courses, and it remembers when that list was stored.
class AdminSesion : public SessionManager {
public:
    // With no stored pupils, lets "invitado" in by the hash in the setting "guestPasswordHash".
    static inline bool ingresarUsuarioAutomaticamente = false;

    static Ref<AdminSesion> Instance() { return FindOrCreate<AdminSesion>("AdminSesion"); }

    bool LogInUserOffline(const std::string& username, const std::string& pass) const override;
    bool AgregarResultadoEjercicioActividad(std::optional<DateTime> tiempoInicial, std::optional<DateTime> tiempoFinal,
                                            int puntaje, const std::string& directorio,
                                            const std::string& nombreUsuario);
    // Discards the stored pupil list unless it was stored within the last month.
    void ChequearUsuariosDesactualizados();

private:
    std::string Cliente() const override;
    Seal DeviceSeal() const override;
    void LeerListaUsuariosDesdePlayerPrefs() override;
    bool StoreReceivedPupils(const std::string& body) override;
    void OnLoggedIn(LoggedInType type) override;
    void ApplyGameSave() override;
};

}  // namespace LoginUsuario

using LoginUsuario::AdminSesion;

}  // namespace quimbor
