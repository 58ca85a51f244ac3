#pragma once
// What a desktop player expects around the game itself: the window's icon and screenshots
// saved with a key.
#include <string>

class GE_Render;
class Platform;

// Gives the window the game's icon from the content pack; a missing or damaged icon is logged
// and the window keeps the desktop's default.
void setWindowIconFromPack(Platform& platform);

// Saves the frame just drawn as a PNG in the screenshots folder of the player's folder (made
// private on first use) under a name of the date and time; logs where it went or why not.
// Returns the file's path, empty on failure.
std::string saveScreenshotToUserFolder(GE_Render& render, const std::string& appFolder, std::string* problem = nullptr);

// The file name of a screenshot taken at a local time; `attempt` > 1 tells apart two taken in
// the same second.
std::string screenshotFileName(int year, int month, int day, int hour, int minute, int second, int attempt);
