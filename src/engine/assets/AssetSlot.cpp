/*
 * Decodes a file on demand, keeps the result and its parts, and judges by handle counts whether
 * anyone else still uses them. Whole must come before Part, which works on the decoded object. A
 * template whose own contents hold handles to its root cannot be freed by letting go, so LetGo
 * passes it to a list that a hook in the Present phase clears.
 */
#include "engine/assets/AssetSlot.h"

#include "engine/base/ScopeExit.h"
#include "engine/base/ToText.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

// A template that refers to its own root never loses its last handle. Once its slot has let go, it waits here
// until its own handles are the only others.
struct SelfHeld {
  Handle<Object> root;
  uint32_t ownHandles;
};
std::vector<SelfHeld> gSelfHeld;

const FrameHook kCollectSelfHeld(Phase::Present, [] {
  std::erase_if(gSelfHeld, [](const SelfHeld& held) {
    // The 1 is the handle in this list: with 2 own handles, a count of 3 means unused and 4 means
    // that someone still holds the root.
    const bool isUnused = held.root.UseCount() <= held.ownHandles + 1;
    if (isUnused) Destroy(held.root);
    return isUnused;
  });
});

}  // namespace

Handle<Object> AssetSlot::Whole(const std::function<AssetFile()>& read, const AssetResolver& resolver) {
  if (mWhole) return mWhole;
  AssetFile file = read();
  const std::string path = file.path;
  const AssetKind* kind = AssetKind::Of(path);
  if (!kind) throw FormatError(path + ": no kind of asset has this extension");
  // If A refers to B and B to A, the second request for A arrives while mWhole is still empty;
  // without this check the two would decode each other endlessly.
  if (mIsDecoding) throw FormatError(path + ": its references lead back to itself");

  const ScopedValue decoding(mIsDecoding, true);
  try {
    mWhole = kind->decode(file, resolver);
  } catch (const Error& error) {
    // A message that already begins with this path is kept. A fault in a referenced file gets this
    // one in front, as in "a: b: reason".
    throw FormatError(error.Message().starts_with(path) ? error.Message()
                                                        : Concat(path, ": ", error.Message()));
  }
  // Parts made from an earlier, destroyed whole do not belong to the new one.
  mParts.clear();
  const bool isTemplate = mWhole->GetClass().IsA(ClassOf<SceneObject>());
  // Must be counted before a copy is handed out: apart from mWhole, the handles that exist now are
  // taken as the template's own, so a count of 3 gives 2.
  mOwnHandles = isTemplate ? mWhole.UseCount() - 1 : 0;
  if (mWhole->Name().empty()) mWhole->SetName(std::string(AssetTitle(path)));
  return mWhole;
}

Handle<Object> AssetSlot::Part(const AssetKind& kind, Object& whole, std::string_view path,
                               const ClassInfo& wanted) {
  // Empty handles go first, because the loop below dereferences every part.
  std::erase(mParts, nullptr);
  for (const Handle<Object>& part : mParts) {
    if (part->GetClass().IsA(wanted)) return part;
  }
  const Handle<Object> part = kind.part ? kind.part(whole, AssetTitle(path), wanted) : nullptr;
  if (!part || !part->GetClass().IsA(wanted)) return nullptr;
  if (part->Name().empty()) part->SetName(std::string(AssetTitle(path)));
  return mParts.emplace_back(part);
}

void AssetSlot::DestroyObjects() {
  // The members are emptied before the objects are destroyed, parts ahead of the whole they came
  // from.
  for (const Handle<Object>& part : std::exchange(mParts, {})) DestroyNow(part);
  DestroyNow(std::exchange(mWhole, nullptr));
}

bool AssetSlot::DropIfUnused() {
  const bool hasDroppedParts =
      std::erase_if(mParts, [](const Handle<Object>& part) { return part.UseCount() <= 1; }) > 0;
  if (!mWhole || IsWholeUsed()) return hasDroppedParts;
  LetGo();
  return true;
}

void AssetSlot::LetGo() {
  if (mWhole && mOwnHandles > 0) gSelfHeld.push_back({mWhole, mOwnHandles});
  mWhole = nullptr;
}

bool AssetSlot::IsWholeUsed() const {
  // Allows for mWhole and the template's own handles. For anything but a template, the cast below
  // gives an empty handle and this count alone decides.
  if (mWhole.UseCount() > mOwnHandles + 1) return true;
  const Handle<SceneObject> root = mWhole.As<SceneObject>();
  return root && std::ranges::any_of(root->GetComponents<Component>(),
                                     [](const Handle<Component>& part) { return part.UseCount() > 1; });
}

}  // namespace Engine
