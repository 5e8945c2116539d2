/*
 * Drives the login form as a pupil would, with taps and typing sent through the input queue. The
 * form is built from a small prefab, and its effect is read from the manager and from the server's
 * stored results.
 */
#include "content/prefab/prefab.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "login/school_fixture.h"
#include "login/velmoria_fb.h"

namespace quimbor {
namespace {

// The fields and buttons stand 100 apart and are 80 high, so a tap at the middle of one cannot
// touch its neighbour.
constexpr auto kForm = R"(
prefabs:
  Form:
    Ingresar: {inputUser: NameInput, inputPass: Password, buttonIngresar: Enter, buttonGuardarEnServer: Upload}
    QuibLoginLogic: {}
    children:
      Camera: {tag: MainCamera, Camera: {}}
      "${field}":
        for: {field: [NameInput, Password]}
        position: [0, "${200 - 100 * i}"]
        Sprite: {size: [400, 80]}
        InputField: {label: Label}
        children: {Label: {RichText: {}}}
      "${button}":
        for: {button: [Enter, Upload]}
        position: [0, "${-100 * i}"]
        Sprite: {size: 80}
        Button: {}
)";

class TypedLoginTest : public SchoolTest {
protected:
    void Tap(const char* name, const std::string& thenType = "") {
        InputQueue::Press(Camera::Main()->WorldToScreen(Scene::Get(name)->Position()));
        InputQueue::Release();
        // The field needs a few frames to take the tap before any text arrives.
        Step(3);
        if (!thenType.empty()) InputQueue::Type(thenType);
        Pass(1);
    }
};

TEST_F(TypedLoginTest, TheFormLogsInAndUploadsWhatWaits) {
    const Ref<Node> form =
        Prefab(nlohmann::ordered_json::parse(content::ExpandPrefabs(kForm).at(0).second)).Instantiate();
    Tap("NameInput", "Ñusta");
    Tap("Password", "-pato-");
    form->Send("CambiarTexto");
    Tap("Enter");
    ASSERT_TRUE(Manager()->IsUserLoggedIn());

    StopServer();
    Finish(CodigoActividadKVT::MW01R01A01, 16);
    // Past the ten seconds between uploads, so that the tap on Upload can send the result at once.
    Pass(11);
    StartServer();
    Tap("Upload");
    EXPECT_THAT(StoredResults(), testing::ElementsAre("ñusta MW01R01A01 16"));
}

TEST_F(TypedLoginTest, AReadOfTheUsageLogThatTheServerRefusesIsAFailure) {
    std::string outcome;
    // The two words tell a refusal from an answer, and an empty outcome would mean that neither
    // callback ran.
    VelmoriaFB::Request("W01R01A01", [&](const std::string&) { outcome = "read"; }, [&] { outcome = "failed"; });
    Pass(1);
    EXPECT_EQ(outcome, "failed");
}

}  // namespace
}  // namespace quimbor
