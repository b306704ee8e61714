local LuaWindows = require "Mgr/LuaWindows"

local function clear_chat_dot()
  Hall.RedPointUtil.chatPoint = 0
  Hall.RedPointUtil.Announce()
end

local function show_chat(param, callback)
  clear_chat_dot()
  if Hall.GlobalVariable.CurrentScene:find "^Game_" then
    LuaWindows.show("chatWorld", "TableChat", param, callback)
  else
    Hall.UIManager.Show("chatWorld", param, callback)
  end
end

-- A line that arrives while the world chat is open has been seen.
local function on_world_line()
  if Hall.UIManager.GetUIActiveInHierarchy "chatWorld" then clear_chat_dot() end
end

local function share_screen()
  Hall.UIManager.Show("Share", nil, function() Hall.UIManager.Show "ShareBaccarat" end)
end

local function show_community()
  Hall.UIManager.Show("WebViewWindow", Hall.LanUtil.getValue(905013), function()
    Hall.UIManager.Hide("WebViewWindow", true)
  end)
end

return {
  relays = {
    "getNoticeRes", "SEARCH_RESULT", "GIVEGIFT_RESULT", "RANK_LIST_RES", "SHOW_RANKING_PANEL",
    "RotatePlate_Start_Rotate", "RotatePlate_Free_Rotate", "Update_RotatePlate_Show",
    "SEVENDAY_TURNTABLEINFO", "SEVENDAY_TURNTABLEROTATE", "SEVENDAY_GETHONGBAOCHIP",
  },
  on = { recieveChatWorldRes = on_world_line },
  windows = { chatWorld = show_chat, OtherPlayerWindow = "OtherPlayerWindow" },
  more = {
    { window = "Service", label = 905010, icon = "more_service", order = 70 },
    { name = "Share", open = share_screen, label = 905011, icon = "more_share", order = 70 },
    { window = "RateApp", label = 905012, icon = "more_rate", order = 70 },
    { name = "Community", open = show_community, label = 905013, icon = "more_community", order = 70 },
  },
}
