-- The main script: the functions that the client calls. What they do comes from the features (see Mgr/Features.lua).
local Features = require "Mgr/Features"
local LuaWindows = require "Mgr/LuaWindows"

local relayed, listeners, windows = {}, {}, {}

local function call_all(member)
  for _, action in ipairs(Features.all(member)) do action() end
end

local function gather()
  for _, names in ipairs(Features.all "relays") do
    for _, name in ipairs(names) do relayed[name] = true end
  end
  for _, handlers in ipairs(Features.all "on") do
    for name, handler in pairs(handlers) do
      listeners[name] = listeners[name] or {}
      table.insert(listeners[name], handler)
    end
  end
  for _, own in ipairs(Features.all "windows") do
    for key, window in pairs(own) do
      assert(not windows[key], "two features show the window " .. key)
      windows[key] = window
    end
  end
end

function Awake()
  gather()
  print("the main script is awake")
  call_all "awake"
end

-- A key that no feature claims belongs to the window manager.
function ShowUI(key, param, callback)
  local window = windows[key]
  if type(window) == "function" then
    window(param, callback)
  elseif window then
    LuaWindows.show(key, window, param, callback)
  else
    Hall.UIManager.Show(key, param, callback)
  end
end

function HideAll()
  LuaWindows.hide_all()
  call_all "hide_all"
end

-- Only listed names are posted on: the client posts many to both sides, and those would reach the facade twice.
function SendNotification(name, body)
  if relayed[name] then Hall.AppFacade.SendNotification(name, body) end
  for _, listener in ipairs(listeners[name] or {}) do listener(body) end
end

function OnDisable() HideAll() end
