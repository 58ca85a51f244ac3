#pragma once
// Everything that stands somewhere in the restaurant: a grid cell, a pixel position, a state
// number and the flags that the level, the waiter and the drawing share.
#include "game/model/base.h"
#include "game/model/geometry.h"

#include <cstdint>
#include <string_view>

class cObject : public CBase {
public:
    cObject();
    cObject(const cObject& other);
    cObject& operator=(const cObject&) = default;
    virtual ~cObject() = default;

    virtual Point2D GetMarkerOffset() { return Point2D(); }
    virtual Point2D GetPosition() { return position; }
    virtual void SetPosition(Point2D p) { position = p; }
    virtual GridCell GetCell() { return cell; }
    virtual void SetCell(GridCell c) { cell = c; }
    virtual int GetState() { return state; }
    virtual bool SetState(int value) {
        state = value;
        return true;
    }
    virtual int GetTableNumber() { return tableNumber; }
    virtual void SetTableNumber(int value) { tableNumber = value; }
    virtual int GetCount() { return count; }
    virtual void SetCount(int value) { count = value; }
    virtual void Upgrade() { SetUpgradeLevel(upgradeLevel + 1); }

    void SetUpgradeLevel(int level);
    int GetUpgradeLevel() const { return upgradeLevel; }
    bool IsHovered() const { return hovered; }
    void SetHovered(bool value) { hovered = value; }
    bool HasTargetGlow() const { return targetGlow; }
    void SetTargetGlow(bool value) { targetGlow = value; }
    int GetQueuedVisits() const { return queuedVisits; }
    void SetQueuedVisits(int value) { queuedVisits = value; }

    // `state` read and written under the names of an object's own enum class of states (their
    // values are the service codes the waiter reads).
    template <typename State>
    bool Is(State value) const {
        return state == static_cast<int>(value);
    }
    template <typename State>
    void Become(State value) {
        state = static_cast<int>(value);
    }

    // The fixed identity that breaks ties in the draw order: the creation number.
    uint64_t IdentityKey() const { return creationNumber_; }

    bool hovered = false;
    bool targetGlow = false;
    int state = 5;
    int tableNumber = 0;
    int count = 0;
    int queuedVisits = 0;
    GridCell cell;
    Point2D position;
    double alpha = 255.0;
    int upgradeLevel = 0;

private:
    uint64_t creationNumber_;
};

// The sprite colour of a fading object: alpha over white.
uint32_t FadeColour(double alpha);
// The colour an object is drawn in: its fade, and greyed while a guided day keeps it locked.
uint32_t ObjectColour(const cObject& object);

// A station's one-shot action: its base animation plays once, then rests one frame's time.
struct OneShot {
    bool busy = false;
    double pause = 0;
};

// The drawing rule of the stations, in this order of precedence: the one-shot action while it
// runs; the highlight sheet at frame 1 when hovered; at frame 0 with the target glow; else the
// base animation, still. Drawn at the station's position with its fade colour.
void DrawStation(const cObject& station, std::string_view basePath, AnimDesc& base, std::string_view activePath,
                 const AnimDesc& active, OneShot& shot);
// The frame size of the sheet the station rule draws now (the picking size of the station).
Point2D StationSpriteSize(const cObject& station, const AnimDesc& base, const AnimDesc& active, const OneShot& shot);
