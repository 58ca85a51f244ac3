/*
 * Declares a customer group that owns its figures and clamps its mood to 0..9. It records a booked
 * table number and a reserved table pointer that it does not own. Wish times are kept in ticks,
 * with 0 meaning no wish.
 */
#pragma once
// A group of customers, from its arrival in the queue to its leaving the table.
#include "game/day_plan.h"
#include "game/human.h"

#include <memory>
#include <vector>

class CTable;

class CPeople : public cObject {
public:
    explicit CPeople(const PlannedGroup& record);
    ~CPeople() override = default;
    int GetType() override { return kTypePeople; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
    void DrawAtTableBack() {}
    void DrawAtTableFront() {}

    void Event(int) {}
    // Clamped to 0..9: -2 stores 0 and 12 stores 9.
    void SetMood(int m) { mood_ = m < 0 ? 0 : (m > 9 ? 9 : m); }
    int Mood() const { return mood_; }
    void OpenFoodWindow() {}
    int FigureCount() const { return static_cast<int>(figures_.size()); }
    // Callers pass i in 0..FigureCount() - 1.
    const CHuman& Figure(int i) const { return *figures_[i]; }
    bool Vip() const { return vip_; }
    bool Seated() const { return seated_; }
    bool Dragged() const { return false; }
    // Stays -1 until SetBookedTable is called.
    int BookedTable() const { return bookedTable_; }
    void SetBookedTable(int number) { bookedTable_ = number; }
    CTable* ReservedTable() const { return reservedTable_; }
    void SetReservedTable(CTable* table) { reservedTable_ = table; }
    // The optional wishes in ticks (0 when absent).
    double Wish1Ticks() const { return wish1_; }
    double Wish2Ticks() const { return wish2_; }

private:
    std::vector<std::unique_ptr<CHuman>> figures_;
    int mood_ = 0;
    bool vip_ = false;
    bool seated_ = false;
    int bookedTable_ = -1;
    // ConfirmBooking sets this to a table owned by the queue's table list, not by the group.
    CTable* reservedTable_ = nullptr;
    double wish1_ = 0, wish2_ = 0;
};
