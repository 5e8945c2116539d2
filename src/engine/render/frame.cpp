#include "engine/render/frame.h"

#include "engine/clock.h"
#include "engine/render/card_painter.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects.h"
#include "engine/render/texture_store.h"

namespace quimbor {
namespace {

Mat4 WorldToTarget(const Camera& camera) {
    const Rect view = camera.View();
    const Vec2 scale = camera.PixelSize() / view.Size();
    Mat4 matrix(1);
    matrix[0].x = scale.x;
    matrix[1].y = -scale.y;
    matrix[3] = {-view.min.x * scale.x, view.max.y * scale.y, -camera.node->Position().z, 1};
    return matrix;
}

// The four planes that keep what is seen through `rect`. Nothing is seen through one that has no area.
void AddEdges(const Rect& rect, const Mat4& toTarget, std::vector<ClipPlane>& planes) {
    const auto placed = [&](float x, float y) { return Vec2(toTarget * glm::vec4(x, y, 0, 1)); };
    const std::array corners{placed(rect.min.x, rect.min.y), placed(rect.min.x, rect.max.y),
                             placed(rect.max.x, rect.max.y), placed(rect.max.x, rect.min.y)};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % 4] - corners[i];
        const Vec2 across(-edge.y, edge.x);
        const Vec2 inward = across * glm::sign(glm::dot(across, corners[(i + 2) % 4] - corners[i]));
        planes.emplace_back(inward, 0, inward == Vec2(0) ? -1 : -glm::dot(inward, corners[i]));
    }
}

// One camera's view of a draw list, on its way to one target.
class Pass {
public:
    Pass(DrawCommands& commands, const Camera& camera, const DrawList& list, CardTexture target, Color background)
        : _camera(camera),
          _list(list),
          _worldToTarget(WorldToTarget(camera)),
          _painter(commands, std::move(target), camera.PixelSize(), _worldToTarget[0].x, background) {}

    void Run() {
        for (const DrawList::Item& item : _list.items) {
            if (!item.renderer) continue;
            Guarded(item.renderer.OrNull(), [&] {
                ChangeShape(ShapeAround(item.masking));
                ClipTo(item.masking);
                _painter.toTarget = _worldToTarget * item.toWorld;
                Draw(*item.renderer);
            });
        }
        ChangeShape(-1);
        _painter.Flush();
    }

private:
    // The nearest mask that has an image.
    int ShapeAround(int masking) const {
        while (masking >= 0 && !_list.maskings[masking].mask->image) masking = _list.maskings[masking].outer;
        return masking;
    }

    // What lies under one shaped mask is gathered on a layer, which the shape then cuts out.
    void ChangeShape(int shape) {
        if (shape == _shape) return;
        if (_shape >= 0) {
            const DrawList::Masking& ending = _list.maskings[_shape];
            Mesh cover;
            cover.AddQuad(ending.mask->LocalRect(), colors::kWhite);
            _painter.toTarget = _worldToTarget * ending.toWorld;
            _painter.clipPlanes.clear();
            _painter.blend = Blend::Stencil;
            _painter.Draw(cover, &ending.mask->image->texture);
            _painter.EndLayer();
        }
        _shape = shape;
        if (_shape >= 0) _painter.BeginLayer();
    }

    void ClipTo(int masking) {
        _painter.clipPlanes = {{0, 0, 1, -_camera.nearPlane}, {0, 0, -1, _camera.farPlane}};
        for (; masking >= 0; masking = _list.maskings[masking].outer) {
            const DrawList::Masking& around = _list.maskings[masking];
            AddEdges(around.mask->LocalRect(), _worldToTarget * around.toWorld, _painter.clipPlanes);
        }
    }

