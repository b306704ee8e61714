-- What the wallet journeys share.
local signin = require "lobby.signin.steps"

local steps = { toast = signin.toast, last = signin.last, kick = signin.kick }

function steps.look(name)
  wait(0.4)
  shot("wallet/" .. name)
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

return steps
