#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace quimbor {

// One timed word of a narration. Times are in milliseconds.
struct SegmentoSubtitulo {
    double StartTime = 0;
    double EndTime = 0;
    std::string TextoSegmento;

    // The length of each blank-separated token; for a tag, minus the length between its brackets.
    std::vector<int> ListaTiempos() const;
    std::string ToString() const;
};

using Segments = std::vector<SegmentoSubtitulo>;

// Reads SSA subtitles that time a narration word by word. It is strict: the first broken rule throws
// std::invalid_argument, and there is never a partial list.
class Subtitle2TextMeshContainer {
public:
    static constexpr std::string_view EventLine = "[Events]";
    static constexpr char Separator = ',';
    static constexpr std::string_view StartColumn = "Start";
    static constexpr std::string_view EndColumn = "End";
    static constexpr std::string_view TextColumn = "Text";

    // Reads the attached text if there is one, and else the text asset at `subPath`.
    static Segments LoadSubtitle(std::string_view subPath, std::optional<std::string> subtitleFileAttached = {});
    // "[-][d.]h:mm[:ss[.fffffff]]", or whole days, in milliseconds; -1 for anything else.
    static double ParseSsaTimecode(std::string_view timecode);

    // What follows the events line in a file.
    static std::string ReadString(const std::filesystem::path& path);
    // The number of runs of ASCII letters and digits.
    static int CountWordsModified(std::string_view text);
    // The characters of the words (x), with a blank between each two if asked, and those inside the tags (y).
    static Vec2 NumCaracteresSubtitulos(const Segments& segments, bool conEspaciosEnBlancoContabilizados = false);
};

// The words of a subtitle as one text to show.
std::string JoinSegments(const Segments& segments);
// Drops the entries that begin with `tag`, whatever its case, perhaps after a line break.
void DropSegmentsBeginningWith(Segments& segments, std::string_view tag);
// Turns each written "\n" and "\t" into the character that it stands for.
std::string Unescaped(std::string text);

}  // namespace quimbor
