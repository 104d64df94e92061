-- The FPS overlay on the boot object, switched by the scripts.
local XMain = XFrameWork.XMain

-- Red pixels among every fourth one of the band at the top of the screen, where the overlay writes.
local function RedAtTheTop()
  local count, top = 0, Engine.Screen.height - 1
  for y = top - 44, top, 4 do
    for x = 0, 399, 4 do
      local c = Test.Pixel(x, y)
      if c.r > 0.5 and c.g < 0.3 and c.b < 0.3 then count = count + 1 end
    end
  end
  return count
end

Test.Case("ShowFPS shows the frame rate and the lag, and hides them again", function()
  Test.WaitFrames(2)
  Test.Equal(RedAtTheTop(), 0)
  XMain.ShowFPS(true, 45)
  Test.WaitFrames(3)
  Test.Equal(RedAtTheTop() > 10, true)
  XMain.ShowFPS(false, 30)
  Test.WaitFrames(2)
  Test.Equal(RedAtTheTop(), 0)
end)
