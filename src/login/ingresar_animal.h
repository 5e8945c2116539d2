#pragma once

#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "login/pupil_list.h"

namespace quimbor {

// The login screen. The child picks a course, her name and her animal, and presses the green button; at each step
// Quimbor says what to do and a paw points at it.
class IngresarAnimal : public Component {
public:
    void Declare(Schema& schema) override;

private:
    void Start() override;
    Routine<> Prepare();
    void TuvoAccesoONline(bool accOnline);
    void ShowTeacherNotice();
    void PoblarListaUsernamesCursos();
    void AddingCursoDropDownListener();
    void GenerateDropdownCursosList();
    void AddingButtonIngresarCredencialesListener();

    void CursosDropDownValueChanged();
    void ToggleGrillaUsernames();
    void HideGrillaUsernames();
    void GenerarGrillaNombreUsuarios(const std::string& curso);
    // Name buttons take the three colours in turn.
    Color SeleccionaColorSiguiente(Color color) const;
    void SetInputUserText(const std::string& username);
    void SelectAnimal(Ref<Node> card);
    void SelectedAnimalSprite(std::string sprite);
    void OnLoginButtonUpdateCheck();
    void AllowLogin(bool allowed);

    void IngresarAdminSesion();
    void ToggleLoginResult(bool loginResult);
    Routine<> LoginLoopCheck();
    void TryAgain();
    void OnConfigLoginInputs(bool active);
    void OnLoginLockAnimalButtons();

    // None shows no hint.
    void ShowHint(Ref<Node> hint);
    void RepeatHint();

    Ref<InputField> inputUser;
    Ref<Button> toggleUsernamesArrow;
    Ref<Button> buttonIngresar;
    Ref<Dropdown> _dropDownCursos;
    Ref<Node> _errorFrame;
    Ref<Node> _errorSinUsuariodDelAgnoActual;
    Ref<Node> _waitingSign;
    // What the teacher must mend, such as a disk that keeps nothing.
    Ref<Node> _teacherNotice;
    Ref<RichText> _teacherNoticeText;
    Ref<RichText> userNamePlaceholder;
    Ref<RichText> nombreColegioTxt;
    std::string allCursosText = "Curso";

    Ref<Node> animalSelectFrame;
    Ref<Node> _animalCards;
    Ref<Node> _animalRing;

    Ref<Node> grillaTopGameobject;
    Ref<ScrollGrid> grillaContentUserNames;
    PrefabRef prefabBotonNombreUsuario;
    Color colorA{1, 0.9710591f, 0.6367924f, 1};
    Color colorB{0.5424528f, 0.8133987f, 1, 1};
    Color colorC{0, 1, 0, 1};

    Ref<Node> goTopOfflineOnline;
    Ref<Sprite> onlineOfflineImg;
    Ref<RichText> onlineOfflineText;
    std::string spriteOnline;
    std::string spriteOffline;

    // Each speaks and points while it is active.
    Ref<Node> _hintOpenNames;
    Ref<Node> _hintName;
    Ref<Node> _hintAnimal;
    Ref<Node> _hintEnter;
    Ref<Node> _hint;

    PupilList localUserPassCursosList;
    // Empty until one is chosen.
    std::string _selectedAnimalSprite;
};

}  // namespace quimbor
