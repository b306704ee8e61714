-- Drawings that the special windows carry with them, because they may open before any bundle is there.
return {
  -- The left half of a toast's plate.
  toast = { size = { 40, 50 }, slice = { 27, 0, 6, 0 },
    svg.rect { size = { 120, 48 }, at = { 61, 25 }, radius = 24, fill = svg.linear { "#2f1766", "#130830" },
               stroke = "#e8bd5e", strokeWidth = 1.6 } },
  mask = { size = { 8, 8 }, svg.rect { fill = "#05020f8c" } },
}
