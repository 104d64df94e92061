#pragma once

#include "engine/reflect/Object.h"

// The files of the repository's assets/ folder are compiled into every program, so that the engine has its
// default shaders, materials and fonts before any bundle is open.
namespace Engine::BuiltinAssets {

// By the exact path below assets/, such as "Builtin/Sprite.mat". It is decoded once, and kept until the
// engine shuts down. Empty when there is no such file, or it gives no `wanted`; a faulty one throws.
Handle<Object> Find(const std::string& path, const ClassInfo& wanted);
// The same for a reference, where a template also stands for its components. It is an AssetResolver.
Handle<Object> Resolve(const std::string& path, const ClassInfo& wanted);

template <class T>
Handle<T> Find(const std::string& path) {
  return Find(path, ClassOf<T>()).template As<T>();
}

}  // namespace Engine::BuiltinAssets
