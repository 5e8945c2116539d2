/*
 * Declares the introduction of each of nine worlds as a component with its own table type, adding
 * no behaviour to the shared template.
 */
#include "templates/stories/world_intro_video.h"

namespace quimbor {
namespace {

// The last line has no semicolon, so each use supplies it. Both names become types in this
// namespace and must be unique here.
#define QUIMBOR_INTRODUCTION(Name, Table)           \
    struct Name : WorldIntroVideo {};               \
    struct Table : ResourcePathsWorldIntroVideo {}; \
    QUIMBOR_COMPONENT(Name);                        \
    QUIMBOR_SLOT(Name, Table)

// The worlds' introductions differ only in their videos (content/story/worlds.yaml).
QUIMBOR_INTRODUCTION(W01R00A00, RPW01R00A00);
QUIMBOR_INTRODUCTION(W02R00A00, RPW02R00A00);
QUIMBOR_INTRODUCTION(W03R00A00, RPW03R00A00);
QUIMBOR_INTRODUCTION(W04R00A00, RPW04R00A00);
QUIMBOR_INTRODUCTION(W05R00A00, RPW05R00A00);
QUIMBOR_INTRODUCTION(W06R00A00, RPW06R00A00);
QUIMBOR_INTRODUCTION(W07R00A00, RPW07R00A00);
QUIMBOR_INTRODUCTION(W08R00A00, RPW08R00A00);
QUIMBOR_INTRODUCTION(W09R00A00, RPW09R00A00);

}  // namespace
}  // namespace quimbor
