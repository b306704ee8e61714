return "hhdzres"
