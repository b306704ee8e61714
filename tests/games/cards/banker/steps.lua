-- What the journeys of the banker tables share: `local banker = require "games.cards.banker.steps"`.
local banker = {}
local app = require "app.steps"

-- From now (a round's hands open) through the next round's deal, frame by frame: no card of the two hands meets the
-- phase badge, its clock included, while the badge shows. Fails unless some card was seen on its way.
-- `hands` are the numbers of the hands' rows, Hand1 and Hand2 unless given.
function banker.expect_deal_clear_of_badge(window, seconds, hands)
  local function cards()
    local found = {}
    for _, hand in ipairs(hands or { 1, 2 }) do
      for card = 1, 5 do
        local path = ("%s/Hand%d/Card%d"):format(window, hand, card)
        if shown(path) then found[#found + 1] = find(path) end
      end
    end
    return found
  end
  local last, moved, still = {}, 0, 0
  local deadline = now() + (seconds or 30)
  while now() < deadline do
    frames(1)
    local badge = shown(window .. "/Phase") and find(window .. "/Phase")
    local parts = badge and { layout_box(window, badge) } or {}
    local face = badge and find(window .. "/Phase/Face")
    if face then parts[2] = layout_box(window, face) end
    local moving = false
    for _, card in ipairs(cards()) do
      local path = driver.path_of(card)
      local box = layout_box(window, card)
      if last[path] and (last[path][1] ~= box[1] or last[path][2] ~= box[2]) then moving = true end
      last[path] = box
      for _, part in ipairs(parts) do
        if boxes_meet(box, part) then
          error(("%s, dealt, meets the phase badge: %s against %s"):format(path, describe(box), describe(part)), 2)
        end
      end
    end
    if moving then moved = moved + 1 end
    still = (moved > 0 and not moving) and still + 1 or 0
    if still > 10 then return end
  end
  error("no card was dealt within " .. (seconds or 30) .. " s", 2)
end

-- The bands of the areas' felts of `window` that carry their names: a felt's top quarter, on the screen.
local function area_names(window)
  local names = {}
  for _, felt in ipairs(find_all(window .. "/Area*/Felt")) do
    local extent = screen_extent(felt)
    names[#names + 1] = { extent[1], extent[2] + (extent[4] - extent[2]) * 0.76, extent[3], extent[4] }
  end
  assert(#names > 0, "no area of " .. window)
  return names
end

-- The felts of the areas of `window` that did not win (their glow does not show), on the screen.
local function felts_not_won(window)
  local felts = {}
  for _, area in ipairs(find_all(window .. "/Area*")) do
    local path = driver.path_of(area)
    if not shown(path .. "/Won") then
      felts[#felts + 1] = { path, screen_extent(find(path .. "/Felt")) }
    end
  end
  return felts
end

-- The window of the amount won shows over the veil, and `under`, a part of the table, takes no tap till it goes;
-- `picture` is taken while it shows. With `window`, while the amount stands out (at more than half its alpha),
-- neither its plate nor its title lies on the name of one of that window's areas or on an area's figures (its
-- total and the player's stake), and neither its title nor the middle of its rays lies on an area that did not
-- win, so that it reads as the win of none of them.
function banker.expect_veiled_gain(under, picture, window)
  wait_for("GetChip/Box", 5)
  local names = window and area_names(window) or {}
  local figures = {}
  for _, pattern in ipairs(window and { window .. "/Area*/Total", window .. "/Area*/Mine" } or {}) do
    for _, label in ipairs(find_all(pattern)) do
      if text(label) ~= "" then figures[#figures + 1] = { driver.path_of(label), screen_extent(label) } end
    end
  end
  local lost = window and felts_not_won(window) or {}
  expect(shown "WinCollider/Veil/Dimmer", true, "the veil under the amount won")
  local veil = field("WinCollider/Veil/Dimmer", "Sprite", "alpha") / field("GetChip/Box", "Widget", "alpha")
  local reached, why = touchable(under)
  expect(reached, nil, "a tap on " .. under .. " under the amount won")
  expect(why ~= nil, true)
  if picture then shot(picture) end
  -- As the box fades, its veil fades with it, never darker than the box's share of its own alpha.
  while shown "GetChip/Box" do
    local box = field("GetChip/Box", "Widget", "alpha")
    for _, part in ipairs(box > 0.5 and { "GetChip/Box/Plain", "GetChip/Box/Title" } or {}) do
      local extent = screen_extent(part)
      for n, name in ipairs(names) do
        if extent and boxes_meet(extent, name) then error(("%s over the name of area %d"):format(part, n), 2) end
      end
      for _, figure in ipairs(figures) do
        if extent and figure[2] and boxes_meet(extent, figure[2]) then
          error(("%s over %s, which reads %q"):format(part, figure[1], text(figure[1])), 2)
        end
      end
    end
    if box > 0.5 and window then
      local plate = screen_extent "GetChip/Box/Plain"
      for _, seat in ipairs(find_all(window .. "/Seats/Seat*/Plate/Pill")) do
        if plate and boxes_meet(plate, screen_extent(seat)) then
          error(("the gain's plate over %s"):format(driver.path_of(seat)), 2)
        end
      end
      local title, rays = screen_extent "GetChip/Box/Title", screen_extent "GetChip/Box/Rays"
      local middle = rays and { (rays[1] + rays[3]) / 2, (rays[2] + rays[4]) / 2 }
      for _, felt in ipairs(lost) do
        local area = felt[2]
        if title and boxes_meet(title, area) then error(("the gain's title over %s, which did not win"):format(felt[1]), 2) end
        if middle and middle[1] > area[1] and middle[1] < area[3] and middle[2] > area[2] and middle[2] < area[4] then
          error(("the gain's rays stand in %s, which did not win"):format(felt[1]), 2)
        end
      end
    end
    if shown "WinCollider/Veil/Dimmer" and field("WinCollider/Veil/Dimmer", "Sprite", "alpha") > veil * box + 0.02 then
      error(("the veil at %.2f under the amount won at %.2f"):format(
        field("WinCollider/Veil/Dimmer", "Sprite", "alpha"), box), 2)
    end
    frames(1)
  end
  wait_for_gone("GetChip", 5)
  expect(shown "WinCollider/Veil/Dimmer", false, "the veil once the amount has gone")
  expect(touchable(under) ~= nil, true, "a tap on " .. under .. " once the amount has gone")
end

-- For `seconds` from now, frame by frame: while the banner `banner` (a path below `window`) can be seen, no part
-- of `parts` (paths below `window`, patterns allowed) that shows meets it. Fails unless the banner was seen.
function banker.expect_banner_covers_none(window, banner, parts, seconds)
  local path, seen = window .. "/" .. banner, false
  local deadline = now() + seconds
  while now() < deadline do
    frames(1)
    if shown(path) and field(path, "Widget", "alpha") > 0.02 then
      seen = true
      local box = layout_box(window, find(path))
      for _, part in ipairs(parts) do
        for _, object in ipairs(find_all(window .. "/" .. part)) do
          local other = layout_box(window, object)
          if boxes_meet(box, other) then
            error(("%s %s lies over %s %s"):format(banner, describe(box), driver.path_of(object), describe(other)), 2)
          end
        end
      end
    end
  end
  if not seen then error(banner .. " never showed", 2) end
end

-- For `seconds` from now, frame by frame: the amount that rises from a seat (its coin) meets no seat's plate while
-- it shows. Fails unless one rose.
function banker.expect_rises_clear(window, seconds)
  local seen = false
  local deadline = now() + seconds
  while now() < deadline do
    frames(1)
    for _, rise in ipairs(find_all(window .. "/Seats/Seat*/*FlyText/Rise")) do
      if field(rise, "Widget", "alpha") > 0.02 then
        seen = true
        local coin = layout_box(window, find(driver.path_of(rise) .. "/Icon"))
        for _, plate in ipairs(find_all(window .. "/Seats/Seat*/Plate/Pill")) do
          local box = layout_box(window, plate)
          if boxes_meet(coin, box) then
            error(("the amount rising from %s %s meets %s %s"):format(driver.path_of(rise), describe(coin),
                  driver.path_of(plate), describe(box)), 2)
          end
        end
      end
    end
  end
  if not seen then error("no amount rose from a seat", 2) end
end

-- On a screen of `width` x `height` pixels, the table's ground (`ground`, a path below `within`, which lies at
-- the screen's middle) spreads over the whole screen and no further, so that its rail shows whole.
function banker.expect_ground_whole(within, ground, width, height)
  local wide = width * 750 >= height * 1334
  local w, h = wide and 750 * width / height or 1334, wide and 750 or 1334 * height / width
  local box = layout_box(within, find(within .. "/" .. ground))
  for i, edge in ipairs { -w / 2, -h / 2, w / 2, h / 2 } do
    if math.abs(box[i] - edge) > 1 then
      error(("the ground %s on a %dx%d screen: %s, not the screen's %s"):format(ground, width, height, describe(box),
            describe { -w / 2, -h / 2, w / 2, h / 2 }), 2)
    end
  end
end

-- The chips that lie still on the table (below `chips`, a path) keep clear of the areas' words: none meets what a label
-- of `words` (paths, patterns allowed) shows. Fails unless some chip and some word were seen.
function banker.expect_chips_clear(chips, words)
  local labels = {}
  for _, word in ipairs(words) do
    for _, label in ipairs(find_all(word)) do
      local box = text(label) ~= "" and screen_extent(label)
      if box then labels[#labels + 1] = { driver.path_of(label), box } end
    end
  end
  -- Chips in flight pass over everything; those at rest lie where they landed.
  local before = {}
  for i, chip in ipairs(find_all(chips .. "/Icon")) do before[i] = screen_extent(chip) end
  frames(2)
  local seen = 0
  for i, chip in ipairs(find_all(chips .. "/Icon")) do
    local box, was = screen_extent(chip), before[i]
    if box and was and box[1] == was[1] and box[2] == was[2] then
      -- A chip is round: its picture's turn widens the extent, not the chip.
      local turn = math.rad(chip.parent.localEulerAngles.z or chip.parent.localEulerAngles[3])
      local half = (box[3] - box[1]) / (math.abs(math.cos(turn)) + math.abs(math.sin(turn))) / 2
      local x, y = (box[1] + box[3]) / 2, (box[2] + box[4]) / 2
      box = { x - half, y - half, x + half, y + half }
      seen = seen + 1
      for _, label in ipairs(labels) do
        if boxes_meet(box, label[2]) then
          error(("a chip at %s meets %s at %s"):format(describe(box), label[1], describe(label[2])), 2)
        end
      end
    end
  end
  if seen == 0 or #labels == 0 then error(("%d chips and %d words to keep apart"):format(seen, #labels), 2) end
end

-- What a player without a seat says, pushed to the table's `server`, shows in the table's bubble clear of each of
-- `parts` (paths below `window`) that shows.
function banker.expect_chat_clear(server, window, parts)
  push(server, "MSGID_BJL_ROOM_MSG_RES", { iResultId = 10000, iUsrId = 12345, iMsgFormat = 1, szMsg = "Hello table" })
  wait_for(window .. "/TableBubble/=Hello table")
  local seen = 0
  for _, part in ipairs(parts) do
    if shown(window .. "/" .. part) then
      seen = seen + 1
      expect_apart(window, "TableBubble", part)
    end
  end
  if seen == 0 then error("nothing to keep the bubble from", 2) end
end

-- Whether the card at `path` lies face up, its turn over.
function banker.face_up(path)
  if not shown(path) then return false end
  local angles = find(path).localEulerAngles
  local turn = (angles.y or angles[2]) % 360
  return math.min(turn, 360 - turn) < 1
end

-- From the close of betting until every card of `cards` (paths) lies face up, frame by frame: the player's
-- balance reads as it did in the last frame of betting, whatever the server already counts, so that it tells
-- nothing before the cards do. Fails unless betting closed and the cards turned.
function banker.expect_balance_waits_for(window, class, cards, seconds)
  local balance = window .. "/MyChips/Count"
  local before = text(balance)
  wait_until(function()
    if field(window, class, "betting") then
      before = text(balance)
      return false
    end
    return true
  end, "betting closed", seconds or 30)
  local closed = now()
  local function turned()
    for _, card in ipairs(cards) do
      if not banker.face_up(card) then return false end
    end
    return true
  end
  while not turned() do
    if text(balance) ~= before then
      error(("%s reads %s, not %s, %.2f s after betting closed, before the cards have turned"):format(
        balance, text(balance), before, now() - closed), 2)
    end
    if now() > closed + 15 then error("the cards never turned", 2) end
    frames(1)
  end
end

-- From when the first of `shows` (paths below `window`: a round's win, its big win) shows, for `seconds`, frame by
-- frame: none of their coins lies on the words of an area of the table, and no part of them (`parts`, paths below
-- them) meets an area, so that the areas that won stay in view. Fails unless one showed.
function banker.expect_win_clear_of_areas(window, shows, parts, seconds)
  wait_until(function()
    for _, show in ipairs(shows) do
      if shown(window .. "/" .. show) then return true end
    end
  end, "the win", 30)
  local deadline = now() + (seconds or 3)
  repeat
    for _, show in ipairs(shows) do
      local root = shown(window .. "/" .. show) and find(window .. "/" .. show)
      if root then
        for _, area in ipairs(find_all(window .. "/Area*")) do
          local covered = driver.words_under_sparks(root, area)
          if #covered > 0 then
            error(("the coins of %s lie on %s"):format(show, table.concat(covered, "; ")), 2)
          end
          local box = layout_box(window, find(driver.path_of(area) .. "/Felt") or area)
          for _, part in ipairs(parts) do
            for _, object in ipairs(find_all(window .. "/" .. show .. "/" .. part)) do
              local other = layout_box(window, object)
              if boxes_meet(other, box) then
                error(("%s %s meets %s %s"):format(driver.path_of(object), describe(other), driver.path_of(area),
                      describe(box)), 2)
              end
            end
          end
        end
      end
    end
    frames(1)
  until now() >= deadline
end

-- The banker tables as the sweeps play them: the steps of each, its server and window, a chip and an area to
-- stake with, when its cards are dealt and when it pays out, the card that turns last, and what of a round may
-- not outlast the round.
local function won(window)
  return function()
    return shown(window .. "/Hand1/Won") or shown(window .. "/Hand2/Won") or shown(window .. "/Area0/Won")
  end
end
local function shows(path) return function() return shown(path) end end
local function card(rank, suit) return (suit or 0) * 13 + rank end
-- The line the table speaks now, as a reader: its tip line, or the dealer's bubble while it shows.
local function says(path, shown_by)
  return function()
    if shown_by and not shown(shown_by) then return "" end
    return find(path) and text(path) or ""
  end
end
-- `glow` is where an area's glow of a win lies (a pattern of its number) and `areas` how many areas there are;
-- `over_banner` the banner that says betting has closed, `bet` the id of the others' bets, `tip` what the table
-- says now (at a table that speaks no line, nothing), `losing` and `winning` the control's hands by which the
-- stake's area loses or wins.
banker.TABLES = {
  dragon_tiger = { game = "DragonTiger", window = "DragonTigerWindow", class = "DragonTigerWindow", control = "dragontiger",
                   steps = "games.cards.dragon_tiger.steps", join = "MSGID_LH_JOIN_ROOM", chip = 2, area = 1,
                   paying = won "DragonTigerWindow", last_card = "DragonTigerWindow/Hand2/Card1",
                   glow = "Area%d/Won", areas = 3, over_banner = "OverBanner", bet = "MSGID_LH_BETTING",
                   tip = says "DragonTigerWindow/Tip", losing = { dragon = card(2), tiger = card(12, 1) },
                   winning = { dragon = card(12, 1), tiger = card(2) } },
  -- Back from the background it leaves for the lobby.
  red_black = { game = "BaiRenHHDZ", window = "HHDZ", class = "HHDZWindow", control = "redblack",
                steps = "games.cards.red_black.steps",
                join = "MSGID_HHDZ_JOIN_ROOM", chip = 2, area = 1, paying = won "HHDZ", away_to_lobby = true,
                last_card = "HHDZ/Hand2/Card3", glow = "Area%d/Won", areas = 3, over_banner = "OverBanner",
                bet = "MSGID_HHDZ_BETTING", tip = says "HHDZ/Tip",
                losing = { black = { card(3), card(7, 1), card(9, 2) }, red = { card(2), card(8, 1), card(11, 3) } },
                winning = { red = { card(3), card(7, 1), card(9, 2) }, black = { card(2), card(8, 1), card(11, 3) } } },
  cowboy = { game = "CowBoy", window = "CowBoy", class = "CowBoyWindow", control = "cowboy",
             steps = "games.cards.cowboy.steps",
             join = "MSGID_COWBOY_JOIN_ROOM", chip = 2, area = 1, paying = shows "CowBoy/Balance",
             last_card = "CowBoy/BullHand/Card#2", glow = "Area%d/Win", areas = 13, over_banner = "StopBanner",
             bet = "MSGID_COWBOY_BETTING" },
  niuniu = { game = "BaiRenNiuNiu", window = "Niuniu", class = "NiuniuWindow", control = "niuniu", first_area = 1,
             steps = "games.cards.niuniu.steps", join = "MSGID_NIUNIU_JOIN_ROOM", chip = 2, area = 1,
             paying = shows "Niuniu/Balance",
             last_card = "Niuniu/Hand4/Card5", glow = "Felt%d/Win", areas = 4, bet = "MSGID_NIUNIU_BETTING",
             line_areas = { 1, 2, 3, 4 }, settling = "SettlingBanner", hands = "Hand%d/Card5",
             tip = says("Niuniu/Dealer/Bubble/Label", "Niuniu/Dealer/Bubble") },
}
for _, table in pairs(banker.TABLES) do
  table.first_area = table.first_area or 0
  table.tip = table.tip or function() return "" end
  table.dealing = function() return find(table.window) and not field(table.window, table.class, "betting") end
end
-- What of a round's end lies below the window, or above it all.
local LEFTOVERS = { "Balance", "WinAnimation", "Hand1/Won", "Hand2/Won", "Area0/Won" }
-- What a moment of a round shows for a while, and the longest while: the start's burst, the own win's
-- animation, the big win's coins at the cowboy table.
local FLEETING = { StartFx = 1.5, Start = 1.5, WinAnimation = 1.6 }

-- For `seconds` from now, frame by frame: none of the table's fleeting shows outlasts its while, so that a
-- return, which cancels what a round had timed, leaves none of them standing.
function banker.expect_fleeting_go(table, why, seconds)
  local since = {}
  local deadline = now() + (seconds or 4)
  while now() < deadline do
    for part, most in pairs(FLEETING) do
      local path = table.window .. "/" .. part
      if shown(path) then
        since[part] = since[part] or now()
        if now() - since[part] > most then
          error(("%s: %s still shows %.1f s on"):format(why, path, now() - since[part]), 2)
        end
      else
        since[part] = nil
      end
    end
    frames(1)
  end
end

-- Signs in once, having been at each table before so that no rules open.
local function signed_in()
  if banker.signed_in then return end
  preferences { DragonTigerDesc = 1, HHDZDesc = 1, NiuniuDesc = 1, BaccaratDesc = 1 }
  sign_in_as_guest()
  banker.signed_in = true
end

-- At the table, until betting opens.
function banker.enter(table)
  signed_in()
  enter_game(table.game)
  local steps = require(table.steps)
  wait_until(function() return text(table.window .. "/MyChips/Count") == steps.chips(sandbox.account {}.chips) end,
             "the table's chips", 20)
  steps.wait_for_betting()
end

function banker.leave(table)
  answer_normally()
  push(table.game, "MSGID_KICKOUTPLAYER_TO_LOBBY", {})
  wait_for_scene "Lobby_Scene"
end

-- A stake on the table's area at the start of betting; returns the path of its figure, what it reads and the
-- stake in thousandths.
function banker.stake(table)
  local steps = require(table.steps)
  local before = sandbox.account {}.chips
  steps.bet(table.chip, table.area)
  local mine = table.window .. "/Area" .. table.area .. "/Mine"
  wait_until(function() return sandbox.account {}.chips < before end, "the stake at the server", 5)
  local thousandths = before - sandbox.account {}.chips
  local staked = ("%.1f"):format(thousandths / 1000)
  wait_for_text(mine, staked, 5)
  return mine, staked, thousandths
end

local LEFT_TO_STAKE = 6 -- seconds of betting, for the stake's answer and the hold of the chips after it

-- The way on after a return, a refusal or a copy: within `within` seconds (those of the rest of a round and the
-- next one's opening) the player stakes on an area beside the table's own (so that a stake that a case lays
-- there reads as it did), the stake reaches the server and shows on its area, Back can be touched, and the chips
-- shown are the server's and hold. Then the stake's round is dealt and paid and the next betting opens, so that
-- the table is left as the check found it; what the stake took is the check's `spent`, in thousandths, which it
-- returns with what it did.
function banker.expect_way_on(desk, case, within)
  local steps = require(desk.steps)
  local area = desk.area == desk.first_area and desk.first_area + 1 or desk.first_area
  local tap_area = ("%s/Area%d/Tap"):format(desk.window, area)
  local mine = ("%s/Area%d/Mine"):format(desk.window, area)
  local function staked() return tonumber((text(mine) or ""):gsub(",", ""):match "[%d%.]+" or "0") or 0 end
  return app.expect_way_on(case, {
    act = function()
      if not field(desk.window, desk.class, "betting") then return false, "betting is closed" end
      -- The player's figure after a round settles with its balance, seconds after the result: a stake answered in
      -- betting's last seconds meets the result's pay-out at the server while the check holds the chips, and the
      -- table rightly shows the figure before it. The check stakes while betting has the time for its hold.
      local server = sandbox[desk.control] {}
      if not server.betting or server.left < LEFT_TO_STAKE then
        return false, ("betting closes in %.1f s"):format(server.left)
      end
      local reached, why = touchable(tap_area)
      if not reached then return false, why end
      local did = { what = "a stake on area " .. area, before = staked(), server = sandbox.account {}.chips }
      tap(("%s/Rail/Picker/Chip%d"):format(desk.window, desk.chip))
      tap(tap_area)
      return did
    end,
    request = desk.bet,
    answered = function(did)
      return staked() > did.before, ("%s reads %q, %s before the stake"):format(mine, text(mine) or "", did.before)
    end,
    chips = function() return text(desk.window .. "/MyChips/Count"), steps.chips(sandbox.account {}.chips) end,
    within = within or 40,
    after = function(did, what)
      did.spent = did.server - sandbox.account {}.chips
      wait_until(desk.dealing, what .. ": the stake's deal", 40)
      wait_until(function() return not desk.dealing() end, what .. ": the next betting", 40)
      steps.wait_for_betting(5)
      wait_until(function() return text(desk.window .. "/MyChips/Count") == steps.chips(sandbox.account {}.chips) end,
                 what .. ": the chips after the stake's round", 10)
    end,
  })
end

-- The areas lit as won, by number, as one text.
function banker.lit(desk)
  local areas = {}
  for area = desk.first_area, desk.first_area + desk.areas - 1 do
    if shown(desk.window .. "/" .. desk.glow:format(area)) then areas[#areas + 1] = tostring(area) end
  end
  return table.concat(areas, " ")
end

-- Whether a toast up now says `words`.
local function toast_says(words)
  for _, toast in ipairs(find_all "OperaAlert") do
    if table.concat(texts(toast), " "):find(words, 1, true) then return true end
  end
  return false
end

-- For `seconds` from now, frame by frame: the banner that says betting has closed lies on no area's felt.
local function expect_no_closing_banner(desk, case, seconds)
  if not desk.over_banner then return end
  local banner = desk.window .. "/" .. desk.over_banner
  local deadline = now() + seconds
  while now() < deadline do
    if shown(banner) then
      local box = screen_extent(banner)
      for _, felt in ipairs(find_all(desk.window .. "/Area*/Felt")) do
        local area = screen_extent(felt)
        if box and area and boxes_meet(box, area) then
          error(("%s: %s lies across %s while the round settles"):format(case, banner, driver.path_of(felt)), 2)
        end
      end
    end
    frames(1)
  end
end

-- Once the next round's betting opens: nothing of the last round shows, no stake lies, and the chips are the
-- server's.
function banker.expect_fresh_round(table, why)
  local steps = require(table.steps)
  wait_until(function() return not table.dealing() end, why .. ": the next round's betting", 40)
  steps.wait_for_betting(5)
  wait(0.5)
  for _, part in ipairs(LEFTOVERS) do expect(shown(table.window .. "/" .. part), false, why .. ": " .. part) end
  expect(shown "GetChip", false, why .. ": the amount won")
  for area = 0, 12 do
    local mine = table.window .. "/Area" .. area .. "/Mine"
    expect(shown(mine) and text(mine) or nil, nil, why .. ": a stake on area " .. area)
  end
  steps.expect_wallet()
end

-- Each phase of a round (betting, the deal, the pay-out, the moment the next round starts), left once by a cut
-- and once for 3 s in the background: back at the table, a stake during betting is the server's, the chips are
-- the server's once the round is over, nothing of the phase left outlasts it, and the next round plays.
banker.PHASES = { "betting", "deal", "payout", "start" }
banker.WAYS = { cut = function(table) cut(table.game) end, background = function() background(3) end }

function banker.sweep(table)
  local steps = require(table.steps)
  banker.enter(table)
  for _, phase in ipairs(banker.PHASES) do
    for _, way in ipairs { "cut", "background" } do
      local case = ("%s, left by %s during %s"):format(table.game, way, phase)
      -- The pay-out is of a stake that lost, where the table says no more of the win.
      if phase == "payout" and way == "cut" and table.losing then sandbox[table.control](table.losing) end
      local mine, staked, thousandths = banker.stake(table)
      if phase == "deal" then wait_until(table.dealing, case, 40) end
      if phase == "payout" then wait_until(table.paying, case, 40) end
      -- What the pay-out showed before the cut: the areas that won, and so what the stake did.
      local lit = phase == "payout" and banker.lit(table)
      local won_before = shown(table.window .. "/" .. table.glow:format(table.area))
      if phase == "start" then
        wait_until(table.dealing, case, 40)
        wait_until(function()
          local server = sandbox[table.control] {}
          return not server.betting and server.left < 1
        end, case, 40)
      end
      local joins = #sent(table.join)
      banker.WAYS[way](table)
      if way == "background" and table.away_to_lobby then
        -- The lobby shows the server's chips, and the table plays on from its next round.
        wait_for_scene "Lobby_Scene"
        wait_for_text("MainPage/Chips/Value", steps.chips(sandbox.account {}.chips), 10)
        banker.enter(table)
      else
        wait_until(function() return #sent(table.join) > joins end, case .. ": the join again", 20)
        if lit and way == "cut" then
          -- Back in the pay-out: no banner says that betting closes, the same areas light as won, the stake
          -- shows on its area, and a line says what it did.
          local words = ("Your bet of %s %s this round."):format(steps.chips(thousandths),
                                                                    won_before and "won" or "lost")
          local last
          wait_until(function()
            last = ("lit %q, the stake %q, the line %s"):format(banker.lit(table), text(mine) or "",
                                                               toast_says(words) and "told" or "not told")
            return banker.lit(table) == lit and text(mine) == staked and toast_says(words), last
          end, case .. ": the winner lit (" .. lit .. ") and \"" .. words .. "\"", 5)
          -- Nor does the table's line still say that betting has just closed and the hands come.
          local tip = table.tip()
          expect(tip:find("closed", 1, true) or tip:find("Here come", 1, true), nil,
                 ("%s: the table's line %q over hands long open"):format(case, tip))
          expect_no_closing_banner(table, case, 2)
        end
        banker.expect_fleeting_go(table, case, 4)
        if phase == "betting" then
          wait_for_text(mine, staked, 5)
          steps.expect_wallet()
        end
        banker.expect_way_on(table, case)
        -- Through the rest of the round to the next one.
        if phase == "betting" then wait_until(table.dealing, case .. ": the deal", 40) end
        banker.expect_fresh_round(table, case)
      end
    end
  end
  -- The next round plays: a stake, and the round's end on the server's chips.
  banker.stake(table)
  wait_until(table.dealing, "the last round's deal", 40)
  banker.expect_fresh_round(table, "the last round")
end

-- A stake on each of `areas` (the table's area by default) at the start of betting; returns the sum in
-- thousandths.
local function stake_on(table, areas)
  local steps = require(table.steps)
  local before = sandbox.account {}.chips
  for _, area in ipairs(areas) do steps.bet(table.chip, area) end
  wait_until(function() return #areas == 0 or sandbox.account {}.chips < before end, "the stakes at the server", 5)
  wait(0.5)
  return before - sandbox.account {}.chips
end

-- Back in the pay-out after a cut at each shape of screen, with a like stake on each area of `table.line_areas`
-- (the table's area by default), cut while the amount won rises where the table's hands can be laid to win:
-- the line that says what the stakes did names them all, those that won and those that did not, and lies on
-- none of the table's figures or controls; where the table shows its settling banner (`settling`), the hands of
-- the round (`hands`, a pattern of the area's number) show under it.
function banker.payout_lines(table)
  local shapes, steps = require "app.shapes", require(table.steps)
  banker.enter(table)
  for _, shape in ipairs(shapes.SHAPES) do
    local case = ("%s back in the pay-out at %s"):format(table.game, shape.name)
    screen(shape[1], shape[2])
    steps.wait_for_betting()
    if table.winning then sandbox[table.control](table.winning) end
    local areas = table.line_areas or { table.area }
    local each = stake_on(table, areas) // #areas
    wait_until(table.paying, case, 40)
    if table.winning then wait_until(function() return shown "GetChip/Box/Plain" end, case .. ": the amount won", 10) end
    local won, lost = 0, 0
    for _, area in ipairs(areas) do
      if shown(table.window .. "/" .. table.glow:format(area)) then won = won + each else lost = lost + each end
    end
    local joins = #sent(table.join)
    cut(table.game)
    wait_until(function() return #sent(table.join) > joins end, case .. ": the join again", 20)
    local words = won > 0 and lost > 0
                  and ("Of your bets this round, %s won and %s did not."):format(steps.chips(won), steps.chips(lost))
                  or ("Your bet of %s %s this round."):format(steps.chips(won + lost), won > 0 and "won" or "lost")
    local banner = table.settling and table.window .. "/" .. table.settling
    wait_until(function()
      if banner and shown(banner) then
        for area = table.first_area, table.first_area + table.areas - 1 do
          local hand = table.window .. "/" .. table.hands:format(area)
          expect(shown(hand), true, case .. ": " .. hand .. " under the settling banner")
        end
      end
      return toast_says(words)
    end, case .. ": \"" .. words .. "\"", 8)
    toast_covers_nothing(words, table.window)
    banker.expect_fresh_round(table, case)
  end
  screen(1334, 750)
  banker.leave(table)
end

-- An area's total as the table writes it: "" for none, "8.25" below ten chips, "120.5" below a thousand, then
-- whole chips.
function banker.total_text(thousandths)
  assert(thousandths < 100000000, "a total beyond what the check reads")
  if thousandths <= 0 then return "" end
  if thousandths < 10000 then return ("%d.%02d"):format(thousandths // 1000, thousandths % 1000 // 10) end
  if thousandths < 1000000 then return ("%d.%d"):format(thousandths // 1000, thousandths % 1000 // 100) end
  return tostring(thousandths // 1000)
end

-- Every area's total on the table reads as everybody's stakes on it at the server.
function banker.expect_area_totals(table, why)
  local server = sandbox[table.control]({}).areas
  for i, total in ipairs(server) do
    local area = table.first_area + i - 1
    expect(text(("%s/Area%d/Total"):format(table.window, area)), banker.total_text(total),
           ("%s: the total on area %d"):format(why, area))
  end
end

-- Two rounds of each table with every message the server sends unasked told twice: the start, the deal, the
-- result and the pay-out, the others' bets. The stake shows once, the balance tells nothing before the cards
-- do, the round ends on the server's chips, and nothing of it outlasts it.
function banker.pushed_twice(table)
  banker.enter(table)
  push_twice(table.game)
  for round = 1, 2 do
    local case = ("%s pushing twice, round %d"):format(table.game, round)
    local mine, staked = banker.stake(table)
    frames(10)
    expect(text(mine), staked, case .. ": the stake")
    banker.expect_balance_waits_for(table.window, table.class, { table.last_card })
    banker.expect_area_totals(table, case)
    banker.expect_fresh_round(table, case)
    banker.expect_way_on(table, case)
  end
  banker.leave(table)
end

return banker
