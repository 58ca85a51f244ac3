#pragma once
// The part of the player's profile that a career day writes when it is torn down. Until the
// profiles are kept by the settings, the current profile is held here (none at start).
struct CareerProfile {
    int reachedDay = 0;
    int careerInProgress = 0;
    int currentDay = 0;
    int savedTotal = 0;
    int savedStars = 0;
};

// The current player's profile, or null when none is chosen.
CareerProfile* CurrentCareerProfile();
void SetCurrentCareerProfile(CareerProfile* profile);
// Writes the settings (the save file) after a change of the profile.
void SaveCareerProfile();
int CareerProfileSaves();
