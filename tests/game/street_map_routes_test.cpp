#include "engine/collision/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "worlds/world05/road02/a02_street_map_routes.h"

namespace quimbor {
namespace {

class StreetMapRoutesTest : public GameTest {
protected:
    std::optional<Pupil> pupil;

    void SetUp() override { Begin(); }

    void Begin() {
        pupil.reset();
        Restart();
        pupil.emplace(Open("W05R02A02"));
        ASSERT_TRUE(pupil->WaitUntil([&] { return Routes()->TakesOptions(); }, 60));
    }

    Ref<W05R02A02> Routes() const { return pupil->Activity<W05R02A02>(); }
    Ref<Node> Street(const std::string& name) const { return pupil->At("Map/" + name); }
    bool Shown(const std::string& name) const { return Street(name)->Get<Renderer>()->visible; }
    bool Red(const std::string& name) const { return Street(name)->Get<Sprite>()->Name().ends_with('R'); }
    std::string Number(const std::string& name) const {
        const Ref<Node> label = Street(name)->Child(0);
        return label->Get<Renderer>()->visible ? label->Child(0)->Get<RichText>()->text : "";
    }
    int Score() const { return Routes()->ScoreEncapsulation(); }

    // Until the route takes the next tap, or is over.
    void Settle() {
        const auto ready = [&] {
            if (pupil->Done() || Routes()->TakesOptions()) return true;
            if (!Routes()->TakesStreets()) return false;
            return std::ranges::any_of(pupil->At("Map")->Children(), [](Ref<Node> street) {
                const Ref<Collider> collider = street->TryGet<Collider>();
                return street->name != "DirectionText" && collider && collider->Enabled();
            });
        };
        ASSERT_TRUE(pupil->WaitUntil(ready, 30));
    }

    void Choose(int route) {
        pupil->Tap(pupil->At("MenuObject/Option" + std::to_string(route)));
        ASSERT_TRUE(pupil->WaitUntil([&] { return Routes()->TakesStreets(); }, 20));
    }

    // Where the map draws it; a street is hidden until it is lit.
    void TapStreet(const std::string& name) {
        pupil->TapAt(Street(name)->Get<Collider>()->WorldBounds().Flat().Center());
        Settle();
    }

