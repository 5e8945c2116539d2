#include "engine/input/button.h"
#include "engine/ui/input_field.h"
#include "login/admin_sesion_kvt.h"

namespace quimbor {

// A login by typed name and password, with a button that uploads the waiting results. It opens no other screen.
class Ingresar : public Component {
public:
    void Declare(Schema& schema) override {
        schema.Field("inputUser", inputUser);
        schema.Field("inputPass", inputPass);
        schema.Field("buttonIngresar", buttonIngresar);
        schema.Field("buttonGuardarEnServer", buttonGuardarEnServer);
        schema.Field("PanelResultadoEjercicio", PanelResultadoEjercicio);
    }

private:
    void Start() override {
        if (PanelResultadoEjercicio) _resultadoEjercicioItems = PanelResultadoEjercicio->Children();
        buttonIngresar->onClick = [this] { IngresarAdminSesion(inputUser->text, inputPass->text); };
        buttonGuardarEnServer->onClick = [] {
            AdminSesionKVT::Instance()->EnviarResultadosEjerciciosHaciaServerVOID();
        };
    }

    static void IngresarAdminSesion(const std::string& user, const std::string& pass) {
        AdminSesionKVT::Instance()->LogInUser(user, pass, ToggleLoginResult);
    }

    static void ToggleLoginResult(bool loginResult) {
        Log::Info("ToggleLoginResult() result:{}", loginResult ? "True" : "False");
        if (!loginResult) Log::Info("LOGIN ERROR!!!!");
    }

    Ref<InputField> inputUser;
    Ref<InputField> inputPass;
    Ref<Button> buttonIngresar;
    Ref<Button> buttonGuardarEnServer;
    // The rows of the results panel, gathered as the screen starts.
    Ref<Node> PanelResultadoEjercicio;
    std::vector<Ref<Node>> _resultadoEjercicioItems;
};
QUIMBOR_COMPONENT(Ingresar);

// Tells the console which name is typed in the field "NameInput".
class QuibLoginLogic : public Component {
public:
    void Declare(Schema& schema) override { schema.Message("CambiarTexto", &QuibLoginLogic::CambiarTexto); }

private:
    void Start() override { _name = AdminSesionKVT::FindAnywayPossible("NameInput")->Get<InputField>(); }

    void CambiarTexto() {
        Log::Info("{}", _name->text.empty() ? "Debes Ingresar tu nombre" : "Tu nombre es: " + _name->text);
    }

    Ref<InputField> _name;
};
QUIMBOR_COMPONENT(QuibLoginLogic);

}  // namespace quimbor
