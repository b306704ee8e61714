local LuaWindows = require "Mgr/LuaWindows"

-- The room marquees show over the game that their records belong to, and nowhere else.
local function start_marquee(line)
  return function(mode_id)
    local state = Hall.GlobalVariable
    if mode_id ~= state.current_gamemode or not state.CurrentScene:find "^Game_" then return end
    LuaWindows.show("RoomMarquee", "RoomMarquee", { line = line, mode_id = mode_id })
  end
end

return {
  relays = { "ENTER_GAME_MORE_ROOM", "ENTER_BJL_ROOM_SELECT", "SHOW_RANKING_PANEL" },
  on = { START_TOP_SMALL_MARQUEE = start_marquee "top", START_BOTTOM_SMALL_MARQUEE = start_marquee "bottom" },
  windows = { MoreMenu = "MoreMenu" },
}
