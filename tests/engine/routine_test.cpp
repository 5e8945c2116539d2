/*
 * Checks how coroutine routines run on a component: when they start, wait, stop, fail and hand
 * back values. Actor's methods are small coroutines that append to `said`, so one string records
 * which of them ran and in what order. The tests start them through StartRoutine, move time on
 * with Step for frames or Pass for seconds, and compare the string, while failures are read back
 * from Log::TakeErrors.
 */
#include "engine/engine_fixture.h"

namespace quimbor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Actor : public Component {
public:
    std::string said;
    // Filled in by the test after StartRoutine has returned, so StopItself must wait a frame
    // before it uses it.
    RoutineHandle kept;

    // Makes SayLater reachable by the name "Say", which the tests use through Invoke and Send.
    void Declare(Schema& schema) override { schema.Message("Say", &Actor::SayLater); }

    // Says one character, then one more after each `pause`.
    Routine<> Spell(std::string word, double pause) {
        // The word is a by-value parameter, so the coroutine frame owns it; a reference to a
        // temporary would dangle after the first wait.
        for (char character : word) {
            said += character;
            // The pause also follows the last letter, so "xyz" with a pause of 1 ends at 3
            // seconds, not 2.
            co_await Seconds(pause);
        }
    }
    Routine<> SayLater(std::string word) {
        co_await NextFrame();
        said += word;
    }
    Routine<> Await(RoutineHandle other) {
        co_await other;
        said += "!";
    }
    Routine<> StopItself() {
        co_await NextFrame();
        kept.Stop();
        said += "on";
        co_await NextFrame();
        said += "never";
    }
    Routine<> Fail() {
        co_await NextFrame();
        // Using an empty Ref raises the error that ends this routine.
        Ref<Node>()->SetActive(true);
    }
    Routine<> ChangeScene() {
        co_await NextFrame();
        Scene::Load("Nowhere");
    }
    // Answers with a count of letters, one a second.
    Routine<int> Count(std::string word) {
        for (size_t i = 0; i < word.size(); ++i) co_await Seconds(1);
        co_return static_cast<int>(word.size());
    }
    Routine<int> Broken() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Routine<> Use(Routine<int> count) { said += std::to_string(co_await count); }
    Routine<bool> Long(std::string word) {
        co_await NextFrame();
        co_return word.size() > 1;
    }
    Routine<> Guess(std::string word) {
        if (word.size() < 2) co_await Seconds(0.5);
        // co_await binds tighter than the conditional, so the awaited bool picks the text.
        said += co_await Long(word) ? "yes|" : "no|";
    }
    Routine<> Both() {
        // Both spellings start in list order before the wait begins, hence "a" comes before "x".
        co_await WhenAll({StartRoutine(Spell("abc", 0)), StartRoutine(Spell("xyz", 1))});
        said += "!";
    }
    Routine<> Mark(Ref<Actor> other) {
        co_await NextFrame();
        other->said += "x";
    }
};

class RoutineTest : public EngineTest {
protected:
    Ref<Actor> actor = Scene::Create("Actor")->Add<Actor>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndAZeroWaitIsOneFrame) {
    // Calling the coroutine runs none of its body; the first letter appears in StartRoutine.
    const Routine<> made = actor->Spell("abc", 0);
    EXPECT_EQ(actor->said, "");
    actor->StartRoutine(made);
    EXPECT_EQ(actor->said, "a");
    Step();
    EXPECT_EQ(actor->said, "ab");
}

TEST_F(RoutineTest, ASecondIsSixtyStepsAndStandsStillAtTimeScaleZero) {
    actor->StartRoutine(actor->Spell("ab", 1));
    actor->Invoke("Say", 0.99f, std::string("-"));
    // 59 steps are 0.983 seconds, just short of both delays. Step 60 passes 0.99 and reaches 1, so
    // "b" is said and SayLater begins, but its own NextFrame holds "-" back until step 61.
    Step(59);
    Time::scale = 0;
    Step(100);
    EXPECT_EQ(actor->said, "a");
    Time::scale = 1;
    Step();
    EXPECT_EQ(actor->said, "ab");
    Step();
    EXPECT_EQ(actor->said, "ab-");
}

TEST_F(RoutineTest, AStoppedRoutineResumesWhereItWasAndOnlyOnce) {
    const RoutineHandle spelling = actor->StartRoutine(actor->Spell("abcde", 0));
    spelling.Stop();
    Step(3);
    // Stepping by hand advances one wait, from "a" to "ab", and true tells that the routine has
    // not ended.
    EXPECT_TRUE(spelling.Step());
    EXPECT_EQ(actor->said, "ab");
    actor->StartRoutine(spelling);
    spelling.Stop();
    // Each restart says a letter at once, giving "abcd". The wait left over from the earlier start
    // must not resume it too, so the next step adds just "e".
    actor->StartRoutine(spelling);
    EXPECT_EQ(actor->said, "abcd");
    Step();
    EXPECT_EQ(actor->said, "abcde");
}

