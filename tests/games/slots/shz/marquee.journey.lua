-- Shz's marquee from the lobby: a line of three axes wins a chance; the runner stops on a box whose
-- symbol three centre reels show, which pays; a cut connection brings the player back into the marquee with
-- its win so far; the next round stops on an exit box, spends the last chance and ends the bonus; the chips
-- then are the wallet's; then the lobby's kick. At 20:9.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.SHZ)
local MARY = W .. "/MarySlotPanel/"

sandbox.slots_house { quiet = true }
screen(1600, 720)
steps.sit_down(steps.SHZ.room)
local function panel() return find(W .. "/MarySlotPanel"):GetComponent "ShzMarySlotPanel" end

sandbox.slots { room = "OLSLOTO_SHZ", grid = grid({ 3, 4, 5, 6, 7 }, { 9, 9, 9, 1, 2 }, { 5, 6, 7, 8, 3 }) }
sandbox.shz { marquee = { 8, { 4, 7, 4, 4 } } }
steps.spin()
wait_for(W .. "/MaryEnterAnim", 15)
wait_for(MARY .. "Ring", 10)
wait_for_text(MARY .. "Centre/Times", "x1")
expect(steps.machine():InBonus(), true)
-- Box 8 shows 4, and so do three centre reels: 20 × 70 × the total bet of 0.90.
wait_for_text(MARY .. "WinPanel/WinLabel/valueTxt", "1,260.00", 15)
expect(shown(MARY .. "WinPanel/ResultList0/Win"), true)
expect(shown(MARY .. "WinPanel/ResultList1/Win"), false)
expect(shown(MARY .. "WinPanel/TipLightList/Lit4"), true)
expect(panel():TailLength(), 1)
shot "shz/marquee-paid"
local function spin_on()
  return shown(W .. "/Bottom/Controls/Spin/SpinButton") and find(W .. "/Bottom/Controls/Spin/SpinButton"):GetComponent("Button").interactable
end
expect(spin_on(), false)

-- Cut while the next round is asked for: the room is entered again, and so is the marquee, from its win.
local entered = #sent(steps.ENTER)
cut "Slots"
wait_until(function() return #sent(steps.ENTER) > entered end, "the room entered again", 30)
wait_for_text(MARY .. "WinPanel/WinLabel/valueTxt", "1,260.00", 15)
wait_for_text(MARY .. "WinPanel/ScoreLabel/valueTxt", steps.shown_chips(steps.chips_of_the_sandbox() - 1260000), 5)
expect(spin_on(), false)
sandbox.shz { marquee = { 7, { 2, 3, 5, 6 } } }
wait_for_text(MARY .. "Centre/Times", "x0", 15)
shot "shz/marquee-exit"
wait_for_gone(MARY .. "Ring", 10)
steps.wait_for_idle(10)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
shot "shz/after-marquee"

-- The lobby's kick takes the player back.
push("Slots", "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
wait_for_scene "Lobby_Scene"
