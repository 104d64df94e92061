/*
 * Adds a stored offset to each vertex of the mesh that UIImage builds; setting an offset marks the
 * graphic dirty, so that the mesh is built again.
 */
#include "ui/images/XUISkewImage.h"

#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

Vector3 XUISkewImage::GetOffsetVector(int i) const {
  switch (i) {
    case 0: return offsetLeftButtom;
    case 1: return offsetLeftTop;
    case 2: return offsetRightTop;
    // Also serves indices above 3, so any further vertices of a larger mesh move with the right
    // bottom corner.
    default: return offsetRightButtom;
  }
}

void XUISkewImage::SetOffset(Vector3& field, Vector3 offset) {
  field = offset;
  SetAllDirty();
}

void XUISkewImage::OnPopulateMesh(VertexCollector& mesh) {
  UIImage::OnPopulateMesh(mesh);
  for (int i = 0; Vertex & vertex : mesh.Vertices()) vertex.position += GetOffsetVector(i++);
}

void XUISkewImage::Describe(Class<XUISkewImage, UIImage>& c) {
  c.Field<&XUISkewImage::offsetLeftButtom>("offsetLeftButtom", Stored);
  c.Field<&XUISkewImage::offsetRightButtom>("offsetRightButtom", Stored);
  c.Field<&XUISkewImage::offsetLeftTop>("offsetLeftTop", Stored);
  c.Field<&XUISkewImage::offsetRightTop>("offsetRightTop", Stored);
}
ENGINE_CLASS(XUISkewImage);

}  // namespace XFrameWork