TEST_F(RoutineTest, StoppingTakesNestedRoutinesButLeavesStartedOnes) {
    // The nested spelling says "a" and is cut off with its waiter. The one below was started on
    // its own, so it goes on to "xyz" after its waiter is gone, and neither waiter says "!".
    actor->StartRoutine(actor->Await(actor->Spell("abc", 0))).Stop();
    actor->StartRoutine(actor->Await(actor->StartRoutine(actor->Spell("xyz", 0)))).Stop();
    Step(10);
    EXPECT_EQ(actor->said, "axyz");
}

TEST_F(RoutineTest, OneThatWaitsOnAStoppedRoutineNeverResumes) {
    const RoutineHandle stopped = actor->StartRoutine(actor->Spell("a", 1));
    actor->StartRoutine(actor->Await(stopped));
    actor->StartRoutine(actor->Await(actor->StartRoutine(actor->Spell("b", 1))));
    stopped.Stop();
    Pass(3);
    EXPECT_EQ(actor->said, "ab!");
}

TEST_F(RoutineTest, OneThatStopsItselfRunsOnToItsNextWait) {
    actor->kept = actor->StartRoutine(actor->StopItself());
    Step(5);
    EXPECT_EQ(actor->said, "on");
}

TEST_F(RoutineTest, DeactivatingEndsRoutinesButDisablingDoesNot) {
    actor->StartRoutine(actor->Spell("abcd", 0));
    actor->SetEnabled(false);
    Step();
    actor->node->SetActive(false);
    // A routine started while the node is inactive doesn't even reach its first letter, and
    // reactivating revives neither this one nor the earlier spelling.
    actor->StartRoutine(actor->Spell("x", 0));
    actor->node->SetActive(true);
    Step(5);
    EXPECT_EQ(actor->said, "ab");
}

TEST_F(RoutineTest, AnExceptionEndsItsOwnRoutineAndNamesTheObject) {
    actor->StartRoutine(actor->Await(actor->Fail()));
    actor->StartRoutine(actor->Spell("abc", 0));
    Step(5);
    EXPECT_EQ(actor->said, "abc");
    // Fail runs nested inside Await, so the two end together with a single error and no "!".
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Actor (")));
}

TEST_F(RoutineTest, AMemberRoutineEndsWithItsObjectAndWhoeverAwaitsItFailsNamingBoth) {
    const Ref<Actor> other = Scene::Create("Other")->Add<Actor>();
    // Covers a spelling run as part of the waiter and one started on its own object. Its letters
    // go to other's `said`, so actor's stays empty.
    for (const bool started : {false, true}) {
        const Routine<> spelling = other->Spell("abc", 1);
        if (started) other->StartRoutine(spelling);
        actor->StartRoutine(actor->Await(spelling));
    }
    Destroy(other->node);
    Pass(5);
    EXPECT_EQ(actor->said, "");
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(AllOf(HasSubstr("Actor ("), HasSubstr("Other (")),
                                               AllOf(HasSubstr("Actor ("), HasSubstr("Other ("))));
}

TEST_F(RoutineTest, AValueComesBackToWhoeverAwaitsIt) {
    // The empty word waits half a second first, so the later "ab" answers before it.
    actor->StartRoutine(actor->Guess(""));
    actor->StartRoutine(actor->Guess("ab"));
    EXPECT_EQ(actor->said, "");
    Pass(3);
    EXPECT_EQ(actor->said, "yes|no|");
}

TEST_F(RoutineTest, ACutShortValueIsAnErrorOfTheOneWaiting) {
    const Routine<int> count = actor->Count("abc");
    actor->StartRoutine(count);
    actor->StartRoutine(actor->Use(count));
    count.Stop();
    // Stopping leaves the waiter in place, so once the count is restarted it still receives 3.
    actor->StartRoutine(count);
    Pass(5);
    EXPECT_EQ(actor->said, "3");

    const Routine<int> broken = actor->Broken();
    actor->StartRoutine(broken);
    actor->StartRoutine(actor->Use(broken));
    Pass(1);
    EXPECT_EQ(actor->said, "3");
    // Two errors come out in order: the exception itself, then the waiter's, since the routine
    // ended without a value to pass on.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("gave no value")));
}

TEST_F(RoutineTest, WhenAllWaitsForTheLastOfSeveral) {
    actor->StartRoutine(actor->Both());
    Step(2);
    EXPECT_EQ(actor->said, "axbc");
    Pass(3);
    EXPECT_EQ(actor->said, "axbcyz!");
}

TEST_F(RoutineTest, OnlyKeptObjectsResumeOnceASceneChangeIsAskedFor) {
    Scene::KeepAcrossScenes(actor->node);
    const Ref<Actor> leaving = Scene::Create("Leaving")->Add<Actor>();
    leaving->StartRoutine(leaving->ChangeScene());
    // ChangeScene was started first and resumes first, so Mark, due in the same frame, must not
    // add its "x".
    leaving->StartRoutine(leaving->Mark(actor));
    actor->node->Send("Say", std::string("kept"));
    Step();
    EXPECT_EQ(actor->said, "kept");
    EXPECT_FALSE(leaving);
    // The old scene's objects are gone even though loading the new one failed.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace quimbor
