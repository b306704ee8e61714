return "fightlandlordres"
