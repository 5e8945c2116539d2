#include <regex>

#include "activity_frame/activity_registry.h"
#include "engine/input/button.h"
#include "engine/text/rich_text.h"
#include "game/menu_navigation.h"
#include "login/admin_sesion_kvt.h"
#include "players/player.h"
#include "programs/real_school.h"
#include "support/activity_codes.h"

namespace quimbor {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;
using Strings = std::vector<std::string>;

const Strings kWorlds = MenuNavigation::Worlds();

// A result as the server stores it.
std::string RowOf(const ResultadoEjercicioActividad& result) {
    return fmt::format("{} {} {} {}", result.directorio, result.puntaje, result.tiempoinicial, result.tiempofinal);
}

// Every result that the device's queue has held, seen between every two phases of a step: a reply is only read in
// the step after its request, so no result can come and go unseen.
struct QueueWatch : Service {
    void OnPhase(Phase) override {
        if (!manager) manager = Scene::FindFirst<AdminSesionKVT>();
        if (!manager) return;
        for (const auto& result : manager->WaitingResults()) queued.insert(RowOf(result));
    }

    Ref<AdminSesionKVT> manager;
    std::set<std::string> queued;
};

// The course as a school gets it: the real server on loopback, and devices enrolled at it on which a pupil logs in
// online, by finger, and plays every world from the map.
class PlayedThrough : public testing::Test {
protected:
    ~PlayedThrough() override { EXPECT_THAT(Log::TakeErrors(), IsEmpty()); }

    // A device, new or used, with the login screen open.
    Driver& TurnOn(const std::filesystem::path& data) {
        device.reset();
        device.emplace(DriverOptions{.catalogue = QUIMBOR_CATALOGUE, .dataFolder = data});
        TheService<QueueWatch>();
        device->Run(fmt::format("scene {}", Scenes::LoginScene));
        device->Wait(3);
        return *device;
    }

    // On the login screen, until her session has done what follows an online login and the map is up.
    void LogIn(const std::string& name, const std::string& animal) {
        MenuNavigation menus(*device);
        menus.Tap("NamesArrow");
        device->Wait(1);
        const Ref<Node> button = [&] {
            for (const Ref<RichText>& label : Scene::Get("Names")->GetAllInTree<RichText>()) {
                if (label->text == name) return label->node;
            }
            throw std::runtime_error(name + " has no button");
        }();
        device->Tap(MenuNavigation::OnScreen(button));
        device->Wait(1);
        menus.Tap("Cards/" + animal);
        device->Wait(1);
        menus.Tap("Enter");
        const Ref<AdminSesionKVT> session = AdminSesionKVT::Instance();
        ASSERT_TRUE(device->WaitUntil(
            [&] {
                return session->IsUserLoggedIn() && !session->IsTareasDespuesDeLoginOnlineRunning() &&
                       session->UsuarioLogueado()->LoggedInType() == LoggedInType::loggedInONLINE;
            },
            60));
        menus.AwaitMap();
    }

    void PlayAndReturn(MenuNavigation& menus, const Slot& slot, Pupil::Skill skill) {
        menus.TapSlot(slot.Name());
        Pupil pupil(*device, skill);
        pupil.PlayToTheEnd();
        played.push_back(slot.Name());
        pupil.Wait(5);
        ASSERT_TRUE(pupil.WaitUntil([] { return bool(MenuNavigation::HomeButton()); }, 30)) << slot.Name();
        pupil.Tap(MenuNavigation::HomeButton());
    }

    static std::vector<Slot> ActivitiesOf(const std::string& world, const std::string& road) {
        return MenuNavigation::ActivitiesOf(world, road);
    }

    // The key videos heard so far, such as "w03tomasgood1" and "w03finalvid".
    Strings KeyVideosSeen() {
        Strings videos;
        static const std::regex kKeyVideo(R"(w\d\d((tomas|anita|nico)(good|bad)\d|finalvid))");
        for (const HeardClip& clip : device->Heard()) {
            const std::string name = std::filesystem::path(clip.key).filename();
            if (std::regex_match(name, kKeyVideo)) videos.push_back(name);
        }
        return videos;
    }

    // Once the queue is empty, the results that it has held are those that the server has for her, each once; and they
    // are the results of the activities that she played, under their codes.
    void ExpectEveryResultOnTheServerOnce(const std::string& name) {
        const Ref<AdminSesionKVT> session = AdminSesionKVT::Instance();
        ASSERT_TRUE(device->WaitUntil([&] { return session->WaitingResults().empty(); }, 120));
        const std::set<std::string>& queued = TheService<QueueWatch>().queued;
        const Strings stored = school.Column(
            fmt::format("SELECT printf('%s %d %s %s', activity, score, started, ended) FROM results WHERE pupil_key = "
                        "(SELECT name_key FROM pupils WHERE name = '{}') ORDER BY activity, started",
                        name));
        EXPECT_THAT(stored, testing::UnorderedElementsAreArray(queued));

        // A letter board is only played to its end, which sends a result for each of its modes as well.
        std::multiset<std::string> codes, sent;
        for (const std::string& slot : played) {
            for (int mode = 0; mode <= 4; ++mode) {
                if (const auto code = CodeOfSlot(slot, mode)) codes.insert(NameOf(*code));
            }
        }
        for (const std::string& row : stored) sent.insert(row.substr(0, row.find(' ')));
        EXPECT_THAT(sent, ElementsAreArray(codes));
        fmt::print("{}: {} activities played, {} results queued, {} on the server\n", name, played.size(),
                   queued.size(), stored.size());
    }

