-- The five-elements machine in Chinese on a 20:9 screen: the bonus with its titles in Chinese, wood's three
-- pines and their gold board, and the pay table's three pages.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.FIVE)

language(40)
screen(1600, 720)
sandbox.slots_house { quiet = true }
steps.sit_down(steps.FIVE.room)

sandbox.slots { room = "SLOTO_FSZ", grid = grid({ 13, 2, 3, 4, 5 }, { 7, 1, 10, 5, 6 }, { 6, 7, 8, 1, 12 }),
                elements = { { 1, 2, 3 }, { 7, 7, 7 }, { 5, 6, 5 }, { 3, 4, 3 }, { 1, 2, 1 } } }
steps.spin()
wait_for(W .. "/Machine/Bonus/Roll", 20)
local bonus = find(W .. "/Machine/Bonus"):GetComponent "FiveElementsPanel"
wait_until(function() return bonus.Step == 2 end, "the wood step", 12)
shot "five/zh-bonus-wood-20x9"
wait_for(W .. "/Machine/Bonus/AllSame", 30)
local board = find(W .. "/Machine/Bonus/AllSame"):GetComponent "SpeciallSlotPanel"
expect(board.curElementID, 7)
wait_until(function() return board:Complete() end, "the board all in gold", 20)
shot "five/zh-gold-board-20x9"
steps.wait_for_idle(40)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

steps.pay_pages(3, "five/zh-pays-")
steps.wait_for_idle()
