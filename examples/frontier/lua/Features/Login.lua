-- Logs the player in, and again whenever the connection is lost. `Login.profile` is set while they are in.
local pb = require "pb"
local StandInServer = require "Net.StandInServer"

local Network, Ret = XFrameWork.XNetworkManager, XFrameWork.XNetRet

local SOCKET_KEY = 1
local SENDS_PER_FRAME, RECEIVES_PER_FRAME = 6, 10
local RECONNECT_SECONDS = 2

local Login = {playerName = "Asta"}

local function send(request)
  local writer = XFrameWork.XProtoBufWriter.New()
  writer:WriteLuaByteBuffer(pb.encode("frontier.Request", request))
  Network.TcpSend(SOCKET_KEY, writer)
end

function Login:Start()
  self.server = StandInServer.Listen()
  UpdateBeat:Add(function() self.server:Step() end)

  Network.NewGameSocket(SOCKET_KEY, SENDS_PER_FRAME, RECEIVES_PER_FRAME)
  Network.BindLua_Tcp(SOCKET_KEY, self)
  App.ResUtil.Async_LoadTextAsset("Proto", "Frontier", function(_, schema)
    pb.load(schema.bytes)
    self:Connect()
  end)
end

function Login:Connect()
  Network.TcpConnect(SOCKET_KEY, self.server.host, self.server.port)
end

function Login:ZeltoOnTcpNotify(code, reader)
  if code == Ret.Connected then
    send {login = {name = self.playerName}}
  elseif code == Ret.Message then
    self:OnReply(pb.decode("frontier.Reply", reader:AsLuaByteBuffer()))
  else
    self:OnLost(code)
  end
end

function Login:OnReply(reply)
  if reply.profile then
    self.profile = reply.profile
    print(("Logged in as %s (%s), with %d wood"):format(self.profile.name, self.profile.id, self.profile.stock.wood))
  else
    print("The server refused: " .. tostring(reply.refusal))
  end
end

function Login:OnLost(code)
  self.profile = nil
  print(("The connection is lost (%d)"):format(code))
  Engine.StartCoroutine(function()
    Engine.WaitSeconds(RECONNECT_SECONDS)
    self:Connect()
  end)
end

function Login:Stop()
  Network.TcpDestroy(SOCKET_KEY)
  if self.server then self.server:Close() end
end

return Login
