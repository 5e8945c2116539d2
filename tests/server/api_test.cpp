/*
 * Hands requests straight to Api::Answer, with no network between, and checks the replies and the
 * rows left in the database. The ApiTest fixture is itself a SchoolData, from which it takes the
 * store and `api`; it enrols a school with two pupils and logs one of them in. A second Api,
 * `timed`, works on the same store but reads a clock that the tests move by hand, so waits, quotas
 * and log limits need no sleeping. BrakeTest adds a way to count how many guesses get past the
 * brakes.
 */
#include <gmock/gmock.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <thread>

#include "server/bodies.h"
#include "server/protocol.h"
#include "server/school_data.h"
#include "support/activity_codes.h"
#include "support/secrets.h"

namespace quimbor {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using namespace protocol;

// Results are taken only from 2020 to next year.
const int kYear = static_cast<int>(LatestYear()) - 1;

// A result as a device sends it, the score being a string too. Equal arguments give equal records,
// which the server stores once; another `minute` makes another result and must lie between 0 and
// 59.
json Record(const std::string& pupil, const std::string& activity, int score, int minute = 1) {
    return {{"tiempoinicial", fmt::format("{}-03-02 10:00:00", kYear)},
            {"tiempofinal", fmt::format("{}-03-02 10:{:02}:00", kYear, minute)},
            {"puntaje", std::to_string(score)},
            {"directorio", activity},
            {"nombreusuario", pupil},
            {"extra", "tablet-1"}};
}

// What the server logs while it lives.
class LogCapture {
public:
    LogCapture() { spdlog::default_logger()->sinks().push_back(_sink); }
    // Takes out this sink alone, by pointer, before `_log` goes; left behind, it would write to a
    // stream that is gone.
    ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), _sink); }

    std::string Text() const { return _log.str(); }

private:
    std::ostringstream _log;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> _sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(_log);
};

class ApiTest : public testing::Test, protected SchoolData {
protected:
    // The school's customer id serves as the client secret, and the password is the animal between
    // hyphens: `gato` in the enrolment list is `-gato-` here.
    ApiRequest LoginRequest(const std::string& name, const std::string& password) const {
        return {kTokenPath,
                {{kGrant, kPasswordGrant},
                 {kClient, kClientName},
                 {kClientSecret, school.customerId},
                 {kUsername, name},
                 {kPassword, password}}};
    }
    // Throws if the reply holds no token, so a login refused by mistake ends the test there.
    std::string TokenFrom(const ApiRequest& request) { return json::parse(api.Answer(request).body).at(kToken); }
    std::string ClientToken(const EnrolmentFile& of) {
        return TokenFrom(
            {kTokenPath, {{kGrant, kClientGrant}, {kClient, kClientName}, {kClientSecret, of.customerId}}});
    }
    ApiReply Pupils(const std::string& token, const EnrolmentFile& of) {
        return api.Answer({kPupilsPath, {{kToken, token}, {kCustomer, of.customerId}}});
    }
    ApiReply GameSave(const std::string& token, const std::string& pupil) {
        return api.Answer({kGameSavePath, {{kToken, token}, {kCustomer, school.customerId}, {kPupil, pupil}}});
    }
    ApiReply Upload(const std::string& token, const std::string& body, size_t count) {
        return api.Answer(
            {kResultsPath, {{kToken, token}, {kCustomer, school.customerId}, {kCount, std::to_string(count)}}, body});
    }
    // Gives the status alone: 200 let in, 401 checked and wrong, 429 held back. The Api is an
    // argument, to choose between the real clock and the hand-moved one.
    int Attempt(Api& on, const std::string& name, const std::string& animal, const std::string& from) const {
        ApiRequest request = LoginRequest(name, animal);
        request.address = from;
        return on.Answer(request).status;
    }
    static std::string ErrorOf(const ApiReply& reply) {
        return fmt::format("{} {}", reply.status, json::parse(reply.body).value("error", ""));
    }

    EnrolmentFile school = AddSchoolWith("Andes", "José Muñoz,1A,gato\nAna,1B,pato");
    std::string jose = TokenFrom(LoginRequest("José Muñoz", "-gato-"));
    // The clock of `timed`.
    Api::Clock::time_point now;
    // Shares pupils and tokens with `api` through the store. Its time is whatever `now` holds,
    // which stands still until a test moves it.
    Api timed{store, std::chrono::hours(12), [this] { return now; }};
};

