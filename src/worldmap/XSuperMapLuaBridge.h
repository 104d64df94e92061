#pragma once

#include "engine/script/LuaValue.h"
#include "worldmap/data/XSuperMapDefine.h"

namespace XFrameWork::SuperMap {

// The scripts' way to the current map, and to culling, which needs none. Positions are in edit coordinates,
// except those given as vectors. Without a map, questions get a neutral answer and the rest does nothing.
class XSuperMapLuaBridge {
 public:
  // -1 where there is no region.
  static int32_t GetRegionId(float x, float z);
  static void SetRegionColor(int32_t regionId, Color color);
  static void SLGShowGrid(bool isShow);
  static void OrthChange(float orthSize);
  static void SetAOIPaddingSize(float width, float height);

  static void SetBuildingArea(int32_t rectId, float x, float z, float width, float height);
  static void RemoveBuildingArea(int32_t rectId);

  static bool CheckBlock(float x, float z);
  static void SetDynamicBlock(int32_t blockId, float x = 0, float z = 0);
  static void RemoveDynamicBlock(int32_t blockId, float x = 0, float z = 0);
  // A free position with y = 0, or `pos` with y = -1 when it is not stuck.
  static Vector3 CheckStuckInBlock(int32_t blockId, Vector3 pos, Vector3 dir);

  static int32_t AddStaticCulling(Vector3 position, float range, Engine::LuaFunction onStateChanged);
  static void RemoveStaticCulling(int32_t id);
  static void ClearCulling();
  static void SetCullingActive(bool active);

  // Logs when there is no map, and throws for one that is paused or has no summary yet.
  static void ASSERT_AFTER_MAP_LOAD();

  static void Describe(Engine::Class<XSuperMapLuaBridge>& c);
};

}  // namespace XFrameWork::SuperMap
