#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"

namespace XFrameWork {

// A document, or a node of one. It keeps its document alive, and there is one object for each node.
class XmlNode {
 public:
  using Ptr = std::shared_ptr<XmlNode>;

  // Throws a FormatError. The encoding is told from the bytes.
  static Ptr Parse(Engine::ByteSpan bytes);
  struct Place;
  explicit XmlNode(std::unique_ptr<Place> place);
  ~XmlNode();

  // "#text" and the like for what has no name of its own.
  std::string Name() const;
  bool IsComment() const;
  // Only an element has attributes.
  std::optional<std::string> Attribute(const std::string& name) const;
  std::vector<Ptr> Children() const;
  // In document order. A FormatError for a bad expression.
  std::vector<Ptr> Select(const std::string& xpath) const;
  bool SharesDocumentWith(const XmlNode& other) const;
  // Of the whole document, whichever node is asked.
  size_t ElementCount() const;

  void SetAttribute(const std::string& name, const std::string& value);
  Ptr AppendElement(const std::string& name);

  // The whole document as indented UTF-8, with no line break at the end.
  std::string DocumentText() const;

 private:
  std::unique_ptr<Place> mPlace;
};

}  // namespace XFrameWork
