-- A round in Chinese, on a tall phone and then a tablet.
local steps = require "games.cards.blackjack.steps"
local card = steps.card

language(40)
screen(1600, 720)
steps.sit_down { cards = { card(10), card(10, 1), card(6), card(7, 2), card(3) } }
steps.wait_for_bets()
-- The table's number says what it is.
expect(text "BlackJack/Top/Room", "20001号桌")
shot "blackjack/chinese-betting"
steps.bet(1)
wait_for_sent(steps.BET)
steps.turn()
shot "blackjack/chinese-turn"
screen(1024, 768)
wait(0.3)
shot "blackjack/chinese-tablet"
tap "BlackJack/Stand"
expect(wait_for_sent(steps.OPERATE), { iOperateType = steps.STAND })
wait_for_text_containing("Dealer/Label", "本局结算", 20)
wait(0.9)
-- 16 against the banker's 17: the loss is drawn in Chinese, and the felt's rules are Chinese too.
expect(field("Seat0/Points/Result", "Sprite", "spriteName"), "ico_bj_lose")
wait_for("Felt/Rules/=黑杰克 3 赔 2")
shot "blackjack/chinese-result"
-- Switched to English at the table, what code wrote follows too: the limit and the result's picture.
local function switch_language(number)
  in_client(("Hall.LanguageSetting.LanguageSelect = %d\nHall.AppFacade.SendNotification('TAB_LANGUAGE')"):format(number))
  frames(2)
end
switch_language(10)
wait_for_text("BlackJack/Limit/Label", "Table limit 2000")
expect(text "BlackJack/Top/Room", "Table 20001")
-- The dealer goes on with what he was saying, in English.
expect(text "BlackJack/Dealer/Label", "Here are the results.")
expect(field("Seat0/Points/Result", "Sprite", "spriteName"), "ico_bj_lose")
shot "blackjack/chinese-result-in-english"
switch_language(40)
wait_for_text("BlackJack/Limit/Label", "本桌限红 2000")
tap "BlackJack/Help/RulesButton"
wait_for "RulesPanel/Close"
wait(0.4)
shot "blackjack/chinese-help"
tap "RulesPanel/Close"
wait_for_gone "RulesPanel/Close"
