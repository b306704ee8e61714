return "csdslotsres"
