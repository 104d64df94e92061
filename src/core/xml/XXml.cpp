#include "core/xml/XXml.h"

#include "core/log/XLog.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"
#include "engine/script/Class.h"

namespace XFrameWork {
namespace {

using namespace Engine;

// Siblings of one name each read the children of them all, so the groups double with each level at which
// such siblings nest: 234 crafted bytes make millions. Real files stay within a few groups for each element;
// a million groups, the most that one read makes, hold about 250 MB. Each group keeps its whole path too, so
// long names nested deep make a few groups hold gigabytes: the paths, names and values that one read keeps
// are bounded as well.
constexpr size_t kMaxGroupsPerElement = 100;
constexpr size_t kMaxGroups = 1 << 20;
constexpr size_t kMaxGroupBytes = 128 << 20;

XXmlGroup& AppendGroup(XXmlGroup::List& groups, std::string path, const XmlNode& node) {
  XXmlGroup& group = *groups.emplace_back(std::make_shared<XXmlGroup>());
  group.Create(std::move(path), node.Name(), node.Attribute(XXml::XML_VAL_FIELD_NAME));
  return group;
}

void AppendTree(XXmlGroup::List& groups, const XmlNode& doc, std::string path, const XmlNode& node,
                bool isForceChild) {
  XXmlGroup& group = AppendGroup(groups, std::move(path), node);
  if (!group.strVal || isForceChild) {
    XXml::ReadMultiGroup(group.childGroup.emplace(), doc, group.xpath, node, isForceChild);
  }
}

// One read of groups by path. A path selects the same nodes each time, and many groups share it, so what the
// groups would hold is counted by path before any is made.
class GroupsByPath {
 public:
  explicit GroupsByPath(const XmlNode& doc)
      : mDoc(doc), mLimit(std::min(kMaxGroupsPerElement * doc.ElementCount(), kMaxGroups)) {}

  void Read(XXmlGroup::List& groupList, const std::string& xpath, int index) {
    const std::string selector = index <= 0 ? xpath + "/*" : Concat(xpath, '[', index, "]/*");
    const Held held = Measure(xpath, selector);
    const std::string_view why = ": siblings of one name each read the children of them all";
    if (held.groups > mLimit) throw FormatError(Concat("the XML makes more than ", mLimit, " groups", why));
    if (held.bytes > kMaxGroupBytes) {
      throw FormatError(
          Concat("the XML makes groups whose paths hold more than ", kMaxGroupBytes >> 20, " MiB", why));
    }
    Build(groupList, xpath, selector);
  }

 private:
  // Counts that stop growing far past any bound, however often the nesting doubles them.
  struct Held {
    void Add(const Held& more) {
      constexpr size_t kMost = SIZE_MAX / 4;
      groups = std::min(groups + more.groups, kMost);
      bytes = std::min(bytes + more.bytes, kMost);
    }
    size_t groups = 0;
    // Of paths, names and values.
    size_t bytes = 0;
  };

  // What the groups of the nodes at `selector`, below `xpath`, would hold with all that they read.
  Held Measure(const std::string& xpath, const std::string& selector) {
    Held held;
    for (const auto& node : Select(selector)) {
      const std::string path = xpath + '/' + node->Name();
      const std::optional<std::string> value = node->Attribute(XXml::XML_VAL_FIELD_NAME);
      held.Add({1, path.size() + node->Name().size() + (value ? value->size() : 0)});
      if (!value) held.Add(MeasureUnder(path));
    }
    return held;
  }

  Held MeasureUnder(const std::string& path) {
    if (const auto found = mMeasured.find(path); found != mMeasured.end()) return found->second;
    const Held held = Measure(path, path + "/*");
    return mMeasured.emplace(path, held).first->second;
  }

  void Build(XXmlGroup::List& groupList, const std::string& xpath, const std::string& selector) {
    for (const auto& node : Select(selector)) {
      XXmlGroup& group = AppendGroup(groupList, xpath + '/' + node->Name(), *node);
      if (!group.strVal) Build(group.childGroup.emplace(), group.xpath, group.xpath + "/*");
    }
  }

  const std::vector<XmlNode::Ptr>& Select(const std::string& path) {
    auto [at, isNew] = mSelected.try_emplace(path);
    if (isNew) at->second = mDoc.Select(path);
    return at->second;
  }

