-- The skeleton's ground: a felt under the five cards.
local W, H = 1334, 750
local theme = kit.theme "ruby"
local gold = kit.gradient "gold"

picture("image/cardskeleton/felt", { size = { W, H },
  svg.rect { fill = svg.radial { svg.mix(theme.base, theme.light, 0.2), { 0.55, theme.dark }, "#1a0618",
                                 at = { 0.5, 0.45 }, radius = 0.85 } },
  svg.rect { at = { W / 2, 380 }, size = { 1160, 300 }, radius = 32,
             fill = svg.radial { "#1f7a52", "#0c3a26", radius = 0.8 }, stroke = gold, strokeWidth = 4 } })
