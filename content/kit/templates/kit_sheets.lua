-- Every entry of the kit and the shared art, on sheets that the kit's journey shows.
bundle "kitres"

local palette = require "kit.palette"

local GAMES = {
  { "tropical-fish", "ocean", "Catch Fish" }, { "slot-machine", "rose", "Slots" }, { "joker", "emerald", "Blackjack" },
  { "crown", "ruby", "Baccarat" }, { "gem-stone", "violet", "Gem Wheel" }, { "dragon", "amber", "龙虎斗" },
  { "cowboy-hat-face", "copper", "Cowboy" }, { "cherries", "lime", "Fruit Machine" },
}
local MENU = {
  { "bank", "Safe box" }, { "people-hugging", "Friends" }, { "trophy", "Ranking" }, { "scroll", "Tasks" },
  { "ferris-wheel", "Wheel" }, { "wrapped-gift", "Events" }, { "pig-face", "Piggy bank" },
}
local PLAYERS = { "Mara", "Li Wei", "အောင်", "Sofia", "Kofi", "张伟", "Noor", "Ivo" }
local CHIPS = { 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 500000 }
local STYLES = { "hint", "caption", "body", "label", "outlined", "amount", "heading", "title", "win", "lose" }
local MEDALS = { "1st-place-medal", "2nd-place-medal", "3rd-place-medal" }

local function place(rank) return MEDALS[rank] and kit.Icon { MEDALS[rank], size = 44 } or kit.Text(rank) end

template("KitScreen", kit.Screen {
  kit.TopBar {
    kit.Row { anchor = "left", margin = 20, gap = 12, kit.Avatar { "kit/head_1", size = 76 },
      kit.Column { align = "left", gap = 4, kit.Text { "Guest 10421", width = 200, align = "left" },
        kit.Row { gap = 8, kit.Image { "kit/ico_vip7_small", size = { 56, 26 } },
                  kit.Progress { value = 0.64, size = { 120, 16 } } } } },
    kit.Row { gap = 28, kit.Amount { "1,250,000", plus = {}, width = 256 },
              kit.Amount { "320", icon = "gem-stone", plus = {}, width = 180 } },
    kit.Row { anchor = "right", margin = 20, kit.IconButton { "envelope", kit.Badge { "3", anchor = "top-right" } },
              kit.IconButton "headphone", kit.IconButton "gear" } },
  kit.Box { style = "shade", size = { 700, 36 }, at = { 0, 254 },
    kit.Icon { "loudspeaker", size = 34, anchor = "left", margin = 6 },
    kit.Text { "Welcome to the hall. [ffdf7e]Your daily wheel[-] is [u]ready[/u].", style = "caption", fontSize = 18,
               anchor = "left", margin = 50 } },
  kit.Row { gap = 20, at = { 0, -22 },
    kit.Box { size = { 256, 488 }, kit.Text { "Top players", style = "heading", anchor = "top", margin = 14 },
      kit.List { size = { 252, 424 }, cell = { 232, 72 }, well = false, anchor = "bottom", margin = 6,
        each(PLAYERS, function(name, rank)
          return kit.ListRow { width = 232, columns = { 5, 6, 11 }, place(rank),
            kit.Avatar { "kit/head_" .. rank + 1, size = 56 },
            kit.Column { gap = 0, kit.Text { name, fontSize = 19, width = 100, align = "left" },
              kit.Text { 99 - rank * 9 .. ".2万", style = "amount", fontSize = 19, width = 100, align = "left" } } }
        end) } },
    kit.Grid { columns = 4, each(GAMES, function(game, index)
      return kit.Tile { game[1], theme = game[2], label = game[3], kit.Sparkle { size = { 180, 150 }, count = 2 },
                        index == 2 and kit.Tag { "HOT", width = 64, anchor = "top-left", margin = 12 } }
    end) } },
  kit.BottomBar {
    kit.Row { anchor = "left", margin = 24,
              each(MENU, function(entry) return kit.IconButton { entry[1], label = entry[2], size = 52 } end) },
    kit.Button { "Shop", icon = "money-bag", anchor = "right", margin = 28, kit.Pulse { scale = 1.04 } } },
})

