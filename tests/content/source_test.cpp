/*
 * Checks how YAML content becomes values, from single expressions through loops to whole prefabs
 * and the world descriptions. The first tests expand text and values in one shared scope; the
 * prefab tests add parsed files to a Project and compare the resulting JSON, with the source line
 * of each part. The world tests come last: one loads a made-up project from a temporary folder,
 * the other reads the real content and compares its wording.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/prefab/prefab.h"
#include "content/source/scope.h"
#include "support/files.h"
#include "support/worlds.h"

namespace quimbor::content {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::filesystem::path WorldFile(int number) {
    return std::filesystem::path(QUIMBOR_ROOT) / fmt::format("content/world{:02}/world.yaml", number);
}

// The names the expressions below can read. Colour names such as `fox` are not among them, yet are
// known in every expression here that uses them.
const Scope kScope = Scope().WithAll(Value::Parse("{w: 10, mood: sad, tones: {dark: '#000'}, list: [a, b]}", "x.yaml"));

// Worked through, the first is -10 + 2 * 6 / 8 = -8.5. A remainder takes the sign of its divisor,
// so -1 % 3 is 2, and `sin` takes degrees. `len` counts characters, so 'ñu' has 2. A quarter of
// the way from 20 to A0 is 40 in hexadecimal, the first part of the mix. The branch that is not
// chosen is not evaluated, so its unknown name does no harm.
TEST(Expressions, GiveTheirValues) {
    const std::map<std::string, std::string> cases = {
        {"${-w + 2 * (w - 4) / 8}", "-8.5"},
        {"${w - 3 - 2} ${-1 % 3} ${0.1 + 0.2} ${sin(180)}", "5 2 0.3 0"},
        {"eyes_${mood}${pad(w - 3, 2)}", "eyes_sad07"},
        {"${w >= 10 and not (w < 10.0) ? 'big' : 'small'}", "big"},
        {"${mood in ['sad', 'cross']} ${'light' in tones}", "true false"},
        {"${tones.dark} ${tones['li' + 'ght'] ?? fox} ${list[1]}", "#000 #F28A30 b"},
        {"${w == 10 ? 1 : missing.field / 0}", "1"},
        {"${upper('ñu')} ${len('ñu')} ${lighten(tones.dark, 1)}", "ÑU 2 #FFFFFF"},
        {"${mix('#204060', '#A0C0E0', 0.25)} ${mix(fox, fox, 0.5)}", "#406080 #F28A30"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(kScope.ExpandText(text, {}), expected) << text;
}

TEST(Expressions, MistakesAreErrorsOnTheirLine) {
    for (const std::string text : {"${typo}", "${typo ? 1 : 2}", "${not typo}", "${w +}", "${mood * 2}", "${w / 0}",
                                   "${list[2]}", "${tones.pale}", "${w", "${w w}", "${'open}", "${tan(w)}"}) {
        EXPECT_THAT([&] { kScope.ExpandText("\n" + text, Location::In("a.svg")); },
                    ThrowsMessage<ContentError>(HasSubstr("a.svg:2: ")))
            << text;
    }
}

// The last loop variable runs fastest, giving a1, a2, b1, b2 with `i` from 0 to 3. Dropping a2
// does not renumber the rest, so b1 keeps index 2. In the list, a loop without a name calls its
// value `item`, `let` may use it, and an item whose `if` is `none` disappears.
TEST(Loops, RepeatAndDropFieldsAndItems) {
    const Value value = Value::Parse(R"(
        ${x}${n}: {for: {x: "${list}", n: 1..2}, if: "${i != 1}", index: "${i}"}
        items: [{for: [{v: 7}], let: {twice: "${item.v * 2}"}, is: "${twice}"}, {if: none}, last])",
                                     "x.yaml");
    EXPECT_EQ(kScope.Expand(value).Dump(),
              R"({a1: {index: "0"}, b1: {index: "2"}, b2: {index: "3"}, items: [{is: "14"}, "last"]})");
}

// A scene from one file extends a table from another. Maps are merged key by key, but a list
// replaces the whole list, so the position becomes just 5; `false` removes a child or component. A
// relative path belongs to the folder of the file it is written in: `./back` becomes kit/back,
// while the `./dog` passed as a parameter becomes farm/dog.
TEST(Prefabs, MergeWithTheirTemplatesAndKeepTheirSources) {
    Project project;
    project.Add(Value::Parse(R"(prefabs:
        Card:
          params: {face: ./back}
          name: NotInherited
          Sprite: {image: "${face}", order: 1}
          Button: {}
        Table:
          children: {Cloth: {tag: Old, position: [1, 2]}, Lamp: {}, Spare: {extends: Card}})",
                             "kit.yaml"),
                "kit");
    project.Add(Value::Parse(R"(prefabs:
        /_Scenes/Farm:
          extends: Prefabs/Kit/Table
          children:
            Cloth: {position: [5]}
            Lamp: false
            Pet: {for: [cat, dog], extends: ../kit/Card, with: {face: "./${item}"}, Sprite: {order: 2}, Button: false})",
                             "farm.yaml"),
                "farm");

    // The leading slash keeps the folder `farm` out of the key, and the key is in small letters
    // whatever the YAML has. The name still keeps its capital.
    const json scene = json::parse(ExpandPrefab(*project.Find(Section::Prefabs, "_scenes/farm"), project));
    EXPECT_EQ(scene["name"], "Farm");
    const json& children = scene["children"];
    // Cloth, Spare and one Pet each for cat and dog; the Lamp is gone.
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0], json::parse(R"({"name":"Cloth", "source":"farm.yaml:5", "tag":"Old", "position":["5"]})"));
    EXPECT_EQ(children[1]["components"][0]["fields"]["image"], "kit/back");
    EXPECT_EQ(children[3], json::parse(R"({"name":"Pet", "source":"farm.yaml:7", "components":[{
        "type":"Sprite", "source":"farm.yaml:7", "fields":{"image":"farm/dog", "order":"2"},
        "sources":{"image":"kit.yaml:5", "order":"farm.yaml:7"}}]})"));
}

// Names differing only in capitals collide, and a key given twice is refused instead of the last
// one winning. A circle is found even when it leads through a child: A holds X, which extends B,
// which extends A.
TEST(Prefabs, MistakesAreNamed) {
    const std::map<std::string, std::string> cases = {
        {"{A: {extends: B}}", "no prefab \"B\""},
        {"{A: {children: {X: {extends: B}}}, B: {extends: A}}", "extending itself"},
        {"{A: {}, B: {extends: A, with: {x: 1}}}", "\"x\" is none of the parameters"},
        {"{A: {postion: [1, 2]}}", "no \"postion\""},
        {"{A: {}, a: {}}", "already made"},
        {"{A: {tag: x, tag: y}}", "already given"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([&] { ExpandPrefabs("prefabs: " + yaml); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

// A world is described once in its folder, and every file reads the descriptions as `${worlds}`, numbered by their
// folders; a description is no file of sections.
TEST(Worlds, EveryFileReadsTheDescriptionsInTheOrderOfTheirFolders) {
    const TemporaryFolder root;
    const auto write = [&](const std::string& file, std::string_view yaml) {
        std::filesystem::create_directories((root.Path() / "content" / file).parent_path());
        WriteFile(root.Path() / "content" / file, yaml);
    };
    // The second world is written first, so the order has to come from the folder names and not
    // from the order of writing.
    write("world02/world.yaml", "name: Dos\nfar: fox\nroads: [{stops: [tale]}, {stops: []}]\n");
    write("world01/world.yaml", "name: Uno\nfar: \"${sky}\"\nroads: [{stops: [a, b]}]\n");
    // The second loop variable reads the first one, so each world brings its own roads. The ids
    // have two digits while the number is plain. A colour is worked out only inside `${}`:
    // `${sky}` becomes its code, a bare `fox` stays a word.
    write("menus/list.yaml", R"(prefabs:
        "W${world.id}R${road.id}": {for: {world: "${worlds}", road: "${world.roads}"}, Text: {text: "${world.name} ${world.number} ${world.far} ${len(road.stops)}"}})");
    Project project(root.Path());
    ASSERT_THAT(project.Load(), testing::IsEmpty());
    std::vector<std::string> made;
    for (const Entry& entry : project.Entries()) {
        made.push_back(entry.key + " " + entry.Expanded()["Text"]["text"].Text());
    }
    EXPECT_THAT(made, testing::ElementsAre("Prefabs/menus/W01R01 Uno 1 #BFE6F5 2", "Prefabs/menus/W02R01 Dos 2 fox 1",
                                           "Prefabs/menus/W02R02 Dos 2 fox 0"));
}

// The road screen, the map card, the arrival and the last world's farewell call a world by one name.
TEST(Worlds, CallEachWorldByTheNameItHasOnTheMap) {
    std::vector<Value> worlds;
    // Counting stops at the first number without a file, so the size check below also catches a
    // gap in the numbering.
    for (int number = 1; std::filesystem::exists(WorldFile(number)); ++number) {
        worlds.push_back(Value::Parse(ReadFile(WorldFile(number)), WorldFile(number).string()));
    }
    ASSERT_EQ(worlds.size(), kWorldDescriptions.size());
    // Gives what follows the phrase up to the first "!" or ".", or nothing if the phrase is
    // absent.
    const auto named = [](std::string text, std::string_view before) {
        const std::size_t at = text.find(before);
        if (at == std::string::npos) return std::string();
        text = text.substr(at + before.size());
        return text.substr(0, text.find_first_of("!."));
    };
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        std::string name = worlds[i]["name"].Text();
        // The name stands in the middle of a sentence in the other texts, so its first letter is
        // made small before comparing.
        name[0] = static_cast<char>(std::tolower(name[0]));
        SCOPED_TRACE(name);
        // "el otoño" is "del otoño" after "mundo".
        name = name.starts_with("el ") ? "del " + name.substr(3) : "de " + name;
        EXPECT_EQ(named(worlds[i]["welcome"].Text(), "¡El mundo "), name);
        // The welcome must name the world, but arrival and farewell are compared only if they use
        // the phrase "al mundo".
        const std::string arrival = named(worlds[i]["story"]["destination"].Text(), "al mundo ");
        if (!arrival.empty()) EXPECT_EQ(arrival, name);
        // The farewell that names this world belongs to the one before it, so the first world has
        // none to check.
        const std::string farewell = i == 0 ? "" : named(worlds[i - 1]["story"]["farewell"].Text(), "al mundo ");
        if (!farewell.empty()) EXPECT_EQ(farewell, name);
    }
}

}  // namespace
}  // namespace quimbor::content