  const XmlNode& mDoc;
  const size_t mLimit;
  std::unordered_map<std::string, std::vector<XmlNode::Ptr>> mSelected;
  std::unordered_map<std::string, Held> mMeasured;
};

}  // namespace

XmlNode::Ptr XXml::XmlOpen(const std::optional<std::string>& xmlPath, bool bXmlString) {
  if (!xmlPath) return nullptr;
  try {
    // The mark overrules an encoding that the text declares: it has been decoded already.
    if (bXmlString) return XmlNode::Parse(AsBytes(Concat(kUtf8Mark, SkipUtf8Mark(*xmlPath))));
    return IsFile(*xmlPath) ? XmlNode::Parse(ReadFile(*xmlPath)) : nullptr;
  } catch (const Error& error) {
    XLog::LogFailure(error);
    return nullptr;
  }
}

void XXml::XmlSave(const XmlNode& xml, std::string_view filePath, bool bBom) {
  const std::string text = xml.DocumentText();
  ReplaceFile(filePath, AsBytes(bBom ? Concat(kUtf8Mark, text) : text + '\n'));
}

XmlNode::Ptr XXml::CreateElement(const XmlNode& xml, XmlNode& parentNode, const std::string& name) {
  if (!xml.SharesDocumentWith(parentNode))
    throw ArgumentError("parentNode", "the node is of another document");
  return parentNode.AppendElement(name);
}

std::vector<XmlNode::Ptr> XXml::XmlGetNodeList(const XmlNode& xml, const std::string& xpath) {
  return xml.Select(xpath);
}

XmlNode::Ptr XXml::XmlGetSingleNode(const XmlNode& xml, const std::string& xpath) {
  const std::vector<XmlNode::Ptr> nodes = xml.Select(xpath);
  return nodes.empty() ? nullptr : nodes.front();
}

bool XXml::XmlNodeHasAttrib(const XmlNode& node, const std::string& attrib) {
  return node.Attribute(attrib).has_value();
}

std::string XXml::XmlGetNodeAttribString(const XmlNode& node, const std::string& attrib,
                                         std::string sDefault) {
  const std::string text = node.Attribute(attrib).value_or("");
  return text.empty() ? sDefault : text;
}

int XXml::XmlGetNodeAttribInt(const XmlNode& node, const std::string& attrib, int iDefault) {
  const std::string text = XmlGetNodeAttribString(node, attrib, "");
  return text.empty() ? iDefault : ParseNumber<int32_t>(text);
}

void XXml::ReadXmlGroup(XXmlGroup::List& groupList, const XmlNode& doc, const std::string& xpath, int index) {
  XXmlGroup::List groups;
  GroupsByPath(doc).Read(groups, xpath, index);
  groupList.insert(groupList.end(), groups.begin(), groups.end());
}

void XXml::ReadXmlMultiGroup(XXmlGroup::List& groupList, const XmlNode& doc, const std::string& xpath,
                             bool isForceChild) {
  for (const auto& node : doc.Select(xpath)) AppendTree(groupList, doc, xpath, *node, isForceChild);
}

void XXml::ReadMultiGroup(XXmlGroup::List& groupList, const XmlNode& doc, const std::string& xpathParent,
                          const XmlNode& nodeParent, bool isForceChild) {
  for (const auto& node : nodeParent.Children()) {
    if (!node->IsComment()) AppendTree(groupList, doc, xpathParent + '/' + node->Name(), *node, isForceChild);
  }
}

void XXml::Describe(Class<XXml>& c) {
  c.Publish("XFrameWork.XXml");
  c.Field<&XXml::XML_VAL_FIELD_NAME>("XML_VAL_FIELD_NAME");
  c.Field<&XXml::XML_NAME_FIELD_SPLIT>("XML_NAME_FIELD_SPLIT");
  c.Field<&XXml::XML_NAME_FIELD_DEFAULT>("XML_NAME_FIELD_DEFAULT");
  c.Method<&XXml::XmlOpen>("XmlOpen");
  c.Method<&XXml::XmlSave>("XmlSave");
  c.Method<&XXml::CreateElement>("CreateElement");
  c.Method<&XXml::XmlGetNodeList>("XmlGetNodeList");
  c.Method<&XXml::XmlGetSingleNode>("XmlGetSingleNode");
  c.Method<&XXml::XmlNodeHasAttrib>("XmlNodeHasAttrib");
  c.Method<[](const XmlNode& node, const std::string& attrib, std::optional<std::string> sDefault) {
    const std::string text = XmlGetNodeAttribString(node, attrib, "");
    return text.empty() ? sDefault : text;
  }>("XmlGetNodeAttribString");
  c.Method<&XXml::XmlGetNodeAttribInt>("XmlGetNodeAttribInt");
  c.Method<&XXml::ReadXmlGroup>("ReadXmlGroup");
  c.Method<&XXml::ReadXmlMultiGroup>("ReadXmlMultiGroup");
  c.Method<&XXml::ReadMultiGroup>("ReadMultiGroup");
}
ENGINE_CLASS(XXml);

}  // namespace XFrameWork
