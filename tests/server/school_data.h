#pragma once

#include <openssl/ssl.h>

#include "server/api.h"
#include "server/listener.h"
#include "server/setup.h"
#include "support/enrolment_file.h"
#include "support/files.h"

namespace quimbor {

// Reads a database as a teacher would, on a connection of its own.
inline std::vector<std::string> ReadColumn(const std::filesystem::path& file, const std::string& query) {
    Database database(file);
    Statement rows = database.Query(query);
    std::vector<std::string> values;
    while (rows.Next()) values.push_back(rows.Text(0));
    return values;
}

// Writes a certificate for 127.0.0.1 and its key into the folder, for a listener to use.
inline ListenOptions SelfSigned(const std::filesystem::path& folder,
                                std::string_view key = "ec -pkeyopt ec_paramgen_curve:P-256") {
    const ListenOptions options{.port = 0, .certificate = folder / "c.pem", .privateKey = folder / "k.pem"};
    const std::string selfSign = fmt::format(
        "openssl req -x509 -newkey {} -nodes -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -out '{}' "
        "-keyout '{}' 2>/dev/null",
        key, options.certificate.string(), options.privateKey.string());
    if (std::system(selfSign.c_str()) != 0) throw std::runtime_error("openssl cannot make a certificate");
    return options;
}

// The first words of a handshake, which a client can send again and again at no cost, and for each of which the server
// signs.
inline std::string Greeting() {
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
    BIO* const sent = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), sent);
    SSL_connect(tls.get());
    std::string greeting(BIO_pending(sent), '\0');
    BIO_read(sent, greeting.data(), static_cast<int>(greeting.size()));
    return greeting;
}

// A server's data in a temporary folder.
struct SchoolData {
    EnrolmentFile AddSchoolWith(const std::string& name, std::string_view pupilsCsv,
                                const std::string& address = "http://127.0.0.1:1") {
        AddSchool(store, name, address, EnrolmentPath(name));
        ImportPupils(store, name, pupilsCsv);
        return EnrolmentFile::Read(EnrolmentPath(name));
    }

    std::filesystem::path EnrolmentPath(const std::string& school) const { return folder.Path() / (school + ".json"); }

    std::vector<std::string> Column(const std::string& query) const { return ReadColumn(file, query); }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "server.db";
    Store store{file};
    Api api{store};
};

}  // namespace quimbor
