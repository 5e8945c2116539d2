#pragma once

#include <cstring>

#include "checkout.h"
#include "content/build/planner.h"
#include "content/picture/composer.h"
#include "content/sound/audio.h"
#include "content/sound/process.h"

namespace quimbor::content {

// Plans and makes the assets of a project whose only YAML file is content/demo/media.yaml.
class MediaTest : public testing::Test {
protected:
    void Load(std::string_view yaml) {
        _checkout.Write("demo/media.yaml", yaml);
        _composer.reset();
        _project.emplace(_checkout.folders.root);
        EXPECT_THAT(_project->Load(), testing::IsEmpty());
        _composer.emplace(*_project, _checkout.folders.Fonts());
    }

    // The job that makes this file of the catalogue. Throws the first mistake in the content.
    Job JobFor(std::string_view file) {
        const Plan plan = PlanProject({*_project, *_composer, _checkout.folders.catalogue});
        if (!plan.errors.empty()) throw std::runtime_error(plan.errors.front());
        const auto job = std::ranges::find(plan.jobs, file, [](const Job& job) { return job.outputs.front(); });
        if (job == plan.jobs.end()) throw std::runtime_error("nothing makes " + std::string(file));
        return *job;
    }

    // What a decoder that shares no code with the tool makes of a file.
    std::string Decode(std::string_view bytes, const std::vector<std::string>& options) {
        const std::filesystem::path file = _checkout.folders.root / "encoded";
        WriteFile(file, bytes);
        std::vector<std::string> command = {"ffmpeg", "-loglevel", "error", "-i", file};
        command.insert(command.end(), options.begin(), options.end());
        command.emplace_back("-");
        return Process(command).Finish();
    }

    Audio DecodeAudio(std::string_view bytes) {
        const std::string raw = Decode(bytes, {"-f", "f32le", "-ar", std::to_string(kSampleRate)});
        Audio audio(raw.size() / sizeof(float));
        std::memcpy(audio.data(), raw.data(), raw.size());
        return audio;
    }

    Checkout _checkout;

private:
    std::optional<Project> _project;
    std::optional<Composer> _composer;
};

}  // namespace quimbor::content
