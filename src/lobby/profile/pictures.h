// The pictures that the profile's windows ask for by name.
#pragma once

#include <string>

#include "engine/base/ref.h"

namespace hall {

class Sprite;

inline constexpr char kLobbyBundle[] = "gamelobbyres";
inline constexpr char kPublicBundle[] = "publicres";
inline constexpr char kConfigImageBundle[] = "configimgres";

// A picture that cannot be had leaves the sprite as it was.
void ShowPicture(Sprite& sprite, const std::string& bundle, const std::string& path);

// The frame of a VIP level. A level that has none, which only a server can name, gets the plain frame.
void ShowVipFrame(Sprite& frame, int vipLevel);

// A player's avatar inside that frame.
void ShowPortrait(Sprite& head, Sprite& frame, const std::string& userHead, int vipLevel);

}  // namespace hall
