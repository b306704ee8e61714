-- The agent system: six pages behind the tabs on the left.
local history = require "lobby.wallet.history"

local PAGE_X = 120
local TABS = { text("Promotion", "我的推广"), text("My players", "我的玩家"), text("Performance", "我的业绩"),
               text("Commission", "我的佣金"), text("Cash-outs", "提现记录"), text("Help", "帮助") }

local function figure(caption, bind, at)
  return kit.Box { style = "card", size = { 250, 86 }, at = at,
    kit.Text { caption, style = "caption", color = "soft", width = 230, at = { 0, 20 } },
    kit.Text { name = bind, bind = bind, style = "amount", fontSize = 26, width = 230, at = { 0, -14 } } }
end

-- Each heading at its full size: "Players" is the longest of the short ones.
local PLAYER_COLUMNS = { 1, 1.6, 1.5, 1.5, 1, 1.3, 1, 1.4 }

local function player_row(name, bind)
  return kit.ListRow { name = name, script = "UnlimitPlayerItem", bind = bind, style = "well", size = { 840, 46 },
    columns = PLAYER_COLUMNS,
    kit.Text { name = "Id", bind = "txt_id", style = "body", fontSize = 18 },
    kit.Text { name = "Name", bind = "txt_name", style = "body", fontSize = 18, cut = true },
    kit.Text { name = "Team", bind = "txt_weakteamflow", style = "body", fontSize = 18 },
    kit.Text { name = "Players", bind = "txt_weakplayerflow", style = "body", fontSize = 18 },
    kit.Text { name = "TeamNum", bind = "txt_teamnum", style = "body", fontSize = 18 },
    kit.Text { name = "Children", bind = "txt_childnum", style = "body", fontSize = 18 },
    kit.Text { name = "Share", bind = "typeNumTxt", style = "body", fontSize = 18 },
    kit.ImageButton { name = "Kind", bind = "tex_awardtype", tap = "OnAwardType", size = { 96, 40 },
      kit.Text { name = "Word", bind = "txt_awardtype", style = "outlined", fontSize = 18, width = 84 },
      kit.HitArea { name = "SetAward", tap = "OnSetAward", size = { 96, 40 } } } }
end

local function day_rows(bind, top, with_money)
  return each(6, function(i)
    local fields = { kit.Text { name = "Time", bind = "txt_time", style = "body", fontSize = 18 },
                     kit.Text { name = "Team", bind = "txt_teamflow", style = "body", fontSize = 18 },
                     kit.Text { name = "Own", bind = "txt_ownflow", style = "body", fontSize = 18 } }
    if with_money then
      table.insert(fields, 2, kit.Text { name = "Total", bind = "txt_totalflow", style = "body", fontSize = 18 })
      table.insert(fields, kit.Text { name = "Money", bind = "txt_money", style = "body", fontSize = 18, color = "gold" })
      table.insert(fields, kit.Text { name = "State", bind = "txt_awardstate", style = "caption", fontSize = 18 })
    end
    return kit.ListRow { name = "Day" .. i, script = "UnlimitDayRecordItem", bind = bind, style = "well",
      size = { 840, 42 }, at = { 0, top - (i - 1) * 48 }, columns = with_money and { 2, 1.5, 1.5, 1.5, 1.5, 1.2 } or { 2, 2, 2 },
      fields }
  end)
end

-- Every tab's pager stands in one place, under the longest of their lists, so that it keeps still as the tabs change.
local PAGER_AT = { 0, -238 }
local function pager(name, page, previous, next)
  return kit.Pager { name = name, width = 260, at = PAGER_AT,
    parts = { Previous = { tap = previous }, Next = { tap = next }, Page = page } }
end

local promotion = node { name = "Promotion", bind = "panle_Page[]",
  figure(text("My ID", "我的ID"), "txt_myid", { -290, 200 }), figure(text("My agent", "上级ID"), "txt_parentid", { -20, 200 }),
  figure(text("Level", "等级"), "txt_mylevel", { 250, 200 }), figure(text("Team", "团队人数"), "txt_myteamnum", { -290, 100 }),
  figure(text("Players", "直属玩家"), "txt_mychildnum", { -20, 100 }),
  figure(text("New today", "今日新增"), "txt_todayadd", { 250, 100 }),
  figure(text("Active today", "今日活跃"), "txt_todayactive", { -290, 0 }),
  node { name = "Code", bind = "obj_Baseinfo", active = false, at = { 120, -110 },
    kit.Box { style = "solid", size = { 240, 240 }, at = { -80, 0 } },
    kit.Image { name = "QRCode", bind = "imgQRCode", size = { 216, 216 }, at = { -80, 0 } },
    kit.Text { name = "ShareId", bind = "txt_shareid", style = "caption", width = 220, at = { 190, 80 } },
    kit.Text { name = "Link", bind = "txt_link", style = "amount", width = 220, at = { 190, 40 } },
    kit.Button { text("Copy", "复制"), name = "Clip", tap = "OnClip", style = "blue", size = { 180, 56 }, at = { 190, -20 } },
    kit.Button { text("Save picture", "保存图片"), name = "Share", tap = "OnShare", size = { 220, 60 }, at = { 190, -90 } } },
  kit.Button { text("Become an agent", "成为代理"), name = "Trader", bind = "btn_Trader", tap = "OnTrader", width = 300,
               at = { 120, -150 } } }

