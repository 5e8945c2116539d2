#pragma once

#include "login/admin_sesion_kvt.h"

namespace quimbor {

// For the driver and the tests: logs a pupil in offline, with a progress record, unless one is logged in already.
inline void LogInTestPupil(const std::string& name = "Anita") {
    const Ref<AdminSesionKVT> manager = AdminSesionKVT::Instance();
    if (!manager->IsUserLoggedIn()) manager->BeginOfflineSession(name);
}

}  // namespace quimbor
