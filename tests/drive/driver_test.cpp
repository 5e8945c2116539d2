/*
 * Sends the driver lines of text and checks its replies against the screen and the button. Each
 * Run carries out one command and answers with a JSON object whose ok tells whether it worked. The
 * driver works on a temporary catalogue that the tests fill with templates.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include "engine/input/button.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"

namespace quimbor {
namespace {

// A catalogue with one template: a red button of 100 x 50 whose centre is 200 right of and 100 above the middle.
class DriverTest : public testing::Test {
protected:
    // The members are made before this body, so the driver starts on an empty catalogue and must
    // find the template when a command asks for it.
    DriverTest() {
        WriteFile(folder.Path() / "prefabs/key.prefab", R"({"name": "Key", "position": [200, 100], "components": [
            {"type": "Sprite", "fields": {"size": [100, 50], "color": "#FF0000"}},
            {"type": "BoxCollider", "fields": {"size": [160, 90, 1]}}, {"type": "Button"}]})");
    }

    TemporaryFolder folder;
    Driver driver{{.catalogue = folder.Path()}};
};

TEST_F(DriverTest, TreeTapAndShotAgreeOnWhereThingsAre) {
    ASSERT_EQ(driver.Run("spawn Key")["ok"], true);
    const Reply key = driver.Run("tree Key")["nodes"][0];
    // Screen y runs downwards from the top: the centre is (640 + 200, 360 - 100) = (840, 260), and
    // half of 100 x 50 off it gives (790, 235).
    EXPECT_EQ(key["rect"], Reply({790, 235, 100, 50}));
    EXPECT_EQ(key["touchable"], true);
    EXPECT_EQ(key["touch"], Reply({760, 215, 160, 90})) << "a finger hits more than is drawn";

    int clicks = 0;
    Scene::Get("Key")->Get<Button>()->onClick = [&] { ++clicks; };
    // One click of three: the first tap misses, at the height that a y running upwards would give,
    // and the drag ends off the key.
    for (const char* line : {"tap 840 460", "drag 840 260 100 100 0.2", "tap 795 240"}) driver.Run(line);
    EXPECT_EQ(clicks, 1);

    const std::filesystem::path file = folder.Path() / "a shot.png";
    driver.Run("wait 1");
    EXPECT_THAT(driver.Run("shot " + file.string())["errors"], testing::IsEmpty());
    EXPECT_EQ(Bitmap::ReadPng(file).At(795, 240), (Pixel{255, 0, 0, 255}));
}

TEST_F(DriverTest, BadCommandsAreRefusedAndTakeNoTime) {
    for (const char* line : {"dance", " ", "tap 1", "tap 1 x", "wait -1", "wait nan", "wait 1e30", "heard all",
                             "tree Nobody", "scene Nowhere", "spawn ../x", "shot /dev/null/x.png"}) {
        const Reply reply = driver.Run(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_TRUE(reply.contains("error")) << line;
    }
    // The clock shows just this wait, so none of the refused lines moved it.
    EXPECT_EQ(driver.Run("wait 1.5").dump(), R"({"ok":true,"time":1.5,"errors":[]})");
}

TEST_F(DriverTest, VerifyNamesEveryFaultyTemplate) {
    EXPECT_EQ(driver.Run("verify")["verified"], 1);
    WriteFile(folder.Path() / "_scenes/bad.prefab",
              R"({"name": "Bad", "components": [{"type": "Sprite", "source": "a.yaml:3", "fields": {"image": "x"}}]})");
    const Reply reply = driver.Run("verify");
    EXPECT_EQ(reply["ok"], false);
    EXPECT_THAT(reply["errors"].dump(), testing::HasSubstr("a.yaml:3"));
}

}  // namespace
}  // namespace quimbor
