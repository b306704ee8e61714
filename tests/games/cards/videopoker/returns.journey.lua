-- The machine after a cut and after 3 s in the background, with the cards dealt and while a win is doubled:
-- the hand or the double-up comes back as the server keeps it, the win collected is the server's, and the
-- next deal opens with nothing of the last hand left.
local steps = require "games.cards.videopoker.steps"
local face = steps.face
local JOIN = "MSGID_VP_JOIN_REQ"
-- Three kings once the two held draw three more.
local KINGS = { face(13), face(13, 1), face(4), face(7, 2), face(11, 3), face(13, 2), face(2), face(3) }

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
    steps.wait_for_deal()
    expect(shown "Doubleornothing/PickLeft", false, case .. ": the double-up")
    expect(shown "Videopoker/Hold1/Sign", false, case .. ": the last hand's holds")
    wait_for_text("Ground/MyChips/Count", steps.shown_chips(steps.chips_of_the_sandbox()), 5)
  end
end
