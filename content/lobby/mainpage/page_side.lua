-- The main page's left side: the notices, the top players and the world chat.
local side = {}
local WIDTH = 270

local X = 18 + WIDTH / 2
local DESIGN_HEIGHT = 750

-- The notices hang from the top bar and the chat stands on the bottom bar; the top players take what is between.
local function at_top(y) return Anchor { side = "TopLeft", offset = { X, y - DESIGN_HEIGHT / 2 } } end
local function at_bottom(y) return Anchor { side = "BottomLeft", offset = { X, y + DESIGN_HEIGHT / 2 } } end
local function in_box(side, y) return Anchor { to = "Parent", side = side, offset = { 0, y } } end

local function highlight(number, theme, figure, heading)
  local card = kit.art.tile(theme, { WIDTH, 190 })
  table.insert(card, svg.rect { at = { WIDTH / 2, 124 }, size = { WIDTH - 8, 72 }, fill = "#0b052166" })
  return kit.Image { card, name = "Notice" .. number, bind = "noticeAnims[]",
    kit.Icon { figure, size = 72, at = { -84, 46 }, kit.Pulse { scale = 1.06, seconds = 0.9 } },
    kit.Text { heading, style = "title", fontSize = 24, size = { 160, 70 }, at = { 36, 46 } } }
end

function side.notices()
  local function line(name)
    return kit.Text { name = name, bind = "noticeTxts[]", style = "outlined", fontSize = 21, size = { 240, 62 },
                      at = { 0, -6 } }
  end
  local dot = { size = 12, svg.circle { inset = 1, fill = "#ffffff" } }
  -- A notice's card and its words slide as one, so that no title stands over another notice's words.
  return node { name = "NoticeBar", script = "NoticeCarousel", bind = { "notices", "gridView[]" }, at_top(143),
    node { name = "Slides", Panel { clip = true, clipSize = { WIDTH + 8, 198 } },
      highlight(1, "midnight", "globe-showing-asia-australia", text("Our website", "官方网站")),
      highlight(2, "ruby", "red-envelope", text("Daily gifts", "签到福利")),
      highlight(3, "amber", "ferris-wheel", text("Lucky wheel", "幸运转盘")),
      node { name = "Lines", at = { 0, -23 }, line "Shown", line "Incoming" },
      node { name = "Dots", at = { 5, 2 },
        each(3, function(i) return kit.Image { dot, name = "Dot", alpha = 0.35, at = { 40 * i - 85, -80 } } end),
        kit.Image { dot, name = "Light", bind = "lightPoint", color = "gold", size = 14, at = { -45, -80 } } } },
    node { name = "Mask", bind = "noticeMask", Widget { size = { WIDTH, 190 } }, BoxCollider {} } }
end

local SLOTS = { "firstPlayer", "secondPlayer", "thirdPlayer" }

-- A place stays hidden until the board names its player; the board spreads its places.
local function place(number, medal)
  return kit.Box { name = "Place" .. number, script = "RankUserInfo", bind = SLOTS[number], style = "card",
    size = { WIDTH - 20, 52 }, active = false,
    kit.Icon { medal, size = 40, at = { -101, 0 } },
    kit.Avatar { size = 46, at = { -55, 0 }, parts = { Head = "headImage" } },
    kit.Text { name = "Player", bind = "playerName", fontSize = 18, align = "left", width = 142, cut = true,
               at = { -24, 11 } },
    kit.Text { name = "Profit", bind = "playerChips", style = "amount", fontSize = 18, align = "left", width = 142,
               at = { -24, -11 } } }
end

function side.ranking()
  return kit.Box { name = "Ranking", script = "RankingButton", bind = { "ranking", "buttons[Ranking]" },
    size = { WIDTH, 212 }, Anchor { side = "Left", offset = { X, -68 }, stretch = "Vertical", margin = { 0, 269 } },
    Button { pressedScale = 0.98 },
    node { name = "Heading", in_box("Top", -20),
      kit.Image { "gamehall/frame_jinbei", name = "Cup", bind = "jinbei", size = 40, at = { -86, 0 } },
      kit.Text { text("Top players", "排行榜"), style = "heading", fontSize = 23, width = 150, at = { 8, 0 } } },
    each({ "1st-place-medal", "2nd-place-medal", "3rd-place-medal" }, function(medal, i) return place(i, medal) end) }
end

function side.chat()
  return kit.Box { name = "WorldChat", bind = { "chatWorldSprite", "buttons[WorldChat]" }, size = { WIDTH, 84 },
    radius = 18, at_bottom(-226), Button { pressedScale = 0.98 },
    kit.Icon { "speech-balloon", size = 44, at = { -104, 9 } },
    kit.Text { text("Chat", "聊天"), style = "caption", fontSize = 15, width = 52, at = { -104, -24 } },
    each(3, function(i)
      return kit.Text { name = "Line" .. i, bind = "chatWorldTxts[]", color = "soft", bold = false, fontSize = 16,
                        align = "left", width = 200, lines = 1, cut = true, at = { -74, 46 - 23 * i } }
    end) }
end

return side
