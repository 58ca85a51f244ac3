/*
 * Runs a table's service cycle and drawing. Each SetState(5) from the waiter moves the cycle on:
 * order taken to food to serve to waiting. A snack or a drink leads back to waiting, a paid bill
 * leads to plates to clear, and cleared plates leave the table free. Each Update tick pulses the
 * badges, blinks the plates, follows the group through an angry leave or its departure, and steps
 * the plate animation. Draw layers the chairs, the back of the group, the table, its number badge
 * and plates, the front of the group, then the bubble and VIP marks.
 */
#include "game/tables/table.h"
#include "engine/input.h"

#include "engine/render.h"
#include "game/day/service_effects.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "resources/resource_manager.h"

#include <cstdlib>

namespace {

// A rest counted down by SimStep between blink series; it is also the value blinkPause resets to.
constexpr double kBlinkRest = 425.0;
constexpr double kBlinkSpeed = 15.0;  // alpha per tick
constexpr int kBlinksPerSeries = 4;

// The PLATE descriptor of tables.ini; built-in values stand in for a missing file.
AnimDesc readPlateDescriptor() {
    // These built-in fields are kept for whatever the file's PLATE section does not give.
    AnimDesc d{7, 8, 0, 24, 24, 1};
    readAnimDescOrKeep(d, IniFile::load(dataPath("data/config/tables.ini")), "PLATE");
    return d;
}

std::string worldFolder(int world) { return "data/game/worlds/" + std::to_string(world) + "/"; }

}  // namespace

CTable::CTable(const PlannedTable& record, int world)
    : number(record.number), seats(record.seats), style_(record.style), world_(world) {
    // Uneven or out-of-range seat counts become even within 2..6: 1 becomes 2, 9 becomes 6, 3
    // becomes 2, 5 becomes 4.
    if (seats != 2 && seats != 4 && seats != 6) seats = seats < 2 ? 2 : (seats > 6 ? 6 : seats & ~1);
    SetCell(record.cell);
    // A default-built tuning stands in when none exists for the count, so the fields and chairs
    // below take its default values.
    static const TableTuning none;
    const TableTuning* found = TableTuningFor(seats);
    const TableTuning& tuning = found ? *found : none;
    offsetPoint = tuning.offsetPoint;
    rectFree = tuning.rectFree;
    rectBusy = tuning.rectBusy;
    iconOffset = tuning.offsetIconOfTable;
    const Point2D centre = CellToPixel(record.cell);
    position = Point2D(centre.x - offsetPoint.x, centre.y - offsetPoint.y);
    texture = worldFolder(world_) + "tables/table" + std::to_string(seats) + ".dds";
    // One chair per seat, each starting with the planned colour of its seat; chairs in the second
    // half are mirrored.
    for (int seat = 0; seat < seats; ++seat) {
        const Point2D offset = SeatOffset(seat, tuning.offsetChair);
        chairs.push_back(std::make_unique<CChair>(world_, Point2D(position.x + offset.x, position.y + offset.y),
                                                  SeatMirrored(seat), this, record.colours[seat]));
    }
    // plateDesc_ keeps the read descriptor, while plateAnim is the working copy that StartMeal
    // resets and AdvanceMeal steps.
    plateDesc_ = readPlateDescriptor();
    plateAnim = plateDesc_;
    // Numbers outside 1..kMaxTableNumber leave the badge paths empty, and DrawNumberBadge then
    // draws nothing.
    if (number >= 1 && number <= kMaxTableNumber) {
        numberPicture_ = "data/game/common/table_num" + std::to_string(number) + ".dds";
        numberActivePicture_ = "data/game/common/table_num" + std::to_string(number) + "_active.dds";
    }
    platePicture_ = worldFolder(world_) + "items/plate_anim.dds";
    Become(TableState::kFree);
    SetTableNumber(0);
    SetCount(0);
}

CTable::~CTable() = default;

