
-- Added to the sample's main.lua by scripts/soak.sh: plays the map for many frames with a reboot after each
-- stretch, and says whether what the client holds grew once it was warm, at the start of a boot and at its end.
-- Loads in flight make single readings jump, so each figure is the least of the readings of ten boots.
local BOOTS, FRAMES, WARM, READINGS = SOAK_BOOTS, SOAK_FRAMES, 20, 10
local KINDS = {"heap", "threads", "descriptors", "glObjects", "textureBytes"}

local function measure(boot, moment)
  local now = Test.Resources()
  local parts = {}
  for _, kind in ipairs(KINDS) do parts[#parts + 1] = ("%s %d"):format(kind, now[kind]) end
  print(("soak: boot %d %s, frame %d: %s"):format(boot, moment, Engine.Time.frameCount, table.concat(parts, ", ")))
  local window = boot > WARM - READINGS and boot <= WARM and "warm" or boot > BOOTS - READINGS and "last"
  if not window then return end
  for _, kind in ipairs(KINDS) do
    local key = window .. moment .. kind
    Test.kept[key] = math.min(Test.kept[key] or math.huge, now[kind])
  end
end

for boot = 1, BOOTS do
  Test.Case("boot " .. boot, function()
    measure(boot, "start")
    -- Roams the map, back and forth, so that chunks stream in and out.
    for stretch = 1, math.floor(FRAMES / 100) do
      local toward = stretch % 2 == 0 and 1 or -1
      Test.Drag({x = 135, y = 240}, {x = 135 + 100 * toward, y = 240 + 60 * toward}, 20)
      Test.WaitFrames(80)
    end
    Test.TakeLines()
    measure(boot, "end")
    Test.Reboot()
  end)
end

Test.Case("flat", function()
  print(("soak: %d frames in %d boots"):format(Engine.Time.frameCount, BOOTS))
  for _, moment in ipairs {"start", "end"} do
    for _, kind in ipairs(KINDS) do
      local warm, last = Test.kept["warm" .. moment .. kind], Test.kept["last" .. moment .. kind]
      print(("soak: %s at a boot's %s: %d by boot %d, %d by boot %d"):format(kind, moment, warm, WARM, last, BOOTS))
      if last > warm and kind ~= "heap" and kind ~= "textureBytes" then Test.Fail(kind .. " grew") end
    end
  end
end)
