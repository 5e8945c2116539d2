#include <arpa/inet.h>
#include <unistd.h>

#include "fuzz/fuzz_target.h"
#include "server/listener.h"
#include "server/school_data.h"

namespace quimbor {
namespace {

// A school with one pupil logged in. No fuzzer would guess its secrets, so an input names them.
class ServerTarget : public FuzzTarget {
protected:
    std::string WithSecrets(std::string input) const {
        for (const auto& [name, secret] : _secrets) {
            if (const size_t at = input.find(name); at != input.npos) input.replace(at, name.size(), secret);
        }
        return input;
    }

    SchoolData _school;

private:
    std::map<std::string, std::string> Secrets() {
        const EnrolmentFile enrolment = _school.AddSchoolWith("Los Andes", "ana,1A,rana", "http://host");
        const SchoolId id = _school.store.SchoolNamed("Los Andes").value();
        const Access ana{.school = id, .pupil = _school.store.FindPupil(id, "ana").value().id};
        return {{"$CUSTOMER", enrolment.customerId},
                {"$TOKEN", _school.store.IssueToken(ana, std::chrono::hours(1000))},
                {"$USAGE/", enrolment.settings.at("usageUrl").substr(std::string("http://host").size())}};
    }

    std::map<std::string, std::string> _secrets = Secrets();
};

// A line with the path, a line of "name=value&name=value", and the body.
class ServerRequest : public ServerTarget {
    void Run(const std::string& input) override {
        ApiRequest request;
        std::string fields;
        std::tie(request.path, request.body) = Cut(WithSecrets(input), '\n');
        std::tie(fields, request.body) = Cut(request.body, '\n');
        while (!fields.empty()) {
            auto [field, rest] = Cut(fields, '&');
            request.fields.insert(Cut(field, '='));
            fields = std::move(rest);
        }
        const ApiReply reply = _school.api.Answer(request);
        Require(reply.status < 500, "a request is answered or refused");
        Require(nlohmann::json::accept(reply.body), "the answer is JSON");
    }
};

// All that a client sends over one connection.
class HttpBytes : public ServerTarget {
    void Run(const std::string& input) override {
        const sockaddr_in address{AF_INET, htons(_listener.Port()), {htonl(INADDR_LOOPBACK)}};
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        // A reset leaves no closed connection waiting out its time, which would use up the ports at this pace.
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        Require(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0,
                fmt::format("it listens ({})", std::strerror(errno)));

        // The padding ends any unfinished heading or short body, which the server would wait for.
        const std::string bytes = WithSecrets(input) + "\r\n\r\n" + std::string(1000, ' ');
        send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        const timeval patience{.tv_usec = 50'000};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::array<char, 4096> reply;
        while (recv(connection, reply.data(), reply.size(), 0) > 0) continue;
        close(connection);
    }

    Listener _listener{_school.api, {.port = 0}};
};

const bool registered =
    FuzzTarget::Register<ServerRequest>("server_request") && FuzzTarget::Register<HttpBytes>("http_request");

}  // namespace
}  // namespace quimbor
