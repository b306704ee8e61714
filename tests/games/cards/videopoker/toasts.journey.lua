-- What the machine says in passing stands clear of its cards, holds, tips and buttons at every shape: a bet
-- that the server refuses before the deal, and a toast while the cards wait to be held.
local steps = require "games.cards.videopoker.steps"

local SHAPES = { { 1024, 768, "4x3" }, { 1334, 750, "16x9" }, { 1600, 720, "20x9" } }
local TOO_POOR = "Not enough chips. Please top up."

steps.sit_down()
local chips = steps.chips_of_the_sandbox()
for _, shape in ipairs(SHAPES) do
  screen(shape[1], shape[2])
  wait(0.5)
  sandbox.account { chips = 5000 }
  tap "Videopoker/Deal"
  wait_for_text_containing("OperaAlert", TOO_POOR)
  wait(0.3)
  shot("videopoker/refused-" .. shape[3])
  toast_covers_nothing(TOO_POOR, "Videopoker")
  sandbox.account { chips = chips }
  steps.wait_for_deal()
end

-- A refusal that arrives late, while the cards wait to be held, answers no bet and says nothing; a toast that
-- comes then, such as the lobby's, stands clear of them too.
steps.deal(1)
steps.hold(2)
push("VideoPoker", "MSGID_VP_BET_RES", { iResultId = 10018 })
expect(toasts_told(TOO_POOR, 2), 0)
for _, shape in ipairs(SHAPES) do
  screen(shape[1], shape[2])
  wait(0.5)
  in_client "Hall.UIManager.ShowAlert(Hall.LanUtil.getValue(10018))"
  wait_for_text_containing("OperaAlert", TOO_POOR)
  wait(0.3)
  shot("videopoker/refused-holding-" .. shape[3])
  toast_covers_nothing(TOO_POOR, "Videopoker")
end
