/*
 * Makes text-like files into assets that hold the raw bytes, and shows scripts two read-only views
 * of them: `text` skips a UTF-8 byte-order mark, `bytes` keeps it.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetKind.h"
#include "engine/script/Class.h"

namespace Engine {

ENGINE_ASSET_KIND({.extensions = {".bytes", ".txt", ".json", ".xml", ".csv", ".html"},
                   .types = {&typeid(TextAsset)},
                   .decode = [](AssetFile& file, const AssetResolver&) -> Handle<Object> {
                     return NewAsset<TextAsset>(std::move(file.bytes));
                   }});

void TextAsset::Describe(Class<TextAsset, Asset>& c) {
  c.Publish("Engine.TextAsset");
  c.Property<&TextAsset::Text>("text");
  c.Property<&TextAsset::GetBytes>("bytes");
}
ENGINE_CLASS(TextAsset);

}  // namespace Engine
