local history = require "lobby.wallet.history"

local CONTENT_X = 110

local function balance(name, bind, icon, words, x)
  return kit.Box { name = name, style = "card", size = { 390, 78 }, at = { x, 0 },
    kit.Text { words, style = "caption", color = "soft", align = "left", width = 140, at = { -180, 0 } },
    kit.Amount { icon = icon, width = 220, at = { 72, 0 }, parts = { Value = bind } } }
end

local tab = history.tab

local set_password = node { name = "SetPassword", bind = "panel_SetPassWord", active = false,
  kit.Icon { "locked-with-key", size = 110, at = { 0, 180 } },
  kit.Text { text("Choose a password for your safe box. You will need it to take chips out.",
                  "请为保险箱设置密码，取出筹码时需要输入。"), style = "body", width = 640, lines = 2, at = { 0, 100 } },
  kit.Field { text("Password", "密码"), at = { -40, 20 },
    kit.Input { name = "NewPassword", bind = "ipt_PW_Set", password = true, limit = 9,
                placeholder = text("6 to 9 letters and digits", "6至9位字母加数字") } },
  kit.Field { text("Repeat", "确认密码"), at = { -40, -56 },
    kit.Input { name = "Repeat", bind = "ipt_Confirm", password = true, limit = 9,
                placeholder = text("The same once more", "再输入一次") } },
  kit.Text { text("Too weak: mix letters and digits.", "密码太弱：请混合字母与数字。"), name = "Weak", bind = "ruoTip",
             style = "caption", color = "orange", width = 420, at = { 70, -108 } },
  kit.Button { text("Set password", "设置密码"), name = "SetPW", tap = "OnSetPassword", width = 260, at = { 0, -190 } } }

local amounts = node { name = "Amounts", bind = "panel_bankHall", at = { CONTENT_X, 0 },
  kit.Field { text("Amount", "数量"), captionWidth = 150, at = { -40, 110 },
    node { name = "Fields", Widget { size = { 420, 58 } },
      kit.Input { name = "Deposit", bind = "ipt_Deposit", digits = true, limit = 15,
                  placeholder = text("Chips to store", "存入的筹码") },
      kit.Input { name = "Draw", bind = "ipt_Draw", digits = true, limit = 15, active = false,
                  placeholder = text("Chips to take out", "取出的筹码") } } },
  history.slider { 40, 30 },
  kit.Input { name = "Password", bind = "ipt_PW_Bank", password = true, limit = 9, icon = "locked", width = 420,
              placeholder = text("Your safe-box password", "保险箱密码"), at = { 85, -54 } },
  kit.Text { text("Your password is remembered until you sign out.", "密码已记住，退出登录前无需再输入。"),
             name = "Remembered", bind = "tipPasswordObj", style = "caption", color = "green", width = 520,
             at = { 0, -54 }, active = false },
  kit.TextButton { text("Forgot the password?", "忘记密码？"), name = "Forgot", tap = "OnFindPassword",
                   fontSize = 21, at = { 230, -108 } },
  kit.Button { text("Confirm", "确定"), name = "Confirm", tap = "OnOk", width = 260, at = { 0, -200 } } }

local records = node { name = "History", bind = "panel_Record", active = false, at = { CONTENT_X, -20 },
  history.rows { script = "BankRecordItem", bind = "recordItems", width = 800, top = 150,
    shares = { 3, 1.6, 2, 2, 2 }, fields = { "txt_time", "txt_type", "txt_Num", "txt_beforeNum", "txt_afterNum" },
    headings = { text("Time", "时间"), text("Kind", "类型"), text("Amount", "数量"), text("Before", "操作前"),
                 text("After", "操作后") } } }

local bank = node { name = "Bank", bind = "panel_bank",
  kit.Column { at = { -420, 40 }, gap = 14,
    tab("DepositTab", text("Deposit", "存入"), "inbox-tray", "OnDepositTab", "sign_Deposit"),
    tab("DrawTab", text("Withdraw", "取出"), "outbox-tray", "OnDrawTab", "sign_Draw"),
    tab("RecordTab", text("Records", "记录"), "scroll", "OnRecordTab", "sign_Record") },
  kit.Divider { width = 520, rotation = 90, at = { -300, -10 } },
  node { name = "Balances", at = { CONTENT_X, 212 },
    balance("OnHand", "txt_Money", "coin", text("On hand", "携带"), -205),
    balance("Stored", "txt_BankMoney", "money-bag", text("In the safe", "保险箱"), 205) },
  amounts, records }

window("BankWindow", kit.Dialog { script = "BankWindow", title = text("Safe box", "保险箱"), size = { 1140, 640 },
  theme = "violet", close = { tap = "CloseWindow" },
  node { name = "Glow", bind = "fxRoot", at = { 0, 40 } },
  set_password, bank })

-- The wallet windows' glow: stars that twinkle along the top of the window on either side of its title, where no
-- words lie, since the effects draw over the window, and short of the close button in its corner.
kit.effect(1057, "SafeGlow", node {
  kit.Sparkle { size = { 220, 40 }, count = 2, at = { -370, 250 } },
  kit.Sparkle { size = { 220, 40 }, count = 2, at = { 370, 250 } } })
