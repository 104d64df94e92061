/*
 * Wraps a pugixml tree in shared nodes. Parse loads and checks a document and hands out its top
 * node, from which Children and Select reach the others. Nodes come from Place::NodeAt, which
 * gives the same XmlNode for the same place while someone still holds it. Each node shares
 * ownership of the document, so the tree lives as long as any node does.
 */
#include "core/xml/XmlNode.h"

#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "engine/base/Error.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/base/ToText.h"
#include "engine/base/Unicode.h"

namespace XFrameWork {
namespace {

using namespace Engine;

// The library recurses over the tree in some XPath steps, and so do the group readers.
constexpr int kMaxDepth = 256;

// The references are weak because nodes own the document: strong ones would form a cycle and keep
// both alive forever.
struct Document {
  pugi::xml_document tree;
  std::map<const void*, std::weak_ptr<XmlNode>> handedOut;
};

struct DepthCheck : pugi::xml_tree_walker {
  // Depth starts at 0 for the top nodes, so 0 to 255 pass. Returning false ends the walk and makes
  // traverse fail.
  bool for_each(pugi::xml_node&) override { return depth() < kMaxDepth; }
};

struct ElementCounter : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    count += node.type() == pugi::node_element;
    return true;
  }
  size_t count = 0;
};

void CheckShape(pugi::xml_document& tree) {
  const auto isElement = [](pugi::xml_node node) { return node.type() == pugi::node_element; };
  // The parser itself accepts several top elements. Comments and declarations beside the root are
  // not counted.
  if (std::count_if(tree.begin(), tree.end(), isElement) != 1)
    throw FormatError("XML needs exactly one root element");
  if (DepthCheck check; !tree.traverse(check)) throw FormatError("the XML is nested too deeply");
}

// The library would write any name as it is, and so a file that cannot be read back.
const char* CheckedName(const std::string& name) {
  // The end is \z because $ would also accept a line break after the name. "item-2" passes, "2nd"
  // does not.
  static const Regex kName(R"(^[\p{L}_:][\p{L}\p{N}\p{M}_:.\-]*\z)");
  if (!kName.IsMatch(ToUtf16(name))) throw ArgumentError("name", Concat("'", name, "' is not a name in XML"));
  return name.c_str();
}

}  // namespace

struct XmlNode::Place {
  static Ptr NodeAt(const std::shared_ptr<Document>& document, pugi::xpath_node at) {
    // For an attribute at.node() is empty, so its own pointer has to serve as the key.
    const void* identity = at.node().internal_object();
    if (at.attribute()) identity = at.attribute().internal_object();
    Ptr node = document->handedOut[identity].lock();
    if (!node)
      document->handedOut[identity] = node = std::make_shared<XmlNode>(std::make_unique<Place>(document, at));
    return node;
  }

  template <class Nodes>
  std::vector<Ptr> NodesAt(const Nodes& places) const {
    std::vector<Ptr> nodes;
    for (const auto& place : places) nodes.push_back(NodeAt(document, place));
    return nodes;
  }

  std::shared_ptr<Document> document;
  // A node or an attribute.
  pugi::xpath_node at;
};

XmlNode::XmlNode(std::unique_ptr<Place> place) : mPlace(std::move(place)) {}
// Defined here, where Place is complete, as its unique_ptr needs in order to delete it.
XmlNode::~XmlNode() = default;

XmlNode::Ptr XmlNode::Parse(ByteSpan bytes) {
  const auto document = std::make_shared<Document>();
  // The library copies the buffer, so `bytes` need not outlive the call. parse_full keeps comments
  // and the declaration for saving.
  const pugi::xml_parse_result result =
      document->tree.load_buffer(bytes.data(), bytes.size(), pugi::parse_full);
  if (!result) throw FormatError(Concat("bad XML at offset ", result.offset, ": ", result.description()));
  CheckShape(document->tree);
  // Whatever it was, it is UTF-8 now, and is saved as that.
  if (const pugi::xml_node first = document->tree.first_child(); first.type() == pugi::node_declaration) {
    // Without such an attribute this does nothing, since pugixml ignores a write to an empty
    // handle.
    first.attribute("encoding").set_value("UTF-8");
  }
  // This is the document node, above the root element.
  return Place::NodeAt(document, document->tree.root());
}

