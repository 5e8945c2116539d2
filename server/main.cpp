/*
 * Builds the command line: main declares four subcommands, each of which binds its options to one
 * shared Arguments and leaves a callback with CLI11. Parsing runs the callback of the chosen
 * command, which opens the Store at the path in --data and does the work. What a callback throws
 * passes through the parse to main, which turns it into a message and an exit code. Only `serve`
 * keeps running; the others end once their change is made.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "server/listener.h"
#include "server/setup.h"
#include "support/files.h"
#include "support/version.h"

namespace quimbor {
namespace {

struct Arguments {
    std::filesystem::path data = "quimbor-server.db";
    ListenOptions listen;
    std::string school;
    // Built from the defaults of `listen`, which must therefore be declared above it, so it holds
    // port 8642. A --port parsed later does not alter it.
    std::string address = fmt::format("http://{}:{}", listen.host, listen.port);
    std::filesystem::path file;
    Release release;
};

void Serve(Store& store, const ListenOptions& options) {
    // Blocked before any thread starts, so that they all leave these signals to the wait below.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    // Threads inherit the signal mask of the thread that starts them, so this must come before the
    // Listener. Left unblocked, either signal would by default end the process at once, with no
    // destructor run.
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    Api api(store);
    const Listener listener(api, options);
    // The port comes from the Listener, since options.port may be 0.
    spdlog::info("Listening on {}://{}:{}", options.certificate.empty() ? "http" : "https", options.host,
                 listener.Port());
    int received = 0;
    // Either signal ends the wait. Returning then destroys the Listener first, next the Api it
    // serves, and last the caller's Store.
    sigwait(&stop, &received);
}

void DeclareServe(CLI::App& app, Arguments& arguments) {
    CLI::App& command = *app.add_subcommand("serve", "Answer the game's requests until interrupted");
    ListenOptions& listen = arguments.listen;
    command.add_option("--host", listen.host, "The address to listen on; 0.0.0.0 for all")->capture_default_str();
    command.add_option("--port", listen.port, "0 takes a free one")->capture_default_str()->check(CLI::Range(0, 65535));
    CLI::Option* certificate = command.add_option("--certificate", listen.certificate, "Speak TLS with this PEM chain");
    // Each option needs the other, so a certificate without a key, or a key without a certificate,
    // fails the parse.
    certificate->needs(command.add_option("--key", listen.privateKey, "The certificate's key")->needs(certificate));
    // The callback runs during the parse, after this function has returned. It may hold
    // `arguments` by reference because main owns that object.
    command.callback([&] {
        Store store(arguments.data);
        Serve(store, arguments.listen);
    });
}

void DeclareAddSchool(CLI::App& app, Arguments& arguments) {
    CLI::App& command = *app.add_subcommand("add-school", "Add a school and write its enrolment file");
    command.add_option("name", arguments.school, "The school's name")->required();
    command.add_option("file", arguments.file, "The enrolment file to write")->required();
    command.add_option("--address", arguments.address, "Where devices reach this server")->capture_default_str();
    command.callback([&] {
        Store store(arguments.data);
        AddSchool(store, arguments.school, arguments.address, arguments.file);
        fmt::print("Added {}. Keep {} secret, and give it to `quimbor enrol` on each device.\n", arguments.school,
                   arguments.file.string());
    });
}

void DeclareImportPupils(CLI::App& app, Arguments& arguments) {
    CLI::App& command = *app.add_subcommand("import-pupils", "Add or update a school's pupils");
    command.add_option("school", arguments.school, "The school's name")->required();
    command.add_option("file", arguments.file, "A CSV file of name, course and animal")->required();
    command.callback([&] {
        Store store(arguments.data);
        const size_t imported = ImportPupils(store, arguments.school, ReadFile(arguments.file));
        fmt::print("Imported {} {}.\n", imported, imported == 1 ? "pupil" : "pupils");
    });
}

void DeclareSetVersion(CLI::App& app, Arguments& arguments) {
    CLI::App& command = *app.add_subcommand("set-version", "Offer a newer version of the game on the login screen");
    command.add_option("version", arguments.release.version, "Such as 1.1.0")->required();
    command.add_option("link", arguments.release.link, "Where to download it")->required();
    command.add_option("--notes", arguments.release.notes, "What has changed");
    command.callback([&] {
        Store store(arguments.data);
        SetLatestVersion(store, arguments.release);
        fmt::print("The latest version is {}.\n", arguments.release.version);
    });
}

}  // namespace
}  // namespace quimbor

int main(int argc, char** argv) {
    using namespace quimbor;
    CLI::App app("A school's results server for Quimbor.", "quimbor-server");
    Arguments arguments;
    app.set_version_flag("--version", kVersion);
    app.add_option("--data", arguments.data, "The server's file of data")->capture_default_str();
    app.set_config("--config", "", "Read options from this file, those of `serve` under [serve]");
    app.allow_config_extras(false);
    // Subcommands copy the fallthrough setting when they are added, so this goes before the
    // declarations. It lets --data stand after the subcommand's name, although the option belongs
    // to the main app.
    app.require_subcommand(1)->fallthrough();
    DeclareServe(app, arguments);
    DeclareAddSchool(app, arguments);
    DeclareImportPupils(app, arguments);
    DeclareSetVersion(app, arguments);
    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::ParseError& error) {
        // --help and --version end up here too, with exit code 0. A ParseError is also a
        // std::exception, so this handler has to come first.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quimbor-server: {}\n", error.what());
        return 1;
    }
}
