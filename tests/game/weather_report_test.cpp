#include "drive/scene_report.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

// By city: where the frame lands, the weather of its report, and the report's clip.
const std::vector<Vec2> kPlaces{{262, 215}, {256, 135},  {268, -105}, {272, 55},
                                {262, -25}, {238, -185}, {331, -262}, {170, 165}};
const Strings kWeathers{"soleado", "lluvia", "tormenta", "nublado", "seminublado", "viento", "nieve", "niebla"};
const Strings kReports{"antofagasta", "valparaiso", "osorno", "santiago", "temuco", "chiloe", "puntaarenas", "rapanui"};

class WeatherReportTest : public GameTest {
protected:
    void SetUp() override { AwaitOpenTurn(pupil); }

    Ref<Node> Frame() const { return pupil.At("Frame"); }
    Ref<Node> Symbol(const std::string& weather) const { return pupil.At("Drags/" + weather); }
    Ref<Node> Report() const { return pupil.At("DragFrame/TextFrame"); }
    bool Dragging() const { return pupil.Activity()->node->Get<IDragDrop2dTK>()->enable; }
    int Score() const { return pupil.Activity()->ScoreEncapsulation(); }

    // The city under the frame.
    int City() const {
        const Vec2 at(Frame()->Position());
        return static_cast<int>(std::ranges::min_element(kPlaces, {}, [&](Vec2 p) { return glm::distance(p, at); }) -
                                kPlaces.begin());
    }
    std::string Right() const { return kWeathers.at(City()); }
    std::string Wrong() const { return kWeathers.at((City() + 1) % kWeathers.size()); }

    void Drop(const std::string& weather) { pupil.Drag(Symbol(weather), Frame()); }
    // Until the next city's report has been read, or the game has ended.
    void AwaitNextCity(int city) {
        ASSERT_TRUE(pupil.WaitUntil(
            [&] { return pupil.Done() || (pupil.State() == IBaseGameLogic::GAME && City() != city); }, 40));
    }

    Pupil pupil = Open("W07R02A02");
};

// The frame is 120 across and a dot 20: a frame on one city must not take in the dot of another.
TEST_F(WeatherReportTest, EachFrameHoldsOneCity) {
    for (size_t city = 0; city < kPlaces.size(); ++city) {
        const Vec2 dot(pupil.At("Cities/City" + std::to_string(city))->Position());
        EXPECT_LT(glm::distance(dot, kPlaces[city]), 1) << city;
        for (size_t other = 0; other < kPlaces.size(); ++other) {
            if (other == city) continue;
            const Vec2 apart = glm::abs(Vec2(pupil.At("Cities/City" + std::to_string(other))->Position()) - dot);
            EXPECT_GT(std::max(apart.x, apart.y), 70) << city << " holds " << other;
        }
    }
}

struct CityCase {
    std::string name;
    // R for the right symbol, W for a wrong one.
    std::string drops;
    int score;
};

class CityScoreTest : public WeatherReportTest, public testing::WithParamInterface<CityCase> {};

TEST_P(CityScoreTest, ACityGivesWhatIsLeftOfItsTwoPoints) {
    const int city = City();
    for (const char drop : GetParam().drops) {
        AwaitOpenTurn(pupil);
        ASSERT_EQ(City(), city);
        Drop(drop == 'R' ? Right() : Wrong());
        pupil.Wait(0.1);
    }
    AwaitNextCity(city);
    EXPECT_EQ(Score(), GetParam().score);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_good"), GetParam().drops.back() == 'R' ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Drops, CityScoreTest,
                         testing::Values(CityCase{"RightAtOnce", "R", 2}, CityCase{"RightAfterAMiss", "WR", 1},
                                         CityCase{"TwoMisses", "WW", 0}),
                         [](const auto& info) { return info.param.name; });

// While an answer is told nothing is judged and dragging stays off, even for a drop that the drag widget reports
// then, as it would for a symbol let go at that moment: a city counts once.
TEST_F(WeatherReportTest, NothingIsJudgedWhileAnAnswerIsTold) {
    const int city = City();
    const std::string right = Right(), other = Wrong();
    Drop(other);
    // As soon as she may, she drops the right one while the wrong one may still be on its way.
    ASSERT_TRUE(pupil.WaitUntil([&] { return Dragging(); }, 10));
    Drop(right);
    ASSERT_EQ(pupil.State(), IBaseGameLogic::CORRECT);
    // The placed symbol itself, reported in the frame again.
    const Ref<Node> placed = Symbol(right);
    placed->SetPosition({Vec2(Frame()->Position()), placed->Position().z});
    pupil.Activity()->node->Get<IDragDrop2dTK>()->OnDropCallback(placed, std::vector<Ref<Node>>{Frame()});
    bool reopened = false;
    while (pupil.State() != IBaseGameLogic::GAME && !pupil.Done()) {
        reopened |= Dragging();
        // She tries the other symbol on the frame as well.
        if (IsTouchable(*Symbol(other))) pupil.Drag(Symbol(other), Frame(), 0.2);
        pupil.Wait(0.05);
    }
    EXPECT_FALSE(reopened);
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_good"), 1);
    EXPECT_NE(City(), city);
    // The next city's report is read once, and its turn waits.
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity02/" + kReports.at(City())), 1);
}

