return "blackjackres"
