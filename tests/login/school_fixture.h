/*
 * Runs the login code against a school server in the same process, reached over loopback HTTP.
 * Tests log in through the manager, let time pass, then read what arrived from the server's own
 * store. The real server and an impostor take turns on one port, so the address in the device's
 * enrolment holds through every swap.
 */
#pragma once

#include <httplib.h>

#include "engine/engine_fixture.h"
#include "engine/net/http.h"
#include "login/admin_sesion_kvt.h"
#include "login/enrolment.h"
#include "server/listener.h"
#include "server/school_data.h"

namespace quimbor {

// The built catalogue with an empty menu scene, whose real components belong to a later layer.
struct LoginCatalogue {
    LoginCatalogue() {
        for (const auto& entry : std::filesystem::directory_iterator(QUIMBOR_CATALOGUE)) {
            const auto name = entry.path().filename();
            if (name != "_scenes") std::filesystem::create_symlink(entry.path(), catalogue.Path() / name);
        }
        WriteFile(catalogue.Path() / "_scenes/menuscene.prefab", R"({"name": "Menu"})");
    }

    TemporaryFolder catalogue;
};

// A device enrolled at a school whose real server listens on loopback, and can be swapped for a faulty one.
class SchoolTest : private LoginCatalogue, public EngineTest {
protected:
    // LoginCatalogue is the first base, so the folder is complete before EngineTest is given its
    // path.
    SchoolTest() : EngineTest(catalogue.Path()) {
        school.AddSchoolWith(
            "Los Andes",
            "José_Muñoz,1A,gato\nÑusta,1A,pato\nana,1A,rana\nOscar,1A,pez\nÁlvaro,2B,vaca\nInvitado 1,Visitas,gato",
            fmt::format("http://127.0.0.1:{}", _port));
        Enrol(school.EnrolmentPath("Los Andes"));
    }
    ~SchoolTest() override { StopServer(); }

    static Ref<AdminSesionKVT> Manager() { return AdminSesionKVT::Instance(); }

    void StopServer() {
        _real.reset();
        // Calling this with no impostor is harmless. Otherwise its thread must be joined before
        // the server that it runs in is destroyed.
        if (!_impostor) return;
        _impostor->stop();
        _impostorThread.join();
        _impostor.reset();
    }

    void StartServer() {
        StopServer();
        _real.emplace(school.api, ListenOptions{.port = _port});
    }

    void ReplaceServer(httplib::Server::Handler answer) {
        StopServer();
        _impostor.emplace().Post(".*", std::move(answer));
        // The port was in use a moment ago, and connections still closing could otherwise make the
        // bind fail.
        _impostor->set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        _impostor->set_keep_alive_max_count(1);
        ASSERT_TRUE(_impostor->bind_to_port("127.0.0.1", _port));
        // The port is bound before the thread starts, and the wait below makes sure that a later
        // stop finds the server running.
        _impostorThread = std::thread([this] { _impostor->listen_after_bind(); });
        while (!_impostor->is_running()) std::this_thread::yield();
    }

    // The real server's answer, for an impostor that only tampers with some.
    void Forward(const httplib::Request& request, httplib::Response& response) {
        const ApiReply reply =
            school.api.Answer({request.path, {request.params.begin(), request.params.end()}, request.body});
        response.status = reply.status;
        response.body = reply.body;
    }

    // An activity that took that long and has just ended.
    bool Finish(CodigoActividadKVT activity, int score, double seconds = 11) {
        // The default of 11 seconds outlasts the ten that must lie between two uploads, so the
        // result can go up at once.
        const DateTime start = Time::Calendar();
        Pass(seconds);
        return Manager()->AgregarResultadoEjercicioActividadCurrentUser(start, Time::Calendar(), score, activity);
    }

    void SwitchToNewDevice() {
        // The engine closes its files before they are deleted. The enrolment goes with them and
        // has to be repeated.
        engine.reset();
        std::filesystem::remove_all(dataFolder.Path());
        Restart();
        Enrol(school.EnrolmentPath("Los Andes"));
    }

    std::vector<std::string> StoredResults() const {
        return school.Column("SELECT printf('%s %s %d', pupil_key, activity, score) FROM results ORDER BY ended");
    }

    SchoolData school;

private:
    // Port 0 lets the system choose a free one. _port is declared next because it reads the
    // choice, and it outlives this listener for the servers that follow.
    std::optional<Listener> _real{std::in_place, school.api, ListenOptions{.port = 0}};
    int _port = _real->Port();
    std::optional<httplib::Server> _impostor;
    std::thread _impostorThread;
};

}  // namespace quimbor
