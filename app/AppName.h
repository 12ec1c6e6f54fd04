#pragma once
// The application's name, handed to the engine's services that show or store
// it: the data folder's name (unchanged, so saved progress is found), the
// window's title and the web requests' user agent.

#include <string_view>

inline constexpr std::string_view kAppName = "sniper";
inline constexpr std::string_view kAppTitle = "Sniper";
