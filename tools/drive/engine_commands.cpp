/*
 * Registers the commands for input, waiting, the scene's tree, sounds heard, pictures and the
 * loading of templates. Each handler takes its arguments from the line in order, acts through the
 * driver or the scene, and puts any answer into the reply. `scene` and `spawn` change the scene
 * and then take a step themselves before they return. Of the handlers, only `heard` keeps a value
 * of its own between calls.
 */
#include "drive/driver.h"
#include "drive/scene_report.h"
#include "engine/audio/audio.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"

namespace quimbor {
namespace {

std::vector<Ref<Node>> AllNodes() {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Node>& root : Scene::Roots()) std::ranges::copy(root->Tree(), std::back_inserter(nodes));
    return nodes;
}

// An active node if there is one, else an inactive one.
Ref<Node> NodeAt(const std::string& path) {
    if (const Ref<Node> active = Scene::Find(path)) return active;
    // The leading slash makes the match begin at a whole name: "Menu/Play" finds "Root/Menu/Play"
    // but not "Root/SideMenu/Play". Of several matches, the first in the order of AllNodes wins.
    const std::string ending = path.starts_with('/') ? path : '/' + path;
    for (const Ref<Node>& node : AllNodes()) {
        if (('/' + node->Path()).ends_with(ending)) return node;
    }
    throw std::runtime_error(fmt::format("the scene has no \"{}\"", path));
}

void Tree(Arguments& arguments, Reply& reply) {
    const std::vector<Ref<Node>> nodes = arguments.Empty() ? AllNodes() : NodeAt(arguments.Rest())->Tree();
    // An ordered_json object keeps its members in a vector, so this reference holds only until
    // another key is added to the reply.
    Reply& entries = reply["nodes"] = Reply::array();
    for (const Ref<Node>& node : nodes) entries.push_back(Describe(*node));
}

void Heard(std::span<const HeardClip> heard, Reply& reply) {
    Reply& clips = reply["clips"] = Reply::array();
    for (const HeardClip& clip : heard) {
        clips.push_back({{"time", Rounded(clip.time)}, {"key", clip.key}, {"words", clip.words}});
        if (clip.from > 0) clips.back()["from"] = Rounded(clip.from);
    }
}

void Spawn(Arguments& arguments) {
    const Ref<Node> spawned = Instantiate(arguments.Word());
    // ScreenToWorld below needs a main camera. The check comes after Instantiate, so that one
    // brought by the template can serve and no second one is made.
    if (!Camera::Main()) {
        const Ref<Node> camera = Scene::Create("Camera");
        camera->tag = "MainCamera";
        camera->Add<Camera>();
        camera->Add<ScreenAspect>();
    }
    if (!arguments.Empty()) spawned->SetXY(Camera::Main()->ScreenToWorld(arguments.Point()));
}

// The handlers hold the driver by reference, so it must stay at the same address for as long as
// they can be called.
void AddInputCommands(Driver& driver) {
    driver.Add("tap X Y", [&](Arguments& arguments, Reply&) { driver.Tap(arguments.Point()); });
    driver.Add("press X Y", [&](Arguments& arguments, Reply&) { driver.Press(arguments.Point()); });
    driver.Add("move X Y", [&](Arguments& arguments, Reply&) { driver.Move(arguments.Point()); });
    driver.Add("release", [&](Arguments&, Reply&) { driver.Release(); });
    driver.Add("type TEXT", [&](Arguments& arguments, Reply&) { driver.Type(arguments.Rest()); });
    driver.Add("drag X1 Y1 X2 Y2 [S]", [&](Arguments& arguments, Reply&) {
        // Two statements, because the order in which a call's arguments are evaluated is
        // unspecified: with both Point() calls inside Drag(...), the ends could be swapped.
        const Vec2 from = arguments.Point();
        const Vec2 to = arguments.Point();
        arguments.Empty() ? driver.Drag(from, to) : driver.Drag(from, to, arguments.Duration());
    });
}

}  // namespace

int VerifyTemplates(const std::string& folder) {
    int verified = 0;
    int faulty = 0;
    for (const std::string& top :
         folder.empty() ? std::vector<std::string>{"Prefabs", "_Scenes"} : std::vector{folder}) {
        for (const std::string& key : Assets::List<Prefab>(top, true)) {
            ++verified;
            // A failure is counted and the loop goes on, so the exception below gives the total
            // for all the folders and not just the first fault.
            faulty += !Guarded(nullptr, [&] { Assets::Load<Prefab>(key)->Verify(); });
        }
    }
    if (faulty > 0) throw std::runtime_error(fmt::format("{} of {} templates are faulty", faulty, verified));
    return verified;
}

void AddEngineCommands(Driver& driver) {
    AddInputCommands(driver);
    driver.Add("wait S", [&](Arguments& arguments, Reply&) { driver.Wait(arguments.Duration()); });
    driver.Add("tree [PATH]", Tree);
    // `told` is how many clips earlier replies have covered. If it is 3 and five clips have been
    // heard, subspan(3) reports the last two and `told` becomes 5. The list must never shrink,
    // since subspan may not start beyond its end.
    driver.Add("heard", [&, told = size_t{0}](Arguments&, Reply& reply) mutable {
        Heard(std::span(driver.Heard()).subspan(told), reply);
        told = driver.Heard().size();
    });
    driver.Add("shot FILE", [](Arguments& arguments, Reply&) { Screen::Capture().WritePng(arguments.Rest()); });
    driver.Add("scene KEY", [&](Arguments& arguments, Reply&) {
        const std::string key = arguments.Rest();
        // Verified before the load, so that an exception here leaves the present scene in place.
        Assets::Load<Prefab>(key)->Verify();
        Scene::Load(key);
        driver.Step();
    });
    driver.Add("spawn PREFAB [X Y]", [&](Arguments& arguments, Reply&) {
        Spawn(arguments);
        driver.Step();
    });
}

}  // namespace quimbor
