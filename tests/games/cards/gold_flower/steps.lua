-- What the three-card journeys share. A card is 1 to 52, thirteen to a suit with the ace first and the king
-- last; `steps.card "Q" (2)` is the queen of the third suit, counting suits from 0.
local app = require "app.steps"
local common = require "games.cards.common.steps"
local steps = {}

steps.ADD = "MSGID_GOLDFLOWER_ADD_SCORE"
steps.COMPARE = "MSGID_GOLDFLOWER_COMPARE_POKER"
steps.GIVE_UP = "MSGID_GOLDFLOWER_GIVE_UP"
steps.LOOK = "MSGID_GOLDFLOWER_LOOK_CART"
steps.EXIT = "MSGID_GOLDFLOWER_EXIT_ROOM"
steps.JOIN = "MSGID_GOLDFLOWER_JOIN_ROOM"

local VALUES = { A = 1, J = 11, Q = 12, K = 13 }

function steps.card(value, suit) return (suit or 0) * 13 + (VALUES[value] or tonumber(value)) end

-- Three cards by value and suit: steps.hand "A0 A1 A2".
function steps.hand(words)
  local cards = {}
  for value, suit in words:gmatch "(%w-)(%d)%f[%s%z]" do table.insert(cards, steps.card(value, tonumber(suit))) end
  return cards
end

-- At a table of the given room, with the house's manners and the next hands laid; the own player is seat 0
-- and the banker unless told otherwise.
function steps.sit_down(options)
  options = options or {}
  if not options.signed_in then sign_in_as_guest() end
  if options.chips then sandbox.account { chips = options.chips } end
  if options.level then
    -- The lobby learns the new level when it signs in again.
    sandbox.account { level = options.level }
    restart()
    sign_in_as_guest()
  end
  sandbox.gold_flower { house = options.house or 2, banker = options.banker or 0, think = options.think or 0.8,
                        wait = options.wait or 3, follow = options.follow or 1 }
  for _, hands in ipairs(options.deals or {}) do sandbox.gold_flower_deal { hands = hands } end
  for seat, moves in pairs(options.moves or {}) do sandbox.gold_flower_moves { seat = seat, moves = moves } end
  enter_game("GoldFlower", options.room)
  wait_for("PlayerPanel/Player4/Plate/NickName", 20)
end

-- Whether a tap would reach it now, as true or false.
function steps.can_tap(path) return touchable(path) and true or false end

-- What the four raise chips read.
function steps.chip_labels()
  local labels = {}
  for n = 1, 4 do labels[n] = text(("BottomPanel/ChipBtn/chip%dBtn/Text"):format(n)) end
  return labels
end

function steps.chips_of_the_sandbox() return sandbox.account {}.chips end

