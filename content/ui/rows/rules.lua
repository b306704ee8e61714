-- What the rules panels of the table games say.
local function paragraphs(lines)
  for index, line in ipairs(lines) do lines[index] = line:gsub("%s*\n%s*", " "):gsub("^(.-)|", "[ffd35e]%1[-]\n") end
  return table.concat(lines, "\n\n")
end

local function rules(id, english, chinese)
  row("PlayExplanation", { keyId = id, iID = id, szenglish = paragraphs(english), szdesc = paragraphs(chinese) })
end

local BANKER = [[The banker|Join the queue to become the banker, who pays the winning bets and collects the losing ones.
  The banker does not bet.]]
local BANKER_40 = "庄家|申请上庄后排队坐庄。庄家赔付赢家、收取输家的筹码，本人不能下注。"

rules(10000, {
  "The game|Bet on the Player, the Banker or a Tie. The hand nearer to 9 wins.",
  [[Points|An ace counts 1, the cards from 2 to 9 their number, and tens and picture cards 0. Only the last digit of the
    sum counts: 7 and 8 make 5.]],
  [[The third card|An 8 or 9 in two cards ends the round. Otherwise the Player draws on 5 or less, and the Banker
    draws according to its points and the Player's third card.]],
  [[Bets|Each area shows what it pays. A pair bet wins when that hand's first two cards are of one rank. The biggest
    bettor on each side squeezes its cards.]],
}, {
  "玩法|押闲、押庄或押和，点数更接近9点的一方获胜。",
  "点数|A算1点，2至9按牌面计算，10、J、Q、K算0点。总和只取个位，如7加8为5点。",
  "补牌|任何一方前两张为8点或9点时不再补牌。否则闲家5点及以下补牌，庄家按自己的点数和闲家的第三张牌决定是否补牌。",
  "下注|各区域的赔率见桌面。前两张牌点数相同即为对子。庄、闲下注最多的玩家可以咪牌。",
})

rules(10001, {
  "The game|Choose a bet chip, deal five cards, tap the ones to hold and draw once.",
  "Jokers|The deck has two jokers; each stands in for the card that makes the best hand.",
  [[Pays, times the bet|Five of a Kind 1000 · Royal Flush 800 · Straight Flush 50 · Four of a Kind 25 · Full House 9
    · Flush 6 · Straight 4 · Three of a Kind 3 · Two Pairs 2 · Jacks or Better, a pair of jacks or higher, 1.]],
  "Doubling|After a win, collect it or stake it in double or nothing, up to seven times in a row.",
}, {
  "玩法|选择下注筹码后发五张牌。点击要保留的牌，然后换牌一次，换掉其余的牌。",
  "王牌|整副牌有52张牌和两张王。王可以当作任意一张牌，组成最好的牌型。",
  "赔率（按下注倍数）|五条 1000 · 皇家同花顺 800 · 同花顺 50 · 四条 25 · 葫芦 9 · 同花 6 · 顺子 4 · 三条 3 · 两对 2 · 一对J以上 1（一对J、Q、K或A）。",
  "比倍|获胜后可以直接收分，也可以用奖金比倍，最多连续七次。",
})

rules(10002, {
  "Double or nothing|Two cards are dealt face down. Pick the one you think is higher.",
  [[A right guess|doubles your win and fills a star. After the seventh star no more cards are dealt: collect your
    win.]],
  "A wrong guess|loses the whole win and ends the doubling.",
  "The cards|No jokers are used here, and the two cards are never of the same rank; an ace is the highest card.",
  "Collecting|You may stop and collect before any guess.",
}, {
  "比倍|发两张背面朝上的牌，选出你认为较大的一张。",
  "猜对|奖金翻倍并点亮一颗星。点亮第七颗星后不再发牌，请收分。",
  "猜错|奖金归零，比倍结束。",
  "牌|比倍不使用王，两张牌的点数一定不同；A最大。",
  "收分|每次猜牌之前都可以收分离开。",
})

rules(10003, {
  "The game|Get nearer to 21 than the dealer without going over. The dealer draws to 17.",
  [[Points|Number cards count their number, picture cards 10, and an ace 1 or 11. An ace and a ten-point card are a
    blackjack, which beats any other 21.]],
  [[Your turn|Hit takes a card and Stand ends your turn. Double doubles the bet for exactly one more card. Split
    makes two hands of a pair, each with the same bet.]],
  "Insurance|When the dealer shows an ace, you may insure your bet against a blackjack.",
}, {
  "玩法|在不超过21点的前提下比庄家更接近21点即获胜。庄家不足17点必须要牌。",
  "点数|数字牌按牌面计算，J、Q、K算10点，A算1点或11点。A加一张10点牌为黑杰克，大于其他21点。",
  "操作|要牌：再拿一张。停牌：结束操作。双倍：赌注加倍且只再拿一张。分牌：把对子分成两手，各下相同的赌注。",
  "保险|庄家明牌为A时，可以购买保险以防庄家拿到黑杰克。",
})

rules(10005, {
  "The game|The banker and each of four areas get five cards. Bet on the areas that you expect to beat the banker.",
  [[Hands|Three cards must add up to a multiple of 10; tens and picture cards count 10. The last digit of the other
    two is the hand's bull, from Bull 1 to Bull 9, and 0 is Bull Bull. Without such three cards there is no bull.]],
  "Stakes|The better the winning hand, the more times the bet is won or lost.",
  BANKER,
}, {
  "玩法|庄家和四个区域各发五张牌，押你认为能赢过庄家的区域。",
  "牌型|三张牌之和须为10的倍数，10、J、Q、K算10点。其余两张之和的个位即牛一至牛九，个位为0是牛牛；凑不出则为没牛。",
  "倍数|获胜一方的牌型越大，输赢的倍数越高。",
  BANKER_40,
})

rules(10006, {
  "The game|Red and Black each get three cards. Bet on the side with the better hand.",
  "Hands, best first|Three of a kind, straight flush, flush, straight, pair, high card.",
  "The lucky bet|It wins when the winning hand is one of those that the area lists, and pays more for a rarer hand.",
}, {
  "玩法|红、黑双方各发三张牌，押牌型更大的一方。",
  "牌型从大到小|豹子、顺金、金花、顺子、对子、单张。",
  "幸运一击|获胜一方为该区域所列牌型时中奖，牌型越大赔率越高。",
})

rules(10007, {
  "The game|The Dragon and the Tiger each get one card. Bet on the higher card, or on a Tie.",
  "Cards|The king is the highest and the ace the lowest. Two cards of one rank are a tie.",
  "Bets|Each area shows what it pays.",
}, {
  "玩法|龙、虎各发一张牌，押点数更大的一方，或者押和。",
  "大小|K最大，A最小，点数相同为和。",
  "下注|各区域的赔率见桌面。",
})
