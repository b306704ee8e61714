-- The countries of the calling-code list, in its order. A flag is its stripes and what lies on them.
local WHITE, RED, GOLD = "#ffffff", "#de2b33", "#ffd530"

local function star(x, y, radius, fill)
  return svg.star { at = { x, y }, radius = radius, inner = radius * 0.4, points = 5, fill = fill }
end

return {
  { code = 86, name = "China", rows = { RED },
    marks = { star(12, 12, 7, GOLD), star(23, 5, 2, GOLD), star(27, 10, 2, GOLD), star(27, 16, 2, GOLD),
              star(23, 21, 2, GOLD) } },
  { code = 1, name = "United States", rows = { RED, WHITE, RED, WHITE, RED, WHITE, RED, WHITE, RED },
    marks = { svg.rect { at = { 12, 10 }, size = { 24, 20 }, fill = "#2b3a7a" },
              each(12, function(i) return star(4.5 + (i - 1) % 4 * 5, 4 + (i - 1) // 4 * 6, 1.8, WHITE) end) } },
  { code = 95, name = "Myanmar", rows = { GOLD, "#34b233", RED }, marks = star(27, 20, 14, WHITE) },
  { code = 66, name = "Thailand", rows = { RED, WHITE, "#2d2a6a", "#2d2a6a", WHITE, RED } },
  { code = 84, name = "Vietnam", rows = { RED }, marks = star(27, 19, 11, GOLD) },
  { code = 62, name = "Indonesia", rows = { RED, WHITE } },
  { code = 91, name = "India", rows = { "#ff9933", WHITE, "#138808" },
    marks = svg.circle { radius = 4.5, fill = WHITE, stroke = "#000080", strokeWidth = 1.5 } },
  { code = 81, name = "Japan", rows = { WHITE }, marks = svg.circle { radius = 10, fill = "#bc002d" } },
  { code = 49, name = "Germany", rows = { "#111111", RED, GOLD } },
  { code = 33, name = "France", columns = { "#0055a4", WHITE, RED } },
  { code = 39, name = "Italy", columns = { "#009246", WHITE, RED } },
}
