-- What the journeys of the fishing games share. Points are design points: 1334 by 750 from the bottom left.
-- Each game makes its own steps with the name of its window and of its server's controls, and, to sit down
-- from the lobby, its mode and its cannon's model.
return function(game)
  local steps = { FIRE = "MSGID_CATCHFISH_PLAYER_FIRE_REQ" }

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

  -- A boss on a slow curve across the screen. Gives its gid.
  function steps.boss(id, y)
    return sandbox[game.control .. "_spawn"] { id = id, from = { 300, y }, via = { { 600, y + 40 }, { 900, y - 40 } },
                                               to = { 1600, y }, speed = 12 }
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

  return steps
end
