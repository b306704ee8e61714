// The popup in which the player picks a telephone country code. It lies on the popup's own object, which is
// hidden while no choice is asked for (content/lobby/signin/parts.lua makes one).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

class Label;

class CountryList : public Component {
 public:
  static void Describe(Type<CountryList>& type);

  // Hides the popup and makes one item for each country.
  void RefreshCountryShow();
  void Open() { object().SetActive(true); }
  void Close() { object().SetActive(false); }

  // Without the "+"; empty until the player has chosen.
  std::string strCode;

 private:
  void CountryBtnOnClick(const std::string& code);

  Ref<Object> ItemPrefab;
  Ref<Object> ItemPerent;
  std::vector<Ref<Label>> codeLabels;  // They show the choice, in place of a sibling named "Unchosen".
};

}  // namespace hall
