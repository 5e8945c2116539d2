/*
 * Drives the login form from loading the pupils to opening the world menu. Prepare keeps the
 * inputs locked while the list is fetched, then fills the name list and the course dropdown, sets
 * the handlers and unlocks. Picking a name, editing the field or picking an animal ends in
 * OnLoginButtonUpdateCheck, which derives button, ring and hint from the two choices.
 * IngresarAdminSesion passes name and animal to the session manager and locks again;
 * ToggleLoginResult then starts LoginLoopCheck or shows the error, from which TryAgain unlocks.
 * The filtered list localUserPassCursosList feeds the grid and also decides whether hints appear.
 */
#include "login/ingresar_animal.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "login/admin_sesion_kvt.h"
#include "login/server_settings.h"
#include "support/animals.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

// A name containing the stem counts in either case, so "Invitado1" and "INVITADA" are both guests.
bool IsGuest(const UserPassCurso& pupil) {
    return ToLower(pupil.username).find("invitad") != std::string::npos;
}

// For display only: "ana_maria.perez" shows as "ana maria perez", but the login must use the
// stored name.
std::string ShownName(std::string username) {
    std::ranges::replace(username, '_', ' ');
    std::ranges::replace(username, '.', ' ');
    return username;
}

std::vector<std::string> CoursesOf(const PupilList& pupils) {
    std::vector<std::string> courses;
    for (const UserPassCurso& pupil : pupils) courses.push_back(ToLower(pupil.curso));
    std::ranges::sort(courses, [](const std::string& a, const std::string& b) { return CompareSpanish(a, b) < 0; });
    // unique removes only neighbours, so the sort has to come first; lowercasing before it makes
    // "1A" and "1a" one course.
    courses.erase(std::ranges::unique(courses).begin(), courses.end());
    return courses;
}

}  // namespace

QUIMBOR_COMPONENT(IngresarAnimal);

void IngresarAnimal::Declare(Schema& schema) {
    schema.Field("inputUser", inputUser);
    schema.Field("toggleUsernamesArrow", toggleUsernamesArrow);
    schema.Field("buttonIngresar", buttonIngresar);
    schema.Field("dropDownCursos", _dropDownCursos);
    schema.Field("errorFrame", _errorFrame);
    schema.Field("errorSinUsuarios", _errorSinUsuariodDelAgnoActual);
    schema.Field("waitingSign", _waitingSign);
    schema.Field("teacherNotice", _teacherNotice);
    schema.Field("teacherNoticeText", _teacherNoticeText);
    schema.Field("userNamePlaceholder", userNamePlaceholder);
    schema.Field("nombreColegioTxt", nombreColegioTxt);
    schema.Field("allCursosText", allCursosText);
    schema.Field("animalSelectFrame", animalSelectFrame);
    schema.Field("animalCards", _animalCards);
    schema.Field("animalRing", _animalRing);
    schema.Field("grillaTopGameobject", grillaTopGameobject);
    schema.Field("grillaContentUserNames", grillaContentUserNames);
    schema.Field("prefabBotonNombreUsuario", prefabBotonNombreUsuario);
    schema.Field("colorA", colorA);
    schema.Field("colorB", colorB);
    schema.Field("colorC", colorC);
    schema.Field("goTopOfflineOnline", goTopOfflineOnline);
    schema.Field("onlineOfflineImg", onlineOfflineImg);
    schema.Field("onlineOfflineText", onlineOfflineText);
    schema.Field("spriteOnline", spriteOnline);
    schema.Field("spriteOffline", spriteOffline);
    schema.Field("hintOpenNames", _hintOpenNames);
    schema.Field("hintName", _hintName);
    schema.Field("hintAnimal", _hintAnimal);
    schema.Field("hintEnter", _hintEnter);
    schema.Message("ToggleGrillaUsernames", &IngresarAnimal::ToggleGrillaUsernames);
    schema.Message("SelectAnimal", &IngresarAnimal::SelectAnimal);
    schema.Message("TryAgain", &IngresarAnimal::TryAgain);
    schema.Message("RepeatHint", &IngresarAnimal::RepeatHint);
}

void IngresarAnimal::Start() {
    StartRoutine(Prepare());
}

Routine<> IngresarAnimal::Prepare() {
    OnConfigLoginInputs(false);
    _waitingSign->SetActive(true);
    if (const std::string school = AdminSesionKVT::GetNombreColegio(); !IsBlank(school))
        nombreColegioTxt->text = school;
    co_await AdminSesionKVT::Instance()->LeerListaUsuariosDesdeServerHaciaPP(
        [this](bool online) { TuvoAccesoONline(online); });

    ShowTeacherNotice();
    // The list must be filled before the inputs are unlocked, because ShowHint does nothing while
    // it is empty and the first hint would be lost.
    PoblarListaUsernamesCursos();
    AddingButtonIngresarCredencialesListener();
    inputUser->onEdited = [this] { HideGrillaUsernames(); };
    _waitingSign->SetActive(false);
    OnConfigLoginInputs(true);
}