// Example with 6 seats: seats 0..2 take firstHalf[0..2]. Seat 3 takes firstHalf[2] and seat 5
// takes firstHalf[0], both with x negated, so the second half runs back along the other side.
// Out-of-range seats get a zero offset.
Point2D CTable::SeatOffset(int seat, const Point2D* firstHalf) const {
    const int half = seats / 2;
    if (seat < 0 || seat >= seats) return Point2D();
    if (seat < half) return firstHalf[seat];
    const Point2D mirrored = firstHalf[seats - 1 - seat];
    return Point2D(-mirrored.x, mirrored.y);
}

Point2D CTable::SeatPosition(int seat) const {
    // Out-of-range seats get the table position. The tuned lift moves the figure off the chair,
    // with its x flipped on mirrored seats.
    if (seat < 0 || seat >= static_cast<int>(chairs.size())) return position;
    const Point2D chair = chairs[seat]->position;
    const Point2D lift = Tuning.people.offsetOfChair;
    return Point2D(chair.x + (SeatMirrored(seat) ? -lift.x : lift.x), chair.y + lift.y);
}

Point2D CTable::GetMarkerOffset() {
    const TableTuning* tuning = TableTuningFor(seats);
    return tuning ? tuning->offsetFlag : Point2D();
}

int CTable::GroupSize() const {
    // With a group this is its figure count; without one it is the number of seat flags set.
    if (group) return group->FigureCount();
    int taken = 0;
    for (int s = 0; s < seats; ++s) taken += seatTaken[s];
    return taken;
}

void CTable::FreeAllSeats() {
    for (bool& taken : seatTaken) taken = false;
}

bool CTable::SetState(int value) {
    if (value != static_cast<int>(TableState::kFree)) {
        state = value;
        return true;
    }
    switch (static_cast<TableState>(state)) {
        case TableState::kOrderToTake:  // the order was taken
            if (group) group->Event(kSit);
            Become(TableState::kFoodToServe);
            // Each new state sends the table number and a count: 1 for order and food, the group
            // size for drinks, snacks and the bill.
            SetTableNumber(number);
            SetCount(1);
            break;
        case TableState::kFoodToServe:  // the food was served
            if (group) group->Event(kSitEat);
            eating = true;
            // The first plate frame waits a full frame time, counted down by AdvanceMeal.
            plateTimer = plateAnim.animSpeed;
            Become(TableState::kWaiting);
            SetTableNumber(number);
            SetCount(1);
            break;
        case TableState::kWaiting:  // a drink was served
            // A drink leaves the state at waiting; GiveDrink raises the group's mood by the tuned
            // amount.
            GiveDrink();
            Become(TableState::kWaiting);
            SetTableNumber(number);
            SetCount(GroupSize());
            break;
        case TableState::kSnackWanted:  // the snack was served
            if (group) group->Event(kSnackServed);
            Become(TableState::kWaiting);
            SetTableNumber(number);
            SetCount(GroupSize());
            break;
        case TableState::kBillToPay:  // the bill was paid
            if (group) group->Event(kLeaveHappy);
            // The coins get a flag saying whether Score has reached Goal.
            serviceEffects().coins(Score >= Goal, position);
            Become(TableState::kPlatesToClear);
            SetTableNumber(number);
            SetCount(GroupSize());
            break;
        // Every other state, including free, clears all seats and ends eating, so a 5 sent to a
        // free table keeps it free but still sends number and count 1.
        default:  // plates cleared (kPlatesToClear), or nothing to do
            FreeAllSeats();
            Become(TableState::kFree);
            SetTableNumber(number);
            SetCount(1);
            eating = false;
            break;
    }
    return true;
}

bool CTable::SeatCustomer(int seat, int colour) {
    // True only when the chair paid its same-colour bonus; an out-of-range seat is refused without
    // any flag being set.
    if (seat < 0 || seat >= seats) return false;
    seatTaken[seat] = true;
    return chairs[seat]->SitColour(colour);
}

void CTable::StartMeal(double duration) {
    plateAnim = plateDesc_;
    // The duration is spread over numFrames + 1 steps: for example, 8 frames over 900 give 100 per
    // frame.
    plateAnim.animSpeed = duration / (plateDesc_.numFrames + 1.0);
}

