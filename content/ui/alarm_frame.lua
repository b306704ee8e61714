-- The red ring that a table's clock shows in its last seconds.
return { size = 128,
  svg.circle { radius = 49, stroke = "#ff5a4d", strokeWidth = 5, glow = { color = "#ff2a1f", blur = 6 } } }
