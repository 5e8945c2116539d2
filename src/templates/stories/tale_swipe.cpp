/*
 * Builds a tale and decides which buttons answer in which state. LoadMedia registers the clips
 * under the names that the reading and the outro look up; LoadGameObjectsScripts makes the book,
 * pages, Quimbor, options and buttons, most of them hidden or out of view. StartActivity then
 * hands over to TaleIntro. EnableInteractions depends on `_state`, so callers set the state first.
 */
#include "templates/stories/tale_swipe.h"

#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "karaoke/karaoke_station.h"

namespace quimbor {
namespace {

constexpr Vec3 kQuibPlace{0, -20, 60};
// So that his ears stay clear of the bubble.
constexpr Vec3 kQuibScale{0.78f, 0.78f, 1};
constexpr float kButtonMargin = 10;

Ref<Node> InstantiateAs(std::string name, const std::string& prefab, Ref<Node> parent = nullptr) {
    const Ref<Node> made = Instantiate(prefab, parent);
    made->name = std::move(name);
    return made;
}

// The page number is padded to two digits: page 4 ends in tale04.
std::string SubtitleOf(int page) {
    const Slot slot = Slot::Current();
    return fmt::format("Subtitulos/World{}/Road{}/Activity{}/tale{:02}", slot.world, slot.road, slot.activity, page);
}

// Disabling works in any case; enabling a hidden button leaves it disabled.
void EnableIfShown(Ref<Button> button, bool enable) {
    button->SetEnabled(enable && button->node->Get<Renderer>()->visible);
}

}  // namespace

void TaleSwipe::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    // The name must equal the message that PrepareOptions gives the option buttons.
    schema.Message("OnOptionSelected", &TaleSwipe::OnOptionSelected);
    schema.Message("OnNextButtonPressed", &TaleSwipe::OnNextButtonPressed);
}

Routine<> TaleSwipe::LoadMedia() {
    const auto& table = Table();
    // Clips are numbered by their place in the list, so its order must be that of the pages.
    for (int page = 0; const std::string& name : table.textAudioClips) {
        LoadClip(fmt::format("taleAudioClip{:02}", page++), table.audiosPath + name);
    }
    for (const std::string& name : table.textSFXAudioclips) {
        // An effect finds its page by the last two characters of its name: one ending in 04
        // becomes taleSFX04 and follows page 4. A name shorter than two characters makes substr
        // throw.
        LoadClip("taleSFX" + name.substr(name.size() - 2), table.audiosPath + name);
    }
    for (const Strings& names : {table.audiosIntros, table.audiosOutros}) {
        // These keep their own names, by which EndActivity says the outro lines.
        for (const std::string& name : names) LoadClip(name, table.audiosPath + name);
    }
    co_await IBaseGameLogic::LoadMedia();
}

Routine<> TaleSwipe::LoadGameObjectsScripts() {
    const auto& table = Table();
    _BG = InstantiateAs("BookBackground", "Prefabs/Background/BookBackground");
    Utils::X(_BG, Camera::Main()->View().min.x);
    _swipeRect = InstantiateAs("SwipeRectTransform", table.swipeRectTransform, node);
    _quibSwipeAnim = InstantiateAs("QuibSwipeHint", table.quibSwipePrefab)->Get<Animation>();
    co_await LoadPages();
    LoadQuib();
    PrepareOptions();
    LoadButtons();
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

Routine<> TaleSwipe::LoadPages() {
    _taleGameObject = InstantiateAs("TaleGameObject", Table().taleGameObject);
    _talePages = _taleGameObject->Children();
    for (const Ref<Node>& page : _talePages) {
        // Pages wait beyond the right edge, from where the first one glides in.
        Utils::X(page, OffScreenX());
        // The colour is taken over by the camera's background, which Update blends from page to
        // page, so the page's own Fondo is hidden. Colours are stored in page order, as they are
        // looked up by page index.
        _talePageColors.push_back(page->Child("Fondo")->Get<Sprite>()->color);
        page->Child("Fondo")->SetActive(false);
        if (const Ref<Node> text = page->FindChild("Texto")) {
            co_await text->Get<KaraokeStation>()->LoadSubtitle(SubtitleOf(page->SiblingIndex()));
        }
    }
}

void TaleSwipe::LoadQuib() {
    const auto& table = Table();
    _quib = InstantiateAs("Quimbor", table.quibPrefab);
    _quib->localPosition = kQuibPlace;
    _quib->localScale = kQuibScale;
    _quibScript = _quib->Get<QuimborHeadFront>();
    // He starts with the body without the book; OpenTheBook exchanges it.
    _quibScript->LoadBody(table.quibSpriteBodyNoBook);
}

void TaleSwipe::PrepareOptions() {
    for (const Ref<Node>& option : Intro()->Children()) {
        const Ref<Button> button = option->TryGet<Button>();
        // Children without a button are not options and keep their size.
        if (!button) continue;
        button->message = "OnOptionSelected";
        button->SetEnabled(false);
        // Half size, from which PresentOptions lets them grow to 1.
        option->localScale = {0.5f, 0.5f, 1};
    }
    Utils::RenderGameObjectAndChilds(Intro(), false);
}

void TaleSwipe::LoadButtons() {
    const auto& table = Table();
    _nextButton = InstantiateAs("NextButton", table.nextButton, node)->Get<Button>();
    _replayButton = InstantiateAs("ReplayButton", table.replayButton, node)->Get<Button>();
    _homeButton = InstantiateAs("HomeButton", table.homeButton, node)->Get<Button>();

    const Rect view = Camera::Main()->View();
    // Half the button plus the margin: a 100 by 100 button in a view reaching to x 512 is centred
    // at x 452. The home button takes its height from the same inset.
    const Vec2 inset = _nextButton->node->Get<Sprite>()->Size() / 2.0f + kButtonMargin;
    _nextButton->node->SetXY({view.max.x - inset.x, view.min.y + inset.y});
    _homeButton->node->SetXY({view.Center().x, view.min.y + inset.y});
}

Routine<> TaleSwipe::StartActivity() {
    _state = INTRO;
    ScoreWhole(Globals::maxScore);
    _menuBar->EnableQuibButton(false);
    // Set at once, so the first page does not begin with a fade from another colour.
    Camera::Main()->background = _talePageColors.at(0);
    co_await IBaseGameLogic::StartActivity();
    co_await TaleIntro();
}

void TaleSwipe::EnableInteractions(bool enable) {
    switch (_state) {
        case OUTRO:
        case END:
            // The menu's usual interactions are left alone here; only those of the three buttons
            // that are visible can be enabled.
            for (const Ref<Button>& button : {_replayButton, _homeButton, _nextButton}) EnableIfShown(button, enable);
            break;
        case GAME:
            IBaseGameLogic::EnableInteractions(enable);
            EnableIfShown(_nextButton, enable && OnLastPage());
            break;
        // Once an option is chosen, the options stay off whatever the caller asks.
        case AUDIO_VO: enable = false; [[fallthrough]];
        case WAIT_FOR_USER:
            IBaseGameLogic::EnableInteractions(enable);
            Utils::EnableTk2dButtonGameObjectAndChilds(Intro(), enable);
            break;
        // During INTRO a call changes nothing, neither enabling nor disabling.
        default: break;
    }
}

}  // namespace quimbor
