/*
 * Steps a cell index through the range of the chosen animation and hands each cell to the renderer
 * as a column and a row. PlayAnimation copies the animation into curAnim, resets the clock and
 * enables the component; OnUpdate then advances curFrame up to the end index, where it starts over
 * or disables the component. Being enabled thus doubles as playing, and the last cell stays on
 * show after the end.
 */
#include "scene/anim/XSheetAnimator.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XSheetAnimator::OnCreate() {
  meshRenderer = GetComponent<MeshRenderer>();
  if (Animations.empty()) {
    Log::Error("没有定义任何动画动作！");
    return SetEnabled(false);
  }
  if (!InitialAnimation.empty() && PlayAnimation(InitialAnimation)) return;
  // With no initial animation to play, the sheet rests on cell 0 until PlayAnimation enables the
  // component.
  SetEnabled(false);
  ShowFrame(0);
}

bool XSheetAnimator::PlayAnimation(const std::string& animName) {
  const auto found = std::ranges::find(Animations, animName, &Animation::Name);
  if (found == Animations.end()) return false;
  // A renderer added after the animator is taken here.
  if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
  curAnim = *found;
  SetEnabled(true);
  // A rate of 0 or less never reaches the next cell.
  timePerFrame = curAnim.FramesPerSecond > 0 ? 1.f / static_cast<float>(curAnim.FramesPerSecond) : kInfinity;
  time = 0;
  curFrame = curAnim.StartIndex;
  ShowFrame(curFrame);
  return true;
}

void XSheetAnimator::OnUpdate() {
  time += Time::Delta();
  if (time < timePerFrame) return;
  // One cell a frame at most; what is left over counts towards the next.
  time -= timePerFrame;
  // Only an exact match ends the range, so StartIndex must not lie above EndIndex. A range of 4 to
  // 6 shows 4, 5, 6 and then, when looping, 4 again.
  if (curFrame != curAnim.EndIndex) {
    ++curFrame;
  } else if (curAnim.IsLooping) {
    curFrame = curAnim.StartIndex;
  } else {
    SetEnabled(false);
  }
  ShowFrame(curFrame);
}

void XSheetAnimator::ShowFrame(int32_t frame) {
  static const PropertyId kFrameData("_FrameData");
  if (!meshRenderer) return;
  // Columns below 1 would divide by zero; such a sheet shows its cells in one row.
  const int32_t columns = std::max(Columns, 1);
  materialPropertyBlock = meshRenderer->GetPropertyBlock();
  // With 4 columns, frame 6 gives quotient 1 and remainder 2: the third cell of the second row.
  const auto cell = std::div(frame, columns);
  materialPropertyBlock.SetVector(
      kFrameData, Vector4(static_cast<float>(Columns), static_cast<float>(Rows), static_cast<float>(cell.rem),
                          static_cast<float>(cell.quot)));
  meshRenderer->SetPropertyBlock(materialPropertyBlock);
}

void XSheetAnimator::Animation::Describe(Class<Animation>& c) {
  c.Publish("XFrameWork.XSheetAnimator.Animation");
  c.Constructor();
  c.Field<&Animation::Name>("Name");
  c.Field<&Animation::StartIndex>("StartIndex");
  c.Field<&Animation::EndIndex>("EndIndex");
  c.Field<&Animation::FramesPerSecond>("FramesPerSecond");
  c.Field<&Animation::IsLooping>("IsLooping");
}
ENGINE_CLASS(XSheetAnimator::Animation);

void XSheetAnimator::Describe(Class<XSheetAnimator, Component>& c) {
  c.Publish("XFrameWork.XSheetAnimator");
  c.Field<&XSheetAnimator::Rows>("Rows");
  c.Field<&XSheetAnimator::Columns>("Columns");
  c.Field<&XSheetAnimator::Animations>("Animations");
  c.Field<&XSheetAnimator::InitialAnimation>("InitialAnimation");
  c.Method<&XSheetAnimator::PlayAnimation>("PlayAnimation");
}
ENGINE_CLASS(XSheetAnimator);

}  // namespace XFrameWork
