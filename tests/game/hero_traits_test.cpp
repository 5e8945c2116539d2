#include <algorithm>

#include "core/utils/text.h"
#include "engine/collision/collider.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;

// The hero traits: the hero of the ducks' tale, then six conclusions about the two ducks, each with a gap.
class HeroTraitsTest : public GameTest {
protected:
    static std::vector<Ref<Node>> Cards() { return Scene::Find("Drags")->Children(); }
    static std::string WordOf(Ref<Node> card) { return card->Child(0)->Get<RichText>()->text; }
    static Ref<Node> Card(std::string_view word) {
        for (const Ref<Node>& card : Cards()) {
            if (WordOf(card) == word) return card;
        }
        return nullptr;
    }
    static Ref<Node> Duck(std::string_view name) { return Scene::Find("IntroContainer/DuckSelection")->Child(name); }
    static Ref<Node> Sentence() { return Scene::Find("TextRectangle/Text"); }
    static std::string Picture() { return Scene::Find("Frame/SpriteImage")->Get<Sprite>()->Name(); }
    static bool CardsOpen(Pupil& pupil) { return pupil.State() == GAME && !pupil.Touchable("Drags").empty(); }

    // The right word of the conclusion shown now, known from its picture and its verb.
    static std::string RightWord() {
        const std::string picture = Picture();
        if (picture == "relato9") {
            return Sentence()->Get<RichText>()->text.find("no son") != std::string::npos ? "rencorosos" : "solidario";
        }
        return std::map<std::string, std::string>{
            {"relato6", "trabajador"}, {"relato3", "irresponsable"}, {"relato5", "violento"}, {"relato4", "envidioso"}}
            .at(picture);
    }
    static Ref<Node> WrongCard() {
        for (const Ref<Node>& card : Cards()) {
            if (WordOf(card) != RightWord()) return card;
        }
        return nullptr;
    }

    // Past the hero, tapped at once, to the first conclusion's cards.
    Pupil ToTheSentences(unsigned seed = 1) {
        Restart(seed);
        Pupil pupil = Open("W08R01A02");
        AwaitOpenTurn(pupil, 0, 60);
        pupil.Tap(Duck("Vovaroza"));
        EXPECT_TRUE(pupil.WaitUntil([&] { return CardsOpen(pupil); }, 90));
        return pupil;
    }
};

TEST_F(HeroTraitsTest, TheHeroEarnsFourAtOnceTwoAtTheSecondTapAndNothingAfterTwoMisses) {
    struct Case {
        std::vector<std::string> taps;
        int score;
        Strings heard;
    };
    const std::vector<Case> cases{
        {{"Vovaroza"}, 4, {"_introcorrect1"}},
        {{"Vaduvoze", "Vovaroza"}, 2, {"_mistake", "_introvillain", "quib_try_again", "_introcorrect2"}},
        {{"Vaduvoze", "Vaduvoze"}, 0, {"_mistake", "_introsolution"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.taps.size() + test.score);
        Restart(1);
        Pupil pupil = Open("W08R01A02");
        for (const std::string& duck : test.taps) {
            AwaitOpenTurn(pupil, 0, 60);
            pupil.Tap(Duck(duck));
            pupil.Wait(0.5);
        }
        ASSERT_TRUE(pupil.WaitUntil([&] { return CardsOpen(pupil); }, 90));
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), test.score);
        for (const std::string& clip : test.heard) EXPECT_EQ(CountHeard(pupil.Heard(), clip), 1) << clip;
        EXPECT_EQ(CountHeard(pupil.Heard(), "_introcorrect"), test.score > 0 ? 1 : 0);
        // The frame shows a moment of the tale, and the sentence its gap.
        EXPECT_THAT(Picture(), testing::StartsWith("relato"));
        EXPECT_THAT(Sentence()->Get<RichText>()->text, testing::HasSubstr("<sprite name=dropzone>"));
    }
}

