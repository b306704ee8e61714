-- The classic machine's bonus panels, which its windows put over the reels: the odds wheel, the charm and the
-- double-up guess. Each lies on a holder that stays active, so that the panel hides and shows under it.
local M = {}

-- The wheel slides up from below the screen; its panel stops 256 below the holder.
function M.wheel()
  return node { name = "RollPlate", script = "SlotoRollPlate", at = { 0, 276 }, Panel { depth = 12 },
    node { name = "Panel", bind = "panel", at = { 0, -800 },
      kit.Glow { size = 560, color = "#ffcf70", alpha = 0.35 },
      kit.Image { name = "Plate", bind = "plateTex", size = { 400, 400 } },
      kit.Image { name = "Needle", bind = "needleTex", size = { 68, 90 }, at = { 0, 218 } },
      -- The plaque says what it counts, so that it reads before the first roll's total shows.
      node { name = "Odds", at = { 370, 20 },
        kit.Image { "slot_wheel_plaque", name = "Plaque", size = { 240, 84 } },
        kit.Text { text("MULTIPLIER", "倍数"), name = "Caption", style = "caption", fontSize = 16, width = 200, at = { 0, 26 },
                   color = "#5a2a00" },
        kit.Text { name = "Total", bind = "OddsLabel", style = "win", fontSize = 44, width = 200, at = { 0, -6 } } } } }
end

local function charm(k)
  return kit.Image { name = "Charm" .. k, bind = "Img_charms[]", size = { 128, 180 }, at = { (k - 3) * 190, -160 },
    kit.Text { name = "Multiple", bind = "txt_charmMultiples[]", style = "outlined", fontSize = 30, width = 170, at = { 0, -112 },
               color = "gold" } }
end

function M.charm()
  local charms = {}
  for k = 1, 5 do table.insert(charms, charm(k)) end
  return node { name = "Charm", script = "SlotCharm", Panel { depth = 14 },
    node { name = "Panel", bind = "panel",
      -- The ground covers the screen, whatever its shape, and the machine under it.
      kit.Image { name = "Bg", bind = "bg", size = { 1334, 750 }, Anchor { stretch = "Cover" } },
      kit.Image { name = "Boss", bind = "img_boss", size = { 300, 300 }, at = { 0, 150 } },
      kit.Image { name = "Frame", bind = "dikuang", size = { 1040, 250 }, at = { 0, -170 } },
      charms,
      kit.Box { name = "Picks", style = "pill", size = { 220, 64 }, anchor = "top-right", margin = { 40, 40 },
        kit.Text { text("PICKS", "次数"), style = "caption", fontSize = 20, width = 100, at = { -46, 0 }, color = "soft" },
        kit.Text { name = "Times", bind = "txt_Times", style = "amount", fontSize = 34, width = 80, at = { 60, 0 } } },
      node { name = "Tip", bind = "tipCanChooseObj", at = { 0, -22 }, active = false,
        kit.Image { "slot_charm_tip", name = "Ribbon", size = { 520, 90 }, kit.Pulse { scale = 1.05 } },
        kit.Text { text("PICK A CHARM", "选择一张符咒"), style = "heading", fontSize = 30, width = 360, at = { 0, 4 } } },
      node { name = "Reward", bind = "RewardChip", at = { 0, 30 }, active = false,
        kit.Image { "slot_charm_reward", name = "Plaque", size = { 520, 150 } },
        kit.Text { text("BONUS WIN", "奖励"), style = "caption", fontSize = 22, width = 300, at = { 0, 40 }, color = "brown" },
        kit.Number { name = "Amount", bind = "txt_RewardChipNum", style = "win", fontSize = 56, width = 460, at = { 0, -14 } } },
      -- What the machine says in passing stands under the charms' frame, off the charms and the reward.
      node { name = "ToastPlace", at = { 0, -330 }, ToastPlace {} } } }
end

-- The guess's buttons by their names; their pictures are the theme's.
local SUITS = { { "btn_Heitao", "slot_guess_spade" }, { "btn_Hongtao", "slot_guess_heart" }, { "btn_Meihua", "slot_guess_club" },
                { "btn_Fangkuai", "slot_guess_diamond" } }

-- `table` is the picture of a table the code does not set; `history` adds the dragon's row of suits.
function M.guess(options)
  options = options or {}
  local suits = {}
  for k, suit in ipairs(SUITS) do
    table.insert(suits, kit.ImageButton { suit[2], name = suit[1], bind = "Btn_GuessList[]", size = 96, at = { 87 + (k - 1) * 112, 0 } })
  end
  local history = false
  if options.history then
    local pictures = {}
    for k = 1, 7 do
      table.insert(pictures, kit.Image { name = "Suit" .. k, size = { 52, 52 }, at = { (k - 4) * 60, 0 }, active = false })
    end
    -- The row's back lies beside it: the row's children are its pictures alone.
    history = node { name = "History", at = { -250, 262 },
      kit.Box { name = "Back", style = "pill", size = { 460, 68 } },
      node { name = "HistroyList", bind = "historyRoot", pictures } }
  end
  return node { name = "Guess", script = "SlotoGuess", Panel { depth = 16 },
    node { name = "Panel", bind = "panel",
      kit.Dimmer { alpha = 0.6 },
      kit.Image { options.table, name = "Table", bind = "Bg", size = { 1100, 640 } },
      kit.Text { text("DOUBLE UP", "比倍"), style = "title", fontSize = 46, width = 500, at = { options.history and 200 or 0, 262 } },
      history,
      node { name = "Cards", script = "Guess3DMgr", at = { 0, 70 },
        node { name = "Hidden", bind = "leftPoker", at = { 350, 0 },
          kit.TurningCard { name = "Face", width = 230, rotation = { 0, 180, 0 } } },
        node { name = "Row", bind = "rightPokerRoot", at = { -140, 0 } } },
      -- The stake and the way out keep left of the hidden card.
      kit.Box { name = "Stake", style = "pill", size = { 360, 70 }, at = { -250, -112 },
        kit.Text { text("AT STAKE", "押注"), style = "caption", fontSize = 18, width = 120, at = { -110, 0 }, color = "soft" },
        kit.Number { name = "Amount", bind = "txt_curWin", fontSize = 30, width = 200, at = { 50, 0 } } },
      -- The colours and the suits share a row that keeps 40 inside the table's rim at either end.
      node { name = "Colours", at = { -281, -200 },
        kit.ImageButton { "slot_guess_red", name = "btn_Red", bind = "Btn_GuessList[]", size = { 200, 82 }, at = { -110, 0 } },
        kit.ImageButton { "slot_guess_black", name = "btn_Black", bind = "Btn_GuessList[]", size = { 200, 82 }, at = { 110, 0 } },
        kit.Text { name = "Next", bind = "txt_nextWin", style = "outlined", fontSize = 24, width = 300, at = { 0, -62 }, color = "gold" } },
      node { name = "Suits", at = { 20, -200 }, suits,
        kit.Text { name = "Next", bind = "txt_nextWin2", style = "outlined", fontSize = 24, width = 300, at = { 255, -62 },
                   color = "gold" } },
      node { name = "FxAt", bind = "winFxParent", at = { 0, 70 } },
      kit.Button { text("COLLECT", "收取"), name = "Close", bind = "Btn_Close", style = "gold", width = 220, at = { 60, -112 } } } }
end

return M
