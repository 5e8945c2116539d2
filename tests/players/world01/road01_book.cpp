#include "players/player.h"
#include "templates/stories/book.h"

namespace quimbor {
namespace {

// The spread's corners on the screen.
Vec2 OnScreen(const Book& book, Vec3 point) {
    return Vec2(book.BookPanel->ToWorld(point));
}

// She turns every page by its bottom corner; a bad pupil lets each go too soon first, and it falls back. At the end
// she leaves by the map.
void TurnThePages(Pupil& pupil) {
    const Ref<Book> book = Scene::FindFirst<Book>();
    if (book->currentPage >= book->TotalPageCount()) {
        pupil.Tap(pupil.At("MapButton"));
        pupil.Wait(1.5);
        return pupil.Tap(pupil.At("AcceptBttn"));
    }
    const Vec2 corner = OnScreen(*book, book->EndBottomRight() + Vec3(-40, 40, 0));
    const int page = book->currentPage;
    if (!pupil.Good()) {
        pupil.Swipe(corner, corner + Vec2(-120, 30), 0.5);
        pupil.Wait(0.5);
        if (book->currentPage != page) throw std::runtime_error("a page let go near its place was turned");
    }
    pupil.Swipe(corner, OnScreen(*book, book->EndBottomLeft() + Vec3(60, 60, 0)), 0.7);
    pupil.Wait(0.5);
}

const bool added = AddPlayer({
    .slot = "W01R01A00Book",
    .turn = TurnThePages,
    .isTurn = [](Pupil&) { return !Scene::Find("LoadingScreen") && !Scene::FindFirst<Book>()->Narrating(); },
    .patience = 20,
});

}  // namespace
}  // namespace quimbor
