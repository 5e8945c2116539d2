#include <gmock/gmock.h>

#include "login/activity_codes.h"
#include "login/pupil_list.h"
#include "login/save_data_converter.h"
#include "login/version_check.h"
#include "server/protocol.h"
#include "server/school_data.h"

namespace quimbor {
namespace {

using testing::IsSupersetOf;
using Rows = std::vector<ResultadoEjercicioActividadGameSave>;

TEST(ActivityCodes, NamesAndSaveKeysMatchTheEnumeration) {
    using enum CodigoActividadKVT;
    const std::vector<std::tuple<CodigoActividadKVT, std::string, std::optional<std::string>>> cases{
        {MW01R01A04, "MW01R01A04", "W01R01A06"},        {MW01R03A01, "MW01R03A01", "W01R03A02"},
        {MW02R02A00P03, "MW02R02A00P03", std::nullopt}, {MW03R02A01, "MW03R02A01", "W03R03A01"},
        {MW04R03A02, "MW04R03A02", "W06R02A02"},        {MW06R03A03, "MW06R03A03", "W08R02A03"}};
    for (const auto& [code, name, saveKey] : cases) {
        EXPECT_EQ(NameOf(code), name);
        EXPECT_EQ(SaveKeyOf(code), saveKey);
    }
}

TEST(Converter, AKeyNeedsEnoughStarsAndTheRoadsLastActivity) {
    Rows rows{{"MW01R01A00", 16}, {"MW01R01A00", 3},     {"MW01R01A01", 16}, {"MW01R01A02", 15},
              {"MW01R01A03", 10}, {"MW02R02A00P01", 16}, {"MW02R01A03", 9}};
    EXPECT_FALSE(SaveDataConverterKVT::ConvertActivityScores(rows).contains("W01R01HasKey"));
    rows.push_back({"MW01R01A04", 0});
    const ConvertedStars table = SaveDataConverterKVT::ConvertActivityScores(rows);
    EXPECT_THAT(table, IsSupersetOf(ConvertedStars{
                           {"W01R01HasKey", 1}, {"W01Keys", 1}, {"W01", 11}, {"W02", 1}, {"W04", -1}, {"total", 12}}));
    EXPECT_FALSE(table.contains("W02R01HasKey"));
}

TEST(PupilList, KeepsTheFirstCompleteRecordOfEachName) {
    const auto pupils = ParsePupilList(R"([{"username":"Ñusta","password":"x"},
        {"username":"Ñusta","password":"a","curso":""}, {"username":"ñUSTA","password":"b","curso":"1"}])");
    EXPECT_EQ(PupilListJson(pupils.value()), R"([{"username":"Ñusta","password":"a","curso":""}])");
    for (const std::string& text : {std::string("{}"), std::string("[1]"), std::string(100'000, '[')}) {
        EXPECT_FALSE(ParsePupilList(text));
    }
}

TEST(VersionRecord, OffersOnlyANewerVersionWithAWebLinkForThisPlatform) {
    SchoolData server;
    SetLatestVersion(server.store, {.version = "1.10", .link = "https://example.cl/q"});
    const auto record =
        ParseVersionReply(server.api.Answer({protocol::kVersionPath, {{protocol::kProduct, "KVT"}}}).body);
    const auto offered = [](VersionProperties properties) {
        return VersionDownloadManagement(std::move(properties), "kvt", PlataformasSoportadas::Linux, "1.9")
            .DownloadLinkUltimaVersion();
    };
    EXPECT_EQ(offered(record), "https://example.cl/q");
    const std::vector<std::pair<std::string, std::string>> spoilers{{"nombre_version", "1.9"},
                                                                    {"id_producto", "OTRO"},
                                                                    {"compatible_linux", "true"},
                                                                    {"descarga_linux", "file:///etc/passwd"},
                                                                    {"descarga_linux", "http://a.b"}};
    for (const auto& [key, value] : spoilers) {
        VersionProperties spoilt = record;
        spoilt[key] = value;
        EXPECT_FALSE(offered(spoilt)) << value;
        spoilt.erase(key);
        EXPECT_FALSE(offered(spoilt)) << "without " << key;
    }
}

// Such a reply once froze the login screen for minutes.
TEST(PupilList, ALongReplyIsReadAtOnce) {
    std::string reply = "[";
    for (int i = 0; reply.size() < (1 << 20); ++i) {
        reply += fmt::format(R"({{"username":"ana {}","password":"x","curso":"1A"}},)", i);
    }
    reply.back() = ']';
    const auto start = std::chrono::steady_clock::now();
    const auto pupils = ParsePupilList(reply);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    ASSERT_TRUE(pupils);
    EXPECT_GT(pupils->size(), 15'000u);
}

}  // namespace
}  // namespace quimbor
