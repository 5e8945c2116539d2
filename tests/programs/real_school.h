#pragma once

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "programs/process.h"
#include "server/school_data.h"

namespace quimbor {

inline const std::string kGame = QUIMBOR_BIN "/quimbor";
inline const std::string kServer = QUIMBOR_BIN "/quimbor-server";

// The demonstration school, set up and served by the real programs as a teacher would run them.
class RealSchool {
public:
    RealSchool() {
        Run({kServer, "--data", _file, "add-school", "Copihues", _enrolment, "--address", "http://127.0.0.1:" + _port});
        Run({kServer, "--data", _file, "import-pupils", "Copihues", QUIMBOR_ROOT "/server/demo_pupils.csv"});
        StartServer();
    }
    ~RealSchool() { close(_portHolder); }

    // Kills the one that is running, if there is one.
    void StartServer() {
        server.emplace(std::vector<std::string>{kServer, "--data", _file, "serve", "--port", _port});
        EXPECT_TRUE(server->Says("Listening")) << server->Output();
    }

    void Enrol(const std::filesystem::path& dataFolder) const {
        Run({kGame, "--data", dataFolder, "enrol", _enrolment});
    }

    std::vector<std::string> Column(const std::string& query) const { return ReadColumn(_file, query); }

    EnrolmentFile Enrolment() const { return EnrolmentFile::Read(_enrolment); }

    int Port() const { return std::stoi(_port); }

    std::optional<Process> server;

private:
    static void Run(const std::vector<std::string>& command) {
        Process process(command);
        EXPECT_EQ(process.ExitStatus(), 0) << process.Output();
    }

    // A socket that never listens keeps the port from others while the server is down, and lets the server have it.
    std::string HoldFreePort() const {
        const int yes = 1;
        setsockopt(_portHolder, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_portHolder, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(_portHolder, reinterpret_cast<sockaddr*>(&address), &size);
        return std::to_string(ntohs(address.sin_port));
    }

    TemporaryFolder _folder;
    std::string _file = _folder.Path() / "server.db";
    std::string _enrolment = _folder.Path() / "enrolment.json";
    int _portHolder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::string _port = HoldFreePort();
};

}  // namespace quimbor
