-- Calls a function, and logs its failure, so that one faulty listener does not stop the others.
return function(body, ...)
  local ok, problem = xpcall(body, debug.traceback, ...)
  if not ok then XFrameWork.XLog.LogError(problem) end
end
