-- Pictures of the cannons, their shots and nets, coins, the reticle and the bolt of a lightning line, from a
-- tier's look: its `barrels` (1 to 4), its `color` and the size of its `net`.
local art = {}

local BRASS = svg.linear { "#8a5408", "#ffe9a0", "#f0b030", "#8a5408", angle = 90 }
local INK = "#1a1430"

-- These point up, and turn about (60, 84) of a picture of 120 by 124.
function art.barrels(tier)
  local width = ({ 30, 23, 20, 17 })[tier.barrels]
  local steel = svg.linear { svg.darken(tier.color, 0.55), svg.lighten(tier.color, 0.65), tier.color,
                             svg.darken(tier.color, 0.6), angle = 90 }
  return each(tier.barrels, function(n)
    local offset = n - (tier.barrels + 1) / 2
    local x, top = 60 + offset * (width - 1), 8 + math.floor(math.abs(offset)) * 10
    return { svg.rect { at = { x, (top + 84) / 2 }, size = { width - 3, 84 - top }, radius = 4, fill = steel, stroke = INK },
      svg.rect { at = { x, top + 5 }, size = { width + 1, 12 }, radius = 4, fill = BRASS, stroke = INK },
      svg.rect { at = { x, top + 28 }, size = { width - 1, 5 }, radius = 2, fill = BRASS } }
  end)
end

function art.housing(tier)
  local span = 30 + 6 * tier.barrels
  return svg.group { shadow = true,
    svg.path { "M60 58 Q", 60 + span * 0.6, 62, 60 + span, 48, "Q", 66 + span, 100, 60, 112, "Q", 54 - span, 100,
               60 - span, 48, "Q", 60 - span * 0.6, 62, "60 58Z", stroke = INK, strokeWidth = 1.5,
               fill = svg.linear { "#fff3b8", "#f0b030", "#9a5c08" } },
    svg.circle { at = { 60, 84 }, radius = 22, fill = svg.darken(tier.color, 0.6), stroke = "#fff0b0", strokeWidth = 2 },
    svg.circle { at = { 60, 84 }, radius = 16,
                 fill = svg.radial { "#ffffff", tier.color, svg.darken(tier.color, 0.4), at = { 0.38, 0.3 }, radius = 0.7 } } }
end

function art.net(tier)
  local radius = tier.net / 2 - 8
  local function knot(share, n)
    local angle = n * math.pi / 6
    return { tier.net / 2 + math.sin(angle) * radius * share, tier.net / 2 + math.cos(angle) * radius * share }
  end
  local thread = svg.lighten(tier.color, 0.75)
  return { size = { tier.net, tier.net },
    svg.circle { radius = radius, fill = svg.radial { svg.alpha(tier.color, 0.05), svg.alpha(tier.color, 0.35) } },
    svg.group { glow = { tier.color, blur = 1.5 }, each(12, function(n)
      return { svg.line { knot(0.12, n), knot(1, n), stroke = thread, strokeWidth = 1.4 },
        each({ 0.28, 0.52, 0.76, 1 }, function(share)
          return svg.path { "M", knot(share, n), "Q", knot(share * 0.88, n + 0.5), knot(share, n + 1), stroke = thread,
                            strokeWidth = share == 1 and 2.4 or 1.3 }
        end),
        svg.circle { at = knot(1, n), radius = 3.2, fill = "#ffe27a" } }
    end) } }
end

function art.shot(tier, color)
  return { size = { 64, 84 }, each(tier.barrels, function(n)
    local offset, radius = n - (tier.barrels + 1) / 2, tier.barrels == 1 and 9 or 7
    local x, y = 32 + offset * 11, 20 + math.abs(offset) * 7
    return { svg.polygon { { x - radius, y }, { x + radius, y }, { x, 84 }, fill = svg.linear { color, svg.alpha(color, 0) } },
      svg.ellipse { at = { x, y }, size = { 2 * radius, 2.7 * radius }, glow = { color, blur = 3 },
                    fill = svg.radial { { 0.35, "#ffffff" }, color } } }
  end) }
end

