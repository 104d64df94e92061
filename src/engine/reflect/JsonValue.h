#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"

namespace Engine {

// JSON that is malformed or does not fit what it is read into. The message names the place.
class JsonError : public FormatError {
 public:
  explicit JsonError(std::string problem, std::string place = "");
  // The same error seen from further out: `step` is a member's name or "[index]".
  JsonError Inside(std::string_view step) const;

 private:
  std::string mProblem;
  std::string mPlace;
};

// A view of one value of a JsonDocument. Asking for the wrong kind throws a JsonError.
class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  struct Member;

  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }

  bool AsBool() const;
  double AsNumber() const;
  // Takes "3.0" too. Numbers above the int64 range keep their bits.
  int64_t AsInteger() const;
  std::string_view AsString() const;
  std::vector<JsonValue> Elements() const;
  std::vector<Member> Members() const;
  std::optional<JsonValue> Find(std::string_view member) const;

  [[noreturn]] void Refuse(std::string_view expected) const;

 private:
  friend struct JsonAccess;
  JsonValue() = default;

  const void* mDocument;
  size_t mIndex;
};

struct JsonValue::Member {
  std::string_view name;
  JsonValue value;
};

class JsonDocument {
 public:
  // Skips a UTF-8 mark. The text need not outlive the document.
  explicit JsonDocument(std::string_view text);
  ~JsonDocument();

  JsonValue Root() const;

 private:
  struct Storage;
  std::unique_ptr<Storage> mStorage;
};

// Writes compact JSON, and places the commas itself.
class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view name);

  void Null() { Literal("null"); }
  void Bool(bool value) { Literal(value ? "true" : "false"); }
  void Integer(int64_t value);
  void Unsigned(uint64_t value);
  // NaN and the infinities are written as the strings that the reader takes for them.
  void Number(float value);
  void Number(double value);
  void String(std::string_view text);

  std::string Take() { return std::move(mText); }

 private:
  void Literal(std::string_view text);
  void Open(char bracket);
  void Close(char bracket);

  std::string mText;
  int mDepth = 0;
  bool mNeedsComma = false;
};

}  // namespace Engine
