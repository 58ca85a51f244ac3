#pragma once
// A chair of a table: drawn in the colour of the last customer who sat on it, and paying a
// growing bonus when customers of that colour sit on it again.
#include "game/model/object.h"

#include <string>

class CTable;

inline constexpr int kMaxChairFactor = 4;

class CChair : public cObject {
public:
    CChair(int world, Point2D at, bool mirrored, CTable* table, int colour = 0);
    ~CChair() override = default;
    int GetType() override { return kTypeChair; }
    int Load() override { return 0; }
    void Update() override {}
    void Draw() override;
    // A customer of colour c sits down; true when the chair already had c and the bonus was paid.
    bool SitColour(int c);
    // The debug keys: the factor moves by delta, within 1..4.
    void ChangeBonusFactor(int delta);
    int BonusFactor() const { return factor; }
    int Colour() const { return colour; }
    bool Mirrored() const { return mirrored != 0; }
    int World() const { return world; }
    CTable* Table() const { return table; }
    const std::string& Texture() const { return texture; }

    int colour = 0;
    int mirrored = 0;
    int factor = 1;
    std::string texture;
    std::string glowTexture;
    int world = 0;
    CTable* table = nullptr;

private:
    void PickTexture();
    int shownColour_ = -1;
};