void IngresarAnimal::TuvoAccesoONline(bool accOnline) {
    goTopOfflineOnline->SetActive(true);
    onlineOfflineImg->SetSprite(accOnline ? spriteOnline : spriteOffline);
    onlineOfflineText->text = accOnline ? "Modo Online" : "Modo Offline";
    if (AdminSesionKVT::Instance()->NoSeEncontroUsuariosDelAgno()) _errorSinUsuariodDelAgnoActual->SetActive(true);
}

// One line at most concerns damaged files, from the first case that holds, and another may say
// that progress cannot be stored. With no line the notice is hidden.
void IngresarAnimal::ShowTeacherNotice() {
    // Trying may find the file of preferences damaged, and start a new one.
    const bool canStore = Preferences::CanStore();
    std::vector<std::string> lines;
    if (ServerSettings::IsDamaged()) {
        lines.push_back(
            fmt::format("El archivo {} está dañado: vuelva a inscribir el equipo.", ServerSettings::kFileName));
    } else if (Preferences::WasDamaged() && AdminSesionKVT::GetCliente().empty()) {
        // What could still be read of it is kept, and its waiting results go once the device is enrolled again.
        lines.push_back(
            fmt::format("El archivo {} estaba dañado: vuelva a inscribir el equipo.", Preferences::kFileName));
    } else if (Preferences::FoundDamaged()) {
        lines.push_back(fmt::format(
            "El archivo {} estaba dañado: se guardó una copia aparte, y el juego sigue con lo que se pudo leer.",
            Preferences::kFileName));
    }
    if (!canStore) {
        Log::Error("Progress cannot be kept: the disk is full or read-only");
        lines.emplace_back("No se puede guardar el avance de los niños: el disco está lleno o es de solo lectura.");
    }
    _teacherNotice->SetActive(!lines.empty());
    _teacherNoticeText->text = fmt::format("{}", fmt::join(lines, "\n"));
}

