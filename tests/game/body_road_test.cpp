/*
 * Plays the quizzes, the riddles and the word-matching game about the body, and checks what a
 * touch reads aloud, what it paints and what it scores. Begin opens a slot and stops at the first
 * silent turn; from there a test acts through taps, drags or the slot's player and calls Await
 * before the next turn. Silence matters as much as the state, because a voice may still be
 * speaking when the game already takes input. The fixture holds one pupil at a time, and Begin
 * must run before it is used.
 */
#include "engine/collision/physics.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "worlds/world01/road03/body_quiz.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

class BodyRoadTest : public GameTest {
protected:
    // At the first turn, in silence.
    void Begin(const std::string& slot) {
        pupil.emplace(Open(slot));
        // This slot waits for the user before its game starts; one turn of its player gets past
        // that step.
        if (slot == "W01R03A05") {
            Await(WAIT_FOR_USER);
            PlayerOf(slot).turn(*pupil);
        }
        Await(GAME);
    }

    // On a timeout the ASSERT marks the test as failed but returns only from this helper; the
    // calling test runs on.
    void Await(Globals::ACTIVITY_STATES state) {
        ASSERT_TRUE(pupil->WaitUntil([&] { return pupil->State() == state && !Utils::LiveAudios(); }, 60));
    }

    // Judges by the first character alone: it is painted when its colour differs from the text's
    // own. The text must not be empty.
    bool IsPainted(std::string_view path) const {
        const Ref<RichText> text = pupil->At(path)->Get<RichText>();
        return text->Character(0).colors.front() != text->color;
    }

    // Empty until Begin fills it, since each test chooses its own slot.
    std::optional<Pupil> pupil;
};

TEST_F(BodyRoadTest, TouchingAWordsLettersReadsItAndIsNoAnswer) {
    Begin("W01R03A01");
    const Ref<RichText> word = pupil->At("BtnGreen/Txt")->Get<RichText>();
    pupil->TapAt(word->node->Position());
    // Waits for the reading to end. The paint must outlast the voice, then be gone one second
    // later, as the checks below require.
    pupil->WaitUntil([] { return !Utils::LiveAudios(); }, 3);
    EXPECT_EQ(Utils::NormalizeString(pupil->Heard().back().words), Utils::NormalizeString(word->PlainText()));
    EXPECT_TRUE(IsPainted("BtnGreen/Txt"));
    EXPECT_EQ(pupil->State(), GAME);
    pupil->Wait(1);
    EXPECT_FALSE(IsPainted("BtnGreen/Txt"));
}

TEST_F(BodyRoadTest, ATickShowsOnlyOnTheButtonOfARightAnswer) {
    Begin("W01R03A01");
    // Names the buttons that have a visible tick anywhere in their tree. It looks afresh at each
    // call, so it serves before the answer, after it and at the next turn.
    const auto ticked = [&] {
        Strings buttons;
        for (const auto* button : {"BtnBlue", "BtnGreen", "BtnOrange", "BtnYellow"}) {
            for (const Ref<Sprite>& sprite : pupil->At(button)->GetAllInTree<Sprite>()) {
                if (sprite->visible && sprite->Name() == "button_yes") buttons.emplace_back(button);
            }
        }
        return buttons;
    };
    EXPECT_THAT(ticked(), testing::IsEmpty());
    // The picture carries the name of the body part, so it can be compared with the word on the
    // ticked button. It is read before the turn, as the next question may change it.
    const std::string shown = pupil->At("ImgPlaceholder")->Get<Sprite>()->Name();
    PlayerOf("W01R03A01").turn(*pupil);
    ASSERT_EQ(ticked().size(), 1);
    EXPECT_EQ(pupil->At(ticked().at(0) + "/Txt")->Get<RichText>()->PlainText(), shown);
    Await(GAME);
    EXPECT_THAT(ticked(), testing::IsEmpty());

    pupil.emplace(Open("W01R03A01", Pupil::Skill::Bad));
    Await(GAME);
    PlayerOf("W01R03A01").turn(*pupil);
    EXPECT_THAT(ticked(), testing::IsEmpty());
}

