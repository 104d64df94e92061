/*
 * Drives colours, outline and extra materials of the toon renderers below it. The materials are
 * gathered once in OnCreate, and SetOnAll writes to that list. Base colour and cover share one
 * shader property for their power, so each side remembers its own factor and sends the product.
 * Changes over time run as tasks on an active object; otherwise the end state is applied directly.
 * Added materials go through the renderers' lists and are not entered among the gathered ones.
 */
#include "render/toon/XToonShaderSetting.h"

#include "engine/script/Class.h"
#include "render/Fade.h"

namespace XFrameWork {

using namespace Engine;

static const PropertyId kCoverColor = "_CoverColor", kCoverValue = "_CoverValue",
                        kCoverPowValue = "_CoverPowValue", kBaseColor = "_BaseColor",
                        kOutlineWidth = "_OutlineWidth", kOutlineColor = "_OutlineColorVertex";

void XToonShaderSetting::OnCreate() {
  mBasePowValue = basePowValue;
  mRenderers = GetComponentsInChildren<Renderer>();
  for (const Handle<Renderer>& renderer : mRenderers)
    std::ranges::copy(renderer->GetMaterials(), std::back_inserter(mMaterials));
  // The outline can only be set after the loop above, since the setters write to the materials it
  // gathered.
  if (!initOutline) return;
  SetOutlineColor(initOutlineColor);
  SetOutlineWidth(initOutlineWidth);
}

void XToonShaderSetting::OnEnable() {
  // Takes the base power from the public field again before RevertCover, which multiplies by it.
  mBasePowValue = basePowValue;
  RevertCover();
}

void XToonShaderSetting::SetOnAll(PropertyId property, Color color) const {
  for (const Handle<Material>& material : mMaterials) {
    if (material) material->SetColor(property, color);
  }
}

void XToonShaderSetting::SetOnAll(PropertyId property, float value) const {
  for (const Handle<Material>& material : mMaterials) {
    if (material) material->SetFloat(property, value);
  }
}

void XToonShaderSetting::SetOutlineColor(Color color) { SetOnAll(kOutlineColor, color); }
void XToonShaderSetting::SetOutlineWidth(float width) { SetOnAll(kOutlineWidth, width); }

void XToonShaderSetting::SetBaseColor(Color color, float value, float duration) {
  if (duration > 0) mCoMain.Stop();
  // An inactive object gets the final colour at once instead of a fade.
  if (duration > 0 && IsOnActiveObject()) {
    mCoMain = StartTask(FadeBaseColor(color, value, duration));
  } else {
    ApplyBaseColor(color, value);
  }
}

Task XToonShaderSetting::FadeBaseColor(Color color, float value, float duration) {
  // The fade starts from the values last applied, so one that replaces another midway goes on from
  // where that one stopped.
  const Color fromColor = mBaseColor;
  const float fromValue = mBasePowValue;
  for (float time = 0; time < duration;) {
    // Time advances before the first write, so a duration of 1 with steps of 0.25 applies t =
    // 0.25, 0.5, 0.75 and 1. WaitForSpaceTime has to be above 0, or the loop would never reach its
    // end.
    time += WaitForSpaceTime;
    const float t = time / duration;
    ApplyBaseColor(Faded(fromColor, color, t), Faded(fromValue, value, t));
    co_await Seconds(WaitForSpaceTime);
  }
}

void XToonShaderSetting::ApplyBaseColor(Color color, float value) {
  mBaseColor = color;
  mBasePowValue = value;
  // With a cover power of 1.5 and a base power of 2 the shader gets 3.
  SetOnAll(kCoverPowValue, mCoverPowValue * value);
  SetOnAll(kBaseColor, color);
}

void XToonShaderSetting::AddCoverColor(Color color, float coverVal, float powVal, float time) {
  mCoverPowValue = powVal;
  if (mMaterials.empty()) return;
  ApplyCover(color, coverVal, powVal);
  // Without a positive time no revert is scheduled here, and the cover stays until something else
  // replaces or reverts it.
  if (!(time > 0)) return;
  mCoCover.Stop();
  if (IsOnActiveObject()) {
    mCoCover = StartTask(RevertCoverAfter(time));
  } else {
    // With no task to wait in, a timed cover on an inactive object is taken off again at once.
    RevertCover();
  }
}

Task XToonShaderSetting::RevertCoverAfter(float time) {
  mCoverPowValue = 1;
  co_await Seconds(time);
  RevertCover();
}

void XToonShaderSetting::ApplyCover(Color color, float coverVal, float powVal) const {
  SetOnAll(kCoverColor, color);
  SetOnAll(kCoverValue, coverVal);
  SetOnAll(kCoverPowValue, mBasePowValue * powVal);
}

void XToonShaderSetting::RevertCover() {
  // A cover value of 0 and a factor of 1 leave the power at the base value alone.
  ApplyCover(kWhite, 0, 1);
  mCoCover = {};
}

void XToonShaderSetting::EditMaterialLists(auto edit) const {
  for (const Handle<Renderer>& renderer : mRenderers) {
    if (!renderer) continue;
    // The edit works on a copy of the list, so the renderer changes only when the whole list is
    // handed back.
    std::vector<Handle<Material>> materials = renderer->GetMaterials();
    edit(materials);
    renderer->SetSharedMaterials(std::move(materials));
  }
}

void XToonShaderSetting::AddMaterialGroup(const std::string& key) {
  for (const auto& entry : addMaterialList) {
    if (!entry || entry->key != key || !entry->material) continue;
    // Remembered once per material, even though each call appends it to the renderers again. One
    // entry is enough, since clearing removes every match in a list.
    if (std::ranges::count(mAddMaterials, entry->material) == 0) mAddMaterials.push_back(entry->material);
    EditMaterialLists([&](auto& materials) { materials.push_back(entry->material); });
  }
}

void XToonShaderSetting::ClearAddMaterials() {
  for (const Handle<Material>& added : mAddMaterials) {
    if (!added) continue;
    // Renderers may hold copies under longer names, so the start of the name decides and not the
    // handle. An added "Glow" matches "Glow (Instance)" but also "GlowRed", so an added material's
    // name must not begin the name of one that should stay.
    const auto isCopy = [&](const Handle<Material>& m) { return m && m->Name().starts_with(added->Name()); };
    EditMaterialLists([&](auto& materials) { std::erase_if(materials, isCopy); });
  }
}

void XToonShaderSetting::XToonShaderMaterialSetting::Describe(Class<XToonShaderMaterialSetting>& c) {
  c.Field<&XToonShaderMaterialSetting::key>("key");
  c.Field<&XToonShaderMaterialSetting::material>("material");
}
ENGINE_CLASS(XToonShaderSetting::XToonShaderMaterialSetting);

void XToonShaderSetting::Describe(Class<XToonShaderSetting, Component>& c) {
  using Self = XToonShaderSetting;
  // The strings below are the registered names, separate from the C++ ones, so renaming a member
  // does not require changing its string.
  c.Publish("XFrameWork.XToonShaderSetting");
  c.Field<&Self::basePowValue>("basePowValue");
  c.Field<&Self::initOutline>("initOutline");
  c.Field<&Self::initOutlineWidth>("initOutlineWidth");
  c.Field<&Self::initOutlineColor>("initOutlineColor");
  c.Field<&Self::addMaterialList>("addMaterialList");
  c.Field<&Self::WaitForSpaceTime>("WaitForSpaceTime", Stored);
  c.Method<&Self::SetBaseColor>("SetBaseColor");
  c.Method<&Self::AddCoverColor>("AddCoverColor");
  c.Method<&Self::SetOutlineColor>("SetOutlineColor");
  c.Method<&Self::SetOutlineWidth>("SetOutlineWidth");
  c.Method<&Self::AddMaterialGroup>("AddMaterialGroup");
  c.Method<&Self::ClearAddMaterials>("ClearAddMaterials");
}
ENGINE_CLASS(XToonShaderSetting);

}  // namespace XFrameWork
