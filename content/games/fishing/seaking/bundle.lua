return "seakingres"
