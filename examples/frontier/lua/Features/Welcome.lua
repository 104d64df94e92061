-- Greets the player in their language, with a text from a bundle.
local json = require "cjson"

local Welcome = {}

function Welcome:Start()
  App.ResUtil.Async_LoadTextAsset("Config", "Greetings", function(_, asset)
    local greetings = json.decode(asset.text)
    print(greetings[XFrameWork.XMain.GetSystemLanguage()] or greetings.English)
  end)
end

return Welcome
