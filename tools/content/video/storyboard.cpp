/*
 * Walks the tree of shot groups in a video's entry, hands settings down from group to shot, and
 * turns the result into composed drawings, clips and moves. ReadShots recurses through groups and
 * used parts and appends finished shots in playing order; ReadShot and ReadFigure read one shot or
 * figure. On the way the reader gathers dumps of the sources and hashes of drawings and clips in
 * _inputs. Read hashes that text at the end, so whatever is to count for the video's hash must be
 * added before then.
 */
#include "content/video/storyboard.h"

#include "content/picture/composer.h"
#include "content/sound/clip_reader.h"
#include "content/sound/names.h"

namespace quimbor::content {
namespace {

constexpr int kDeepestUse = 16;

// The fields of `base`, replaced by those of `changes`. Where both have a map, it is merged in turn.
Value Merged(const Value& base, const Value& changes) {
    if (!changes) return base;
    if (!base.IsMap() || !changes.IsMap()) return changes;
    std::vector<Value::Field> fields;
    for (const Value::Field& field : base.Fields()) {
        // A field that `changes` names without a value keeps its base value: here it counts as
        // absent, and the loop below skips it.
        if (!changes[field.name]) fields.push_back(field);
    }
    for (const auto& [name, value, where] : changes.Fields()) {
        if (value) fields.push_back({name, Merged(base[name], value), where});
    }
    return {fields, changes.Where()};
}

Value Without(const Value& map, std::initializer_list<std::string_view> names) {
    std::vector<Value::Field> fields = map.Fields();
    std::erase_if(fields, [&](const Value::Field& field) { return std::ranges::count(names, field.name) > 0; });
    return {fields, map.Where()};
}

Value MapOf(const std::string& name, const Value& value) {
    return {std::vector<Value::Field>{{name, value, value.Where()}}, value.Where()};
}

// Lays `arguments` over the layer's own `with`: {mouth: a, eyes: b} changed by {mouth: c} becomes
// {mouth: c, eyes: b}.
Value Changed(const Value& layer, const Value& arguments) {
    return Merged(layer, MapOf("with", arguments));
}

class StoryboardReader {
public:
    StoryboardReader(const Entry& video, const Context& context) : _video(video), _context(context) {}

    Storyboard Read() {
        const Value video = _video.Expanded();
        ReadShots(video, {}, 0);
        if (_board.shots.empty()) throw ContentError(_video.where, "the video has no shots");
        _board.hash = Hash({_inputs});
        return _board;
    }

private:
    // `group` is one shot, a list of `shots`, or the `use` of a part that is either. What it says of backdrop and
    // speaker holds for the shots within that do not say otherwise.
    void ReadShots(const Value& group, const Value& defaults, int depth) {
        // Lists within lists count as well as parts, and depth 16 is the last that is read.
        if (depth > kDeepestUse) group.Fail("the storyboard uses itself");
        if (const Value name = group["use"]) {
            const Value part = Part(name.Text(), name).Expanded(group["with"]).At(group.Where());
            return ReadShots(Merged(part, Without(group, {"use", "with"})), defaults, depth + 1);
        }
        // A group's own backdrop replaces the inherited one whole; merging two maps would mix
        // their fields.
        const Value whole = Merged(Without(defaults, {group["backdrop"] ? "backdrop" : ""}), group);
        if (whole["music"]) {
            // Shots are appended in reading order, so music is accepted until the first one is
            // stored.
            if (_board.music || !_board.shots.empty()) whole["music"].Fail("a video has one music, named at its top");
            _board.music = ReadSound(whole["music"], whole);
        }
        if (!whole["shots"]) return _board.shots.push_back(ReadShot(whole));
        whole.AllowOnly({"shots", "backdrop", "speaker", "music"});
        // Handed down, `music` would fail as a second one, and `shots` would make a shot without
        // its own list recurse into its parent's.
        for (const Value& shot : whole["shots"].Items()) ReadShots(shot, Without(whole, {"shots", "music"}), depth + 1);
    }

