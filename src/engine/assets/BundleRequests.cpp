/*
 * Spreads the opening of a bundle and the loading of an asset over frames. BundleRequest merely
 * postpones: its opener runs in GetBundle, on the caller's thread. AssetRequest may unpack a large
 * asset on another thread, and GetAsset hands the result to the bundle before the usual Load.
 */
#include "engine/assets/BundleRequests.h"

#include "engine/base/ScopeExit.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Less than this unpacks in the time that a thread takes to start.
constexpr uint32_t kLargeAssetSize = 128 * 1024;

std::optional<AssetFile> TryRead(const std::shared_ptr<BundleStream>& stream, const BundleEntry& entry) {
  try {
    return ReadBundleAsset(*stream, entry);
  } catch (const Error&) {
    // The load meets the fault again, and reports it.
    return std::nullopt;
  }
}

}  // namespace

BundleRequest::BundleRequest(AssetBundle::Opener open, std::string label)
    : mOpen(std::move(open)), mLabel(std::move(label)), mStartFrame(Time::FrameCount()) {}

bool BundleRequest::IsDone() { return !mOpen || Time::FrameCount() != mStartFrame; }

std::shared_ptr<AssetBundle> BundleRequest::GetBundle() {
  // The opener is taken out before it runs, so a failed open is not tried again, and IsDone is
  // true from then on.
  if (mOpen) mBundle = AssetBundle::Open(std::exchange(mOpen, nullptr), mLabel);
  return mBundle;
}

AssetRequest::AssetRequest(std::shared_ptr<AssetBundle> bundle, std::string name, const ClassInfo& wanted)
    : mBundle(std::move(bundle)), mName(std::move(name)), mWanted(wanted), mStartFrame(Time::FrameCount()) {
  for (uint32_t index : mBundle->Candidates(mName)) {
    // The first candidate that may fit ends the search, even when it is too small for a thread.
    if (!mBundle->MayGive(index, wanted)) continue;
    const BundleEntry& entry = mBundle->mEntries[mBundle->mEntries[index].whole];
    if (entry.size >= kLargeAssetSize)
      mUnpacking = std::async(std::launch::async, TryRead, mBundle->mStream, entry);
    break;
  }
}

bool AssetRequest::IsDone() {
  if (Time::FrameCount() == mStartFrame) return false;
  // With a set step the request is done in the next frame even if the thread still runs; GetAsset
  // then waits in get().
  return !mUnpacking.valid() || Time::Step() > 0 ||
         mUnpacking.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

Handle<Object> AssetRequest::GetAsset() {
  // get() empties the future, so a second call passes no read-ahead.
  const ScopedValue readAhead(mBundle->mReadAhead, mUnpacking.valid() ? mUnpacking.get() : std::nullopt);
  return mBundle->Load(mName, mWanted);
}

}  // namespace Engine
