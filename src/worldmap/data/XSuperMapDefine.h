#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/Handle.h"
#include "resources/HeightTexture.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

// The world map. Its data lies in edit coordinates: a rectangle's (x, y) is its least edit x and edit z.
// XSuperMapHelper converts to and from the scene.
namespace XFrameWork::SuperMap {

using Engine::Color;
using Engine::Handle;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

// "{0}" stands for the map's name.
struct XSuperMapDefine {
  static constexpr std::string_view BORDER_TEX_PATH = "Map/Textures/world_line_01.png";
  static constexpr std::string_view WORLD_BLOCK_TEX_PATH = "Map/Textures/world_block_02.png";
  static constexpr std::string_view SUMMARY_PATH = "Data/Map/{0}/MapSummary.bytes";
  static constexpr std::string_view BORDER_DATA_PATH = "Data/Map/{0}/Border/BorderData.bytes";
  static constexpr std::string_view BORDER_MESH_MAT_PATH = "Map/Materials/BorderMeshMaterial.mat";
  static constexpr std::string_view WORLD_GRID_MAT_PATH = "Map/Materials/WorldGridMaterial.mat";
  static constexpr std::string_view ATLAS_HEIGHT_DIR = HeightTexture::kFolder;
  static constexpr std::string_view SO_DIR_PATH = "Data/Map/{0}/Scriptable";
  static constexpr std::string_view SO_DYNAMIC_BLOCK = "DynamicBlock.asset";
  static constexpr int SLG_MAP_WIDTH = 1200;
  static constexpr int SLG_MAP_HEIGHT = 1200;
  static constexpr int BORDER_OFFSET_Y = -1;
};

}  // namespace XFrameWork::SuperMap