    RealSchool school;
    TemporaryFolder firstDevice, secondDevice;
    std::optional<Driver> device;
    Strings played;
};

TEST_F(PlayedThrough, AGoodPupilWinsEveryKeyAndASecondDeviceRebuildsHerStarsFromTheServer) {
    school.Enrol(firstDevice.Path());
    TurnOn(firstDevice.Path());
    ASSERT_NO_FATAL_FAILURE(LogIn("Anita Muñoz", "gato"));
    MenuNavigation menus(*device);
    for (const std::string& world : kWorlds) {
        const size_t seen = KeyVideosSeen().size();
        menus.TapWorld(world);
        for (const std::string road : {"01", "02", "03"}) {
            for (const Slot& slot : ActivitiesOf(world, road)) {
                ASSERT_NO_FATAL_FAILURE(PlayAndReturn(menus, slot, Pupil::Skill::Good));
            }
            menus.TapKey(road);
        }
        menus.AwaitMap();
        const Strings videos = KeyVideosSeen();
        EXPECT_THAT(Strings(videos.begin() + static_cast<long>(seen), videos.end()),
                    ElementsAreArray({"w" + world + "tomasgood1", "w" + world + "anitagood2", "w" + world + "nicogood3",
                                      "w" + world + "finalvid"}))
            << world;
        EXPECT_EQ(Globals::save->GetRoadKeys(world), 3) << world;
    }
    Strings scored;
    for (const ActivityCode& code : ActivityCodes()) {
        if (code.mode == 0) scored.push_back(code.slot);
    }
    EXPECT_THAT(played, testing::UnorderedElementsAreArray(scored));
    ASSERT_NO_FATAL_FAILURE(ExpectEveryResultOnTheServerOnce("Anita Muñoz"));
    std::map<std::string, int> stars;
    for (const std::string& slot : played) {
        const Slot place = Slot::Parse(slot).value();
        stars[slot] = Globals::save->GetStars(place.world, place.road, place.activity);
    }
    std::map<std::string, int> worldStars;
    for (const std::string& world : kWorlds) worldStars[world] = Globals::save->GetWorldStars(world);
    const int total = Globals::save->GetTotalStars();

    school.Enrol(secondDevice.Path());
    TurnOn(secondDevice.Path());
    ASSERT_NO_FATAL_FAILURE(LogIn("Anita Muñoz", "gato"));
    for (const std::string& slot : played) {
        const Slot place = Slot::Parse(slot).value();
        EXPECT_EQ(Globals::save->GetStars(place.world, place.road, place.activity), stars.at(slot)) << slot;
    }
    for (const std::string& world : kWorlds) {
        EXPECT_EQ(Globals::save->GetRoadKeys(world), 3) << world;
        EXPECT_EQ(Globals::save->GetWorldStars(world), worldStars.at(world)) << world;
    }
    EXPECT_EQ(Globals::save->GetTotalStars(), total);
}

// She plays one activity of each road, badly, and tries its key.
TEST_F(PlayedThrough, APupilWhoPlaysBadlySeesTheBadVideosAndWinsNoKey) {
    school.Enrol(firstDevice.Path());
    TurnOn(firstDevice.Path());
    ASSERT_NO_FATAL_FAILURE(LogIn("Benjamín Rojas", "perro"));
    MenuNavigation menus(*device);
    for (const std::string& world : kWorlds) {
        const size_t seen = KeyVideosSeen().size();
        menus.TapWorld(world);
        for (const std::string road : {"01", "02", "03"}) {
            const std::vector<Slot> activities = ActivitiesOf(world, road);
            const auto scored = std::ranges::find_if(activities, [](const Slot& slot) {
                return PlayerOf(slot.Name()).worst.value_or(Globals::maxScore) < Globals::minScore;
            });
            ASSERT_NE(scored, activities.end()) << world << road;
            ASSERT_NO_FATAL_FAILURE(PlayAndReturn(menus, *scored, Pupil::Skill::Bad));
            menus.TapKey(road);
        }
        menus.AwaitRoads();
        const Strings videos = KeyVideosSeen();
        EXPECT_THAT(Strings(videos.begin() + static_cast<long>(seen), videos.end()),
                    ElementsAreArray({"w" + world + "tomasbad1", "w" + world + "anitabad1", "w" + world + "nicobad1"}))
            << world;
        EXPECT_EQ(Globals::save->GetRoadKeys(world), 0) << world;
        menus.BackToMap();
    }
    ASSERT_NO_FATAL_FAILURE(ExpectEveryResultOnTheServerOnce("Benjamín Rojas"));
}

}  // namespace
}  // namespace quimbor
