-- How a seat of the lineage shows its lock outside the seat: a lightning line from the cannon to the locked
-- fish, and a mark on that fish. Gives the nodes and the seat's fields that name them.
return {
  bolt = function(number, color, depth)
    local line_end = node { name = "LockEnd" .. number, active = false, Widget { depth = depth - 1 },
      kit.Image { "lock_glow", size = 110, color = color, kit.Spin { seconds = 3 }, kit.Pulse { scale = 1.15, seconds = 0.3 } } }
    local line = node { name = "LockLine" .. number, active = false, Widget { depth = depth - 2 },
      LightningBolt { picture = "bolt", additive = true, color = color, width = 34, endPoint = line_end } }
    return { line, line_end }, { lockLine = line, hitLockFishPoint = line_end }
  end,
}
