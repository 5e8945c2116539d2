/*
 * Plays the game as one pupil on one device, from the splash through login, map and activities,
 * and then through a restart that must find her stars again. The fixture stores the pupil list
 * before the game starts, and its helpers log in and play so that the single test reads as a
 * journey. The checks of the road and of the map each run once before and once after the restart,
 * which tells saved stars from stars merely held in memory.
 */
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "game/menu_navigation.h"
#include "login/admin_sesion_kvt.h"
#include "login/pupil_list.h"
#include "login/sealed_value.h"
#include "support/animals.h"
#include "support/secrets.h"

namespace quimbor {
namespace {

// A device that knows one pupil and reaches no server.
class JourneyTest : public GameTest {
protected:
    // The list is sealed, written and flushed before Restart(), so the game that starts anew finds
    // her name already stored.
    JourneyTest() {
        const PupilList pupils{{"Ema", HashPassword(PasswordOf("gato")), "1A"}};
        WriteSealed(kPupilListKey, PupilListJson(pupils), Seal::DeviceBound());
        Preferences::Flush();
        Restart();
    }

    MenuNavigation Menus() { return MenuNavigation(*driver); }
    static std::string TextOf(const char* path) { return Scene::Get(path)->Get<RichText>()->text; }

    // Returns as soon as the scene is there, so an expected false costs the whole of mostSeconds.
    bool Reaches(const char* scene, double mostSeconds) {
        return driver->WaitUntil([&] { return Scene::Key() == scene; }, mostSeconds);
    }

    void LogIn() {
        driver->Wait(2);
        Menus().Tap("NamesArrow");
        driver->Tap(MenuNavigation::OnScreen(Scene::Get("Names/View/Content")->Child(0)));
        driver->Wait(0.5);
        Menus().Tap("Cards/gato");
        Menus().Tap("Enter");
        Menus().AwaitMap();
    }

    // The 8 seconds leave the score screen time to come up before its button is tapped.
    void PlayAndPress(Pupil::Skill skill, const std::string& button) {
        Pupil(*driver, skill).PlayToTheEnd();
        driver->Wait(8);
        Menus().Tap("ScoreScreenLogic/" + button);
    }

    static void ExpectThreeStarsOnTheMap() {
        EXPECT_EQ(TextOf("StarText"), "3");
        EXPECT_EQ(TextOf("World02/StarCounterText"), "3/36");
    }

    static void ExpectThreeStarsOnTheRoad() {
        EXPECT_EQ(TextOf("TotalScore"), "3");
        EXPECT_EQ(Scene::Get("BttnR01A01/ThirdStar")->Get<Sprite>()->Name(), "estrella_si");
    }
};

TEST_F(JourneyTest, FromTheSplashToAnActivityAndBackAndTheStarsOutliveARestart) {
    Do("boot");
    driver->Wait(7);
    EXPECT_EQ(TextOf("Version"), "Ver. " + Device::AppVersion());
    EXPECT_EQ(Scene::Get("Velmoria")->Child(8)->localPosition, Vec3(285, 12, -2));
    ASSERT_TRUE(Reaches(Scenes::QuimborIntro, 5));
    // This wait must run out and the next one succeed: left alone, the intro lasts more than 5
    // seconds and at most about 25.
    EXPECT_FALSE(Reaches(Scenes::LoginScene, 5));
    ASSERT_TRUE(Reaches(Scenes::LoginScene, 20));
    LogIn();

    Menus().TapWorld("02");
    EXPECT_EQ(Slot::Current().Name(), "W02R00A00");
    Menus().TapSlot("W02R01A01");
    PlayAndPress(Pupil::Skill::Bad, "Replay");
    EXPECT_EQ(Globals::save->GetStars("02", "01", "01"), 1);
    PlayAndPress(Pupil::Skill::Good, "Next");
    EXPECT_EQ(Slot::Current().Name(), "W02R01A03");

    Pupil pupil(*driver, Pupil::Skill::Good);
    pupil.Wait(3);
    pupil.Tap(pupil.At("MapButton"));
    pupil.Tap(pupil.At("AcceptBttn"));
    Menus().TapSlot("W02R01A01");
    // A bad run earns one star, as checked above. Coming after the good one, it must not lower the
    // three already won.
    PlayAndPress(Pupil::Skill::Bad, "Home");
    Menus().AwaitRoads();
    ExpectThreeStarsOnTheRoad();
    Menus().BackToMap();
    ExpectThreeStarsOnTheMap();
    Menus().LogOff();
    EXPECT_EQ(Scene::Key(), Scenes::LoginScene);
    EXPECT_FALSE(AdminSesionKVT::Instance()->IsUserLoggedIn());

    Restart();
    Do("boot");
    ASSERT_TRUE(Reaches(Scenes::QuimborIntro, 15));
    driver->Wait(1);
    // A tap in the middle of the screen cuts the intro short, so the login scene is due within 0.2
    // seconds.
    Do("tap 640 360");
    ASSERT_TRUE(Reaches(Scenes::LoginScene, 0.2));
    LogIn();
    ExpectThreeStarsOnTheMap();
    Menus().TapWorld("02");
    Menus().AwaitRoads();
    ExpectThreeStarsOnTheRoad();
}

}  // namespace
}  // namespace quimbor
