-- The prize lottery: the exchange's prizes, the wheel with the winners beside it, and the records.
local CENTRES = { 0, -32, -55, -72, -90, -112, -130, -148, -180, -208, -230, -245, -270, -290, -306, -328 }
local RADIUS, LABEL_GAP = 152, 24

local function prize_cell(i)
  return node { name = "Prize" .. i, script = "RedeemItem", bind = "itemList[]", Widget { size = { 230, 300 } },
    kit.Box { name = "Back", bind = "buttonSprite", style = "card", size = { 230, 300 } },
    kit.Image { name = "Picture", bind = "awardImage", size = { 120, 120 }, at = { 0, 62 } },
    kit.Image { name = "Vip", bind = "vipSprite", size = { 70, 34 }, at = { 70, 128 } },
    kit.Text { name = "Name", bind = "itemName", style = "label", width = 210, at = { 0, -18 } },
    node { name = "Stock", bind = "remainingObj", at = { 0, -50 },
      kit.Text { name = "Left", bind = "remainingNum", style = "caption", color = "orange", width = 200 } },
    kit.Button { name = "Buy", bind = "buyBtn", tap = "OnBuy", style = "gold", size = { 190, 58 }, at = { 0, -106 },
      kit.Icon { "ticket", size = 34, at = { -60, 2 } },
      kit.Text { name = "Price", bind = "raffleNum", style = "amount", color = "ink", fontSize = 24, width = 110,
                 at = { 14, 2 } } } }
end

-- The side of a slot's name that faces its picture, so that the name runs outwards from the wheel.
local function facing(angle)
  local across, up = math.sin(angle), math.cos(angle)
  local vertical = up > 0.38 and "bottom" or up < -0.38 and "top" or nil
  local horizontal = across > 0.38 and "left" or across < -0.38 and "right" or nil
  if vertical and horizontal then return vertical .. "-" .. horizontal end
  return vertical or horizontal
end

-- The slots stand where the light stops, which is closer together on some stretches of the ring than on others.
local function slot(position)
  local angle = math.rad(-CENTRES[position + 1])
  local across, up = math.sin(angle), math.cos(angle)
  return node { name = "Slot" .. position, script = "RedeemItem", bind = "itemList[]", fields = { m_index = position },
    at = { RADIUS * across, RADIUS * up }, Widget { size = { 44, 44 } },
    kit.Box { name = "Back", bind = "buttonSprite", style = "card", size = { 40, 40 }, radius = 20 },
    kit.Image { name = "Light", bind = "lightFrame", size = { 52, 52 }, alpha = 0 },
    kit.Image { name = "Picture", bind = "awardImage", size = { 32, 32 } },
    kit.Text { name = "Name", bind = "itemName", style = "caption", fontSize = 13, width = 80, lines = 2,
               align = facing(angle), at = { LABEL_GAP * across, LABEL_GAP * up } } }
end

local record_row = node { name = "Row", script = "RecordItems", Widget { size = { 560, 64 } },
  kit.Box { style = "well", size = { 556, 60 } },
  kit.Image { name = "Picture", bind = "itemTex", size = { 48, 48 }, at = { -240, 0 } },
  kit.Text { name = "Time", bind = "timeLabel", style = "caption", width = 170, at = { -120, 0 } },
  kit.Text { name = "Prize", bind = "itemNameLabe", style = "label", width = 200, at = { 80, 0 } },
  kit.Text { name = "Number", bind = "numberLabe", style = "caption", color = "gold", width = 80, at = { 230, 0 } } }

local function my_records(name)
  return kit.Dialog { name = name, script = "MyRecordPanel", active = false, dim = true, size = { 680, 520 },
    close = { tap = "Close" }, title = "",
    kit.Text { name = "Heading", bind = "m_recordLabel", style = "heading", width = 500, at = { 0, 178 } },
    kit.WrapList { record_row, name = "Rows", bind = "myrecordWrapper", size = { 600, 330 }, at = { 0, -40 } } }
end

local winners = node { name = "Winners", at = { 610, 0 },
  kit.Box { style = "well", size = { 380, 420 } },
  kit.Text { text("Winners", "中奖名单"), style = "heading", fontSize = 24, width = 300, at = { 0, 180 } },
  node { name = "Lines", at = { 0, 120 },
    Panel { clip = true, clipSize = { 370, 330 }, clipCenter = { 0, -160 }, softness = { 0, 24 } },
    each(11, function(i)
      return node { name = "Line" .. i, script = "RecordItem", bind = "recordItem[]", fields = { recordListIndex = i - 1 },
        at = { 0, -(i - 1) * 60 },
        kit.Text { name = "Words", bind = "RecordContent", style = "caption", fontSize = 18, width = 350 } }
    end) } }

