local parts = require "lobby.signin.parts"

window("FindPassword", kit.Dialog { script = "FindPasswordWindow", title = text("New password", "重设密码"),
  size = { 680, 520 }, close = { tap = "CloseFindUI" },
  kit.Column { at = { 0, 40 },
    parts.Phone("Phone", "ipt_phone_find", text("Phone number", "手机号"), "CountryCode"),
    parts.CodeWithCountdown "ipt_identifycode_find",
    parts.Password("Password", "ipt_password_find", text("New password", "新密码")),
    parts.Password("Repeat", "ipt_Resetpassword", text("New password again", "再次输入新密码"), "OnClickCommitCode") },
  kit.Button { text(2013), name = "Submit", style = "gold", width = 280, tap = "OnClickCommitCode", anchor = "bottom",
               margin = 38 },
  parts.Countries { "CountryCode" },
})

local function invitation(icon, words, y)
  return kit.Group { at = { 0, y },
    kit.Glow { size = 190, color = "gold", alpha = 0.4, at = { -200, 0 } },
    kit.Icon { icon, size = 108, at = { -200, 0 } },
    kit.Text { words, style = "body", align = "left", size = { 380, 110 }, lines = 3, at = { -120, 0 } } }
end

window("BindAccountWindow", kit.Dialog { script = "BindAccountWindow", title = text(902002), size = { 680, 500 },
  close = { tap = "Close" }, LuaBehaviour { luaScriptsName = "BindPhoneForm" },
  invitation("mobile-phone-with-arrow",
             text("Bind your phone number to keep your chips safe and sign in on any device.",
                  "绑定手机号，保障账号安全，并可在任意设备登录。"), 116),
  kit.Column { name = "Form", at = { 0, -30 },
    parts.Phone("Phone", nil, text("Phone number", "手机号"), "CountryCode", { "CallScript", "ChooseCountry" }),
    parts.Code(nil, { text("send", "发送"), bind = "vcodeBtn", tap = { "CallScript", "AskForCode" }, parts = { Label = "label" } }) },
  kit.Button { text("Bind", "绑定"), name = "Submit", style = "gold", width = 280, tap = { "CallScript", "Submit" },
               anchor = "bottom", margin = 38 },
  parts.Countries({ "CountryCode" }):set { bind = {} },
})

window("BindViewWindow", kit.Dialog { script = "BindViewWindow", title = text(902003), size = { 680, 360 },
  close = { tap = "Close" },
  invitation("link", text("Bind your Facebook account, and it will bring you back to these chips on any device.",
                          "绑定Facebook账号后，可在任意设备登录本账号。"), 38),
  kit.Button { "Facebook", name = "Bind", style = "blue", icon = "thumbs-up", width = 300, tap = "FaceBookLoginOnClick",
               anchor = "bottom", margin = 38 },
})

window("MyUpperOrLpwerChips", node { script = "MyUpperOrLpwerChips", fields = { uitype = "PopUp" }, Panel {},
  kit.Group { name = "Notice", bind = { "twAlpha", "twPosition" }, size = { 560, 150 },
    AlphaTween { from = 1, to = 0.1, delay = 1, duration = 1, enabled = false },
    PositionTween { to = { 0, 150, 0 }, delay = 0.5, duration = 1.5, enabled = false },
    kit.Box { style = "solid", size = { 560, 150 }, radius = 40 },
    kit.Icon { "coin", size = 96, at = { -200, 0 } },
    kit.Text { name = "Title", bind = "titleTxt", style = "heading", width = 380, at = { 52, 38 } },
    kit.Text { name = "Amount", bind = "winNum", style = "win", fontSize = 52, width = 380, at = { 52, -20 } } },
})
