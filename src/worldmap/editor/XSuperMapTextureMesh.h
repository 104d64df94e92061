#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Component.h"
#include "worldmap/editor/BitmapData.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace XFrameWork::SuperMap::Editor {

using Engine::Handle;

// A textured mesh with which the map editor shows a bitmap layer. It owns its mesh and its material: a
// replaced one is destroyed at once.
class XSuperMapTextureMesh : public Engine::Component {
 public:
  std::shared_ptr<Data::BitmapData> data() const { return BindData(); }
  const Handle<Engine::Texture>& texture() const { return _texture; }

  virtual std::shared_ptr<Data::BitmapData> BindData() const = 0;
  virtual void SetBitmapData(std::shared_ptr<Data::BitmapData> data) = 0;

  void SetMesh(const Handle<Engine::Mesh>& mesh);
  // Also the material's main texture.
  void SetTexture(const Handle<Engine::Texture>& texture);
  // Drawn on the "Background" sorting layer, with the kept texture.
  void SetMaterial(const Handle<Engine::Material>& material);
  void SetEditable(bool editable);
  // A brushable mesh has a box collider for the brush's rays.
  void SetBrushable(bool brushable);

  static void Describe(Engine::Class<XSuperMapTextureMesh, Engine::Component>& c);

  Handle<Engine::Mesh> _mesh;
  Handle<Engine::Texture> _texture;
  Handle<Engine::Material> _material;

 private:
  Handle<Engine::MeshRenderer> Renderer() const;
};

class XSuperMapBitmapMesh final : public XSuperMapTextureMesh {
 public:
  std::shared_ptr<Data::BitmapData> BindData() const override { return bitmapData; }
  void SetBitmapData(std::shared_ptr<Data::BitmapData> data) override { bitmapData = std::move(data); }

  static void Describe(Engine::Class<XSuperMapBitmapMesh, XSuperMapTextureMesh>& c);

  std::shared_ptr<Data::BitmapData> bitmapData;
};

// Shows a splat layer.
class XSuperMapTerrainMesh final : public XSuperMapTextureMesh {
 public:
  std::shared_ptr<Data::BitmapData> BindData() const override { return terrainData; }
  // A record of another kind leaves it without one.
  void SetBitmapData(std::shared_ptr<Data::BitmapData> data) override {
    terrainData = std::dynamic_pointer_cast<Data::TerrainBitmapData>(std::move(data));
  }
  void SetSplatMat(const Handle<Engine::Material>& mat) { splatMat = mat; }

  static void Describe(Engine::Class<XSuperMapTerrainMesh, XSuperMapTextureMesh>& c);

  Handle<Engine::Material> splatMat;
  std::shared_ptr<Data::TerrainBitmapData> terrainData;
};

}  // namespace XFrameWork::SuperMap::Editor
