#pragma once

#include "engine/base/Error.h"
#include "engine/reflect/Object.h"

namespace Engine {

// An engine object outside the scene: a texture, a material, a clip, a record from a bundle. It lives until
// it is destroyed, or until the end of a frame in which no handle refers to it.
class Asset : public Object {
 public:
  const std::string& Name() const override { return mName; }
  void SetName(std::string name) override { mName = std::move(name); }

  // The living assets, oldest first.
  static std::vector<Handle<Asset>> All();

  static void Describe(Class<Asset, Object>& c);

 protected:
  Asset();
  ~Asset() override;

  // The place to give up what must not wait for the end of the frame.
  virtual void OnDestroy() {}

 private:
  void RunDestruction() final;

  std::string mName;
};

template <class T, class... Args>
Handle<T> NewAsset(Args&&... args) {
  if (!ClassOf<T>().isDescribed)
    throw InvalidOperationError(ClassOf<T>().name + " needs an ENGINE_CLASS line");
  return new T(std::forward<Args>(args)...);
}

}  // namespace Engine
