#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/scene.h"
#include "login/pupil_list.h"
#include "login/result_queue.h"
#include "login/running_flag.h"
#include "login/server_requests.h"
#include "login/session.h"

namespace quimbor {

// What the two session managers share: logging a pupil in with the server or, failing that, against the stored pupil
// list; the queue of results and its upload; and the sequence that follows an online login. A manager outlives scene
// changes. The two keep different forms under the same preferences keys, so only the first to be made stays.
class SessionManager : public Component {
public:
    using LoginCallback = std::function<void(bool loggedIn)>;

    // False, with no callback, without a name or while another login runs.
    bool LogInUser(std::string username, std::string password, LoginCallback onComplete);
    // Whether the stored pupil list accepts the name and password.
    virtual bool LogInUserOffline(const std::string& username, const std::string& pass) const = 0;
    // Makes that pupil the current one, with no check and no server.
    void BeginOfflineSession(const std::string& username);

    bool IsUserLoggedIn() const;
    // None before the first login.
    const std::optional<UsuarioActualmenteLogueado>& UsuarioLogueado() const { return _usuarioActualmenteLogueado; }
    bool IsLogInUserCorrutinaRunning() const { return bool(_isLogInUserCorrutinaRunning); }
    bool IsTareasDespuesDeLoginOnlineRunning() const { return bool(_isTareasDespuesDeLoginOnlineRunning); }

    // The school's pupils as stored on this device.
    const PupilList& Pupils() const { return _antiguaListaUsuariosDesdePlayerPrefs; }
    const std::vector<ResultadoEjercicioActividad>& WaitingResults() const { return _waitingResults->Results(); }

    // Uploads the waiting results, a batch at a time, if a pupil is logged in online and the last attempt was over ten
    // seconds ago. The manager calls it by itself too, for as long as results wait.
    Routine<> EnviarResultadosEjerciciosHaciaServer();
    void EnviarResultadosEjerciciosHaciaServerVOID();

protected:
    // The manager of that type, made on a node of that name if there is none.
    template <class Manager>
    static Ref<Manager> FindOrCreate(const std::string& nodeName) {
        if (const Ref<Manager> manager = Scene::FindFirst<Manager>()) return manager;
        const Ref<Node> named = Scene::Find(nodeName);
        return (named ? named : Scene::Create(nodeName))->Add<Manager>();
    }

    void OnCreate() final;
    // As the game closes, a last try to upload what waits.
    void OnDestroy() final;

    virtual std::string Cliente() const = 0;
    virtual Seal DeviceSeal() const = 0;
    virtual void LeerListaUsuariosDesdePlayerPrefs() = 0;
    // Stores the pupils of a server's reply unless there are none. False for a reply that is no list of pupils.
    virtual bool StoreReceivedPupils(const std::string& body) = 0;
    virtual void OnLoggedIn(LoggedInType type) = 0;
    // Raises the loaded progress record to what the session's game save shows.
    virtual void ApplyGameSave() = 0;

    void EndSession();
    // A last try to upload what waits, as the pupil leaves: it does not wait for the ten seconds, nor anyone for it.
    void SendBeforeLeaving();
    // Loads the current pupil's progress record, made new if there is none.
    void LoadCreateSaveFile();
    void QueueResult(ResultadoEjercicioActividad result);
    bool TakePupilList(const std::string& body);
    // Logs a failed request, and forgets `token` if the server says that it is no good.
    static bool Succeeded(const HttpResponse& reply, std::optional<TheToken>& token);

    PupilList _antiguaListaUsuariosDesdePlayerPrefs;
    RunningFlag _isEnviarResultadosEjerciciosHaciaServerRunning;

private:
    Routine<> LogInUserCorrutina(std::string username, std::string password, LoginCallback onComplete);
    void BeginSession(const std::string& username, LoggedInType type);
    Routine<> TareasDespuesDeLoginOnline();
    Routine<> LeerListaUsuariosDesdeServer();
    Routine<> LeerGameSave();
    Routine<> SendWhatWaits();
    Routine<> Upload(TheToken token);
    void TakeUploadReply(const HttpResponse& reply, size_t sent, const TheToken& token);
    Routine<> LogInAgain();

    struct Credentials {
        std::string username;
        std::string password;
        bool operator==(const Credentials&) const = default;
    };

    std::optional<UsuarioActualmenteLogueado> _usuarioActualmenteLogueado;
    std::optional<TheToken> _theToken;
    // Those of a session that the server could not take, tried again for a token that uploads its results. Held in
    // memory only, until the server takes them or the session ends.
    std::optional<Credentials> _loginToRetry;
    double _lastLoginRetry = 0;
    std::optional<ResultQueue> _waitingResults;
    double _lastUploadTime = 0;
    bool _lastUploadFailed = false;
    RunningFlag _isLogInUserCorrutinaRunning;
    RunningFlag _isTareasDespuesDeLoginOnlineRunning;
};

}  // namespace quimbor