local players = node { name = "MyPlayers", bind = "panle_Page[]", active = false,
  kit.Input { name = "Search", bind = "ipt_searchplayer", digits = true, limit = 10, width = 300, icon = "magnifying-glass-tilted-left",
              placeholder = text("A player's ID", "玩家ID"), at = { -200, 240 } },
  kit.Button { text("Find", "查找"), name = "Find", tap = "OnSearchPlayer", style = "blue", size = { 150, 56 },
               at = { 40, 240 } },
  kit.Header { width = 840, columns = PLAYER_COLUMNS, at = { 0, 186 },
    text("ID", "ID"), text("Name", "昵称"), text("Team flow", "团队流水"), text("Own flow", "直属流水"),
    text("Team", "团队"), text("Players", "直属"), text("Share", "分成"), text("Kind", "类型") },
  each(7, function(i) return player_row("Player" .. i, "playerItems[]"):set { at = { 0, 150 - (i - 1) * 52 } } end),
  pager("Pager", "txt_playerCurPage", "OnPlayerLastPage", "OnPlayerNextPage"),
  kit.Dialog { name = "Found", bind = "selectMyPlayerData", active = false, dim = true, size = { 940, 300 }, title = "",
    close = { tap = "CloseSearch" },
    player_row("FoundPlayer", "searchedPlayer"):set { at = { 0, 20 } },
    kit.Button { text(2013), name = "OK", tap = "CloseSearch", width = 200, anchor = "bottom", margin = 24 } } }

local performance = node { name = "Performance", bind = "panle_Page[]", active = false,
  figure(text("Week's commission", "本周佣金"), "txt_weakmoney", { -300, 216 }),
  figure(text("Team flow", "团队流水"), "txt_weakteamflow", { -40, 216 }),
  figure(text("Own flow", "个人流水"), "txt_weakownflow", { 220, 216 }),
  figure(text("All flow", "总流水"), "txt_weaktotalflow", { 480, 216 }):set { active = false },
  kit.Header { width = 840, columns = { 2, 2, 2 }, at = { 0, 156 },
    text("Day", "日期"), text("Team flow", "团队流水"), text("Own flow", "个人流水") },
  day_rows("yejiItems[]", 114, false),
  pager("Pager", "txt_yejiCurPage", "OnYejiLastPage", "OnYejiNextPage") }

local commission = node { name = "Commission", bind = "panle_Page[]", active = false,
  kit.Header { width = 840, columns = { 2, 1.5, 1.5, 1.5, 1.5, 1.2 }, at = { 0, 200 },
    text("Day", "日期"), text("All", "总流水"), text("Team", "团队"), text("Own", "个人"), text("Commission", "佣金"),
    text("State", "状态") },
  day_rows("awardItems[]", 150, true) }

local cash_out_rows = each(4, function(i)
  return kit.ListRow { name = "CashOut" .. i, script = "UnlimitExchangeRecordItem", bind = "recordItems[]", style = "well",
    size = { 840, 46 }, at = { 0, 40 - (i - 1) * 54 }, columns = { 1.6, 1, 1.4, 1.4, 1.6 },
    kit.Text { name = "Time", bind = "txt_time", style = "body", fontSize = 18 },
    kit.Text { name = "Type", bind = "txt_type", style = "body", fontSize = 18 },
    kit.Text { name = "Money", bind = "txt_money", style = "body", fontSize = 18, color = "gold" },
    kit.Text { name = "Order", bind = "txt_oderno", style = "body", fontSize = 18 },
    kit.Text { name = "Account", bind = "txt_account", style = "body", fontSize = 18 } }
end)

