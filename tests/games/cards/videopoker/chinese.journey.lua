-- A hand in Chinese on a tall phone, the machine turned to a tablet's shape, and double or nothing.
local steps = require "games.cards.videopoker.steps"
local face = steps.face

language(40)
screen(1600, 720)
preferences { videoPokerDesc = 1, doubleOrNothingDesc = 1 }
sign_in_as_guest()
sandbox.videopoker_deck { cards = { face(1), face(1, 1), face(5), face(7, 1), face(7, 2), face(1, 2), face(1, 3), face(8) } }
sandbox.videopoker_double { wins = { true } }
enter_game "VideoPoker"
wait_for("Videopoker/Deal", 20)
wait_for("Videopoker/Deal/=发牌")
-- Every row of the pay table is Chinese, five of a kind too.
wait_for_text("PayTable/Odds_WuMei/Hand", "五条")
wait(2)
shot "videopoker/chinese-ready"
tap "Videopoker/Chip1"
tap "Videopoker/Deal"
wait_for_sent(steps.BET)
wait(1.5)
steps.hold(1, 2)
wait_for("Videopoker/Deal/=换牌")
expect(shown("Videopoker/Deal/DealWord"), false)
wait_for("Videopoker/Hold1/Sign/=保留")
-- Switched to English mid-hand, the words on the machine and the tip that code wrote follow.
in_client("Hall.LanguageSetting.LanguageSelect = 10\nHall.AppFacade.SendNotification('TAB_LANGUAGE')")
wait_for_text("Videopoker/Tips", "Tap the cards to hold, then draw.")
wait_for("Videopoker/Deal/=DRAW")
in_client("Hall.LanguageSetting.LanguageSelect = 40\nHall.AppFacade.SendNotification('TAB_LANGUAGE')")
wait_for_text("Videopoker/Tips", "点击要保留的牌，然后换牌。")
shot "videopoker/chinese-held"
screen(1024, 768)
wait(0.3)
shot "videopoker/chinese-tablet"
steps.draw()
wait_for("WinPopup/Hand", 10)
wait(0.4)
shot "videopoker/chinese-win"
steps.wait_for_pair()
shot "videopoker/chinese-double"
screen(1600, 720)
wait(0.3)
shot "videopoker/chinese-double-wide"
tap "Doubleornothing/Help/RulesButton"
wait_for_text_containing("Doubleornothing/Help/RulesPanel/Article/Label", "第七颗星")
wait(0.5)
shot "videopoker/chinese-double-rules"
tap "Doubleornothing/Help/RulesPanel/Close"
wait_for_gone "Doubleornothing/Help/RulesPanel"
tap "Doubleornothing/Collect"
wait_for_sent(steps.COLLECT)
wait_for_gone("Doubleornothing/PickLeft", 5)
