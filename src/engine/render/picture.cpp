/*
 * Takes the size from the PNG's header at once, and leaves the pixels for later unless told
 * otherwise.
 */
#include "engine/render/picture.h"

#include "engine/engine.h"
#include "engine/render/texture_store.h"

namespace quimbor {

Picture::Picture(const AssetFile& file) : key(file.key), texture(file.path) {
    if (Engine::Current().Options().decodePicturesAhead) TextureStore::DecodeAhead(texture);
}

}  // namespace quimbor
