#include "core/globals.h"
#include "engine/platform/device.h"
#include "engine/render/bitmap.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "support/files.h"
#include "worlds/world08/road02/poster_aids.h"

namespace quimbor {
namespace {

namespace fs = std::filesystem;
using enum Globals::ACTIVITY_STATES;
using W08Aids::PosterImagePicker;
using W08Aids::SavePosterToFile;
using W08Aids::SloganPicker;

constexpr Vec2 kHome{-296.2653f, -30.755316f};

// The slogan poster: the board on which the child makes her poster, and the screen that saves ready-made ones.
class SloganPosterTest : public GameTest {
protected:
    Pupil Board() {
        Pupil pupil = Open("W08R02A02");
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.At("Board")->Active() && pupil.State() == GAME; }, 60));
        return pupil;
    }

    // Past the board, as a good pupil, until the posters wait.
    Pupil SaveScreen() {
        Pupil pupil = Board();
        const Player& player = PlayerOf("W08R02A02");
        EXPECT_TRUE(pupil.WaitUntil(
            [&] {
                if (pupil.At("Save")->Active()) return pupil.State() == GAME;
                if (pupil.State() == GAME) player.turn(pupil);
                return false;
            },
            60));
        return pupil;
    }

    static Ref<PosterImagePicker> Picture(Pupil& pupil) { return pupil.At("Board/Picture")->Get<PosterImagePicker>(); }
    static Ref<SloganPicker> Slogan(Pupil& pupil) { return pupil.At("Board/Slogan")->Get<SloganPicker>(); }
    static Ref<SavePosterToFile> Saver(Pupil& pupil) { return pupil.At("Save/Posters")->Get<SavePosterToFile>(); }
    static std::string Shown(Pupil& pupil) { return pupil.At("Save/Saving/Text")->Get<RichText>()->text; }

    // Taps the poster in the middle of the strip and waits until the screen tells how its saving went.
    static std::string SaveShownPoster(Pupil& pupil, const std::string& name) {
        pupil.Tap(pupil.At("Save/Posters/Strip/" + name));
        EXPECT_TRUE(pupil.WaitUntil([&] { return Shown(pupil).find("Guardando") == std::string::npos; }, 10));
        std::string result = Shown(pupil);
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 10));
        return result;
    }

    // Presses Done and waits for the board's answer.
    static void PressDone(Pupil& pupil) {
        pupil.Tap(pupil.At("Board/Done"));
        pupil.WaitUntil([&] { return pupil.State() == GAME || pupil.At("Save")->Active(); }, 20);
    }
};

TEST_F(SloganPosterTest, DoneWantsBothAPictureAndASlogan) {
    Pupil pupil = Board();
    PressDone(pupil);
    EXPECT_EQ(pupil.Activity()->Score(), 0);
    EXPECT_EQ(CountHeard(pupil.Heard(), "too_soon"), 1);

    // A slogan alone, and then a picture whose slogan was erased, are both refused.
    pupil.Tap(pupil.At("Board/Slogan/Next"));
    PressDone(pupil);
    pupil.Tap(pupil.At("Board/Slogan/EraseSlogan"));
    pupil.Tap(pupil.At("Board/Picture/Choice1"));
    PressDone(pupil);
    EXPECT_EQ(CountHeard(pupil.Heard(), "too_soon"), 3);
    EXPECT_TRUE(pupil.At("Board/Done")->Active());
    EXPECT_FALSE(pupil.At("Save")->Active());

    // From no slogan, back goes to the last.
    pupil.Tap(pupil.At("Board/Slogan/Previous"));
    EXPECT_EQ(Slogan(pupil)->_SelectedSlogan, 4);
    EXPECT_EQ(Slogan(pupil)->_TargetText->text, "Reciclando, reciclando... vamos avanzando");
    PressDone(pupil);
    EXPECT_EQ(CountHeard(pupil.Heard(), "genial_slogan"), 1);
    EXPECT_TRUE(pupil.At("Save")->Active());
    EXPECT_EQ(pupil.Activity()->Score(), 16);
}

TEST_F(SloganPosterTest, TheSloganTakesItsSizeAndColour) {
    Pupil pupil = Board();
    const Ref<SloganPicker> slogan = Slogan(pupil);
    pupil.Tap(pupil.At("Board/Slogan/Next"));
    EXPECT_EQ(slogan->_PreviewText->text, "A reciclar, a reciclar, ¡muchos árboles vamos a salvar!");
    for (const float size : {36, 39, 42, 33}) {
        pupil.Tap(pupil.At("Board/Slogan/Letters"));
        EXPECT_EQ(slogan->_TargetText->size, size);
    }
    pupil.Tap(pupil.At("Board/Slogan/Colours"));
    pupil.Tap(pupil.At("Board/Slogan/Colours"));
    EXPECT_EQ(slogan->_TargetText->color, (Color{0, 0.39607844f, 0.7764706f, 1}));
    pupil.Tap(pupil.At("Board/Slogan/EraseSlogan"));
    EXPECT_EQ(slogan->_TargetText->text, "");
    EXPECT_EQ(slogan->_PreviewText->text, "Elige un eslogan");
}

