/*
 * Keeps the registered kinds of asset and finds the one for a path by its extension. Kinds
 * register during static initialization, and where two claim the same extension, the first
 * registered wins.
 */
#include "engine/assets/AssetKind.h"

#include "engine/base/Strings.h"

namespace Engine {
namespace {

// Created on first use, so registrations from other .cpp files work in whatever order they run. A
// deque keeps the pointers that Of gives valid when more kinds are added.
std::deque<AssetKind>& Kinds() {
  static auto& kinds = *new std::deque<AssetKind>;
  return kinds;
}

}  // namespace

// Without a slash, rfind gives npos, and npos + 1 is 0: the whole path is the name.
std::string_view AssetFileName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view AssetTitle(std::string_view path) {
  const std::string_view name = AssetFileName(path);
  return name.substr(0, name.rfind('.'));
}

std::string_view AssetExtension(std::string_view path) {
  return AssetFileName(path).substr(AssetTitle(path).size());
}

bool AssetKind::MayGive(const ClassInfo& wanted) const {
  return std::ranges::any_of(types, [&](const std::type_info* type) {
    // Both directions count, since a listed base class may turn out to be the derived class that
    // is wanted.
    return ClassOf(*type).IsA(wanted) || wanted.IsA(ClassOf(*type));
  });
}

size_t AssetKind::DecodedSize(const AssetFile& file) const {
  return decodedSize ? decodedSize(file) : file.bytes.size() + file.settings.size();
}

const AssetKind* AssetKind::Of(std::string_view path) {
  const std::string_view wanted = AssetExtension(path);
  for (const AssetKind& kind : Kinds()) {
    for (std::string_view extension : kind.extensions) {
      if (EqualsIgnoringCase(extension, wanted)) return &kind;
    }
  }
  return nullptr;
}

bool AssetKind::Register(AssetKind kind) {
  Kinds().push_back(std::move(kind));
  return true;
}

}  // namespace Engine
