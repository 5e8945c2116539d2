#pragma once

#include <array>
#include <map>

#include "content/source/project.h"

namespace quimbor::content {

// A layer has exactly one of these fields.
inline constexpr std::array kLayerSources = {"emoji", "use", "word", "svg", "draw", "text", "written", "layers"};

// A picture's key, whether it comes from `pictures`, from `words` or from a file.
std::string PictureKey(const Entry& entry);
// Whether the entry gives a picture of the catalogue.
bool IsPicture(const Entry& entry);
bool HasExtension(const Entry& entry, std::string_view extension);

// Answers the names that `use` and `word` give.
class PictureIndex {
public:
    explicit PictureIndex(const Project& project);

    // What `name` means in `folder`. `user` is passed over, so that a picture may use a part of its own name.
    const Entry& Resolve(const Value& name, std::string_view folder, const Entry* user) const;
    // A painting placed by hand if there is one, else the generated picture, else null.
    const Entry* Find(const std::string& key) const;
    const Entry* FindGenerated(const std::string& key) const;

private:
    const Entry* NearestPartFile(const Value& name, std::string_view folder) const;

    const Project& _project;
    std::map<std::string, const Entry*> _paintings;
    std::map<std::string, const Entry*> _generated;
    std::map<std::string, std::vector<const Entry*>> _partFiles;
};

}  // namespace quimbor::content
