local function twinkle(size, count, largest)
  return kit.Sparkle { size = size, count = count, particles = { size = { largest * 0.45, largest } } }
end

kit.effect(1042, "LobbyLights", node { twinkle({ 1334, 620 }, 8, 36) })
kit.effect(1007, "ButtonShine", node { twinkle({ 70, 50 }, 1.5, 30),
                                       twinkle({ 210, 50 }, 3, 34):set { name = "above" } })
kit.effect(1085, "CoreMoneyShine", node { twinkle({ 60, 50 }, 1, 28) })
kit.effect(1046, "AddChipsShine", node { twinkle(36, 1, 26) })

bundle "configimgres"

kit.effect(903001, "TileShine", node { twinkle({ 190, 130 }, 1.6, 40):set { at = { 0, 26 } } })