local function form_page()
  return kit.Row { name = "Form", at = { 0, -10 }, gap = 40, align = "top",
    kit.Column { align = "left", gap = 12,
      kit.Field { "Account", captionWidth = 130,
                  kit.Input { name = "Account", placeholder = "Your name", limit = 40 } },
      kit.Field { "Password", captionWidth = 130, kit.Input { "secret", password = true, icon = "locked" } },
      kit.Field { "Message", captionWidth = 130,
                  kit.Input { name = "Message", multiline = true, height = 96, placeholder = "说点什么…" } },
      kit.Field { "Amount", captionWidth = 130, kit.Slider { value = 0.4 } } },
    kit.Column { gap = 9,
      kit.Row { kit.Toggle { "Sound", on = true, width = 170 }, kit.Toggle { "Music", name = "Music", width = 170 } },
      kit.Row { kit.Radio { "English", on = true, width = 170 }, kit.Radio { "简体中文", width = 170 } },
      kit.Row { kit.Switch { on = true }, kit.Switch {}, kit.Countdown { "12", size = 76, value = 0.7 } },
      kit.Stepper "5,000", kit.Progress { "30 / 50", value = 0.6, style = "green", width = 340 } } }
end

local function records_page()
  local columns = { 1, 1, 3, 3, 2 }
  return kit.Column { name = "Records", at = { 0, -10 }, gap = 2,
    kit.Header { width = 924, columns = columns, "Rank", "", "Player", "Chips", "" },
    kit.List { size = { 940, 240 }, cell = { 924, 68 }, each(PLAYERS, function(name, rank)
      return kit.ListRow { size = { 924, 68 }, columns = columns, style = rank == 2 and "highlight" or nil, place(rank),
        kit.Avatar { "kit/head_" .. rank + 8, size = 58, vip = 15 - rank * 2 + 1 }, kit.Text(name),
        kit.Text { "1,250,000", style = "amount" }, kit.Button { "Follow", style = "green", size = { 140, 50 } } }
    end) },
    kit.Space(4), kit.Pager "1 / 12" }
end

local function rules_page()
  local rule = "The hand nearest to nine wins. Tens and court cards count as nothing, and an ace counts as one. "
  return kit.Row { name = "Rules", at = { 0, -10 },
    kit.Article { rule:rep(3) .. "\n最接近九点的一方获胜，十和花牌算作零点。\n" .. rule:rep(2), size = { 600, 320 } },
    kit.Box { style = "well", size = { 320, 320 }, kit.Empty { "No records yet", width = 280 } } }
end

local pages = { form_page(), records_page(), rules_page() }
template("KitDialog", kit.Screen {
  kit.Dialog { name = "Dialog", title = text("Game Hall", "游戏大厅"), size = { 1020, 620 }, dim = true,
    kit.Tabs { anchor = "top", margin = 64, { "Form", page = pages[1] },
               { "Records", icon = "trophy", page = pages[2] }, { "Rules", page = pages[3] } },
    pages,
    kit.Row { anchor = "bottom", margin = 30, kit.TextButton "[u]Forgot password?[/u]",
      kit.Button { "Cancel", style = "blue" }, kit.Button "Confirm", kit.Button { "Collected", disabled = true } } },
})

local function seat(name, options)
  options.parts = { Name = { with = { text = name } }, Chips = { with = { text = "76,500" } } }
  return kit.Player(options)
end

