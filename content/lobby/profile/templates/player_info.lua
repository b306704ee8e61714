-- The player-information window: the card on the left, and on the right the account's security or the
-- achievements. The edit panel slides in over all of it from the right.
local achievement_tab = require "lobby.profile.rewards.achievement_tab"
local chat = require "lobby.social.chat_parts"

local TAB = { 800, 500 }
local TAB_AT = { 190, -48 }

local function line(y, words, value, ...)
  return kit.Group { at = { 0, y }, size = { 760, 56 },
    kit.Text { words, color = "soft", align = "left", width = 210, at = { -370, 0 } },
    kit.Text { name = value.name, bind = value.bind, align = "left", width = 300, cut = true, at = { -150, 0 } },
    kit.Row { anchor = "right", margin = 6, gap = 10, ... } }
end

local function small(words, name, bind, style, extra)
  local spec = { words, name = name, bind = bind, style = style or "blue", size = { 130, 48 }, fontSize = 20 }
  for key, value in pairs(extra or {}) do spec[key] = value end
  return kit.Button(spec)
end

local function base_view()
  return kit.Box { name = "Overview", bind = "baseInfoPanel", style = "well", size = TAB,
    line(205, text("Nickname", "昵称"), { name = "Nickname", bind = "nameLabel" },
         small(text("Change", "修改"), "ChangeName", "btn_ModifyName_Open")),
    line(150, text("Safe code", "安全码"), { name = "SafeCode", bind = { "scLabel", "txt_safeCodeVal" } },
         small("", "SetSafeCode", "btn_ModifySC_Open", nil, { parts = { Label = "txt_btn_safeCode" } })),
    line(95, text("Safe-box password", "保险箱密码"), { name = "BankPassword", bind = { "bpwLabel", "txt_bankVal" } },
         small(text("Forgot", "忘记"), "FindBankPassword", "btn_OpenFindBPW", "purple"),
         small("", "SetBankPassword", "btn_ModifyBPW_Open", nil, { parts = { Label = "txt_btn_bank" } })),
    line(40, text("Password", "登录密码"), { name = "Password" },
         small(text("Forgot", "忘记"), "FindPassword", "btn_OpenFindAPW", "purple"),
         small(text("Change", "修改"), "ChangePassword", "btn_ModifyAPW_Open")),
    line(-15, text("Legal name", "真实姓名"), { name = "LegalName", bind = "realNameLabel" },
         small(text("Set", "设置"), "SetLegalName", "btn_ModifyRealName_Open")),
    line(-70, text("Promotion code", "推广码"), { name = "PromotionCode", bind = "popularLabel" },
         small(text("Copy", "复制"), "CopyPromotion", "Btn_PromotionNumCopy", "green")),
    line(-125, text("Service number", "客服微信"), { name = "ServiceNumber", bind = "wechatLabel" },
         small(text("Copy", "复制"), "CopyService", "Btn_WeChatServiceNumCopy", "green")),
    kit.Divider { width = 740, at = { 0, -165 } },
    kit.Row { at = { 0, -210 }, gap = 30,
      kit.Button { text("Bind phone", "绑定手机"), name = "BindPhone", bind = "btn_OpenBind", icon = "mobile-phone",
                   style = "green", width = 250 },
      kit.Button { text("My bag", "我的背包"), name = "Bag", bind = "bagBtn", icon = "backpack", style = "purple",
                   width = 250 } } }
end

