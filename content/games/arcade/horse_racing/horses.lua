-- The six horses: their coats and the silks of their stables, and the pairs of the fifteen areas.
local horses = {}

horses.HORSES = {
  { coat = "#8a4a22", mane = "#2a140a", sock = "#f4efe4", silk = "#e8283a", sleeve = "#ffffff", cap = "#ffffff", number = "#ffffff" },
  { coat = "#c8c4bc", mane = "#6a6660", sock = "#ffffff", silk = "#ffffff", sleeve = "#1a1a1a", cap = "#1a1a1a", number = "#1a1a1a" },
  { coat = "#b8642a", mane = "#f0d8a0", sock = "#f4efe4", silk = "#1f5ad8", sleeve = "#ffd23a", cap = "#ffd23a", number = "#ffffff" },
  { coat = "#2a2020", mane = "#0a0606", sock = "#2a2020", silk = "#ffd23a", sleeve = "#1a1a1a", cap = "#e8283a", number = "#1a1a1a" },
  { coat = "#d8a85a", mane = "#fff0c8", sock = "#fff6e0", silk = "#1f9a4a", sleeve = "#ffffff", cap = "#1f9a4a", number = "#ffffff" },
  { coat = "#5a3420", mane = "#1a0a04", sock = "#f4efe4", silk = "#1a1a1a", sleeve = "#ff8a1a", cap = "#ff8a1a", number = "#ffd23a" },
}

-- Area k's two horses, as its label names them: area 1 is "1-6", area 15 "5-6".
horses.PAIRS = {}
for first = 1, 5 do
  for second = 6, first + 1, -1 do table.insert(horses.PAIRS, { first, second }) end
end

return horses
