#pragma once

#include "engine/base/Bytes.h"
#include "engine/scene/Asset.h"

namespace Engine {

// The undecoded bytes of a video file, for a platform's own player.
class VideoClip : public Asset {
 public:
  explicit VideoClip(Bytes bytes) : mBytes(std::move(bytes)) {}

  const Bytes& GetBytes() const { return mBytes; }

  static void Describe(Class<VideoClip, Asset>& c);

 private:
  Bytes mBytes;
};

}  // namespace Engine