local function form(name, bind, title, fields, confirm, back, extra)
  local rows = {}
  for index, field in ipairs(fields) do
    local y = 150 - index * 82
    rows[#rows + 1] = kit.Field { field.caption, captionWidth = 230, at = { -10, y },
      kit.HintInput { name = field.name, bind = field.bind, placeholder = field.placeholder, password = field.password,
                      digits = field.digits, size = { 380, 58 } } }
    rows[#rows + 1] = field.tip and kit.Text { field.tip.words, name = field.name .. "Tip", bind = field.tip.bind,
                                               style = "hint", color = "orange", fontSize = 17, align = "left",
                                               width = 380, at = { -74, y - 40 }, active = false }
  end
  return kit.Box { name = name, bind = bind, style = "well", size = TAB, active = false,
    kit.Text { title, style = "heading", width = 600, at = { 0, 200 } }, rows, extra,
    kit.Row { at = { 0, -200 }, gap = 30,
      kit.Button { text("Back", "返回"), name = "Back", bind = back, style = "purple", width = 200 },
      kit.Button { text("Confirm", "确定"), name = "Confirm", bind = confirm, width = 200 } } }
end

local PASSWORD_TIP = text("6 to 12 letters and digits", "6至12位字母和数字")
local BANK_TIP = text("6 to 9 letters and digits", "6至9位字母和数字")

local function forms()
  return {
    form("PasswordForm", "panel_MAPW", text("Change the password", "修改登录密码"), {
      { caption = text("Old password", "原密码"), name = "Old", bind = "ipt_old_APW", password = true },
      { caption = text("New password", "新密码"), name = "New", bind = "ipt_new_APW", password = true,
        tip = { words = PASSWORD_TIP, bind = "tips_APW" } },
      { caption = text("Once more", "确认密码"), name = "Again", bind = "ipt_Confirm_APW", password = true,
        tip = { words = PASSWORD_TIP, bind = "tips_ReAPW" } } }, "btn_ModifyAPW", "btn_back_MAPW"),
    form("BankForm", "panel_MBPW", text("Safe-box password", "保险箱密码"), {
      { caption = text("Old password", "原密码"), name = "Old", bind = "ipt_old_BPW", password = true,
        placeholder = text("Empty if never set", "未设置过可不填") },
      { caption = text("New password", "新密码"), name = "New", bind = "ipt_new_BPW", password = true,
        tip = { words = BANK_TIP, bind = "tips_BPW" } },
      { caption = text("Once more", "确认密码"), name = "Again", bind = "ipt_Confirm_BPW", password = true,
        tip = { words = BANK_TIP, bind = "tips_ReBPW" } } }, "btn_ModifyBPW", "btn_back_MBPW"),
    form("SafeCodeForm", "panel_SafeCode", text("Safe code", "安全码"), {
      { caption = text("Six digits", "六位数字"), name = "Code", bind = "ipt_SafeCode", digits = true,
        tip = { words = text("Exactly six digits", "必须为六位数字"), bind = "tips_SC" } } },
      "btn_modify_safeCode", "btn_back_safeCode"),
    form("NameForm", "panel_Name", text("Nickname", "昵称"), {
      { caption = text("New nickname", "新昵称"), name = "Name", bind = "ipt_Name",
        placeholder = text("At most 5 characters", "最多5个字符") } }, "btn_modify_Name", "btn_back_Name"),
    form("LegalNameForm", "panel_RealName", text("Legal name", "真实姓名"), {
      { caption = text("Your legal name", "真实姓名"), name = "Name", bind = "ipt_RealName",
        placeholder = text("It can be set only once", "只能设置一次") } }, "btn_modify_realName", "btn_back_realName"),
  }
end

