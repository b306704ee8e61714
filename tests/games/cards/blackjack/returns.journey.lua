-- The table after a cut and after 3 s in the background, at each phase of a round (a bet placed, the own
-- turn, just after a double, the results): back at the table the stake, the hand and the chips are the
-- server's at once, the round plays on or shows how it ended, as the server has it. From the hand's end on,
-- the desk is tapped at every moment until a stake goes out: the one that the server takes shows and is
-- dealt to. The next round opens with nothing of the last left and the server's chips, and after the double
-- the lobby shows them too.
local steps = require "games.cards.blackjack.steps"
local common = require "games.cards.common.steps"
local card = steps.card
local JOIN = "MSGID_BLACKJACK_JOIN_REQ"
-- What the client logs of a join's answer.
local JOINED = ("协议号：%d"):format(id_number "MSGID_BLACKJACK_JOIN_RES")

-- The player's 10 and 6 stand against the banker's 10 and 7 and lose.
local STAND = { card(10), card(10, 1), card(6), card(7) }
-- The player's 5 and 6 double and draw a 9 to 20 against the banker's 10 and 7, and win twice the stake.
local DOUBLE = { card(5), card(10, 1), card(6), card(7), card(9) }

local function says(words) return shown "Dealer/Bubble" and text("Dealer/Label"):find(words, 1, true) ~= nil end
local function results() return says "results" end
local function shown_chips(chips)
  local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, chips % 1000 // 10)
end
local function result_picture() return field("Seat0/Points/Result", "Sprite", "spriteName") end

local PHASES = {
  -- Back while the bets are open, the desk is tapped at once and on until a second stake goes out.
  { name = "betting", cards = STAND, stake = "20.0", staked = 20000, points = "16", ends = "ico_bj_lose", won = 0,
    stake_back = true },
  { name = "the own turn", cards = STAND, stake = "10.0", staked = 10000, points = "16", ends = "ico_bj_lose", won = 0,
    reach = steps.turn },
  { name = "a double", cards = DOUBLE, stake = "20.0", staked = 20000, points = "20", ends = "ico_bj_win", won = 40000, lobby = true,
    back_picture = "blackjack/back-after-a-double", turn_over = true,
    reach = function()
      steps.act("Double", steps.DOUBLE)
      wait_for_text("Seat0/Bet/Label", "20.0", 5)
    end },
  -- Away while the banker plays: back after the cut to his turn, and after the background to the results.
  { name = "the banker's turn", cards = STAND, stake = "10.0", staked = 10000, points = "16", ends = "ico_bj_lose",
    won = 0, turn_over = true,
    reach = function()
      steps.act("Stand", steps.STAND)
      wait_until(function() return says "dealer plays" end, "the banker's turn", 10)
    end },
  -- Away for longer than the banker's turn and the results: back at a table that has rested since, which says
  -- that the hand ended and names no amount, for the join does not tell what it did and a gift of 50 came
  -- meanwhile.
  { name = "the banker's turn, for 8 s", cards = STAND, staked = 10000, won = 0, ways = { "background" }, away = 8,
    gift = 50000,
    ended_away = "The hand you left ended while you were away; your chips show what it brought.",
    reach = function()
      steps.act("Stand", steps.STAND)
      wait_until(function() return says "dealer plays" end, "the banker's turn", 10)
    end },
  { name = "the results", cards = STAND, staked = 10000, points = "16", ends = "ico_bj_lose", won = 0,
    picture = "blackjack/back-at-the-results",
    reach = function()
      steps.act("Stand", steps.STAND)
      wait_until(results, "the results", 30)
    end },
}

