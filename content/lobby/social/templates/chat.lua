local EMOTES = 24
local PHRASES = {
  text("Hello, everyone!", "大家好！"), text("Good luck!", "祝你好运！"), text("Well played!", "玩得真好！"),
  text("Hurry up, please.", "快点吧，等不及了。"), text("What a hand!", "好牌！"), text("Not my day.", "今天手气不好。"),
  text("One more round!", "再来一局！"), text("Thanks, see you!", "谢谢，下次见！"),
}

local function face(size, y)
  return kit.Image { name = "Face", bind = "mFace", active = false, atlas = "commonres:", size = size, at = { 0, y } }
end

-- The row's widget grows and shrinks around its middle, and the line with it.
local world_row = kit.Group { name = "Row", script = "ChatWordItem", size = { 1000, 38 },
  kit.Text { name = "Line", bind = "content", style = "body", fontSize = 22, grow = true, width = 970, align = "left",
             at = { -485, 0 }, with = { maxLines = 4 } },
  face(56, 0) }

window("chatWorld", kit.Dialog { script = "ChatWorldWindow", title = text("World chat", "世界聊天"), size = { 1080, 640 },
  dim = true, close = { tap = "closeHandler" },
  -- The hub tells by this name that the window is open.
  kit.Group { name = "ChatWorldWindow",
    kit.LoopList { world_row, name = "Lines", bind = "scrollview", gap = 0, size = { 1020, 456 }, at = { 0, 24 } },
    kit.Row { at = { 0, -256 },
      kit.HintInput { name = "Input", bind = "ipt_Content", icon = "speech-balloon", limit = 60, submit = "OnSendChat",
                      size = { 804, 62 } },
      kit.Button { text("Send", "发送"), name = "Send", tap = "OnSendChat", style = "green", width = 200 } } },
})

local table_row = node { name = "Row", script = "ChatWordItem", active = false,
  Widget { size = { 420, 32 } },
  kit.Text { name = "Line", bind = "content", style = "body", fontSize = 20, grow = true, width = 420, align = "left",
             at = { -210, 0 }, with = { maxLines = 3 } },
  kit.Text { name = "Sender", bind = "mNameForFace", style = "body", fontSize = 20, width = 340, align = "left",
             at = { -210, 0 } },
  face(48, 0) }

local function cell(name, style, size, inside)
  return kit.Box { name = name, script = "ChatItemCell", bind = "itemBtn", style = style, size = size, Button {},
                   inside }
end

local phrases = kit.Grid { name = "Phrases", columns = 2, gap = 8, at = { 0, -192 },
  each(PHRASES, function(words, index)
    return cell("Phrase" .. index, "card", { 224, 56 }, kit.Text { words, bind = "lab", fontSize = 21, width = 204 })
  end) }

local emotes = kit.Grid { name = "Emotes", active = false, columns = 6, gap = 6, at = { 0, -192 },
  each(EMOTES, function(index)
    return cell("Emote" .. index, "card", { 71, 58 }, kit.Image { "commonres:emote_" .. index, bind = "emoji",
      size = 52 })
  end) }

template("TableChat", node { script = "LuaBaseWindow", fields = { luaScriptsName = "TableChat" }, Panel { depth = 150 },
  kit.Dimmer { alpha = 0.25, tap = { "CallScript", "Close" } },
  -- Whole, so that nothing of the table under it shows through its words.
  kit.Box { name = "Sheet", style = "solid", fill = svg.linear { "#33196e", "#190c3c" }, size = { 490, 700 },
            anchor = "right", margin = 16, BoxCollider {},
    kit.Text { text("Table chat", "牌桌聊天"), style = "heading", width = 320, at = { 0, 310 } },
    kit.RoundButton { "close", name = "Close", style = "red", size = 54, at = { 208, 308 },
                      tap = { "CallScript", "Close" } },
    kit.List { name = "History", gap = 4, size = { 456, 270 }, at = { 0, 140 } },
    kit.Text { text("Nobody has said anything yet.", "还没有人发言。"), name = "Quiet", style = "hint", width = 400,
               at = { 0, 140 } },
    kit.Tabs { at = { 0, -32 }, all = { width = 225, height = 54 },
      { text("Phrases", "常用语"), page = phrases }, { text("Emotes", "表情"), page = emotes } },
    phrases, emotes, table_row },
})

window("EmotionFly", node { script = "EmotionFlyWindow", fields = { uitype = "NoLimitPopUp" }, Panel { depth = 140 },
  kit.Emote { bind = { "loopSprite", "tweenpos" }, PositionTween { ease = "InOutSine", enabled = false } },
})

bundle "commonres"
for _, atlas in ipairs { "chatemoji", "zhadan", "ganbei", "songhua" } do
  template("atlas/Emoji/" .. atlas, kit.Image { atlas = "commonres:" })
end
