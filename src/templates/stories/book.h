#pragma once

#include "activity_frame/base_game_logic.h"
#include "engine/audio/audio_source.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/ui/drag_events.h"

namespace quimbor {

// Flat pieces of pictures, each a convex polygon in its node's space, drawn in the order in which they were added.
// The book lays its spread and its turning page out as such pieces at every change.
class PageSpread : public Renderer {
public:
    // Where the pages lie: the open book, its centre on the spine.
    Vec2 size{1080, 520};

    struct Piece {
        std::vector<Vertex> corners;
        const Texture* texture = nullptr;
    };
    void Clear() { _pieces.clear(); }
    void Add(Piece piece) { _pieces.push_back(std::move(piece)); }
    const std::vector<Piece>& Pieces() const { return _pieces; }
    // The shades of a fold, darkest on their right and on their left edge. They are kept here, with the pieces that
    // are drawn with them.
    std::unique_ptr<Texture> shadeToRight, shadeToLeft;

    void Declare(Schema& schema) override;
    Rect LocalRect() override { return Rect::Around({0, 0}, size); }
    void Draw(Painter& painter) override;

private:
    std::vector<Piece> _pieces;
};

// A picture book open on two pages, whose pages turn with a fold that follows the finger: the lifted page folds along
// the line halfway between its corner and the finger, its back comes over on top, and the page beneath shows along
// the fold. At the start and after every turn, the paragraphs of the open pages are read out, each painted in step
// with its narration. All its geometry is in the spread's own space, with the spine at x = 0.
class Book : public Component {
public:
    enum class FlipMode { RightToLeft, LeftToRight };

    // The spread: a PageSpread on the node, whose centre is on the spine.
    Ref<Node> BookPanel;
    // Shown wherever there is no page.
    PictureRef background;
    std::vector<PictureRef> bookPages;
    // Page i's paragraph: a RichText, perhaps with texts below it, and its ISimpleKaraokeTMPUGUI. Entries may be none.
    std::vector<Ref<Node>> bookParagraphs;
    std::vector<AudioClipRef> bookParagraphsAudios;
    Ref<AudioSource> audSrc;
    // The areas over the left and the right page whose drags turn them.
    Ref<DragEvents> leftPageArea, rightPageArea;
    bool interactable = true;
    bool enableShadowEffect = true;
    bool autoKaraoke = true;
    // The right-hand page of the open spread; its left-hand page is the one before.
    int currentPage = 0;
    int leftParagraph = -1, rightParagraph = 0;
    // Called after every completed turn.
    std::vector<std::function<void()>> OnFlip;

    int TotalPageCount() const { return static_cast<int>(bookPages.size()); }
    Vec3 EndBottomLeft() const { return ebl; }
    Vec3 EndBottomRight() const { return ebr; }
    float Height() const;
    bool PageDragging() const { return pageDragging; }
    bool Narrating() const { return playingParagraphAudioClip; }
    FlipMode Mode() const { return mode; }
    // The dragged corner, and where the fold meets the bottom edge.
    Vec3 Corner() const { return c; }
    Vec3 FoldFoot() const { return _t1; }

    void OnMouseDragRightPage();
    void OnMouseDragLeftPage();
    void OnMouseRelease();

    // Points are in the spread's space.
    void DragRightPageToPoint(Vec3 point);
    void DragLeftPageToPoint(Vec3 point);
    void UpdateBookRTLToPoint(Vec3 followLocation);
    void UpdateBookLTRToPoint(Vec3 followLocation);
    void ReleasePage();
    // From the world into the spread's space.
    Vec3 transformPoint(Vec3 point) const;

    void Declare(Schema& schema) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    // A picture laid on the book, or a clip that keeps of what is drawn in it only what lies within it: a rectangle
    // turned about its pivot, which is the point at its position ((0, 0) is its bottom left corner).
    struct Image {
        PictureRef sprite;
        bool active = true;
        Vec2 pivot{0};
        Vec3 position{0};
        float rotation = 0;
        Vec2 size{0};
        // A picture drawn here rather than taken from the catalogue.
        const Texture* drawn = nullptr;

        const Texture* Picture() const { return sprite ? &sprite->texture : drawn; }
    };

    void UpdateBook();
    Vec3 Calc_C_Position(Vec3 followLocation);
    float Calc_T0_T1_Angle(Vec3 corner, Vec3 bookCorner, Vec3& t1) const;
    float normalizeT1X(float t1, Vec3 corner, Vec3 sb) const;
    void TweenForward();
    void TweenBack();
    Routine<> TweenTo(Vec3 to, float duration, std::function<void()> onFinish);
    void Flip();
    void FinishBack();
    void UpdateSprites();
    void UpdateTexts();
    void HideTexts();
    void UndoTextTints();
    Routine<> PlayParagraphsAudioClips();
    Routine<> PlayParagraph(int index);
    void StopParagraphAudioClips();
    Routine<> SetReady();
    Routine<> WaitReadyToUpdate();
    PictureRef PageOrBackground(int index) const;
    void ShowTexts(int index, bool show);
    // Lays the spread and the turning page out as pieces of pictures.
    void Redraw();
    void Layout(Vec3 followLocation);

    float radius1 = 0, radius2 = 0;
    Vec3 sb{0}, st{0}, c{0}, ebr{0}, ebl{0}, f{0};
    Vec3 _t1{0};
    bool _ready = false;
    bool pageDragging = false;
    bool playingParagraphAudioClip = false;
    FlipMode mode = FlipMode::RightToLeft;
    RoutineHandle playParagraphs;
    RoutineHandle currentCoroutine;
    bool _turning = false;

    // The two faces of the turning page, and the two pages of the spread.
    Image Left, Right, LeftNext, RightNext;
    // The curl's images. ClippingPlane keeps the lifted page on its own side of the fold, NextPageClip the page beneath
    // on the other, shaded where the lifted page casts its shadow; Shadow and ShadowLTR darken the back of the page
    // along its fold in a forward and in a backward turn.
    Image ClippingPlane, NextPageClip, Shadow, ShadowLTR;
};

// An activity that is only the frame around whatever its scene holds, such as a book that runs by itself.
class IntroBook : public IBaseGameLogic {
protected:
    void OnCreate() override { IBaseGameLogic::OnCreate(); }
    void Start() override { IBaseGameLogic::Start(); }
    Routine<> WaitForLoad() override { co_await IBaseGameLogic::WaitForLoad(); }
    Routine<> StartActivity() override { co_await IBaseGameLogic::StartActivity(); }
    Routine<> LoadMedia() override { co_await IBaseGameLogic::LoadMedia(); }
    Routine<> LoadGameObjectsScripts() override { co_await IBaseGameLogic::LoadGameObjectsScripts(); }
    void OnDestroy() override { IBaseGameLogic::OnDestroy(); }
};

}  // namespace quimbor
