/*
 * Sets up a screen and a main camera whose coordinates agree, so that a touch at a pixel hits a
 * box placed by AddBox at the same x and y.
 */
#pragma once

#include "engine/gfx/Camera.h"
#include "engine/host/InputFeed.h"
#include "engine/host/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineTest.h"

namespace Testing {

// A screen of 400 by 400 pixels, on which a world unit is a pixel.
class TouchTest : public EngineTest {
 protected:
  TouchTest() {
    Engine::Screen::SetResolution(400, 400, false);
    camera->GetSceneObject()->SetTag("MainCamera");
    camera->orthographic = true;
    // Half the visible height: 400 units fill 400 pixels. With the camera at (200, 200), pixel (0,
    // 0) is world (0, 0).
    camera->orthographicSize = 200;
    camera->GetTransform()->SetPosition({200, 200, -100});
  }

  Engine::Handle<Engine::SceneObject> AddBox(std::string name, Engine::Vector3 center, Engine::Vector3 size) {
    const auto box = Spawn<Engine::BoxCollider>(std::move(name));
    box->GetTransform()->SetPosition(center);
    box->SetSize(size);
    return box->GetSceneObject();
  }

  Engine::Handle<Engine::Camera> camera = Spawn<Engine::Camera>();
};

}  // namespace Testing
