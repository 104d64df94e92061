#pragma once

#include "Land.h"
#include "worldmap/data/XSuperMapBorderInfo.h"

namespace Frontier {

// Regions are made of whole plots, so that their borders follow the axes.
inline constexpr int kPlotSize = 4;

int RegionOfPlot(const Land& land, glm::ivec2 plot);
// Within a unit or so of another region.
bool IsOnBorder(const Land& land, Vector2 position);
// Each region's outline runs just inside it, so neighbours show their colours side by side.
XFrameWork::SuperMap::XSuperMapBorderInfo TraceBorders(const Land& land);

}  // namespace Frontier