void CTable::GiveDrink() {
    if (!group) return;
    group->SetMood(group->Mood() + Tuning.drink.incMoodPoint);
    group->Event(kSitDrink);
}

void CTable::MarkSnack(bool value) {
    // Without a group MarkSnack does nothing, and SnackMarked reports false.
    if (group) group->snackMark = value;
}

bool CTable::SnackMarked() const { return group && group->snackMark; }

void CTable::AdoptGroup(std::unique_ptr<CPeople> seatedGroup) {
    // group points at the object ownedGroup_ now owns, so resetting ownedGroup_ destroys it;
    // UpdateGroup clears both together.
    group = seatedGroup.get();
    ownedGroup_ = std::move(seatedGroup);
}

void CTable::FindHoveredSeat() {
    // Reset on each call, so a seat is hovered only while the table is hovered and a group is
    // being dragged.
    hoveredSeat = -1;
    const bool dragging = drag_ && drag_->dragged;
    const int rows = seats / 2;
    if (hovered && dragging && rows > 0) {
        // Example: a 4-seat table whose free rectangle is 100 wide and 80 high gets 50x40 boxes in
        // 2 rows. Seat 0 is top left, seat 1 below it, seat 2 bottom right, seat 3 top right.
        // Integer division drops remainders.
        const int boxWidth = (rectFree.right - rectFree.left) / 2;
        const int boxHeight = (rectFree.bottom - rectFree.top) / rows;
        // The boxes tile the free rectangle, centred on the table: the first column top down,
        // the second bottom up.
        for (int seat = 0; seat < seats; ++seat) {
            const int column = seat < rows ? 0 : 1;
            const int row = seat < rows ? seat : seats - 1 - seat;
            const double cx = position.x + (column == 0 ? -boxWidth / 2.0 : boxWidth / 2.0);
            const double cy = position.y - boxHeight * rows / 2.0 + boxHeight * (row + 0.5);
            // Where boxes overlap, the later seat wins, because the loop keeps the last match.
            if (PointInBox(Input.mouseX, Input.mouseY, cx, cy, boxWidth, boxHeight)) hoveredSeat = seat;
        }
    }
    // Every chair's hover flag is rewritten, so only the hovered seat's chair draws its glow.
    for (int seat = 0; seat < static_cast<int>(chairs.size()); ++seat) chairs[seat]->hovered = seat == hoveredSeat;
}

// ---- update --------------------------------------------------------------------------------

void CTable::BlinkPlates() {
    // When turned off, the blink resets to fully opaque, fading first, with a full rest ahead.
    if (!blinkPlates) {
        blinkDir = -1;
        blinkAlpha = 255;
        blinkCount = 0;
        blinkPause = kBlinkRest;
        return;
    }
    if (blinkPause > 0) {
        blinkPause -= SimStep;
        // Clamped to 0 so the next tick starts the fade.
        if (blinkPause <= 0) blinkPause = 0;
        return;
    }
    // Example: at 15 alpha per unit of SimStep, the fall from 255 to 0 takes 17 units and the rise
    // as many. After 4 rises the rest starts again.
    blinkAlpha += kBlinkSpeed * blinkDir * SimStep;
    if (blinkDir < 0 && blinkAlpha <= 0) {
        blinkAlpha = 0;
        blinkDir = 1;
    } else if (blinkDir > 0 && blinkAlpha >= 255) {
        blinkAlpha = 255;
        blinkDir = -1;
        if (++blinkCount >= kBlinksPerSeries) {
            blinkCount = 0;
            blinkPause = kBlinkRest;
        }
    }
}

bool CTable::VipGroupDraggedHere() const {
    const CPeople* dragged = drag_ ? drag_->dragged : nullptr;
    // True only on a VIP table while the dragged group is VIP and booked for this table's number.
    return vip && dragged && dragged->Vip() && dragged->BookedTable() == number;
}