    void Draw(Renderer& renderer) {
        std::vector<Effect*> effects;
        // Most renderers are alone on their node, and each step draws them all.
        const auto& components = renderer.node->OwnedComponents();
        for (size_t i = 0; components.size() > 1 && i < components.size(); ++i) {
            auto* effect = dynamic_cast<Effect*>(components[i].get());
            if (effect && effect->Enabled() && effect->Shows()) effects.push_back(effect);
        }
        _painter.blend = Blend::Over;
        if (effects.empty()) return renderer.Draw(_painter);

        _painter.BeginLayer();
        Guarded(&renderer, [&] {
            renderer.Draw(_painter);
            for (Effect* effect : effects) {
                _painter.blend = effect->Erases() ? Blend::Stencil : Blend::Atop;
                effect->Draw(_painter, renderer.LocalRect());
            }
        });
        _painter.EndLayer();
    }

    const Camera& _camera;
    const DrawList& _list;
    Mat4 _worldToTarget;
    CardPainter _painter;
    int _shape = -1;
};

void DrawIntoTarget(DrawCommands& commands, const Camera& camera) {
    const CardTexture target = TheService<TextureStore>().AsTarget(*camera.target);
    Pass(commands, camera, DrawList(camera.only), target, camera.background).Run();
}

// With no camera the screen is black.
void DrawScreen(DrawCommands& commands, const Ref<Camera>& camera, CardTexture screen) {
    if (!camera) return CardPainter(commands, std::move(screen), Screen::Size(), 1, colors::kBlack).Flush();
    const DrawList list(camera->only);
    for (const Ref<Camera>& other : list.camerasWithTargets) DrawIntoTarget(commands, *other);
    Pass(commands, *camera, list, std::move(screen), camera->background.WithAlpha(1)).Run();
    commands.LeaveOutHidden();
}

// The frame last handed to the card, and how many changes the card had seen by then.
class LastFrame : public Service {
public:
    DrawCommands commands;
    DrawCommands next;
    uint64_t changesOnCard = 0;
    bool current = false;
    // The parts of the canvas that the window lacks, and whether the window holds the rest from the last frame shown.
    std::vector<SDL_Rect> toShow;
    bool windowCurrent = false;
    // The last frame was drawn again only where it changed.
    bool drawnInParts = false;
    bool sceneChanged = false;

    // What the window shows is drawn here first, and kept, so that where a small part changes only that part is drawn
    // again. Where the window keeps its drawing from frame to frame, the frame is drawn on the window itself (no
    // canvas), and nothing need be copied to it.
    const CardTexture& Canvas() {
        if (const glm::ivec2 size = Screen::Size(); size != _size) {
            _size = size;
            _canvas.reset();
            current = windowCurrent = false;
        }
        if (!_canvas && !TheService<Graphics>().KeepsWindowDrawing()) {
            _canvas = TheService<Graphics>().MakeTexture(_size.x, _size.y, SDL_TEXTUREACCESS_TARGET);
        }
        return _canvas;
    }

    // The old scene's pictures need not wait for the next frame to go.
    void OnSceneChange() override {
        commands.Forget();
        next.Forget();
        current = false;
        sceneChanged = true;
    }

private:
    CardTexture _canvas;
    glm::ivec2 _size{0};
};

// The target last drawn on, into a bitmap of its size, its colours still multiplied by their alpha.
void ReadBackAsOnCard(Bitmap& bitmap) {
    if (SDL_RenderReadPixels(TheService<Graphics>().Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(),
                             bitmap.Width() * sizeof(Pixel)) != 0) {
        throw std::runtime_error(fmt::format("cannot read the picture back ({})", SDL_GetError()));
    }
}

void ReadBack(Bitmap& bitmap) {
    ReadBackAsOnCard(bitmap);
    for (Pixel& pixel : bitmap.Pixels()) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const float undo = 255.0f / pixel.a;
        pixel = Pixel::From(pixel.ToColor() * Color{undo, undo, undo, 1});
    }
}

Bitmap ReadBack(glm::ivec2 size) {
    Bitmap bitmap(size.x, size.y);
    ReadBack(bitmap);
    return bitmap;
}

Bitmap CaptureScreen(const Ref<Camera>& camera) {
    const auto screen = TheService<Graphics>().MakeTexture(Screen::Width(), Screen::Height(), SDL_TEXTUREACCESS_TARGET);
    DrawCommands commands;
    DrawScreen(commands, camera, screen);
    commands.Play();
    return ReadBack(Screen::Size());
}

