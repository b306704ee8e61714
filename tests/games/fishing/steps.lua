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

  return steps
end
