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

-- The shared check of a way on, a round trip: the player plays on from where the machine is, DEAL (a bet of the
-- first chip), DRAW, or COLLECT a win offered to double; the request reaches the server, and its answer shows
-- (the cards dealt, the hand ended, the win collected). The hand that the check dealt or drew is then played
-- out to the next deal, a win collected, so that the machine is left at a deal as the check found it or where
-- the player had left it; the chips shown are the server's and hold.
local app = require "app.steps"
local function tips(words) return text("Videopoker/Tips"):find(words, 1, true) ~= nil end
local function at_deal() return tips "then deal" and field("Videopoker/Deal", "Button", "interactable") end
function steps.can_play()
  if not field("Videopoker/Deal", "Button", "interactable") then return false, "DEAL is grey" end
  return touchable "Videopoker/Deal"
end
local function way_on_act()
  if touchable "Doubleornothing/Help/RulesPanel/Close" then tap "Doubleornothing/Help/RulesPanel/Close" end
  if touchable "Doubleornothing/Collect" then
    tap "Doubleornothing/Collect"
    return { what = "a collect" }
  end
  local can, why = steps.can_play()
  if not can then return false, why end
  if at_deal() then
    tap "Videopoker/Chip1"
    tap "Videopoker/Deal"
    return { what = "a deal" }
  end
  if not tips "hold" then return false, ("neither a deal nor a draw: the tips read %q"):format(text "Videopoker/Tips") end
  tap "Videopoker/Deal"
  return { what = "a draw" }
end
-- A hand won opens double or nothing, with its rules on a player's first time: the rules closed and the win
-- collected, as a player who takes it.
local function collected()
  if touchable "Doubleornothing/Help/RulesPanel/Close" then tap "Doubleornothing/Help/RulesPanel/Close" end
  if touchable "Doubleornothing/Collect" then tap "Doubleornothing/Collect" end
end
local function answered(did)
  if did.what == "a deal" then return tips "hold", "no hand dealt" end
  collected()
  return at_deal(), "the hand has not ended"
end
-- To the next deal: the hand dealt drawn, a win collected.
local function played_out(_, what)
  wait_until(function()
    collected()
    if tips "hold" and steps.can_play() then tap "Videopoker/Deal" end
    return at_deal(), ("the tips read %q"):format(text "Videopoker/Tips")
  end, what .. ": the next deal", 20)
  wait_until(function()
    return text "Ground/MyChips/Count" == steps.shown_chips(steps.chips_of_the_sandbox())
  end, what .. ": the chips at the next deal", 5)
end
function steps.expect_way_on(case, within)
  return app.expect_way_on(case, {
    act = way_on_act,
    request = { steps.BET, steps.DRAW, steps.COLLECT },
    answered = answered,
    answer = 10,
    chips = function() return text "Ground/MyChips/Count", steps.shown_chips(steps.chips_of_the_sandbox()) end,
    within = within or 10,
    after = played_out,
  })
end

return steps
