-- A drawn hand that pays nothing says so, and stays in sight for two seconds before the cards are collected and
-- the next deal is offered, at a 4:3 and a 20:9 screen.
local steps = require "games.cards.videopoker.steps"
local face = steps.face

local NO_WIN = "No win this time."
screen(1024, 768)
steps.sit_down { cards = { face(2), face(5, 1), face(9, 2), face(12, 3), face(7), face(10, 1), face(4, 2), face(13, 3) } }
steps.deal(1)
steps.hold(1, 2)
steps.draw()
wait_for_text("Videopoker/Tips", NO_WIN, 5)
local told = now()
wait(0.6)
shot "videopoker/no-win-4x3"
screen(1600, 720)
wait(0.5)
shot "videopoker/no-win-20x9"
expect(text "Videopoker/Tips", NO_WIN)
steps.wait_for_deal()
expect(now() - told >= 2, true)
