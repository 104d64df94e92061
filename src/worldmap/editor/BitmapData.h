#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/reflect/ClassInfo.h"

// What the map editor's working views of a bitmap layer describe.
namespace XFrameWork::SuperMap::Editor {

enum class XSuperMapBitmapType { None = 0, Region, Block, Res, Terrain, Test };

}  // namespace XFrameWork::SuperMap::Editor

namespace XFrameWork::SuperMap::Editor::Data {

using Engine::Vector2;
using Engine::Vector2Int;

// A bitmap layer shown as a textured mesh on the map plane.
struct BitmapData {
  static void Describe(Engine::Class<BitmapData>& c);
  BitmapData() = default;
  virtual ~BitmapData() = default;

  // The layer kind of the record's class, which it takes when made.
  virtual XSuperMapBitmapType BindBitmapType() const { return XSuperMapBitmapType::None; }
  // A record of kind T with what T shares of this one, the kind included.
  template <class T>
  std::shared_ptr<T> Clone() const {
    auto copy = std::make_shared<T>();
    CopyInto(*copy);
    return copy;
  }
  // ChunkId from the kind, the far corner's whole coordinates and the UTF-16 units of the name.
  void GenAutoId();

  int32_t ChunkId = 0;
  // A name or a path; may be missing.
  std::optional<std::string> Bitmap;
  // Where the mesh starts on the map plane, and its size there.
  Vector2 Offset;
  Vector2 MeshSize;
  // In pixels.
  Vector2Int TexSize{0, 0};
  XSuperMapBitmapType BitmapType = XSuperMapBitmapType::None;

 protected:
  // Derived classes call it from their constructors, once their kind is known.
  void TakeOwnKind() { BitmapType = BindBitmapType(); }
  virtual void CopyInto(BitmapData& to) const;
};

// A splat layer: a splat map and the four textures it mixes.
struct TerrainBitmapData : BitmapData {
  static void Describe(Engine::Class<TerrainBitmapData, BitmapData>& c);
  TerrainBitmapData() { TakeOwnKind(); }

  XSuperMapBitmapType BindBitmapType() const override { return XSuperMapBitmapType::Terrain; }

  std::optional<std::string> Texture1;
  std::optional<std::string> Texture2;
  std::optional<std::string> Texture3;
  std::optional<std::string> Texture4;
  Vector2 Tilling;

 protected:
  void CopyInto(BitmapData& to) const override;
};

}  // namespace XFrameWork::SuperMap::Editor::Data
