#pragma once

#include <memory>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/ClassInfo.h"

namespace XFrameWork {

// The headers of a signed POST, in the order in which they are sent.
class XHttpHeaderData {
 public:
  using Headers = Engine::OrderedMap<std::string, std::string>;

  static void Describe(Engine::Class<XHttpHeaderData>& c);

  // A header that is there already keeps its place.
  void AddHeader(const std::string& key, std::string value) {
    mHeaderDic->insert_or_assign(key, std::move(value));
  }
  // Not a copy.
  std::shared_ptr<Headers> GetHeaderDic() const { return mHeaderDic; }

 private:
  std::shared_ptr<Headers> mHeaderDic = std::make_shared<Headers>();
};

}  // namespace XFrameWork