local function phone_form()
  -- It covers the whole tab, since the overview stays open beneath it.
  return kit.Image { "hall_playeinfoBg", name = "PhoneForm", bind = "panel_Bind", atlas = ".", mode = "Sliced",
                     size = TAB, active = false, Widget { size = TAB }, kit.HitArea { size = TAB },
    kit.Text { text("Bind a phone number", "绑定手机号"), style = "heading", width = 560, at = { 0, 150 } },
    kit.Text { text("Phone", "手机号"), color = "soft", align = "left", width = 130, at = { -290, 70 } },
    kit.HintInput { name = "Phone", bind = "ipt_phone", digits = true, limit = 15, size = { 440, 58 },
                    at = { 70, 70 } },
    kit.Text { text("Code", "验证码"), color = "soft", align = "left", width = 130, at = { -290, -10 } },
    kit.HintInput { name = "Code", bind = "ipt_code", digits = true, limit = 8, size = { 250, 58 }, at = { -25, -10 } },
    kit.Button { text("Get code", "获取验证码"), name = "GetCode", bind = "btn_GetCodeForBind", style = "blue",
                 size = { 176, 56 }, fontSize = 20, at = { 208, -10 } },
    -- The button stays usable while the countdown runs below it.
    kit.Group { name = "Countdown", bind = "tickObj", at = { 208, -54 }, active = false,
      kit.Text { name = "Seconds", bind = "txt_tick", style = "caption", fontSize = 18, width = 150 } },
    kit.Row { at = { 0, -120 }, gap = 30,
      kit.Button { text("Back", "返回"), name = "Back", bind = "btn_backTounBind", style = "purple", width = 200 },
      kit.Button { text("Bind", "绑定"), name = "Bind", bind = "btn_DoBind", style = "green", width = 200 } } }
end

local function bag()
  return kit.Box { name = "BagPanel", bind = "bagPanel", script = "BagPanel", style = "well", size = TAB, active = false,
    fields = { baseInfoPanel = "Overview" },
    kit.Text { text("My bag", "我的背包"), style = "heading", width = 600, at = { 0, 210 } },
    kit.List { name = "RewardPanel", cell = { 180, 196 }, columns = 4, size = { 770, 390 }, at = { 0, -8 },
               parts = { Content = "grid", View = "scrollView" } },
    kit.Empty { text("Nothing here yet", "背包还是空的"), icon = "backpack", at = { 0, 0 }, active = false },
    kit.Box { name = "Item", bind = "itemTemplate", style = "card", size = { 176, 192 },
      kit.Image { name = "Icon", size = 84, at = { 0, 44 } },
      kit.Text { name = "Name", width = 160, fontSize = 20, at = { 0, -10 } },
      kit.Text { name = "Num", style = "amount", width = 60, fontSize = 20, at = { 60, 78 } },
      kit.Row { at = { 0, -60 }, gap = 8,
        kit.Button { text("Give", "赠送"), name = "GiveBtn", style = "purple", size = { 78, 44 }, fontSize = 18 },
        kit.Button { text("Use", "使用"), name = "UseBtn", style = "green", size = { 78, 44 }, fontSize = 18 } } },
    kit.RoundButton { "left", name = "Back", bind = "backBtn", size = 56, anchor = "top-left", margin = 10 } }
end

local function security()
  return node { name = "Security", script = "TabFight", at = TAB_AT, Widget { size = TAB },
    base_view(), forms(), phone_form(), bag(),
    kit.Box { name = "Bound", bind = "panel_Binded", style = "pill", size = { 400, 56 }, at = { 0, -260 }, active = false,
      kit.Text { name = "Phone", bind = "txt_bindPhone", width = 360 } } }
end

