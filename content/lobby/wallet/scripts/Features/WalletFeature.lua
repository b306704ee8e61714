-- The wallet's side of the main script: the windows that only the "More" menu leads to.
return {
  more = {
    { window = "NewSendChips", label = 908101, icon = "more_transfer", order = 20 },
    { window = "ExchangeDTC", label = 908102, icon = "more_exchange", order = 20 },
  },
}