local wheel = node { name = "Wheel", script = "LuckyExchange", bind = "luckExchange", active = false, at = { -240, -20 },
  kit.Glow { size = 520, color = "pink", alpha = 0.35 },
  kit.Box { name = "Ring", style = "solid", size = { 500, 500 }, radius = 250 },
  each(16, function(i) return slot(i - 1) end),
  node { name = "Needle", bind = "needle", kit.Glyph { "up", size = 56, color = "gold", at = { 0, 92 } } },
  kit.Image { name = "Mask", bind = "m_mengban", size = { 500, 500 }, color = "#00000088", active = false },
  kit.RoundButton { label = text("Go", "抽奖"), name = "Start", bind = { "btnStart", "btnStartSprite" }, tap = "StartRoll",
                    style = "gold", size = 130 },
  kit.Box { name = "Tickets", style = "pill", size = { 220, 46 }, at = { 0, -282 },
    kit.Text { text("Left:", "剩余："), style = "caption", width = 70, at = { -60, 0 } },
    kit.Text { name = "Count", bind = "myLotteryNum", style = "amount", fontSize = 22, width = 100, at = { 30, 0 } } },
  kit.Button { text("My wins", "我的记录"), name = "MyWins", tap = "ShowRecord", style = "purple", size = { 200, 56 },
               at = { 610, -264 } },
  winners,
  my_records("MyWinsPanel"):set { bind = { "myRecordPanel", "myrecord" } },
  kit.Text { text("No records yet", "暂无记录"), name = "NoRecord", bind = "noRecord", style = "hint", width = 300,
             at = { 0, -40 }, active = false },
  -- Over the wheel, the slot raised above its mask included.
  kit.Dialog { name = "Won", bind = "zhongjiangPanel", active = false, dim = true, size = { 600, 400 },
    title = text("You won!", "恭喜中奖"),
    close = { tap = "closeZhongjiangPanel" }, Panel { depth = 1 },
    kit.Icon { "party-popper", size = 110, at = { 0, 80 } },
    kit.Text { name = "Words", bind = "zhongjiangle", style = "body", width = 520, lines = 2, at = { 0, -20 } },
    kit.Row { anchor = "bottom", margin = 30, gap = 20,
      kit.Button { text(2013), name = "OK", tap = "closeZhongjiangPanel", style = "purple", width = 180 },
      kit.Button { text("Give address", "填写地址"), name = "Address", tap = "ShowContact", width = 220 } } } }

local exchange = node { name = "Exchange", bind = "firstAndSecond", active = false, at = { 0, -20 },
  kit.Row { gap = 20, at = { 0, 20 }, each(4, prize_cell) },
  node { name = "Records", script = "ExchangePanel",
    kit.Button { text("My exchanges", "兑换记录"), name = "MyExchanges", tap = "ShowRecords", style = "purple",
                 size = { 220, 56 }, at = { 0, -222 } },
    kit.Text { text("No exchanges yet", "暂无兑换记录"), name = "NoRecord", bind = "noRecord", style = "hint",
               width = 300, at = { 300, -222 }, active = false },
    my_records("MyExchangesPanel"):set { bind = { "myrecord", "myExchangePane" } } } }

local contact = kit.Dialog { name = "Contact", script = "RedeemContactInfo", bind = "contactWindow", active = false,
  dim = true, size = { 680, 480 }, title = text("Where to send it", "收货信息"), close = { tap = "ConTactinfoRes" },
  Panel { depth = 2 },
  kit.Column { at = { 0, 30 }, gap = 16,
    kit.Input { name = "Name", bind = "Name", limit = 20, width = 520,
                placeholder = text("Please enter your name!", "请填写姓名!") },
    kit.Input { name = "Phone", bind = "Phone", digits = true, limit = 20, width = 520,
                placeholder = text("Please enter your phone number!", "请填写电话号码!") },
    kit.Input { name = "Address", bind = "Address", limit = 80, width = 520,
                placeholder = text("Your address, for a real prize!", "若奖励为实物请填写地址!") } },
  kit.Button { text(2013), name = "Confirm", tap = "OnConfirm", width = 220, anchor = "bottom", margin = 30 } }

window("Redeem", kit.Dialog { script = "RedeemWindow", title = text("Prizes", "奖券兑换"), size = { 1200, 660 },
  theme = "violet", close = { tap = "OnClose" },
  node { name = "Tabs", at = { 0, 236 },
    kit.Box { name = "Chosen", bind = "selectTitle", style = "highlight", size = { 300, 60 }, at = { 413, -3 } },
    kit.TextButton { name = "ExchangeTab", bind = "firstTabBtn", tap = "ExchangeTabHandler", size = { 280, 56 },
                     at = { -413, 0 }, parts = { Label = "firstTabLab" },
      kit.Image { name = "On", bind = "firstTexture", size = { 280, 56 }, active = false } },
    kit.TextButton { name = "LotteryTab", tap = "LotteryTabHandler", size = { 280, 56 }, at = { 413, 0 },
                     parts = { Label = "thirdTabLab" },
      kit.Image { name = "On", bind = "thirdTexture", size = { 280, 56 }, active = false } },
    kit.Box { name = "Alone", bind = "thirdTextures", style = "card", size = { 300, 60 }, at = { 312, 0 }, active = false } },
  kit.Box { name = "Tickets", style = "pill", size = { 280, 52 }, at = { 0, 236 },
    kit.Icon { "ticket", size = 44, at = { -110, 0 } },
    kit.Text { name = "Count", bind = "redeemNumLab", style = "amount", fontSize = 26, width = 180, at = { 14, 0 } } },
  exchange, wheel, contact })
