/*
 * Fills groups from the parts of an XML element and searches their trees. Create derives the key
 * and the default mark from the name, and the searches recurse through childGroup by way of
 * FindIn.
 */
#include "core/xml/XXmlGroup.h"

#include "core/text/XString.h"
#include "core/xml/XXml.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/script/Class.h"

namespace XFrameWork {

using namespace Engine;

void XXmlGroup::Create(std::string path, std::string name, std::optional<std::string> val) {
  xpath = std::move(path);
  strName = std::move(name);
  strVal = std::move(val);
  isDefault = Contains(strName, XXml::XML_NAME_FIELD_DEFAULT);
  const std::string& split = XXml::XML_NAME_FIELD_SPLIT;
  // With "_" as the split, "item_gold_2" gives the key "gold_2". A name without it leaves the key
  // unset, and one that ends in it gives an empty key.
  if (const size_t at = strName.find(split); at != strName.npos) strKey = strName.substr(at + split.size());
}

XXmlGroup* XXmlGroup::FindGroupByName(std::string_view name) {
  // For a name held by c in a tree a, b, c, this gives a when asked of a, while FindChildByName
  // gives b.
  return FindChildByName(name) ? this : nullptr;
}

XXmlGroup* XXmlGroup::FindChildByName(std::string_view name) {
  if (XString::StringSameWith(strName, name, true)) return this;
  return childGroup ? FindIn(*childGroup, &XXmlGroup::FindGroupByName, name) : nullptr;
}

XXmlGroup* XXmlGroup::FindGroupByValInPath(std::string_view path) {
  // A default group hides its whole subtree from this search.
  if (isDefault) return nullptr;
  // A group with a value is judged by that alone, even if it has children.
  const bool found = strVal ? Contains(ToLower(path), ToLower(*strVal))
                            : childGroup && FindIn(*childGroup, &XXmlGroup::FindGroupByValInPath, path);
  return found ? this : nullptr;
}

void XXmlGroup::Describe(Class<XXmlGroup>& c) {
  // XXml::Clone copies the stored fields, so a field without that mark would be missing from the
  // copies that MergeDefault makes.
  c.Field<&XXmlGroup::xpath>("xpath", Stored | ReadOnly);
  c.Field<&XXmlGroup::strName>("strName", Stored | ReadOnly);
  c.Field<&XXmlGroup::strKey>("strKey", Stored | ReadOnly);
  c.Field<&XXmlGroup::strVal>("strVal", Stored | ReadOnly);
  c.Field<&XXmlGroup::childGroup>("childGroup", Stored | ReadOnly);
  c.Field<&XXmlGroup::isDefault>("isDefault", Stored | ReadOnly);
}
ENGINE_CLASS(XXmlGroup);

}  // namespace XFrameWork