template("KitTable", kit.Screen { back = {},
  kit.Image { kit.art.table("emerald", { 1240, 580 }), at = { 0, 56 } },
  kit.Row { at = { -50, 196 }, gap = 10, kit.Card {}, each({ 1, 23, 37, 51, 13 }, kit.Card),
            kit.Row { gap = -52, each({ 46, 28, 53, 54 }, kit.Card) } },
  kit.Countdown { "8", value = 0.55, at = { 420, 160 } },
  kit.Row { at = { 0, 30 }, each({ "Player", "Tie", "Banker" }, function(name, index)
    return kit.Box { style = index == 3 and "highlight" or "outline", size = { 240, 130 },
      kit.Text { name, style = "heading", anchor = "top", margin = 10 },
      kit.Row { gap = -10, at = { 0, -20 },
                each(index + 1, function(chip) return kit.Chip { ({ 5, 50, 500, 5000 })[chip], size = 52 } end) } }
  end) },
  seat("Li Wei", { "kit/head_2", at = { -420, -160 }, kit.Bubble { "Good luck, everyone!", at = { 10, 92 } } }),
  seat("You", { "kit/head_1", at = { 0, -200 }, kit.Ring { size = 94, at = { -76, 0 }, value = 0.7 } }),
  seat("A very long name indeed", { "kit/head_3", at = { 420, -160 }, flip = true }),
  kit.Text { "+12,500", style = "win", at = { 20, -130 } }, kit.Text { "-800", style = "lose", at = { 400, -92 } },
  kit.RoundButton { "gear", size = 68, anchor = "top-right", margin = { 22, 10 } },
  kit.BottomBar { height = 100,
    kit.Row { anchor = "left", margin = 24, gap = 6, each({ 1, 10, 100, 1000, 5000, 10000 }, kit.Chip) },
    kit.Row { anchor = "right", margin = 24, gap = 12,
      kit.Button { "Split", style = "blue", width = 160, disabled = true },
      kit.Button { "Double", width = 160 }, kit.Button { "Stand", style = "red", width = 160 },
      kit.Button { "Hit", style = "green", width = 160 } } },
})

local function pictures(count, pattern, size, first)
  return kit.Row { gap = 6, each(count, function(index)
    return kit.Image { pattern:format(index + (first or 1) - 1), size = size }
  end) }
end

local function named(group, make)
  local made = {}
  for name in pairs(group) do made[#made + 1] = make(name) end
  return kit.Row { gap = 6, made }
end

template("KitArt", kit.Screen { theme = "midnight", title = "Shared art", back = {},
  kit.Column { gap = 9, at = { 0, -44 },
    kit.Row { gap = 0, each(16, function(index) return kit.Avatar { "kit/head_" .. index, vip = index - 1 } end) },
    pictures(24, "commonres:emote_%d", 48),
    kit.Row { pictures(11, "kit/ico_title_%d", { 46, 26 }), pictures(10, "kit/digit_%d", { 33, 48 }, 0),
      kit.Row { gap = 0, each(5, function(tier)
        return kit.Image { ("kit/ico_vip%d_big"):format(tier * 3), size = { 64, 66 } }
      end) } },
    kit.Row { gap = 4, each(CHIPS, function(value) return kit.Chip { value, size = 68 } end),
              kit.Image { "chipsres:plaque_1000000", size = 68 } },
    named(require("kit.art.glyphs").paths, function(name) return kit.RoundButton { name, size = 56 } end),
    named(palette.finishes, function(name) return kit.Button { name, style = name, size = { 136, 56 } } end),
    named(palette.themes, function(name) return kit.Tile { "star", theme = name, label = name, size = 122 } end),
    kit.Row { gap = 26, each(STYLES, function(style) return kit.Text { style, style = style } end),
              kit.Text { "欢迎", with = { font = "Font/方正宋黑简体" } },
              kit.Text { "မင်္ဂလာပါ", with = { font = "Font/Zawgyi-One" } } } },
})

template("KitEffects", kit.Screen { theme = "ruby",
  kit.Confetti {}, kit.Rays { size = 760, at = { 0, 90 } }, kit.Glow { size = 520, at = { 0, 90 } },
  kit.CoinShower { at = { 0, -40 }, loop = true }, kit.Icon { "trophy", size = 240, at = { 0, 110 }, kit.PopIn() },
  kit.Sparkle { size = 340, at = { 0, 110 } },
  kit.Burst { at = { -440, 120 }, loop = true }, kit.Burst { at = { 440, 120 }, loop = true, color = "blue" },
  kit.Column { at = { 0, -150 }, gap = 6, kit.Text { "Big Win 大赢家", style = "display" }, kit.Divider { width = 600 },
               kit.Text { "1,888,000", style = "win", fontSize = 52 }, kit.Button { "Collect", style = "green" } },
})