-- The pictures that every fishing game draws the same way.
function art.common()
  picture("coin", { size = { 40, 40 },
    svg.circle { inset = 2, fill = svg.linear { "#fff6b8", "#ffc21f", "#c97a00" }, stroke = "#8a5000", strokeWidth = 1.5 },
    svg.circle { radius = 13, fill = svg.linear { "#e89a0a", "#ffe066" }, stroke = "#fff2a8", strokeWidth = 1 },
    svg.star { radius = 9.5, fill = "#fffad0", stroke = "#b87400", strokeWidth = 0.8 } })

  picture("reticle", { size = { 120, 120 }, svg.group { glow = { "#000000a0", blur = 1.5 },
    each(4, function(n)
      return { svg.sector { radius = 48, inner = 42, from = n * 90 + 14, to = n * 90 + 76, fill = "#ffffff" },
               svg.polygon { { 52, 4 }, { 68, 4 }, { 60, 32 }, rotate = n * 90, fill = "#ffffff" } }
    end),
    svg.circle { radius = 20, stroke = "#ffffff", strokeWidth = 2 }, svg.circle { radius = 4, fill = "#ffffff" } } })

  picture("bolt", { size = { 8, 40 },
    svg.rect { fill = svg.linear { "#7a5cff00", { 0.36, "#8f8cff90" }, { 0.47, "#ffffff" }, { 0.53, "#ffffff" },
                                   { 0.64, "#8f8cff90" }, "#7a5cff00" } } })

  picture("whirl", { size = { 400, 400 }, scale = 1,
    svg.circle { fill = svg.radial { "#021238e6", { 0.4, "#0b5fb080" }, "#0b5fb000" } },
    each(9, function(n)
      return svg.path { "M200 200 C250 150 320 210 300 290 C290 330 250 370 200 385 C270 330 290 200 200 200Z",
                        rotate = n * 40, fill = svg.linear { "#e6fbff", "#38d8ff00" }, opacity = 0.75, blur = 1.5 }
    end) })

  -- Brightest along the screen's edges.
  picture("rim_light", { size = { 240, 135 }, scale = 1,
    svg.rect { fill = svg.radial { { 0.5, "#ffffff00" }, "#ffffff", radius = 0.74 } } })

  -- Frost that creeps in from the screen's edges and thins out towards its middle, with its ferns along the rim.
  picture("frost", { size = { 480, 270 }, scale = 1,
    svg.rect { fill = svg.radial { { 0.42, "#e8f8ff00" }, { 0.7, "#d8f2ff70" }, { 0.9, "#f0fbffc8" }, "#ffffffee",
                                   radius = 0.72 } },
    each(64, function(n)
      local side, t = n % 4, n * 0.618 % 1
      local x, y = ({ 480 * t, 480, 480 * t, 0 })[side + 1], ({ 0, 270 * t, 270, 270 * t })[side + 1]
      local angle = ({ 90, 180, 270, 0 })[side + 1] + (n * 0.377 % 1 - 0.5) * 70
      local length = 22 + 40 * (n * 0.7549 % 1)
      return svg.group { at = { x, y }, rotate = angle,
        svg.path { "M", 0, 0, "l", length, 0, "M", length * 0.45, 0, "l", 10, -9, "M", length * 0.45, 0, "l", 10, 9,
                   "M", length * 0.75, 0, "l", 7, -6, "M", length * 0.75, 0, "l", 7, 6,
                   stroke = "#ffffff", strokeWidth = 2.2, opacity = 0.8, blur = 0.6 } }
    end) })

  picture("surf", { size = { 360, 500 }, scale = 1,
    svg.path { "M0 -20 H290", each(6, function() return "q60 45 0 90" end), "H0Z", blur = 3,
               fill = svg.linear { "#38c8ff00", { 0.7, "#5fdcff80" }, { 0.92, "#d8faffd0" }, "#ffffff", angle = 90 } },
    each(90, function(n)
      return svg.circle { at = { 335 - 110 * (n * 0.7549 % 1) ^ 2, n * 0.5698 % 1 * 500 }, radius = 2 + 9 * (n * 0.618 % 1) ^ 2,
                          fill = "#ffffff", opacity = 0.6 }
    end) })
end

return art
