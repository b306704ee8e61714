return "jinchangameres"
