#pragma once

#include <map>

#include "core/containers/FastAccessSet.h"
#include "engine/gfx/CommandBuffer.h"

namespace XApp {

// Instances by id, each with a matrix and a vector for every property, drawn in blocks of MAX_INSTANCES.
class InstancingDrawer {
 public:
  static constexpr int MAX_INSTANCES = Engine::CommandBuffer::kMaxInstances;

  // One block. Its matrices are read from the set at each draw, since the set's array moves when it grows.
  struct DrawData {
    int size = 0;
    Engine::PropertyBlock properties;
    // It is rebuilt before the next draw, once however many of its instances have changed.
    bool isStale = false;
  };

  // A series of changes to one instance, which ends with Dispose. Give a new instance every property, so that
  // all the sets keep one order. An update of an id that is not there changes nothing.
  class Handler {
   public:
    void AddMatrix(const Engine::Matrix4& matrix) { _drawer.allMatrices.Add(_id, matrix); }
    void UpdateMatrix(const Engine::Matrix4& matrix) { _drawer.allMatrices.Update(_id, matrix); }
    void AddProperty(int propertyID, Engine::Vector4 value) { _drawer.SetOf(propertyID).Add(_id, value); }
    void UpdateProperty(int propertyID, Engine::Vector4 value) {
      _drawer.SetOf(propertyID).Update(_id, value);
    }
    void Remove();
    void Dispose();

   private:
    friend class InstancingDrawer;
    Handler(InstancingDrawer& drawer, int id) : _drawer(drawer), _id(id) {}

    InstancingDrawer& _drawer;
    int _id;
    int _indexBeforeRemove = -1;
  };

  InstancingDrawer(int capacity, const std::vector<int>& propertyIDs);

  int InstanceCount() const { return allMatrices.Count(); }
  Handler GetHandler(int id) { return {*this, id}; }
  // Adds empty blocks up to that one.
  DrawData& Prepare(int blockIndex);
  void UpdateDrawData(int blockIndex);
  void Draw(Engine::CommandBuffer& cmd, Engine::Mesh& mesh, const Engine::Material& material);

 private:
  using PropertySet = FastAccessSet<int, Engine::Vector4>;

  PropertySet& SetOf(int propertyID);
  void MarkStale(int denseIndex);

  std::vector<DrawData> allDrawDatas;
  FastAccessSet<int, Engine::Matrix4> allMatrices;
  std::map<int, PropertySet> allDatas;
};

}  // namespace XApp
