-- What the journeys of values that cannot be share at the tables that deal from a shoe: a table (`game`, how to
-- `enter`, the moments `at` that rows wait for, a `round` that stakes and a `check` that reads the felt, the
-- family's `way_on` and how to `leave`) and its rows, each played in a round of its own.
local shoe_rows = {}

-- A row that the server tells for a round by the sandbox's `control` (`on`, then `off`): the table takes it,
-- refuses nothing and shows the round as the server plays it.
function shoe_rows.taken(control, on, off, meanwhile)
  return function(case, row, shoe)
    local refused = #logged "cannot be"
    sandbox[control](on)
    shoe.round(row)
    if meanwhile then meanwhile(case) end
    shoe.check(row, case)
    sandbox[control](off)
    expect(#logged "cannot be", refused, case .. ": the messages refused")
  end
end

-- A row told with nothing after it, at `at`, for `wait` to see refused.
function shoe_rows.alone(at, id, body)
  return function(case, _, shoe)
    shoe.at[at]()
    local refused = #logged "cannot be"
    push(shoe.game, id, type(body) == "function" and body() or body)
    wait_until(function() return #logged "cannot be" > refused end, case .. ": refused and logged", 5)
  end
end

-- Enters the table from the lobby and plays its rows one round each: a row's messages go out at its moment and
-- are refused and logged before they count as told, the table's `check` reads the felt, and after each row the
-- table is playable within its next betting, on the server's chips; then back to the lobby.
function shoe_rows.run(shoe)
  shoe.enter()
  for _, row in ipairs(shoe.rows) do
    local case = shoe.game .. ", " .. row[1]
    if row.play then
      row.play(case, row, shoe)
    else
      shoe.round(row)
      shoe.at[row.at]()
      local refused = #logged "cannot be"
      for i = 2, #row do
        local body = row[i][2]
        push(shoe.game, row[i][1], type(body) == "function" and body() or body)
      end
      wait_until(function() return #logged "cannot be" >= refused + #row - 1 end, case .. ": refused and logged", 5)
      shoe.check(row, case)
    end
    shoe.way_on(case)
  end
  shoe.leave()
  wait_for_scene "Lobby_Scene"
end

return shoe_rows