TEST_F(ApiTest, LoginNeedsTheSchoolTheNameAndTheAnimal) {
    EXPECT_EQ(api.Answer(LoginRequest("JOSÉ MUÑOZ", "-gato-")).status, 200);
    EXPECT_EQ(ErrorOf(api.Answer(LoginRequest("José Muñoz", "-pato-"))), "401 invalid_grant");
    EXPECT_EQ(ErrorOf(api.Answer(LoginRequest("' OR 1=1 --", "-gato-"))), "401 invalid_grant");
    ApiRequest request = LoginRequest("Ana", "-pato-");
    request.fields[kClientSecret] = RandomToken();
    EXPECT_EQ(ErrorOf(api.Answer(request)), "401 invalid_client");
    // The secret is still wrong here, yet the answer is 400: a missing field is noticed before the
    // secret is judged.
    request.fields.erase(kGrant);
    EXPECT_EQ(ErrorOf(api.Answer(request)), "400 invalid_request");
}

TEST_F(ApiTest, ATokenOpensOnlyWhatItWasGivenFor) {
    const EnrolmentFile other = AddSchoolWith("Costa", "");
    const std::string client = ClientToken(school);
    const json list = json::parse(Pupils(client, school).body);
    ASSERT_EQ(list.size(), 2u);
    // Ana comes first although the enrolment lists José first, and her animal is sent as a hash
    // that VerifyPassword can check.
    EXPECT_TRUE(VerifyPassword("-pato-", list.at(0).at("password")));
    EXPECT_EQ(Pupils(ClientToken(other), other).body, "{}");

    // 401 means the token is not valid for this school at all; 403 below means it is, but not for
    // that pupil or kind of request.
    EXPECT_EQ(ErrorOf(Pupils(jose, other)), "401 invalid_token");
    EXPECT_EQ(ErrorOf(Pupils(ClientToken(other), school)), "401 invalid_token");
    EXPECT_EQ(ErrorOf(GameSave(jose, "Ana")), "403 insufficient_scope");
    EXPECT_EQ(ErrorOf(GameSave(client, "Ana")), "403 insufficient_scope");
    EXPECT_EQ(ErrorOf(Upload(client, "[]", 0)), "403 insufficient_scope");
}

TEST_F(ApiTest, ATokenEndsWithItsLifetimeOrItsPupil) {
    // With a lifetime of zero the token has expired as soon as it is given out. `api`, which did
    // not issue it, refuses it, so the expiry goes with the token.
    Api hasty(store, std::chrono::seconds(0));
    const std::string expired = json::parse(hasty.Answer(LoginRequest("Ana", "-pato-")).body).at(kToken);
    EXPECT_EQ(ErrorOf(Pupils(expired, school)), "401 invalid_token");
    Column("DELETE FROM pupils WHERE name = 'José Muñoz'");
    EXPECT_EQ(ErrorOf(Pupils(jose, school)), "401 invalid_token");
}

TEST_F(ApiTest, ARepeatedUploadIsStoredOnceForAnyPupilOfTheSchool) {
    // Enrolled once and then removed: results for such a pupil are still taken, whereas `Nadie`,
    // whom the school never had, is refused in a later test.
    ImportPupils(store, "Andes", "Se Fue,1A,pez");
    Column("DELETE FROM pupils WHERE name = 'Se Fue'");
    const json queue{Record("Ana", "MW01R01A00", 16), Record("Se Fue", "MW01R01A00", 16),
                     Record("José Muñoz", "MW01R01A00", 12), Record("josé muñoz", "MW01R01A00", 8, 2)};
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(Upload(jose, queue.dump(), 4).body, R"({"num_total":"4"})");
    EXPECT_THAT(Column("SELECT count(*) FROM results"), ElementsAre("4"));
    // Of José's two results, 12 and 8, the save gives the higher, though the 8 ended a minute
    // later.
    EXPECT_EQ(GameSave(jose, "José Muñoz").body, R"([{"directorio":"MW01R01A00","puntaje":12}])");
}

