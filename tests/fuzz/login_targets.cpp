/*
 * Two fuzz targets for what the login code reads from outside: replies from the server, and values
 * already stored on the device. The first passes one body through each of the reply parsers. The
 * second stores the input, starts an engine over it and then plays through a login, a result and
 * some stars. An exception that escapes, or a Require that does not hold, marks the input as a
 * fault.
 */
#include "engine/platform/preferences.h"
#include "fuzz/fuzz_target.h"
#include "login/save_data_converter.h"
#include "login/server_settings.h"
#include "login/test_pupil.h"
#include "support/files.h"

namespace quimbor {
namespace {

// The body of a reply, read as the answer to each of the game's requests.
class ServerReply : public FuzzTarget {
    void Run(const std::string& body) override {
        TheToken::From({.status = 200, .body = body});
        ErrorToken::From({.status = 401, .body = body, .error = "Unauthorized"}).IsInvalid();
        IsNoPupilsReply(body);
        ParseUploadReply(body);
        VersionDownloadManagement(ParseVersionReply(body), "KVT", PlataformasSoportadas::Linux, "1.0.0")
            .DownloadLinkUltimaVersion();

        if (const auto rows = ParseGameSave(body)) {
            SaveDataConverterKVT::ConvertActivityScores(*rows);
            SaveDataConverter::ConvertActivityScores(*rows);
        }
        if (auto pupils = ParsePupilList(body)) {
            // The names come from the input, so CompareTo has to give a consistent order for
            // whatever they hold, as sorting requires.
            std::ranges::sort(*pupils, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
            // A list that was read must survive being written and read again with as many pupils.
            // If it cannot be read back, value() throws, which also counts as a fault.
            Require(ParsePupilList(PupilListJson(*pupils)).value().size() == pupils->size(), "the list can be stored");
        }
    }
};

// A line that names a preference (after "sealed " if it is to be encrypted) or a file, and then its value.
// Whatever is stored, a pupil can still log in and earn stars and a key.
class StoredValue : public FuzzTarget {
    void Run(const std::string& input) override {
        // One target serves many runs, so what the last one stored is removed before the engine
        // starts.
        for (const char* file : {"preferences.db", "settings.json"}) std::filesystem::remove(_folder.Path() / file);
        Engine engine({.dataFolder = _folder.Path()});
        Store(input);

        const Ref<AdminSesionKVT> manager = AdminSesionKVT::Instance();
        manager->LogInUserOffline("ana", "-rana-");
        LogInTestPupil("ana");
        const DateTime now = Time::Calendar();
        Require(manager->AgregarResultadoEjercicioActividadCurrentUser(now - std::chrono::minutes(1), now, 16,
                                                                       CodigoActividadKVT::MW01R01A00),
                "a result is kept");
        SaveManager& progress = SaveManager::Instance();
        progress.SetIntroStars("01");
        progress.SaveStars("01", "01", "00", 3);
        progress.AddRoadKey("01", "01");
        progress.RequestRoadStars("01", "01");
        // At least 3 and not exactly 3, as the input may have stored stars of its own.
        Require(progress.LoadData("ana") && progress.GetStars("01", "01", "00") >= 3, "the stars are kept");
        Log::TakeErrors();
    }

    void Store(const std::string& input) const {
        const auto [heading, value] = Cut(input, '\n');
        if (heading == "settings.json") {
            WriteFile(_folder.Path() / heading, value);
            ServerSettings::Get("loginUrl");
        } else if (heading.starts_with("sealed ")) {
            WriteSealed(Cut(heading, ' ').second, value, Seal::DeviceBound());
        } else {
            Preferences::SetString(heading, value);
        }
    }

    TemporaryFolder _folder;
};

// This registers both targets as the program starts. The names must match the seed folders.
const bool registered =
    FuzzTarget::Register<ServerReply>("server_reply") && FuzzTarget::Register<StoredValue>("stored_value");

}  // namespace
}  // namespace quimbor
