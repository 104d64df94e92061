/*
 * Publishes the resource tags as constants, and registers the enums for clear modes and asset
 * types by the names of their values.
 */
#include "resources/XResTag.h"

#include "engine/script/Class.h"

namespace XFrameWork {

void XResTag::Describe(Engine::Class<XResTag>& c) {
  c.Publish("XFrameWork.XResTag");
  c.Constructor<>();
  c.Constant("RES_TAG_NONE", RES_TAG_NONE);
  c.Constant("RES_TAG_PERSISTENT", RES_TAG_PERSISTENT);
  c.Constant("RES_TAG_UI", RES_TAG_UI);
  c.Constant("RES_TAG_SCENE", RES_TAG_SCENE);
  c.Constant("RES_TAG_PRELOAD", RES_TAG_PRELOAD);
}
ENGINE_CLASS(XResTag);

// Error is -1, so ForceClear, the second name here, is 0.
ENGINE_ENUM(XResClearMode, "XFrameWork.XResClearMode", Error, ForceClear, SceneClear, FreeClear);
ENGINE_ENUM(XResAssetType, "", Default, AtlasUI, AtlasMap, AtlasEffect);

}  // namespace XFrameWork
