/*
 * Draws a contact sheet of the pictures and video shots that belong to one folder, file or key.
 * WriteSheet loads the project, draws the matching entries, makes a labelled tile of each drawing
 * and sets the tiles in rows on one PNG. Drawing and tiling run in parallel, each job writing only
 * to its own slot of a vector sized beforehand, which needs no lock and keeps the order of the
 * entries. Mistakes are gathered along the way, and what could be drawn is still written.
 */
#include "content/sheet.h"

#include "content/build/planner.h"
#include "content/picture/composer.h"
#include "content/picture/picture_index.h"
#include "content/picture/svg.h"
#include "content/picture/typeface.h"
#include "content/source/parallel.h"
#include "content/video/video_jobs.h"
#include "support/files.h"
#include "support/unicode.h"

namespace quimbor::content {
namespace fs = std::filesystem;
namespace {

constexpr double kSheetWidth = 1800;
constexpr double kGap = 10;
constexpr double kLabelHeight = 24;

struct Exhibit {
    std::string name;
    Drawing drawing;
};

// By the place of its source, or by its key.
bool BelongsTo(const Entry& entry, const fs::path& subject) {
    // The slash at the end makes whole folder names match: "Cards" becomes "cards/", which fits
    // "cards/red/" but not "cardsets/".
    const std::string prefix = ToLower((subject / "").generic_string());
    const auto matches = [&](const std::string& path) { return ToLower(path + "/").starts_with(prefix); };
    return matches(*entry.where.file) || matches("content/" + entry.folder) || matches(entry.folder) ||
           matches(PictureKey(entry));
}

std::vector<Exhibit> ExhibitsOf(const Entry& entry, const Context& context) {
    if (IsPicture(entry)) return {{entry.name, context.composer.Compose(entry)}};
    if (entry.section != Section::Videos) return {};
    std::vector<Exhibit> shots;
    for (const Drawing& shot : DrawShots(entry, context)) {
        // The size is read before the push, so shots count from 1.
        shots.push_back({fmt::format("{} {}", entry.name, shots.size() + 1), shot});
    }
    return shots;
}

// The picture on a darker patch that shows its box, over its name.
Surface Tile(const Exhibit& exhibit, double tallest, const Typeface& typeface) {
    Drawing picture = exhibit.drawing;
    const Size room{tallest * 2, tallest};
    // Larger pictures shrink to the room, and smaller ones are not enlarged.
    if (picture.width > room.width || picture.height > room.height) picture = Fitted(picture, room);
    const Drawing patch =
        SvgElements(R"(<rect width="100%" height="100%" fill="#8A9BA8"/>)", {picture.width, picture.height}, {});
    Drawing label = typeface.Write({exhibit.name, {}}, 16, *ParseColour("white"));
    // A narrow picture widens its tile for the name, up to 150: a picture 40 wide with a label of
    // 200 gets a tile of 150, and the label is shrunk to fit.
    const double width = std::max(picture.width, std::min(label.width, 150.0));
    if (label.width > width) label = Fitted(label, {width, kLabelHeight});

    // Offsets run from the tile's centre. A picture 100 high is moved up by 12 and spans -62 to
    // 38; its label, centred at 50, fills the 24 below.
    const double y = -kLabelHeight / 2;
    const Size size{width, picture.height + kLabelHeight};
    return Render(Stacked({{patch, 0, y}, {Clipped(picture), 0, y}, {label, 0, picture.height / 2}}, size), 1);
}

Surface Arrange(const std::vector<Surface>& tiles) {
    std::vector<glm::dvec2> corners;
    glm::dvec2 pen(kGap);
    glm::dvec2 extent(kGap);
    for (const Surface& tile : tiles) {
        const glm::dvec2 size(cairo_image_surface_get_width(tile.get()), cairo_image_surface_get_height(tile.get()));
        // Starts a new row under the lowest tile so far. Tiles 500 wide stand at 10, 520 and 1030;
        // a fourth at 1540 would reach 2050, past 1800, and wraps.
        if (pen.x + size.x + kGap > kSheetWidth) pen = {kGap, extent.y};
        corners.push_back(pen);
        // Already includes the gap beyond the tile, so it serves both as the next row's top and as
        // the sheet's final size.
        extent = glm::max(extent, pen + size + kGap);
        pen.x += size.x + kGap;
    }
    const Surface sheet = MakeSurface(static_cast<int>(extent.x), static_cast<int>(extent.y));
    const Canvas canvas = MakeCanvas(sheet);
    SetColour(canvas.get(), *ParseColour("#66788A"));
    cairo_paint(canvas.get());
    for (size_t index = 0; index < tiles.size(); ++index) {
        cairo_set_source_surface(canvas.get(), tiles[index].get(), corners[index].x, corners[index].y);
        cairo_paint(canvas.get());
    }
    return sheet;
}

}  // namespace

std::vector<std::string> WriteSheet(const Folders& folders, const std::string& subject, const fs::path& file) {
    Project project(folders.root);
    std::vector<std::string> errors = project.Load();
    const auto report = [&](const std::vector<std::string>& more) { std::ranges::copy(more, back_inserter(errors)); };
    const Composer composer(project, folders.Fonts());
    const Context context{project, composer, folders.catalogue};
    // A subject that exists on disk is made relative to the root, to compare with the entries'
    // paths; any other is taken as a key.
    const fs::path place = fs::exists(subject) ? fs::relative(subject, folders.root) : fs::path(subject);

    std::vector<std::vector<Exhibit>> byEntry(project.Entries().size());
    report(InParallel(byEntry.size(), [&](size_t index) {
        const Entry& entry = project.Entries()[index];
        if (BelongsTo(entry, place) || BelongsTo(entry, subject)) byEntry[index] = ExhibitsOf(entry, context);
    }));
    std::vector<Exhibit> exhibits;
    for (const std::vector<Exhibit>& some : byEntry) std::ranges::copy(some, back_inserter(exhibits));
    if (exhibits.empty()) {
        // Returns before any file is written.
        report({"there are no pictures or videos in " + subject});
        return errors;
    }

    // The fewer they are, the larger they show.
    const double tallest = std::clamp(1300 / std::sqrt(exhibits.size()), 130.0, 490.0);
    const Typeface typeface(folders.Fonts() / "print.ttf");
    std::vector<Surface> tiles(exhibits.size());
    report(InParallel(tiles.size(), [&](size_t index) { tiles[index] = Tile(exhibits[index], tallest, typeface); }));
    // A tile that was not made is still null here, and Arrange reads the size of every tile it
    // gets.
    std::erase(tiles, nullptr);
    WriteFile(file, EncodePng(Arrange(tiles)));
    return errors;
}

}  // namespace quimbor::content
