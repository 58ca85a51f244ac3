#pragma once
// The kitchen: orders handed in at the board become cooking jobs; when a job's time is up its
// dish appears on one of the four counter places, labelled with its table's number. Dishes and
// jobs whose guests have left are withdrawn by themselves. The kitchen owns the cook.
#include "game/kitchen/cook.h"
#include "game/kitchen/place.h"

#include <memory>
#include <string>
#include <vector>

class CTable;
class CDrive;
class StateTrace;

struct CookingJob {
    double timeLeft = 0;
    int tableNumber = 0;  // kFirstDriveTable and above: the drive-through
};

class CKitchen : public CBase {
public:
    static constexpr int kPlaces = 4;

    CKitchen();
    virtual ~CKitchen() = default;
    int GetType() override { return kTypeKitchen; }
    int Load() override { return 0; }
    void Update() override;
    void Draw() override;

    void SetTables(std::vector<std::unique_ptr<CTable>>* tables) { tables_ = tables; }
    void SetDrive(CDrive* drive) { drive_ = drive; }
    // A new cooking job for a table: the waiter hands an order in, or throws a dish away.
    void OrderFood(int tableNumber);
    // The mood upgrade's speakers on the counter wall, one more box each time (three at most).
    void AddSpeakers();
    bool AllPlacesEmpty() const;
    // The hover pass over the counter: clears every place and, with hover set, marks and
    // returns the first place (from the last) with a dish under the mouse.
    cPlace* PickPlace(bool hover);
    // The counter place whose dish is under the mouse while the kitchen or that place is locked
    // (a guided day's step): a click there is refused. Null when there is none.
    cPlace* LockedDishUnderMouse();
    // The counter picture, and the old one while a new counter fades in.
    void SetBarPicture(const std::string& path) { barPicture_ = path; }
    void SetPreviousBarPicture(const std::string& path) { previousBarPicture_ = path; }
    // Picking size of a dish: the size of the highlighted dish picture.
    Point2D DishSize() const { return PictureSize(dishActivePicture_); }
    void SetCounterBlend(double alpha) { counterBlend_ = alpha; }
    const std::string& BarPicture() const { return barPicture_; }
    // The picture of a dish on the counter, from the world's picture set of the day.
    const std::string& DishPicture() const { return dishPicture_; }
    const std::string& PreviousBarPicture() const { return previousBarPicture_; }
    double CounterBlend() const { return counterBlend_; }
    int SpeakersLevel() const { return speakersLevel_; }
    bool ShowSpeakers() const { return showSpeakers_; }
    // Dishes being cooked, oldest first.
    const std::vector<CookingJob>& Jobs() const { return jobs_; }
    cPlace& Place(int i) { return places_[i]; }
    const cPlace& Place(int i) const { return places_[i]; }
    CCook& Cook() { return cook_; }
    const CCook& Cook() const { return cook_; }
    // Folds the jobs, the places and the cook into the run's trace.
    void FoldState(StateTrace& trace) const;

private:
    cPlace* DishUnderMouse(bool withLocked);
    bool TableGone(int number) const;
    bool DriveGone() const;
    bool OrderGone(int number) const;
    void WithdrawDead();
    void ServeJobs();
    cPlace* FreePlace();
    void OpenFoodWindow(int tableNumber);
    void DrawDish(const cPlace& place);

    CCook cook_;
    cPlace places_[kPlaces];
    std::vector<CookingJob> jobs_;
    std::vector<std::unique_ptr<CTable>>* tables_ = nullptr;
    CDrive* drive_ = nullptr;
    std::string barPicture_, previousBarPicture_;
    double counterBlend_ = 255;
    std::string dishPicture_, dishActivePicture_, driveDishPicture_, driveDishActivePicture_;
    int speakersLevel_ = -1;
    bool showSpeakers_ = false;
};
