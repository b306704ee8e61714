local history = require "lobby.wallet.history"

local PRESETS = { "btn_10", "btn_20", "btn_30", "btn_50", "btn_100", "btn_200", "btn_500", "btn_1000" }
local YUAN = { { "btn_10", "¥10" }, { "btn_50", "¥50" }, { "btn_100", "¥100" }, { "btn_200", "¥200" },
               { "btn_500", "¥500" }, { "btn_1000", "¥1000" } }

local function chosen_mark(bind, width, height)
  return kit.Box { name = "Chosen", bind = bind, style = "outline", size = { width + 8, height + 8 }, radius = 18,
                   stroke = "#ffe066", active = false }
end

local presets = kit.Grid { columns = 4, gap = { 14, 12 }, cell = { 170, 60 }, at = { -130, 0 },
  each(PRESETS, function(name)
    return node { name = name, Widget { size = { 170, 60 } },
      kit.Button { name = "Preset", tap = { "ChooseChipHandle", name }, style = "purple",
                   size = { 170, 60 }, fontSize = 21, parts = { Label = "chipLabels[]" } },
      chosen_mark("chipMarks[]", 170, 60) }
  end) }

local yuan = kit.Row { gap = 10, at = { -130, -98 },
  each(YUAN, function(entry)
    return node { name = "Yuan_" .. entry[1], Widget { size = { 104, 52 } },
      kit.Button { entry[2], name = "Yuan", tap = { "ChooseRmbHandle", entry[1] }, style = "blue", size = { 104, 52 },
                   fontSize = 21 },
      chosen_mark("rmbMarks[]", 104, 52) }
  end) }

local box = kit.Dialog { name = "Box", bind = "panel_Box", active = false, dim = true, size = { 640, 500 },
  title = text("Confirm the transfer", "确认转账"), close = { tap = "CancelBox" },
  kit.Text { name = "Terms", bind = "text1", style = "body", width = 560, lines = 2, at = { 0, 148 } },
  kit.Column { at = { 0, 40 }, gap = 6,
    kit.Text { name = "Receiver", bind = "text_id", style = "label", width = 540 },
    kit.Text { name = "Name", bind = "text_name", style = "label", width = 540 },
    kit.Text { name = "Amount", bind = "text_num", style = "amount", width = 540 },
    kit.Text { name = "Arrives", bind = "text_sendNum", style = "caption", color = "soft", width = 540 } },
  kit.Input { name = "Password", bind = "ipt_Password", password = true, limit = 9, icon = "locked", width = 420,
              placeholder = text("Your safe-box password", "保险箱密码"), at = { 0, -84 } },
  kit.Row { anchor = "bottom", margin = 34, gap = 24,
    kit.Button { text(2014), name = "BoxCancel", tap = "CancelBox", style = "purple", width = 200 },
    node { name = "ConfirmSlot", Widget { size = { 200, 68 } },
      kit.Button { text("Send", "转出"), name = "Confirm", bind = "btnSend", tap = "TradeChipsHandle", width = 200 } } } }

local records = kit.Dialog { name = "Records", bind = "recordPanel", active = false, dim = true, size = { 940, 600 },
  title = text("Transfer history", "转账记录"), close = { tap = "CloseRecord" },
  history.rows { script = "SendChipRecordItem", bind = "recordItems", width = 860, top = 190,
    shares = { 3, 2, 2, 2 }, fields = { "txt_time", "txt_sendId", "txt_tarId", "txt_Num" },
    headings = { text("Time", "时间"), text("From", "转出ID"), text("To", "接收ID"), text("Amount", "数量") } } }

window("NewSendChips", kit.Dialog { script = "SendChipsNewWindow", title = text("Send chips", "转账"),
  size = { 1180, 640 }, close = { tap = "CloseWindow" },
  kit.Field { text("Receiver ID", "对方ID"), captionWidth = 170, at = { -170, 212 },
    kit.Input { name = "Receiver", bind = "ipt_id", digits = true, limit = 10, width = 380,
                placeholder = text("The player's ID", "玩家ID") },
    kit.Button { text("Look up", "查询"), name = "CheckId", tap = "CheckId", style = "blue", size = { 150, 56 } } },
  kit.Field { text("Amount", "数量"), captionWidth = 170, at = { -170, 136 },
    kit.Input { name = "ChipNum", bind = "ipt_ChipNum", digits = true, limit = 16, width = 380,
                placeholder = text("In chip units", "筹码单位") },
    kit.Button { text("Clear", "清空"), name = "Clear", tap = "ClearChips", style = "purple", size = { 150, 56 } } },
  kit.Text { name = "InWords", bind = "txt_ChipNumW", style = "caption", color = "gold", align = "left", width = 520,
             at = { -210, 92 } },
  presets, yuan,
  kit.Field { text("Yuan", "人民币"), captionWidth = 170, at = { -170, -166 },
    kit.Input { name = "Yuan", bind = "ipt_RMBNum", digits = true, limit = 9, width = 380,
                placeholder = text("An amount in yuan", "人民币金额") } },
  kit.Row { anchor = "bottom", margin = 34, gap = 24,
    kit.Button { text("History", "转账记录"), name = "OpenRecord", tap = "OpenRecord", style = "purple", icon = "scroll",
                 width = 220 },
    kit.Button { text("Cancel", "取消"), name = "Cancel", tap = "CloseWindow", style = "dark", width = 200 },
    kit.Button { text("Send", "转出"), name = "Send", tap = "BaseInfoReq", icon = "outbox-tray", width = 220 } },
  kit.Icon { "money-with-wings", size = 200, at = { 430, 60 }, kit.Pulse { scale = 1.05 } },
  box, records })

window("Sendchips", kit.Dialog { script = "SendChipsWindow", size = { 720, 470 }, close = { tap = "OnCancel" },
  title = text("Send chips", "赠送筹码"),
  kit.Text { name = "Title", bind = "title", style = "heading", width = 620, at = { 0, 140 } },
  kit.Input { name = "Amount", bind = "inputCount", digits = true, limit = 16, width = 460, icon = "coin",
              change = "OnInputChange", submit = "OnInputSubmit", at = { 0, 50 } },
  kit.Text { name = "Minimum", bind = "tips", style = "caption", color = "soft", width = 600, at = { 0, -12 } },
  kit.Text { name = "Fee", bind = "tips2", style = "caption", color = "orange", width = 600, at = { 0, -52 } },
  kit.Row { anchor = "bottom", margin = 34, gap = 24,
    kit.Button { text(2014), name = "Cancel", tap = "OnCancel", style = "purple", width = 200 },
    kit.Button { text("Send", "赠送"), name = "Send", tap = "OnSend", width = 200 } } })

window("RecieveTradeChips", node { script = "RecieveTradeChipsWindow",
  fields = { uitype = "NoLimitPopUp", uicollidertype = "None" }, Panel { depth = 150 },
  kit.Group { name = "Dock", anchor = "left", size = { 2, 2 }, at = { 0, 150 },
    node { name = "Banner", bind = { "img", "tp" }, at = { -158, 0 },
      PositionTween { duration = 0.35, ease = "OutBack", enabled = false },
      kit.Box { name = "Plate", style = "solid", size = { 420, 84 }, at = { 110, 0 },
                tap = "OnTapBanner",
                Button {} },
      kit.Icon { "money-with-wings", size = 64, at = { -50, 0 } },
      kit.Text { name = "Notice", bind = "noticeLable", style = "label", width = 300, lines = 2, at = { 140, 0 } } } } })