void IngresarAnimal::PoblarListaUsernamesCursos() {
    const PupilList& pupils = AdminSesionKVT::Instance()->Pupils();
    // This is a copy, so dropping guests and sorting leave the session manager's own list as it
    // was; stable_sort keeps its order among pupils who compare equal.
    localUserPassCursosList = pupils;
    std::erase_if(localUserPassCursosList, IsGuest);
    std::ranges::stable_sort(localUserPassCursosList, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    if (!localUserPassCursosList.empty()) userNamePlaceholder->text = "Selecciona tu nombre";
    AddingCursoDropDownListener();
    GenerateDropdownCursosList();
}

void IngresarAnimal::AddingCursoDropDownListener() {
    _dropDownCursos->onValueChanged = [this] { CursosDropDownValueChanged(); };
}

void IngresarAnimal::GenerateDropdownCursosList() {
    std::vector<std::string> courses = CoursesOf(AdminSesionKVT::Instance()->Pupils());
    // With courses 1a and 2b the options are "Curso", 1a and 2b, given the default allCursosText;
    // with just one course the catch-all is left out, and with none it stands alone.
    if (courses.size() != 1) courses.insert(courses.begin(), allCursosText);
    _dropDownCursos->SetOptions(std::move(courses));
}

void IngresarAnimal::AddingButtonIngresarCredencialesListener() {
    buttonIngresar->onClick = [this] { IngresarAdminSesion(); };
}

void IngresarAnimal::CursosDropDownValueChanged() {
    // A closed grid needs no rebuild, as ToggleGrillaUsernames reads the selection on opening.
    if (grillaTopGameobject->ActiveSelf()) GenerarGrillaNombreUsuarios(_dropDownCursos->Selected());
}

void IngresarAnimal::ToggleGrillaUsernames() {
    if (grillaTopGameobject->ActiveSelf()) return HideGrillaUsernames();
    animalSelectFrame->SetActive(false);
    GenerarGrillaNombreUsuarios(_dropDownCursos->Selected());
    ShowHint(_hintName);
}

// Also the handler for an edited name field, so the check at the end is what updates the login
// button after typing.
void IngresarAnimal::HideGrillaUsernames() {
    grillaTopGameobject->SetActive(false);
    animalSelectFrame->SetActive(true);
    OnLoginButtonUpdateCheck();
}

void IngresarAnimal::GenerarGrillaNombreUsuarios(const std::string& curso) {
    const bool everyCourse = IsBlank(curso) || SameIgnoringCase(curso, allCursosText);
    grillaTopGameobject->SetActive(true);
    grillaContentUserNames->Clear();
    Color color = colorA;
    for (const UserPassCurso& pupil : localUserPassCursosList) {
        // Case is ignored since CoursesOf lowercased the dropdown's options while the pupils keep
        // their own spelling.
        if (!everyCourse && !SameIgnoringCase(pupil.curso, curso)) continue;
        const Ref<Node> button = prefabBotonNombreUsuario->Instantiate(grillaContentUserNames->content);
        button->GetAllInTree<RichText>().at(0)->text = ShownName(pupil.username);
        button->Get<Sprite>()->color = color;
        color = SeleccionaColorSiguiente(color);
        // The handler takes the stored name by value, not the one shown, which has lost its dots
        // and underscores.
        button->Get<Button>()->onClick = [this, name = pupil.username] { SetInputUserText(name); };
    }
}

// The next colour is found from the present one, A to B to C and back to A, so the three must
// differ: with A equal to B, C would never come up.
Color IngresarAnimal::SeleccionaColorSiguiente(Color color) const {
    if (color == colorA) return colorB;
    if (color == colorB) return colorC;
    return colorA;
}

void IngresarAnimal::SetInputUserText(const std::string& username) {
    if (!IsBlank(username)) inputUser->text = username;
    HideGrillaUsernames();
}

void IngresarAnimal::SelectAnimal(Ref<Node> card) {
    // The sprite's name identifies the animal and is later turned into the password by PasswordOf,
    // so renaming a card's sprite can change what LogInUser is given.
    SelectedAnimalSprite(card->Get<Sprite>()->Name());
    _animalRing->SetXY(card->Position());
    OnLoginButtonUpdateCheck();
}

void IngresarAnimal::SelectedAnimalSprite(std::string sprite) {
    _selectedAnimalSprite = std::move(sprite);
}

void IngresarAnimal::OnLoginButtonUpdateCheck() {
    const bool hasName = !IsBlank(inputUser->text);
    const bool hasAnimal = !_selectedAnimalSprite.empty();
    _animalRing->SetActive(hasAnimal);
    AllowLogin(hasName && hasAnimal);
    // The hint follows the first step still open, and a missing name takes precedence over a
    // missing animal.
    ShowHint(!hasName ? _hintOpenNames : !hasAnimal ? _hintAnimal : _hintEnter);
}

void IngresarAnimal::AllowLogin(bool allowed) {
    buttonIngresar->SetEnabled(allowed);
    buttonIngresar->node->Get<Sprite>()->SetSprite(allowed ? "entrar" : "entrar_apagado");
}

void IngresarAnimal::IngresarAdminSesion() {
    // The result may arrive after the screen has gone, so the handler holds a Ref and tests it
    // before use.
    const auto onResult = [screen = Ref<IngresarAnimal>(this)](bool loggedIn) {
        if (screen) screen->ToggleLoginResult(loggedIn);
    };
    // If LogInUser gives false, the screen stays as it was. The animal must be read here, before
    // the lock clears it.
    if (!AdminSesionKVT::Instance()->LogInUser(inputUser->text, PasswordOf(_selectedAnimalSprite), onResult)) return;
    OnLoginLockAnimalButtons();
    _waitingSign->SetActive(true);
}

// While the login runs nothing can be chosen again, and the animal is not left on the screen for others to see.
void IngresarAnimal::OnLoginLockAnimalButtons() {
    OnConfigLoginInputs(false);
}

void IngresarAnimal::ToggleLoginResult(bool loginResult) {
    if (loginResult) {
        // The badge tells what the login did: a server that answers but will not let her in yet leaves her offline.
        TuvoAccesoONline(AdminSesionKVT::Instance()->UsuarioLogueado()->LoggedInType() == LoggedInType::loggedInONLINE);
        StartRoutine(LoginLoopCheck());
        return;
    }
    Log::Info("LOGIN ERROR!!!!");
    // The inputs stay locked under the error frame until TryAgain.
    _waitingSign->SetActive(false);
    _errorFrame->SetActive(true);
}

Routine<> IngresarAnimal::LoginLoopCheck() {
    co_await Seconds(1);
    // The inputs are still locked here, and the menu opens only once the tasks that follow an
    // online login have ended.
    co_await While([] { return AdminSesionKVT::Instance()->IsTareasDespuesDeLoginOnlineRunning(); });
    Globals::LoadMenu(Globals::Menus::WorldSelection);
}

void IngresarAnimal::TryAgain() {
    _errorFrame->SetActive(false);
    // The name is still in the field but the lock has cleared the animal, so the child must pick
    // it again before the button works.
    OnConfigLoginInputs(true);
}

// Locking also forgets the animal, so that it is not left on the screen for others to see.
void IngresarAnimal::OnConfigLoginInputs(bool active) {
    for (const Ref<Button>& card : _animalCards->GetInEachChild<Button>()) card->SetEnabled(active);
    _dropDownCursos->node->Get<Button>()->SetEnabled(active);
    toggleUsernamesArrow->SetEnabled(active);
    inputUser->node->Get<Button>()->SetEnabled(active);
    inputUser->interactable = active;
    // Unlocking does not enable the login button by itself; the check does so only when both
    // choices are made.
    if (active) return OnLoginButtonUpdateCheck();
    _selectedAnimalSprite.clear();
    _animalRing->SetActive(false);
    AllowLogin(false);
    ShowHint(nullptr);
}

void IngresarAnimal::ShowHint(Ref<Node> hint) {
    // Asking for the hint already showing returns early, so a repeated check does not switch it
    // off and on again.
    if (localUserPassCursosList.empty() || hint == _hint) return;
    if (_hint) _hint->SetActive(false);
    _hint = hint;
    if (_hint) _hint->SetActive(true);
}

void IngresarAnimal::RepeatHint() {
    if (_hint) _hint->Get<AudioSource>()->Play();
}

}  // namespace quimbor
