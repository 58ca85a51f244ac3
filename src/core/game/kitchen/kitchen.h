#pragma once
// The kitchen: the cook, the cooking jobs and the four counter places.
#include "game/kitchen/cook.h"
#include "game/kitchen/place.h"

#include <memory>
#include <string>
#include <vector>

class CTable;
class CDrive;

struct CookingJob {
    double timeLeft = 0;
    int tableNumber = 0;
};

class CKitchen : public CBase {
public:
    CKitchen();
    virtual ~CKitchen() = default;
    int GetType() override { return kTypeKitchen; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override;

    void SetTables(std::vector<std::unique_ptr<CTable>>* tables) { tables_ = tables; }
    void SetDrive(CDrive* drive) { drive_ = drive; }
    void OrderFood(int tableNumber);
    void AddSpeakers();
    bool AllPlacesEmpty() const;
    // The hover pass over the counter: clears every place and, with hover set, marks and
    // returns the first place (from the last) with a dish under the mouse.
    cPlace* PickPlace(bool hover);
    // The counter picture, and the old one while a new counter fades in.
    void SetBarPicture(const std::string& path) { barPicture_ = path; }
    void SetPreviousBarPicture(const std::string& path) { previousBarPicture_ = path; }
    // Picking size of a dish: the size of the highlighted dish picture.
    Point2D DishSize() const { return PictureSize(dishActivePicture_); }
    void SetCounterBlend(double alpha) { counterBlend_ = alpha; }
    const std::string& BarPicture() const { return barPicture_; }
    const std::string& PreviousBarPicture() const { return previousBarPicture_; }
    double CounterBlend() const { return counterBlend_; }
    int SpeakersLevel() const { return speakersLevel_; }
    const std::vector<CookingJob>& Jobs() const { return jobs_; }
    cPlace& Place(int i) { return places_[i]; }
    CCook& Cook() { return cook_; }

private:
    CCook cook_;
    cPlace places_[4];
    std::vector<CookingJob> jobs_;
    std::vector<std::unique_ptr<CTable>>* tables_ = nullptr;
    CDrive* drive_ = nullptr;
    std::string barPicture_, previousBarPicture_;
    double counterBlend_ = 255;
    std::string dishPicture_, dishActivePicture_, driveDishPicture_, driveDishActivePicture_;
    int speakersLevel_ = -1;
    bool showSpeakers_ = false;
};
