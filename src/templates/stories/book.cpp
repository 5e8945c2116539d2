#include "templates/stories/book.h"

#include "engine/clock.h"
#include "engine/input/input.h"
#include "engine/text/rich_text.h"
#include "karaoke/simple_karaoke.h"

namespace quimbor {

QUIMBOR_COMPONENT(PageSpread);
QUIMBOR_COMPONENT(Book);
QUIMBOR_COMPONENT(IntroBook);

namespace {

constexpr float kDegrees = 57.29578f;
// The turn animation moves the page in steps of this many seconds.
constexpr float kTweenStep = 0.025f;
// The shadow that the lifted page casts on the page beneath, at its darkest once the corner is this far from its place,
// and the shade in its fold.
constexpr float kShadowAlpha = 0.32f, kShadowFullAt = 140;
constexpr float kCreaseAlpha = 0.24f;
constexpr float kSpineWidth = 28, kSpineAlpha = 0.14f;

using Polygon = std::vector<Vec2>;

float Distance2D(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a) - Vec2(b));
}

Vec2 Turned(Vec2 v, float degrees) {
    const float a = degrees / kDegrees;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// What of the polygon lies where `side` is not negative; `side` must be linear, so that the cut is exact.
Polygon Cut(const Polygon& polygon, const std::function<float(Vec2)>& side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float sa = side(a), sb = side(b);
        if (sa >= 0) kept.push_back(a);
        if ((sa >= 0) != (sb >= 0)) kept.push_back(a + (b - a) * (sa / (sa - sb)));
    }
    return kept;
}

// What of the polygon lies within a convex one whose corners run counterclockwise.
Polygon CutTo(Polygon polygon, const Polygon& clip) {
    for (size_t i = 0; i < clip.size() && !polygon.empty(); ++i) {
        const Vec2 a = clip[i], edge = clip[(i + 1) % clip.size()] - a;
        polygon = Cut(polygon, [&](Vec2 p) { return edge.x * (p.y - a.y) - edge.y * (p.x - a.x); });
    }
    return polygon;
}

// A shade across its width, of the darkness `darkness`(u) at u from 0 on the left to 1 on the right. It falls off
// steeply, so that it reads as the dark of a fold rather than as a grey page.
std::unique_ptr<Texture> Shade(const std::function<float(float)>& darkness) {
    constexpr int kWidth = 128;
    Bitmap bitmap(kWidth, 2);
    for (int x = 0; x < kWidth; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / kWidth;
        const auto alpha = static_cast<uint8_t>(std::lround(255 * std::pow(darkness(u), 8.0f)));
        bitmap.At(x, 0) = bitmap.At(x, 1) = {0, 0, 0, alpha};
    }
    return std::make_unique<Texture>(std::move(bitmap));
}

}  // namespace

void PageSpread::Declare(Schema& schema) {
    Renderer::Declare(schema);
    schema.Field("size", size);
}

// Pieces of one picture in a row go to the card as one batch of triangles.
void PageSpread::Draw(Painter& painter) {
    Mesh mesh;
    const Texture* texture = nullptr;
    const auto flush = [&] {
        if (!mesh.indices.empty()) painter.Draw(mesh, texture);
        mesh = {};
    };
    for (const Piece& piece : _pieces) {
        if (piece.corners.size() < 3) continue;
        if (piece.texture != texture) flush();
        texture = piece.texture;
        const int first = static_cast<int>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), piece.corners.begin(), piece.corners.end());
        for (int i = 1; i + 1 < static_cast<int>(piece.corners.size()); ++i) {
            for (int corner : {0, i, i + 1}) mesh.indices.push_back(first + corner);
        }
    }
    flush();
}

void Book::Declare(Schema& schema) {
    schema.Field("BookPanel", BookPanel);
    schema.Field("background", background);
    schema.Field("bookPages", bookPages);
    schema.Field("bookParagraphs", bookParagraphs);
    schema.Field("bookParagraphsAudios", bookParagraphsAudios);
    schema.Field("audSrc", audSrc);
    schema.Field("leftPageArea", leftPageArea);
    schema.Field("rightPageArea", rightPageArea);
    schema.Field("interactable", interactable);
    schema.Field("enableShadowEffect", enableShadowEffect);
    schema.Field("autoKaraoke", autoKaraoke);
    schema.Field("currentPage", currentPage);
}

float Book::Height() const {
    return BookPanel->Get<PageSpread>()->size.y;
}

void Book::OnEnable() {
    StartRoutine(SetReady());
}

