#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace google::protobuf {
class Descriptor;
class DescriptorPool;
class DynamicMessageFactory;
class EnumDescriptor;
class FieldDescriptor;
class Message;
}  // namespace google::protobuf

namespace Engine::Modules {

namespace proto = google::protobuf;

// The types of some .proto files, linked to each other. It never changes: loading more makes a new one.
class PbSchema {
 public:
  // Each file's serialised description, by file name.
  using Files = std::map<std::string, std::string>;

  // The files of a descriptor set as protoc writes it; a FormatError for anything else.
  static Files ReadSet(std::string_view bytes);

  // A file that cannot be linked is left out, and named when a message is missed.
  explicit PbSchema(const Files& files);
  ~PbSchema();

  // Names are qualified by their package, and may begin with a dot.
  const proto::Descriptor* FindMessage(std::string_view name) const;
  const proto::EnumDescriptor* FindEnum(std::string_view name) const;
  const std::vector<std::string>& TypeNames() const { return mTypeNames; }

  // An empty message, which must not outlive the schema; a KeyNotFoundError for an unknown type.
  std::unique_ptr<proto::Message> NewMessage(std::string_view type) const;

 private:
  void Link(const std::string& name, const Files& files, int depth);

  std::unique_ptr<proto::DescriptorPool> mPool;
  std::unique_ptr<proto::DynamicMessageFactory> mFactory;
  std::set<std::string> mVisited;
  std::vector<std::string> mTypeNames;
  std::string mProblems;
};

}  // namespace Engine::Modules
