#pragma once
// One figure of a customer group: its customer type and colour, the pose it shows with the
// queue of poses still to play, and its seat at a table.
#include "engine/anim_bitmap.h"
#include "game/model/object.h"

#include <array>

// The group states, which are also the poses the figures show.
enum GroupState : int {
    kStand = 0,
    kStandAngry1 = 1,
    kStandAngry2 = 2,
    kStandHello = 3,
    kStandToAngry = 4,
    kStandToHappy = 5,
    kSit = 6,
    kSitOrder = 7,
    kSitSnack = 8,
    kSitEat = 9,
    kSitDrink = 10,
    kSitWave = 11,
    kSitToAngry = 12,
    kSitToHappy = 13,
    kSnackServed = 14,  // an event only
    kLeaveAngry = 15,
    kLeaveHappy = 16,
    kAway = 17,
};

inline constexpr int kPoseCount = 14;  // the drawable poses 0..13
inline constexpr int kCustomerVipType = 4;
inline constexpr int kColourVip = 6;

// The animation descriptors of people.ini: the fourteen poses, the glow of the sitting figure
// and the mood badge. Built-in values stand in for a missing file.
struct PeopleAnimations {
    AnimDesc pose[kPoseCount];
    AnimDesc sitGlow;
    AnimDesc mood;
};
const PeopleAnimations& peopleAnimations();
// Reads people.ini once per day build (not on every frame).
void LoadPeopleAnimations();

class CHuman : public cObject {
public:
    explicit CHuman(int type = 0, int colour = 0);
    CHuman(const CHuman&) = default;
    CHuman& operator=(const CHuman&) = default;
    ~CHuman() override = default;
    int GetType() override { return kTypeHuman; }
    int Load() override { return 0; }
    // Poses, fading in and walking away; `fallbackPose` is shown when a reaction has ended and
    // nothing else is queued (the group's state).
    void Update() override { Step(pose); }
    void Step(int fallbackPose);
    void Draw() override;

    // Replaces the pose at once (the queue is dropped), or plays it after those queued.
    void SetPose(int newPose);
    void EnqueuePose(int newPose);
    bool PoseQueued(int p) const;
    // Walks away showing the leaving state (15 or 16) as its pose.
    void StartLeaving(int leavePose);

    int CustomerType() const { return type; }
    int Colour() const { return colour; }
    bool IsAway() const { return pose == kAway; }
    // Idle poses loop and last a random time; the others play their animation once.
    static bool IdlePose(int p);

    int type;
    int colour;
    int seat = -1;
    bool sitSide = false;  // faces the other way (a chair of the table's second half)
    int pose = kStand;
    int previousPose = kStand;
    std::array<int, 8> poseQueue{};
    int queuedPoses = 0;
    double poseTimer = 0;
    bool poseDone = false;
    bool looping = true;
    AnimDesc bodyAnim;
    AnimDesc footAnim;
    bool highlighted = false;
    bool grabbed = false;
    double startDelay = 0;
    bool leaving = false;
    double leaveTimer = 0;
    double shakeX = 0;  // drawn this far to the side (a refused drop's shake); not game state

private:
    void StartPose(int newPose);
    void AdvancePose(int fallbackPose);
    void DrawBody(double x, double y, uint32_t alphaBits);
};
