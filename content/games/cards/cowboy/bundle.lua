return "cowboyres"
