return "dragontigerres"
