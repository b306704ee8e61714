-- Start-up, for every journey.

local AWAKE = "the main script is awake"

-- How often start-up has reached the main script in this journey.
function start_ups() return #logged(AWAKE) end

-- Plays until start-up has run to its end once more, and the main script has opened the first window.
function wait_for_start_up(seconds)
  local before = start_ups()
  wait_until(function() return start_ups() > before end, "start-up to reach the main script", seconds)
end
