/*
 * Keeps points in two sorted lists, one for each axis, and answers box queries by taking the strip
 * in x and filtering it by z. Circle and quad queries take a bounding box first and then trim it.
 * A bound transform's movement shows in queries after Update has copied its position. The state is
 * one shared Field, including the scratch list that queries overwrite.
 */
#include "scene/spatial/DynamicField.h"

#include "core/containers/IndexedSkipList.h"
#include "scene/spatial/GroundQuad.h"

namespace XFrameWork {

using namespace Engine;

namespace {

struct Field {
  int _uniqueId = 0;
  std::unordered_map<int, Handle<Transform>> bind;
  XApp::IndexedSkipList<float> xAxis;
  XApp::IndexedSkipList<float> zAxis;
  // z by id, beside zAxis, for the scan of an x strip; ids count up from 0.
  std::vector<float> zOf;
  std::vector<int> scratch;
};

// Never destroyed: its lists and handles lean on other statics.
Field& TheField() {
  static Field& field = *new Field;
  return field;
}

Vector2 PointOf(int id) { return {TheField().xAxis.Item(id), TheField().zAxis.Item(id)}; }

}  // namespace

int DynamicField::Add(float x, float z) {
  const int id = TheField()._uniqueId++;
  TheField().xAxis.Insert(id, x);
  TheField().zAxis.Insert(id, z);
  // The index in zOf has to equal the id, so this goes with the counter's increment. Remove and
  // Clear leave both alone to keep them in step.
  TheField().zOf.push_back(z);
  return id;
}

int DynamicField::Add(Transform& transform) {
  const int id = Add(transform.Position().x, transform.Position().z);
  TheField().bind[id] = &transform;
  return id;
}

void DynamicField::Bind(int id, Transform& transform) {
  TheField().bind[id] = &transform;
  Update(id);
}

void DynamicField::Remove(int id) {
  TheField().bind.erase(id);
  TheField().xAxis.Remove(id);
  TheField().zAxis.Remove(id);
}

void DynamicField::Clear() {
  TheField().bind.clear();
  TheField().xAxis.Clear();
  TheField().zAxis.Clear();
}

bool DynamicField::Update(int id) {
  const auto found = TheField().bind.find(id);
  if (found == TheField().bind.end() || !found->second) return false;
  const Vector3 position = found->second->Position();
  Update(id, position.x, position.z);
  return true;
}

void DynamicField::Update(int id, float x, float z) {
  TheField().xAxis.Update(id, x);
  if (TheField().zAxis.Update(id, z)) TheField().zOf[id] = z;
}

bool DynamicField::QueryAABB(float xMin, float xMax, float zMin, float zMax, Ids& result) {
  Field& field = TheField();
  result.reset();
  if (field.xAxis.GetRangeIds(xMin, xMax, field.scratch) == 0) return true;
  std::vector<int> ids;
  for (int id : field.scratch) {
    const float z = field.zOf[id];
    if (z >= zMin && z <= zMax) ids.push_back(id);
  }
  // The z list is searched when no point passed, to tell an empty list from nothing. Points (0, 5)
  // and (9, 0) in a box from -1 to 1 on both axes give an empty list; the first point alone gives
  // nothing.
  if (!ids.empty() || field.zAxis.GetRangeIds(zMin, zMax, field.scratch) > 0) result = std::move(ids);
  return true;
}

bool DynamicField::QueryAABBOffset(int id, float xMinOffset, float xMaxOffset, float zMinOffset,
                                   float zMaxOffset, float& x, float& z, Ids& result) {
  result.reset();
  x = z = 0;
  return TheField().xAxis.TryGetValue(id, x) && TheField().zAxis.TryGetValue(id, z) &&
         QueryAABB(x - xMinOffset, x + xMaxOffset, z - zMinOffset, z + zMaxOffset, result);
}

DynamicField::Ids DynamicField::QueryCircle(int id, float radius) {
  Ids ids;
  Vector2 center;
  QueryAABBOffset(id, radius, radius, radius, radius, center.x, center.y, ids);
  // Squares are compared to spare a root: with a radius of 5, an offset of (3, 4) stays and (4,
  // 4), at 32 over 25, goes.
  if (ids)
    std::erase_if(*ids, [&](int other) { return SqrLength(PointOf(other) - center) > radius * radius; });
  return ids;
}

DynamicField::Ids DynamicField::UpdateAndQueryCircle(int id, float radius) {
  // The result is ignored, so a point without a transform is queried where it was last put.
  Update(id);
  return QueryCircle(id, radius);
}

DynamicField::Ids DynamicField::QueryQuad(Vector2 v0, Vector2 v1, Vector2 v2, Vector2 v3) {
  const GroundQuad quad{v0, v1, v2, v3};
  Ids ids;
  QueryAABB(quad.Min().x, quad.Max().x, quad.Min().y, quad.Max().y, ids);
  if (ids) std::erase_if(*ids, [&](int id) { return !quad.Holds(PointOf(id)); });
  return ids;
}

}  // namespace XFrameWork