local cash_outs = node { name = "CashOuts", bind = "panle_Page[]", active = false,
  figure(text("Earned", "累计佣金"), "txt_totalexchange", { -300, 210 }),
  figure(text("Cashed out", "已提现"), "txt_hasexchange", { -40, 210 }),
  figure(text("Available", "可提现"), "txt_canexchahge", { 220, 210 }),
  kit.Text { text("My ID", "我的ID"), style = "caption", color = "soft", width = 130, at = { 410, 230 } },
  kit.Text { name = "PlayerId", bind = "txt_playerid", style = "amount", fontSize = 22, width = 130, at = { 410, 196 } },
  kit.Button { text("Cash out", "申请提现"), name = "Apply", tap = "OnApplyExchange", size = { 200, 56 }, at = { 0, 130 } },
  kit.Header { width = 840, columns = { 1.6, 1, 1.4, 1.4, 1.6 }, at = { 0, 80 },
    text("Time", "时间"), text("To", "方式"), text("Amount", "金额"), text("Order", "订单号"), text("Account", "账户") },
  cash_out_rows, pager("Pager", "txt_curPage", "OnLastPage", "OnNextPage") }

local help = node { name = "Help", bind = "panle_Page[]", active = false,
  kit.Icon { "handshake", size = 120, at = { 0, 140 } },
  kit.Text { text("Invite players with your code. You earn a share of the flow of everyone below you, every day; cash it out into your chips at any time.",
                  "用您的二维码邀请玩家，每天都能获得下级流水的分成佣金，可随时提现到游戏筹码。"),
             style = "body", width = 760, lines = 4, at = { 0, -30 } } }

local exchange_dialog = kit.Dialog { name = "CashOutDialog", bind = "panel_exhangeConfirm", active = false, dim = true,
  size = { 700, 480 }, title = text("Cash out commission", "佣金提现"), close = { tap = "CloseExchange" },
  kit.Text { text("Available", "可提现"), style = "caption", color = "soft", width = 160, at = { -160, 130 } },
  kit.Text { name = "Available", bind = "txt_TotolMoney", style = "amount", width = 260, at = { 60, 130 } },
  kit.Input { name = "Amount", bind = "ipt_Money_Set", digits = true, limit = 12, width = 440, submit = "OnExchangeSubmit",
              placeholder = text("Whole chips, up to 90%", "整数筹码，最多90%"), at = { 0, 50 } },
  kit.Row { at = { 0, -40 }, gap = 24,
    kit.Button { text("Bank card", "银行卡"), name = "Card", bind = "btn_TypeCard", tap = "OnTypeCard", style = "silver",
                 size = { 220, 60 }, kit.Glyph { "check", name = "Chosen", bind = "select_TypeCard", size = 30, at = { 90, 18 } } },
    kit.Button { text("Into my chips", "转入游戏"), name = "InGame", bind = "btn_TypeIngame", tap = "OnTypeIngame",
                 style = "silver", size = { 220, 60 },
      kit.Glyph { "check", name = "Chosen", bind = "select_TypeIngame", size = 30, at = { 90, 18 } } } },
  kit.Button { text(2013), name = "Exchange", tap = "OnClickExchangeHandler", width = 240, anchor = "bottom", margin = 30 } }

local award_dialog = kit.Dialog { name = "ShareDialog", bind = "panel_SetAward", active = false, dim = true,
  size = { 640, 420 }, title = text("Commission share", "分成比例"), close = { tap = "CloseAward" },
  kit.Text { name = "ChildId", bind = "txt_ChildID", style = "label", width = 400, at = { 0, 100 } },
  kit.Text { name = "ChildName", bind = "txt_ChildName", style = "label", width = 400, at = { 0, 60 } },
  kit.Input { name = "Share", bind = "ipt_setAward", digits = true, limit = 3, width = 300, at = { 0, -20 } },
  kit.Button { text(2013), name = "Set", tap = "OnSendSetPlayerAward", width = 220, anchor = "bottom", margin = 30 } }

window("UnlimitWindow", kit.Dialog { script = "OwnUnlimitWindow", title = text("Agent", "代理"), size = { 1220, 660 },
  theme = "violet", close = { tap = "CloseWindow" },
  node { name = "Glow", bind = "fxRoot" },
  kit.Column { at = { -500, 10 }, gap = 10,
    each(TABS, function(words, i)
      return node { name = "Tab" .. i, Widget { size = { 190, 68 } },
        kit.Image { name = "Look", bind = "btn_MyFunction[]", size = { 190, 68 }, mode = "Sliced" },
        kit.TextButton { words, name = "Button", tap = { "OnTab", i - 1 }, color = "white", size = { 190, 68 } } }
    end) },
  node { name = "Pages", at = { PAGE_X, -10 }, promotion, players, performance, commission, cash_outs, help },
  exchange_dialog, award_dialog })