// The frame drawn whole for a check, and the room it takes, kept from frame to frame.
class WholeFrame : public Service {
public:
    bool inWindow = false;
    int unchecked = 0;

    const Bitmap& Draw() {
        const glm::ivec2 size = Screen::Size();
        if (_bitmap.Width() != size.x || _bitmap.Height() != size.y) {
            _target = TheService<Graphics>().MakeTexture(size.x, size.y, SDL_TEXTUREACCESS_TARGET);
            _bitmap = Bitmap(size.x, size.y);
        }
        _commands.Forget();
        DrawScreen(_commands, Camera::Main(), _target);
        _commands.Play();
        // As the window shows it, which has no alpha.
        ReadBackAsOnCard(_bitmap);
        return _bitmap;
    }

private:
    CardTexture _target;
    DrawCommands _commands;
    Bitmap _bitmap;
};

// Round the pixels of `shown` that are not as in `whole`, allowing each colour to differ by `tolerance`. The window
// counts from the bottom and a texture from the top, so that where an edge or a moving picture meets the middles of
// pixels the two may be sampled a fraction of a pixel apart: a colour that lies between those of the pixel's
// neighbours in the other picture counts as the same, and so does a line a pixel thin. What is missing or misplaced
// is wider than that.
PixelArea Differing(const Bitmap& shown, const Bitmap& whole, int tolerance) {
    const int width = shown.Width(), height = shown.Height();
    const auto at = [](const Bitmap& bitmap, int x, int y) {
        return bitmap.Pixels()[static_cast<size_t>(y) * bitmap.Width() + x];
    };
    const auto within = [&](const Bitmap& one, const Bitmap& other, int x, int y) {
        const Pixel pixel = at(one, x, y);
        glm::ivec3 least(255), most(0);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const glm::ivec2 beside =
                    glm::clamp(glm::ivec2(x + dx, y + dy), glm::ivec2(0), glm::ivec2(width, height) - 1);
                const Pixel near = at(other, beside.x, beside.y);
                least = glm::min(least, glm::ivec3(near.r, near.g, near.b));
                most = glm::max(most, glm::ivec3(near.r, near.g, near.b));
            }
        }
        const glm::ivec3 colour(pixel.r, pixel.g, pixel.b);
        return glm::all(glm::greaterThanEqual(colour, least - tolerance)) &&
               glm::all(glm::lessThanEqual(colour, most + tolerance));
    };
    const auto same = [](const Pixel& a, const Pixel& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    // Whether each pixel of a row differs, in this row and the last.
    std::vector<bool> differs(width), above(width);
    glm::ivec2 from(width, height), to(-1);
    for (int y = 0; y < height; ++y) {
        std::swap(differs, above);
        std::fill(differs.begin(), differs.end(), false);
        const size_t row = static_cast<size_t>(y) * width;
        if (std::equal(&shown.Pixels()[row], &shown.Pixels()[row] + width, &whole.Pixels()[row], same)) continue;
        for (int x = 0; x < width; ++x) {
            differs[x] = !same(shown.Pixels()[row + x], whole.Pixels()[row + x]) &&
                         !(within(shown, whole, x, y) && within(whole, shown, x, y));
            if (x == 0 || !differs[x] || !differs[x - 1] || !above[x] || !above[x - 1]) continue;
            from = glm::min(from, glm::ivec2(x - 1, y - 1));
            to = glm::max(to, glm::ivec2(x, y));
        }
    }
    return {from.x, from.y, to.x - from.x + 1, to.y - from.y + 1};
}

}  // namespace

void CheckInWindow() {
    SDL_Window* window = TheService<Graphics>().OpenWindow("Quimbor", false);
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    Screen::Resize(width, height);
    TheService<WholeFrame>().inWindow = true;
}

