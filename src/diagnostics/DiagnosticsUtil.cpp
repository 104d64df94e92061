#include "diagnostics/DiagnosticsUtil.h"

#include "engine/script/Class.h"
#include "shell/lua/XLuaManager.h"

namespace XFrameWork {

using namespace Engine;

namespace {

constexpr float kLargestLikelyScale = 100;

// A scale this large is nearly always a size or a position given by mistake.
void SetScaleFromScript(Transform& transform, Vector3 scale) {
  if (glm::any(glm::greaterThan(glm::abs(scale), Vector3(kLargestLikelyScale)))) {
    XLuaManager::PrintLuaStackError(
        Concat("SizeError: ", scale.x, ", ", scale.y, ", ", scale.z, '\n', DiagnosticsUtil::GetStackTrace()));
  }
  transform.SetLocalScale(scale);
}

void CheckScriptedScale(Members<Transform>& c) {
  c.Property<&Transform::LocalScale, &SetScaleFromScript>("localScale");
}
ENGINE_EXTEND(Transform, CheckScriptedScale);

}  // namespace

// Never inlined, because the first frame is left out as their own.
[[gnu::noinline]] std::string DiagnosticsUtil::GetStackTrace(bool isGetLocalVariant) {
  return FormatHostStack(CaptureStack(), 1, isGetLocalVariant);
}

[[gnu::noinline]] std::string DiagnosticsUtil::GetStackTrace(const Error& error) {
  const std::vector<StackFrame> frames = CaptureStack();
  return frames.empty() ? error.Stack() : FormatHostStack(frames, 1, true);
}

}  // namespace XFrameWork