local function card()
  return node { name = "Card", bind = "tabInfo", script = "TabInfo", at = { -400, -28 },
    kit.Box { style = "card", size = { 360, 560 } },
    kit.Avatar { size = 140, at = { 0, 190 }, parts = { Head = "headImage", Frame = "VipImage" } },
    kit.HitArea { name = "ShowHead", bind = "PlayerInfoWindow.imageShow", size = 140, at = { 0, 190 } },
    kit.Text { name = "Name", bind = "userName", style = "heading", fontSize = 28, width = 320, cut = true,
               at = { 0, 100 } },
    kit.Text { text("My ID", "我的ID"), color = "muted", fontSize = 19, align = "left", width = 90, at = { -150, 64 } },
    kit.Text { name = "Id", bind = "PlayerInfoWindow.userID", fontSize = 20, align = "left", width = 140,
               at = { -64, 64 } },
    kit.Button { text("Copy", "复制"), name = "CopyId", bind = "PlayerInfoWindow.btnCopyID", style = "blue",
                 size = { 96, 40 }, fontSize = 18, at = { 112, 64 } },
    kit.Text { name = "Level", bind = "userLevel", style = "amount", fontSize = 22, align = "left", width = 80,
               at = { -154, 18 } },
    kit.Progress { "", name = "Experience", size = { 230, 30 }, style = "green", at = { 45, 18 },
                   parts = { Fill = "expSlider", Label = "userExp" } },
    kit.Icon { "coin", size = 40, at = { -140, -30 } },
    kit.Text { name = "Chips", bind = "userChips", style = "amount", fontSize = 24, align = "left", width = 200,
               at = { -112, -30 } },
    kit.Image { "kit/ico_title_1", name = "Title", bind = "userTitle", atlas = "initialres:", size = { 62, 34 },
                at = { 130, -30 } },
    kit.Text { text("Title", "称号"), color = "muted", fontSize = 19, align = "left", width = 90, at = { -150, -86 } },
    kit.Image { name = "Achievement", bind = "userAchievement", size = 64, mode = "Fitted", active = false,
                at = { -20, -86 } },
    kit.RoundButton { "help", name = "AboutTitles", bind = "PlayerInfoWindow.btnTitle", size = 44, style = "purple",
                      at = { 130, -86 } } }
end

local function signature()
  return kit.Group { name = "Signature", at = { -400, -172 },
    kit.HintInput { name = "Sign", bind = "ipt_Sign", limit = 30, size = { 230, 54 }, at = { -52, 0 } },
    kit.Button { text("Save", "保存"), name = "SaveSign", bind = "changeSignBtn", style = "blue", size = { 96, 50 },
                 fontSize = 20, at = { 122, 0 } } }
end

local function head_cell()
  return kit.Box { name = "Head", script = "BuyheadPrefab", style = "card", size = { 132, 160 },
    kit.HitArea { name = "Touch", bind = "IconFrame", size = { 132, 160 } },
    kit.Image { "kit/head_none", name = "Picture", bind = "headImage", size = 100, at = { 0, 18 },
                with = { cornerRadius = 100 } },
    kit.Image { "head_in_use", name = "InUse", bind = "selecteSign", atlas = ".", size = 36, at = { 46, 58 },
                active = false },
    kit.Text { name = "Owned", bind = "ownedSign", color = "green", fontSize = 20, width = 120, at = { 0, -54 } },
    kit.Group { name = "Price", bind = "priceObj", at = { 0, -54 },
      kit.Icon { "coin", size = 28, at = { -44, 0 } },
      kit.Text { name = "Amount", bind = "headPrice", style = "amount", fontSize = 19, align = "left", width = 86,
                 at = { -28, 0 } } } }
end

local function edit_panel()
  return node { name = "EditPanel", bind = "editPanel", script = "InfoSetting", at = { 1300, 0 }, active = false,
    PositionTween { duration = 0.3, ease = "OutCubic", enabled = false }, fields = { twnPos = "." },
    Widget { size = { 1200, 640 } }, kit.Dimmer { alpha = 0.01 },
    -- It covers the window's title too.
    kit.Image { "hall_playeinfoBg", name = "Background", bind = "editbg", atlas = ".", mode = "Sliced",
                size = { 1224, 700 }, at = { 0, 14 } },
    kit.Text { text("Edit profile", "编辑资料"), style = "title", width = 600, at = { 0, 296 } },
    kit.RoundButton { "left", name = "Return", bind = "returnBtn", size = 60, at = { -548, 296 } },
    kit.Box { style = "card", size = { 360, 540 }, at = { -400, -36 },
      kit.Avatar { size = 150, at = { 0, 170 }, parts = { Head = "headImage", Frame = "VipImage" } },
      kit.Button { text("From my photos", "从相册选择"), name = "Photos", bind = "btnEditHead", icon = "framed-picture",
                   style = "purple", width = 280, at = { 0, 52 } },
      kit.Divider { width = 300, at = { 0, -10 } },
      kit.Input { name = "Nickname", bind = "userName", placeholder = text("Nickname", "昵称"), size = { 300, 58 },
                  at = { 0, -80 } },
      kit.Button { text("Rename", "修改昵称"), name = "Rename", bind = "btnChangeNickName", width = 280,
                   at = { 0, -170 } } },
    kit.Text { text("Avatars", "头像"), style = "heading", align = "left", width = 300, at = { -190, 212 } },
    kit.WrapList { head_cell(), name = "Heads", bind = "scrollwrapper", columns = 5, size = { 740, 470 },
                   at = { 190, -50 } } }
