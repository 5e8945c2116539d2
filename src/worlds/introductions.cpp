#include "templates/stories/world_intro_video.h"

namespace quimbor {
namespace {

#define QUIMBOR_INTRODUCTION(Name)    \
    struct Name : WorldIntroVideo {}; \
    QUIMBOR_COMPONENT(Name);          \
    QUIMBOR_SLOT(Name, ResourcePathsWorldIntroVideo)

// The worlds' introductions differ only in their videos (content/story/worlds.yaml).
QUIMBOR_INTRODUCTION(W01R00A00);
QUIMBOR_INTRODUCTION(W02R00A00);
QUIMBOR_INTRODUCTION(W03R00A00);

}  // namespace
}  // namespace quimbor
