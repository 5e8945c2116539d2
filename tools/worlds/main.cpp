// Writes the table of the worlds' descriptions (content/worldNN/world.yaml) that the code reads, the server's
// included: `quimbor-worlds OUTPUT DESCRIPTION...`. The content build reads the same files for everything else.
#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <yaml-cpp/yaml.h>

namespace {

// Makes a C++ string literal: a quote or a backslash in the text gets a backslash before it, so it
// cannot end the literal or begin an escape. Other bytes pass unchanged, letters in UTF-8 among
// them.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') quoted += '\\';
        quoted += letter;
    }
    return quoted + "\"";
}

// "{7, 0x28, ...}" for one road: its activities, the extra ones as bits, its key class and what else the key needs.
std::string Road(const YAML::Node& road) {
    const int activities = static_cast<int>(road["activities"].size());
    // Each activity has one bit in `extra`, and shifting a 32-bit unsigned by 32 or more is
    // undefined.
    if (activities > 32) throw std::runtime_error("a road has at most 32 activities");
    unsigned extra = 0;
    for (int number = 0; number < activities; ++number) {
        // Bits count from zero: if activities 3 and 5 are extra, 1 << 3 and 1 << 5 give 0x28. An
        // activity without the key is not extra.
        if (road["activities"][number]["extra"].as<bool>(false)) extra |= 1u << number;
    }
    // Optional. Without it two empty strings are written, so every road has the same six fields. A
    // missing `other_key_counts` becomes the number of activities.
    const YAML::Node opening = road["key_opening"];
    return fmt::format("{{{}, {:#x}, {}, {}, {}, {}}}", activities, extra, Quoted(road["key"].as<std::string>()),
                       road["other_key_counts"].as<int>(activities),
                       Quoted(opening ? opening[0].as<std::string>() : ""),
                       Quoted(opening ? opening[1].as<std::string>() : ""));
}

std::string World(const std::filesystem::path& file) {
    const YAML::Node world = YAML::LoadFile(file.string());
    // "content/world07/world.yaml" gives "world07" and then "07". main has checked the folder's
    // name by now, so there are five letters to drop.
    const std::string id = file.parent_path().filename().string().substr(5);
    const std::string colour = world["colour"].as<std::string>();
    if (colour.size() != 7 || colour[0] != '#') throw std::runtime_error("the colour is no \"#RRGGBB\"");
    if (world["roads"].size() != 3) throw std::runtime_error("a world has three roads");
    std::string roads;
    for (const YAML::Node& road : world["roads"]) roads += (roads.empty() ? "" : ", ") + Road(road);
    // fmt writes one brace for each doubled one. A colour of "#FFAA00" comes out as 0xFFAA00, its
    // # dropped.
    return fmt::format("    {{{}, 0x{}, {{{{{}}}}}}},\n", Quoted(id), colour.substr(1), roads);
}

// "{"W01R02A03", "Ordenar la pieza", false}," for each of the world's activities, in the order of its roads.
std::string Activities(const std::filesystem::path& file) {
    const YAML::Node world = YAML::LoadFile(file.string());
    const std::string id = file.parent_path().filename().string().substr(5);
    std::string lines;
    for (size_t road = 0; road < world["roads"].size(); ++road) {
        const YAML::Node activities = world["roads"][road]["activities"];
        for (size_t number = 0; number < activities.size(); ++number) {
            const YAML::Node activity = activities[number];
            // Roads are numbered from 1 but activities from 0, so W01R02A03 is the fourth activity
            // of the second road. A missing title throws, while missing `modes` means false.
            lines += fmt::format("    {{{}, {}, {}}},\n", Quoted(fmt::format("W{}R{:02}A{:02}", id, road + 1, number)),
                                 Quoted(activity["title"].as<std::string>()), activity["modes"].as<bool>(false));
        }
    }
    return lines;
}

}  // namespace

// Goes over the descriptions twice, first for the worlds and then for their activities, and
// gathers everything in memory. Returns 2 for wrong usage and 1 for a faulty description, which it
// names.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: quimbor-worlds OUTPUT DESCRIPTION...\n";
        return 2;
    }
    std::vector<std::filesystem::path> files(argv + 2, argv + argc);
    // Sorted, so that the table does not depend on the order of the arguments and a file's place
    // gives its number.
    std::ranges::sort(files);
    std::string table = "// Made by quimbor-worlds from content/worldNN/world.yaml.\n";
    table += fmt::format("inline constexpr std::array<WorldDescription, {}> kWorldDescriptions{{{{\n", files.size());
    for (const std::filesystem::path& file : files) {
        // The place comes from the element's address, so `file` has to be a reference into the
        // vector. The third file must lie in "world03"; a gap or a folder given twice puts a file
        // out of step and is refused.
        const std::string folder = fmt::format("world{:02}", &file - files.data() + 1);
        if (file.parent_path().filename() != folder) {
            std::cerr << file.string() << ": the worlds are numbered from 01 without a gap, so this is " << folder
                      << "\n";
            return 1;
        }
        try {
            table += World(file);
        } catch (const std::exception& error) {
            std::cerr << file.string() << ": " << error.what() << "\n";
            return 1;
        }
    }
    table += "}};\n";
    std::string activities;
    size_t count = 0;
    for (const std::filesystem::path& file : files) {
        try {
            const std::string lines = Activities(file);
            // The array's declared size is this count of line ends, so each activity has to take
            // exactly one line.
            count += std::ranges::count(lines, '\n');
            activities += lines;
        } catch (const std::exception& error) {
            std::cerr << file.string() << ": " << error.what() << "\n";
            return 1;
        }
    }
    table += fmt::format("inline constexpr std::array<ActivityDescription, {}> kActivityDescriptions{{{{\n{}}}}};\n",
                         count, activities);
    // Opened only now, so a description that fails above leaves an earlier table as it was.
    std::ofstream(argv[1]) << table;
    return 0;
}
