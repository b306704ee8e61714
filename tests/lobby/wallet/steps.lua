-- What the wallet journeys share.
local signin = require "lobby.signin.steps"

local steps = { toast = signin.toast, last = signin.last, kick = signin.kick }

function steps.look(name)
  wait(0.4)
  shot("wallet/" .. name)
end

-- Gives the safe box its first password, and closes it again.
function steps.first_safe_box_password(password)
  tap "MainPage/SafeBox"
  type_into("BankWindow/NewPassword", password or "abc123")
  type_into("BankWindow/Repeat", password or "abc123")
  tap "BankWindow/SetPW"
  wait_for "BankWindow/Bank/Amounts/Deposit"
  tap "BankWindow/Close"
  wait_for_gone "BankWindow"
end

-- Has the client ask for its figures again, as it does after a change that the server has not pushed.
function steps.refresh() in_client "Hall.PublicProxy:sendShortDataReq()" end

-- The main page's chip figure, which shows hundredths: 100000 chips are "100,000.00".
function steps.shown_chips(chips)
  local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, chips % 1000 // 10)
end

-- The chips on the main page are what the sandbox's wallet holds.
function steps.main_page_agrees()
  local me = sandbox.account {}
  wait_for_text("MainPage/Chips/Value", steps.shown_chips(me.chips))
  return me
end

-- No star of the sparkles below `glow` can reach the button `button`, both in the window `window`: the sparkles'
-- area grown by a star's half size and its drift over a life, in the window's units.
function steps.sparks_clear_of(window, glow, button)
  local root = window:match "[^/]+$"
  local target = layout_box(window, find(window .. "/" .. button))
  local systems = find_all(window .. "/" .. glow .. "/Sparkle*")
  assert(#systems > 0, "no sparkles below " .. glow)
  for _, system in ipairs(systems) do
    local x, y, at = 0, 0, system
    while at and at.name ~= root do
      x, y = x + at.localPosition[1], y + at.localPosition[2]
      at = at.parent
    end
    local area = field(system, "ParticleSystem", "area")
    local size, speed, life = field(system, "ParticleSystem", "size"), field(system, "ParticleSystem", "speed"),
      field(system, "ParticleSystem", "life")
    local reach = size[2] / 2 + speed[2] * life[2]
    local box = { x - area[1] / 2 - reach, y - area[2] / 2 - reach, x + area[1] / 2 + reach, y + area[2] / 2 + reach }
    if boxes_meet(box, target) then
      error(("the sparkles at (%.0f, %.0f) reach %s %s"):format(x, y, button, describe(target)), 2)
    end
  end
end

return steps
