-- The table after a cut and after 3 s in the background, at each phase of a deal (the bids, the doubles, the
-- plays, in the frame after the last play, the settlement): the hand and the turn are the server's, the deal
-- plays on to its end, the table says what a deal that ended meanwhile did, and after each return the player
-- can act and leave, and the chips are the server's.
local steps = require "games.cards.landlord.steps"
local common = require "games.cards.common.steps"
local cards = steps.cards
local JOIN = "MSGID_LANDLORDS_JOIN_ROOM"

local deal = steps.sure_deal()

local function leave(way, case)
  local joins = #sent(JOIN)
  if way == "cut" then cut "FightLandlord" else background(3) end
  wait_until(function() return #sent(JOIN) > joins end, case .. ": the join again", 20)
  wait_for_sent(steps.ROOM_DATA, 10)
  wait(0.5)
end

-- The way on acts with the move that the deal takes next; the deal's script then takes the moves after it.
local FIRST = cards("3 4 5 6 7 8 9 10 J Q K A")
local done = {}
local function way_on(case, within, next)
  local did = steps.expect_way_on(case, within, next)
  done[did.kind] = true
end
local function expect_hand(cards_held, case)
  wait_until(function() return count "Seat0/Hand/*" == cards_held, ("%d cards"):format(count "Seat0/Hand/*") end,
             ("%s: %d cards in the hand"):format(case, cards_held), 3)
end
-- The deal's move, unless the way on made it.
local function move(kind, make)
  if done[kind] then
    done[kind] = nil
  else
    make()
  end
end

steps.sit_down { first = 0, deals = { deal } }
for _, phase in ipairs { "bids", "doubles", "plays", "last play", "settlement" } do
  for _, way in ipairs { "cut", "background" } do
    local case = ("left by %s during the %s"):format(way, phase)
    if not done.bid then steps.wait_for_bid() end
    if phase == "bids" then
      leave(way, case)
      way_on(case, nil, { bid = 3 })
    end
    move("bid", function() tap "BidBar/Bid3" end)
    wait_for("DoubleBar/Double", 10)
    expect_hand(20, case .. ": the landlord's hand")
    if phase == "doubles" then
      -- The seat left offline may have been doubled for by the server meanwhile; where it was, the seat's play
      -- waits for the doubling's time to run out, and the act is the deal's first play.
      leave(way, case)
      way_on(case, 15, { play = FIRST })
      expect_hand(done.play and 8 or 20, case)
    end
    move("double", function()
      if shown "DoubleBar/NoDouble" then tap "DoubleBar/NoDouble" end
    end)
    if not done.play then steps.wait_for_play() end
    if phase == "plays" then
      leave(way, case)
      way_on(case, nil, { play = FIRST })
      expect_hand(8, case)
    end
    move("play", function() steps.play(FIRST) end)
    steps.play(cards("2 2 2 2"))
    steps.play { 501, 502 }
    if phase == "last play" then
      -- The spring's last play goes out, and the table is gone before its settlement comes: back at the
      -- table, the deal's end is told, from the server's figures of it.
      steps.wait_for_play()
      wait(0.3)
      steps.select { 203, 303 }
      wait_for_gone("PlayBar/PlayCover", 5)
      local before = steps.chips_of_the_sandbox()
      sandbox.landlord_deal(deal)
      tap "PlayBar/Play"
      wait_for_sent(steps.PLAY)
      leave(way, case)
      local brought = steps.chips_of_the_sandbox() - before
      expect(brought > 0, true, case .. ": the spring won at the server")
      local told = ("The deal that ended while you were away won %s; it is in your chips."):format(
        common.shown_chips(brought))
      wait_until(function() return shown "Settlement/Continue" or #logged(told) > 0 end,
                 case .. ": what the deal did", 5)
      if shown "Settlement/Continue" then
        -- The settlement names the players of the deal, and the seats show them beside it.
        local seated, plates = {}, {}
        for seat = 0, 2 do
          local plate = ("Seat%d%s/Plate"):format(seat, seat == 0 and "/Info" or "")
          if shown(plate .. "/Name") then
            seated[text(plate .. "/Name")] = text(plate .. "/Chips")
            table.insert(plates, ("%q %s"):format(text(plate .. "/Name"), text(plate .. "/Chips")))
          end
        end
        for row = 1, 3 do
          local name = text(("Settlement/Row%d/nickNameList"):format(row))
          expect(seated[name] ~= nil and seated[name] ~= "0", true,
                 ("%s: %q of the settlement on a seat (the seats: %s)"):format(case, name, table.concat(plates, ", ")))
        end
      end
      if way == "cut" then shot "landlord/back-after-the-spring" end
      -- The next deal after the settlement, or the next deal's bid where the end was told in words.
      way_on(case, nil, { bid = 3 })
      done.continue = nil
      goto next
    end
    steps.play { 203, 303 }
    wait_for("Settlement/Continue", 15)
    steps.expect_chips_on_screen()
    sandbox.landlord_deal(deal)
    if phase == "settlement" then
      -- Back at a deal that is over, the table shows the server's chips and its next deal, or the
      -- settlement's countdown has taken the player to the lobby, which shows them.
      leave(way, case)
      wait_until(function()
        return scene() == "Lobby_Scene" or touchable "Settlement/Continue" or shown "BidBar/Bid0"
      end, case .. ": the next deal or the lobby", 40)
      if scene() == "Lobby_Scene" then
        wait_for_lobby()
        local chips = steps.chips_of_the_sandbox()
        local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
        wait_for_text("MainPage/Chips/Value", ("%s.%02d"):format(whole, chips % 1000 // 10), 5)
        enter_game "FightLandlord"
        wait_for("Seat0/Info/Plate/Name", 20)
      else
        steps.expect_chips_on_screen()
      end
      -- The next deal after the settlement, or its bid.
      way_on(case, 20, { bid = 3 })
      done.continue = nil
    else
      tap "Settlement/Continue"
    end
    ::next::
  end
end
-- The deal that the last way on bid for: played out, and the next one.
if done.bid then
  done.bid = nil
  wait_for("DoubleBar/NoDouble", 10)
  tap "DoubleBar/NoDouble"
  steps.play_out()
  tap "Settlement/Continue"
end
steps.wait_for_bid(30)
expect(count "Seat0/Hand/*", 17)

-- Back in the own bid, and then a deal that nobody bids for, as it stands and after a cut or the background:
-- back in the bid the seats show the room's plates, badges and clocks (no landlord yet, so no badge; no bid
-- yet, so no plate; the own clock alone), and the deal dealt again is the next deal, taken as it comes: its
-- bid opens afresh, every bid on offer, and nothing of the passed deal shows.
local function seat_part(seat, part) return ("Seat%d/%s%s"):format(seat, seat == 0 and part == "Identity" and "Info/" or "", part) end
local function seats_showing(part)
  local n = 0
  for seat = 0, 2 do
    if shown(seat_part(seat, part)) then n = n + 1 end
  end
  return n
end
local function bids_on_offer()
  local offered = {}
  for n = 1, 3 do offered[n] = field("BidBar/Bid" .. n, "Sprite", "color")[1] > 0.9 end
  return offered
end
local function table_now()
  return { badges = seats_showing "Identity", plates = seats_showing "Status", clocks = seats_showing "Clock" }
end
local NOTHING_YET = { badges = 0, plates = 0, clocks = 1 }
for _, way in ipairs { "none", "cut", "background" } do
  local case = way == "none" and "a deal that nobody bids for" or ("back in the own bid after a %s, and a deal that nobody bids for"):format(way)
  local warned = #logged "a deal's start while a deal plays" + #logged "bid or double told again"
  steps.wait_for_bid()
  if way ~= "none" then
    leave(way, case)
    steps.wait_for_bid()
    wait(0.5)
    expect(table_now(), NOTHING_YET, case .. ": back in the bid")
  end
  local operated = #sent(steps.OPERATE)
  tap "BidBar/Bid0"
  wait_until(function() return #sent(steps.OPERATE) > operated end, case .. ": the own bid", 5)
  expect(sent(steps.OPERATE)[operated + 1], { robOperate = 0 }, case .. ": the own bid")
  wait_for_gone("BidBar/Bid0", 5)
  steps.wait_for_bid()
  wait(0.5)
  expect({ table_now(), bids_on_offer(), count "Seat0/Hand/*" }, { NOTHING_YET, { true, true, true }, 17 },
         case .. ": the deal dealt again")
  expect(#logged "a deal's start while a deal plays" + #logged "bid or double told again" - warned, 0,
         case .. ": what the table refused")
end
