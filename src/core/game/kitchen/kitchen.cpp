/*
 * Turns table and drive-through orders into timed cooking jobs, puts each finished job on a free
 * counter place, and draws the counter with its dishes. Each Update first withdraws dishes and
 * jobs whose guests are gone, using the borrowed table list for tables and the car's phase for the
 * drive. It then counts the jobs down and serves them, and finally steps the places and the cook.
 * Picking goes through DishUnderMouse, which scans the places from last to first. Order numbers at
 * kFirstDriveNumber and above are drive-through orders: they get their own dish pictures and no
 * number badge.
 */
#include "game/kitchen/kitchen.h"

#include "engine/input.h"
#include "game/calls/drive.h"
#include "game/customers/people.h"
#include "game/data/init_game.h"
#include "game/data/tuning.h"
#include "game/day/service_effects.h"
#include "game/model/counters.h"
#include "game/tables/table.h"

#include <string>

namespace {
// Indexed by speakersLevel_, which is 0..2 once the speakers are shown.
const char* const kSpeakerPictures[3] = {"data/game/common/speakers1.dds", "data/game/common/speakers2.dds",
                                         "data/game/common/speakers3.dds"};
// Badges for tables 1..9, indexed by table number minus one.
const char* const kPlateNumbers[9] = {
    "data/game/common/plate_num1.dds", "data/game/common/plate_num2.dds", "data/game/common/plate_num3.dds",
    "data/game/common/plate_num4.dds", "data/game/common/plate_num5.dds", "data/game/common/plate_num6.dds",
    "data/game/common/plate_num7.dds", "data/game/common/plate_num8.dds", "data/game/common/plate_num9.dds"};
// Order numbers at or above this value are drive-through orders; lower numbers are table numbers.
constexpr int kFirstDriveNumber = 98;
// The drive's car phase during which a drive-through dish is still wanted (see DriveGone).
constexpr int kCarAtWindow = 6;
constexpr double kSpeakersAboveBar = 192.0;
}  // namespace

CKitchen::CKitchen()
    : dishPicture_(WorldPicture("items/food.dds")),
      dishActivePicture_(WorldPicture("items/food_active.dds")),
      driveDishPicture_(WorldPicture("items/food_drive.dds")),
      driveDishActivePicture_(WorldPicture("items/food_drive_active.dds")) {
    // Tuning's pnt, pos and offsetFlag are read by place index, so each needs at least kPlaces
    // entries.
    for (int i = 0; i < kPlaces; ++i) {
        places_[i].SetCell(Tuning.kitchen.pnt[i]);
        places_[i].SetPosition(Tuning.kitchen.pos[i]);
        places_[i].SetMarkerOffset(Tuning.kitchen.offsetFlag[i]);
        places_[i].Become(PlaceState::kEmpty);
        places_[i].SetTableNumber(0);
        places_[i].SetCount(0);
    }
}

void CKitchen::OrderFood(int tableNumber) {
    // The job starts with tuning's full cook time, and ServeJobs counts it down. The same table
    // may have several jobs, one for each order.
    jobs_.push_back({Tuning.kitchen.timeComplete, tableNumber});
    serviceEffects().playSound("kitchen");
    cook_.StartJob();
}

void CKitchen::AddSpeakers() {
    // The level climbs -1, 0, 1, 2 and stays at 2. Only the first call, which reaches 0, turns the
    // speakers on; later calls pick a bigger picture.
    if (speakersLevel_ < 2) ++speakersLevel_;
    if (speakersLevel_ == 0) showSpeakers_ = true;
}

bool CKitchen::AllPlacesEmpty() const {
    for (const cPlace& p : places_)
        if (p.HasDish()) return false;
    return true;
}

cPlace* CKitchen::PickPlace(bool hover) {
    // Every hover flag is cleared first, so a place lit in the last pass goes dark even when null
    // is returned.
    for (int i = kPlaces - 1; i >= 0; --i) places_[i].hovered = false;
    // A locked kitchen (a guided day's step) lets no dish be picked.
    if (!hover || locked) return nullptr;
    cPlace* place = DishUnderMouse(false);
    if (place) place->hovered = true;
    return place;
}

cPlace* CKitchen::LockedDishUnderMouse() {
    cPlace* place = DishUnderMouse(true);
    // With withLocked set, a locked place can be found, but it is returned only when the kitchen
    // or that place is locked; an unlocked hit gives null.
    return place && (locked || place->locked) ? place : nullptr;
}

// The front-most place with a dish under the mouse; a locked place only when asked for.
cPlace* CKitchen::DishUnderMouse(bool withLocked) {
    const Point2D size = DishSize();
    const PickRect& r = Tuning.kitchen.rect;
    for (int i = kPlaces - 1; i >= 0; --i) {
        cPlace& place = places_[i];
        // A withdrawn dish is already kEmpty while it fades, so it cannot be picked.
        if (place.Is(PlaceState::kEmpty) || (place.locked && !withLocked)) continue;
        if (PointInSpriteBox(Input.mouseX, Input.mouseY, place.position.x, place.position.y, r.left, r.top, r.right,
                             r.bottom, size.x, size.y))
            return &place;
    }
    return nullptr;
}

void CKitchen::Update() {
    // Dead jobs are dropped before ServeJobs, so a finished job whose table has left never takes a
    // place.
    WithdrawDead();
    ServeJobs();
    for (cPlace& place : places_) place.Update();
    cook_.Update();
}

