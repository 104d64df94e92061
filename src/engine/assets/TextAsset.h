#pragma once

#include "engine/base/Bytes.h"
#include "engine/scene/Asset.h"

namespace Engine {

// The bytes of a file as they are: a script, a table, a map chunk.
class TextAsset : public Asset {
 public:
  explicit TextAsset(Bytes bytes = {}) : mBytes(std::move(bytes)) {}

  const Bytes& GetBytes() const { return mBytes; }
  // Without a byte-order mark.
  std::string_view Text() const { return SkipUtf8Mark(AsText(mBytes)); }

  static void Describe(Class<TextAsset, Asset>& c);

 private:
  Bytes mBytes;
};

}  // namespace Engine
