#pragma once

#include "render/features/XRenderAgentFeature.h"
#include "render/worldline/InstancingDrawer.h"

namespace XApp {

// Flat ribbons between two points of the world, all with one material. The agent feature named "WorldLine"
// draws them, and is on while there are any. Between Uninit and Init the line calls throw.
class WorldLineManager {
 public:
  using Vector3 = Engine::Vector3;
  using DrawCallback = XFrameWork::XRenderAgentFeature::DrawCallback;

  // Both drop all lines.
  static void Init();
  static void Uninit();

  // Without a material, lines are kept but not drawn.
  static void SetLineMatResPath(const std::optional<std::string>& resPath);
  // Ids count from 1. `xScale` is the width, and `speed` is the shader's.
  static int AddLine(Vector3 start, Vector3 end, Engine::Color color, float speed, float xScale);
  // Both ignore an unknown id.
  static void SetLine(int id, Vector3 start, Vector3 end, Engine::Color color, float speed, float xScale);
  static void RemoveLine(int id);

  static void Describe(Engine::Class<WorldLineManager>& c);

  static int ColorID();
  static int UV2ID();
  // Lays the quad flat, with its height along z.
  static Engine::Quaternion LineRotation();

  static inline Engine::Handle<Engine::Mesh> _mesh;
  static inline Engine::Handle<Engine::Material> _material;
  static inline std::optional<std::string> _matResPath;
  // Scripts may replace it; that counts from the next first line.
  static DrawCallback Draw;

 private:
  static InstancingDrawer& Drawer();
  static void DrawLines(const std::shared_ptr<Engine::CommandBuffer>& cmd);
  static void StartDrawing();
  static void StopDrawing();
  static void DropLines();

  static inline int _uniqueID = 0;
  static inline std::unique_ptr<InstancingDrawer> _drawer;
  // What the agent was given, which `Draw` need not be any more.
  static inline DrawCallback _registeredDraw;
};

}  // namespace XApp
