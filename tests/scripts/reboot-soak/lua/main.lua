-- Reboots again and again with work of every kind in flight: none of it may reach the next state, or pile up.
local BOOTS, WARM_BOOTS, BYTES_PER_BOOT = 40, 10, 256
-- Work on other threads can hold a buffer at the moment of a reading: the least of a few readings is the level.
local READINGS = 5

local ResUtil = require "App.ResUtil"
local Finder = XFrameWork.XResourceFinder
local boot = Test.bootCount

local function ofThisBoot()
  if Test.bootCount ~= boot then Test.Fail("a callback of boot " .. boot .. " ran in boot " .. Test.bootCount) end
end

-- It outlives the state, and so does the table that is bound to it.
local window = Engine.SceneObject.New("Window" .. boot)
XFrameWork.XLuaBehaviour.BindLua_LWnd(window, {ZeltoAwake = ofThisBoot, ZeltoStart = ofThisBoot, ZeltoDestroy = ofThisBoot})
Engine.Destroy(Engine.SceneObject.Find("Window" .. boot - 1))

local function startLoads()
  ResUtil.Async_LoadTextAsset("Notes", "First", ofThisBoot)
  ResUtil.Async_LoadAnyPrefab("Props", "Tower", ofThisBoot)
  ResUtil.Async_LoadAnyPrefab("Props", "Tower", ofThisBoot, "other")
end

XFrameWork.XDebugManager.SetOnUpdate(ofThisBoot)
XFrameWork.XLuaManager.BindLua_LGameInterface {
  DelayLateUpdate = ofThisBoot,
  ShutDown = function()
    startLoads()
    Engine.Destroy(Engine.SceneObject.Find("Tower"))
  end,
}

-- At this scale the reboot's wait is over in the next frame, before a load that starts now can end.
Engine.Time.scale = 100

for _ = 1, BOOTS do
  Test.Case("boot " .. boot, function()
    Test.TakeLines()
    local function lowest(key)
      Test.kept[key] = math.min(Test.kept[key] or math.huge, Test.HeapBytes())
    end
    if boot > WARM_BOOTS - READINGS and boot <= WARM_BOOTS then lowest("before") end
    if boot > BOOTS - READINGS then lowest("after") end

    -- Every other boot goes down with its bundles open, the rest while they open.
    if boot % 2 == 0 then
      Test.Equal(Finder.Sync_FindTextAsset("Notes", "First", "held").text, "A note.\n")
      Engine.Instantiate(Finder.Sync_FindPrefab("Props", "Tower", "held"))
    end
    startLoads()
    Engine.Tween.Move(window.transform, {x = 1, y = 1, z = 1}, 1000):OnUpdate(ofThisBoot)
    Test.Reboot()
  end)
end

Test.Case("memory stays flat", function()
  Test.Equal(boot, BOOTS + 1)
  local growth = Test.kept.after - Test.kept.before
  assert(growth < (BOOTS - WARM_BOOTS) * BYTES_PER_BOOT, "grew by " .. growth .. " bytes")
end)
