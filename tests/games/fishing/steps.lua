-- What the journeys of the fishing games share. Points are design points: 1334 by 750 from the bottom left.
-- Each game makes its own steps with the name of its window and of its server's controls, and, to sit down
-- from the lobby, its mode and its cannon's model.
local app = require "app.steps"

-- The guns that a server lends a seat, as the seat shows them, by the sandbox's names.
local LENT = { drill = { gun = "SuperGun/DrillCrab", fire = "SuperGun/Fire", request = "MSGID_CATCHFISH_SUPER_FIRE_REQ" },
               eel = { gun = "ElecStorm/EelGun", fire = "ElecStorm/Fire", request = "MSGID_CATCHFISH_ELECSTORM_FIRE_REQ" } }

return function(game)
  local steps = { FIRE = "MSGID_CATCHFISH_PLAYER_FIRE_REQ", FIRE_RES = "MSGID_CATCHFISH_PLAYER_FIRE_RES" }

  -- A fish that barely moves. Gives its path and its id.
  function steps.place(id, x, y, tag)
    local gid = sandbox[game.control .. "_spawn"] { id = id, tag = tag, from = { x, y }, to = { 1500, y }, speed = 4 }
    local path = "Fishes/*_" .. gid
    wait_for(path .. "/Body")
    return path, gid
  end

  function steps.shoot(x, y)
    tap_at(x, y)
    wait(0.25)
  end

  function steps.expect_chips_of_the_sandbox(seat)
    expect(text(game.window .. "/Seat" .. (seat or 0) .. "/Player/Chips"), tostring(sandbox.account {}.chips))
  end

  -- Whether the player can shoot now, and if not why: with a gun that the server lends and has not seen fired,
  -- its button can be touched; else the cannon is there, no lent gun is, and the open sea can be touched.
  function steps.can_shoot()
    local seat = game.window .. "/Seat0/"
    local sea = sandbox[game.control .. "_sea"] {}
    local lent = sea and LENT[sea.lent or ""]
    if lent then
      if not shown(seat .. lent.gun) then return false, "the gun that the server lends is not there" end
      local reached, why = touchable(seat .. lent.fire)
      return reached ~= nil, "its button cannot be touched: " .. tostring(why)
    end
    for _, gun in pairs(LENT) do
      if shown(seat .. gun.gun) then return false, gun.gun .. ", which the server no longer lends, holds the seat" end
    end
    if not shown(seat .. game.cannon) then return false, "no cannon at the seat" end
    local reached, why = touchable "Bed"
    return reached ~= nil, "the sea cannot be touched: " .. tostring(why)
  end

  -- The shot that a way on plays: with a gun that the server lends, its button; else a shot at a fish that
  -- barely moves, put in the open sea above the player's cannon, so that the shot lands within a second (on an
  -- empty sea it would bounce on, and the table keeps a player whose shots fly). Gives what it did, or false and
  -- why it cannot be done yet.
  local SMALL = { catchfish = 2, seaking = 2, jinchan = 0, newjinchan = 0, catchbird = 2, bncf = 0 }
  function steps.way_on_shot()
    local can, why = steps.can_shoot()
    if not can then return false, why end
    local seat = game.window .. "/Seat0/"
    local sea = sandbox[game.control .. "_sea"] {}
    local lent = sea and LENT[sea.lent or ""]
    local did = { told = told(steps.FIRE_RES) }
    if lent then
      tap(seat .. lent.fire)
      did.what, did.lent = "a shot of the lent " .. lent.gun, lent
    else
      local before = {}
      for _, bullet in ipairs(find_all "Bullets/Bullets_*_0") do before[bullet.name] = true end
      if shown "Skills/Lock/On" then
        -- With the lock on, a tap on a fish locks that one instead, and a press on the sea fires at the locked.
        press_at(300, 250)
        frames(6)
        release()
        did.what = "a press at the locked fish"
      else
        tap(steps.place(SMALL[game.control] or 0, 667, 470) .. "/Body")
        frames(3)
        did.what = "a shot at a fish"
      end
      did.bullets = {}
      for _, bullet in ipairs(find_all "Bullets/Bullets_*_0") do
        if not before[bullet.name] then did.bullets[#did.bullets + 1] = "Bullets/" .. bullet.name end
      end
    end
    return did
  end

  -- Its answer shown: the server's answer to the shot told and the shot landed, or a lent gun's shot gone with
  -- the cannon back in its place.
  function steps.way_on_answered(did)
    local seat = game.window .. "/Seat0/"
    if did.lent then
      if shown(seat .. did.lent.gun) then return false, "the lent gun still stands at the seat" end
      return shown(seat .. game.cannon), "no cannon at the seat after the lent gun's shot"
    end
    if told(steps.FIRE_RES) <= did.told then return false, "the server's answer to the shot was not told" end
    for _, bullet in ipairs(did.bullets) do
      if shown(bullet) then return false, "the shot has not landed" end
    end
    return true
  end

  -- A boss's or a tide's warning holds every seat's fire for 5 s: a shot then is refused with a word, and sends
  -- nothing. Gives why while it holds.
  local game_node = (game.control == "catchbird" or game.control == "bncf") and "Sky" or "Sea"
  function steps.holds_fire()
    local read, can = pcall(field, game_node, "FishingGame", "canFire")
    if read and can == false then return "the table holds its fire during a warning" end
  end

  -- Within `within` seconds (5) of a return, a refusal or a copy the player shoots, the shot reaches the server
  -- and its answer shows, he can leave, and the seat shows the server's chips; a warning's hold of fire does
  -- not count.
  function steps.expect_way_on(case, within)
    app.expect_way_on(case, {
      act = steps.way_on_shot,
      held = steps.holds_fire,
      held_at_most = 5.5,
      request = { steps.FIRE, LENT.drill.request, LENT.eel.request },
      answered = steps.way_on_answered,
      answer = 6,
      chips = function() return text(game.window .. "/Seat0/Player/Chips"), tostring(sandbox.account {}.chips) end,
      within = within })
  end

  function steps.wait_for_toast(words)
    wait_until(function() return shown("=" .. words) end, "the toast " .. words, 3)
  end

  -- From the lobby, into the room (the first by default).
  function steps.sit_down(room)
    sign_in_as_guest()
    enter_game(game.mode, room)
    wait_for(game.window .. "/Seat0/" .. game.cannon)
    wait(0.3)
  end

  -- A player who stops firing is warned for thirty seconds and then sent back to the lobby; a shot at the
  -- fish `kind` ends the warning, and the next one starts a minute after it. The player sits at the table.
  function steps.idle_warning(kind, quit)
    local function warning(seconds) return "Fire a shot, or you leave the table in " .. seconds .. " s." end
    wait(59)
    expect(shown("=" .. warning(30)), false)
    steps.wait_for_toast(warning(30))
    steps.wait_for_toast(warning(29))
    shot "fishing/idle-warning"
    steps.place(kind, 400, 500)
    steps.shoot(399, 480)
    wait(5)
    expect(shown("=" .. warning(25)), false)
    wait(53.5)
    expect(shown("=" .. warning(30)), false)
    steps.wait_for_toast(warning(30))
    local quits = #sent(quit)
    wait(29)
    expect(#sent(quit), quits)
    wait_for_sent(quit)
    wait_for_lobby()
  end

  -- A boss on a slow curve across the screen. Gives its gid.
  function steps.boss(id, y)
    return sandbox[game.control .. "_spawn"] { id = id, from = { 300, y }, via = { { 600, y + 40 }, { 900, y - 40 } },
                                               to = { 1600, y }, speed = 12 }
  end

  -- The levels go round: up from 9 is the first, down from it the tenth, whose prices are given.
  function steps.levels_go_round(lowest, highest)
    for _ = 1, 9 do tap "Seat0/Stronger" end
    wait_for_text("Seat0/Price/Value", highest)
    tap "Seat0/Stronger"
    wait_for_text("Seat0/Price/Value", lowest)
    tap "Seat0/Weaker"
    wait_for_text("Seat0/Price/Value", highest)
    tap "Seat0/Stronger"
    wait_for_text("Seat0/Price/Value", lowest)
  end

  -- A catch of each of these { id, name } while every shot catches, each shot `settle` seconds after it.
  function steps.catch_each(kinds, settle)
    sandbox[game.control] { luck = 10000 }
    for _, kind in ipairs(kinds) do
      local path = steps.place(kind[1], 640, 400)
      steps.shoot(640, 400)
      wait_for_gone(path, 6)
      wait(settle)
      shot(game.control .. "/catch-" .. kind[2])
      wait(1.5)
      steps.expect_chips_of_the_sandbox()
    end
  end

  -- Each buff of the tags 1 to `last`: its fish is caught, then its buff's catch of the two beside it is
  -- held through its show, and then paid. `places` puts the buff fish and the two beside it elsewhere, out
  -- of the way of the shot.
  function steps.buffs_held(last, buff_fish, beside, places)
    places = places or { { 560, 330 }, { 500, 300 }, { 640, 260 } }
    local at = places[1]
    for tag = 1, last do
      local around = { steps.place(beside[1], places[2][1], places[2][2]),
                       (steps.place(beside[2], places[3][1], places[3][2])) }
      local carrier = steps.place(buff_fish, at[1], at[2], tag)
      steps.shoot(at[1], at[2])
      wait_for("SKBuff" .. tag)
      steps.amounts_clear_of_signs(24, tag)
      shot(game.control .. "/buff-" .. tag)
      wait_until(function()
        steps.amounts_clear_of_signs(0, tag)
        return not shown(carrier)
      end, "the buff's fish gone", 6)
      for _, fish in ipairs(around) do wait_for_gone(fish, 10) end
      wait(1.5)
      steps.expect_chips_of_the_sandbox()
    end
  end

  -- For `count` frames (none: now), no rising amount lies on the sign of a buff whose show runs.
  function steps.amounts_clear_of_signs(count, tag)
    for n = 0, count do
      if n > 0 then frames(1) end
      for _, amount in ipairs(find_all(game.window .. "/Catches/Amount")) do
        local figure = screen_extent(amount)
        for _, sign in ipairs(find_all(game.window .. "/Catches/*/Sign")) do
          local box = screen_extent(sign)
          if figure and box and boxes_meet(figure, box) then
            error(("buff %d: the amount %s %s lies on the sign %s %s"):format(tag, text(amount), describe(figure),
                                                                              sign.path, describe(box)), 0)
          end
        end
      end
    end
  end

  -- While shots come by themselves, the skill of that button makes them come faster, until it is off again.
  function steps.faster_with(skill)
    local function shots_in(seconds)
      local count = #sent(steps.FIRE)
      wait(seconds)
      return #sent(steps.FIRE) - count
    end
    local usual = shots_in(1.5)
    tap(skill)
    wait_for(skill .. "/On")
    assert(shots_in(1.5) >= usual + 3, skill .. " is no faster")
    tap(skill)
    wait_for_gone(skill .. "/On")
  end

  -- The lock takes the big fish by itself; a touch on another takes that one; the shots name it and strike
  -- with the cannon's line, with no bullet; with auto-fire the line stays and the return is refused. Then
  -- rapid fire by the server's word, and all off again, the lock with a request for no fish.
  function steps.lock_and_skills(big, other)
    local LOCK, FIRE = "MSGID_CATCHFISH_LOCK_FISH_REQ", steps.FIRE
    local _, big_gid = steps.place(big, 800, 450)
    local other_path, other_gid = steps.place(other, 400, 500)
    tap "Skills/Lock"
    expect(wait_for_sent(LOCK), { fishGID = big_gid })
    local before = #sent(FIRE)
    tap_at(300, 250)
    wait(0.3)
    expect(#sent(FIRE), before)
    tap(other_path .. "/Body")
    expect(wait_for_sent(LOCK), { fishGID = other_gid })
    press_at(300, 250)
    expect(wait_for_sent(FIRE), { lockFishID = other_gid })
    release()
    expect(count "Bullets/Bullets_*", 0)
    tap "Skills/Auto"
    wait(1)
    expect(sent(FIRE)[#sent(FIRE)], { lockFishID = other_gid })
    wait_for(game.window .. "/LockLine0")
    shot(game.control .. "/bolt")
    tap(game.window .. "/Back")
    steps.wait_for_toast "Switch auto-fire off and let your shots land before you leave."
    steps.faster_with "Skills/Rapid"
    tap "Skills/Auto"
    tap "Skills/Lock"
    expect(wait_for_sent(LOCK), { fishGID = -1 })
    wait_for_gone(game.window .. "/LockLine0")
  end

  -- A tide: its notice, and no shot for 5 s.
  function steps.tide_holds_fire(notice)
    sandbox[game.control .. "_event"] { name = "tide" }
    wait_for(notice)
    wait(0.8)
    shot(game.control .. "/tide")
    local held = #sent(steps.FIRE)
    tap_at(600, 300)
    wait(0.3)
    expect(#sent(steps.FIRE), held)
    wait(5)
    tap_at(800, 450)
    wait_until(function() return #sent(steps.FIRE) > held end, "a shot after the tide")
    expect(sent(steps.FIRE)[#sent(steps.FIRE)], { lockFishID = -1 })
  end

  -- At 4:3 and at 20:9 a tap on a fish still hits it, while the server lets every shot catch. Shots are named
  -- `prefix` .. "screen-WxH".
  function steps.taps_hit_on_other_screens(id, at, prefix, seat)
    sandbox[game.control] { luck = 10000 }
    for _, size in ipairs { { 1024, 768 }, { 1600, 720 } } do
      screen(size[1], size[2])
      wait(0.5)
      local target = steps.place(id, at[1], at[2])
      tap(target .. "/Body")
      wait_for_gone(target, 6)
      wait(0.3)
      shot(("%sscreen-%dx%d"):format(prefix, size[1], size[2]))
      wait(1)
      steps.expect_chips_of_the_sandbox(seat)
    end
    screen(1334, 750)
    sandbox[game.control] { luck = 0 }
  end

  -- After a cut the snapshot brings the boss back with its scenery, and no fish twice.
  function steps.rejoin_after_cut(boss, scenery, seat)
    local joins = #sent "MSGID_CATCHFISH_JOIN_ROOM_REQ"
    cut(game.mode)
    wait_until(function() return #sent "MSGID_CATCHFISH_JOIN_ROOM_REQ" > joins end, "a second join", 15)
    wait(1)
    expect(count(boss), 1)
    local seen = {}
    for _, shown in ipairs(find_all "Fishes/*_*") do
      assert(not seen[shown.name], shown.name .. " is there twice")
      seen[shown.name] = true
    end
    wait_for(scenery)
    steps.expect_chips_of_the_sandbox(seat)
  end

  -- Right after sitting down at a screen of `width` by `height`, a small and a big catch at once, while "You are
  -- here" still shows: the small tip beside the big one, and both clear of "You are here". The shot is named
  -- `name`; the player sits at `seat`, 0 by default.
  function steps.tips_beside_you_are_here(small, big, width, height, name, seat)
    local at = game.window .. "/Seat" .. (seat or 0)
    screen(width, height)
    sign_in_as_guest()
    sandbox[game.control] { calm = true, luck = 10000 }
    enter_game(game.mode)
    wait_for(at .. "/" .. game.cannon)
    wait(0.5)
    local big_one = steps.place(big, 440, 300)
    local small_one = steps.place(small, 470, 330)
    tap(big_one .. "/Body")
    wait(0.25)
    tap(small_one .. "/Body")
    wait_for(at .. "/SmallFish")
    wait_for_gone(big_one, 6)
    wait(0.5)
    assert(shown(at .. "/Me"), "You are here is gone already")
    steps.expect_small_tip_whole(at)
    shot(name)
  end

  -- The small tip's words or amount lie inside its card, clear of its edge.
  function steps.expect_small_tip_whole(at)
    local card = layout_box(game.window, find(at .. "/SmallFish/Card"))
    local words = layout_box(game.window, find(at .. "/SmallFish/Prize"))
    local inside = words[1] >= card[1] and words[3] <= card[3] and words[2] >= card[2] and words[4] <= card[4]
    assert(inside, ("the small tip's words %s stand out of its card %s"):format(describe(words), describe(card)))
  end

  -- What each seat keeps for its own on the screen, by seat: its card, its cannon's base and price, or, while it
  -- is empty, its "Waiting for a player".
  function steps.seat_parts()
    local parts = {}
    for _, seat in ipairs(find_all(game.window .. "/Seat*")) do
      local number = tonumber(seat.name:match "^Seat(%d+)$")
      if number and seat.parent.name == game.window then
        for _, part in ipairs { "Player", "Cannon/Base", "Cannon/Price" } do
          local box = screen_extent(seat.path .. "/" .. part)
          if box then parts[#parts + 1] = { seat = number, what = seat.name .. "/" .. part, box = box } end
        end
      end
    end
    for _, vacancy in ipairs(find_all(game.window .. "/Vacant*/Box")) do
      local box = screen_extent(vacancy)
      local number = tonumber(vacancy.parent.name:match "(%d+)$")
      if box then parts[#parts + 1] = { seat = number, what = vacancy.parent.name, box = box } end
    end
    return parts
  end

  -- What the catches show, each with the seat it belongs to where it has one: the amounts that rise, the coins
  -- that jump where a fish was caught, and each seat's big tips, coin bursts, prompts and small tips.
  function steps.catch_parts()
    local parts = {}
    local function add(object, seat)
      local box = screen_extent(object)
      if box then parts[#parts + 1] = { seat = seat, what = object.path:match "[^/]+/[^/]+$", box = box } end
    end
    for _, amount in ipairs(find_all(game.window .. "/Catches/Amount")) do add(amount) end
    for _, coins in ipairs(find_all(game.window .. "/Catches/Coins*")) do
      if coins.parent.name == "Catches" then add(coins, driver.field(coins, "CFHFlyChip", "Seat")) end
    end
    for _, seat in ipairs(find_all(game.window .. "/Seat*")) do
      local number = tonumber(seat.name:match "^Seat(%d+)$")
      if number and seat.parent.name == game.window then
        for _, tip in ipairs(find_all(seat.path .. "/BigTips/*")) do
          if tip.parent.name == "BigTips" then add(tip, number) end
        end
        for _, name in ipairs { "Prompt*", "SmallFish", "Coins" } do
          for _, tip in ipairs(find_all(seat.path .. "/" .. name)) do
            if tip.parent.name == seat.name then add(tip, number) end
          end
        end
      end
    end
    return parts
  end

  -- Nothing that a catch shows lies on another seat's card, cannon or empty place; an amount, whose seat is not
  -- known, keeps off every seat, every tip and prompt and every other amount, and lies only on the coins it comes
  -- with; no two seats' rows of jumping coins meet. Gives what meets what, or nil.
  function steps.catch_overlap(seats)
    seats = seats or steps.seat_parts()
    local shows = steps.catch_parts()
    for _, show in ipairs(shows) do
      for _, part in ipairs(seats) do
        if show.seat ~= part.seat and boxes_meet(show.box, part.box) then
          return ("%s %s lies on %s %s"):format(show.what, describe(show.box), part.what, describe(part.box))
        end
      end
    end
    for i, one in ipairs(shows) do
      for j = i + 1, #shows do
        local other = shows[j]
        -- An amount lies on no tip, prompt or row of coins either, only on the coins that it comes with.
        local one_amount, other_amount = one.what:match "Amount$", other.what:match "Amount$"
        local beside = one_amount and not other_amount and other or other_amount and not one_amount and one
        if beside and not beside.what:match "^Catches/Coins" and boxes_meet(one.box, other.box) then
          return ("%s %s lies on %s %s"):format(one.what, describe(one.box), other.what, describe(other.box))
        end
        for _, kind in ipairs { "Amount", "Coins" } do
          local both = one.what:match(kind .. "$") and other.what:match(kind .. "$")
          if both and (kind == "Amount" or one.seat ~= other.seat) and boxes_meet(one.box, other.box) then
            return ("%s %s lies on %s %s"):format(one.what, describe(one.box), other.what, describe(other.box))
          end
        end
      end
    end
  end

  -- Every third frame for that many seconds, what the catches show keeps clear (`catch_overlap`) of the seats,
  -- which stay where they are meanwhile.
  function steps.catches_keep_clear(seconds, what)
    local seats = steps.seat_parts()
    local checks = math.floor(seconds * 20)
    for _ = 1, checks do
      local overlap = steps.catch_overlap(seats)
      if overlap then error(("%s: %s"):format(what or "a catch", overlap), 0) end
      frames(3)
    end
  end

  -- A point of a screen of that shape, in pixels from the bottom left, as a design point.
  local function design_point(shape, x, y) return { x * 1334 / shape[1], y * 750 / shape[2] } end

  -- Just seated, the player catches three big fish at once over the cannon; then, at each shape of screen from
  -- 4:3 to 20:9, every seated player catches a small fish, a big one and another small one, one after the other,
  -- on each other seat's card and cannon and on the place of an empty seat, and at last everyone at once in front
  -- of their cannons. All the while the catches keep clear (`catches_keep_clear`). The player sits at the bottom
  -- left of a calm table.
  -- Players that the sandbox does not seat sit at the seats of `filled`, by the server's word alone.
  function steps.catches_keep_clear_at_every_shape(small, big, filled)
    screen(1334, 750)
    sign_in_as_guest()
    sandbox[game.control] { calm = true, luck = 0, seat = 0 }
    enter_game(game.mode)
    wait_for(game.window .. "/Seat0/" .. game.cannon)
    local players, pushed = { [0] = sandbox.account {}.id }, {}
    for _, seat in ipairs(filled or {}) do
      pushed[seat] = 70000 + seat
      push(game.mode, "MSGID_CATCHFISH_UPDATE_PLAYER_RES", { iAddPlayer = 1, stPlayer = { iPlayerID = pushed[seat],
        szUserHead = "2", iSeat = seat, szNickName = "Neighbour " .. seat, stChips = { iLongValue = 5000000 } } })
      wait_for(("%s/Seat%d/Player"):format(game.window, seat))
      players[seat] = pushed[seat]
    end
    for _, player in ipairs(sandbox.house_players()) do
      for _, name in ipairs(find_all(game.window .. "/Seat*/Player/Name/=" .. player.name)) do
        local seat = name
        while not seat.name:match "^Seat%d+$" do seat = seat.parent end
        players[tonumber(seat.name:match "%d+$")] = player.id
      end
    end
    local function catch(seat, kind, at, chips)
      local _, gid = steps.place(kind, at[1], at[2])
      if pushed[seat] then
        push(game.mode, "MSGID_CATCHFISH_DELETE_FISH_RES",
             { iPlayerID = pushed[seat], listCatch = { { fishGID = gid, getChip = chips } } })
      else
        sandbox[game.control .. "_catch"] { gids = { gid }, chips = chips, player = players[seat] }
      end
    end
    local over = screen_extent(game.window .. "/Seat0/Cannon/Base")
    for n = 1, 3 do
      catch(0, big, design_point({ 1334, 750 }, (over[1] + over[3]) / 2 + 20 * n, over[4] + 60 * n), 3000 * n)
    end
    steps.catches_keep_clear(3, "three big catches while \"You are here\" shows")
    for _, shape in ipairs { { 1024, 768 }, { 1334, 750 }, { 1600, 720 } } do
      screen(shape[1], shape[2])
      wait(0.5)
      -- A shot now and then, or the table sends an idle player away.
      steps.shoot(667, 420)
      for seat in pairs(players) do
        for _, part in ipairs(steps.seat_parts()) do
          -- The price lies on its cannon's base.
          if part.seat ~= seat and not part.what:match "Price$" then
            local at = design_point(shape, (part.box[1] + part.box[3]) / 2, (part.box[2] + part.box[4]) / 2)
            catch(seat, small, at, 500)
            catch(seat, big, at, 4000)
            wait(0.3)
            catch(seat, small, at, 700)
            steps.catches_keep_clear(1.2, ("at %dx%d, seat %d's catches on %s"):format(shape[1], shape[2], seat,
                                                                                       part.what))
          end
        end
      end
      -- Everyone at once, each in front of their cannon.
      for seat in pairs(players) do
        local base = screen_extent(("%s/Seat%d/Cannon/Base"):format(game.window, seat))
        local at = design_point(shape, (base[1] + base[3]) / 2, (base[2] + base[4]) / 2)
        catch(seat, small, { at[1], at[2] < 375 and at[2] + 220 or at[2] - 220 }, 8100)
      end
      steps.catches_keep_clear(2.5, ("at %dx%d, every seat's catch at once"):format(shape[1], shape[2]))
    end
    screen(1334, 750)
  end

  return steps
end
