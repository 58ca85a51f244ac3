/*
 * Numbers each object from a counter shared by its constructors, clamps upgrade levels and builds
 * fade colours.
 */
#include "game/object.h"

namespace {
uint64_t nextCreationNumber = 0;
}

cObject::cObject() : creationNumber_(++nextCreationNumber) {}

// A copy is a new object: it takes every field but gets its own identity.
cObject::cObject(const cObject& other)
    : CBase(other),
      hovered(other.hovered),
      targetGlow(other.targetGlow),
      state(other.state),
      tableNumber(other.tableNumber),
      count(other.count),
      queuedVisits(other.queuedVisits),
      cell(other.cell),
      position(other.position),
      alpha(other.alpha),
      upgradeLevel(other.upgradeLevel),
      creationNumber_(++nextCreationNumber) {}

// Levels outside 0..3 are clamped: -1 becomes 0 and 7 becomes 3.
void cObject::SetUpgradeLevel(int level) { upgradeLevel = level < 0 ? 0 : (level > 3 ? 3 : level); }

uint32_t FadeColour(double alpha) {
    // NaN and non-positive alpha fail this test and give transparent white; values above 255 are
    // clamped, so 300 gives 0xFFFFFFFF.
    if (!(alpha > 0)) return 0x00FFFFFF;
    if (alpha > 255) alpha = 255;
    return (static_cast<uint32_t>(alpha) << 24) | 0x00FFFFFFu;
}