-- The own chips as the seat shows them, "1,234.50".
function steps.expect_chips_on_screen()
  local chips = steps.chips_of_the_sandbox()
  local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  wait_for_text("PlayerPanel/Player4/Plate/TotalMoney", ("%s.%02d"):format(whole, chips % 1000 // 10))
end

-- The own turn: the follow button is up and may be pressed.
function steps.wait_for_turn(seconds)
  wait_until(function() return touchable "BottomPanel/followBtn" end, "the own turn", seconds or 30)
  wait(0.3)
end

-- Taps an action of the own turn, and waits for the bar to go down.
function steps.act(path)
  tap(path)
  wait_until(function() return not touchable "BottomPanel/followBtn" end, "the bar to go down", 10)
end

-- Follows on the own turn, and checks what went out.
function steps.follow(score)
  steps.wait_for_turn()
  steps.act "BottomPanel/followBtn"
  local sent = wait_for_sent(steps.ADD)
  expect(sent.wAddTag, 2)
  if score then expect(sent.lScore, score) end
  return sent
end

function steps.wait_for_game_over(seconds) wait_for("EndPanel/RestartBtn", seconds or 60) end

-- Against the house's follows, at a table laid with `hand "A0 A1 K2", hand "20 51 92"`: a raise, a look, a
-- second raise and a comparison, each growing the pot and the own stake once; with `to_vs`, it ends as the
-- comparison shows, before the game's end.
function steps.raise_look_raise_compare(to_vs)
  steps.wait_for_turn(20)
  steps.act "BottomPanel/ChipBtn/chip1Btn"
  steps.wait_for_turn()
  tap "BottomPanel/SeePokerBtn"
  wait_for("PlayerPanel/Player4/ScoreAndPoker/Lab/PokerName", 5)
  steps.act "BottomPanel/ChipBtn/chip2Btn"
  wait(1)
  -- The antes of 1, the own 2 and 10 and the house's follow of 2 between them.
  expect(text "CenterPanel/AllBetNum/Num", "16")
  expect(field("PlayerPanel/Player4", "GoldFlowerPlayer", "TotalBet"), 13)
  steps.wait_for_turn()
  tap "BottomPanel/ComparePokerBtn"
  wait_for("ComparePanel/TipBoard", 5)
  wait(0.6)
  tap "PlayerPanel/Player0/SendCompare"
  wait_for("ComparePanel/Vs", 5)
  if to_vs then return end
  wait(1)
  -- The house's follow of 5 and the comparison's 10.
  expect(text "CenterPanel/AllBetNum/Num", "31")
  expect(field("PlayerPanel/Player4", "GoldFlowerPlayer", "TotalBet"), 23)
  steps.wait_for_game_over(20)
end

-- Whether the player can act now: a move of the own turn, or the next game after the last one's end.
function steps.can_act()
  return app.any_touchable({ "BottomPanel/followBtn", "EndPanel/RestartBtn" },
    "no move of the own turn and no next game can be touched")
end

-- The own chips as the seat shows them, and the server's.
function steps.chips_shown_and_held()
  return text "PlayerPanel/Player4/Plate/TotalMoney", common.shown_chips(steps.chips_of_the_sandbox())
end

local OWN = "PlayerPanel/Player4"
local function own_stake() return field(OWN, "GoldFlowerPlayer", "TotalBet") end

-- The way on's act: in the own turn a follow, or a give-up where `next.give_up` asks for one, as a journey that
-- scripts its game ends it there; after a game's end, the next game.
local function way_on_act(next)
  return function()
    if touchable "EndPanel/RestartBtn" then
      local did = { what = "the next game", joined = told(steps.JOIN) }
      tap "EndPanel/RestartBtn"
      return did
    end
    if touchable "BottomPanel/followBtn" then
      if next.give_up then
        tap "BottomPanel/GiveUpBtn"
        return { what = "a give-up", gave_up = true }
      end
      local did = { what = "a follow", stake = own_stake() }
      tap "BottomPanel/followBtn"
      return did
    end
    return steps.can_act()
  end
end

local function answered(did)
  if did.joined then return told(steps.JOIN) > did.joined, "the join of the next game is not answered" end
  if did.gave_up then
    return field(OWN, "GoldFlowerPlayer", "isGiveUpPoker") == true, "the seat shows no give-up"
  end
  return own_stake() > did.stake, ("the own stake reads %s, %s before"):format(describe(own_stake()), did.stake)
end

-- Back at a table: within `within` seconds (45: the game under way, the next one's wait and deal, and the house
-- players' turns before the own included) the player can leave and acts (`next` as above), its request reaches
-- the server, its answer shows, and the seat keeps to the server's chips. `after` plays on from what the act
-- did. Gives what it did.
function steps.expect_way_on(case, within, next)
  next = next or {}
  return app.expect_way_on(case, {
    act = way_on_act(next),
    request = { steps.ADD, steps.GIVE_UP, steps.JOIN },
    answered = answered,
    chips = steps.chips_shown_and_held,
    within = within or 45,
    after = next.after,
  })
end

return steps