    Shot ReadShot(const Value& shot) {
        shot.AllowOnly({"backdrop", "speaker", "music", "figures", "say", "sounds", "lead", "hold", "min"});
        // Timings such as `lead` have no hash of their own and reach the video's hash through this
        // dump.
        _inputs += shot.Dump();
        Shot read{.backdrop = Draw(shot.Required("backdrop")),
                  .lead = SecondsOr(shot["lead"], 0.3),
                  .hold = SecondsOr(shot["hold"], 0.4),
                  .leastLength = SecondsOr(shot["min"], 0)};
        // Read before the figures, which need talking looks only in a narrated shot.
        if (shot["say"]) read.narration = ReadClip(shot["say"], shot);
        for (const Value& figure : shot["figures"].Items()) {
            read.figures.push_back(ReadFigure(figure, read.narration.has_value()));
        }
        for (const Value& sound : OneOrMany(shot["sounds"])) {
            read.sounds.push_back(
                {ReadSound(sound, shot), Moment(sound["at"] ? sound["at"] : Value("0", sound.Where()))});
        }
        return read;
    }

    Figure ReadFigure(Value figure, bool narrated) {
        // An actor "fox" comes from the part actor_fox, and the fields given here override that
        // part's.
        if (const Value actor = figure["actor"])
            figure = Merged(Part("actor_" + actor.Text(), actor).Expanded(), figure);
        _inputs += figure.Dump();
        Figure read{.home = ReadPlace(figure["at"])};
        for (const Value& speaker : OneOrMany(figure["speaker"])) read.speakers.insert(speaker.Text());
        for (const Value& move : OneOrMany(figure["moves"])) read.moves.push_back(ReadMove(move));
        // A bare text names a part to draw; the layer below has to be a map.
        if (figure.IsText()) figure = MapOf("use", figure);

        const Value layer = Without(figure, {"actor", "speaker", "talk", "blink", "moves", "at"});
        read.looks[Mouth::AtRest] = DrawLook(layer, figure["blink"]);
        const std::vector<Value> talk = OneOrMany(figure["talk"]);
        // The first `talk` entry opens the mouth and the second closes it; without narration
        // neither is composed.
        if (narrated && !talk.empty()) read.looks[Mouth::Open] = DrawLook(Changed(layer, talk[0]), figure["blink"]);
        if (narrated && talk.size() > 1) read.looks[Mouth::Closed] = DrawLook(Changed(layer, talk[1]), figure["blink"]);
        return read;
    }

    Look DrawLook(const Value& layer, const Value& blink) {
        const Drawing plain = Draw(layer);
        // A figure that does not blink gets the same drawing twice.
        return {plain, blink ? Draw(Changed(layer, blink)) : plain};
    }

    const Entry& Part(const std::string& name, const Value& asker) const {
        const Entry* part = _context.project.Find(Section::Parts, name);
        if (!part) asker.Fail(fmt::format("there is no part \"{}\"", name));
        return *part;
    }

    Drawing Draw(const Value& layer) {
        Drawing drawing = _context.composer.Compose(layer, _video.folder);
        _inputs += drawing.hash;
        return drawing;
    }

    Clip ReadClip(const Value& clip, const Value& shot) {
        Clip read = ClipReader(_context.project, _video).Within(shot).Read(clip);
        _inputs += read.hash;
        return read;
    }

    // A bare text here names a clip.
    Clip ReadSound(const Value& sound, const Value& shot) {
        return ReadClip(sound.IsText() ? MapOf("same", sound) : sound, shot);
    }

    const Entry& _video;
    const Context& _context;
    Storyboard _board;
    std::string _inputs;
};

}  // namespace

Storyboard ReadStoryboard(const Entry& video, const Context& context) {
    return StoryboardReader(video, context).Read();
}

}  // namespace quimbor::content
