-- A small catch's tip stands clear of the coins that jump over the seats: on a 16:9 phone, beside the menu rather
-- than over the player's own coins, with the catch's prompt over the coins' amounts; at 4:3 in the middle, where a
-- neighbour's coin and the player's own leave it no room, not at all.
local steps = require "games.fishing.newjinchan.steps"
local WINDOW = "NewJinChanWindow"

-- Whether the small tip of that seat keeps clear of every coin that shows, by the tip's and the coins' sizes.
local function clear_of_coins(seat)
  local tip = find(WINDOW .. "/Seat" .. seat .. "/SmallFish")
  if not tip then return true end
  local row = find(WINDOW .. "/Seat" .. seat .. "/Coins")
  local holder = find(WINDOW .. "/Seat" .. seat)
  -- World units to the template's own, from how far the coins' row lies beside its seat.
  local scale = math.abs((row.position[1] - holder.position[1]) / row.localPosition[1])
  for _, coin in ipairs(find_all(WINDOW .. "/Seat*/Coins/Slot*")) do
    local apart = { math.abs(coin.position[1] - tip.position[1]), math.abs(coin.position[2] - tip.position[2]) }
    if apart[1] < (72 + 56) * scale and apart[2] < (39 + 44) * scale then return false, coin.path end
  end
  return true
end

-- Of 81 times the shot, whose coins jump side by side.
local function small_catch(player, seat, at)
  local _, gid = steps.place(steps.MOONLET, at[1], at[2])
  push("NewJinChan", "MSGID_CATCHFISH_DELETE_FISH_RES", { iPlayerID = player, listCatch = { { fishGID = gid, getChip = 8100 } } })
end

screen(1334, 750)
sign_in_as_guest()
steps.sit_at(0)
small_catch(sandbox.account {}.id, 0, { 600, 420 })
wait_until(function() return count(WINDOW .. "/Seat0/Coins/Slot*") >= 2 end, "two coins", 3)
assert(shown(WINDOW .. "/Seat0/SmallFish"), "the small tip is left out")
assert(clear_of_coins(0))
shot "newjinchan/small-tip-beside-menu"
-- The prompt of the catch stands over the amounts that land on the coins.
wait_until(function() return count(WINDOW .. "/Seat0/Coins/Slot*/Image") >= 2 end, "the coins' amounts", 3)
local prompt = find(WINDOW .. "/Seat0/Prompt*")
local row, holder = find(WINDOW .. "/Seat0/Coins"), find(WINDOW .. "/Seat0")
local scale = math.abs((row.position[1] - holder.position[1]) / row.localPosition[1])
for _, amount in ipairs(find_all(WINDOW .. "/Seat0/Coins/Slot*/Image")) do
  assert(amount.position[2] + 18 * scale <= prompt.position[2] - 45 * scale, amount.path .. " is under the prompt")
end
tap(WINDOW .. "/Back")
wait_for_sent(steps.QUIT)
wait_for_lobby()

-- At 4:3 in the middle, with a neighbour on each side, the one on the right catching just before.
screen(1024, 768)
steps.sit_at(5)
for _, seat in ipairs { 0, 4 } do
  push("NewJinChan", "MSGID_CATCHFISH_UPDATE_PLAYER_RES", { iAddPlayer = 1, stPlayer = { iPlayerID = 70000 + seat,
    szUserHead = "2", iSeat = seat, szNickName = "Neighbour " .. seat, stChips = { iLongValue = 5000000 } } })
end
wait_for(WINDOW .. "/Seat4/Player")
small_catch(70004, 4, { 900, 420 })
wait_for(WINDOW .. "/Seat4/Coins/Slot*")
small_catch(sandbox.account {}.id, 5, { 500, 420 })
wait(0.6)
assert(clear_of_coins(5))
expect(shown(WINDOW .. "/Seat5/SmallFish"), false)
shot "newjinchan/small-tip-beside-neighbour-4x3"
