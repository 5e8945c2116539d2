/*
 * Finds a scene node from a path whose case or separators may not match the scene, trying looser
 * spellings in a fixed order and giving the first hit, or null.
 */
#include "login/admin_sesion_kvt.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

constexpr std::string_view kSeparators = "/\\";
constexpr size_t kNone = std::string_view::npos;

// "Canvas/Panel" as "canvasPanel".
Ref<Node> FindJoinedAtFirstSeparator(std::string_view path) {
    const size_t first = path.find_first_of(kSeparators);
    // Requiring a '/' also makes sure that first is a real position below, not kNone.
    if (first == 0 || path.find('/') == kNone) return nullptr;
    return Scene::Find(ToLower(path.substr(0, first)).append(path.substr(first + 1)));
}

Ref<Node> FindRootIgnoringCase(std::string_view name) {
    for (const Ref<Node>& root : Scene::Roots()) {
        if (SameIgnoringCase(root->name, name)) return root;
    }
    return nullptr;
}

}  // namespace

Ref<Node> AdminSesionKVT::FindAnywayPossible(std::string_view ruta) {
    if (IsBlank(ruta)) return nullptr;
    if (const Ref<Node> found = Scene::Find(ruta)) return found;
    if (const Ref<Node> found = Scene::Find(ToLower(ruta))) return found;
    if (const Ref<Node> found = FindJoinedAtFirstSeparator(ruta)) return found;
    // The last try drops the final separator, so "Canvas/Panel/Name" is sought as
    // "Canvas/PanelName"; a path with no separator is compared with root names only.
    const size_t last = ruta.find_last_of(kSeparators);
    return last == kNone ? FindRootIgnoringCase(ruta) : Scene::Find(std::string(ruta).erase(last, 1));
}

}  // namespace quimbor
