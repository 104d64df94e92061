local XTouchManager = XFrameWork.XTouchManager

local function TapFindsTheTouchBox()
  local camera = Engine.SceneObject.New("Eye"):AddComponent(Engine.Camera)
  Engine.EventSystem.current:GetComponent(XFrameWork.LogicBoundsRaycaster).EventCamera = camera
  local keep = Engine.SceneObject.New("Keep")
  keep.transform.position = {x = 0, y = 0, z = 5}
  keep:AddComponent(Engine.BoxCollider)
  keep:AddComponent(XFrameWork.XTouchBoxData)

  local found = {}
  XTouchManager.GetSimpleTouch().On_SimpleTap:Add(function(gesture)
    found[#found + 1] = XTouchManager.TouchHitObjects(gesture.position, true, gesture.fingerIndex)[1] or "nothing"
  end)
  Test.Tap {x = Engine.Screen.width / 2, y = Engine.Screen.height / 2}
  Test.Tap {x = 1, y = 1}
  Test.Equal(found[1], keep)
  Test.Equal(found[2], "nothing")
  Engine.Destroy(keep)
end

Test.Case("a tap finds the touch box under it", TapFindsTheTouchBox)

Test.Case("native messages reach the bridge table", function()
  local heard
  XFrameWork.XBridgeManager.BindLua_LBridgeManager({ZeltoOnBridgeMessage = function(_, text) heard = text end}, "sample")
  Test.PostMessage("RootGame", "OnBridgeMessage", "paid")
  Test.WaitFrames(2)
  Test.Equal(heard, "paid")
end)

Test.Case("a reboot with a finger down and runs in progress", function()
  XFrameWork.XBridgeManager.DoEnableLogCallback(true)
  XFrameWork.XDeviceFps.EnableFps(error, 1000, 1)
  XFrameWork.XDeviceShake.SetShakeShake(error, 1000, 1)
  Test.TouchDown(7, {x = 200, y = 200})
  Test.Reboot()
end)

Test.Case("afterwards the SDK's title is kept, and touch works again", function()
  Test.Equal(XFrameWork.XBridgeManager.mCurrentSdk, "sample")
  Test.Accelerate {x = 9, y = 0, z = 0}
  Test.TouchCancel(7)
  Test.WaitFrames(2)
  TapFindsTheTouchBox()
end)