void CTable::UpdateGroup() {
    if (!group) return;
    group->Update();
    // On an angry leave the table changes state at once with number 0. The group stays attached,
    // still updated, until it reports kAway.
    if (group->GetState() == kLeaveAngry) {
        // Plates stay behind only once the meal was over.
        if (Is(TableState::kBillToPay) || Is(TableState::kPlatesToClear)) {
            Become(TableState::kPlatesToClear);
            SetTableNumber(0);
            SetCount(group->FigureCount());
        } else {
            Become(TableState::kFree);
            SetTableNumber(0);
            SetCount(0);
        }
    } else if (group->GetState() == kAway) {
        // Both pointers drop together, which destroys an adopted group.
        group = nullptr;
        ownedGroup_.reset();
    }
}

void CTable::AdvanceMeal() {
    // With no meal running, a table without a group drops its seat flags.
    if (!eating) {
        if (!group) FreeAllSeats();
        return;
    }
    if (!group) {
        // Plates left behind by a departed group keep eating set, so DrawPlates keeps showing them
        // until they are cleared.
        if (!Is(TableState::kPlatesToClear)) {
            eating = false;
            FreeAllSeats();
        }
        return;
    }
    const int waiting = group->GetState();
    // Plates stop advancing while the group is in kSitSnack, kSitWave or kLeaveHappy.
    if (waiting == kSitSnack || waiting == kSitWave || waiting == kLeaveHappy) return;
    const double perFrame = plateAnim.animSpeed;
    // PaceFactor scales the countdown. The loop catches up several frames after a long step, and
    // the frame stops at numFrames.
    plateTimer -= SimStep * PaceFactor;
    while (plateTimer <= 0) {
        if (plateAnim.frame < plateAnim.numFrames) plateAnim.frame += 1;
        // A frame time that is not positive would loop forever, so the timer is parked at 0,
        // giving one frame per tick.
        if (!(perFrame > 0)) {
            plateTimer = 0;
            break;
        }
        plateTimer += perFrame;
    }
}

void CTable::Update() {
    BlinkPlates();
    // The bubble icon pulses only in the three request states; otherwise its scale resets to 1.
    if (Is(TableState::kOrderToTake) || Is(TableState::kSnackWanted) || Is(TableState::kBillToPay)) {
        PulseScale(bubbleScale, bubbleDir, SimStep);
    } else {
        bubbleScale[0] = bubbleScale[1] = 1;
        bubbleDir = 1;
    }
    // The number badge pulses in the food state only while targetGlow is set; without it there,
    // the scale keeps its last value.
    if (Is(TableState::kFoodToServe) && targetGlow) {
        PulseScale(numberScale, numberDir, SimStep);
    } else if (!Is(TableState::kFoodToServe)) {
        numberScale[0] = numberScale[1] = 1;
        numberDir = 1;
    }
    if (VipGroupDraggedHere()) {
        PulseScale(vipScale, vipDir, SimStep);
    } else {
        vipScale[0] = vipScale[1] = 1;
        vipDir = 1;
    }
    // The group is updated before the meal, so a group that left this tick already counts as gone
    // in AdvanceMeal.
    UpdateGroup();
    AdvanceMeal();
}

// ---- drawing -------------------------------------------------------------------------------

void CTable::Draw() {
    for (auto& chair : chairs) chair->Draw();
    // A dropping group that previews this table is drawn in the same two layers as the seated
    // group, around the table sprite.
    CPeople* preview = drag_ && drag_->dropping && drag_->dropping->PreviewTable() == this ? drag_->dropping : nullptr;
    if (group) group->DrawAtTableBack();
    if (preview) preview->DrawAtTableBack();
    // The table's own sprites need Services and a render pass; the group's draw calls run without
    // this check.
    if (Services && RenderPass) {
        if (Bitmap* picture = Services->resources.getBitmap(texture)) {
            SpriteOptions options;
            options.centred = true;
            Services->render.drawSprite(*picture, position.x, position.y, options);
        }
        if (Is(TableState::kFoodToServe)) DrawNumberBadge();
        if (eating) DrawPlates();
    }
    if (group) group->DrawAtTableFront();
    if (preview) preview->DrawAtTableFront();
    if (Services && RenderPass) {
        if (group && (Is(TableState::kOrderToTake) || Is(TableState::kSnackWanted) || Is(TableState::kBillToPay)))
            DrawBubble();
        if (vip) DrawVipMarks();
    }
}