// A table that is missing, has no group, or whose group is leaving angry or gone has nobody
// left to eat its dish.
bool CKitchen::TableGone(int number) const {
    // With no table list, every table order counts as gone. A number that matches no table counts
    // as gone too.
    if (!tables_) return true;
    for (const auto& table : *tables_) {
        if (table->Number() != number) continue;
        const CPeople* group = table->Group();
        // The first table with the number decides.
        return !group || group->state == kLeaveAngry || group->state == kAway;
    }
    return true;
}

// Drive-through dishes wait only while a car stands at the window.
bool CKitchen::DriveGone() const { return drive_ && drive_->CarPhase() != kCarAtWindow; }

// For example, 3 goes to TableGone(3) and 99 goes to DriveGone(). Every drive-through number
// shares one check, so all drive dishes go together when the car leaves the window.
bool CKitchen::OrderGone(int number) const { return number < kFirstDriveNumber ? TableGone(number) : DriveGone(); }

void CKitchen::WithdrawDead() {
    for (cPlace& place : places_)
        if (place.HasDish() && OrderGone(place.tableNumber)) place.Withdraw();
    // Jobs of gone orders are dropped whatever time they have left.
    std::erase_if(jobs_, [this](const CookingJob& job) { return OrderGone(job.tableNumber); });
}

// Finished jobs wait at 0 for a free place and appear oldest first.
void CKitchen::ServeJobs() {
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        // Example: with 1.5 left and SimStep 1, the job keeps waiting at 0.5; on the next step it
        // reaches -0.5 and is clamped to 0 below.
        job->timeLeft -= SimStep;
        if (job->timeLeft > 0) {
            ++job;
            continue;
        }
        // Held at 0 so that a job waiting for a place stops counting down; FoldState folds this
        // value.
        job->timeLeft = 0;
        cPlace* place = FreePlace();
        // With no free place, this job and any finished jobs after it wait, and are tried again on
        // the next step.
        if (!place) {
            ++job;
            continue;
        }
        // Copied before erase, because the iterator's job no longer exists afterwards.
        const int table = job->tableNumber;
        place->PutDish(table);
        // erase returns the next job, so the loop neither skips a job nor advances twice.
        job = jobs_.erase(job);
        OpenFoodWindow(table);
    }
}

cPlace* CKitchen::FreePlace() {
    for (cPlace& place : places_)
        if (place.Is(PlaceState::kEmpty) && !place.Vanishing()) return &place;
    return nullptr;
}

// The guests of the dish's table start their quick-service window for the food.
void CKitchen::OpenFoodWindow(int tableNumber) {
    // Drive-through dishes and a missing table list open nothing.
    if (tableNumber >= kFirstDriveNumber || !tables_) return;
    for (const auto& table : *tables_)
        if (table->Number() == tableNumber && !table->IsFree() && table->Group()) table->Group()->OpenFoodWindow();
}

// The counter (the old one under the new while a new counter fades in), the speakers, the
// dishes on the places with their table badges, then the cook.
void CKitchen::Draw() {
    const Point2D bar = Tuning.kitchen.barPos;
    // A non-empty previous picture means a fade is running: the old counter is drawn plainly and
    // the new one over it, tinted by FadeColour(counterBlend_).
    if (!previousBarPicture_.empty()) {
        DrawPicture(previousBarPicture_, bar);
        DrawPicture(barPicture_, bar, FadeColour(counterBlend_));
    } else {
        DrawPicture(barPicture_, bar);
    }
    // The level check guards the array index: at -1 nothing is drawn.
    if (showSpeakers_ && speakersLevel_ >= 0)
        DrawPicture(kSpeakerPictures[speakersLevel_], Point2D(bar.x, bar.y - kSpeakersAboveBar));
    for (const cPlace& place : places_)
        if (place.ShowsDish()) DrawDish(place);
    cook_.Draw();
}

void CKitchen::DrawDish(const cPlace& place) {
    const int table = place.DishTable();
    const bool forDrive = table >= kFirstDriveNumber;
    // A vanishing dish is never lit, since it no longer has a dish state.
    const bool lit = place.hovered && place.HasDish();
    const std::string& dish =
        forDrive ? (lit ? driveDishActivePicture_ : driveDishPicture_) : (lit ? dishActivePicture_ : dishPicture_);
    // DrawDish is reached only through ShowsDish, so the fade is below 255 and the argument stays
    // above 0. For example, fade 0 gives 255 and fade 127.5 gives 127.5.
    const uint32_t colour = FadeColour(cPlace::kGoneFade - place.Fade());
    DrawPicture(dish, place.position, colour);
    // Drive-through dishes, and tables outside 1..9 (including 0), get no badge.
    if (forDrive || table < 1 || table > 9) return;
    const Point2D offset = Tuning.common.offsetNumPlate;
    // The badge uses the dish's colour, so it fades with the dish.
    DrawPicture(kPlateNumbers[table - 1], Point2D(place.position.x + offset.x, place.position.y + offset.y), colour);
}

void CKitchen::FoldState(StateTrace& trace) const {
    // The count comes first and marks where the jobs end and the places begin in the folded
    // sequence.
    trace.foldValue(static_cast<int64_t>(jobs_.size()));
    for (const CookingJob& job : jobs_) {
        // foldReal keeps times to 1/1024 of a unit.
        trace.foldReal(job.timeLeft);
        trace.foldValue(job.tableNumber);
    }
    for (const cPlace& place : places_) {
        trace.foldValue(place.state);
        trace.foldValue(place.tableNumber);
        trace.foldReal(place.Fade());
    }
    trace.foldReal(cook_.position.x);
    trace.foldReal(cook_.position.y);
    trace.foldValue(cook_.Animation());
}