TEST_F(ApiTest, AMalformedListStoresNothing) {
    const std::string good = json{Record("Ana", "MW01R01A00", 16)}.dump();
    // All are sent as two results: not a list, an empty list, a list holding a number, one sound
    // result where two are claimed, and brackets nested 100,000 deep, which the parser has to
    // survive.
    for (const std::string& body :
         {std::string("{}"), std::string("[]"), std::string("[1]"), good, std::string(100'000, '[')}) {
        EXPECT_EQ(ErrorOf(Upload(jose, body, 2)), "400 invalid_request") << body.substr(0, 400);
    }
    EXPECT_THAT(Column("SELECT count(*) FROM results"), ElementsAre("0"));
}

// One that cannot be read must not hold back the results played after it.
TEST_F(ApiTest, AnUnreadableResultIsRefusedAndTheRestKept) {
    const auto with = [](const char* key, const json& value) {
        json bad = Record("Ana", "MW01R01A01", 16);
        bad[key] = value;
        return bad;
    };
    json missing = Record("Ana", "MW01R01A01", 16);
    missing.erase("extra");
    // Two bytes each: the limit counts bytes.
    std::string enies;
    // 129 letters make 258 bytes, over a limit of 256 that a count of letters would pass.
    for (int i = 0; i < 129; ++i) enies += "ñ";
    // Entries 0 to 12 must fail and the last three be kept. A score has to be a string of plain
    // digits that fits an int: 2147483648 is one too many, and 16 without quotes is no string. An
    // `extra` of 256 bytes is taken, one of 257 is not.
    const json queue{with("puntaje", "1e3"),
                     with("puntaje", " 10"),
                     with("puntaje", "2147483648"),
                     with("puntaje", "mucho"),
                     with("puntaje", 16),
                     with("tiempofinal", "ayer"),
                     with("nombreusuario", ""),
                     with("extra", std::string(257, 'x')),
                     with("extra", enies),
                     missing,
                     json(1),
                     with("directorio", "MW07R01A00"),
                     with("directorio", "W03R03A00M"),
                     Record("Ana", "W01R01A04", 10),
                     Record("Ana", "W04R01A00", 16),
                     with("extra", std::string(256, 'x'))};
    const json reply = json::parse(Upload(jose, queue.dump(), queue.size()).body);
    EXPECT_EQ(reply.at("num_total"), std::to_string(queue.size()));
    std::vector<size_t> refused;
    for (const json& each : reply.at("refused")) refused.push_back(each.at("index"));
    EXPECT_THAT(refused, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    // The earlier session manager sends the slot's name.
    EXPECT_THAT(Column("SELECT activity FROM results ORDER BY activity"),
                ElementsAre("MW01R01A01", "W01R01A04", "W04R01A00"));
}

// Results read by what the teacher's guide calls each activity.
TEST_F(ApiTest, TheActivitiesTableNamesEveryCode) {
    // The slot can differ from the code sent: MW02R02A00P02 has the slot W02R02A00, while
    // W04R03A05 is its own.
    Upload(jose, json{Record("Ana", "W04R03A05", 12), Record("Ana", "MW02R02A00P02", 16)}.dump(), 2);
    EXPECT_THAT(Column("SELECT count(*) FROM activities"), ElementsAre(std::to_string(ActivityCodes().size())));
    EXPECT_THAT(Column("SELECT printf('%s %d %d %s', name, world, road, slot) FROM results JOIN activities "
                       "ON code = activity ORDER BY code"),
                ElementsAre("Tablero de la a: trazo 2 2 W02R02A00", "Ruleta de sílabas de la n 4 3 W04R03A05"));
}

TEST_F(ApiTest, AnUntrueResultIsRefusedAndTheRestKept) {
    const auto with = [](const char* key, const std::string& value) {
        json result = Record("Ana", "MW01R01A01", 16);
        result[key] = value;
        return result;
    };
    // Well formed but impossible: scores below 0 or above 16, days, months and hours that do not
    // exist, years out of range, times out of order and an unknown pupil. The last two are kept,
    // with scores at both ends of the range.
    const json queue{with("puntaje", "-5"),
                     with("puntaje", "2147483647"),
                     with("puntaje", "17"),
                     with("tiempoinicial", "2026-02-30 10:00:00"),
                     with("tiempofinal", "2026-13-02 10:00:00"),
                     with("tiempofinal", "2026-03-02 24:00:00"),
                     with("tiempoinicial", "0000-00-00 00:00:00"),
                     with("tiempoinicial", "2019-12-31 23:59:59"),
                     with("tiempofinal", fmt::format("{}-01-01 00:00:00", kYear + 2)),
                     with("tiempoinicial", "2026-03-02 10:01:00"),
                     with("tiempofinal", "2026-03-02 09:59:59"),
                     with("nombreusuario", "Nadie"),
                     Record("Ana", "MW01R01A00", 0),
                     Record("José Muñoz", "MW01R01A00", 16)};
    const json reply = json::parse(Upload(jose, queue.dump(), queue.size()).body);
    EXPECT_EQ(reply.at("num_total"), std::to_string(queue.size()));
    std::vector<size_t> refused;
    for (const json& each : reply.at("refused")) refused.push_back(each.at("index"));
    EXPECT_THAT(refused, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_THAT(Column("SELECT pupil_key || score FROM results ORDER BY score"), ElementsAre("ana0", "josé muñoz16"));
}

TEST_F(ApiTest, ALongListIsRefusedAtOnce) {
    std::string list = "[{}";
    while (list.size() < (1 << 20)) list += ",{}";
    const auto start = std::chrono::steady_clock::now();
    // The body holds about 350,000 entries but claims one. It gets 413 and not the 400 of a wrong
    // count, so the length is judged first.
    EXPECT_EQ(ErrorOf(Upload(jose, list + "]", 1)), "413 invalid_request");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    const json many(kMostResults + 1, Record("Ana", "MW01R01A00", 16));
    EXPECT_EQ(ErrorOf(Upload(jose, many.dump(), many.size())), "413 invalid_request");
}

TEST_F(ApiTest, GuessingIsSlowedForThePupilAndTheAddress) {
    const LogCapture log;
    const auto attempt = [&](const std::string& name, const std::string& animal, const std::string& from) {
        return Attempt(api, name, animal, from);
    };
    for (const std::string animal : {"-gato-", "-perro-", "-pez-"}) EXPECT_EQ(attempt("Ana", animal, "10.0.0.1"), 401);
    EXPECT_EQ(attempt("Ana", "-gato-", "10.0.0.2"), 429);
    EXPECT_EQ(attempt("José Muñoz", "-gato-", "10.0.0.1"), 200);
    // The teacher gives her the animal again.
    ImportPupils(store, "Andes", "Ana,1B,pato");
    EXPECT_EQ(attempt("Ana", "-pato-", "10.0.0.1"), 200);
    EXPECT_THAT(log.Text(), testing::HasSubstr("from 10.0.0.1"));
}

// Over time, with a try every `step`: how many of the wrong animals that `guess` gives for the n-th try were checked.
class BrakeTest : public ApiTest {
protected:
    // A 401 means the animal was looked at, a 429 that a brake held the try back. 10 s at 200 ms
    // make 50 tries, and `now` ends up that much later, where the next call goes on.
    int Checked(std::chrono::milliseconds time, std::chrono::milliseconds step, const auto& guess) {
        int checked = 0;
        for (int n = 0; n < time / step; ++n, now += step) checked += guess(n) == 401;
        return checked;
    }
    // Gives a guesser many pupils to spread the tries over, so that the address's brake is met
    // before their own.
    void AddClass(int size) {
        std::string csv;
        for (int pupil = 0; pupil < size; ++pupil) csv += fmt::format("Alumna {},1A,pato\n", pupil);
        ImportPupils(store, "Andes", csv);
    }
    // Ten wrong animals are free, then each waits twice as long as the one before.
    static constexpr int kInTenSeconds = 13;
};

// One address is a whole class, where a guesser or a pupil who mistypes must not keep the others out.
TEST_F(BrakeTest, AClassBehindOneAddressLogsInWhileSomebodyThereGuesses) {
    using namespace std::chrono_literals;
    ImportPupils(store, "Andes", "Pedro,1A,perro\nLuisa,1A,rana");
    const std::vector<std::pair<std::string, std::string>> pupils{
        {"José Muñoz", "-gato-"}, {"Pedro", "-perro-"}, {"Luisa", "-rana-"}};
    // These first logins matter: a pupil who has got in from an address before is let in there
    // while its brake holds newcomers.
    for (const auto& [name, animal] : pupils) EXPECT_EQ(Attempt(timed, name, animal, "10.0.0.1"), 200);
    // For two minutes: unknown names every 50 ms, Ana's wrong animals and a misspelt name every second, and the
    // class logging in again every ten seconds.
    for (int tick = 0; tick < 2400; ++tick, now += 50ms) {
        Attempt(timed, fmt::format("Nadie {}", tick), "-gato-", "10.0.0.1");
        if (tick % 20 != 0) continue;
        Attempt(timed, "Ana", "-gato-", "10.0.0.1");
        EXPECT_EQ(Attempt(timed, "Jose Munos", "-gato-", "10.0.0.1"), 401);
        if (tick % 200 != 0) continue;
        for (const auto& [name, animal] : pupils) EXPECT_EQ(Attempt(timed, name, animal, "10.0.0.1"), 200) << tick;
    }
    // She alone is slowed.
    EXPECT_EQ(Attempt(timed, "Ana", "-pato-", "10.0.0.1"), 429);
}

// A guesser who knows one animal logs in with it between guesses, and guesses from many addresses.
TEST_F(BrakeTest, ARightAnimalMakesUpForNoWrongOne) {
    using namespace std::chrono_literals;
    AddClass(8);
    int tries = 0;
    const auto guessEach = [&](int n) {
        EXPECT_EQ(Attempt(timed, "José Muñoz", "-gato-", "10.0.0.1"), 200);
        // `tries` runs on through the three calls while `n` starts again at 0, so no guess is
        // repeated. A number is no animal, so a checked guess fails.
        return Attempt(timed, fmt::format("Alumna {}", n % 8), fmt::format("-{}-", tries++), "10.0.0.1");
    };
    // The tenth failure comes at 1.8 s. Waits of 1, 2 and 4 s then let guesses through at 2.8, 4.8
    // and 8.8 s, and the next wait, of 8 s, outlasts the ten: 13 in all.
    EXPECT_LE(Checked(10s, 200ms, guessEach), kInTenSeconds);
    // The guess at 18 s starts a wait of 16 s and the one at 34 s a wait of 32 s, so two are
    // checked before 60 s.
    EXPECT_LE(Checked(50s, 2s, guessEach), 3);
    EXPECT_LE(Checked(60s, 2s, guessEach), 1);

    // Ten addresses try her animals in turn, each new to them: her own brake holds them all, while she gets in from
    // where she got in before.
    EXPECT_EQ(Attempt(timed, "Ana", "-pato-", "10.0.0.100"), 200);
    const std::array<std::string, 12> animals{"gato", "perro", "conejo", "caballo", "vaca",     "cerdo",
                                              "rana", "pato",  "pez",    "tortuga", "mariposa", "elefante"};
    int found = 0;
    for (int n = 0; n < 200; ++n, now += 50ms) {
        // Her three free failures fall on n = 0, 1 and 2. Waits of 1, 2 and 4 s let n = 22, 62 and
        // 142 through, and the next outlasts the loop. Her animal comes up where n % 12 is 7,
        // which is none of these.
        found += Attempt(timed, "Ana", "-" + animals.at(n % 12) + "-", fmt::format("10.0.1.{}", n % 10)) == 200;
    }
    EXPECT_EQ(found, 0);
    // Her brake is still on, yet the address she got in from before the guessing is exempt.
    EXPECT_EQ(Attempt(timed, "Ana", "-pato-", "10.0.0.100"), 200);
    EXPECT_EQ(Attempt(timed, "Ana", "-pato-", "10.0.1.0"), 429);
    // A wrong animal from there too, and she waits like the others.
    EXPECT_EQ(Attempt(timed, "Ana", "-gato-", "10.0.0.100"), 401);
    EXPECT_EQ(Attempt(timed, "Ana", "-pato-", "10.0.0.100"), 429);
}

TEST_F(BrakeTest, AnAddressBrakeFadesAMinuteAfterItsWait) {
    using namespace std::chrono_literals;
    AddClass(10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Attempt(timed, fmt::format("Alumna {}", i), "-pez-", "10.0.0.2"), 401);
    EXPECT_EQ(Attempt(timed, "Ana", "-pato-", "10.0.0.2"), 429);
    // The tenth failure cost a wait of one second, and kQuiet counts from the end of that wait.
    now += 1s + Brake::kQuiet;
    EXPECT_EQ(Attempt(timed, "Ana", "-pez-", "10.0.0.2"), 401);
    // Shows that the count began afresh: had the ten been remembered, the failure just before
    // would have been the eleventh and cost two seconds.
    EXPECT_EQ(Attempt(timed, "Ana", "-pato-", "10.0.0.2"), 200);
}

TEST_F(ApiTest, RefusalsAreLoggedAtMostOnceASecondForEachAddress) {
    const LogCapture log;
    const auto refuse = [&](const std::string& from) { timed.Answer({kPupilsPath, {}, "", from}); };
    // All at one moment of the clock: one line is written and the other 99 are counted, to be told
    // in the next.
    for (int i = 0; i < 100; ++i) refuse("10.0.0.1");
    refuse("10.0.0.2");
    now += std::chrono::seconds(1);
    refuse("10.0.0.1");
    const std::string text = log.Text();
    const auto lines = [&](const std::string& from) {
        size_t count = 0;
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) ++count;
        return count;
    };
    EXPECT_EQ(lines("from 10.0.0.1"), 2u) << text;
    EXPECT_EQ(lines("from 10.0.0.2"), 1u) << text;
    EXPECT_THAT(text, testing::HasSubstr("(99 more refused since the last line)"));
}

// A device sends its whole queue with one pupil's token, but no class plays this much in an hour.
TEST_F(ApiTest, APupilStoresAtMostTwoThousandResultsAnHour) {
    const auto login = [&](const std::string& name, const std::string& animal) {
        return json::parse(timed.Answer(LoginRequest(name, animal)).body).at(kToken).get<std::string>();
    };
    std::string token = login("Ana", "-pato-");
    // Results differ in `extra` alone, numbered from `first`. They go to `timed` and not through
    // Upload, because the quota must run on the hand-moved clock.
    const auto upload = [&](int first, int count) {
        json list = json::array();
        for (int each = first; each < first + count; ++each) {
            list.push_back(Record("Ana", "MW01R01A00", 16));
            list.back()["extra"] = fmt::format("tablet-{}", each);
        }
        return timed
            .Answer({kResultsPath,
                     {{kToken, token}, {kCustomer, school.customerId}, {kCount, std::to_string(count)}},
                     list.dump()})
            .status;
    };
    EXPECT_EQ(upload(1, 1000), 200);
    EXPECT_EQ(upload(1001, 999), 200);
    // 1999 are stored, so two more would make 2001. The upload is refused whole and uses up
    // nothing: one still fits below.
    EXPECT_EQ(upload(2000, 2), 429);
    EXPECT_EQ(upload(2000, 1), 200);
    EXPECT_EQ(upload(2001, 1), 429);
    // Ten fresh logins give her no more, and take nothing from the others.
    for (int again = 0; again < 10; ++again) {
        token = login("Ana", "-pato-");
        EXPECT_EQ(upload(3000 + 1000 * again, 1000), 429);
        EXPECT_EQ(upload(2001, 1), 429);
    }
    // The results are still Ana's, but the quota is that of the pupil whose token sends them.
    token = login("José Muñoz", "-gato-");
    EXPECT_EQ(upload(2001, 1), 200);
    EXPECT_THAT(Column("SELECT count(*) FROM results"), ElementsAre("2001"));
    now += std::chrono::hours(1);
    token = login("Ana", "-pato-");
    EXPECT_EQ(upload(2002, 1), 200);
}

TEST_F(ApiTest, AnUploadThatCannotBeStoredFailsAloneAndWhole) {
    // In SQLite, FAIL stops the statement but keeps what was done before it, so the first result
    // of an upload would stay unless the server rolls back.
    Column("CREATE TRIGGER trouble BEFORE INSERT ON results WHEN new.score = 13 BEGIN SELECT raise(FAIL, 'no'); END");
    std::array<int, 24> statuses{};
    {
        // The threads are joined at the end of this block, before `statuses` is read. Each writes
        // its own element, so no lock is needed.
        std::vector<std::jthread> devices;
        for (int minute = 0; minute < std::ssize(statuses); ++minute) {
            devices.emplace_back([&, minute] {
                // Odd minutes send a score of 13 after a sound first result, even ones 12. The
                // minute also keeps the uploads distinct.
                const json queue{Record("Ana", "MW01R01A00", 16, minute + 1),
                                 Record("Ana", "MW01R01A01", 12 + minute % 2, minute + 1)};
                statuses.at(minute) = Upload(jose, queue.dump(), 2).status;
            });
        }
    }
    for (size_t minute = 0; minute < statuses.size(); ++minute) EXPECT_EQ(statuses.at(minute), minute % 2 ? 500 : 200);
    EXPECT_THAT(Column("SELECT count(*) FROM results GROUP BY activity"), ElementsAre("12", "12"));
}

TEST_F(ApiTest, SecretsReachNeitherTheFileNorTheLog) {
    std::ostringstream log;
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.push_back(std::make_shared<spdlog::sinks::ostream_sink_mt>(log));
    api.Answer(LoginRequest("Ana", "-gato-"));
    Upload(jose, "rubbish", 1);
    sinks.pop_back();
    // Recent writes may still be in SQLite's write-ahead log and not in the main file, so both are
    // searched.
    const std::string kept = log.str() + ReadFile(file) + ReadFile(file.string() + "-wal");
    for (const std::string& secret : {jose, school.customerId, std::string("-gato-")}) {
        EXPECT_EQ(kept.find(secret), std::string::npos);
    }
}

TEST_F(ApiTest, UsageIsTakenOnlyUnderTheSchoolsKeyForItsPupils) {
    const std::string url = school.settings.at("usageUrl");
    const std::string path = url.substr(url.find("/usage"));
    // Tenths of a microsecond since the year 1.
    const auto ticks = [](int year) {
        // Whole days from 1 January of year 1 to 2 March, times the 864,000,000,000 tenths of a
        // microsecond in a day. For 2020 that is 737,485 days, or 637,187,040,000,000,000, which
        // needs 64 bits.
        const auto days = std::chrono::sys_days(std::chrono::year(year) / 3 / 2) -
                          std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
        return std::to_string(int64_t{days.count()} * 864'000'000'000);
    };
    // The path names the activity and the pupil. The values are strings in lists of one, with a
    // decimal comma: `1,5` is stored as 1.5.
    const auto post = [&](const std::string& at, const std::string& pupil, int startYear, int endYear) {
        const std::string body = fmt::format(R"({{"TimeStart":["{}"],"Score":["16"],"TimeEnd":["{}"],)"
                                             R"("SecondsElapsed":["1,5"]}})",
                                             ticks(startYear), ticks(endYear));
        return api.Answer({at + "W01R02A03/" + pupil + ".json", {}, body}).status;
    };
    EXPECT_EQ(post(path, "josé muñoz", kYear, kYear), 200);
    // A key that belongs to no school gives 404; under the right key, a wrong pupil gives 400.
    EXPECT_EQ(post(UsagePath(RandomToken()), "ana", kYear, kYear), 404);
    for (const std::string pupil : {"nadie", "ana/maría", "../../ana", ""}) {
        EXPECT_EQ(post(path, pupil, kYear, kYear), 400) << pupil;
    }
    EXPECT_EQ(post(path, "ana", 2019, kYear), 400);
    EXPECT_EQ(post(path, "ana", kYear, kYear + 2), 400);
    EXPECT_EQ(post(path, "ana", 2020, kYear + 1), 200);
    EXPECT_THAT(Column("SELECT printf('%s %s %s', activity, pupil_key, seconds) FROM usage"),
                ElementsAre("W01R02A03 josé muñoz 1.5", "W01R02A03 ana 1.5"));
}

}  // namespace
}  // namespace quimbor
