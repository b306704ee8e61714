local feedback = require "lobby.social.feedback"

local function passage(name, field, color)
  return kit.Text { name = name, bind = field, style = "body", fontSize = 22, color = color, grow = true, width = 780,
                    at = { -390, -10 } }
end

local row = node { name = "Row", script = "RecentReplyItem", bind = "itemPrefab", active = false,
  kit.Box { bind = "bg", style = "card", size = { 824, 140 }, with = { pivot = "Top" } },
  passage("Question", "question", "white"), passage("Answer", "reply", "gold") }

local replies = kit.Dialog { name = "Replies", bind = "recentReply", active = false, dim = true, size = { 900, 580 },
  title = text("Recent answers", "最近回复"), close = { tap = "ClosePopwindow" }, parts = { Frame = "popWindowBg" },
  kit.List { size = { 840, 480 }, at = { 0, -20 }, parts = { Content = "table" } },
  kit.Empty { text("You have not asked anything yet.", "您还没有提过问题。"), name = "Empty", bind = "noReplies",
              icon = "speech-balloon" },
  row }

window("Service", kit.Dialog { script = "CustomerServiceWindow", title = text("Customer service", "联系客服"),
  size = { 900, 580 }, dim = true, close = { tap = "CloseWindow" }, parts = { Frame = "bodyBg" },
  kit.Icon { "headphone", size = 84, at = { -368, 184 } },
  kit.Text { text("How can we help?", "有什么可以帮您？"), style = "heading", align = "left", width = 440, at = { -312, 202 } },
  kit.Text { name = "Contact", bind = "contactInfo", style = "caption", align = "left", width = 470,
             at = { -312, 164 } },
  kit.Button { text("Answers", "查看回复"), name = "Answers", tap = "Popwindow", style = "purple",
               icon = "incoming-envelope", size = { 220, 60 }, at = { 300, 182 }, kit.Badge { name = "Dot", bind = "redPoint", at = { 98, 22 } } },
  kit.Input { name = "Question", bind = "input", placeholder = text(2147), multiline = true, limit = 300,
              size = { 820, 280 }, at = { 0, -10 } },
  kit.Row { anchor = "bottom", margin = 36, gap = 20,
    kit.Button { text("Feedback", "意见反馈"), name = "OpenFeedback", tap = "OpenFeedback", style = "purple", width = 220 },
    kit.Button { text("Ask my agent", "发送给上级"), name = "ToAgent", tap = "SendMessageLast", style = "blue",
                 width = 280 },
    kit.Button { text("Ask the hall", "发送给平台"), name = "ToHall", tap = "SendMessageServer", style = "gold",
                 width = 280 } },
  replies, feedback { bind = "feedback" },
})
