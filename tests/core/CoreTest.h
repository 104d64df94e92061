#pragma once

#include "core/config/XAppVariant.h"
#include "support/EngineTest.h"

namespace Testing {

// Scripts see the framework's classes without their namespace, and `dir` is the scratch folder.
class CoreTest : public EngineTest {
 protected:
  // A chunk, or an expression, and its results as text.
  using Case = std::pair<std::string, std::string>;

  CoreTest() {
    XFrameWork::XAppVariant::Reset();
    Eval("setmetatable(_G, {__index = function(_, name) return rawget(XFrameWork, name) end}) dir = '" +
         scratch.Path() + "'");
  }

  void ExpectResults(std::initializer_list<Case> cases) {
    for (const auto& [code, results] : cases) {
      const bool isChunk = code.find("return ") != code.npos;
      std::string found;
      EXPECT_NO_THROW(found = Eval(isChunk ? code : "return " + code)) << code;
      EXPECT_EQ(found, results) << code;
    }
  }

  // Each chunk with a part of its error message.
  void ExpectErrors(std::initializer_list<Case> cases) {
    for (const auto& [code, part] : cases) EXPECT_THAT(ErrorOf(code), testing::HasSubstr(part)) << code;
  }
};

}  // namespace Testing