// In all the questions of both quizzes, the four choices never hold two parts that look alike.
TEST_F(BodyRoadTest, NoQuestionOffersTwoPartsThatLookAlike) {
    for (const std::string slot : {"W01R03A01", "W01R03A02"}) {
        Begin(slot);
        for (int question = 0; question < 8; ++question) {
            Await(GAME);
            Strings offered;
            for (const auto* button : {"BtnBlue", "BtnGreen", "BtnOrange", "BtnYellow"}) {
                // The first quiz offers words and the second pictures; in both cases the name of
                // the part is collected.
                offered.push_back(slot == "W01R03A01"
                                      ? pupil->At(button + std::string("/Txt"))->Get<RichText>()->PlainText()
                                      : pupil->At(button + std::string("/Img"))->Get<Sprite>()->Name());
            }
            // The loops also pair each name with itself, so LookAlike has to return false for
            // equal names.
            for (const std::string& one : offered) {
                for (const std::string& other : offered) EXPECT_FALSE(LookAlike(one, other)) << one << ", " << other;
            }
            PlayerOf(slot).turn(*pupil);
        }
    }
}

TEST_F(BodyRoadTest, TheWordIsReadAgainOnlyInSilenceAndAnAnswerEndsTheReading) {
    Begin("W01R03A02");
    const size_t heard = pupil->Heard().size();
    pupil->Tap(pupil->At("TextoCuerpo"));
    pupil->Tap(pupil->At("TextoCuerpo"));
    // Two taps add one clip: the second falls into the reading begun by the first and is ignored.
    EXPECT_EQ(pupil->Heard().size(), heard + 1);
    PlayerOf("W01R03A02").turn(*pupil);
    pupil->Wait(0.3);
    EXPECT_FALSE(IsPainted("TextoCuerpo"));
}

TEST_F(BodyRoadTest, TheButterflyLandsOnEachAnswerAndHalvesItsWorth) {
    Begin("W01R03A03");
    for (int riddle = 0; riddle < 4; ++riddle) {
        Await(GAME);
        // Touching the hair is the way to call the butterfly. Its perch is read after its clip has
        // started, and the answer is tapped there once the turn is open again.
        pupil->TapAt(pupil->At("Nino/Pelo")->Child(0)->Position());
        ASSERT_TRUE(pupil->WaitUntil([&] { return pupil->Heard().back().key.ends_with("/mariposa"); }, 10));
        const Vec2 perch = pupil->At("Nino/Mariposa")->Position();
        Await(GAME);
        pupil->TapAt(perch);
        // Each riddle solved with this help adds two points, so the score goes 2, 4, 6, 8.
        EXPECT_EQ(pupil->Activity()->ScoreEncapsulation(), 2 * (riddle + 1));
    }
}

// The small nose between the eyes and the mouth answers a finger anywhere on its round, and the middle of each eye and
// of the mouth is still theirs.
TEST_F(BodyRoadTest, TheNoseTakesAFingerAndLeavesTheEyesAndTheMouthTheirs) {
    Begin("W01R03A03");
    // Touch areas are children of the part they belong to, so the parent's name tells which part a
    // finger reaches; a point on nothing gives an empty name.
    const auto partAt = [](Vec2 point) {
        const Ref<Collider2D> nearest = Physics2D::OverlapPoint(point);
        return nearest ? nearest->node->Parent()->name : "";
    };
    const Vec2 nose = pupil->At("Nino/Nariz/Touch0")->Position();
    // The centre, four points 24 away along the axes and two diagonal ones at about 22.6, all
    // within a round at least 50 high.
    for (const Vec2 offset :
         {Vec2(0, 0), Vec2(0, 24), Vec2(0, -24), Vec2(24, 0), Vec2(-24, 0), Vec2(16, 16), Vec2(-16, -16)}) {
        EXPECT_EQ(partAt(nose + offset), "Nariz") << offset.x << ", " << offset.y;
    }
    EXPECT_GE(pupil->At("Nino/Nariz/Touch0")->Get<Collider2D>()->WorldBounds().Flat().Size().y, 50);
    // The middles of the two eyes and of the mouth, measured from the nose.
    for (const Vec2 middle : {Vec2(-40, 20), Vec2(35, 25), Vec2(0, -32)}) EXPECT_NE(partAt(nose + middle), "Nariz");
}

