return "fksggameres"
