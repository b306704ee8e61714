-- The pieces of the table chat that other features place: `local chat = require "lobby.social.chat_parts"`.
local core = require "kit.core"

local chat = {}

-- A kit.Bubble with a BaccaretChatItem, inactive until its seat shows it.
function chat.Bubble(spec)
  local bubble = kit.Bubble(core.merge({ name = "ChatBubble", active = false }, spec))
  return bubble:add(BaccaretChatItem { chatGo = ".", lab = bubble:find "Label" })
end

-- An InteractionMoji, 270 by 90; it takes what kit.Box takes. Parts: Bomb, Toast, Flowers.
function chat.EmotePicker(spec)
  local function button(figure, name, field, x)
    return kit.RoundButton { figure, name = name, bind = field, style = "purple", size = 74, at = { x, -1 } }
  end
  local own = { name = "EmotePicker", script = "InteractionMoji", style = "pill", size = { 270, 90 } }
  return kit.Box(core.merge(own, spec)):add(
    button("bomb", "Bomb", "zhadan", -88),
    button("clinking-beer-mugs", "Toast", "ganbei", 0),
    button("bouquet", "Flowers", "xianhua", 88))
end

return chat
