/*
 * Joins the poem's stages into one activity, with the paw locked until the reading is over. The
 * gaps appear before the typing instruction, so she sees them while it is said.
 */
#include "templates/typed/typed_song.h"

namespace quimbor {

Routine<> TypedSong::SingAndType(bool lockAfterStart) {
    co_await ListenAndType(kListenToTheSong, {}, lockAfterStart);
}

Routine<> TypedSong::ListenAndType(std::string listen, std::vector<W07Aids::SpecialCase> specialCases,
                                   bool lockAfterStart) {
    _progress = 0;
    _progressLimit = 4;
    if (!lockAfterStart) _menuBar->LockQuibButton(true);
    co_await IBaseGameLogic::StartActivity();
    if (lockAfterStart) _menuBar->LockQuibButton(true);
    co_await ListenToThePoem(std::move(listen));
    // The typing instruction asks her to press the paw.
    _menuBar->LockQuibButton(false);
    ShowTheGaps();
    co_await InstructToType();
    co_await TypeTheGaps(std::move(specialCases));
    co_await EndActivity();
}

}  // namespace quimbor