TEST_F(SloganPosterTest, ThePictureGrowsTurnsAndIsDragged) {
    Pupil pupil = Board();
    const Ref<PosterImagePicker> picture = Picture(pupil);
    const Ref<Node> chosen = picture->_TargetTransform;
    pupil.Tap(pupil.At("Board/Picture/Choice3"));
    ASSERT_TRUE(picture->HasPicture());

    // Dragged away, it comes home again when resized.
    pupil.Swipe(kHome, kHome + Vec2(120, 60));
    pupil.Wait(0.2);
    EXPECT_NEAR(chosen->Position().x, kHome.x + 120, 2);
    EXPECT_NEAR(chosen->Position().y, kHome.y + 60, 2);
    for (const float scale : {0.625f, 0.85f, 1.0f, 0.5f}) {
        pupil.Tap(pupil.At("Board/Picture/Bigger"));
        EXPECT_FLOAT_EQ(chosen->localScale.x, scale);
    }
    EXPECT_NEAR(glm::distance(Vec2(chosen->Position()), kHome), 0, 0.01f);

    for (int turns = 1; turns <= 3; ++turns) pupil.Tap(pupil.At("Board/Picture/Turn"));
    EXPECT_NEAR(glm::degrees(glm::angle(chosen->localRotation)), 60, 0.1f);

    // Erasing leaves the picture's place, size and turn, and takes it away.
    pupil.Swipe(kHome, kHome + Vec2(-50, 0));
    pupil.Tap(pupil.At("Board/Picture/ErasePicture"));
    EXPECT_FALSE(picture->HasPicture());
    EXPECT_NEAR(chosen->Position().x, kHome.x - 50, 2);
    EXPECT_FLOAT_EQ(chosen->localScale.x, 0.5f);
}

TEST_F(SloganPosterTest, ASavedPosterIsAPngOfThePoster) {
    Pupil pupil = SaveScreen();
    const fs::path folder = Device::PicturesFolder() / "Pindaral";
    const fs::path file = folder / "Poster1.png";
    const std::string shown = SaveShownPoster(pupil, "Poster1");
    EXPECT_EQ(shown, "Póster guardado en: " + file.string());

    const Bitmap saved = Bitmap::ReadPng(file);
    const Texture& poster = Saver(pupil)->_OpSprites.at(0)->texture;
    EXPECT_EQ(saved.Width(), poster.Width());
    EXPECT_EQ(saved.Height(), poster.Height());
    EXPECT_EQ(saved.Pixels(), poster.Pixels().Pixels());

    // Saved again, the file is left as it was; and no unfinished file stays beside it.
    WriteFile(file, "mine");
    EXPECT_EQ(SaveShownPoster(pupil, "Poster1"), shown);
    EXPECT_EQ(ReadFile(file), "mine");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(SloganPosterTest, TheStripWrapsRoundAtBothEnds) {
    Pupil pupil = SaveScreen();
    const Ref<Node> strip = pupil.At("Save/Posters/Strip");
    const float start = strip->Position().x;
    ASSERT_FLOAT_EQ(start, 3690);
    // Past the first poster comes the last, and past the last the first.
    pupil.Tap(pupil.At("Save/Posters/Left"));
    EXPECT_FLOAT_EQ(strip->Position().x, -3690);
    pupil.Tap(pupil.At("Save/Posters/Right"));
    EXPECT_FLOAT_EQ(strip->Position().x, 3690);
    pupil.Tap(pupil.At("Save/Posters/Right"));
    EXPECT_FLOAT_EQ(strip->Position().x, 3690 - 922.5f);
    EXPECT_EQ(SaveShownPoster(pupil, "Poster2").find("Póster guardado en: "), 0);
    EXPECT_TRUE(fs::exists(Device::PicturesFolder() / "Pindaral" / "Poster2.png"));
}

TEST_F(SloganPosterTest, APicturesFolderThatCannotHoldTheFolderIsReported) {
    // A file where the pictures folder should be: not even the owner can make a folder under it.
    const fs::path notAFolder = dataFolder.Path() / "pictures";
    WriteFile(notAFolder, "");
    driver.reset();
    driver.emplace(
        DriverOptions{.catalogue = QUIMBOR_CATALOGUE, .dataFolder = dataFolder.Path(), .picturesFolder = notAFolder});
    Pupil pupil = SaveScreen();
    EXPECT_EQ(SaveShownPoster(pupil, "Poster1"), "Directorio 'Pindaral' no pudo ser creado.");
    EXPECT_TRUE(fs::is_regular_file(notAFolder));
    // The screen stays, and Done still ends the activity.
    pupil.Tap(pupil.At("Save/Posters/SaveDone"));
    EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 10));
    EXPECT_EQ(pupil.Activity()->Score(), 16);
}

}  // namespace
}  // namespace quimbor