-- Taps the desk every quarter of a second until the server has taken a stake: a tap that no server could take
-- (one as the connection went) shows nothing once the table has joined again, and the one taken shows (with
-- what lay there already) and is dealt to; with `play`, the hand is played out.
local function stake_at_every_moment(case, shown_stake, play)
  local before = common.tap_until_staked("BlackJack/Desk", 40)
  expect(steps.chips_of_the_sandbox(), before - 10000, case .. ": one stake taken")
  wait_for_text("Seat0/Bet/Label", shown_stake, 5)
  wait_until(function() return count "mypokergrid/Poker_Model*" == 2 end, case .. ": the stake's cards", 20)
  expect({ text "Seat0/Bet/Label", text "Felt/MyChips/Count" }, { shown_stake, shown_chips(before - 10000) },
         case .. ": the stake dealt to")
  if not play then return end
  steps.turn()
  steps.act("Stand", steps.STAND)
  wait_until(results, case .. ": the stake's results", 30)
  wait(0.9)
  expect(result_picture(), "ico_bj_lose", case .. ": the stake's end")
  wait_for_text_containing("Dealer/Label", "Shuffling", 15)
end

steps.sit_down {}
wait_for_sent(JOIN)
for _, phase in ipairs(PHASES) do
  for _, way in ipairs(phase.ways or { "cut", "background" }) do
    local case = ("left by %s during %s"):format(way, phase.name)
    local before = steps.chips_of_the_sandbox()
    steps.round(phase.cards)
    wait_for_text("Seat0/Bet/Label", "10.0")
    if phase.reach then phase.reach() end
    local joins, joined = #sent(JOIN), #logged(JOINED)
    if phase.gift then sandbox.account { chips = steps.chips_of_the_sandbox() + phase.gift } end
    if way == "cut" then cut "BlackJack" else background(phase.away or 3) end
    if phase.stake_back then
      stake_at_every_moment(case, phase.stake, false)
      wait_for_text("Seat0/Points/Value", phase.points, 5)
    end
    wait_until(function() return #sent(JOIN) > joins end, case .. ": the join again", 15)
    wait_until(function() return #logged(JOINED) > joined end, case .. ": the join's answer", 10)
    frames(2)
    expect(text "Felt/MyChips/Count", shown_chips(steps.chips_of_the_sandbox()), case .. ": the chips, back")
    if phase.ended_away then
      expect({ count "mypokergrid/Poker_Model*", shown "Seat0/Bet" }, { 0, false }, case .. ": the hand, over")
      expect(toasts_told(phase.ended_away, 1), 1, case .. ": what the hand did")
      shot "blackjack/back-after-the-hand"
    elseif not results() then
      expect({ text "Seat0/Bet/Label", text "Seat0/Points/Value" }, { phase.stake, phase.points },
             case .. ": the stake and the hand, back")
      if phase.back_picture and way == "cut" then shot(phase.back_picture) end
      if phase.turn_over then
        expect(shown "BlackJack/Hit", false, case .. ": the buttons of a hand that is over")
      else
        steps.turn()
        steps.act("Stand", steps.STAND)
      end
      wait_until(results, case .. ": the results", 30)
      wait(0.9)
    end
    -- The hand shows how it ended, whether the table saw it end or came back to its end.
    if not phase.ended_away then expect({ text "Seat0/Points/Value", result_picture(), text "BankerPoints/Value", count "mypokergrid/Poker_Model*" },
           { phase.points, phase.ends, "17", tonumber(phase.points) == 20 and 3 or 2 }, case .. ": the hand's end") end
    -- Once the stake's chips have flown, the felt that a player comes back to.
    if phase.picture and way == "background" then
      wait(0.6)
      shot(phase.picture)
    end
    wait_until(function() return steps.chips_of_the_sandbox() == before - phase.staked + phase.won + (phase.gift or 0) end,
               case .. ": the server's pay-out", 10)
    steps.expect_chips_on_screen()
    sandbox.blackjack_deck { cards = STAND }
    stake_at_every_moment(case, "10.0", true)
    steps.wait_for_bets()
    expect(shown "Seat0/Bet", false, case .. ": the last round's bet")
    expect(shown "BlackJack/Hit", false, case .. ": the last round's buttons")
    expect(count "mypokergrid/Poker_Model*", 0, case .. ": the last round's cards")
    steps.expect_chips_on_screen()
    steps.expect_way_on(case)
    if phase.lobby then
      tap "BlackJack/Return"
      wait_for_scene("Lobby_Scene", 20)
      wait_for_text("MainPage/Chips/Value", shown_chips(steps.chips_of_the_sandbox()), 20)
      enter_game "BlackJack"
      wait_for "BlackJack/Seat0/Name"
    end
  end
end
