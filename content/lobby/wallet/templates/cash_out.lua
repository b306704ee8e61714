local history = require "lobby.wallet.history"

local CONTENT_X = 110

local tab = history.tab

local function binding(spec)
  return kit.Dialog { name = spec.name, bind = spec.bind, active = false, dim = true, size = { 680, 460 },
    title = spec.title, close = { tap = spec.close },
    kit.Field { text("Name", "姓名"), captionWidth = 150, at = { -30, 70 },
      node { name = "NameSlot", Widget { size = { 400, 58 } },
        kit.Input { name = "RealName", bind = spec.nameField, limit = 20 },
        kit.Text { name = "NameHint", bind = spec.placeholder, style = "body", color = "muted", align = "left",
                   width = 360, at = { -180, 0 } } } },
    kit.Field { text("Account", "账号"), captionWidth = 150, at = { -30, -10 },
      kit.Input { name = "Account", bind = spec.account, limit = 40, placeholder = spec.hint } },
    kit.Button { text("Bind", "绑定"), name = "Confirm", tap = spec.confirm, width = 240, anchor = "bottom",
                 margin = 36 } }
end

local form = node { name = "Form", bind = "panel_RechargeHall", at = { CONTENT_X, 0 },
  kit.Box { name = "Card", style = "card", size = { 760, 78 }, at = { 0, 130 },
    kit.Icon { "credit-card", size = 50, at = { -340, 0 } },
    kit.Text { name = "Number", bind = "ipt_BankCard", style = "label", align = "left", width = 440, at = { -300, 0 } },
    kit.Button { text("Bind card", "绑定银行卡"), name = "BindCard", tap = "OpenBindCard", style = "blue",
                 size = { 200, 56 }, at = { 264, 0 } } },
  kit.Box { name = "Alipay", style = "card", size = { 760, 78 }, at = { 0, 130 }, active = false,
    kit.Icon { "mobile-phone", size = 50, at = { -340, 0 } },
    kit.Text { name = "Account", bind = "ipt_Aplipay", style = "label", align = "left", width = 440, at = { -300, 0 } },
    kit.Button { text("Bind Alipay", "绑定支付宝"), name = "BindAlipay", tap = "OpenBindAlipay", style = "blue",
                 size = { 200, 56 }, at = { 264, 0 } } },
  kit.Field { text("Amount", "数量"), captionWidth = 150, at = { -40, 40 },
    kit.Input { name = "Money", bind = "ipt_Money_Set", digits = true, limit = 15,
                placeholder = text("Chips to cash out", "提现的筹码") } },
  history.slider { 40, -40 },
  kit.Button { text("Cash out", "提现"), name = "Ok", tap = "OnClickOK", width = 260, at = { 0, -200 } } }

local records = node { name = "History", bind = "panel_Record", active = false, at = { CONTENT_X, -20 },
  history.rows { script = "ExchangeRecordItem", bind = "recordItems", width = 800, top = 150,
    -- The row puts its state at x 175.5, the middle of the fourth column.
    shares = { 3.2, 1.5, 1.9, 1.3, 2.1 }, fields = { "txt_time", "txt_accountType", "txt_money", "txt_state", "txt_account" },
    headings = { text("Time", "时间"), text("To", "方式"), text("Amount", "数量"), text("State", "状态"),
                 text("Account", "账号") } } }

local confirm = kit.Dialog { name = "Confirm", bind = "panel_exhangeConfirm", active = false, dim = true,
  size = { 640, 420 }, title = text("Cash out", "确认提现"), close = { tap = "CloseConfirm" },
  kit.Text { name = "Message", bind = "label_exchangeConfirm", style = "body", width = 560, lines = 3, at = { 0, 40 } },
  kit.Row { anchor = "bottom", margin = 34, gap = 24,
    kit.Button { text(2014), name = "No", tap = "CloseConfirm", style = "purple", width = 200 },
    kit.Button { text(2013), name = "Yes", tap = "OnExchangeConfirmHandler", width = 200 } } }

window("ExchangeWindow", kit.Dialog { script = "OwnRechargeWindow", title = text("Cash out", "提现"),
  size = { 1140, 640 }, close = { tap = "CloseWindow" },
  node { name = "Glow", bind = "fxRoot", at = { 0, 40 } },
  kit.Column { at = { -420, 40 }, gap = 14,
    tab("CardTab", text("Bank card", "银行卡"), "credit-card", "OnCardTab", "sign_Card"),
    tab("AlipayTab", text("Alipay", "支付宝"), "mobile-phone", "OnAlipayTab", "sign_Alipay"),
    tab("RecordTab", text("Records", "记录"), "scroll", "OnRecordTab", "sign_Record") },
  kit.Divider { width = 520, rotation = 90, at = { -300, -10 } },
  kit.Box { name = "Total", style = "pill", size = { 400, 56 }, at = { CONTENT_X, 226 },
    kit.Icon { "coin", size = 60, at = { -170, 0 } },
    kit.Text { name = "Chips", bind = "txt_TotolMoney", style = "amount", fontSize = 28, width = 300, align = "left",
               at = { -130, 0 } } },
  form, records, confirm,
  binding { name = "BindAlipayPanel", bind = "panel_bindAplipay", title = text("Bind Alipay", "绑定支付宝"),
            close = "CloseBindAlipay", confirm = "BindAlipay", nameField = "ipt_alipayRealName",
            placeholder = "alipay_RealName", account = "ipt_alipayAccount", hint = text("Alipay account", "支付宝账号") },
  binding { name = "BindCardPanel", bind = "panel_bindCard", title = text("Bind a bank card", "绑定银行卡"),
            close = "CloseBindCard", confirm = "BindCard", nameField = "ipt_CardRealName", placeholder = "Card_RealName",
            account = "ipt_CardAccount", hint = text("Card number", "银行卡号") } })
