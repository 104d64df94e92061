// Describes the types of the folders below this one, which cannot do so themselves.
#include "engine/base/Log.h"
#include "engine/math/Curve.h"
#include "engine/script/Class.h"
#include "engine/script/LuaState.h"

namespace Engine {
namespace {

// The error text in ZeroBytes spells this limit out as 2^30, so the two must change together.
constexpr int kMaxNewBytes = 1 << 30;

// Accepts any value. A boxed object counts until it is destroyed; anything else counts unless it
// is nil or missing, so false and 0 are both valid.
int IsValid(lua_State* L) {
  const Script::Box* box = Script::ToBox(L, 1);
  lua_pushboolean(L, box ? !box->IsDestroyed() : !lua_isnoneornil(L, 1));
  return 1;
}

Bytes ZeroBytes(int count) {
  if (count < 0 || count > kMaxNewBytes)
    throw ArgumentError("count", Concat("the count must be from 0 to 2^30, got ", count));
  return Bytes(count);
}

void DescribeBytes(Class<Bytes>& c) {
  c.Publish("Engine.Bytes");
  c.Method<&ZeroBytes>("New");
  c.Method<[](ByteSpan bytes) { return bytes; }>("New");
  c.Method<[](ByteSpan bytes) { return AsText(bytes); }>("ToString");
  // Lua passes a second argument to this unary metamethod. Without the Rest to absorb it, the
  // overload would have room for one argument only, and Choose would refuse the call.
  c.Method<[](ByteSpan bytes, Rest<bool>) { return bytes.size(); }>("__len");
}

void DescribeQuaternion(Class<Quaternion>& c) {
  c.Publish("Engine.Quaternion");
  c.Method<&FromEuler>("Euler");
  c.Method<[](float x, float y, float z) { return FromEuler({x, y, z}); }>("Euler");
  c.Method<&ToEuler>("ToEuler");
  c.Method<&AngleAxis>("AngleAxis");
  c.Method<&LookRotation>("LookRotation", Defaults(kUp));
  c.Method<[](Quaternion q) { return glm::inverse(q); }>("Inverse");
  c.Method<[](Quaternion p, Quaternion q) { return p * q; }>("Multiply");
  // Score tells the two overloads apart by the second argument: a quaternion is combined, with q
  // applied before p, and a vector is rotated.
  c.Method<[](Quaternion q, Vector3 v) { return q * v; }>("Multiply");
}

// Stored alone adds no script property, and without Publish there is no class table: these fields
// serve templates, JSON and copying.
void DescribeBounds(Class<Bounds>& c) {
  c.Field<&Bounds::center>("center", Stored);
  c.Field<&Bounds::extents>("extents", Stored);
}

void DescribeCurveKey(Class<Curve::Key>& c) {
  c.Field<&Curve::Key::time>("time", Stored);
  c.Field<&Curve::Key::value>("value", Stored);
  c.Field<&Curve::Key::inTangent>("inTangent", Stored);
  c.Field<&Curve::Key::outTangent>("outTangent", Stored);
}

// Keeps keys that are sorted by time sorted. The strict comparison puts a key after those of equal
// time: adding 1 to times 0, 1, 2 inserts at index 2. With no later key, it goes last.
void AddKey(Curve& curve, float time, float value, float inTangent, float outTangent) {
  const auto later =
      std::ranges::find_if(curve.keys, [time](const Curve::Key& key) { return key.time > time; });
  curve.keys.insert(later, {time, value, inTangent, outTangent});
}

void DescribeCurve(Class<Curve>& c) {
  c.Publish("Engine.Curve");
  c.Field<&Curve::keys>("keys", Stored);
  c.Constructor<>();
  c.Method<&Curve::Linear>("Linear");
  c.Method<&Curve::EaseInOut>("EaseInOut");
  // Of five parameters, counting the curve, the two defaults leave three required, so
  // curve:AddKey(1, 2) gets tangents of 0.
  c.Method<&AddKey>("AddKey", Defaults(0, 0));
  c.Method<&Curve::Evaluate>("Evaluate");
}

}  // namespace

ENGINE_CLASS_WITH(Bytes, DescribeBytes);
ENGINE_CLASS_WITH(Quaternion, DescribeQuaternion);
ENGINE_CLASS_WITH(Bounds, DescribeBounds);
ENGINE_CLASS_WITH(Curve::Key, DescribeCurveKey);
ENGINE_CLASS_WITH(Curve, DescribeCurve);

void Object::Describe(Class<Object>& c) {
  c.Publish("Engine.Object");
  c.Property<&Object::Name, &Object::SetName>("name");
  c.Method<&Object::GetInstanceID>("GetInstanceID");
  c.Method<[](Object& self) { return self.GetClass().FullName(); }>("GetClassName");
  c.Method<[](Object& self, const ClassInfo& type) { return self.GetClass().IsA(type); }>("IsA");
}
ENGINE_CLASS(Object);

void EngineTable::Describe(Class<EngineTable>& c) {
  c.Publish("Engine");
  // The signature in angle brackets is only for show. A call without arguments is padded with nil
  // first, and so gives false.
  c.RawMethod<bool(LuaValue object)>("IsValid", IsValid);
  c.Method<[](const Handle<Object>& object) { Destroy(object); }>("Destroy");
  c.Method<[](const Handle<Object>& object) { DestroyNow(object); }>("DestroyNow");
}
ENGINE_CLASS(EngineTable);

}  // namespace Engine
