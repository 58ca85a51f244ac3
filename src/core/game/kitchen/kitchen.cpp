#include "game/kitchen/kitchen.h"

#include "engine/input.h"
#include "game/data/init_game.h"
#include "game/data/tuning.h"
#include "game/day/service_effects.h"

#include <string>

namespace {
const char* const kSpeakerPictures[3] = {"data/game/common/speakers1.dds", "data/game/common/speakers2.dds",
                                         "data/game/common/speakers3.dds"};
const char* const kPlateNumbers[9] = {
    "data/game/common/plate_num1.dds", "data/game/common/plate_num2.dds", "data/game/common/plate_num3.dds",
    "data/game/common/plate_num4.dds", "data/game/common/plate_num5.dds", "data/game/common/plate_num6.dds",
    "data/game/common/plate_num7.dds", "data/game/common/plate_num8.dds", "data/game/common/plate_num9.dds"};
constexpr int kFirstDriveNumber = 98;
}  // namespace

CKitchen::CKitchen()
    : dishPicture_(WorldPicture("items/food.dds")),
      dishActivePicture_(WorldPicture("items/food_active.dds")),
      driveDishPicture_(WorldPicture("items/food_drive.dds")),
      driveDishActivePicture_(WorldPicture("items/food_drive_active.dds")) {
    for (int i = 0; i < 4; ++i) {
        places_[i].SetCell(Tuning.kitchen.pnt[i]);
        places_[i].SetPosition(Tuning.kitchen.pos[i]);
        places_[i].SetState(5);
        places_[i].SetTableNumber(0);
        places_[i].SetCount(0);
    }
}

void CKitchen::OrderFood(int tableNumber) {
    jobs_.push_back({Tuning.kitchen.timeComplete, tableNumber});
    serviceEffects().playSound("kitchen");
    cook_.StartJob();
}

void CKitchen::AddSpeakers() {
    if (speakersLevel_ < 2) ++speakersLevel_;
    if (speakersLevel_ == 0) showSpeakers_ = true;
}

bool CKitchen::AllPlacesEmpty() const {
    for (const cPlace& p : places_)
        if (p.state == 0) return false;
    return true;
}

cPlace* CKitchen::PickPlace(bool hover) {
    for (int i = 3; i >= 0; --i) places_[i].hovered = false;
    if (!hover) return nullptr;
    const Point2D size = DishSize();
    const PickRect& r = Tuning.kitchen.rect;
    for (int i = 3; i >= 0; --i) {
        cPlace& place = places_[i];
        if (place.state == 5 || place.locked) continue;
        if (!PointInSpriteBox(Input.mouseX, Input.mouseY, place.position.x, place.position.y, r.left, r.top, r.right,
                              r.bottom, size.x, size.y))
            continue;
        place.hovered = true;
        return &place;
    }
    return nullptr;
}

// The counter (the old one under the new while a new counter fades in), the speakers, the
// dishes waiting on the places with their table badges, then the cook.
void CKitchen::Draw() {
    const Point2D bar = Tuning.kitchen.barPos;
    if (!previousBarPicture_.empty()) {
        DrawPicture(previousBarPicture_, bar);
        DrawPicture(barPicture_, bar, FadeColour(counterBlend_));
    } else {
        DrawPicture(barPicture_, bar);
    }
    if (showSpeakers_ && speakersLevel_ >= 0)
        DrawPicture(kSpeakerPictures[speakersLevel_], Point2D(bar.x, bar.y - 192.0));
    for (const cPlace& place : places_) {
        if (place.state != 0) continue;
        const bool forDrive = place.tableNumber >= kFirstDriveNumber;
        const std::string& dish = forDrive ? (place.hovered ? driveDishActivePicture_ : driveDishPicture_)
                                           : (place.hovered ? dishActivePicture_ : dishPicture_);
        DrawPicture(dish, place.position);
        if (!forDrive && place.tableNumber >= 1 && place.tableNumber <= 9) {
            const Point2D offset = Tuning.common.offsetNumPlate;
            DrawPicture(kPlateNumbers[place.tableNumber - 1],
                        Point2D(place.position.x + offset.x, place.position.y + offset.y));
        }
    }
    cook_.Draw();
}
