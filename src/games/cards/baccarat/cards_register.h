// The baccarat table's cards, their squeeze and its touch areas, as templates and scripts know them.
#pragma once

namespace hall {

class Types;

void RegisterBaccaratCards(Types& types);

}  // namespace hall
