/*
 * Makes video files into assets that take over the file's bytes as they are, with no check or
 * decoding, and lets scripts read those bytes.
 */
#include "engine/assets/VideoClip.h"

#include "engine/assets/AssetKind.h"
#include "engine/script/Class.h"

namespace Engine {

ENGINE_ASSET_KIND({.extensions = {".mp4", ".webm"},
                   .types = {&typeid(VideoClip)},
                   .decode = [](AssetFile& file, const AssetResolver&) -> Handle<Object> {
                     return NewAsset<VideoClip>(std::move(file.bytes));
                   }});

void VideoClip::Describe(Class<VideoClip, Asset>& c) {
  c.Publish("Engine.VideoClip");
  c.Property<&VideoClip::GetBytes>("bytes");
}
ENGINE_CLASS(VideoClip);

}  // namespace Engine