std::optional<FrameDifference> ShowFrameChecked(int tolerance) {
    Graphics& graphics = TheService<Graphics>();
    WholeFrame& check = TheService<WholeFrame>();
    // A window that lost its picture is drawn again whole, as the game's own does.
    for (SDL_Event event; check.inWindow && SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) RedrawFrame();
    }
    if (!graphics.KeepsWindowDrawing()) {
        graphics.KeepFrontPicture();
        RedrawFrame();
    }
    const bool submitted = SubmitFrame();
    if (submitted) PresentFrame();
    // A frame drawn whole is the frame drawn whole, and one that asks the card for what the last one did shows what
    // it showed. They are checked only now and then, for a change on the card that went unnoticed.
    constexpr int kMostUnchecked = 30;
    const bool inParts = submitted && TheService<LastFrame>().drawnInParts;
    if (!inParts && ++check.unchecked < kMostUnchecked) return std::nullopt;
    check.unchecked = 0;
    const Bitmap& shown = graphics.Front();
    const Bitmap& whole = check.Draw();
    if (shown.Width() != whole.Width() || shown.Height() != whole.Height()) {
        throw std::runtime_error("the window is not the size of the screen");
    }
    const PixelArea area = Differing(shown, whole, tolerance);
    if (area.Empty()) return std::nullopt;
    return FrameDifference{area, shown, whole};
}

bool SubmitFrame() {
    LastFrame& last = TheService<LastFrame>();
    // By the first frame of a scene every service has let go of the last one's textures.
    if (std::exchange(last.sceneChanged, false)) TheService<Graphics>().LetGoOfDestroyedTextures();
    const CardTexture canvas = last.Canvas();
    last.next.Forget();
    // A scene's first frame may want many pictures that are not decoded yet: they are decoded side by side, not one
    // after another as the frame meets them.
    TextureStore& store = TheService<TextureStore>();
    store.LeaveOutUndecoded(true);
    DrawScreen(last.next, Camera::Main(), canvas);
    while (store.DecodeLeftOut()) {
        last.next.Forget();
        DrawScreen(last.next, Camera::Main(), canvas);
    }
    store.LeaveOutUndecoded(false);
    const uint64_t changes = TheService<Graphics>().changes;
    std::optional<std::vector<SDL_Rect>> changed;
    if (last.current && changes == last.changesOnCard) {
        if (last.next == last.commands) return false;
        changed = last.next.Changes(last.commands, canvas, Screen::Size());
    }
    changed ? last.next.Play(*changed) : last.next.Play();
    // Where the window keeps its drawing, only what changed need be copied to it.
    const SDL_Rect whole{0, 0, Screen::Width(), Screen::Height()};
    last.drawnInParts = changed.has_value();
    last.toShow.assign(1, whole);
    if (changed && last.windowCurrent) {
        last.toShow.clear();
        for (const SDL_Rect& part : *changed) {
            if (SDL_Rect shown; SDL_IntersectRect(&part, &whole, &shown)) last.toShow.push_back(shown);
        }
    }
    std::swap(last.commands, last.next);
    last.changesOnCard = changes;
    last.current = true;
    return true;
}

Bitmap ShownFrame() {
    SDL_SetRenderTarget(TheService<Graphics>().Renderer(), TheService<LastFrame>().Canvas().get());
    return ReadBack(Screen::Size());
}

void RedrawFrame() {
    LastFrame& last = TheService<LastFrame>();
    last.current = last.windowCurrent = false;
}

void PresentFrame() {
    Graphics& graphics = TheService<Graphics>();
    LastFrame& last = TheService<LastFrame>();
    SDL_Renderer* renderer = graphics.Renderer();
    if (const CardTexture& canvas = last.Canvas()) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
        for (const SDL_Rect& part : last.toShow) SDL_RenderCopy(renderer, canvas.get(), &part, &part);
    }
    graphics.Show(last.toShow);
    last.windowCurrent = graphics.KeepsWindowDrawing();
}

Bitmap Screen::Capture() {
    return CaptureScreen(Camera::Main());
}

Bitmap Camera::Capture() {
    if (!target) return CaptureScreen(this);
    DrawCommands commands;
    DrawIntoTarget(commands, *this);
    commands.Play();
    // Where the target is shown, the screen changes too.
    ++TheService<Graphics>().changes;
    return ReadBack(PixelSize());
}

}  // namespace quimbor
