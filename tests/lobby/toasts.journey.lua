-- A toast lies on nothing of the window in front, on every shape of screen: one told in the window, and one told on
-- the main page just before the window opens over it, which moves to the window's place.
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
    tap(window.open)
    wait_for(window.ready)
    toast_covers_nothing(LOBBY_WORDS)
    if window.tell then
      window.tell()
      toast_covers_nothing(window.words)
    end
    tap(window.close)
    wait_for_gone(window.ready)
  end
end
