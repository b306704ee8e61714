return "catchfishres"
