-- What the journeys of several card tables share.
local common = {}

-- A stake at every moment: taps the middle of `target` every quarter of a second, for `seconds` at most, until
-- the sandbox holds fewer of the player's chips than before, as once the server has taken a stake; a tap that
-- lands while no stake can be placed does nothing. Returns the chips before.
function common.tap_until_staked(target, seconds)
  local box = screen_extent(target)
  local x, y = (box[1] + box[3]) / 2, (box[2] + box[4]) / 2
  local before = sandbox.account {}.chips
  for _ = 1, seconds * 4 do
    if sandbox.account {}.chips < before then break end
    tap_at(x, y)
    wait(0.25)
  end
  return before
end

-- The chips as the lobby and the tables show them, "1,234.50", from thousandths.
function common.shown_chips(chips)
  local whole = tostring(chips // 1000):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return ("%s.%02d"):format(whole, chips % 1000 // 10)
end

-- What the lobby said of a game left under way that named an amount, so far.
local function amounts_said() return #logged "left won" + #logged "left lost" end

-- What else moves the chips while a game left under way plays on at its server, from the lobby and back to it.
common.LATER_CHANGES = {
  { name = "a top-up", make = function() sandbox.account { chips = sandbox.account {}.chips + 50000 } end },
  { name = "a deposit into the safe box", make = function()
      local account = sandbox.account {}
      sandbox.account { chips = account.chips - 1000000, bank = account.bank + 1000000 }
    end },
  { name = "a round at another table", make = function()
      enter_game "DragonTiger"
      wait_for("DragonTigerWindow/Return", 20)
      wait(1)
      if shown "DragonTigerWindow/Help/RulesPanel" then tap "DragonTigerWindow/Help/RulesPanel/Close" end
      wait_until(function()
        return shown "DragonTigerWindow/Phase" and text("DragonTigerWindow/Tip"):find("Place your bets")
      end, "betting at the other table", 30)
      tap "DragonTigerWindow/Rail/Picker/Chip1"
      tap "DragonTigerWindow/Area1/Tap"
      wait_for_sent "MSGID_LH_BETTING"
      wait_until(function() return text("DragonTigerWindow/Tip"):find("closed") end, "the other table's cards", 30)
      wait_until(function() return text("DragonTigerWindow/Tip"):find("Place your bets") end, "its next round", 30)
      tap "DragonTigerWindow/Return"
      wait_for_scene("Lobby_Scene", 20)
      wait_for_lobby()
    end },
  { name = "another account after a sign-out", signs_out = true, make = function()
      tap "MainPage/Settings"
      tap "SystemSetting/Options"
      tap "SystemSetting/ChangeAccount"
      tap "OperaPopUp/Confirm"
      wait_for_login_window()
      sign_in_with_account()
    end },
  { name = "the same account after a sign-out", make = function()
      local id = sandbox.account {}.id
      tap "MainPage/Settings"
      tap "SystemSetting/Options"
      tap "SystemSetting/ChangeAccount"
      tap "OperaPopUp/Confirm"
      wait_for_login_window()
      sign_in_as_guest()
      expect(sandbox.account {}.id, id, "the same account, signed in again")
    end },
}

-- After a game left under way, whose end the lobby cannot hear: the lobby has said that it plays on, and
-- `change` moves the chips meanwhile. Once `ended()` says the game is over at its server, the lobby shows the
-- server's chips, and nothing it said named an amount. Where the change signs another account in, the watch
-- of the game asks nothing for it either.
function common.expect_no_amount_after(case, change, ended)
  local said = amounts_said()
  change.make()
  if change.signs_out then
    local asked = #sent "MSGID_NEWSHORTDATA_REQ"
    wait(16)
    expect(#sent "MSGID_NEWSHORTDATA_REQ" - asked, 0, case .. ": the figures asked for the next account")
  end
  wait_until(ended, case .. ": the game's end at its server", 150)
  wait_until(function()
    return text "MainPage/Chips/Value" == common.shown_chips(sandbox.account {}.chips)
  end, case .. ": the lobby shows the server's chips", 8)
  wait(6)
  local words = {}
  for _, line in ipairs(logged "left won") do table.insert(words, line) end
  for _, line in ipairs(logged "left lost") do table.insert(words, line) end
  expect(amounts_said() - said, 0, case .. ": words that named an amount: " .. table.concat(words, " / "))
  expect(text "MainPage/Chips/Value", common.shown_chips(sandbox.account {}.chips), case)
end

return common
