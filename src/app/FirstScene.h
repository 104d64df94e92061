#pragma once

namespace XFrameWork {

// Makes the boot object, which boots the game in the next frame. All else in the scene is a child of it, and
// so survives scene loads.
void BuildFirstScene();

}  // namespace XFrameWork