void Book::Start() {
    const Vec2 size = BookPanel->Get<PageSpread>()->size;
    const float s = 1, W = size.x, H = size.y;
    const Vec3 P = BookPanel->Position();
    Left.active = Right.active = false;
    LeftNext.pivot = {1, 0};
    RightNext.pivot = {0, 0};

    float pw = (s * W - 1) * 0.5f;
    sb = transformPoint(P + Vec3(0, -s * H * 0.5f, 0));
    ebr = transformPoint(P + Vec3(pw, -s * H * 0.5f, 0));
    ebl = transformPoint(P + Vec3(-pw, -s * H * 0.5f, 0));
    st = transformPoint(P + Vec3(0, s * H * 0.5f, 0));
    LeftNext.position = RightNext.position = sb;
    radius1 = Distance2D(sb, ebr);
    const float ph = H;
    pw /= s;
    radius2 = std::sqrt(pw * pw + ph * ph);
    LeftNext.size = RightNext.size = Left.size = Right.size = {W / 2, H};
    ClippingPlane.size = {2 * pw, 2 * pw + ph};
    Shadow.size = ShadowLTR.size = {pw, ph + 0.6f * pw};
    // As long along the fold as the clipping plane: when the corner is held up by the spine the fold runs across the
    // page, and a shorter clip would leave the far corner of the page beneath unshown.
    NextPageClip.size = {pw, 2 * pw + ph};
    const Ref<PageSpread> spread = BookPanel->Get<PageSpread>();
    if (!spread->shadeToRight) spread->shadeToRight = Shade([](float u) { return u; });
    if (!spread->shadeToLeft) spread->shadeToLeft = Shade([](float u) { return 1 - u; });
    // Each shade lies along the fold on the side of the back of the page, as the clip of the page beneath lies on the
    // other; their darkest edge is on the fold.
    Shadow = {.active = false, .pivot = {1, 0.12f}, .size = Shadow.size, .drawn = spread->shadeToRight.get()};
    ShadowLTR = {.active = false, .pivot = {0, 0.12f}, .size = ShadowLTR.size, .drawn = spread->shadeToLeft.get()};
    UpdateSprites();

    const Ref<Book> self = this;
    if (rightPageArea) {
        rightPageArea->onBeginDrag = [self](Vec2) { self->OnMouseDragRightPage(); };
        rightPageArea->onEndDrag = [self](Vec2) { self->OnMouseRelease(); };
    }
    if (leftPageArea) {
        leftPageArea->onBeginDrag = [self](Vec2) { self->OnMouseDragLeftPage(); };
        leftPageArea->onEndDrag = [self](Vec2) { self->OnMouseRelease(); };
    }
    StartRoutine(WaitReadyToUpdate());
}

void Book::Update() {
    if (pageDragging && interactable) UpdateBook();
}

Vec3 Book::transformPoint(Vec3 point) const {
    const Vec3 local = BookPanel->ToLocal(point);
    return {local.x, local.y, 0};
}

void Book::OnMouseDragRightPage() {
    if (interactable) DragRightPageToPoint(transformPoint(Vec3(Input::WorldPosition(), 0)));
}

void Book::OnMouseDragLeftPage() {
    if (interactable) DragLeftPageToPoint(transformPoint(Vec3(Input::WorldPosition(), 0)));
}

void Book::OnMouseRelease() {
    if (interactable) ReleasePage();
}

PictureRef Book::PageOrBackground(int index) const {
    return index >= 0 && index < TotalPageCount() && bookPages[index] ? bookPages[index] : background;
}

void Book::DragRightPageToPoint(Vec3 point) {
    StopParagraphAudioClips();
    // A page still on its way down is not picked up again.
    if (currentPage >= TotalPageCount() || _turning) return;
    HideTexts();
    mode = FlipMode::RightToLeft;
    pageDragging = true;
    f = point;

    NextPageClip.pivot = {0, 0.12f};
    NextPageClip.drawn = BookPanel->Get<PageSpread>()->shadeToLeft.get();
    ClippingPlane.pivot = {1, 0.35f};
    Left = {.sprite = PageOrBackground(currentPage),
            .pivot = {0, 0},
            .position = RightNext.position,
            .size = RightNext.size};
    Right = {.sprite = PageOrBackground(currentPage + 1),
             .pivot = {0, 0},
             .position = RightNext.position,
             .size = RightNext.size};
    RightNext.sprite = PageOrBackground(currentPage + 2);
    Shadow.active = enableShadowEffect;
    UpdateBookRTLToPoint(f);
}

