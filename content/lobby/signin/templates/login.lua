local parts = require "lobby.signin.parts"
local splash = require "core.splash"

local function way_in(name, label, style, icon, tap)
  return kit.Button { label, name = name, style = style, icon = icon, size = { 250, 76 }, fontSize = 26, tap = tap }
end

local function panel(spec)
  spec.dim, spec.active = true, false
  return parts.raised(kit.Dialog(spec), 2)
end

local account_panel = panel { name = "AccountPanel", bind = "panel_login", size = { 680, 440 },
  title = text("Sign in", "账号登录"), close = { tap = "CloseLoginUI" },
  kit.Column { at = { 0, 42 },
    parts.Phone("Account", "ipt_account_login", text("Phone number (digits only)", "手机号（仅限数字）"), "LoginCountry"),
    parts.Password("Password", "ipt_password_login", text("Password", "密码"), "LoginByAccount"),
    kit.Group { size = { parts.FIELD_WIDTH, 48 },
      kit.Toggle { text("Remember password", "记住密码"), name = "Remember", bind = "rememberBtn", width = 290,
                   anchor = "left" },
      kit.TextButton { text("Forgot password?", "忘记密码？"), name = "Forgot", tap = "OpenFindUI", width = 210,
                       anchor = "right" } } },
  kit.Row { gap = 40, anchor = "bottom", margin = 38,
    kit.Button { text("Register", "注册账号"), name = "Register", style = "purple", width = 240, tap = "OpenRegisterUI" },
    kit.Button { text("Sign in", "登录"), name = "SignIn", style = "gold", width = 240, tap = "LoginByAccount" } } }

local shown_number = kit.Box { style = "shade", size = { parts.FIELD_WIDTH, 58 },
  kit.Text { text("Lucky number", "幸运数字"), color = "soft", align = "left", width = 220, at = { -236, 0 } },
  kit.Text { name = "Number", bind = "txt_identify", style = "amount", width = 150, at = { 110, 0 } },
  kit.RoundButton { "refresh", name = "NewNumber", style = "purple", size = 50, at = { 228, -1 },
                    tap = "refreshIdentifyCode" } }

local register_panel = panel { name = "RegisterPanel", bind = "panel_register", size = { 1160, 560 },
  title = text("New account", "注册账号"), close = { tap = "CloseRegisterUI" },
  kit.Column { at = { -276, 46 },
    parts.Phone("Account", "ipt_account_register", text("Phone number as account", "手机号（即账号）"), "RegisterCountry"),
    parts.Code("ipt_identifyCode_register", { text("send", "发送"), bind = "vcodeBtn", tap = "VCodeBtnOnClick",
                                              parts = { Label = "vcodeTip" } }),
    parts.Password("Password", "ipt_password_register", text("Password", "密码")),
    parts.Password("Repeat", "Repeat_Password", text("Password again", "再次输入密码")) },
  kit.Column { at = { 276, 46 },
    parts.Input("Phone", "ipt_phone_register", text("Another phone (optional)", "其他手机号（选填）"),
                { icon = "telephone", digits = true, limit = 20 }),
    parts.Input("WeChat", "ipt_wechat_register", text("WeChat number (optional)", "微信号（选填）"),
                { icon = "speech-balloon", limit = 32 }),
    parts.Input("Invitation", "ipt_invite_register", text("Invitation code (optional)", "邀请码（选填）"),
                { icon = "wrapped-gift", limit = 16 }),
    shown_number },
  kit.Text { text(2244), name = "PasswordRule", bind = "registerPasswordTip", color = "orange", fontSize = 21,
             align = "left", width = 1000, at = { -530, -122 } },
  kit.Button { text("Register", "注册"), name = "Submit", style = "gold", width = 300, tap = "register",
               anchor = "bottom", margin = 40 } }

kit.effect(1076, "LoginSparkle", kit.Sparkle { size = { 1334, 750 }, count = 24, loop = true })

window("AutoUpdate", kit.Screen { script = "AutoUpdate", background = "beijing_gaoqing",
  parts = { Background = "loadBG" },
  splash.Emblem():set { at = { 0, 130 } },
  kit.Button { text("Play as guest", "游客登录"), name = "Guest", style = "gold", icon = "joker", size = { 420, 92 },
               fontSize = 36, at = { 0, -140 }, tap = "LoginByGuest" },
  kit.Row { at = { 0, -256 }, gap = 22,
    way_in("ByAccount", text("Account", "账号登录"), "purple", "key", "OpenLoginUI"),
    way_in("ByPhone", text("Phone", "手机登录"), "orange", "mobile-phone", "OpenPhoneUI"),
    way_in("ByWeChat", text("WeChat", "微信登录"), "green", "speech-balloon", "LoginByWeChat"),
    way_in("ByFacebook", "Facebook", "blue", "thumbs-up", "FaceBookLoginOnClick") },
  kit.Text { name = "Version", bind = "m_VersionLabel", style = "caption", width = 300, anchor = "bottom",
    margin = 14 },
  kit.Row { anchor = "top-right", margin = 20, gap = 0,
    kit.IconButton { "love-letter", label = text("Invite", "邀请好友"), name = "Invite", tap = "OnBtnShareClick" },
    kit.IconButton { "headphone", label = text("Feedback", "意见反馈"), name = "OpenFeedback",
      tap = "OnBtnCallBackClick" } },
  parts.LanAddress(),
  -- Above the emblem.
  kit.Group { name = "ToastPlace", size = { 10, 10 }, anchor = "top", margin = { 0, 40 }, ToastPlace {} },
  account_panel, register_panel, require "lobby.social.feedback" (),
  parts.Countries { "LoginCountry", "RegisterCountry" },
})

window("PhoneAutoUpdate", kit.Screen { script = "PhoneAutoUpdate", background = "bg_login",
  parts = { Background = "loadBG" }, back = { tap = "Close" }, LuaBehaviour { luaScriptsName = "PhoneSignIn" },
  kit.Image { name = "Logo", bind = "logoBG", size = { 418, 220 }, at = { 0, 212 } },
  -- Above the logo: the form reaches the foot of the screen.
  kit.Group { name = "ToastPlace", size = { 10, 10 }, anchor = "top", margin = { 0, 22 }, ToastPlace {} },
  kit.Dialog { name = "Form", title = text("Phone sign-in", "手机登录"), size = { 680, 390 }, at = { 0, -136 },
    close = false, toast = false,
    kit.Column { at = { 0, 26 },
      parts.Input("Phone", "ipt_account_login", text("Phone number", "手机号"), { icon = "telephone", limit = 20 }),
      parts.CodeWithCountdown "ipt_Code",
      kit.TextButton { text("Forgot password?", "忘记密码？"), name = "Forgot", tap = "OpenFindUI", width = 240 } },
    kit.Row { gap = 40, anchor = "bottom", margin = 34,
      kit.Button { text("WeChat", "微信登录"), name = "WeChat", style = "green", icon = "speech-balloon", width = 240,
                   tap = "LoginByWeChat" },
      kit.Button { text("Sign in", "登录"), name = "SignIn", style = "gold", width = 240, tap = "LoginByAccount" } } },
  parts.LanAddress(),
})
