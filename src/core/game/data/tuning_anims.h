#pragma once
// The animation descriptors of the restaurant's objects, read once from the tuning files. Each
// is a single shared copy: every object of a class animates the same descriptor.
#include "engine/anim_bitmap.h"
#include "game/data/tuning.h"

struct StationAnims {
    AnimDesc base;    // TRASH, ORDER, DRINK, SNACK: the action (or brewing) animation
    AnimDesc active;  // ACTIVE_TRASH, ORDER_ACTIVE, DRINK_ACTIVE, SNACK_ACTIVE: frame 1 hovered, 0 glowing
};

enum CookAnimation : int {
    kCookStand,
    kCookCooking,
    kCookRunUp,
    kCookRunDown,
    kCookPot,
    kCookRefrigerator,
    kCookFood,
    kCookAnimations
};
enum CatAnimation : int { kCatMove, kCatSitDown, kCatSit, kCatClicked, kCatStandUp, kCatTail, kCatAnimations };
enum PhoneAnimation : int { kPhoneWithHandset, kPhoneWithoutHandset, kPhoneRing, kPhoneProgress, kPhoneAnimations };
enum EffectAnimation : int { kEffectCoins, kEffectGoal, kEffectExpert, kEffectAnimations };

struct GameAnims {
    AnimDesc waiter[kWaiterAnimations];  // by WaiterAnimationPrefix order
    AnimDesc cook[kCookAnimations];
    AnimDesc cat[kCatAnimations];
    StationAnims trash, order, drink, snack;
    AnimDesc podiumGlow;
    AnimDesc phone[kPhoneAnimations];
    AnimDesc driveWindowActive;
    AnimDesc effects[kEffectAnimations];  // read with the game texts
};

extern GameAnims Anims;

// Width and height of one frame of an animation.
inline Point2D FrameSize(const AnimDesc& desc) { return Point2D(desc.frameWidth, desc.frameHeight); }
