-- The machine after a cut and after 3 s in the background, with the cards dealt and while a win is doubled:
-- the hand or the double-up comes back as the server keeps it, the win collected is the server's, and the
-- next deal opens with nothing of the last hand left. From the collect until the next deal, the settled hand
-- stays settled: its held cards raised, DRAW grey, no tip to hold, and a tap on it sends nothing.
local steps = require "games.cards.videopoker.steps"
local face = steps.face
local JOIN = "MSGID_VP_JOIN_REQ"
-- Three kings once the two held draw three more.
local KINGS = { face(13), face(13, 1), face(4), face(7, 2), face(11, 3), face(13, 2), face(2), face(3) }

local function raised()
  -- A held card lies above the others.
  local function height(i)
    local at = find("Card" .. i).localPosition
    return at.y or at[2]
  end
  local held = {}
  for i = 1, 5 do held[i] = height(i) > height(5) + 1 end
  return held
end

-- Every frame from the collect until the next deal opens, with a tap on DRAW half-way.
local function expect_settled_until_the_deal(case)
  local draws, laid = #sent(steps.DRAW), nil
  for frame = 1, 150 do
    laid = laid or (shown "Card1" and frame or nil)
    if text("Videopoker/Tips"):find("then deal", 1, true) then break end
    -- The hand shows again once the double-up has closed, and is collected 0.6 s later.
    local showing = laid and frame - laid <= 30
    expect({ tip = text("Videopoker/Tips"):find("hold", 1, true) ~= nil,
             draw = field("Videopoker/Deal", "Button", "interactable"), held = showing and raised() or nil },
           { tip = false, draw = false, held = showing and { true, true, false, false, false } or nil },
           ("%s: the settled hand, %d frames after the collect"):format(case, frame))
    if laid and frame == laid + 10 then
      local box = screen_extent "Videopoker/Deal"
      tap_at((box[1] + box[3]) / 2, (box[2] + box[4]) / 2)
    end
    frames(1)
  end
  expect(#sent(steps.DRAW), draws, case .. ": a draw asked for a hand that is over")
end

steps.sit_down {}
wait_for_sent(JOIN)
for _, phase in ipairs { "the deal", "the double-up" } do
  for _, way in ipairs { "cut", "background" } do
    local case = ("left by %s during %s"):format(way, phase)
    sandbox.videopoker_deck { cards = KINGS }
    sandbox.videopoker_double { wins = { true } }
    steps.deal(1)
    local function leave()
      local joins = #sent(JOIN)
      if way == "cut" then cut "VideoPoker" else background(3) end
      wait_until(function() return #sent(JOIN) > joins end, case .. ": the join again", 15)
    end
    if phase == "the deal" then
      leave()
      wait_for_text_containing("Videopoker/Tips", "hold", 10)
      wait(0.5)
      wait_for_text("Ground/MyChips/Count", steps.shown_chips(steps.chips_of_the_sandbox()), 5)
    end
    steps.hold(1, 2)
    steps.draw()
    steps.wait_for_pair()
    if phase == "the double-up" then
      leave()
      steps.wait_for_pair()
    end
    tap "Doubleornothing/Collect"
    wait_for_sent(steps.COLLECT)
    expect_settled_until_the_deal(case)
    steps.wait_for_deal()
    expect(shown "Doubleornothing/PickLeft", false, case .. ": the double-up")
    expect(shown "Videopoker/Hold1/Sign", false, case .. ": the last hand's holds")
    wait_for_text("Ground/MyChips/Count", steps.shown_chips(steps.chips_of_the_sandbox()), 5)
    steps.expect_way_on(case)
  end
end