TEST_F(BodyRoadTest, TheButterflysPointsAreOnTheScreenNotOnTheFigure) {
    Begin("W01R03A03");
    // Shifts the figure so that its own coordinates and the screen's no longer agree. The perches
    // hang under "Flights" and do not move with it, so a point taken relative to the figure would
    // be 40 off.
    Utils::AddX(pupil->At("Nino"), 40);
    pupil->TapAt(pupil->At("Nino/Pelo")->Child(0)->Position());
    ASSERT_TRUE(pupil->WaitUntil([&] { return pupil->Heard().back().key.ends_with("/mariposa"); }, 10));

    const std::string riddle = pupil->At("TextoCuerpo/Texto")->Get<RichText>()->PlainText();
    // The riddles come in no fixed order here, so a word found in the text tells which part is
    // asked and which perch to expect.
    const StringMap partsByClue{{"dormir", "Ojos"}, {"palitos", "Dedos"}, {"cojo", "Pies"}, {"escucho", "Orejas"}};
    const auto clue = std::ranges::find_if(
        partsByClue, [&](const auto& entry) { return riddle.find(entry.first) != std::string::npos; });
    ASSERT_NE(clue, partsByClue.end());
    EXPECT_EQ(Vec2(pupil->At("Nino/Mariposa")->Position()),
              Vec2(pupil->At("Flights/" + clue->second + "/Perch")->Position()));
}

TEST_F(BodyRoadTest, ARiddleReadAgainDoesNotSilenceTheAnswerThatFollows) {
    Begin("W01R03A03");
    pupil->Tap(pupil->At("TextoCuerpo"));
    pupil->Wait(1);
    pupil->Tap(pupil->At("TextoCuerpo"));
    pupil->Wait(3);
    EXPECT_TRUE(IsPainted("TextoCuerpo/Texto"));
    Await(GAME);
    // The reading's paint is cleared about a second after its voice ends. Answering 0.7 into that
    // second and listening for 0.3 more covers the moment of clearing, which must not cut off the
    // answer's voice.
    pupil->Wait(0.7);
    PlayerOf("W01R03A03").turn(*pupil);
    // A false result means that there was no silent moment in that time.
    EXPECT_FALSE(pupil->WaitUntil([] { return !Utils::LiveAudios(); }, 0.3));
}

TEST_F(BodyRoadTest, OnlyADropOnAnotherWordsBoxCostsAPoint) {
    Begin("W01R03A05");
    const Ref<Node> card = pupil->At("Juego/Palabras/Mano");
    const Vec2 home = card->Position();
    const auto box = [&](std::string_view word) { return Vec2(pupil->At("Juego/Recuadros")->Child(word)->Position()); };
    pupil->Tap(card);
    EXPECT_EQ(pupil->Heard().back().words, "mano");
    pupil->TapAt(box("Pie"));
    EXPECT_EQ(pupil->Heard().back().words, "pie");

    // Two drops on no box, in the middle of the screen and 90 beside the right one, and two on the
    // boxes of other words. After each the card must fly back to exactly where it started.
    for (const Vec2 place : {Vec2(0), box("Cabeza"), box("Mano") + Vec2(90, 0), box("Ojo")}) {
        pupil->Drag(card, place);
        pupil->Wait(1.2);
        Await(GAME);
        EXPECT_EQ(Vec2(card->Position()), home);
    }
    // A drop 40 to the side of its own box is still accepted. The card is worth one point after
    // the four failed drops.
    pupil->Drag(card, box("Mano") + Vec2(40, 10));
    EXPECT_EQ(pupil->Activity()->ScoreEncapsulation(), 1);
}

}  // namespace
}  // namespace quimbor
