-- Values that cannot be, as a faulty server tells them at the table: a card outside the pack, a card for the
-- other side, a place or a seat that the table has not, each told just before the server's real message in a
-- round of its own, and one with nothing after it: the message is refused whole and logged, and the table
-- plays on. And first cards that name no side, which the message allows (their ids name it): the server tells
-- them so for a round, and the table takes them.
local baccarat = require "games.cards.baccarat.steps"
local shoe_rows = require "games.cards.common.shoe_rows"
local taken, alone = shoe_rows.taken, shoe_rows.alone

preferences { BaccaratDesc = 1 }
sign_in_as_guest()

local function own_id() return sandbox.account {}.id end

local bcard = baccarat.card
-- The player's four and five, nine, beat the banker's two and three.
local NATURAL = { bcard(4), bcard(2, 2), bcard(5, 1), bcard(3, 3) }
-- The player's 2 and 3 draw a 4 to nine against the banker's standing seven.
local THIRD = { bcard(2), bcard(3, 1), bcard(3, 2), bcard(4, 3), bcard(4, 1) }
local DEAL, THIRD_CARD = "MSGID_BJL_ROOM_FAPAI_RES", "MSGID_BJL_ROOM_BUPAI_RES"

local function baccarat_cards()
  return count "Baccarat/Cards/CardTable/Player*" + count "Baccarat/Cards/CardTable/Banker*"
end

-- A payout that cannot be in the server's own place, nothing after it: refused and logged, and the room asked
-- where the table stands, so that the chips shown are the server's by the next betting.
local WIN = "MSGID_BJL_ROOM_WINCHIPS_RES"
local function payout(body)
  return function(case, row, shoe)
    shoe.round(row)
    local refused = #logged "cannot be"
    local joins = #sent(baccarat.JOIN)
    spoil_next("Baccarat", WIN, type(body) == "function" and body() or body)
    wait_until(function() return #logged "cannot be" > refused end, case .. ": refused and logged", 60)
    wait_until(function() return #sent(baccarat.JOIN) > joins end, case .. ": the room asked", 5)
    baccarat.expect_chips_on_screen()
  end
end
local function won(area, amount) return { iPlayerID = own_id(), stChips = { iLongValue = amount }, iChipsType = area } end

local BACCARAT = {
  game = "Baccarat",
  enter = function()
    sandbox.baccarat { idle = false }
    enter_game "Baccarat"
    wait_for "Baccarat/Seat1/Name"
  end,
  at = {
    bets = baccarat.wait_for_bets,
    close = baccarat.wait_for_close,
    squeeze = function()
      wait_until(function() return baccarat.table_says "curGameStateType" == 1 end, "the squeeze", 40)
    end,
  },
  round = function(row)
    baccarat.round(row.cards or NATURAL)
    row.before = baccarat.chips_of_the_sandbox()
    baccarat.bet(baccarat.PLAYER, 2, 1, true)
    wait_for_text("Baccarat/Figures2/Own", "10.0")
  end,
  check = function(row, case)
    local cards = row.cards or NATURAL
    wait_until(function() return #(baccarat.table_says "currentResult" or {}) > 0 end, case .. ": the result", 60)
    expect(baccarat_cards(), #cards, case .. ": the cards on the table")
    wait(3)
    expect(field("Baccarat/PlayerPoints", "Sprite", "spriteName"), "text_player_9", case .. ": the player's points")
    expect(field("Baccarat/BankerPoints", "Sprite", "spriteName"),
           cards == NATURAL and "text_banker_5" or "text_banker_7", case .. ": the banker's points")
    expect(baccarat.table_says "currentResult", { baccarat.PLAYER }, case .. ": the result")
    expect(baccarat.chips_of_the_sandbox(), row.before + 10000, case .. ": the win")
    baccarat.expect_chips_on_screen()
    baccarat.wait_for_ready()
  end,
  rows = {
    { "a face of 60", at = "close", { DEAL, { iCardId = 1, iPaiMian = 60, iWho = 1 } } },
    { "a face of 0", at = "close", { DEAL, { iCardId = 1, iPaiMian = 0, iWho = 1 } } },
    { "a face of -1", at = "close", { DEAL, { iCardId = 3, iPaiMian = -1, iWho = 1 } } },
    { "the player's first card for the banker", at = "close", { DEAL, { iCardId = 1, iPaiMian = 7, iWho = 2 } } },
    { "a place that the hand has not", at = "close", { DEAL, { iCardId = 9, iPaiMian = 7, iWho = 1 } } },
    { "a third card of 60", cards = THIRD, at = "squeeze", { THIRD_CARD, { iCardId = 5, iPaiMian = 60, iWho = 1 } } },
    { "a third card for no side", cards = THIRD, at = "squeeze", { THIRD_CARD, { iCardId = 5, iPaiMian = 9, iWho = 3 } } },
    { "the first cards told for no side", play = taken("baccarat", { sideless = true }, { sideless = false }) },
    { "a face of 60 with nothing after it", play = alone("bets", DEAL, { iCardId = 2, iPaiMian = 60, iWho = 2 }) },
    { "a payout on an area that the table has not, with no own total",
      play = payout(function() return { astChips = { won(9, 20000) } } end) },
    { "a payout whose own total is below nothing",
      play = payout(function() return { astChips = { won(baccarat.PLAYER, 20000) }, stMyTotalChips = { iLongValue = -5 } } end) },
    { "a payout of less than nothing",
      play = payout(function()
        return { astChips = { won(baccarat.PLAYER, -20000) }, stMyTotalChips = { iLongValue = baccarat.chips_of_the_sandbox() } }
      end) },
    {
      "a seat that the table has not",
      play = function(case)
        baccarat.wait_for_bets()
        local name = text "Baccarat/Seat1/Name"
        push("Baccarat", "MSGID_BJL_ROOM_CHANGESEAT_RES", { iResultId = 10000, iPlayerID = own_id(), iSeatID = 99 })
        frames(10)
        expect({ shown "Baccarat/Seat1/Plate", text "Baccarat/Seat1/Name" }, { true, name }, case .. ": the own seat")
        -- The server's real move shows.
        tap "Baccarat/Seat2"
        expect(wait_for_sent(baccarat.SEAT), { iPlayerID = own_id(), iSeatID = 2 })
        wait_for_text("Baccarat/Seat2/Name", name, 10)
        expect(shown "Baccarat/Seat1/Plate", false, case .. ": the seat left")
      end,
    },
  },
  way_on = baccarat.expect_way_on,
  leave = function() tap "Baccarat/Return" end,
}

shoe_rows.run(BACCARAT)
