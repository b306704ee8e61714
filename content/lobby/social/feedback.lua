-- The feedback panel, inactive until its window shows it: `require "lobby.social.feedback" { bind = … }`.
return function(options)
  return kit.Dialog { name = "CustomerServiceWindow", script = "AutoCustomerServiceWindow", active = false, dim = true,
    title = text("Feedback", "意见反馈"), size = { 760, 460 }, close = { tap = "CloseWindow" },
    kit.Input { name = "Feedback", bind = "input", placeholder = text(2147), multiline = true, limit = 300,
                size = { 660, 240 }, at = { 0, 30 } },
    kit.Button { text("Submit", "提交"), name = "Submit", tap = "SendMessage", style = "gold", width = 260,
                 anchor = "bottom", margin = 36 },
  }:set(options or {})
end
