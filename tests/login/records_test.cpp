/*
 * Checks the login module's plain records without a player logging in: activity codes, the stars
 * made from results, the pupil list and the version record. The code table feeds the converter's
 * test, where each code name sent as a result must come back as stars under its slot. The version
 * record comes from the school server's api, called directly, and the pupil lists are written out
 * here. Input that cannot be used gives a false value rather than an exception.
 */
#include <gmock/gmock.h>

#include "login/activity_codes.h"
#include "login/pupil_list.h"
#include "login/save_data_converter.h"
#include "login/version_check.h"
#include "server/protocol.h"
#include "server/school_data.h"
#include "support/activity_codes.h"
#include "support/worlds.h"

namespace quimbor {
namespace {

using testing::IsSupersetOf;
using Rows = std::vector<ResultadoEjercicioActividadGameSave>;

// The first release's codes, made as it made them: results stored under them must keep meaning what they meant.
TEST(ActivityCodes, TheFirstReleasesCodesKeepTheirValuesAndSlots) {
    // The activities are the slot's numbers in the order of the codes, so {0, 1, 2, 4, 6} makes
    // MW01R01A03 stand for W01R01A04 and MW01R01A04 for W01R01A06.
    struct Road {
        const char* code;
        const char* slot;
        std::vector<int> activities{0, 1, 2, 3};
        bool modes = false;
    };
    // The rows follow the order of the enum's values, and one moved row would shift every code
    // after it. Numbers differ between code and slot: MW03R02 is W03R03, and MW04R01 is W06R01.
    const std::vector<Road> roads{{"MW01R01", "W01R01", {0, 1, 2, 4, 6}},
                                  {"MW01R02", "W01R02", {0, 1, 3, 4}},
                                  {"MW01R03", "W01R03", {0, 2, 3, 4, 5}},
                                  {"MW02R01", "W02R01", {0, 1, 3, 4}},
                                  {"MW02R02", "W02R02", {}, true},
                                  {"MW02R03", "W02R03"},
                                  {"MW03R01", "W03R01"},
                                  {"MW03R02", "W03R03", {}, true},
                                  {"MW03R03", "W03R02"},
                                  {"MW04R01", "W06R01"},
                                  {"MW04R02", "W06R03", {}, true},
                                  {"MW04R03", "W06R02"},
                                  {"MW05R01", "W07R01"},
                                  {"MW05R02", "W07R03", {}, true},
                                  {"MW05R03", "W07R02"},
                                  {"MW06R01", "W08R01"},
                                  {"MW06R02", "W08R03", {}, true},
                                  {"MW06R03", "W08R02"}};
    int value = 0;
    // Each call uses up one enum value, so the calls must follow the enum without a gap.
    const auto expect = [&](const std::string& name, std::optional<std::string> saveKey) {
        const auto code = static_cast<CodigoActividadKVT>(value++);
        EXPECT_EQ(NameOf(code), name);
        EXPECT_EQ(ParseActivityCode(name), code);
        EXPECT_EQ(SaveKeyOf(code), saveKey) << name;
    };
    for (const Road& road : roads) {
        // A row that sets modes passes an empty list, which replaces the default, so the usual
        // four are put back here.
        const std::vector<int> activities = road.activities.empty() ? std::vector{0, 1, 2, 3} : road.activities;
        for (size_t index = 0; index < activities.size(); ++index) {
            const std::string name = fmt::format("{}A{:02}", road.code, index);
            expect(name, fmt::format("{}A{:02}", road.slot, activities[index]));
            // The modes come straight after their board: MW02R02A00, then MW02R02A00P01 to P04,
            // then MW02R02A01.
            for (int mode = 1; road.modes && index == 0 && mode <= 4; ++mode) {
                expect(fmt::format("{}P{:02}", name, mode), std::nullopt);
            }
        }
    }
    EXPECT_EQ(static_cast<int>(CodigoActividadKVT::MW06R03A03), value - 1);

    // Every other slot on a road sends under its own name, and each mode of a letter board under one of its own.
    const auto boards = std::ranges::count_if(kActivityDescriptions, &ActivityDescription::modes);
    EXPECT_EQ(ActivityCodes().size(), kActivityDescriptions.size() + 4 * static_cast<size_t>(boards));
    for (size_t at = value; at < ActivityCodes().size(); ++at) {
        const ActivityCode& code = ActivityCodes()[at];
        EXPECT_EQ(code.name, code.mode == 0 ? code.slot : fmt::format("{}P{:02}", code.slot, code.mode));
    }
    // A board finds its modes' codes by its slot, those of the first release too.
    for (const ActivityCode& code : ActivityCodes()) {
        EXPECT_EQ(NameOf(CodeOfSlot(code.slot, code.mode).value()), code.name);
    }
    EXPECT_EQ(NameOf(CodeOfSlot("W07R03A00", 4).value()), "MW05R02A00P04");
    EXPECT_EQ(CodeOfSlot("W07R03A01", 1), std::nullopt);
    EXPECT_EQ(NameOf(CodeOfSlot("W01R01A06").value()), "MW01R01A04");
    EXPECT_EQ(FindActivityCode("MW02R02A00P03")->title, "Tablero de la a: canción");
    EXPECT_EQ(CodeOfSlot("W03R03A00M"), std::nullopt);
    EXPECT_EQ(ParseActivityCode("W03R03A00M"), std::nullopt);
}

// Every slot sends its result, so the server's best scores rebuild every road.
TEST(Converter, EveryActivityAndKeyComesBack) {
    Rows rows;
    for (const ActivityCode& code : ActivityCodes()) rows.push_back({code.name, 16});
    const ConvertedStars table = SaveDataConverterKVT::ConvertActivityScores(rows);
    for (const ActivityCode& code : ActivityCodes()) {
        if (code.mode == 0) EXPECT_EQ(table.at(code.slot), 3) << code.slot;
    }
    for (const WorldDescription& world : kWorldDescriptions)
        EXPECT_EQ(table.at("W" + std::string(world.id) + "Keys"), 3);
    // The modes were given 16 points too, but add nothing to the total: it is three stars for each
    // slot.
    EXPECT_EQ(table.at("total"), 3 * static_cast<int>(kActivityDescriptions.size()));
}

TEST(Converter, AKeyNeedsEnoughStarsAndTheRoadsLastActivity) {
    // W01R01 has stars enough but lacks its last activity until MW01R01A04 is added, for which a
    // score of 0 will do. W02R01 has its last activity but too few stars. The repeated 3 does not
    // lower the 16 before it, and the 16 of the mode P01 earns no star, which leaves W02 with the
    // 1 from the score of 9.
    Rows rows{{"MW01R01A00", 16}, {"MW01R01A00", 3},     {"MW01R01A01", 16}, {"MW01R01A02", 15},
              {"MW01R01A03", 10}, {"MW02R02A00P01", 16}, {"MW02R01A03", 9}};
    EXPECT_FALSE(SaveDataConverterKVT::ConvertActivityScores(rows).contains("W01R01HasKey"));
    rows.push_back({"MW01R01A04", 0});
    const ConvertedStars table = SaveDataConverterKVT::ConvertActivityScores(rows);
    EXPECT_THAT(table, IsSupersetOf(ConvertedStars{
                           {"W01R01HasKey", 1}, {"W01Keys", 1}, {"W01", 11}, {"W02", 1}, {"W04", -1}, {"total", 12}}));
    EXPECT_FALSE(table.contains("W02R01HasKey"));
}

// The first record lacks a curso and is passed over, while the second has an empty one and is
// kept. The third has the same name in other capitals, Ñ included, and is dropped.
TEST(PupilList, KeepsTheFirstCompleteRecordOfEachName) {
    const auto pupils = ParsePupilList(R"([{"username":"Ñusta","password":"x"},
        {"username":"Ñusta","password":"a","curso":""}, {"username":"ñUSTA","password":"b","curso":"1"}])");
    EXPECT_EQ(PupilListJson(pupils.value()), R"([{"username":"Ñusta","password":"a","curso":""}])");
    // These are refused as a whole. The last nests so deep that a parser calling itself for each
    // bracket could run out of stack.
    for (const std::string& text : {std::string("{}"), std::string("[1]"), std::string(100'000, '[')}) {
        EXPECT_FALSE(ParsePupilList(text));
    }
}

TEST(VersionRecord, OffersOnlyANewerVersionWithAWebLinkForThisPlatform) {
    SchoolData server;
    // 1.10 is newer than 1.9 only when the parts are compared as numbers; as text or as a decimal
    // it would be older.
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
        // A fresh copy each time leaves one field wrong at a time. The field is then removed,
        // since a missing one must be refused too.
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
    // A record takes about 53 bytes, so 1 MiB holds close to 20,000. The number keeps the names
    // different, or all but the first would be dropped as repeats.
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
