return "catchbirdres"