// A card let go where it was picked up is a question: before a miss it reads its word, after one it explains it.
// Both find words with accents by their plain spelling.
TEST_F(HeroTraitsTest, ATappedCardReadsItsWordAndAfterAMissExplainsIt) {
    for (unsigned seed = 1; seed < 40; ++seed) {
        Pupil pupil = ToTheSentences(seed);
        const Ref<Node> accented = Card("cariñoso") ? Card("cariñoso") : Card("egoísta");
        if (!accented) continue;
        const std::string key = Utils::NormalizeString(WordOf(accented));
        const Vec3 home = accented->Position();
        const long before = CountHeard(pupil.Heard(), "activity02/" + key);
        pupil.Drag(accented, Vec2(home) + Vec2(8, 8));
        pupil.Wait(2);
        EXPECT_EQ(CountHeard(pupil.Heard(), "activity02/" + key), before + 1);
        EXPECT_EQ(accented->Position(), home);
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 4);

        ASSERT_TRUE(pupil.WaitUntil([&] { return CardsOpen(pupil); }, 20));
        pupil.Drag(accented, Sentence());
        ASSERT_TRUE(pupil.WaitUntil([&] { return CardsOpen(pupil); }, 20));
        EXPECT_EQ(CountHeard(pupil.Heard(), "errorwarning"), 1);
        pupil.Drag(accented, Vec2(home) + Vec2(8, -8));
        pupil.Wait(4);
        EXPECT_EQ(CountHeard(pupil.Heard(), "activity02/" + key + "exp"), 1);
        EXPECT_EQ(accented->Position(), home);
        return;
    }
    FAIL() << "no run showed a word with an accent first";
}

TEST_F(HeroTraitsTest, ACardLetGoOverNothingGoesBackAndCostsNothing) {
    Pupil pupil = ToTheSentences();
    const Ref<Node> card = WrongCard();
    const Vec3 home = card->Position();
    const size_t heard = pupil.Heard().size();
    pupil.Drag(card, Vec2(-500, -120));
    pupil.Wait(1.5);
    EXPECT_EQ(card->Position(), home);
    EXPECT_EQ(pupil.Heard().size(), heard);
    EXPECT_EQ(pupil.State(), GAME);
    // The same card on the sentence is the first miss, and still leaves 1 for the right word.
    pupil.Drag(card, Sentence());
    ASSERT_TRUE(pupil.WaitUntil([&] { return CardsOpen(pupil); }, 20));
    pupil.Drag(Card(RightWord()), Sentence());
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == INITIATING; }, 20));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 5);
}

// Two wrong words: the right card blinks where it stands while the answer is told, and the next conclusion follows.
TEST_F(HeroTraitsTest, TwoWrongWordsShowTheAnswerForNothing) {
    Pupil pupil = ToTheSentences();
    const std::string picture = Picture();
    const Ref<Node> right = Card(RightWord());
    pupil.Drag(WrongCard(), Sentence());
    ASSERT_TRUE(pupil.WaitUntil([&] { return CardsOpen(pupil); }, 20));
    pupil.Drag(WrongCard(), Sentence());
    const Ref<Node> highlight = Scene::Find("DragHighlight");
    ASSERT_TRUE(pupil.WaitUntil([&] { return highlight->Get<Renderer>()->visible; }, 5));
    EXPECT_EQ(Vec2(highlight->Position()), Vec2(right->Position()));
    EXPECT_EQ(CountHeard(pupil.Heard(), "_solution"), 1);
    ASSERT_TRUE(pupil.WaitUntil([&] { return CardsOpen(pupil); }, 60));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 4);
    EXPECT_EQ(Scene::Find("DragHighlight")->Position().x, 1000);
}

// A word dropped while the picture's moment is told again ends that telling: nothing more of it is said over the
// praise, and the picture and the sentence stay asleep until the next conclusion has been presented.
TEST_F(HeroTraitsTest, AnAnswerCutsAReplayShort) {
    Pupil pupil = ToTheSentences();
    const long narrations = CountHeard(pupil.Heard(), "_sentence");
    pupil.Tap(Scene::Find("Frame"));
    pupil.Wait(0.3);
    pupil.Drag(Card(RightWord()), Sentence());
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == CORRECT; }, 5));
    while (pupil.State() == CORRECT) {
        ASSERT_FALSE(Scene::Find("Frame")->Get<Collider>()->Enabled());
        ASSERT_FALSE(Sentence()->Get<Collider>()->Enabled());
        pupil.Wait(0.1);
    }
    EXPECT_EQ(pupil.State(), INITIATING);
    EXPECT_EQ(CountHeard(pupil.Heard(), "_sentence"), narrations);
}