void Book::DragLeftPageToPoint(Vec3 point) {
    StopParagraphAudioClips();
    if (currentPage < 1 || _turning) return;
    HideTexts();
    mode = FlipMode::LeftToRight;
    pageDragging = true;
    f = point;

    NextPageClip.pivot = {1, 0.12f};
    NextPageClip.drawn = BookPanel->Get<PageSpread>()->shadeToRight.get();
    ClippingPlane.pivot = {0, 0.35f};
    Right = {.sprite = PageOrBackground(currentPage - 1),
             .pivot = {1, 0},
             .position = LeftNext.position,
             .size = LeftNext.size};
    Left = {.sprite = PageOrBackground(currentPage - 2),
            .pivot = {1, 0},
            .position = LeftNext.position,
            .size = LeftNext.size};
    LeftNext.sprite = PageOrBackground(currentPage - 3);
    ShadowLTR.active = enableShadowEffect;
    UpdateBookLTRToPoint(f);
}

void Book::UpdateBook() {
    const Vec3 pointer = transformPoint(Vec3(Input::WorldPosition(), 0));
    f = glm::mix(f, pointer, Clamp01(10 * Time::Delta()));
    Layout(f);
}

void Book::Layout(Vec3 followLocation) {
    mode == FlipMode::RightToLeft ? UpdateBookRTLToPoint(followLocation) : UpdateBookLTRToPoint(followLocation);
}

void Book::UpdateBookRTLToPoint(Vec3 followLocation) {
    mode = FlipMode::RightToLeft;
    f = followLocation;
    c = Calc_C_Position(followLocation);
    const float T = Calc_T0_T1_Angle(c, ebr, _t1);
    ClippingPlane.rotation = (T >= -90 ? T - 180 : T) + 90;
    ClippingPlane.position = _t1;
    Right.position = c;
    Right.rotation = std::atan2(_t1.y - c.y, _t1.x - c.x) * kDegrees;
    NextPageClip.rotation = Shadow.rotation = ClippingPlane.rotation;
    NextPageClip.position = Shadow.position = _t1;
    Redraw();
}

void Book::UpdateBookLTRToPoint(Vec3 followLocation) {
    mode = FlipMode::LeftToRight;
    f = followLocation;
    c = Calc_C_Position(followLocation);
    const float T = Calc_T0_T1_Angle(c, ebl, _t1);
    ClippingPlane.rotation = (T < 0 ? T + 180 : T) - 90;
    ClippingPlane.position = _t1;
    Left.position = c;
    Left.rotation = std::atan2(_t1.y - c.y, _t1.x - c.x) * kDegrees - 180;
    NextPageClip.rotation = ShadowLTR.rotation = ClippingPlane.rotation;
    NextPageClip.position = ShadowLTR.position = _t1;
    Redraw();
}

// Within one page width of the spine's foot, and one page diagonal of its top.
Vec3 Book::Calc_C_Position(Vec3 followLocation) {
    f = followLocation;
    Vec3 corner = followLocation;
    if (Distance2D(followLocation, sb) >= radius1) {
        const float a = std::atan2(followLocation.y - sb.y, followLocation.x - sb.x);
        corner = sb + Vec3(radius1 * std::cos(a), radius1 * std::sin(a), 0);
    }
    if (Distance2D(corner, st) > radius2) {
        const float b = std::atan2(corner.y - st.y, corner.x - st.x);
        corner = st + Vec3(radius2 * std::cos(b), radius2 * std::sin(b), 0);
    }
    return {corner.x, corner.y, 0};
}

// The fold is where the corner and the book's corner are equally far; t1 is where it meets the bottom edge.
float Book::Calc_T0_T1_Angle(Vec3 corner, Vec3 bookCorner, Vec3& t1) const {
    const Vec3 t0 = (corner + bookCorner) / 2.0f;
    const float bottomAngle = std::atan2(bookCorner.y - t0.y, bookCorner.x - t0.x);
    float t1x = t0.x - (bookCorner.y - t0.y) * std::tan(bottomAngle);
    t1x = normalizeT1X(t1x, bookCorner, sb);
    t1 = {t1x, sb.y, 0};
    return std::atan2(t1.y - t0.y, t1.x - t0.x) * kDegrees;
}

// The fold never crosses the spine.
float Book::normalizeT1X(float t1, Vec3 corner, Vec3 spineBottom) const {
    if (t1 > spineBottom.x && corner.x < spineBottom.x) return spineBottom.x;
    if (t1 < spineBottom.x && spineBottom.x < corner.x) return spineBottom.x;
    return t1;
}

void Book::ReleasePage() {
    if (!pageDragging) return;
    pageDragging = false;
    const float dL = Distance2D(c, ebl), dR = Distance2D(c, ebr);
    const bool back = mode == FlipMode::RightToLeft ? dL > dR : dL < dR;
    back ? TweenBack() : TweenForward();
}

