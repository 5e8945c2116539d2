#include "engine/input/button.h"
#include "login/admin_sesion_kvt.h"

namespace quimbor {

// Makes its node's button the way back to the map.
class BackToWorldButtonCanvasScript : public Component {
    void Start() override { node->Get<Button>()->onClick = TheAction; }
    static void TheAction() { Globals::LoadMenu(Globals::Menus::WorldSelection); }
};
QUIMBOR_COMPONENT(BackToWorldButtonCanvasScript);

// Lets a button log the pupil off.
class LogOffButton : public Component {
public:
    void Declare(Schema& schema) override { schema.Message("LogOff", &LogOffButton::LogOff); }

private:
    void LogOff() { AdminSesionKVT::Instance()->LogOff(); }
};
QUIMBOR_COMPONENT(LogOffButton);

}  // namespace quimbor
