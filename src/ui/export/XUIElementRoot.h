#pragma once

#include "engine/scene/Component.h"

// What the editor's window export leaves on a window's template, for the window's script to bind. Nothing in
// the framework reads it; records keep the order in which the export wrote them.
namespace XFrameWork {

// A script variable and the object or component bound to it.
struct XUIVarData {
  static void Describe(Engine::Class<XUIVarData>& c);

  std::string name;
  Engine::Handle<Engine::Object> objValue;
};

// A sub-panel that the window loads, and the folder of its template.
struct XUISubData {
  static void Describe(Engine::Class<XUISubData>& c);

  std::string name;
  std::string folder;
  Engine::Handle<Engine::Object> objValue;
};

// The export's own form of a sub-panel's variable; scripts never see it.
struct XUISubVarData {
  static void Describe(Engine::Class<XUISubVarData>& c);

  std::string name;
  Engine::Handle<Engine::Object> objValue;
};

// On a window's root: its variables, sub-panels and sprite atlases.
class XUIElementRoot : public Engine::Component {
 public:
  // Copies, so that a script that changes one leaves the lists alone.
  std::vector<XUIVarData> GetVarArray() const { return varDatas; }
  std::vector<XUISubData> GetSubArray() const { return subDatas; }
  std::vector<std::string> GetAtlasList() const { return atlas; }

  static void Describe(Engine::Class<XUIElementRoot, Engine::Component>& c);

  bool isFullUI = false;
  std::vector<XUIVarData> varDatas;
  std::vector<XUISubData> subDatas;
  // Atlas names.
  std::vector<std::string> atlas;
};

}  // namespace XFrameWork
