-- The windows of the Lua side's own, which the window manager never sees. Each has a panel at its root, and
-- goes with its scene.
local LuaWindows = {}

local DEPTH = 150 -- over the pages, under the pop-ups, unless the template asks for more

local open = {}

function LuaWindows.show(key, address, param, callback)
  if not Hall.Alive(open[key]) then
    local prototype = assert(Hall.LuaHelper.ResourcesObj(address), "there is no template " .. address)
    local made = prototype:Clone(Hall.UIParent.Ins().popupRoot)
    local panel = made:GetComponent("Panel")
    panel.depth = math.max(panel.depth, DEPTH)
    open[key] = made:GetComponent("LuaBaseWindow")
  end
  open[key]:Show(key, param, callback)
end

function LuaWindows.hide(key)
  local window = open[key]
  open[key] = nil
  if not Hall.Alive(window) then return end
  window:Hide(false)
  window.object:Destroy()
end

function LuaWindows.hide_all()
  for key in pairs(open) do LuaWindows.hide(key) end
end

return LuaWindows
