#pragma once

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

namespace quimbor {

// A place for an activity: world "02", road "01", activity "03". A road's key is the activity "Key"; a world's recap is
// the activity "Outro", on no road. An activity that has no place on its road keeps a number with letters after it: a
// game of the m series that lost its place to another ("02M"), the board of c and q ("00CQ"), the free drawing
// ("00Drawing"), the picture book ("00Book"). No button leads to those, and only the loader's test mode opens them.
struct Slot {
    std::string world, road, activity;

    static Slot Current();
    // From a name such as "W02R01A03", "W02R01AKey", "W03R03A02M", "W01R01A04Cards2" or "W02AOutro".
    static std::optional<Slot> Parse(std::string_view name);

    void MakeCurrent() const;
    bool IsRecap() const { return activity == "Outro"; }
    // A number with letters after it: a slot that no road leads to.
    bool OffRoad() const { return activity.size() > 2 && std::isdigit(static_cast<unsigned char>(activity[0])); }
    std::string Name() const;
    // "World02/Road01/Activity03/", or "World02/" for a recap.
    std::string Folder() const;
    std::string PrefabKey() const { return "Prefabs/" + Folder() + Name(); }

    // Where the next button leads: the road's next activity, or its key after the last. Off the roads, this slot again.
    Slot Next() const;

    bool operator==(const Slot&) const = default;
};

}  // namespace quimbor
