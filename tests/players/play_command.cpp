#include "players/pupil.h"

namespace quimbor {
namespace {

void Play(Driver& driver, Arguments& arguments, Reply& reply) {
    const std::string skill = arguments.Word();
    if (skill != "good" && skill != "bad") throw std::invalid_argument("a pupil is good or bad");
    Pupil pupil(driver, skill == "good" ? Pupil::Skill::Good : Pupil::Skill::Bad);
    if (!arguments.Empty()) pupil.TakeShotsIn(arguments.Rest());
    pupil.PlayToTheEnd();
    ReportState(reply);
    // An activity without a score screen has finished by leaving.
    reply["finished"] = true;
}

const bool added = AddDriverCommands(
    [](Driver& driver) { driver.Add("play good|bad [DIR]", std::bind_front(Play, std::ref(driver))); });

}  // namespace
}  // namespace quimbor