void Book::TweenForward() {
    const Vec3 target = mode == FlipMode::RightToLeft ? ebl : ebr;
    currentCoroutine = StartRoutine(TweenTo(target, 0.15f, [this] { Flip(); }));
}

void Book::TweenBack() {
    const Vec3 target = mode == FlipMode::RightToLeft ? ebr : ebl;
    currentCoroutine = StartRoutine(TweenTo(target, 0.15f, [this] { FinishBack(); }));
}

Routine<> Book::TweenTo(Vec3 to, float duration, std::function<void()> onFinish) {
    _turning = true;
    const int steps = static_cast<int>(duration / kTweenStep + 1e-3f);
    const Vec3 step = (to - f) / static_cast<float>(steps);
    for (int i = 0; i < steps - 1; ++i) {
        Layout(f + step);
        co_await Seconds(kTweenStep);
    }
    _turning = false;
    onFinish();
}

void Book::FinishBack() {
    UpdateSprites();
    UpdateTexts();
    Left.active = Right.active = false;
    Shadow.active = ShadowLTR.active = false;
    pageDragging = false;
    Redraw();
}

void Book::Flip() {
    currentPage += mode == FlipMode::RightToLeft ? 2 : -2;
    Left.active = Right.active = false;
    UpdateSprites();
    UpdateTexts();
    Shadow.active = ShadowLTR.active = false;
    pageDragging = false;
    Redraw();
    if (autoKaraoke) playParagraphs = StartRoutine(PlayParagraphsAudioClips());
    for (const auto& listener : OnFlip) listener();
}

void Book::UpdateSprites() {
    LeftNext.sprite =
        currentPage < 1 || currentPage > TotalPageCount() ? background : PageOrBackground(currentPage - 1);
    RightNext.sprite = PageOrBackground(currentPage);
    Redraw();
}

void Book::ShowTexts(int index, bool show) {
    if (index < 0 || index >= static_cast<int>(bookParagraphs.size()) || !bookParagraphs[index]) return;
    const Ref<Node> paragraph = bookParagraphs[index];
    if (const Ref<RichText> text = paragraph->TryGet<RichText>()) text->visible = show;
    for (const Ref<RichText>& text : paragraph->GetInEachChild<RichText>()) text->visible = show;
}

void Book::UpdateTexts() {
    if (bookParagraphs.empty()) return;
    HideTexts();
    leftParagraph = currentPage - 1;
    rightParagraph = currentPage;
    ShowTexts(leftParagraph, true);
    ShowTexts(rightParagraph, true);
}

void Book::HideTexts() {
    for (int i = 0; i < static_cast<int>(bookParagraphs.size()); ++i) {
        if (!bookParagraphs[i]) continue;
        const Ref<RichText> text = bookParagraphs[i]->TryGet<RichText>();
        const Ref<ISimpleKaraokeTMPUGUI> karaoke = bookParagraphs[i]->TryGet<ISimpleKaraokeTMPUGUI>();
        if (text && text->visible && karaoke) karaoke->UndoTint();
        ShowTexts(i, false);
    }
}

void Book::UndoTextTints() {
    for (const Ref<Node>& paragraph : bookParagraphs) {
        if (!paragraph) continue;
        if (const Ref<ISimpleKaraokeTMPUGUI> karaoke = paragraph->TryGet<ISimpleKaraokeTMPUGUI>()) karaoke->UndoTint();
    }
}

Routine<> Book::PlayParagraphsAudioClips() {
    playingParagraphAudioClip = true;
    if (audSrc && !bookParagraphsAudios.empty()) {
        co_await PlayParagraph(leftParagraph);
        co_await PlayParagraph(rightParagraph);
    }
    co_await Seconds(1);
    UndoTextTints();
    playingParagraphAudioClip = false;
}

Routine<> Book::PlayParagraph(int index) {
    if (index < 0 || index >= static_cast<int>(bookParagraphsAudios.size()) || !bookParagraphsAudios[index]) co_return;
    const AudioClipRef clip = bookParagraphsAudios[index];
    const Ref<Node> paragraph = index < static_cast<int>(bookParagraphs.size()) ? bookParagraphs[index] : nullptr;
    const Ref<ISimpleKaraokeTMPUGUI> karaoke = paragraph ? paragraph->TryGet<ISimpleKaraokeTMPUGUI>() : nullptr;
    audSrc->Play(clip);
    while (audSrc->IsPlaying()) {
        if (karaoke) karaoke->SetProgress(audSrc->Position() / clip->Length());
        co_await NextFrame();
    }
    if (karaoke) karaoke->SetProgress(1);
}

