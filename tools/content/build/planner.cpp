/*
 * Turns the project's entries into the list of jobs for the build. PlanProject() runs the planners
 * that fit an entry's section on many threads, gathers the jobs in a fixed order and then lets
 * SettleClaims() decide who makes a file that several jobs name. Planning composes pictures and
 * expands prefabs, because the hash of the result tells whether a job is stale, but leaves the
 * rendering to the job's make().
 */
#include "content/build/planner.h"

#include "content/picture/composer.h"
#include "content/picture/picture_index.h"
#include "content/prefab/prefab.h"
#include "content/sound/clip_jobs.h"
#include "content/source/parallel.h"
#include "content/video/video_jobs.h"
#include "support/asset_key.h"

namespace quimbor::content {
namespace {

std::vector<Job> PlanPicture(const Entry& entry, const Context& context) {
    if (!IsPicture(entry)) return {};
    const Drawing drawing = context.composer.Compose(entry);
    return {{.where = entry.where,
             .outputs = {AssetFileName(PictureKey(entry), ".png")},
             .inputs = Hash({"picture 1", std::to_string(kPixelsPerUnit), drawing.hash}),
             .make = [drawing] { return std::vector{EncodePng(Render(drawing, kPixelsPerUnit))}; },
             .replaces = HasExtension(entry, ".png")}};
}

std::vector<Job> PlanPrefab(const Entry& entry, const Context& context) {
    // A template with a parameter that has no default is only there to be extended.
    const Value params = entry.body["params"];
    if (std::ranges::any_of(params.Fields(), [](const Value::Field& param) { return !param.value; })) return {};
    // The expanded JSON is itself the input that is hashed, so a change in anything the prefab
    // draws on shows up there.
    const std::string json = ExpandPrefab(entry, context.project);
    return {{.where = entry.where,
             .outputs = {AssetFileName(entry.key, ".prefab")},
             .inputs = Hash({"prefab 1", json}),
             .make = [json] { return std::vector{json}; }}};
}

// A section may stand here more than once, and its entries then go through each of its planners:
// one of Words can yield both a picture and a clip. A planner returns an empty list for an entry
// that is not its kind, as PlanPicture() does.
const std::vector<std::pair<Section, Planner>> kPlanners = {
    {Section::Pictures, PlanPicture}, {Section::Words, PlanPicture}, {Section::Files, PlanPicture},
    {Section::Prefabs, PlanPrefab},   {Section::Clips, PlanClip},    {Section::Words, PlanClip},
    {Section::Files, PlanSoundFile},  {Section::Videos, PlanVideo},  {Section::Files, PlanVideoFile},
};

// Gives each file to one job: the first that claims it, which is the one placed by hand if there is one.
void SettleClaims(Plan& plan) {
    // Holds pointers into plan.jobs, which must not grow or be reordered while this runs.
    std::unordered_map<std::string, const Job*> owners;
    for (Job& job : plan.jobs) {
        for (std::string& output : job.outputs) {
            const auto [claim, isFirst] = owners.try_emplace(output, &job);
            if (isFirst) continue;
            const Job& owner = *claim->second;
            // A file placed by hand silently displaces a generated one. Two of the same sort are a
            // mistake, and the later one is reported.
            if (owner.replaces == job.replaces) {
                plan.errors.push_back(
                    fmt::format("{}: {} is already made at {}", job.where.ToString(), output, owner.where.ToString()));
            }
            // Emptied, not erased, because the results of make() are matched to the outputs by
            // index.
            output.clear();
        }
    }
}

}  // namespace

Plan PlanProject(const Context& context) {
    const std::deque<Entry>& entries = context.project.Entries();
    // One slot per entry, made beforehand: each task fills its own, so no lock is needed and the
    // order does not depend on the threads.
    std::vector<std::vector<Job>> byEntry(entries.size());
    Plan plan;
    plan.errors = InParallel(entries.size(), [&](size_t index) {
        const Entry& entry = entries[index];
        Blaming(entry.where, [&] {
            for (const auto& planner : kPlanners) {
                if (planner.first != entry.section) continue;
                std::ranges::move(planner.second(entry, context), std::back_inserter(byEntry[index]));
            }
        });
    });
    // Jobs placed by hand go first, since the first claim on a file wins. Within either group the
    // order of the entries is kept.
    for (const bool byHand : {true, false}) {
        for (std::vector<Job>& jobs : byEntry) {
            for (Job& job : jobs) {
                // Moving a job leaves its `replaces` flag as it was, so the second round does not
                // take a job already moved in the first.
                if (job.replaces == byHand) plan.jobs.push_back(std::move(job));
            }
        }
    }
    SettleClaims(plan);
    return plan;
}

}  // namespace quimbor::content