TEST_F(WeatherReportTest, ATapSaysTheWeatherAndAStrayDropCostsNothing) {
    const std::string right = Right();
    const Vec3 home = Symbol(right)->Position();
    pupil.Tap(Symbol(right));
    pupil.Wait(0.1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity02/" + right), 1);
    AwaitOpenTurn(pupil, 1.2);
    // Onto the report, which takes no symbol.
    pupil.Drag(Symbol(right), Report());
    pupil.Wait(1.3);
    EXPECT_LT(glm::distance(Symbol(right)->Position(), home), 1);
    EXPECT_TRUE(Dragging());
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 0);
    const int city = City();
    Drop(right);
    AwaitNextCity(city);
    EXPECT_EQ(Score(), 2);
}

TEST_F(WeatherReportTest, ASecondMissHidesThatSymbolAndBlinksTheRightOne) {
    const int city = City();
    const std::string wrong = Wrong();
    const Vec3 home = Symbol(wrong)->Position();
    Drop(wrong);
    AwaitOpenTurn(pupil, 0.5);
    Drop(wrong);
    const Ref<Sprite> highlight = pupil.At("Highlight")->Get<Sprite>();
    ASSERT_TRUE(pupil.WaitUntil([&] { return highlight->visible; }, 5));
    EXPECT_FALSE(Symbol(wrong)->Get<Renderer>()->visible);
    EXPECT_EQ(highlight->Name(), "highlight" + std::to_string(city + 1));
    EXPECT_LT(glm::distance(Vec2(pupil.At("Highlight")->Position()), Vec2(Symbol(kWeathers.at(city))->Position())), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity02/solution"), 1);
    AwaitNextCity(city);
    EXPECT_FALSE(highlight->visible);
    EXPECT_TRUE(Symbol(wrong)->Get<Renderer>()->visible);
    EXPECT_LT(glm::distance(Symbol(wrong)->Position(), home), 1);
    EXPECT_TRUE(IsTouchable(*Symbol(wrong)));
}

TEST_F(WeatherReportTest, PressingTheReportReadsItAgainOnlyFromItsSecondLetter) {
    const std::string report = "activity02/" + kReports.at(City());
    const Ref<RichText> text = Report()->Get<RichText>();
    pupil.TapAt(text->CharacterRect(0).Center());
    // Beside the letters, inside the report's frame.
    pupil.TapAt(Vec2(Report()->Position()) + Vec2(285, -85));
    pupil.Wait(0.5);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME);
    EXPECT_EQ(CountHeard(pupil.Heard(), report), 1);

    pupil.TapAt(text->CharacterRect(3).Center());
    pupil.Wait(0.5);
    EXPECT_NE(pupil.State(), IBaseGameLogic::GAME);
    EXPECT_FALSE(Dragging());
    EXPECT_EQ(CountHeard(pupil.Heard(), report), 2);
    AwaitOpenTurn(pupil);
    EXPECT_TRUE(Dragging());
}

TEST_F(WeatherReportTest, EachCityComesOnceAndNeverInItsOwnTurn) {
    std::vector<int> cities;
    while (!pupil.Done()) {
        const int city = City();
        cities.push_back(city);
        if (city == 7) EXPECT_THAT(Report()->Get<RichText>()->text, testing::StartsWith("En Isla de Pascua "));
        Drop(Right());
        AwaitNextCity(city);
    }
    ASSERT_EQ(cities.size(), kPlaces.size());
    for (size_t turn = 0; turn < cities.size(); ++turn) EXPECT_NE(cities[turn], static_cast<int>(turn));
    std::ranges::sort(cities);
    EXPECT_EQ(std::ranges::adjacent_find(cities), cities.end());
    EXPECT_EQ(Score(), 16);
}

TEST_F(WeatherReportTest, NothingUnderTheExitDialogIsJudged) {
    const std::string right = Right();
    const Vec3 home = Symbol(right)->Position();
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    // By hand, since the dialog covers the map.
    pupil.Press(Vec2(home));
    for (float f = 0.1f; f <= 1; f += 0.1f) pupil.Move(Lerp(Vec2(home), Vec2(Frame()->Position()), f));
    pupil.Release();
    pupil.TapAt(Report()->Get<RichText>()->CharacterRect(3).Center());
    pupil.Wait(2);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity02/" + kReports.at(City())), 1);
    EXPECT_LT(glm::distance(Symbol(right)->Position(), home), 1);
    pupil.Tap(pupil.At("CancelBttn"));
    AwaitOpenTurn(pupil, 0.5);
    const int city = City();
    Drop(right);
    AwaitNextCity(city);
    EXPECT_EQ(Score(), 2);
}

}  // namespace
}  // namespace quimbor
