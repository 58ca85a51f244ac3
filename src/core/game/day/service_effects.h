#pragma once
// What the customers and the tables cause outside themselves: named sounds, flying scores in
// the level's list and coin bursts. During a run they go to the run's objects; the tests put a
// recorder in between.
#include "game/model/geometry.h"

#include <cstdint>
#include <string>

class ServiceEffects {
public:
    virtual ~ServiceEffects() = default;
    virtual void playSound(const char* name) = 0;
    // Stops a named effect that is still playing (a song, a phone call).
    virtual void stopSound(const char* /*name*/) {}
    // A flying score with the customers' usual motion: up at 0.5 px per tick, fades of 10 ticks,
    // held 50 ticks, full alpha 255.
    virtual void flyScore(const std::u16string& text, Point2D at, uint32_t argb) = 0;
    virtual void coins(bool gold, Point2D at) = 0;
    // The music's volume in percent, as the podium lowers it while the waiter sings.
    virtual int musicVolume() const { return 100; }
    virtual void setMusicVolume(int /*percent*/) {}
    // The car's engine: looping, panned -100 (left) .. 100 (right), re-panned as the car moves
    // and stopped with stopSound("car").
    virtual void playEngine(int /*pan*/) {}
    virtual void panEngine(int /*pan*/) {}
};

// The effects in use: the recorder set here, or the run's objects.
ServiceEffects& serviceEffects();
void setServiceEffects(ServiceEffects* effects);

// ARGB of a customer colour (0..6) from people.ini COLORS, full alpha.
uint32_t CustomerColourArgb(int colour);
// The decimal text of a number, as the flying scores show it.
std::u16string DecimalText(int value);
