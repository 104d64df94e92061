/*
 * Keeps editor options as attributes of one element in an XML file under the local log path. Reads
 * and writes share one route: the file is created when missing, parsed afresh and narrowed to its
 * root, so nothing is held in memory between calls. A read treats a file without a usable root
 * like an absent setting, while a write refuses to go on.
 */
#include "core/config/XEditorSetting.h"

#include "core/config/XAppVariant.h"
#include "core/io/XFileUtil.h"
#include "core/xml/XXml.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace XFrameWork {
namespace {

constexpr const char* kElement = "xeditor";

XmlNode::Ptr OpenRoot() {
  // Creating first lets a missing file open as an empty root, so a null result points to content
  // that yields no root.
  XEditorSetting::CreateEditorSetting();
  const XmlNode::Ptr document = XXml::XmlOpen(XEditorSetting::EditorSettingXmlPath(), false);
  return document ? XXml::XmlGetSingleNode(*document, "/root") : nullptr;
}

}  // namespace

std::string XEditorSetting::EditorSettingXmlPath() {
  return XAppVariant::LocalLogPath() + "XEditorSetting.xml";
}

void XEditorSetting::CreateEditorSetting() {
  const std::string path = EditorSettingXmlPath();
  if (XFileUtil::FileExists(path)) return;
  XFileUtil::FileWriteText(path, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<root>\n</root>\n", false);
}

bool XEditorSetting::ReadEditorSetting(const std::string& sField, std::string& sVal,
                                       const std::string& sDefault) {
  const XmlNode::Ptr root = OpenRoot();
  const XmlNode::Ptr settings = root ? XXml::XmlGetSingleNode(*root, kElement) : nullptr;
  const bool found = settings && XXml::XmlNodeHasAttrib(*settings, sField);
  sVal = found ? XXml::XmlGetNodeAttribString(*settings, sField, sDefault) : "";
  return found;
}

bool XEditorSetting::ReadEditorSettingInt(const std::string& sField, int& iVal, int iDefault) {
  std::string text;
  const bool found = ReadEditorSetting(sField, text, "");
  // The empty default passed above keeps a present but blank attribute blank, so iDefault covers
  // only an absent one.
  iVal = found ? Engine::ParseNumber<int32_t>(text) : iDefault;
  return found;
}

void XEditorSetting::WriteEditorSetting(const std::string& sField, const std::string& sVal) {
  const XmlNode::Ptr root = OpenRoot();
  if (!root) throw Engine::FormatError("cannot read the settings in '" + EditorSettingXmlPath() + "'");
  XmlNode::Ptr settings = XXml::XmlGetSingleNode(*root, kElement);
  // A freshly created file has a bare root; the first write adds the element that later ones
  // reuse.
  if (!settings) settings = root->AppendElement(kElement);
  settings->SetAttribute(sField, sVal);
  XXml::XmlSave(*root, EditorSettingXmlPath(), false);
}

void XEditorSetting::WriteEditorSetting(const std::string& sField, int iVal) {
  WriteEditorSetting(sField, std::to_string(iVal));
}

}  // namespace XFrameWork