    void Walk(const Strings& streets) {
        for (const std::string& street : streets) TapStreet(street);
    }
};

bool Touch(Ref<Node> a, Ref<Node> b) {
    const Rect one = a->Get<Renderer>()->WorldBounds().Flat(), other = b->Get<Renderer>()->WorldBounds().Flat();
    return one.min.x <= other.max.x + 1 && other.min.x <= one.max.x + 1 && one.min.y <= other.max.y + 1 &&
           other.min.y <= one.max.y + 1;
}

// The map has to fit the routes: each street of a route meets the one before, the wrong turns of a step leave from
// where the child stands, those of the first step ring the block where she starts, and the small mascot waits beside
// the last street. Every street is big enough for a finger and clear of the menu bar.
TEST_F(StreetMapRoutesTest, TheStreetsOfEveryStepMeetOnTheMap) {
    for (const Ref<Node>& street : pupil->At("Map")->Children()) {
        if (street->name.find("Row") != 0 && street->name.find("Column") != 0) continue;
        const Rect area = street->Get<Collider>()->WorldBounds().Flat();
        EXPECT_GE(std::min(area.Size().x, area.Size().y), 80) << street->name;
        EXPECT_LT(area.max.y, Routes()->MenuBarGetter()->MenuSpace()) << street->name;
        EXPECT_TRUE(Camera::Main()->View().Contains(area.min) && Camera::Main()->View().Contains(area.max));
    }
    for (const W05R02A02::Route& route : W05R02A02::Routes()) {
        SCOPED_TRACE(route.option);
        ASSERT_EQ(route.candidates.size(), route.streets.size());
        for (const std::string& name : route.candidates.front()) {
            EXPECT_EQ(
                std::ranges::count_if(route.candidates.front(),
                                      [&](const std::string& other) { return Touch(Street(name), Street(other)); }),
                3)
                << name << " and two others";
        }
        for (size_t step = 1; step < route.streets.size(); ++step) {
            EXPECT_EQ(route.candidates.at(step).front(), route.streets.at(step));
            for (const std::string& name : route.candidates.at(step)) {
                EXPECT_TRUE(Touch(Street(route.streets.at(step - 1)), Street(name))) << name;
            }
        }
        const Rect last = Street(route.streets.back())->Get<Renderer>()->WorldBounds().Flat();
        const Vec2 end = Vec2(pupil->At("Map")->ToWorld({route.end, 0}));
        EXPECT_LT(glm::distance(glm::clamp(end, last.min, last.max), end), 120);
    }
}

// Route 1: "Row1", "Column1", "Column2", "Row8", "Row9". Each miss takes a point; the second and third show the
// right street of the step and go on from it; the fourth shows the whole route and gives nothing.
TEST_F(StreetMapRoutesTest, EachMissOfARouteTakesAPoint) {
    struct Case {
        std::string name;
        Strings taps;
        int score;
    };
    const std::vector<Case> cases{
        {"no miss", {"Row1", "Column1", "Column2", "Row8", "Row9"}, 4},
        {"streets that are no turn of the step are not misses",
         {"Row13", "Column12", "Row1", "Column1", "Column2", "Row8", "Row9"},
         4},
        {"a missed street cannot be missed again",
         {"Column4", "Column4", "Row1", "Column1", "Column2", "Row8", "Row9"},
         3},
        {"misses add up over the route", {"Column4", "Row1", "Column1", "Row5", "Row8", "Row9"}, 2},
        {"the second miss on the last street ends the route",
         {"Row1", "Column4", "Column1", "Column2", "Row8", "Column5"},
         2},
        {"three misses", {"Column4", "Column1", "Row2", "Column2", "Row8", "Row9"}, 1},
        {"four misses", {"Column4", "Column1", "Row2", "Row5"}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (&test != &cases.front()) Begin();
        Choose(1);
        Walk(test.taps);
        ASSERT_TRUE(pupil->WaitUntil([&] { return Routes()->TakesOptions(); }, 20));
        EXPECT_EQ(Score(), test.score);
        EXPECT_EQ(pupil->At("MenuObject")->FindChild("Option1"), nullptr);
    }
}

TEST_F(StreetMapRoutesTest, AMissIsRedUntilTheNextRightStreetAndTheSecondShowsTheWay) {
    Choose(1);
    TapStreet("Column4");
    EXPECT_TRUE(Shown("Column4") && Red("Column4"));
    TapStreet("Row1");
    EXPECT_FALSE(Shown("Column4"));
    EXPECT_TRUE(Shown("Row1") && !Red("Row1"));
    EXPECT_EQ(Number("Row1"), "1");
    TapStreet("Column1");
    TapStreet("Row5");
    // The second miss: the right street of the step is shown with its number, and the next step is asked.
    EXPECT_FALSE(Shown("Row5"));
    EXPECT_TRUE(Shown("Column2") && !Red("Column2"));
    EXPECT_EQ(Number("Column2"), "3");
    EXPECT_EQ(Routes()->NextStreet(), "Row8");
}

TEST_F(StreetMapRoutesTest, TheFourthMissShowsTheWholeRouteAndWhereItEnds) {
    Choose(1);
    Walk({"Column4", "Column1", "Row2"});
    pupil->TapAt(Street("Row5")->Get<Collider>()->WorldBounds().Flat().Center());
    pupil->Wait(1.5);
    const Strings route = W05R02A02::Routes().front().streets;
    for (size_t i = 0; i < route.size(); ++i) {
        EXPECT_TRUE(Shown(route.at(i)) && !Red(route.at(i))) << route.at(i);
        EXPECT_EQ(Number(route.at(i)), std::to_string(i + 1));
    }
    EXPECT_FALSE(Shown("Row5") || Shown("Column4") || Shown("Row2"));
    const Ref<Node> mascot = pupil->At("Map/MiniQuib");
    EXPECT_TRUE(mascot->Get<Renderer>()->visible);
    EXPECT_EQ(Vec2(mascot->localPosition), Vec2(-102, -114));

    ASSERT_TRUE(pupil->WaitUntil([&] { return Routes()->TakesOptions(); }, 10));
    for (const std::string& street : route) EXPECT_FALSE(Shown(street) || !Number(street).empty());
    const Ref<Node> done = pupil->At("MenuObject/COMPLETED");
    EXPECT_EQ(done->Get<Sprite>()->color.a, 0.5f);
    EXPECT_EQ(Score(), 0);
}

// Behind the exit dialog no street is judged: not one tapped under it, nor one under the button that closes it.
TEST_F(StreetMapRoutesTest, TapsUnderTheExitDialogAreNotJudged) {
    Choose(1);
    pupil->Tap(pupil->At("MapButton"));
    ASSERT_EQ(pupil->State(), IBaseGameLogic::PAUSE);
    pupil->TapAt(Street("Row1")->Get<Collider>()->WorldBounds().Flat().Center());
    pupil->TapAt(Street("Column4")->Get<Collider>()->WorldBounds().Flat().Center());
    pupil->Wait(2);
    const Ref<Node> cancel = pupil->At("CancelBttn");
    Street("Column4")->SetXY(Vec2(cancel->Position()));
    pupil->Tap(cancel);
    pupil->Wait(2);
    EXPECT_NE(pupil->State(), IBaseGameLogic::PAUSE);
    EXPECT_FALSE(Shown("Row1") || Shown("Column4"));
    EXPECT_EQ(CountHeard(pupil->Heard(), "sfx_"), 0);
    EXPECT_EQ(Routes()->NextStreet(), "Row1");

    Walk({"Row1", "Column1", "Column2", "Row8", "Row9"});
    ASSERT_TRUE(pupil->WaitUntil([&] { return Routes()->TakesOptions(); }, 20));
    EXPECT_EQ(Score(), 4);
}

// A street tapped while the route is read stops the reading; a tap on the text reads it again.
TEST_F(StreetMapRoutesTest, AStreetCutsTheReadingShortAndTheTextReadsItAgain) {
    Choose(2);
    pupil->Wait(1);
    TapStreet("Row8");
    EXPECT_FALSE(Utils::LiveAudios());
    pupil->Tap(pupil->At("Map/DirectionText"));
    pupil->Wait(1);
    EXPECT_EQ(CountHeard(pupil->Heard(), "activity02/game2"), 2);
    EXPECT_TRUE(Utils::LiveAudios());
}

// The routes may come in any order; a walked one stays on the menu and takes no tap; the fourth ends the activity.
TEST_F(StreetMapRoutesTest, TheRoutesGoInAnyOrderAndTheFourthEndsTheGame) {
    for (const int route : {4, 2, 3, 1}) {
        Choose(route);
        Walk(W05R02A02::Routes().at(route - 1).streets);
        if (route == 1) break;
        ASSERT_TRUE(pupil->WaitUntil([&] { return Routes()->TakesOptions(); }, 20));
        const long options = CountHeard(pupil->Heard(), "activity02/option");
        pupil->TapAt(pupil->At("MenuObject/COMPLETED")->Position());
        pupil->Wait(1);
        EXPECT_TRUE(Routes()->TakesOptions());
        EXPECT_EQ(CountHeard(pupil->Heard(), "activity02/option"), options);
    }
    ASSERT_TRUE(pupil->WaitUntil([&] { return pupil->Done(); }, 30));
    EXPECT_EQ(Score(), 16);
    EXPECT_EQ(CountHeard(pupil->Heard(), "quiboutro"), 1);
}

}  // namespace
}  // namespace quimbor
