-- The chat panel of a game: the latest lines, and the phrases and emotes to send. Closing only hides it, so that its
-- cells keep their locks.
local MEDIATOR = "TableChatMediator"
local MOST_LINES = 30

-- Where seats show what is said, the panel makes way for that; elsewhere it is the only place to read it.
local SEATED = { Game_Baccarat = true, Game_BlackJack = true, Game_NiuNiu = true, Game_HHDZ = true, Game_CowBoy = true,
                 Game_DragonTiger = true }

local function fill()
  local lines, sheet = Hall.CasinoChatUtil.chatDatas, self.object:Find "Sheet"
  local list = sheet:Find "History/View/Content"
  list:DiscardChildren()
  for index = math.max(1, #lines - MOST_LINES + 1), #lines do
    local row = sheet:Find("Row"):Clone(list)
    row.active = true
    row:GetComponent("ChatWordItem"):SetItemInfo(lines[index])
  end
  sheet:Find("Quiet").active = #lines == 0
  list:GetComponent("FlowLayout"):Reposition()
  list.parent:GetComponent("ScrollView"):ScrollToEnd()
end

local function on_sent()
  if SEATED[Hall.GlobalVariable.CurrentScene] then Close() end
end

function Show()
  Hall.AppFacade.RegisterMediator(MEDIATOR, { chatMsg = fill, Chat_CloseCcroll = on_sent })
  fill()
end

function Hide() Hall.AppFacade.RemoveMediator(MEDIATOR) end

OnDestroy = Hide

function Close() self:Hide(false) end