end

local function buy_panel()
  return kit.Dialog { name = "BuyHead", bind = "buyheadPanel", script = "BuyHeadPanel", size = { 480, 420 },
    title = text("A new avatar", "购买头像"), close = "btnClose", dim = true, active = false,
    ScaleTween { duration = 0.2, ease = "OutBack", enabled = false }, fields = { twnScale = "." },
    kit.Glow { size = 260, at = { 0, 36 } },
    kit.Image { "kit/head_none", name = "Picture", bind = "headimage", size = 170, at = { 0, 36 },
                with = { cornerRadius = 170 } },
    kit.Button { "", name = "Buy", bind = "btnBuy", icon = "coin", width = 280, anchor = "bottom", margin = 36,
                 parts = { Label = "btnbuycontent" } } }
end

local function full_head()
  return node { name = "FullHead", bind = "headGo", active = false,
    kit.Dimmer { alpha = 0.85 },
    kit.HitArea { name = "CloseHead", bind = "imageClose", size = { 3000, 2000 } },
    kit.Image { "kit/head_none", name = "Picture", bind = "HeadImage", size = 400 } }
end

local function title_help()
  return kit.Dialog { name = "TitleHelp", bind = "titleIllustrate", size = { 560, 300 }, title = text("Titles", "称号"),
    close = "btnCloseTitle", dim = true, active = false,
    kit.Text { text("Reach an achievement and wear its badge as your title.", "达成成就即可佩戴其徽章作为称号。"),
               name = "Text", bind = "illustrate", style = "body", width = 480, lines = 5, at = { 0, -10 } } }
end

local function tab(name, face_bind, button_bind, words, x)
  return kit.Image { "playerinfo/gerenxinxi-2", name = name, bind = { face_bind, button_bind }, atlas = ".",
                     mode = "Sliced", size = { 260, 58 }, at = { x, 234 }, Button {},
    kit.Text { words, name = "Label", width = 230, at = { 0, 3 } } }
end

window("PlayerInfo", kit.Dialog { script = "PlayerInfoWindow", title = text("Player information", "个人信息"),
  size = { 1200, 640 }, dim = true, close = { tap = "Close" }, parts = { Frame = "playerinfoBG" },
  node { name = "Main", bind = "showPanel",
    card(), signature(),
    -- Only one of the three shows: editing for the player's own profile, the friend button for another's.
    kit.Button { text("Edit profile", "编辑资料"), name = "Edit", bind = "editBtn", icon = "edit", width = 240,
                 at = { -400, -252 } },
    kit.ImageButton { "but_addfriend", name = "Friend", bind = "addBtn", atlas = ".", size = { 200, 64 },
                      at = { -400, -252 } },
    kit.Button { text("Send chips", "赠送金币"), name = "Trade", bind = "tradeBtn", style = "green", width = 200,
                 at = { -400, -252 } },
    chat.EmotePicker { bind = "emoji", at = { -400, -252 }, active = false },
    tab("AccountTab", "fightInfoBg", "btnFightInfo", text("Account", "账号安全"), 55),
    tab("AchievementsTab", "achievementBg", "btnAchievement", text("Achievements", "成就称号"), 325),
    security():set { bind = "tabFight" },
    achievement_tab { bind = "achievementInfoPanel", at = TAB_AT, active = false },
    title_help() },
  edit_panel(), buy_panel(), full_head(),
})
