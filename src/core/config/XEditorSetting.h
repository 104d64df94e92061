#pragma once

#include <string>

namespace XFrameWork {

// The editor's settings: the attributes of one element in "XEditorSetting.xml", read and written whole.
class XEditorSetting {
 public:
  static constexpr const char* xeditor_resMode = "resMode";
  static constexpr const char* xeditor_atlasMode = "atlasMode";
  static constexpr const char* xeditor_autoUpdate = "autoUpdate";
  static constexpr const char* xeditor_editorModeOnly = "editorModeOnly";
  static constexpr const char* xeditor_productVerify = "productVerify";
  static constexpr const char* xeditor_buildGroupId = "buildGroupId";
  static constexpr const char* xeditor_buildPartId = "buildPartId";
  static constexpr const char* xeditor_buildPartWork = "buildPartWork";

  static std::string EditorSettingXmlPath();
  // Writes an empty file when there is none.
  static void CreateEditorSetting();

  // False, and an empty text, when the setting is absent: `sDefault` stands only for an empty one.
  static bool ReadEditorSetting(const std::string& sField, std::string& sVal, const std::string& sDefault);
  // False, and `iDefault`, when the setting is absent; a FormatError when it is no number.
  static bool ReadEditorSettingInt(const std::string& sField, int& iVal, int iDefault);
  // A file that cannot be understood is left as it is, with a FormatError.
  static void WriteEditorSetting(const std::string& sField, const std::string& sVal);
  static void WriteEditorSetting(const std::string& sField, int iVal);
};

}  // namespace XFrameWork
