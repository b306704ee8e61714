-- A toast lies on nothing of the window in front, on every shape of screen: one told in the window, and one told on
-- the main page just before the window, or a pop-up of a gain, opens over it, which moves to the window's place.
local WINDOWS = {
  { open = "MainPage/WorldChat", ready = "chatWorld/Input", close = "chatWorld/Close",
    tell = function() tap "chatWorld/Send" end, words = "write something" },
  { open = "MainPage/SafeBox", ready = "BankWindow/Bank/Amounts/Deposit", close = "BankWindow/Close",
    tell = function()
      type_into("BankWindow/Deposit", "25000000")
      tap "BankWindow/Confirm"
    end, words = "Not enough chips" },
  { open = "MainPage/Friends", ready = "Friend", close = "Friend/Close" },
  { open = "MainPage/Mail", ready = "Emails", close = "Emails/Close" },
  { open = "MainPage/Shop", ready = "Recharge/Packs/Pack1/Buy", close = "Recharge/Close" },
  -- The pop-ups of a gain, which close by themselves: a toast lies on nothing of the gain.
  { open = function()
      in_client [[local gain = Hall.getChips()
        gain.chipsType, gain.Basechips, gain.Extrachips, gain.Viplevel = "get", 1200000, 36000, 3
        Hall.UIManager.Show("GetChip", gain)]]
    end, ready = "GetChip/Box", scope = "GetChip" },
  { open = function() in_client 'Hall.UIManager.Show("LevelUp", 4)' end, ready = "LevelUp/Card",
    scope = "LevelUp" },
}
local LOBBY_WORDS = "A word from the lobby"

sign_in_as_guest()
require("lobby.wallet.steps").first_safe_box_password()
wait_for_gone("OperaAlert", 4)
for _, size in ipairs { { 1024, 768 }, { 1334, 750 }, { 1600, 720 } } do
  screen(size[1], size[2])
  wait(0.5)
  for _, window in ipairs(WINDOWS) do
    in_client(("Hall.UIManager.ShowAlert(%q)"):format(LOBBY_WORDS))
    wait_for "OperaAlert"
    -- What the client is told to show is drawn by the next frame.
    if type(window.open) == "function" then
      window.open()
      frames(1)
    else
      tap(window.open)
    end
    wait_for(window.ready)
    toast_covers_nothing(LOBBY_WORDS, window.scope)
    if window.tell then
      window.tell()
      toast_covers_nothing(window.words, window.scope)
    end
    if window.close then tap(window.close) end
    wait_for_gone(window.ready, 8)
  end
end