std::string XmlNode::Name() const {
  if (const pugi::xml_attribute attribute = mPlace->at.attribute()) return attribute.name();
  switch (const pugi::xml_node node = mPlace->at.node(); node.type()) {
    case pugi::node_document: return "#document";
    case pugi::node_pcdata: return "#text";
    case pugi::node_cdata: return "#cdata-section";
    case pugi::node_comment: return "#comment";
    default: return node.name();
  }
}

bool XmlNode::IsComment() const { return mPlace->at.node().type() == pugi::node_comment; }

std::optional<std::string> XmlNode::Attribute(const std::string& name) const {
  const pugi::xml_node node = mPlace->at.node();
  const pugi::xml_attribute attribute = node.attribute(name.c_str());
  // An empty attribute gives an empty string, a missing one gives none. A declaration's attributes
  // are not shown.
  if (!attribute || node.type() != pugi::node_element) return {};
  return attribute.value();
}

std::vector<XmlNode::Ptr> XmlNode::Children() const { return mPlace->NodesAt(mPlace->at.node().children()); }

std::vector<XmlNode::Ptr> XmlNode::Select(const std::string& xpath) const {
  try {
    // A relative path starts at this node. An expression that yields no node set, such as
    // count(a), throws just like a syntax error.
    pugi::xpath_node_set found = pugi::xpath_query(xpath.c_str()).evaluate_node_set(mPlace->at);
    // Puts the nodes in document order, which a caller that takes the first one depends on.
    found.sort();
    return mPlace->NodesAt(found);
  } catch (const pugi::xpath_exception& error) {
    throw FormatError(Concat("bad XPath '", xpath, "': ", error.what()));
  }
}

bool XmlNode::SharesDocumentWith(const XmlNode& other) const {
  return mPlace->document == other.mPlace->document;
}

size_t XmlNode::ElementCount() const {
  ElementCounter counter;
  // Counts the whole document, whichever node is asked.
  mPlace->document->tree.traverse(counter);
  return counter.count;
}

void XmlNode::SetAttribute(const std::string& name, const std::string& value) {
  pugi::xml_node node = mPlace->at.node();
  pugi::xml_attribute attribute = node.attribute(CheckedName(name));
  if (!attribute) attribute = node.append_attribute(name.c_str());
  // A text or comment takes no attribute: the append gives an empty handle, and setting its value
  // fails.
  if (!attribute.set_value(value.c_str())) throw InvalidOperationError("only an element has attributes");
}

XmlNode::Ptr XmlNode::AppendElement(const std::string& name) {
  pugi::xml_node parent = mPlace->at.node();
  if (parent.type() != pugi::node_element) throw InvalidOperationError("only an element can take another");
  int depth = 0;
  // Under the root element this counts 1, for the document, which is the depth DepthCheck would
  // give the new child. So a tree built here meets the limit that Parse sets.
  for (pugi::xml_node above = parent.parent(); above; above = above.parent()) ++depth;
  if (depth >= kMaxDepth) throw InvalidOperationError("the XML is nested too deeply");
  return Place::NodeAt(mPlace->document, parent.append_child(CheckedName(name)));
}

std::string XmlNode::DocumentText() const {
  std::ostringstream text;
  // The flag only stops the library from adding a declaration. One that was parsed is still
  // written.
  mPlace->document->tree.save(text, "  ", pugi::format_indent | pugi::format_no_declaration,
                              pugi::encoding_utf8);
  return std::string(TrimEnd(text.view()));
}

}  // namespace XFrameWork
