#pragma once

#include "core/xml/XXmlGroup.h"
#include "core/xml/XmlNode.h"
#include "engine/reflect/Json.h"

namespace XFrameWork {

// XML documents: opening, saving, XPath, attributes with defaults, and reading elements into groups.
class XXml {
 public:
  static void Describe(Engine::Class<XXml>& c);

  // The attribute that holds a group's value.
  static inline std::string XML_VAL_FIELD_NAME = "val";
  // In an element's name: what comes before its key, and what marks it as a default.
  static inline std::string XML_NAME_FIELD_SPLIT = "_";
  static inline std::string XML_NAME_FIELD_DEFAULT = "-default";

  // With `bXmlString` the first argument is the XML itself. Null for a missing file, and after logging
  // any other failure.
  static XmlNode::Ptr XmlOpen(const std::optional<std::string>& xmlPath, bool bXmlString);
  // Throws its failures, and then leaves the old file whole.
  static void XmlSave(const XmlNode& xml, std::string_view filePath, bool bBom);
  static XmlNode::Ptr CreateElement(const XmlNode& xml, XmlNode& parentNode, const std::string& name);

  static std::vector<XmlNode::Ptr> XmlGetNodeList(const XmlNode& xml, const std::string& xpath);
  static XmlNode::Ptr XmlGetSingleNode(const XmlNode& xml, const std::string& xpath);

  static bool XmlNodeHasAttrib(const XmlNode& node, const std::string& attrib);
  // Both give the default for an attribute that is missing or empty.
  static std::string XmlGetNodeAttribString(const XmlNode& node, const std::string& attrib,
                                            std::string sDefault);
  static int XmlGetNodeAttribInt(const XmlNode& node, const std::string& attrib, int iDefault);

  // These append to `groupList`, and read the children of a group that has no value.
  // The children of the nodes at `xpath`, or of the `index`th of them, counted from 1. It descends by path,
  // so siblings of one name all get the children of them all. A FormatError, with `groupList` as it was, for
  // a document that makes far more groups than it has elements, or groups whose paths hold too much.
  static void ReadXmlGroup(XXmlGroup::List& groupList, const XmlNode& doc, const std::string& xpath,
                           int index);
  // The nodes at `xpath` themselves. These two descend by node, and make groups of texts too.
  static void ReadXmlMultiGroup(XXmlGroup::List& groupList, const XmlNode& doc, const std::string& xpath,
                                bool isForceChild);
  static void ReadMultiGroup(XXmlGroup::List& groupList, const XmlNode& doc, const std::string& xpathParent,
                             const XmlNode& nodeParent, bool isForceChild);

  // A deep copy of the stored fields.
  template <class T>
  static T Clone(const T& obj) {
    T copy{};
    Engine::CopyStored(copy, obj);
    return copy;
  }
};

}  // namespace XFrameWork
