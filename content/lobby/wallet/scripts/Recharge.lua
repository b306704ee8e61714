-- The shop: the chip packs that the server lists, each with its buy button, and the player's chips. While it
-- is open it keeps the pack list's proxy registered, and it starts the store's purchase of an order.
local ShopList = require "Wallet/ShopList"

local MEDIATOR = "RechargeShopMediator"
local SUCCESS = 10000
local CHIP_PACKS = 2
local ORDER_REPLY = 34

local gate

local function part(name) return self.object:FindDescendant(name) end

local function show_chips()
  part("Chips"):GetComponent("Label").text = Hall.BaccaratUtil.FormatRealNums(Hall.AccountUtil.PlayerChips)
end

local function fill()
  local proxy = Hall.RechargeProxy.instances()
  local reply = proxy and proxy.rechargeDataRes
  if not reply then return end
  local list, model, count = part("Packs"):Find "View/Content", part "Pack", 0
  list:DiscardChildren()
  for _, channel in ipairs(reply.AllRecaharge) do
    for _, pack in ipairs(channel.channels) do
      local cell = model:Clone(list)
      cell.name = "Pack" .. pack.iID
      cell.active = true
      cell:GetComponent("RechargeItem"):SetData(pack)
      count = count + 1
    end
  end
  part("Empty").active = count == 0
end

-- The order is the server's; the store takes the payment and hands its receipt to the hub. Each order is paid
-- once: the same order told again is not a second purchase.
local paid = {}
local function on_order(_, order)
  if order and order.iresultId == SUCCESS and order.szpayOrder ~= "" and not paid[order.szpayOrder] then
    paid[order.szpayOrder] = true
    Hall.SdkCommon.Pay(order.szitemID, order.szpayOrder)
  end
end

local function ask_for_packs() Hall.AppFacade.SendNotification("RECHARGE_ITEMLIST_REQ", { ipayType = CHIP_PACKS }) end

-- A purchase that went through: the player sees what came in, and the packs as they stand now (a first
-- purchase's offer is gone).
local function on_bought(reply)
  show_chips()
  local got = reply and reply.stGetChips and reply.stGetChips.iLongValue or 0
  if got > 0 then
    local gain = Hall.getChips()
    gain.Basechips = got
    gain.chipsType = "get"
    Hall.UIManager.Show("GetChip", gain)
  end
  ask_for_packs()
end

function Show()
  Hall.RechargeProxy.Create()
  ShopList.fill = fill
  Hall.AppFacade.RegisterMediator(MEDIATOR, { USER_NEWSHORTDATA_RES = show_chips, RECHARGE_VERFY_SUCCESS = on_bought })
  gate = Hall.CoreManager.Instance().mGateConManager
  gate:RegisterMsgHandler(ORDER_REPLY, on_order)
  ask_for_packs()
  show_chips()
end

function Hide()
  if ShopList.fill == fill then ShopList.fill = nil end
  Hall.AppFacade.RemoveMediator(MEDIATOR)
  Hall.AppFacade.RemoveProxy "RechargeProxy"
  if gate then gate:UnregisterMsgHandler(ORDER_REPLY, on_order) end
end

OnDestroy = Hide

function Close() self.object:GetComponent("RechargeWindow"):Close() end
