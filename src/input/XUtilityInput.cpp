// XUtility's clipboard and ray casts.
#include "core/util/XUtility.h"
#include "engine/gfx/Camera.h"
#include "engine/host/Clipboard.h"
#include "engine/physics/Physics.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

namespace {

bool CopyStrToSystemClipboard(const std::optional<std::string>& str) {
  // Null and empty text are refused, and the clipboard keeps what it had.
  if (!str || str->empty()) return false;
  Clipboard::SetText(*str);
  return true;
}

// Zero also when the formation box lies behind something else.
Vector3 GetFormationPos(const Camera& cam, Vector2 scrPos) {
  // No layer mask, so the first collider of whatever kind decides the result.
  const std::optional<RaycastHit> hit = Physics::Raycast(cam.ScreenPointToRay(scrPos));
  return hit && hit->collider->Name() == "FormationBox" ? hit->point : Vector3();
}

Vector3 GetMapPos(const Camera& cam, Vector2 scrPos) {
  // The mask limits the ray to the map layer, so objects on other layers don't block it. A miss
  // gives the zero vector, which a caller can't tell from a hit exactly at the origin.
  const auto hit = Physics::Raycast(cam.ScreenPointToRay(scrPos), kInfinity, MaskOf(NamedLayer::Map));
  return hit ? hit->point : Vector3();
}

void DescribeInputUtilities(Members<XUtility>& c) {
  c.Method<&CopyStrToSystemClipboard>("CopyStrToSystemClipboard");
  c.Method<&GetFormationPos>("GetFormationPos");
  c.Method<&GetMapPos>("GetMapPos");
}

}  // namespace

ENGINE_EXTEND(XUtility, DescribeInputUtilities);

}  // namespace XFrameWork
