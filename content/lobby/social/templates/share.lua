-- It lies over the screen while the picture is taken, so only the logo shows until the flash.
window("Share", node { script = "ShareWindow", fields = { uitype = "PopUp" }, Panel {},
  kit.HitArea { silent = true, size = { 1334, 750 }, Anchor { stretch = "Both" } },
  kit.Image { name = "Logo", bind = "logo", size = { 228, 120 }, anchor = "bottom-right", margin = 16 },
  kit.Fill { name = "Flash", bind = "tweenAlpha", active = false, color = "white", Anchor { stretch = "Both" },
             AlphaTween { enabled = false } },
})

-- On a squarish screen the picture is 600 high and in the middle, so the buttons stand beside it.
local function share_button(figure, words, name, method)
  return kit.IconButton { figure, label = words, name = name, tap = method, size = 76, width = 140 }
end

window("ShareBaccarat", kit.Dialog { script = "ShareBaccaratWindow", theme = "emerald", size = { 1220, 680 },
  dim = true, title = text("Share", "分享"), close = { tap = "closeHandler" }, parts = { Frame = "framebg" },
  kit.Image { name = "Picture", bind = "bgImage", size = { 900, 560 }, mode = "Fitted", at = { 0, -10 },
              with = { cornerRadius = 12 } },
  share_button("speech-balloon", text("To a chat", "微信好友"), "ToChat", "shareSessionHandler"):set { at = { -526, 0 } },
  share_button("globe-showing-asia-australia", text("To Moments", "朋友圈"), "ToMoments", "shareTimelineHandler")
      :set { at = { 526, 0 } },
})

local function copy_line(caption, name, field, method, y)
  return kit.Group { at = { 160, y },
    kit.Text { caption, style = "caption", align = "left", width = 440, at = { -226, 48 } },
    kit.Box { style = "well", size = { 300, 56 }, at = { -80, 0 },
      kit.Text { name = name, bind = field, style = "amount", width = 270 } },
    kit.Button { text("Copy", "复制"), name = "Copy" .. name, tap = method, style = "green", size = { 150, 60 },
                 at = { 156, -2 } } }
end

window("QRCodeWindow", kit.Dialog { script = "QRCodeWindows", title = text("Invite friends", "邀请好友"),
  size = { 880, 470 }, dim = true, close = { tap = "CloseBtnOnClick" },
  kit.Box { name = "Paper", size = { 290, 290 }, fill = "white", stroke = "gold", strokeWidth = 4, at = { -250, 10 },
    kit.Icon { "hourglass-not-done", size = 80, alpha = 0.5 },
    kit.Image { name = "Code", bind = "qrcodeImg", size = 252 } },
  kit.Text { text("Scan to join", "扫码加入"), style = "caption", width = 290, at = { -250, -168 } },
  kit.Text { text("It is more fun together!", "和朋友一起玩更开心！"), style = "heading", width = 460, at = { 160, 136 } },
  copy_line(text("Invitation link", "邀请链接"), "Link", "urlTxt", "CopyBtnOnClick", 24),
  copy_line(text("My promotion code", "我的推广码"), "Promotion", "popularTxt", "CopyPopularBtnOnClick", -104),
})

window("RateApp", kit.Dialog { script = "RateAppWindow", title = text(905012), size = { 680, 440 }, dim = true,
  close = false,
  kit.Image { name = "Stars", bind = "bg", size = { 480, 150 }, at = { 0, 86 } },
  kit.Text { name = "Question", bind = "connect", style = "body", fontSize = 26, width = 560, lines = 2,
             at = { 0, -38 } },
  kit.Row { anchor = "bottom", margin = 36, gap = 40,
    kit.Button { text("Not now", "下次再说"), name = "Decline", bind = "leftBtn", style = "purple" },
    kit.Button { text("Rate now", "去评分"), name = "Rate", bind = "rightBtn", style = "gold" } },
})

local links = kit.Group { name = "Links", script = "LitterChicken", at = { 0, -130 },
  kit.Button { text("Show the pages", "查看页面"), name = "ShowLinks", tap = "Show", style = "gold", width = 280 },
  kit.Box { name = "Choice", bind = "clickContent", style = "solid", size = { 640, 116 }, BoxCollider {},
    kit.Button { text("Survey", "问卷调查"), name = "Survey", tap = "leftHandler", style = "blue", icon = "memo",
                 width = 280, at = { -150, -2 } },
    kit.Button { text("Players' group", "玩家群组"), name = "Group", tap = "rightHandler", style = "green",
                 icon = "people-hugging", width = 280, at = { 150, -2 } } } }

window("WebViewWindow", kit.Dialog { script = "WebViewWindow", title = "", size = { 780, 470 }, dim = true,
  close = { name = "CloseBtn" },
  kit.Glow { size = 280, color = "blue", alpha = 0.4, at = { 0, 86 } },
  kit.Icon { "globe-with-meridians", size = 140, at = { 0, 86 } },
  kit.Text { text("Web pages open in your browser.", "网页将在浏览器中打开。"), style = "body", width = 640, at = { 0, -24 } },
  links,
})
