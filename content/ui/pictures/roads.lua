-- The marks of the baccarat roads, in the road window and on the desk road: banker red, player blue, tie
-- green. The big road rings the winner, the big eye rings, the small road dots and the cockroach road
-- slashes what the big road repeats (red) or breaks (blue); the bead roads show each round by its winner.
local SIDES = {
  b = { fill = svg.linear { "#ff6a6a", "#c8102e" }, ink = "#d0172f", word = "B" },
  p = { fill = svg.linear { "#6aa8ff", "#1450c8" }, ink = "#1d5fd6", word = "P" },
  t = { fill = svg.linear { "#5fd98a", "#178a42" }, ink = "#178a42", word = "T" },
}

for key, side in pairs(SIDES) do
  if key ~= "t" then
    picture("ico_waybill_6" .. key, { size = 22, svg.circle { inset = 2.5, fill = "none", stroke = side.ink, strokeWidth = 3.2 } })
    picture("ico_waybill_3" .. key, { size = 14, svg.circle { inset = 2, fill = "none", stroke = side.ink, strokeWidth = 2.4 } })
    picture("ico_waybill_5" .. key, { size = 14, svg.circle { inset = 2.5, fill = side.ink } })
    picture("ico_waybill_4" .. key, { size = 14, svg.path { "M2.5 11.5 L11.5 2.5", stroke = side.ink, strokeWidth = 2.6,
                                                           attrs = { ["stroke-linecap"] = "round" } } })
  end
  -- A bead: the winner's letter on its colour.
  picture("ico_waybill_" .. key, { size = 16,
    svg.circle { inset = 0.8, fill = side.fill, stroke = "#ffffffb0", strokeWidth = 0.8 },
    svg.text { side.word, at = { 8, 8.6 }, size = 10.5, fill = "#ffffff", weight = "bold" } })
  picture("ico_waybill_2" .. key, { size = 16,
    svg.circle { inset = 0.8, fill = side.fill, stroke = "#ffffffc0", strokeWidth = 0.8 },
    svg.text { side.word, at = { 8, 8.6 }, size = 10.5, fill = "#ffffff", weight = "bold" } })
end

-- The pair marks at a bead's corners and the tie stroke over a big road ring.
picture("ico_waybill_pair_b", { size = 7, svg.circle { inset = 0.5, fill = "#e0142f", stroke = "#ffffff", strokeWidth = 1 } })
picture("ico_waybill_pair_p", { size = 7, svg.circle { inset = 0.5, fill = "#1450c8", stroke = "#ffffff", strokeWidth = 1 } })
picture("ico_waybill_tie", { size = 22, svg.path { "M4 18 L18 4", stroke = "#178a42", strokeWidth = 2.4, attrs = { ["stroke-linecap"] = "round" } } })
