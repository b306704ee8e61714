-- What the social journeys share.
local signin = require "lobby.signin.steps"

local steps = { toast = signin.toast, last = signin.last, kick = signin.kick }

function steps.look(name)
  wait(0.4)
  shot("social/" .. name)
end

-- Plays until the dot is as wanted.
function steps.dot(path, lit) (lit and wait_for or wait_for_gone)(path, 2) end

function steps.last_device_call()
  local calls = device_calls()
  return calls[#calls]
end

return steps
