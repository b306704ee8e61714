-- The posters that the sandbox's boards point to: the operator's own pictures on the server, which speak the
-- sandbox's language as its other texts do.
local SIZE = { 760, 480 }

local function poster(name, theme, figures, headline, line)
  theme = kit.theme(theme)
  publish("boards/" .. name .. ".png", picture { size = SIZE, scale = 1, language = 10,
    svg.rect { fill = svg.radial { theme.light, theme.base, theme.deep, at = { 0.5, 0.36 }, radius = 0.8 } },
    svg.rays { at = { 380, 175 }, radius = 520, count = 18, fill = "#ffffff", opacity = 0.08 },
    svg.figure { figures[2], size = 130, at = { 160, 205 }, rotate = -12, shadow = true },
    svg.figure { figures[3], size = 130, at = { 600, 205 }, rotate = 12, shadow = true },
    svg.figure { figures[1], size = 240, at = { 380, 165 }, glow = "#fff3b0" },
    svg.text { headline, at = { 380, 348 }, size = 66, fill = kit.gradient "gold", outline = theme.deep, fit = 680 },
    svg.text { line, at = { 380, 420 }, size = 27, fill = "#ffffff", outline = theme.deep, fit = 680 } })
end

poster("fair_play", "midnight", { "balance-scale", "shield", "handshake" }, "Play fair",
       "One account each, and be kind in the chat.")
poster("fishing", "ocean", { "tropical-fish", "blowfish", "shark" }, "Fishing festival",
       "The big ones are biting all week long.")
poster("wheel", "rose", { "ferris-wheel", "coin", "gem-stone" }, "Daily wheel", "A free spin waits for you every day.")
poster("friends", "emerald", { "wrapped-gift", "fox", "panda" }, "Bring a friend",
       "Friends send each other free chips.")
