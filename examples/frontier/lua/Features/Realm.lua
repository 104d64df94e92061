-- The realm's window: a carousel of the great houses, a grid of the stores, the ranking of 10,000 lords, and
-- a chat line. A gem can be dragged onto a house.
-- It opens over a blurred picture of the map. `Realm.window` is its transform once it has loaded.
local Screen = require "Features.Screen"

local Color = Engine.Color
local List, Carousel = XFrameWork.XUIScrollRect, XFrameWork.XUICircleScroll

local LORDS, STORES = 10000, 200
local SPRITES = {"crown", "tower", "star", "gem", "close"}
local HOUSES = {
  {name = "Ashford", color = Color.New(0.86, 0.33, 0.30), emblem = "tower"},
  {name = "Brightmoor", color = Color.New(0.95, 0.72, 0.28), emblem = "star"},
  {name = "Coldwater", color = Color.New(0.33, 0.60, 0.93), emblem = "crown"},
  {name = "Dunmarsh", color = Color.New(0.38, 0.75, 0.47), emblem = "gem"},
  {name = "Evenfall", color = Color.New(0.66, 0.47, 0.92), emblem = "star"},
  {name = "Farhaven", color = Color.New(0.29, 0.78, 0.78), emblem = "tower"},
  {name = "Greystone", color = Color.New(0.66, 0.70, 0.78), emblem = "crown"},
}
local NAMES = {"Asta", "Bjorn", "Cedric", "Dagny", "Edda", "Finn", "Greta", "Halvar", "Ingrid", "Jorund", "Kaisa"}
local TITLES = {"the Bold", "the Wise", "Ironhand", "the Swift", "Oakheart", "the Red", "Stormborn", "the Just"}

local Realm = {}
local sprites = {}

local function imageAt(item, path) return item:Find(path):GetComponent(Engine.UIImage) end
local function setText(item, path, text) item:Find(path):GetComponent(Engine.UIText).text = text end

local function pick(list, number) return list[number % #list + 1] end

local function withCommas(number)
  return (("%d"):format(number):reverse():gsub("%d%d%d", "%0,"):reverse():gsub("^,", ""))
end

local function drawArms(shield, house)
  imageAt(shield, "").color = house.color
  imageAt(shield, "Emblem").sprite = sprites[house.emblem]
end

local function drawHouse(item, index)
  local house = pick(HOUSES, index)
  drawArms(item:Find("Card/Shield"), house)
  setText(item, "Card/Name", house.name)
end

local function drawStore(item, index)
  local icon = imageAt(item, "Icon")
  icon.sprite, icon.color = sprites[SPRITES[index * 3 % 4 + 1]], pick(HOUSES, index).color
  setText(item, "Count", withCommas((index + 3) * 7919 % 4800 + 12))
end

local function drawLord(item, index)
  local house = pick(HOUSES, index * 3 + 2)
  drawArms(item:Find("Shield"), house)
  setText(item, "Rank", index + 1)
  setText(item, "Name", pick(NAMES, index * 4) .. " " .. pick(TITLES, index * 3))
  setText(item, "House", "House " .. house.name)
  setText(item, "Might", withCommas(9876543 / (1 + index / 40)))
end

local function fillList(view, count, draw)
  local list = view:GetComponent(List)
  list.dataTotalCount, list.onItemDraw = count, draw
  list:DoRefreshToTarget(List.RefreshTo.Solid)
end

-- The cards shrink with their distance from the middle.
local function scaleCards(view)
  local row = view:Find("ItemRoot")
  for index = 0, row.childCount - 1 do
    local item = row:GetChild(index)
    local distance = math.abs(view:InverseTransformPoint(item.position).x) / view.rect.width
    local scale = math.max(1 - distance * 0.6, 0.7)
    item:Find("Card").localScale = {x = scale, y = scale, z = 1}
  end
end

local function fillCarousel(view)
  local carousel = view:GetComponent(Carousel)
  carousel.dataTotalCount, carousel.onItemDraw = #HOUSES, drawHouse
  carousel:Initialize(#HOUSES)
  carousel:SetMoveType(Carousel.MoveType.Normal, 1200)
  carousel:InitItemList()
end

-- What was said last stays in the empty line, as its hint.
local function connectChat(line)
  local field = line:GetComponent(XFrameWork.XUIInputField)
  field.onSubmit:Add(function(message)
    if message == "" then return end
    field:SetPlaceHolderText("You: " .. message)
    field.text = ""
  end)
  return field
end

-- The card of the house under a point of the screen, of those that the carousel shows.
local function houseAt(view, pixel)
  local row = view:Find("ItemRoot")
  for index = 0, row.childCount - 1 do
    local card = row:GetChild(index):Find("Card")
    if card.sceneObject.activeInHierarchy and Engine.ScreenPoints.IsInside(card, pixel, Screen.camera) then
      return card:Find("Name"):GetComponent(Engine.UIText).text
    end
  end
end

-- The gem floats under the finger; let go over a house, it is pledged to it.
function Realm:ConnectGem()
  local gem = self.window:Find("Gem"):GetComponent(XFrameWork.XUIDrag)
  gem.onEndDrag = function(event)
    local house = houseAt(self.window:Find("Houses"), event.position)
    if house then self.chat:SetPlaceHolderText("You pledged a gem to House " .. house) end
  end
end

function Realm:SetOpen(isOpen)
  -- The blur shows the main camera's picture, which the map makes; before the map, the window opens without it.
  self.backdrop.sceneObject:SetActive(isOpen and Engine.Camera.main ~= nil)
  self.window.sceneObject:SetActive(isOpen)
  imageAt(self.switch.transform, "Icon").sprite = isOpen and sprites.close or sprites.crown
  if not isOpen then return end
  fillCarousel(self.window:Find("Houses"))
  fillList(self.window:Find("Stores"), STORES, drawStore)
  fillList(self.window:Find("Ranking"), LORDS, drawLord)
end

function Realm:Build(template)
  self.root = Engine.Instantiate(template)
  self.root:KeepAcrossScenes()
  Screen:Place(self.root)
  self.backdrop = self.root.transform:Find("Backdrop")
  self.window = self.root.transform:Find("Window")
  self.switch = self.root.transform:Find("Switch"):GetComponent(Engine.Toggle)
  self.switch.onValueChanged:Add(function(isOn) self:SetOpen(isOn) end)
  self.chat = connectChat(self.window:Find("Footer"))
  self:ConnectGem()
  XFrameWork.XUIButton.Get(self.window:Find("Close").sceneObject).OnClickHandler = function()
    self.switch.isOn = false
  end
  LateUpdateBeat:Add(function()
    if self.switch.isOn then scaleCards(self.window:Find("Houses")) end
  end)
end

function Realm:Start()
  for _, name in ipairs(SPRITES) do
    App.ResUtil.Async_LoadUISprite("common_" .. name, function(_, sprite) sprites[name] = sprite end)
  end
  App.ResUtil.Async_LoadAnyPrefab("UI/Realm", "Realm", function(template) self:Build(template) end)
end

function Realm:OnBackPressed()
  if not (self.switch and self.switch.isOn) then return false end
  self.switch.isOn = false
  return true
end

function Realm:Stop()
  Engine.Destroy(self.root)
end

return Realm
