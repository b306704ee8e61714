local row = kit.ListRow { name = "Row", script = "Mail", size = { 944, 112 }, tap = "OnClickRead",
  Button { pressedScale = 1 },
  kit.Icon { "envelope", size = 68, at = { -420, 0 } },
  kit.Text { name = "Sender", bind = "senderName", align = "left", width = 250, cut = true, at = { -368, 30 } },
  kit.Text { name = "Date", bind = "date", style = "body", fontSize = 18, align = "left", width = 210, at = { -108, 29 } },
  kit.Text { name = "TimeLeft", bind = "txt_time", style = "amount", fontSize = 18, align = "right", width = 120,
             at = { 212, 29 } },
  kit.Text { name = "Preview", bind = "shortContent", style = "body", fontSize = 20, align = "top-left", width = 580,
             lines = 2, cut = true, at = { -368, 10 } },
  kit.Button { text("Collect", "领取"), name = "Collect", bind = "btnGet", tap = "OnClickGet", style = "green",
               size = { 150, 56 }, at = { 310, -2 }, with = { atlas = "." } },
  kit.Button { text("Take back", "撤销"), name = "Cancel", bind = "btnCancle", tap = "OnClickCancle", style = "orange",
               size = { 150, 56 }, at = { 310, -2 } },
  kit.RoundButton { "wastebasket", name = "Delete", tap = "OnClickDelete", style = "red", size = 58, at = { 428, -2 } } }

local detail = kit.Dialog { name = "Detail", bind = "popDitail", active = false, title = text("Letter", "邮件详情"),
  size = { 760, 460 }, close = { tap = "CloseDetailContent" }, ScaleTween { duration = 0.2, enabled = false },
  kit.Article { size = { 690, 360 }, fontSize = 24, at = { 0, -20 }, parts = { Label = { name = "Letter", bind = "detailContent" } } } }

window("Emails", kit.Dialog { script = "EmailWindow", title = text("Mail", "邮件"), size = { 1020, 620 }, dim = true,
  close = { tap = "Close" }, parts = { Frame = "bgTexture", TitlePlate = "titleBg" },
  kit.WrapList { row, bind = "ascrollwrapper", size = { 960, 520 }, at = { 0, -20 } },
  kit.Text { text("Your mail box is empty.", "暂时没有邮件。"), name = "Empty", bind = "m_noEmailLab", active = false,
             style = "hint", fontSize = 24, width = 600, at = { 0, -80 },
    kit.Icon { "open-mailbox-with-lowered-flag", size = 120, alpha = 0.75, at = { 0, 100 } } },
  kit.Dimmer { name = "Backdrop", bind = "popBg", tap = "CloseDetailContent", active = false,
               AlphaTween { duration = 0.2, enabled = false } },
  detail,
})

window("SendEmail", kit.Dialog { script = "SendEmailWindow", title = text("Write a letter", "写信"), size = { 680, 400 },
  dim = true, close = { tap = "Close" },
  kit.Icon { "love-letter", size = 120, at = { 0, 76 } },
  kit.Field { text("To", "收件人"), captionWidth = 90, at = { 0, -30 },
    kit.Box { style = "well", size = { 440, 54 },
      kit.Text { name = "Receiver", bind = "receiver", style = "amount", width = 410, cut = true } } },
  kit.Text { text("The post office takes no private letters. Say hello in the world chat!",
                  "暂不支持发送私信，去世界聊天打个招呼吧！"), style = "hint", width = 560, lines = 2, at = { 0, -116 } },
})
