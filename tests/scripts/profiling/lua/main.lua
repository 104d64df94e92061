local M = XApp.PerformanceMonitor

local function Lines(prefix)
  local found = {}
  for _, line in ipairs(Test.TakeLines()) do
    if line:sub(1, #prefix) == prefix then found[#found + 1] = line end
  end
  return found
end

Test.Case("sections of the beats land in the frames in which they close", function()
  M.Clear()
  for _ = 1, 3 do
    M.Begin("Beat")
    M.Begin("Beat")
    M.End("Beat")
    M.End("Beat")
    Test.WaitFrames(1)
  end
  M.Begin("Spanning")
  Test.WaitFrames(2)
  M.End("Spanning")

  local frames = M.GetRecentFramesStats(10)
  Test.Equal(#frames, 5)
  Test.Equal(frames[5].frameCount - frames[4].frameCount, 2)
  local stats = M.GenerateTagStats(10)
  Test.Equal(stats.Beat.totalCalls, 6)
  Test.Equal(stats.Beat.maxNestLevel, 1)
  Test.Equal(stats.Spanning.frameCount, 1)
  Test.Contains(M.GetSummary(), "Beat")
end)

Test.Case("a log handler may clear the monitor from inside its warning", function()
  XFrameWork.XBridgeManager.BindLua_LBridgeManager({
    ZeltoOnLogMessage = function(_, text)
      if text:find("PerformanceMonitor:", 1, true) then
        M.Clear()
        M.Begin("handler")
      end
    end,
  }, "profiling")
  XFrameWork.XBridgeManager.DoEnableLogCallback(true)
  for _ = 1, 33 do M.Begin("deep") end
  M.End("never opened")
  XFrameWork.XBridgeManager.DoEnableLogCallback(false)
  Test.TakeLines()

  Test.Equal(M.GetTagNestLevel("deep"), 0)
  -- Each warning cleared what came before it.
  Test.Equal(M.GetTagNestLevel("handler"), 1)
  M.End("handler")
  Test.Equal(M.GetActiveMonitoringTags()[1], nil)
end)

Test.Case("an automatic report every ten monitored frames reaches the log", function()
  M.Clear()
  M.OutputFrequency = XApp.OutputFrequency.Per10Frames
  Test.TakeLines()
  for _ = 1, 20 do
    M.Begin("Tick")
    M.End("Tick")
    Test.WaitFrames(1)
  end
  M.OutputFrequency = XApp.OutputFrequency.Manual
  local reports = Lines("[PerformanceMonitor]\n")
  Test.Equal(#reports, 2)
  Test.Contains(reports[2], "统计帧数: 20")
end)
