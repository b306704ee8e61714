-- The classic machine's themes: their symbols' figures and colours, from symbol 1 (the best) to 9, then the
-- scatter, the wild and the jackpot; `bonus` where the jackpot symbol also opens the theme's bonus game.
return {
  fruit = {
    name = "fruit", colour = "#8a0e2a",
    figures = { "gem-stone", "bell", "watermelon", "grapes", "strawberry", "tangerine", "lemon", "cherries", "peach",
                "glowing-star", "sparkles", "money-bag" },
    tiles = { "#1c6fd8", "#e0a800", "#2a9a3a", "#7a2ad0", "#e0284a", "#f07a00", "#d8c400", "#c0102c", "#f08a7a",
              "#3a1a8a", "#c08a00", "#b0102c" },
  },
  plum = {
    name = "jinpingmei", colour = "#1e4a3a",
    figures = { "peacock", "folding-hand-fan", "lotus", "red-paper-lantern", "teapot", "cherry-blossom", "wind-chime", "mirror",
                "hibiscus", "butterfly", "ribbon", "crown" },
    tiles = { "#0f7a6a", "#b0224a", "#d86aa0", "#c0201a", "#6a4a2a", "#e07aa0", "#2a6ab0", "#8a6a2a", "#c03a6a",
              "#5a2a9a", "#b08a10", "#a0100a" },
  },
  croods = {
    name = "croods", colour = "#5a3a12", bonus = true,
    figures = { "t-rex", "sauropod", "bone", "meat-on-bone", "fire", "rock", "mammoth", "coconut", "spiral-shell",
                "volcano", "sparkles", "gem-stone" },
    tiles = { "#2a8a3a", "#3a7ab0", "#c8b890", "#b0402a", "#e06010", "#7a7a7a", "#8a5a2a", "#6a4a1a", "#d08a6a",
              "#b0200a", "#c08a00", "#1c6fd8" },
  },
  night = {
    name = "jiangshi", colour = "#1a2a3a", bonus = true,
    figures = { "ghost", "crescent-moon", "diya-lamp", "bat", "scroll", "yin-yang", "candle", "coffin", "spider-web",
                "full-moon", "sparkles", "drop-of-blood" },
    tiles = { "#5a6a8a", "#2a3a7a", "#c04a1a", "#3a2a5a", "#b08a3a", "#2a2a2a", "#c0a040", "#5a3a2a", "#4a5a6a",
              "#1a5a8a", "#1a8a6a", "#8a0a1a" },
  },
  wealth = {
    name = "caishen", colour = "#7a1010",
    figures = { "crown", "money-bag", "red-envelope", "coin", "dragon-face", "firecracker", "fortune-cookie", "tangerine",
                "moon-cake", "red-paper-lantern", "sparkles", "gem-stone" },
    tiles = { "#d8a000", "#b06a00", "#c8101a", "#e0b020", "#1a8a4a", "#c0201a", "#d88a3a", "#f07a00", "#a0601a",
              "#c0100a", "#c08a00", "#1c6fd8" },
  },
}
