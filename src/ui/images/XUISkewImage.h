#pragma once

#include "engine/ui/UIImage.h"

namespace XFrameWork {

// An image whose corners can be moved. It is meant for the simple type, whose four vertices they are.
class XUISkewImage : public Engine::UIImage {
 public:
  using Vector3 = Engine::Vector3;

  Vector3 OffsetLeftButtom() const { return offsetLeftButtom; }
  Vector3 OffsetRightButtom() const { return offsetRightButtom; }
  Vector3 OffsetLeftTop() const { return offsetLeftTop; }
  Vector3 OffsetRightTop() const { return offsetRightTop; }
  void SetOffsetLeftButtom(Vector3 offset) { SetOffset(offsetLeftButtom, offset); }
  void SetOffsetRightButtom(Vector3 offset) { SetOffset(offsetRightButtom, offset); }
  void SetOffsetLeftTop(Vector3 offset) { SetOffset(offsetLeftTop, offset); }
  void SetOffsetRightTop(Vector3 offset) { SetOffset(offsetRightTop, offset); }

  // For the vertex of that index.
  Vector3 GetOffsetVector(int i) const;

  static void Describe(Engine::Class<XUISkewImage, Engine::UIImage>& c);

 protected:
  void OnPopulateMesh(Engine::VertexCollector& mesh) override;

 private:
  void SetOffset(Vector3& field, Vector3 offset);

  Vector3 offsetLeftButtom;
  Vector3 offsetRightButtom;
  Vector3 offsetLeftTop;
  Vector3 offsetRightTop;
};

}  // namespace XFrameWork
