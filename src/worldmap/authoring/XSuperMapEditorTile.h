#pragma once

#include "engine/scene/Component.h"
#include "worldmap/authoring/XSuperMapCommonHelper.h"

namespace XFrameWork::Authoring {

// The map-wide record of the map root.
struct MapData {
  static void Describe(Engine::Class<MapData>& c);
  static std::shared_ptr<MapData> GetData(Text name, int32_t width, int32_t height, float tilewidth,
                                          float tileheight, int32_t aoiwidth, int32_t aoiheight);
  void SetData(Text name, int32_t width, int32_t height, float tilewidth, float tileheight, int32_t aoiwidth,
               int32_t aoiheight);
  std::shared_ptr<MapData> Clone() const { return std::make_shared<MapData>(*this); }
  // Fills the map's sizes into `data`, or into a new record when it is null; its other fields stay.
  std::shared_ptr<XFrameWork::XSuperMapData> ExportMapData(
      std::shared_ptr<XFrameWork::XSuperMapData> data) const;

  // The active scene's name is taken when it is left empty.
  Text Name;
  // In tiles.
  int32_t Width = 0;
  int32_t Height = 0;
  // In scene units; the width is also the grid of the cover-tile operations.
  float TileWidth = 0;
  float TileHeight = 0;
  int32_t AoiWidth = 0;
  int32_t AoiHeight = 0;
};

// The editor's grid settings; not stored with the scene.
struct MapGridData {
  MapGridData() = default;
  // The sizes are the width and height in hundredths.
  MapGridData(int32_t type, int32_t width, int32_t height)
      : GridType(type),
        GridWidth(width),
        GridHeight(height),
        GridSizeWidth(width / 100.f),
        GridSizeHeight(height / 100.f) {}

  int32_t GridType = 0;
  int32_t GridWidth = 0;
  int32_t GridHeight = 0;
  float GridSizeWidth = 0;
  float GridSizeHeight = 0;
};

// On the map root, the object named "MapRoot".
class XSuperMapEditorTile final : public Engine::Component {
 public:
  // The editor calls it by name when the component is loaded and after each edit of its values.
  void OnValidate();

  void SetMapData(const std::shared_ptr<MapData>& data);
  void SetMapData(Text name, int32_t width, int32_t height, float tilewidth, float tileheight,
                  int32_t aoiwidth, int32_t aoiheight);
  // A copy, or null without a record.
  std::shared_ptr<MapData> GetMapData() const { return mapData ? mapData->Clone() : nullptr; }
  // Null stands for an empty record. The sizes are worked out from width and height, not copied.
  void SetMapGridData(const std::shared_ptr<MapGridData>& data);
  void SetMapGridData(int32_t gridType, int32_t width, int32_t height);
  // The grid as the map record has it: its tile counts and tile sizes.
  std::shared_ptr<MapGridData> GetMapGridData() const;
  float GetGridSizeWidth() const;
  float GetGeidSizeHeight() const;
  // Without a record, data comes back as it was.
  std::shared_ptr<XFrameWork::XSuperMapData> ExportMapData(
      std::shared_ptr<XFrameWork::XSuperMapData> data) const;

  static void Describe(Engine::Class<XSuperMapEditorTile, Engine::Component>& c);

  int32_t GridType = 1;
  int32_t GridWidth = 128;
  int32_t GridHeight = 128;
  float GridSizeWidth = 0;
  float GridSizeHeight = 0;
  std::shared_ptr<MapData> mapData;

 private:
  MapData& EnsureData();
};

}  // namespace XFrameWork::Authoring
