#pragma once

#include <variant>

#include "worldmap/modules/SuperMapInterfaces.h"

namespace XFrameWork::SuperMap {

enum class XSuperMapEventType {
  SetAOIDirty,
  // With the XSuperMapSummary.
  OnMapSummaryLoadFinish,
  OnChunkDataLoadFinish,
  // Both with the ISuperMapEntity, which a removal has already released.
  OnEntityCreate,
  OnEntityRemove,
  // With the orthographic size.
  OnCamOrthChange,
  // With the extra width and height.
  OnAOIPaddingChange,
  OnResPreloadFinish,
  OnBitmapDataFinish,
  // Both with the XSuperMapThemeChunkData.
  OnThemeEnter,
  OnThemeExit,
  // Both with the XSuperMapEntityData.
  OnBlockAdd,
  OnBlockRemove,
};

// What an event carries. Writing one value leaves the others as they were.
class XSuperMapEventData {
 public:
  enum class Field { Bool, Float, Int32, Int64, Class, Vector2, Vector3 };
  using Subject = std::variant<EntityDataPtr, std::shared_ptr<const XSuperMapThemeChunkData>,
                               std::shared_ptr<const XSuperMapSummary>, std::shared_ptr<ISuperMapEntity>>;

  bool V_Bool() const { return v_bool; }
  float V_Float() const { return v_float; }
  int32_t V_Int32() const { return v_int32; }
  int64_t V_Int64() const { return v_int64; }
  const Subject& V_Class() const { return v_class; }
  Vector2 V_Vector2() const { return v_vec2; }
  Vector3 V_Vector3() const { return v_vec3; }

  void Set(bool value) { Store(v_bool, value, Field::Bool); }
  void Set(float value) { Store(v_float, value, Field::Float); }
  void Set(int32_t value) { Store(v_int32, value, Field::Int32); }
  void Set(int64_t value) { Store(v_int64, value, Field::Int64); }
  void Set(Subject value) { Store(v_class, std::move(value), Field::Class); }
  void Set(Vector2 value) { Store(v_vec2, value, Field::Vector2); }
  void Set(Vector3 value) { Store(v_vec3, value, Field::Vector3); }

  // The subject when it is a T, else null. Records are const.
  template <class T>
  std::shared_ptr<T> Value() const {
    const auto cast = []<class Held>(const std::shared_ptr<Held>& held) -> std::shared_ptr<T> {
      if constexpr (requires { dynamic_cast<T*>(held.get()); }) return std::dynamic_pointer_cast<T>(held);
      return nullptr;
    };
    return std::visit(cast, v_class);
  }

  // Logs an error unless that field is the one written last.
  void ASSERT(Field desire) const;

  Field type = Field::Bool;
  XSuperMapEventType EventType = XSuperMapEventType::SetAOIDirty;

 private:
  template <class T>
  void Store(T& field, T value, Field written) {
    field = std::move(value);
    type = written;
  }

  bool v_bool = false;
  int32_t v_int32 = 0;
  int64_t v_int64 = 0;
  float v_float = 0;
  Subject v_class;
  Vector2 v_vec2;
  Vector3 v_vec3;
};

}  // namespace XFrameWork::SuperMap