void Book::StopParagraphAudioClips() {
    if (audSrc && audSrc->IsPlaying()) audSrc->Stop();
    playParagraphs.Stop();
    playingParagraphAudioClip = false;
}

Routine<> Book::SetReady() {
    _ready = false;
    // Each karaoke is ready as soon as it exists.
    co_await NextFrame();
    _ready = true;
}

Routine<> Book::WaitReadyToUpdate() {
    co_await Until([this] { return _ready; });
    UpdateTexts();
    if (autoKaraoke) playParagraphs = StartRoutine(PlayParagraphsAudioClips());
}

// Draws the book as its images stand, each cut by the clips that hold it: from the bottom, the pages of the spread,
// then in a turn the page beneath in its clip and the lifted page in its own.
void Book::Redraw() {
    const Ref<PageSpread> spread = BookPanel->Get<PageSpread>();
    const float pageHeight = spread->size.y;
    spread->Clear();

    const auto origin = [](const Image& shown) {
        return Vec2(shown.position) - Turned(shown.pivot * shown.size, shown.rotation);
    };
    const auto outline = [&](const Image& shown) {
        Polygon corners;
        for (Vec2 corner : {Vec2(0, 0), Vec2(shown.size.x, 0), shown.size, Vec2(0, shown.size.y)}) {
            corners.push_back(origin(shown) + Turned(corner, shown.rotation));
        }
        return corners;
    };
    // How far a point lies from the fold, which runs along the edge of a clip at its pivot.
    const auto fromFold = [&](const Image& clip, Vec2 point) {
        return std::abs(Turned(point - origin(clip), -clip.rotation).x - clip.pivot.x * clip.size.x);
    };
    // `tone` darkens a page where it is below 1; a shade is laid at `alpha`.
    const auto draw = [&](const Image& shown, std::initializer_list<const Image*> clips,
                          const std::function<float(Vec2)>& tone = nullptr, float alpha = 1) {
        if (!shown.active || !shown.Picture()) return;
        Polygon polygon = outline(shown);
        for (const Image* clip : clips) polygon = CutTo(polygon, outline(*clip));
        PageSpread::Piece piece{.texture = shown.Picture()};
        for (Vec2 point : polygon) {
            const Vec2 q = Turned(point - origin(shown), -shown.rotation);
            const float t = tone ? tone(point) : 1;
            piece.corners.push_back({Vec3(point, 0), {q.x / shown.size.x, 1 - q.y / shown.size.y}, {t, t, t, alpha}});
        }
        spread->Add(std::move(piece));
    };
    // A dark band along the spine, on both pages.
    const auto spine = [&] {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 a(0, -pageHeight / 2), b(side * kSpineWidth, pageHeight / 2);
            const Color dark = Color{0, 0, 0, 1}.WithAlpha(kSpineAlpha), clear = Color{0, 0, 0, 1}.WithAlpha(0);
            spread->Add({.corners = {{Vec3(a, 0), {0, 0}, dark},
                                     {Vec3(b.x, a.y, 0), {0, 0}, clear},
                                     {Vec3(b, 0), {0, 0}, clear},
                                     {Vec3(a.x, b.y, 0), {0, 0}, dark}}});
        }
    };

    const bool forward = mode == FlipMode::RightToLeft;
    const Vec3 bookCorner = forward ? ebr : ebl;
    const float lifted = Distance2D(c, bookCorner);
    // Until the corner has left its place, nothing is lifted.
    if (!Left.active || !Right.active || lifted < 0.5f) {
        draw(LeftNext, {});
        draw(RightNext, {});
        if (Left.active && Right.active) draw(forward ? Left : Right, {});
        return spine();
    }

    const Image& front = forward ? Left : Right;
    const Image& back = forward ? Right : Left;
    const Image& beneath = forward ? RightNext : LeftNext;
    draw(forward ? LeftNext : RightNext, {});
    draw(beneath, {&NextPageClip});
    if (forward ? Shadow.active : ShadowLTR.active) {
        draw(NextPageClip, {&beneath}, nullptr, kShadowAlpha * std::min(1.0f, lifted / kShadowFullAt));
    }
    draw(front, {&ClippingPlane});
    spine();
    // The back of the page is lit less near its fold.
    const float pageWidth = back.size.x;
    draw(back, {&ClippingPlane},
         [&](Vec2 p) { return 0.86f + 0.14f * std::min(1.0f, fromFold(ClippingPlane, p) / pageWidth); });
    draw(forward ? Shadow : ShadowLTR, {&ClippingPlane, &back}, nullptr, kCreaseAlpha);
}

}  // namespace quimbor
