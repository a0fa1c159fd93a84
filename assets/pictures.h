#pragma once
// Where the program's built-in artwork lives (Qt resources compiled from assets.qrc).
// The tile set and the covered field are built in code instead: see tiles.h.

// Makes the resources of this library available; call before the first picture is loaded
// (calling it again does nothing).
void initPictures();

inline constexpr const char* kProgramIcon = ":/images/program_icon.png";   // 32 x 32, transparent ground
inline constexpr const char* kLogo = ":/images/logo.png";                  // 202 x 192, start-up window
inline constexpr const char* kTitle = ":/images/title.png";                // 350 x 250, title window
inline constexpr const char* kSpaceScene = ":/images/space_scene.png";     // 120 x 90, splash background
inline constexpr const char* kPortrait = ":/images/portrait.png";          // 32 x 32, splash / credits icon
inline constexpr const char* kCherries = ":/images/cherries.png";          // 32 x 32, splash window icon
inline constexpr const char* kGlow = ":/images/glow.png";                  // 34 x 29, help / about decoration
inline constexpr const char* kHelpIcon = ":/images/help_icon.png";         // 32 x 32, help window icon
inline constexpr const char* kGameInPlay = ":/images/game_in_play.png";    // 134 x 193, help window
inline constexpr const char* kCredits = ":/images/credits.png";            // 640 x 480, credits window
