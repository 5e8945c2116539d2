#include "server/listener.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include "server/protocol.h"
#include "server/school_data.h"

namespace quimbor {
namespace {

using testing::HasSubstr;

TEST(Listener, AnswersWhatItCannotTakeWithAnErrorRecord) {
    std::signal(SIGPIPE, SIG_IGN);
    SchoolData data;
    const Listener listener(data.api, {.port = 0});
    httplib::Client client("127.0.0.1", listener.Port());
    const auto expect = [](const httplib::Result& reply, int status) {
        ASSERT_TRUE(reply) << status;
        EXPECT_EQ(reply->status, status);
        EXPECT_THAT(reply->body, HasSubstr("error_description"));
    };
    expect(client.Get(protocol::kPupilsPath), 405);
    expect(client.Post("/" + std::string(5000, 'a'), "{}", "application/json"), 404);
    expect(client.Post(protocol::kResultsPath, std::string(9 << 20, ' '), "application/json"), 413);
    expect(client.Post(protocol::kResultsPath, {{"Content-Encoding", "gzip"}}, "", "application/json"), 411);
    EXPECT_THROW(Listener(data.api, {.port = listener.Port()}), std::runtime_error);
}

TEST(Listener, SpeaksTlsWithACertificate) {
    SchoolData data;
    const ListenOptions options{
        .port = 0, .certificate = data.folder.Path() / "c.pem", .privateKey = data.folder.Path() / "k.pem"};
    EXPECT_THROW(Listener(data.api, options), std::runtime_error);
    const std::string selfSign = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        options.certificate.string(), options.privateKey.string());
    ASSERT_EQ(std::system(selfSign.c_str()), 0);

    const Listener listener(data.api, options);
    httplib::SSLClient client("127.0.0.1", listener.Port());
    client.set_ca_cert_path(options.certificate.string());
    const auto reply = client.Post(protocol::kVersionPath, httplib::Params{{protocol::kProduct, "KVT"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "{}");
}

}  // namespace
}  // namespace quimbor
