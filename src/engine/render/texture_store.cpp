#include "engine/render/texture_store.h"

#include <cstdlib>
#include <deque>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/worker_pool.h"
#include "support/asset_key.h"

namespace quimbor {
namespace {

constexpr int kSheetSide = 1024;
// Taller pictures left most of a sheet empty, between shelves that their height set.
constexpr int kLargestPacked = kSheetSide / 4 - 2;
// The level at which a large picture fills as much of the window as it does of the design screen.
constexpr size_t kDesignLevel = 1;
// A large picture that has not been drawn for this long, as a season that has been played or a panel put away, is let
// go: coming back costs one decoding, and holding it costs megabytes. One that holds less stays with its scene: the
// heads of a spinning wheel come back again and again, and each decoding is a slow frame.
constexpr int64_t kLetGoAfterSteps = 15 * Time::kStepsPerSecond;
// Sooner once another comes to the card: the screen has moved on (the next season, the next page), and the old one
// would be held beside the one that took its place.
constexpr int64_t kLetGoWhenAnotherComesAfterSteps = 5 * Time::kStepsPerSecond;
constexpr size_t kLetGoFromBytes = 1 << 20;

// A picture too large to share a sheet. These take most of the memory, so the card holds each only at the size at which
// it is drawn.
bool IsLarge(int width, int height) {
    return std::max(width, height) > kLargestPacked;
}

glm::ivec2 SizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

bool IsLarge(const Texture& texture) {
    return IsLarge(texture.Width(), texture.Height());
}

// Each level is half the one before, except that a large picture's second is the design screen's own size.
size_t LevelFor(const Texture& texture, float shrink) {
    if (IsLarge(texture)) shrink *= 1.6f;
    size_t level = 0;
    for (; shrink >= 2 && level + 1 < UploadedTexture::kLevels; shrink /= 2) ++level;
    return level;
}

// Each channel times alpha over 255, rounded, as (x + x / 256) / 256 with x = channel * alpha + 128: the same for every
// pair, and with no division or branch, so that many pixels are done at once.
Pixel Premultiplied(Pixel pixel) {
    const uint32_t alpha = pixel.a;
    const auto scaled = [alpha](uint32_t channel) {
        const uint32_t x = channel * alpha + 128;
        return static_cast<uint8_t>((x + (x >> 8)) >> 8);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

Bitmap Premultiplied(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.Pixels()) pixel = Premultiplied(pixel);
    return bitmap;
}

Bitmap Halved(const Bitmap& whole) {
    Bitmap half((whole.Width() + 1) / 2, (whole.Height() + 1) / 2);
    for (int y = 0; y < half.Height(); ++y) {
        const int below = std::min(2 * y + 1, whole.Height() - 1);
        for (int x = 0; x < half.Width(); ++x) {
            const int right = std::min(2 * x + 1, whole.Width() - 1);
            const std::array block{whole.At(2 * x, 2 * y), whole.At(right, 2 * y), whole.At(2 * x, below),
                                   whole.At(right, below)};
            const auto mean = [&](uint8_t Pixel::* of) {
                return static_cast<uint8_t>((block[0].*of + block[1].*of + block[2].*of + block[3].*of + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

// Three pixels become two: each takes its outer pixel whole and half of the middle one. The file is read a few rows at
// a time, so that the whole picture, more than twice the size of what is kept, is never held.
Bitmap TwoThirds(const std::filesystem::path& file, glm::ivec2 size) {
    static_assert(kPixelsPerUnit == 1.5f);
    const auto sources = [](int index, int side) {
        const int first = index / 2 * 3;
        return std::pair(std::min(first + index % 2 * 2, side - 1), std::min(first + 1, side - 1));
    };
    Bitmap less((size.x * 2 + 2) / 3, (size.y * 2 + 2) / 3);
    std::array<std::vector<Pixel>, 3> rows;
    Bitmap::ReadPngRows(file, [&](int y, std::span<const Pixel> row) {
        if (y >= size.y || static_cast<int>(row.size()) != size.x) throw std::runtime_error("its size changed");
        rows[y % 3].resize(row.size());
        std::ranges::transform(row, rows[y % 3].begin(), [](Pixel pixel) { return Premultiplied(pixel); });
        // Each three rows make two, of which the last three may be fewer.
        if (y % 3 != 2 && y != size.y - 1) return;
        for (int out = y / 3 * 2; out < std::min(y / 3 * 2 + 2, less.Height()); ++out) {
            const auto [outerY, middleY] = sources(out, size.y);
            const std::vector<Pixel>& outerRow = rows[outerY % 3];
            const std::vector<Pixel>& middleRow = rows[middleY % 3];
            Pixel* pixel = &less.At(0, out);
            for (int x = 0; x < less.Width(); ++x) {
                const auto [outer, middle] = sources(x, size.x);
                const auto mean = [&](uint8_t Pixel::* of) {
                    const int sides = outerRow[middle].*of + middleRow[outer].*of;
                    return static_cast<uint8_t>((4 * outerRow[outer].*of + 2 * sides + middleRow[middle].*of + 4) / 9);
                };
                *pixel++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
            }
        }
    });
    return less;
}

// Repeats the outermost pixels once more, so that neighbours on a sheet do not bleed into each other.
Bitmap WithMargin(const Bitmap& inner) {
    Bitmap outer(inner.Width() + 2, inner.Height() + 2);
    for (int y = 0; y < outer.Height(); ++y) {
        const Pixel* row = &inner.Pixels()[std::clamp(y - 1, 0, inner.Height() - 1) * inner.Width()];
        outer.At(0, y) = row[0];
        std::copy_n(row, inner.Width(), &outer.At(1, y));
        outer.At(inner.Width() + 1, y) = row[inner.Width() - 1];
    }
    return outer;
}

// A small picture gets all its levels at once, so that it can grow or shrink without being decoded again; a large one
// only `wanted`. Each bitmap is moved into place: a list in braces would copy it.
PreparedLevels PrepareLevels(const std::filesystem::path& file, glm::ivec2 size, size_t wanted) {
    PreparedLevels prepared{.first = IsLarge(size.x, size.y) ? wanted : 0};
    if (IsLarge(size.x, size.y) && wanted > 0) {
        Bitmap bitmap = TwoThirds(file, size);
        for (size_t level = 1; level < wanted; ++level) bitmap = Halved(bitmap);
        prepared.levels.push_back(std::move(bitmap));
        return prepared;
    }
    prepared.levels.push_back(Premultiplied(Bitmap::ReadPng(file)));
    if (prepared.levels[0].Width() != size.x || prepared.levels[0].Height() != size.y) {
        throw std::runtime_error("its size changed");
    }
    if (IsLarge(size.x, size.y)) return prepared;
    while (prepared.levels.size() < UploadedTexture::kLevels) prepared.levels.push_back(Halved(prepared.levels.back()));
    return prepared;
}

WorkerPool& PictureDecoding() {
    static WorkerPool pool(static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u)));
    return pool;
}

// What a picture decoded ahead holds until it is drawn.
size_t BytesAhead(const Texture& texture) {
    const size_t width = texture.Width(), height = texture.Height();
    if (IsLarge(texture)) return (width * 2 + 2) / 3 * ((height * 2 + 2) / 3) * sizeof(Pixel);
    return width * height * sizeof(Pixel) * 4 / 3;
}

// A scene may load many pictures that are drawn one after another, as a tale's pages, and each waits decoded until its
// turn. So only so much is decoded ahead at once, in the order asked for; each picture drawn or let go makes room for
// the next. One that is drawn before its turn is decoded by the frame that draws it, as any picture not decoded yet.
class AheadQueue {
public:
    static constexpr size_t kMostHeld = 8 << 20;

    // Once closed, as the program ends, it starts nothing more.
    void Close() {
        const std::scoped_lock lock(_mutex);
        _closed = true;
        _waiting.clear();
    }

    void Add(const std::shared_ptr<AheadDecoding>& decoding, size_t bytes) {
        std::vector<std::shared_ptr<AheadDecoding>> started;
        {
            const std::scoped_lock lock(_mutex);
            _waiting.push_back({decoding, bytes});
            StartWhatFits(started);
        }
    }

    // Out of turn, for a frame that wants it now: it is drawn as soon as it is decoded, so it is held only that long.
    void StartNow(const std::shared_ptr<AheadDecoding>& decoding, size_t bytes) {
        const std::scoped_lock lock(_mutex);
        if (!_closed && !decoding->handedOut && !decoding->Begun()) Start(decoding, bytes);
    }

private:
    struct Waiting {
        std::weak_ptr<AheadDecoding> decoding;
        size_t bytes = 0;
    };

    // Those started are handed out, so that none can go, and give its share back, while the lock is held.
    void StartWhatFits(std::vector<std::shared_ptr<AheadDecoding>>& started) {
        while (!_closed && !_waiting.empty()) {
            std::shared_ptr<AheadDecoding> decoding = _waiting.front().decoding.lock();
            const size_t bytes = _waiting.front().bytes;
            if (decoding && !decoding->handedOut && !decoding->Begun()) {
                if (_held > 0 && _held + bytes > kMostHeld) return;
                Start(decoding, bytes);
            }
            started.push_back(std::move(decoding));
            _waiting.pop_front();
        }
    }

    void Start(const std::shared_ptr<AheadDecoding>& decoding, size_t bytes) {
        _held += bytes;
        decoding->handedOut = true;
        decoding->share = std::shared_ptr<void>(nullptr, [this, bytes](void*) { GiveBack(bytes); });
        PictureDecoding().Run([ahead = std::weak_ptr(decoding)] {
            if (const auto running = ahead.lock()) running->Run();
        });
    }

    void GiveBack(size_t bytes) {
        std::vector<std::shared_ptr<AheadDecoding>> started;
        const std::scoped_lock lock(_mutex);
        _held -= bytes;
        StartWhatFits(started);
    }

    std::mutex _mutex;
    size_t _held = 0;
    bool _closed = false;
    std::deque<Waiting> _waiting;
};

// Never destroyed, since pictures may be let go at any time, and closed before its threads go.
AheadQueue& PicturesAhead() {
    static AheadQueue* const queue = [] {
        PictureDecoding();
        auto* made = new AheadQueue;
        std::atexit([] { PicturesAhead().Close(); });
        return made;
    }();
    return *queue;
}

void Upload(const Bitmap& bitmap, const CardTexture& sheet, glm::ivec2 corner = {0, 0}) {
    const SDL_Rect area{corner.x, corner.y, bitmap.Width(), bitmap.Height()};
    SDL_UpdateTexture(sheet.get(), &area, bitmap.Pixels().data(), bitmap.Width() * sizeof(Pixel));
    ++TheService<Graphics>().changes;
}

CardTexture MakeSheet(int width, int height) {
    return TheService<Graphics>().MakeTexture(width, height, SDL_TEXTUREACCESS_STATIC);
}

Placement Alone(const Bitmap& bitmap) {
    const CardTexture sheet = MakeSheet(bitmap.Width(), bitmap.Height());
    Upload(bitmap, sheet);
    // A picture on a sheet of its own: at its edges the card samples only its own pixels.
    uint8_t common = 255;
    for (const Pixel& pixel : bitmap.Pixels()) common &= pixel.a;
    if (common == 255) MarkOpaque(sheet);
    return {sheet};
}

}  // namespace

void TextureStore::DecodeAhead(const Texture& texture) {
    if (texture._file.empty() || texture._ahead) return;
    const size_t level = IsLarge(texture) ? kDesignLevel : 0;
    texture._ahead = std::make_shared<AheadDecoding>(
        [file = texture._file, size = SizeOf(texture), level] { return PrepareLevels(file, size, level); });
    PicturesAhead().Add(texture._ahead, BytesAhead(texture));
}

const Placement& TextureStore::Place(const Texture& texture, float shrink) {
    UploadedTexture& copies = CopiesOf(texture);
    if (copies.madeOnCard) return copies.levels[0];
    if (texture._file.empty()) {
        UploadChanges(texture);
        return copies.levels[0];
    }
    copies.lastDrawn = Time::Frame();
    const size_t level = LevelFor(texture, shrink);
    // A finer copy serves as well, as when a picture grows into view.
    for (size_t finer = level + 1; finer-- > 0;) {
        if (copies.levels[finer].sheet) return copies.levels[finer];
    }
    if (copies.isCorrupt) return copies.levels[level];
    if (_leavingOut && texture._ahead && !texture._ahead->Done()) {
        // No more at once than is decoded ahead: the rest waits for the next gathering of the frame.
        const size_t bytes = BytesAhead(texture);
        if (_leftOutBytes == 0 || _leftOutBytes + bytes <= AheadQueue::kMostHeld) {
            PicturesAhead().StartNow(texture._ahead, bytes);
            _leftOut.push_back(texture._ahead);
            _leftOutBytes += bytes;
        }
        static const Placement nothing;
        return nothing;
    }
    UploadFile(texture, level);
    return copies.levels[level];
}

bool TextureStore::DecodeLeftOut() {
    if (_leftOut.empty()) return false;
    // The pool takes them from the first on, so this thread helps from the last.
    for (auto decoding = _leftOut.rbegin(); decoding != _leftOut.rend(); ++decoding) (*decoding)->Run();
    _leftOut.clear();
    _leftOutBytes = 0;
    return true;
}

CardTexture TextureStore::AsTarget(const Texture& texture) {
    UploadedTexture& copies = CopiesOf(texture);
    if (!copies.madeOnCard) {
        copies.levels[0] = {
            TheService<Graphics>().MakeTexture(texture.Width(), texture.Height(), SDL_TEXTUREACCESS_TARGET)};
        copies.madeOnCard = true;
    }
    return copies.levels[0].sheet;
}

CardTexture TextureStore::AsPlanes(const Texture& texture, glm::ivec2 size) {
    UploadedTexture& copies = CopiesOf(texture);
    CardTexture& planes = copies.levels[0].sheet;
    int width = 0, height = 0;
    if (planes) SDL_QueryTexture(planes.get(), nullptr, nullptr, &width, &height);
    if (glm::ivec2(width, height) != size) {
        planes = TheService<Graphics>().MakeTexture(size.x, size.y, SDL_TEXTUREACCESS_STREAMING, SDL_PIXELFORMAT_IYUV);
        copies.madeOnCard = true;
    }
    return planes;
}

UploadedTexture& TextureStore::CopiesOf(const Texture& texture) {
    // A texture may outlive the engine that first drew it.
    SDL_Renderer* renderer = TheService<Graphics>().Renderer();
    if (!texture._uploaded || texture._uploaded->renderer != renderer) {
        texture._uploaded = std::make_shared<UploadedTexture>(UploadedTexture{.renderer = renderer});
    }
    return *texture._uploaded;
}

void TextureStore::UploadFile(const Texture& texture, size_t wantedLevel) {
    UploadedTexture& copies = *texture._uploaded;
    if (IsLarge(texture) && BytesAhead(texture) >= kLetGoFromBytes) {
        LetGoUndrawnFor(kLetGoWhenAnotherComesAfterSteps);
        if (!std::exchange(copies.watched, true)) _large.push_back(texture._uploaded);
    }
    try {
        if (!IsLarge(texture)) {
            const PreparedLevels prepared = texture._ahead ? std::exchange(texture._ahead, {})->Take()
                                                           : PrepareLevels(texture._file, SizeOf(texture), 0);
            for (size_t level = 0; level < prepared.levels.size(); ++level) {
                copies.levels[level] = Pack(prepared.levels[level]);
            }
            return;
        }
        // Decoded ahead at the design screen's size, and kept while the picture is drawn smaller, as when it grows into
        // view.
        if (texture._ahead && texture._ahead->Get().first <= wantedLevel) {
            const size_t first = texture._ahead->Get().first;
            Bitmap bitmap = wantedLevel == first ? std::exchange(texture._ahead, {})->Take().levels.front()
                                                 : texture._ahead->Get().levels.front();
            for (size_t level = first; level < wantedLevel; ++level) bitmap = Halved(bitmap);
            copies.levels[wantedLevel] = Alone(bitmap);
            return;
        }
        copies.levels[wantedLevel] = Alone(PrepareLevels(texture._file, SizeOf(texture), wantedLevel).levels.front());
    } catch (const std::exception& error) {
        copies.isCorrupt = true;
        Log::Error("{}", error.what());
    }
}

void TextureStore::OnPhase(Phase phase) {
    if (phase == Phase::EndOfStep && Time::Frame() % Time::kStepsPerSecond == 0) LetGoUndrawnFor(kLetGoAfterSteps);
}

void TextureStore::LetGoUndrawnFor(int64_t steps) {
    std::erase_if(_large, [steps](const std::weak_ptr<UploadedTexture>& watched) {
        const std::shared_ptr<UploadedTexture> copies = watched.lock();
        if (copies && Time::Frame() - copies->lastDrawn < steps) return false;
        if (copies) {
            copies->levels = {};
            copies->watched = false;
        }
        return true;
    });
}

void TextureStore::UploadChanges(const Texture& texture) {
    const SDL_Rect whole{0, 0, texture.Width(), texture.Height()};
    if (SDL_RectEmpty(&whole)) return;
    const PixelArea noted = std::exchange(texture._changed, {});
    SDL_Rect changed{noted.x, noted.y, noted.width, noted.height};

    CardTexture& sheet = texture._uploaded->levels[0].sheet;
    if (!sheet) {
        sheet = MakeSheet(whole.w, whole.h);
        changed = whole;
    }
    if (SDL_Rect area; SDL_IntersectRect(&changed, &whole, &area)) {
        Upload(Premultiplied(texture._bitmap.Cropped({area.x, area.y, area.w, area.h})), sheet, {area.x, area.y});
    }
}

Placement TextureStore::Pack(const Bitmap& bitmap) {
    const Bitmap padded = WithMargin(bitmap);
    CardTexture sheet = _openSheet.lock();
    std::optional<glm::ivec2> corner = sheet ? FindRoom(padded.Width(), padded.Height()) : std::nullopt;
    if (!corner) {
        _openSheet = sheet = MakeSheet(kSheetSide, kSheetSide);
        _shelves.clear();
        corner = FindRoom(padded.Width(), padded.Height());
    }
    Upload(padded, sheet, *corner);
    const Vec2 first = *corner + 1;
    const Vec2 side(kSheetSide);
    return {sheet, {first / side, (first + Vec2(bitmap.Width(), bitmap.Height())) / side}};
}

// The lowest shelf that is high enough and has room, or a new one if that would waste much of its height.
std::optional<glm::ivec2> TextureStore::FindRoom(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= kSheetSide;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int free = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if ((!best || best->height > 1.5f * height) && free + height <= kSheetSide) {
        best = &_shelves.emplace_back(Shelf{free, height, 0});
    }
    if (!best) return {};
    return glm::ivec2(std::exchange(best->used, best->used + width), best->y);
}

}  // namespace quimbor
