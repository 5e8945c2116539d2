/*
 * Adds two driver commands that let a pupil play. One plays the activity that is already open, at
 * the skill asked for, and can save screenshots. The other opens each registered slot twice, once
 * for each skill, and gathers the clips heard and the texts recorded over all the plays into one
 * reply.
 */
#include "activity_frame/activity_registry.h"
#include "activity_frame/spoken_texts.h"
#include "players/pupil.h"

namespace quimbor {
namespace {

void Play(Driver& driver, Arguments& arguments, Reply& reply) {
    const std::string skill = arguments.Word();
    if (skill != "good" && skill != "bad") throw std::invalid_argument("a pupil is good or bad");
    Pupil pupil(driver, skill == "good" ? Pupil::Skill::Good : Pupil::Skill::Bad);
    // The folder must be set before play begins, since Look takes no shots while it is empty.
    if (!arguments.Empty()) pupil.TakeShotsIn(arguments.Rest());
    pupil.PlayToTheEnd();
    ReportState(reply);
    // An activity without a score screen has finished by leaving.
    reply["finished"] = true;
}

// Plays every slot well and badly, for the content check: gives each text shown with the clip that says it, and
// the clips heard in each play.
void Spoken(Driver& driver, Arguments&, Reply& reply) {
    // Recording goes on before the first slot opens, so that texts shown while it loads are caught
    // too.
    SpokenTexts::Record(true);
    Reply& plays = reply["plays"] = Reply::array();
    for (const Slot& slot : ActivityRegistry::Slots()) {
        for (const Pupil::Skill skill : {Pupil::Skill::Good, Pupil::Skill::Bad}) {
            driver.Run("open " + slot.Name());
            // Heard grows over the whole run, so each play keeps only its tail: with 40 clips
            // before and 55 after, subspan(40) gives its 15.
            const size_t before = driver.Heard().size();
            const double start = Time::RealNow();
            Guarded(nullptr, [&] { Pupil(driver, skill).PlayToTheEnd(); });
            Reply clips = Reply::array();
            for (const HeardClip& clip : std::span(driver.Heard()).subspan(before)) {
                clips.push_back({{"time", clip.time}, {"key", clip.key}});
            }
            plays.push_back({{"slot", slot.Name()},
                             {"good", skill == Pupil::Skill::Good},
                             {"start", start},
                             {"clips", std::move(clips)}});
        }
    }
    Reply& pairs = reply["spoken"] = Reply::array();
    for (const SpokenText& pair : SpokenTexts::Take()) {
        pairs.push_back({{"text", pair.text}, {"clip", pair.clip}, {"words", pair.words}, {"where", pair.where}});
    }
    SpokenTexts::Record(false);
}

// The initialiser is run for its effect, which is to hand over the function that adds the
// commands.
const bool added = AddDriverCommands([](Driver& driver) {
    // std::ref keeps bind_front from copying the driver, so the driver must outlive its commands.
    driver.Add("play good|bad [DIR]", std::bind_front(Play, std::ref(driver)));
    driver.Add("spoken", std::bind_front(Spoken, std::ref(driver)));
});

}  // namespace
}  // namespace quimbor
