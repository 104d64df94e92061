#pragma once

#include <future>

#include "engine/assets/AssetBundle.h"
#include "engine/scene/AsyncOperation.h"

// Neither request is done in the frame of its start. Taking the result early finishes the work.
namespace Engine {

class BundleRequest final : public AsyncOperation {
 public:
  BundleRequest(AssetBundle::Opener open, std::string label);

  bool IsDone() override;
  // Null when the open failed.
  std::shared_ptr<AssetBundle> GetBundle();

 private:
  AssetBundle::Opener mOpen;
  std::string mLabel;
  int32_t mStartFrame;
  std::shared_ptr<AssetBundle> mBundle;
};

// A large asset is read and unpacked on another thread. With frames of a set length that thread is waited
// for, so that a run repeats exactly.
class AssetRequest final : public AsyncOperation {
 public:
  AssetRequest(std::shared_ptr<AssetBundle> bundle, std::string name, const ClassInfo& wanted);

  bool IsDone() override;
  // As AssetBundle::Load gives it; empty once the bundle has been unloaded.
  Handle<Object> GetAsset();

 private:
  std::shared_ptr<AssetBundle> mBundle;
  std::string mName;
  const ClassInfo& mWanted;
  int32_t mStartFrame;
  std::future<std::optional<AssetFile>> mUnpacking;
};

}  // namespace Engine
