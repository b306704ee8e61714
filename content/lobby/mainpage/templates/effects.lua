local function twinkle(size, count, largest, drift)
  return kit.Sparkle { size = size, count = count,
                       particles = { size = { largest * 0.45, largest }, speed = drift and { 0, drift } } }
end

kit.effect(1042, "LobbyLights", node { twinkle({ 1334, 620 }, 8, 36) })
-- The bottom bar's buttons print their words below their figure (Events, Agent) or to its right (Shop): their
-- stars twinkle and barely drift at the figure's top corner, and Shop's also at its right end, past its word.
kit.effect(1007, "ButtonShine", node { twinkle({ 12, 12 }, 1.5, 26, 4):set { at = { -44, 30 } },
                                       twinkle({ 16, 30 }, 1.5, 26, 4):set { name = "above", at = { 100, 12 } } })
kit.effect(1085, "CoreMoneyShine", node { twinkle({ 50, 24 }, 1, 24, 4):set { at = { 0, 22 } } })
kit.effect(1046, "AddChipsShine", node { twinkle(36, 1, 26) })

bundle "configimgres"

kit.effect(903001, "TileShine", node { twinkle({ 190, 130 }, 1.6, 40):set { at = { 0, 26 } } })
