-- What the progression journeys share.
local signin = require "lobby.signin.steps"

local steps = { toast = signin.toast, last = signin.last }

function steps.look(name)
  wait(0.4)
  shot("profile/" .. name)
end

-- A board's page as the gate would send it: `count` made-up players from place `first` on.
function steps.page(board, page, count, first, extra)
  local rows = {}
  for i = 1, count do
    local place = (first or 1) + i - 1
    rows[i] = { iranking = place, iusrid = 800000 + place, sznickname = "P" .. place, szUserHead = "2",
                iUserVIPLevel = 1, stUserChips = { iLongValue = 1000 }, stprofits = { iLongValue = place * 1000 },
                irankChange = 0 }
  end
  for key, value in pairs(extra or {}) do rows[key] = value end
  return { iResultId = 10000, iRankType = board, iPage = page, astRankinglist = rows }
end

-- As the settings window changes it.
function steps.switch_language(number)
  in_client(("Hall.LanguageSetting.LanguageSelect = %d\nHall.AppFacade.SendNotification('TAB_LANGUAGE')"):format(number))
  frames(2)
end

return steps
