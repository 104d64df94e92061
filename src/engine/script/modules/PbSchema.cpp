/*
 * Builds protobuf types at run time from serialised file descriptions. ReadSet splits a descriptor
 * set into files, and the constructor links them into a pool of its own, imports first, while
 * collecting type names and problems. Lookups then read that pool, and NewMessage makes messages
 * from the factory bound to it.
 */
#include "engine/script/modules/PbSchema.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "engine/base/Error.h"

namespace Engine::Modules {
namespace {

// Bounds the recursion of Link, whose depth is otherwise set by the import chains in the input.
constexpr int kMaxImportDepth = 200;

struct ProblemCollector : proto::DescriptorPool::ErrorCollector {
  void AddError(const std::string& file, const std::string&, const proto::Message*, ErrorLocation,
                const std::string& message) override {
    // Later errors often follow from the first. The leading newline lets the problems of several
    // files be appended to one message.
    if (first.empty()) first = fmt::format("\n{}: {}", file, message);
  }
  std::string first;
};

// The library's own files (Timestamp, Any and so on) need not be in the set that imports them.
bool FindFile(const std::string& name, const PbSchema::Files& files, proto::FileDescriptorProto& file) {
  if (const auto found = files.find(name); found != files.end()) return file.ParseFromString(found->second);
  const proto::FileDescriptor* builtIn = proto::DescriptorPool::generated_pool()->FindFileByName(name);
  if (builtIn) builtIn->CopyTo(&file);
  return builtIn != nullptr;
}

void AddEnumNames(const auto& scope, std::vector<std::string>& names) {
  for (int i = 0; i < scope.enum_type_count(); ++i) names.push_back(scope.enum_type(i)->full_name());
}

// Nested types include the entry types that protobuf makes for map fields, so those names are
// listed too.
void AddTypeNames(const proto::Descriptor& message, std::vector<std::string>& names) {
  names.push_back(message.full_name());
  AddEnumNames(message, names);
  for (int i = 0; i < message.nested_type_count(); ++i) AddTypeNames(*message.nested_type(i), names);
}

std::string WithoutDot(std::string_view name) { return std::string(name.substr(name.starts_with('.'))); }

}  // namespace

PbSchema::Files PbSchema::ReadSet(std::string_view bytes) {
  proto::FileDescriptorSet set;
  // Empty input parses as a valid set without files, hence the second check.
  if (!set.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) || set.file().empty()) {
    throw FormatError("not a descriptor set: make one with protoc --descriptor_set_out");
  }
  Files files;
  for (const auto& file : set.file()) files[file.name()] = file.SerializeAsString();
  return files;
}

PbSchema::PbSchema(const Files& files)
    : mPool(std::make_unique<proto::DescriptorPool>()),
      mFactory(std::make_unique<proto::DynamicMessageFactory>(mPool.get())) {
  for (const auto& [name, description] : files) Link(name, files, 0);
}

// Defined here because the header only declares the pool and the factory, and unique_ptr needs
// their full types to delete them.
PbSchema::~PbSchema() = default;

void PbSchema::Link(const std::string& name, const Files& files, int depth) {
  proto::FileDescriptorProto description;
  // Marking the name before following its imports builds each file at most once and ends import
  // cycles. In a cycle, the file reached last lacks its import and fails to build, and so do the
  // files that import it.
  if (depth > kMaxImportDepth || !mVisited.insert(name).second || !FindFile(name, files, description)) return;
  // The pool resolves imports only against files it already holds, so they have to be built before
  // this one.
  for (const std::string& imported : description.dependency()) Link(imported, files, depth + 1);

  ProblemCollector problems;
  const proto::FileDescriptor* file = mPool->BuildFileCollectingErrors(description, &problems);
  mProblems += problems.first;
  if (!file) return;
  AddEnumNames(*file, mTypeNames);
  for (int i = 0; i < file->message_type_count(); ++i) AddTypeNames(*file->message_type(i), mTypeNames);
}

const proto::Descriptor* PbSchema::FindMessage(std::string_view name) const {
  return mPool->FindMessageTypeByName(WithoutDot(name));
}

const proto::EnumDescriptor* PbSchema::FindEnum(std::string_view name) const {
  return mPool->FindEnumTypeByName(WithoutDot(name));
}

std::unique_ptr<proto::Message> PbSchema::NewMessage(std::string_view type) const {
  const proto::Descriptor* descriptor = FindMessage(type);
  // mProblems is empty or starts with a newline, so it can follow the sentence directly.
  if (!descriptor) throw KeyNotFoundError(fmt::format("message type '{}' is not loaded{}", type, mProblems));
  return std::unique_ptr<proto::Message>(mFactory->GetPrototype(descriptor)->New());
}

}  // namespace Engine::Modules
