-- What the video poker journeys share. Faces are 1 to 54, thirteen to a suit from the ace; 53 and 54 jokers.
local steps = {}

function steps.face(rank, suit) return (suit or 0) * 13 + rank end

steps.BET = "MSGID_VP_BET_REQ"
steps.DRAW = "MSGID_VP_EXCHANGECARD_REQ"
steps.COMPARE = "MSGID_VP_COMPARE_REQ"
steps.COLLECT = "MSGID_VP_COLLECT_REQ"

-- At the machine, with its help already seen, once the face-down cards have landed.
function steps.sit_down(options)
  options = options or {}
  preferences { videoPokerDesc = 1, doubleOrNothingDesc = 1 }
  sign_in_as_guest()
  if options.cards then sandbox.videopoker_deck { cards = options.cards } end
  if options.doubles then sandbox.videopoker_double { wins = options.doubles } end
  enter_game "VideoPoker"
  steps.wait_for_deal()
end

function steps.wait_for_deal()
  wait_for_text_containing("Videopoker/Tips", "then deal", 20)
  wait(0.5)
end

function steps.deal(chip)
  tap("Videopoker/Chip" .. (chip or 1))
  tap "Videopoker/Deal"
  wait_for_text_containing("Videopoker/Tips", "hold", 10)
  wait(0.8)
end

function steps.hold(...)
  for _, place in ipairs { ... } do
    tap("Videopoker/Hold" .. place .. "/Touch")
    wait(0.2)
  end
end

function steps.draw()
  tap "Videopoker/Deal"
  expect(wait_for_sent(steps.DRAW), {})
end

-- Double or nothing, once both cards have landed.
function steps.wait_for_pair()
  wait_for("Doubleornothing/PickLeft", 15)
  wait(1)
end

function steps.chips_of_the_sandbox() return sandbox.account {}.chips end

function steps.shown_chips(thousandths)
  local whole = tostring(thousandths // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return whole .. ".00"
end

-- The shared check of a way on: the player can deal or draw (DEAL, or DRAW, lit), and the chips shown are the
-- server's.
local app = require "app.steps"
function steps.can_play()
  if not field("Videopoker/Deal", "Button", "interactable") then return false, "DEAL is grey" end
  return touchable "Videopoker/Deal"
end
function steps.expect_way_on(case, within)
  app.expect_way_on(case, {
    act = steps.can_play,
    chips = function() return text "Ground/MyChips/Count", steps.shown_chips(steps.chips_of_the_sandbox()) end,
    within = within or 10,
  })
end

return steps