// So does a tap on the sentence: it is read along, and the moment is not told over it.
TEST_F(HeroTraitsTest, ASentenceTapCutsAReplayShort) {
    Pupil pupil = ToTheSentences();
    const long narrations = CountHeard(pupil.Heard(), "_sentence");
    pupil.Tap(Scene::Find("Frame"));
    pupil.Wait(0.3);
    pupil.TapAt(Sentence()->Get<RichText>()->CharacterRect(3).Center());
    const Ref<Collider> frame = Scene::Find("Frame")->Get<Collider>();
    ASSERT_TRUE(pupil.WaitUntil([&] { return frame->Enabled(); }, 15));
    pupil.Wait(2);
    EXPECT_EQ(CountHeard(pupil.Heard(), "_estodemuestra") + CountHeard(pupil.Heard(), "_noson"), 2);
    EXPECT_EQ(CountHeard(pupil.Heard(), "_sentence"), narrations);
}

// Each conclusion names its ducks by pictures that exist, and the right word completes it.
TEST_F(HeroTraitsTest, EveryConclusionShowsItsDucksAndIsCompletedByItsWord) {
    Pupil pupil = ToTheSentences();
    std::set<std::string> completed;
    while (!pupil.Done() && completed.size() < 6) {
        const std::string& text = Sentence()->Get<RichText>()->text;
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("patochon")));
        for (const Ref<Node>& sprite : Sentence()->Get<RichText>()->InlineSprites()) {
            EXPECT_THAT(sprite->Get<Sprite>()->Name(), testing::AnyOf("vovaroza", "vaduvoze", "dropzone"));
        }
        const bool aboutVaduvoze = Picture() == "relato3" || Picture() == "relato4" || Picture() == "relato5";
        EXPECT_EQ(text.find("<sprite name=vaduvoze>") != std::string::npos,
                  aboutVaduvoze || text.find("no son") != std::string::npos)
            << text;
        // The voice names the duck where its picture stands, so each duck is read with a clip of its own.
        const std::vector<HeardClip>& heard = pupil.Heard();
        const auto reading = std::find_if(heard.rbegin(), heard.rend(), [](const HeardClip& clip) {
            return clip.key.find("_estodemuestra") != clip.key.npos || clip.key.find("_noson") != clip.key.npos;
        });
        ASSERT_NE(reading, heard.rend());
        const bool both = text.find("no son") != std::string::npos;
        EXPECT_THAT(reading->key, testing::EndsWith(both            ? "/_noson"
                                                    : aboutVaduvoze ? "/_estodemuestra_vaduvoze"
                                                                    : "/_estodemuestra"));
        const std::string word = RightWord();
        pupil.Drag(Card(word), Sentence());
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == CORRECT; }, 5));
        EXPECT_THAT(Sentence()->Get<RichText>()->text, testing::EndsWith(word + "."));
        completed.insert(word);
        pupil.WaitUntil([&] { return pupil.Done() || CardsOpen(pupil); }, 60);
    }
    EXPECT_EQ(completed.size(), 6u);
    pupil.PlayToTheEnd();
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
}

TEST_F(HeroTraitsTest, OnlyATapPastTheFirstLetterReadsTheSentenceAgain) {
    Pupil pupil = ToTheSentences();
    const Ref<RichText> text = Sentence()->Get<RichText>();
    const long readings = CountHeard(pupil.Heard(), "_estodemuestra") + CountHeard(pupil.Heard(), "_noson");
    pupil.TapAt(text->CharacterRect(0).Center());
    pupil.Wait(1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "_estodemuestra") + CountHeard(pupil.Heard(), "_noson"), readings);
    pupil.TapAt(text->CharacterRect(3).Center());
    pupil.Wait(1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "_estodemuestra") + CountHeard(pupil.Heard(), "_noson"), readings + 1);
    ASSERT_TRUE(pupil.WaitUntil([&] { return CardsOpen(pupil); }, 20));
}

}  // namespace
}  // namespace quimbor
