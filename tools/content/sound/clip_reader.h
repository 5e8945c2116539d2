#pragma once

#include <optional>

#include "content/sound/clip.h"
#include "content/source/project.h"

namespace quimbor::content {

// Turns the YAML of clips into Clips, as written in one entry: with its folder and its default speaker.
class ClipReader {
public:
    ClipReader(const Project& project, const Entry& entry);

    // A text to say, or a map with one source (say, recording, tune...) and what is done to it.
    Clip Read(const Value& clip) const;
    // The same reader with the `speaker` of this map, if it names one.
    ClipReader Within(const Value& map) const;

    // An entry of `clips` or `words`, or a sound file. A file under an entry's name replaces what the entry says.
    static Clip ReadEntry(const Project& project, const Entry& entry);

private:
    Clip ReadDefinition(const Entry& entry) const;
    Clip ReadSource(const Value& clip) const;
    std::optional<Clip> ReadField(std::string_view name, const Value& source, const Value& clip) const;
    Clip ReadSpeech(const Value& text, const Value& clip) const;
    Clip ReadAlias(const Value& name) const;
    Clip ReadSequence(const Value& items) const;
    Clip ReadMix(const Value& items) const;

    const Project* _project;
    std::string _folder;
    std::string _speaker;
    int _depth = 0;  // of aliases followed to get here
};

// The catalogue key of an entry of `clips` or `words`, or of a sound file.
std::string ClipKey(const Entry& entry);

}  // namespace quimbor::content
