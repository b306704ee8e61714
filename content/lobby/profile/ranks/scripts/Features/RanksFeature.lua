-- Leaderboards, VIP and free chips: what the Lua side opens and passes on.

-- The free-chip panel follows every state of the gate's, and the pop-up waits for the next claim.
local function on_free_chips(state)
  if Hall.UIManager.GetUIActiveInHierarchy "FreeChips" then
    local panel = Hall.UIManager.GetUI("FreeChips").object:FindDescendant "Panel"
    panel:GetComponent("FreeChipsShow"):UpdateFreeChipsInfo(state)
  end
  if state.ichipsCount >= 1 and Hall.GlobalVariable.CurrentScene == "Lobby_Scene"
      and not Hall.UIManager.GetUIActiveInHierarchy "CanGetFreeChips" then
    Hall.UIManager.Show "CanGetFreeChips"
  end
end

local function show_free_chips(param, callback)
  Hall.UIManager.Show("FreeChips", param, callback)
  Hall.PublicProxy.RequestFreeInfo()
end

-- The gift that the pay information announces.
local function show_vip_gift()
  local pay = Hall.HallData.UserPayInfo
  Hall.UIManager.Show("VipGiveChips", pay and pay.iVipGiveChip or 0)
end

return {
  on = { MAIN_RECIEVE_FREECHIPINFO = on_free_chips },
  windows = { FreeChips = show_free_chips },
  more = {
    { window = "VIP", label = 2946, icon = "more_vip", order = 20 },
    { window = "FreeChips", label = 2947, icon = "more_free_chips", order = 20 },
    { name = "VipGiveChips", open = show_vip_gift, label = 2950, icon = "more_vip_gift", order = 20 },
    { window = "VipExtraChips", label = 2951, icon = "more_vip_bonus", order = 20 },
  },
}