void CTable::DrawNumberBadge() {
    if (numberPicture_.empty()) return;
    Bitmap* badge = Services->resources.getBitmap(targetGlow ? numberActivePicture_ : numberPicture_);
    if (!badge) return;
    SpriteOptions options;
    options.centred = true;
    // A scale is set only while the badge is pulsing away from 1.
    if (numberScale[0] != 1.0f) options.scale = std::array<float, 2>{numberScale[0], numberScale[1]};
    const Point2D offset = Tuning.common.offsetNumTable;
    Services->render.drawSprite(*badge, position.x + offset.x, position.y + offset.y, options);
}

void CTable::DrawPlates() {
    AnimBitmap* sheet = Services->resources.getAnimBitmap(platePicture_);
    const TableTuning* tuning = TableTuningFor(seats);
    if (!sheet || !tuning) return;
    AnimOptions options;
    options.timeScale = 0;
    options.loop = false;
    options.speed = 0;
    options.sprite.centred = true;
    // blinkAlpha sets the plates' tint through FadeColour, so blinking fades them in and out.
    options.sprite.colour = FadeColour(blinkAlpha);
    for (int seat = 0; seat < seats; ++seat) {
        // Only taken seats get a plate, each at its mirrored plate offset.
        if (!seatTaken[seat]) continue;
        const Point2D offset = SeatOffset(seat, tuning->offsetPlate);
        drawAnim(Services->render, *sheet, plateAnim, position.x + offset.x, position.y + offset.y, options);
    }
}

void CTable::DrawBubble() {
    Bitmap* cloud = Services->resources.getBitmap("data/game/characters/think/cloud.dds");
    // Any state other than order or snack uses the pay picture; Draw calls this only in the three
    // request states.
    const char* iconPath = Is(TableState::kOrderToTake)   ? "data/game/characters/think/order.dds"
                           : Is(TableState::kSnackWanted) ? "data/game/characters/think/snack.dds"
                                                          : "data/game/characters/think/pay.dds";
    Bitmap* icon = Services->resources.getBitmap(iconPath);
    bool secondHalfTaken = false;
    // The cloud is mirrored unless someone sits in the second half of the seats.
    for (int seat = seats / 2; seat < seats; ++seat) secondHalfTaken = secondHalfTaken || seatTaken[seat];
    const double x = position.x + iconOffset.x, y = position.y + iconOffset.y;
    SpriteOptions options;
    options.centred = true;
    options.mirror = !secondHalfTaken;
    if (cloud) Services->render.drawSprite(*cloud, x, y, options);
    if (!icon) return;
    SpriteOptions iconOptions;
    iconOptions.centred = true;
    iconOptions.scale = std::array<float, 2>{bubbleScale[0], bubbleScale[1]};
    Services->render.drawSprite(*icon, x, y, iconOptions);
}

void CTable::DrawVipMarks() {
    SpriteOptions options;
    options.centred = true;
    const Point2D fence = Tuning.common.offsetFence;
    if (Bitmap* picture = Services->resources.getBitmap("data/game/common/table_vip_fence.dds"))
        Services->render.drawSprite(*picture, position.x + fence.x, position.y + fence.y, options);
    // The active sign shows while a matching VIP group is dragged. Only the sign takes the pulse
    // scale, since the fence is drawn before options gets one.
    const bool active = VipGroupDraggedHere();
    Bitmap* sign = Services->resources.getBitmap(active ? "data/game/common/table_vip_active.dds"
                                                        : "data/game/common/table_vip.dds");
    if (!sign) return;
    if (vipScale[0] != 1.0f) options.scale = std::array<float, 2>{vipScale[0], vipScale[1]};
    const Point2D at = Tuning.common.offsetVipTable;
    Services->render.drawSprite(*sign, position.x + at.x, position.y + at.y, options);
}
