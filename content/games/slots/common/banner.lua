-- The main page's small slot machine: three columns of fruit turning in a lit cabinet. Its tiles are the
-- engine's, with the lobby's fruit pictures.
local CELL, SYMBOL = 81, 76

return function(spec)
  local symbols, reels = {}, {}
  for n = 1, 12 do
    table.insert(symbols, node { name = "Symbol" .. n, script = "SlotsTile", bind = "symbolTemplates[]", fields = { type = n },
      kit.Image { name = "Shape", size = { SYMBOL, SYMBOL } } })
  end
  for i = 1, 3 do
    local positions = {}
    for row = 0, 3 do table.insert(positions, { 0, (row - 1) * CELL, 0 }) end
    table.insert(reels, node { name = "Reel" .. i, script = "MainPageSlotReel", bind = "Reels[]", at = { (i - 2) * CELL, 0 },
                               fields = { ID = i - 1, SymbolPos = positions } })
  end
  return node { name = "SlotBanner", at = spec.at, scale = spec.scale or 1,
    kit.Image { "slot_banner_cabinet", name = "Cabinet", size = { 300, 300 } },
    node { name = "Reels", script = "MainPageSlotAni", Panel { clip = true, clipSize = { 3 * CELL, 3 * CELL }, depth = 2 },
      node { name = "Symbols", active = false, symbols },
      reels } }
end
