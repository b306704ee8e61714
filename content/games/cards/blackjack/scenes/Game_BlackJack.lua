-- The felt, the local player's chips and the chip picker lie under the UI root, below the table's window.
local felt = require "games.cards.blackjack.felt"

return node {
  kit.UiRoot { node { name = "Game", BlackjackGame {} }, felt.background() },
}
