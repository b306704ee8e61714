-- Code slides "Main" to rest 96 units below the centre, and puts the change-account button at (0, -140).
local REST = 96

local function switch(name, figure, words, bind, tap)
  return kit.Box { style = "card", size = { 330, 92 },
    kit.Icon { figure, size = 54, at = { -122, 0 } },
    kit.Text { words, align = "left", width = 110, at = { -84, 0 } },
    kit.ImageButton { name = name, bind = bind, tap = tap, size = { 116, 60 }, at = { 94, 0 } } }
end

local function shortcut(name, figure, words, tap, dot)
  return kit.Box { name = name, style = "card", size = { 157, 150 }, tap = tap, Button {},
    kit.Icon { figure, size = 76, at = { 0, 22 } },
    kit.Text { words, fontSize = 20, size = { 145, 52 }, lines = 2, at = { 0, -44 } },
    dot and kit.Badge { name = "Dot", bind = dot, at = { 50, 52 } } }
end

local main = kit.Dialog { name = "Board", title = text("Settings", "设置"), size = { 760, 490 }, at = { 0, REST },
  close = { tap = "OnClosethiswindow" },
  kit.Row { at = { 0, 130 },
    switch("Music", "saxophone", text("Music", "音乐"), "musicBg", "OpenCloseMuisc"),
    switch("Sound", "speaker-high-volume", text("Sound", "音效"), "soundBg", "OpenCloseSound") },
  kit.Row { at = { 0, -10 },
    shortcut("Options", "globe-with-meridians", text("Language and account", "语言与账号"), "OnClickOpenSetPanel"),
    shortcut("Notices", "loudspeaker", text("Notices", "公告"), "OnClickNotice"),
    shortcut("Service", "bellhop-bell", text("Customer service", "客服"), "OnService", "serviceRedPoint"),
    shortcut("Chat", "speech-balloon", text("World chat", "世界聊天"), "OnChat", "chatRedPoint") },
  kit.Button { text("Sign out", "退出登录"), name = "SignOut", tap = "OnClickQuit", style = "red", width = 260,
               at = { 0, -162 } },
  -- It leads nowhere, so it is not offered.
  kit.Button { text("Redeem", "兑换"), name = "Redeem", tap = "RedeemCodeHandle", style = "blue", width = 190,
               at = { 245, -162 }, active = false } }

local options = kit.Dialog { name = "SetPanel", bind = "SetPanel", active = false, size = { 620, 420 },
  title = text("Language and account", "语言与账号"), close = { tap = "OnCloseSetPanel" },
  kit.Icon { "globe-with-meridians", size = 92, at = { 0, 100 } },
  kit.Row { at = { 0, 0 },
    kit.PictureTab { "English", name = "English", bind = "english", tap = "EnglishOnClick", size = { 230, 68 } },
    kit.PictureTab { "简体中文", name = "Chinese", bind = "chineseSimplified", tap = "ChineseSimplifiedOnClick",
                     size = { 230, 68 } } },
  kit.Divider { width = 520, at = { 0, -70 } },
  kit.Button { text("Change account", "切换账号"), name = "ChangeAccount", bind = "btnChangeAccount", tap = "OnClickQuit",
               style = "blue", width = 300, at = { 0, -140 } },
  kit.Button { text("Bind account", "绑定账号"), name = "BindAccount", bind = "btnBindAccount", tap = "OnClickBind",
               style = "green", width = 300, at = { 0, -140 } } }

window("SystemSetting", node { script = "SettingWindow", Panel {},
  fields = { uitype = "PopUp", uicollidertype = "Normal" },
  node { name = "Main", bind = "twepos", PositionTween { duration = 0.25, ease = "OutCubic", enabled = false }, main },
  options })
