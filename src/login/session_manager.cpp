#include "login/session_manager.h"

#include "core/globals.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/platform/preferences.h"
#include "engine/random.h"

namespace quimbor {
namespace {

constexpr double kSecondsBetweenUploads = 10;
// A server that cannot be reached is not asked again at once, unless someone asks.
constexpr double kSecondsAfterAFailedUpload = 30;
// Well within what the server takes in one request.
constexpr size_t kResultsPerUpload = 500;
// Well within the minute that the server makes a pupil wait at most after wrong animals.
constexpr double kSecondsBetweenLoginRetries = 15;
// The last try as the game closes holds its window no longer.
constexpr auto kLastUploadTimeout = std::chrono::seconds(2);

}  // namespace

void SessionManager::OnCreate() {
    for (const Ref<SessionManager>& other : Scene::FindAll<SessionManager>()) {
        if (other == this || !other->_waitingResults) continue;
        SetEnabled(false);
        Destroy(Ref<Component>(this));
        return;
    }
    Scene::KeepAcrossScenes(node);
    _lastUploadTime = Time::RealNow();
    _waitingResults.emplace(DeviceSeal());
    LeerListaUsuariosDesdePlayerPrefs();
    StartRoutine(SendWhatWaits());
}

void SessionManager::OnDestroy() {
    if (!Engine::Current().QuitRequested() || !_waitingResults || !_theToken) return;
    const size_t sent = std::min(WaitingResults().size(), kResultsPerUpload);
    if (sent == 0) return;
    const TheToken token = *_theToken;
    TakeUploadReply(
        Http::SendAndWait(UploadRequest(token, Cliente(), sent, _waitingResults->ToJson(sent)), kLastUploadTimeout),
        sent, token);
}

bool SessionManager::IsUserLoggedIn() const {
    return _usuarioActualmenteLogueado && _usuarioActualmenteLogueado->LoggedInType() != LoggedInType::notLogged;
}

bool SessionManager::LogInUser(std::string username, std::string password, LoginCallback onComplete) {
    if (_isLogInUserCorrutinaRunning || username.empty()) return false;
    StartRoutine(LogInUserCorrutina(std::move(username), std::move(password), std::move(onComplete)));
    return true;
}

Routine<> SessionManager::LogInUserCorrutina(std::string username, std::string password, LoginCallback onComplete) {
    const auto running = _isLogInUserCorrutinaRunning.Raise();
    EndSession();
    const HttpResponse reply = co_await Http::Send(LoginRequest(Cliente(), username, password));
    _theToken = TheToken::From(reply);
    if (_theToken) {
        BeginSession(username, LoggedInType::loggedInONLINE);
        StartRoutine(TareasDespuesDeLoginOnline());
    } else if (!IsRefusal(reply)) {
        Log::Info("Intento login OFFLINE");
        if (LogInUserOffline(username, password)) {
            BeginOfflineSession(username);
            _loginToRetry = {username, password};
            _lastLoginRetry = Time::RealNow();
        }
    }
    if (onComplete) onComplete(IsUserLoggedIn());
}

void SessionManager::BeginOfflineSession(const std::string& username) {
    EndSession();
    BeginSession(username, LoggedInType::loggedInOFFLINE);
}

void SessionManager::BeginSession(const std::string& username, LoggedInType type) {
    _usuarioActualmenteLogueado.emplace(username, type);
    OnLoggedIn(type);
}

void SessionManager::EndSession() {
    if (_usuarioActualmenteLogueado) _usuarioActualmenteLogueado->SetNotLogged();
    _theToken.reset();
    _loginToRetry.reset();
}

void SessionManager::LoadCreateSaveFile() {
    const std::string& name = _usuarioActualmenteLogueado.value().Nombre();
    Globals::ForceSaveInstance();
    SaveManager& saves = SaveManager::Instance();
    if (!saves.RequestSaveDataCheck(name)) saves.CreateNewSaveFile(name);
    saves.LoadData(name);
}

bool SessionManager::Succeeded(const HttpResponse& reply, std::optional<TheToken>& token) {
    if (!reply.Failed()) return true;
    Log::Warning("Error: {}", reply.error);
    if (ErrorToken::From(reply).IsInvalid()) token.reset();
    return false;
}

// The random waits keep a class that logs in together from asking the server all at once.
Routine<> SessionManager::TareasDespuesDeLoginOnline() {
    if (_isTareasDespuesDeLoginOnlineRunning) co_return;
    const auto running = _isTareasDespuesDeLoginOnlineRunning.Raise();
    co_await LeerListaUsuariosDesdeServer();
    co_await Seconds(Random::Range(1, 4));
    co_await LeerGameSave();
    co_await Seconds(Random::Range(3, 6));
    co_await EnviarResultadosEjerciciosHaciaServer();
    LoadCreateSaveFile();
    ApplyGameSave();
}

Routine<> SessionManager::LeerListaUsuariosDesdeServer() {
    if (!_theToken) co_return;
    const HttpResponse reply = co_await Http::Send(PupilListRequest(*_theToken, Cliente()));
    if (Succeeded(reply, _theToken)) TakePupilList(reply.body);
}

bool SessionManager::TakePupilList(const std::string& body) {
    if (!StoreReceivedPupils(body)) {
        Log::Warning("Error Deserializando sesion obj del server: the reply is no list of pupils");
        return false;
    }
    Preferences::Flush();
    LeerListaUsuariosDesdePlayerPrefs();
    return true;
}

Routine<> SessionManager::LeerGameSave() {
    if (!_theToken || !IsUserLoggedIn()) co_return;
    const std::string pupil = _usuarioActualmenteLogueado->Nombre();
    const HttpResponse reply = co_await Http::Send(GameSaveRequest(*_theToken, Cliente(), pupil));
    if (!Succeeded(reply, _theToken)) co_return;
    const auto rows = ParseGameSave(reply.body);
    if (!rows) {
        Log::Warning("Error Deserializando gameSave obj del server: the reply is no list of results");
    } else if (IsUserLoggedIn() && _usuarioActualmenteLogueado->Nombre() == pupil) {
        for (const auto& row : *rows) _usuarioActualmenteLogueado->AgregarResultadoEjercicioActividadGameSave(row);
    }
}

void SessionManager::QueueResult(ResultadoEjercicioActividad result) {
    _waitingResults.value().Add(std::move(result));
    EnviarResultadosEjerciciosHaciaServerVOID();
}

void SessionManager::EnviarResultadosEjerciciosHaciaServerVOID() {
    StartRoutine(EnviarResultadosEjerciciosHaciaServer());
}

Routine<> SessionManager::EnviarResultadosEjerciciosHaciaServer() {
    if (_isEnviarResultadosEjerciciosHaciaServerRunning) co_return;
    if (Time::RealNow() <= _lastUploadTime + kSecondsBetweenUploads) co_return;
    _lastUploadTime = Time::RealNow();
    if (_theToken) co_await Upload(*_theToken);
}

void SessionManager::SendBeforeLeaving() {
    if (_theToken && !_isEnviarResultadosEjerciciosHaciaServerRunning) StartRoutine(Upload(*_theToken));
}

// The last result of a lesson must not wait for the next lesson, nor a long queue for more results: what waits goes up
// as soon as the ten seconds allow. A session logged in from the stored list asks the server again for a token.
Routine<> SessionManager::SendWhatWaits() {
    for (;;) {
        co_await RealSeconds(1);
        if (_loginToRetry && Time::RealNow() > _lastLoginRetry + kSecondsBetweenLoginRetries) co_await LogInAgain();
        // The sequence after an online login sends them in its own time.
        if (_isTareasDespuesDeLoginOnlineRunning || !_theToken || WaitingResults().empty()) continue;
        if (_lastUploadFailed && Time::RealNow() <= _lastUploadTime + kSecondsAfterAFailedUpload) continue;
        co_await EnviarResultadosEjerciciosHaciaServer();
    }
}

Routine<> SessionManager::LogInAgain() {
    _lastLoginRetry = Time::RealNow();
    const Credentials tried = *_loginToRetry;
    const HttpResponse reply = co_await Http::Send(LoginRequest(Cliente(), tried.username, tried.password));
    if (!IsUserLoggedIn() || _loginToRetry != tried) co_return;
    if (auto token = TheToken::From(reply)) {
        _theToken = std::move(token);
        _loginToRetry.reset();
    } else if (IsRefusal(reply)) {
        _loginToRetry.reset();
    }
}

// One batch, under the token of the pupil who was logged in as it left.
Routine<> SessionManager::Upload(TheToken token) {
    const size_t sent = std::min(WaitingResults().size(), kResultsPerUpload);
    if (sent == 0) co_return;
    const auto running = _isEnviarResultadosEjerciciosHaciaServerRunning.Raise();
    const HttpResponse reply =
        co_await Http::Send(UploadRequest(token, Cliente(), sent, _waitingResults->ToJson(sent)));
    TakeUploadReply(reply, sent, token);
}

void SessionManager::TakeUploadReply(const HttpResponse& reply, size_t sent, const TheToken& token) {
    // A token that the server turned down is forgotten only if it is still the one in use.
    std::optional<TheToken> used = token;
    const bool stillInUse = _theToken && _theToken->access_token == token.access_token;
    _lastUploadFailed = !Succeeded(reply, stillInUse ? _theToken : used);
    if (_lastUploadFailed) return;
    if (ParseUploadReply(reply.body) == static_cast<int>(sent)) {
        // Sending a refused result again would not help, so it goes with the rest.
        for (const auto& [index, reason] : ParseRefusedResults(reply.body)) {
            if (index < sent) Log::Warning("The server refused {}: {}", WaitingResults()[index].ToString(), reason);
        }
        // Results that came in meanwhile stay.
        _waitingResults->RemoveFirst(sent);
    } else {
        Log::Warning("ERROR al tratar de guardar registro ejercicios en el server");
    }
}

}  // namespace quimbor
