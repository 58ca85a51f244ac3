/*
 * Keeps the current career profile pointer, null at start, and counts SaveCareerProfile calls for
 * CareerProfileSaves.
 */
#include "game/day/career_profile.h"

namespace {
CareerProfile* current = nullptr;
int saves = 0;
}  // namespace

CareerProfile* CurrentCareerProfile() { return current; }
void SetCurrentCareerProfile(CareerProfile* profile) { current = profile; }
void SaveCareerProfile() { ++saves; }
int CareerProfileSaves() { return saves; }
