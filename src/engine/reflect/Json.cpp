/*
 * Reads, writes and copies records through the stored fields of their classes, with simdjson as
 * the parser. A JsonDocument owns the parsed tree, and the JsonValues taken from it are views that
 * must not outlive it. ReadRecord matches members to fields and calls each field's codec, which
 * comes back to these functions for nested records, shapes and lists. An error gains one step of
 * its path at each level that it leaves.
 */
#include "engine/reflect/Json.h"

#include <charconv>
#include <cstring>

#include <simdjson.h>

#include "engine/base/Bytes.h"
#include "engine/base/ScopeExit.h"

namespace Engine {

namespace dom = simdjson::dom;

// A JsonValue is a simdjson element in disguise, which keeps that library out of the header.
struct JsonAccess {
  // The cast compiles only while both types have the same size and are trivially copyable.
  static dom::element Unwrap(JsonValue value) { return std::bit_cast<dom::element>(value); }
  static JsonValue Wrap(dom::element element) { return std::bit_cast<JsonValue>(element); }
};

namespace {

constexpr std::string_view kTypeMember = "$type";
// Deep enough for any record tree, and shallow enough for the stack.
constexpr int kMaxDepth = 256;

template <class T>
T As(JsonValue json, std::string_view expected) {
  T value;
  // `get` returns an error code, where zero means success.
  if (JsonAccess::Unwrap(json).get(value)) json.Refuse(expected);
  return value;
}

// A parser's work buffers are several times the size of the text, so they are kept for the next one.
dom::parser& SharedParser() {
  thread_local dom::parser parser;
  return parser;
}

const ClassInfo& RequireDescribed(const ClassInfo& type) {
  // An undescribed class has no stored fields, so without this it would be read or written as an
  // empty record.
  if (!type.isDescribed)
    throw InvalidOperationError(type.name + " has no description; give it an ENGINE_CLASS line");
  return type;
}

// Members mostly come in the order of the fields, so the search starts behind the last hit.
const StoredField* FindField(const ClassInfo& type, std::string_view name, size_t& next) {
  const size_t count = type.storedFields.size();
  for (size_t tried = 0; tried < count; ++tried) {
    if (next >= count) next = 0;
    // `next` moves on even without a match. With fields a, b and c, finding b leaves it at c, so a
    // following c takes one comparison; an a after that wraps round to the start.
    if (const StoredField& field = type.storedFields[next++]; field.name == name) return &field;
  }
  return nullptr;
}

std::shared_ptr<void> Create(const ClassInfo& type) {
  if (!type.createRecord) throw JsonError("cannot make a " + type.name + "; name a class in \"$type\"");
  return type.createRecord();
}

}  // namespace

// The base class is initialised before the members, so the message is complete before the strings
// are moved from.
JsonError::JsonError(std::string problem, std::string place)
    : FormatError(place.empty() ? problem : place + ": " + problem),
      mProblem(std::move(problem)),
      mPlace(std::move(place)) {}

JsonError JsonError::Inside(std::string_view step) const {
  // The path grows from the inside out: x inside [2] gives "[2].x", and that inside items gives
  // "items[2].x", with no dot before a bracket.
  return JsonError(mProblem, Concat(step, mPlace.empty() || mPlace[0] == '[' ? "" : ".", mPlace));
}

struct JsonDocument::Storage {
  dom::document document;
};

JsonDocument::JsonDocument(std::string_view text) : mStorage(std::make_unique<Storage>()) {
  text = SkipUtf8Mark(text);
  if (text.empty()) throw JsonError("not JSON: the text is empty");
  dom::parser& parser = SharedParser();
  // The capacity never goes below what the parser already has, so a small text does not shrink the
  // buffers. Nesting beyond kMaxDepth is reported as a parse error.
  auto error = parser.allocate(std::max(parser.capacity(), text.size()), kMaxDepth);
  if (!error) error = parser.parse_into_document(mStorage->document, text.data(), text.size()).error();
  // After a text of more than 1 MiB the buffers are given up, or the thread would hold them for
  // good. The document has its own storage, and doing this before the throw covers failed parses
  // too.
  if (parser.capacity() > 1 << 20) parser = dom::parser();
  if (error) throw JsonError(Concat("not JSON: ", simdjson::error_message(error)));
}

JsonDocument::~JsonDocument() = default;

JsonValue JsonDocument::Root() const { return JsonAccess::Wrap(mStorage->document.root()); }

JsonValue::Kind JsonValue::GetKind() const {
  switch (JsonAccess::Unwrap(*this).type()) {
    case dom::element_type::NULL_VALUE: return Kind::Null;
    case dom::element_type::BOOL: return Kind::Bool;
    case dom::element_type::STRING: return Kind::String;
    case dom::element_type::ARRAY: return Kind::Array;
    case dom::element_type::OBJECT: return Kind::Object;
    // Signed, unsigned and floating-point elements are all one kind.
    default: return Kind::Number;
  }
}

bool JsonValue::AsBool() const { return As<bool>(*this, "true or false"); }
std::string_view JsonValue::AsString() const { return As<std::string_view>(*this, "a string"); }

// JSON has no literal for NaN or the infinities, so they are accepted as strings in the spelling
// that FloatText gives them.
double JsonValue::AsNumber() const {
  if (double number; !JsonAccess::Unwrap(*this).get(number)) return number;
  const auto name = As<std::string_view>(*this, "a number");
  for (double special : {double{NAN}, double{INFINITY}, double{-INFINITY}}) {
    if (name == FloatText(special)) return special;
  }
  Refuse("a number");
}

int64_t JsonValue::AsInteger() const {
  const dom::element element = JsonAccess::Unwrap(*this);
  if (int64_t whole; !element.get(whole)) return whole;
  // Values above the signed range keep their bits: 18446744073709551615 comes back as -1, and a
  // cast to uint64_t restores it.
  if (uint64_t large; !element.get(large)) return static_cast<int64_t>(large);
  const double number = As<double>(*this, "a whole number");
  // 3.0 passes as 3, while 3.5 is refused. From 2^63 on, the cast below would be undefined.
  if (number != std::trunc(number) || std::abs(number) >= 0x1p63) Refuse("a whole number");
  return static_cast<int64_t>(number);
}

std::vector<JsonValue> JsonValue::Elements() const {
  std::vector<JsonValue> elements;
  for (dom::element element : As<dom::array>(*this, "an array"))
    elements.push_back(JsonAccess::Wrap(element));
  return elements;
}

std::vector<JsonValue::Member> JsonValue::Members() const {
  std::vector<Member> members;
  for (auto [name, value] : As<dom::object>(*this, "an object"))
    members.push_back({name, JsonAccess::Wrap(value)});
  return members;
}

std::optional<JsonValue> JsonValue::Find(std::string_view member) const {
  dom::element value;
  // A member that is present but null is still found; only an absent one gives nullopt.
  if (As<dom::object>(*this, "an object").at_key(member).get(value)) return std::nullopt;
  return JsonAccess::Wrap(value);
}

void JsonValue::Refuse(std::string_view expected) const {
  // At most 40 characters of the value are quoted, so a large array does not flood the message.
  throw JsonError(
      fmt::format("expected {}, got {:.40}", expected, simdjson::minify(JsonAccess::Unwrap(*this))));
}

Handle<Object> JsonContext::Resolve(JsonValue reference, const ClassInfo&, bool (*)(Object&)) {
  // A null reference does not get this far, since ReadJson handles it before asking the context.
  reference.Refuse("null, since plain data cannot refer to objects");
}

void ReadRecord(void* record, const ClassInfo& type, JsonValue json, JsonContext& context) {
  RequireDescribed(type);
  // Null leaves the record as it is, just as a missing member leaves its field.
  if (json.IsNull()) return;
  size_t next = 0;
  for (auto [name, value] : As<dom::object>(json, "an object")) {
    if (const StoredField* field = FindField(type, name, next)) {
      JsonDetail::ReadMember(field->In(type, record), *field->codec, {name, JsonAccess::Wrap(value)},
                             context);
    } else if (context.refusesUnknownMembers && name != kTypeMember) {
      // "$type" is let through because ReadShared passes on the same object from which it took the
      // class name.
      throw JsonError(type.name + " has no such stored field", std::string(name));
    }
  }
}

void WriteRecord(const void* record, const ClassInfo& type, JsonWriter& out, bool withType) {
  out.BeginObject();
  if (withType) {
    out.Key(kTypeMember);
    // The full name is what FindClass looks up, so ReadShared can find the class again.
    out.String(type.FullName());
  }
  for (const StoredField& field : RequireDescribed(type).storedFields) {
    out.Key(field.name);
    field.codec->write(field.In(type, const_cast<void*>(record)), out);
  }
  out.EndObject();
}

void CopyRecord(void* to, const void* from, const ClassInfo& type) {
  thread_local int depth = 0;
  const ScopedValue deeper(depth, depth + 1);
  // The codecs call back into this function for nested records, so depth counts the levels on this
  // thread. A record that reaches itself through a shared_ptr would otherwise recurse until the
  // stack ran out; here the 257th level throws.
  if (depth > kMaxDepth) throw InvalidOperationError("cannot copy a " + type.name + " that contains itself");
  for (const StoredField& field : RequireDescribed(type).storedFields) {
    field.codec->copy(field.In(type, to), field.In(type, const_cast<void*>(from)));
  }
}

namespace JsonDetail {

int64_t ReadInteger(JsonValue json, IntegerRange range) {
  const int64_t value = json.AsInteger();
  // The caller casts the result to the field's own type, so without this check 300 in an unsigned
  // 8-bit field would turn into 44.
  if (value < range.min || value > range.max)
    json.Refuse(Concat("a number from ", range.min, " to ", range.max));
  return value;
}

int64_t ReadEnum(JsonValue json, const std::type_info& type, IntegerRange range) {
  // A number need not belong to a named entry; it only has to fit the range.
  if (json.GetKind() != JsonValue::Kind::String) return ReadInteger(json, range);
  if (const auto value = EnumOf(type).ValueOf(json.AsString())) return *value;
  std::string names;
  for (const EnumInfo::Entry& entry : EnumOf(type).entries) names += ", " + entry.name;
  json.Refuse("a number" + names);
}

// Accepts an object with named fields, where missing ones keep their value, or an array with the
// numbers in field order. Null changes nothing.
void ReadShape(void* value, const Shape& shape, JsonValue json, const JsonContext& context) {
  const size_t count = shape.fields.size();
  if (dom::object object; !JsonAccess::Unwrap(json).get(object)) {
    size_t next = 0;
    for (auto [name, number] : object) {
      size_t tried = 0;
      for (; tried < count; ++tried) {
        if (next >= count) next = 0;
        if (name != shape.fields[next++]) continue;
        // `next` has already moved past the match, hence the - 1.
        shape.Set(value, next - 1, JsonAccess::Wrap(number).AsNumber());
        break;
      }
      if (tried == count && context.refusesUnknownMembers)
        throw JsonError(Concat(shape.name, " has no such field"), std::string(name));
    }
  } else if (!json.IsNull()) {
    const bool isArray = json.GetKind() == JsonValue::Kind::Array;
    const std::vector<JsonValue> numbers = isArray ? json.Elements() : std::vector<JsonValue>();
    // HasAlpha counts as 1, so a colour of four fields takes three or four numbers and other
    // shapes need the exact count. A value that is neither object nor array arrives here with no
    // numbers and is refused too.
    if (numbers.size() > count || numbers.size() < count - shape.HasAlpha())
      json.Refuse(Concat(count, " numbers"));
    for (size_t i = 0; i < count; ++i)
      shape.Set(value, i, i < numbers.size() ? numbers[i].AsNumber() : shape.Opaque());
  }
}

void WriteShape(const void* value, const Shape& shape, JsonWriter& out) {
  out.BeginObject();
  for (size_t i = 0; i < shape.fields.size(); ++i) {
    out.Key(shape.fields[i]);
    const double number = shape.Get(value, i);
    // Widened to double, a float 0.1 is 0.10000000149011612, so it is narrowed again before it is
    // written.
    shape.element == Shape::Element::Float ? out.Number(static_cast<float>(number)) : out.Number(number);
  }
  out.EndObject();
}

size_t CountElements(JsonValue json) {
  // Null counts as empty: a list becomes empty, while a fixed array that has elements refuses it.
  if (json.IsNull()) return 0;
  const size_t count = As<dom::array>(json, "an array").size();
  // The parser's own count stops at 24 bits.
  return count < 0xFFFFFF ? count : json.Elements().size();
}

void ReadElements(void* first, size_t stride, const Codec& codec, JsonValue json, JsonContext& context) {
  if (json.IsNull()) return;
  // Declared outside the try block so that the handler can name the element that failed.
  size_t index = 0;
  try {
    for (dom::element element : As<dom::array>(json, "an array")) {
      codec.read(static_cast<char*>(first) + index * stride, JsonAccess::Wrap(element), context);
      ++index;
    }
  } catch (const JsonError& error) {
    throw error.Inside(Concat('[', index, ']'));
  }
}

void ReadMember(void* value, const Codec& codec, const JsonValue::Member& member, JsonContext& context) {
  try {
    codec.read(value, member.value, context);
  } catch (const JsonError& error) {
    throw error.Inside(member.name);
  }
}

int64_t ParseKey(std::string_view key) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(key.begin(), key.end(), value);
  // Parsing stops at the first character that does not fit, so the end is checked to refuse
  // "12abc". An empty key and one beyond 64 bits set the error.
  if (error != std::errc() || end != key.end())
    throw JsonError("the key must be a whole number", std::string(key));
  return value;
}

std::shared_ptr<void> ReadShared(const ClassInfo& base, JsonValue json, JsonContext& context) {
  const ClassInfo* type = &base;
  if (const auto name = json.Find(kTypeMember)) {
    type = FindClass(name->AsString());
    // Without the IsA test, the Upcast below would walk past the root class in search of `base`.
    if (!type || !type->IsA(base)) name->Refuse("a class derived from " + base.name);
  }
  const std::shared_ptr<void> record = Create(*type);
  ReadRecord(record.get(), *type, json, context);
  // Shares ownership with the whole record but points at its `base` part, which may lie at another
  // address. The caller's static_pointer_cast from void relies on that.
  return {record, type->Upcast(record.get(), base)};
}

// Makes a new record of the exact class, so members that are not stored keep their initial values.
// Two pointers to one record end up with a copy each.
std::shared_ptr<void> CopyShared(const ClassInfo& base, const ClassInfo& type, const void* record) {
  const std::shared_ptr<void> copy = Create(type);
  CopyRecord(copy.get(), record, type);
  return {copy, type.Upcast(copy.get(), base)};
}

}  // namespace JsonDetail
}  // namespace Engine
