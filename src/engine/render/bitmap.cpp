/*
 * Holds RGBA pixels and moves them to and from PNG files through libpng. A picture can be read
 * whole with libpng's simplified interface, or row by row with its older one, which needs only one
 * row in memory. Interlaced files cannot be streamed so and fall back to the whole read. Failures
 * to read or write a picture end as a runtime_error that names the file.
 */
#include "engine/render/bitmap.h"

#include <cstdio>
#include <fmt/format.h>
#include <memory>
#include <png.h>

namespace quimbor {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file, const char* reason) {
    throw std::runtime_error(fmt::format("cannot {} the picture {}: {}", action, file.string(), reason));
}

// The error pointer is the string in ReadPngRows. The message is copied before the jump, and
// libpng requires that this handler does not return.
void OnPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Only plain values live here, since libpng leaves by a long jump on an error.
bool ReadRows(png_structp png, png_infop info, std::FILE* stream, std::vector<Pixel>& row,
              const std::function<void(int, std::span<const Pixel>)>& eachRow) {
    // An error in any later libpng call lands here a second time, with a nonzero result. The jump
    // runs no destructors, which is why the caller owns the row and the stream.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, stream);
    // Each chunk's own check still finds a damaged file; the second check of the compressed pixels only costs time.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Raised before any row is handed out, so the caller can start again. ReadPngRows compares
    // this very text, so change both together.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_error(png, "it is interlaced");
    // These steps bring palettes, grays and 16-bit channels to 8-bit RGB. Expanding also turns a
    // tRNS chunk into alpha, so the opaque filler is added only when the file has neither.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (!(png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    }
    png_read_update_info(png, info);
    // The row buffer holds exactly `width` pixels, so a different row size would make libpng write
    // past it.
    if (png_get_rowbytes(png, info) != width * sizeof(Pixel)) png_error(png, "its pixels are of an unknown kind");
    row.resize(width);
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
        eachRow(static_cast<int>(y), row);
    }
    return true;
}

}  // namespace

Pixel Pixel::From(Color color) {
    // Adding 0.5 rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128, while 1 gives 255.5, cut to
    // 255.
    const auto byte = [](float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(width), _height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a bitmap cannot have a negative size");
    // Widened before multiplying, so that a large picture does not overflow an int.
    _pixels.assign(static_cast<size_t>(width) * height, fill);
}

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // Frees libpng's state on each way out, including the throws below.
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, png_image_free);
    if (!png_image_begin_read_from_file(&image, file.c_str())) Fail("read", file, image.message);
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr)) Fail("read", file, image.message);
    return bitmap;
}

void Bitmap::ReadPngRows(const std::filesystem::path& file,
                         const std::function<void(int y, std::span<const Pixel> row)>& eachRow) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) Fail("read", file, "it cannot be opened");
    std::string error;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A shared_ptr made with a deleter runs it even for a null pointer. It takes both structs by
    // reference, so a failed creation of `info` is cleaned up too.
    const std::shared_ptr<void> destroying(nullptr, [&](void*) { png_destroy_read_struct(&png, &info, nullptr); });
    if (!info) Fail("read", file, "there is no memory for it");
    std::vector<Pixel> row;
    // In a file damaged partway, the rows before the damage have already reached `eachRow` when
    // this throws.
    if (!ReadRows(png, info, stream.get(), row, eachRow)) {
        // An interlaced file comes in passes, so all of it is read first.
        if (error != "it is interlaced") Fail("read", file, error.c_str());
        const Bitmap whole = ReadPng(file);
        for (int y = 0; y < whole.Height(); ++y) {
            eachRow(y, std::span(whole.Pixels()).subspan(static_cast<size_t>(y) * whole.Width(), whole.Width()));
        }
    }
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    // A failure here is ignored because writing the file then fails and reports it.
    std::error_code reportedBelow;
    std::filesystem::create_directories(file.parent_path(), reportedBelow);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_width),
                    .height = static_cast<png_uint_32>(_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, file.c_str(), 0, _pixels.data(), 0, nullptr))
        Fail("write", file, image.message);
}

Bitmap Bitmap::Cropped(const PixelArea& area) const {
    Bitmap part(area.width, area.height);
    if (area.Empty()) return part;
    // The result is dropped: this looks up the far corner before any copying, since the loop looks
    // up only the first pixel of each row.
    IndexOf(area.x + area.width - 1, area.y + area.height - 1);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(&_pixels[IndexOf(area.x, area.y + y)], area.width, &part.At(0, y));
    }
    return part;
}

void Bitmap::ThrowOutside(int x, int y) const {
    throw std::out_of_range(fmt::format("pixel ({}, {}) is outside a bitmap of {} x {}", x, y, _width, _height));
}

}  // namespace quimbor
