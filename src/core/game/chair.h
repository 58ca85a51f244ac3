#pragma once
// A chair of a table: drawn with its colour, pays a bonus when a customer of that colour sits.
#include "game/object.h"

class CTable;

class CChair : public cObject {
public:
    CChair(int world, Point2D at, bool mirrored, CTable* table) : world_(world), mirrored_(mirrored), table_(table) {
        SetPosition(at);
    }
    ~CChair() override = default;
    int GetType() override { return kTypeChair; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override {}
    // True when the chair already had this colour and the bonus was paid.
    bool SitColour(int) { return false; }
    void ChangeBonusFactor(int delta) { bonusFactor_ += delta; }
    int BonusFactor() const { return bonusFactor_; }
    bool Mirrored() const { return mirrored_; }
    int World() const { return world_; }
    CTable* Table() const { return table_; }

private:
    int world_;
    bool mirrored_;
    CTable* table_;
    int bonusFactor_ = 1;
};
