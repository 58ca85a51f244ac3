#pragma once
// Loads the game's tuning once for the whole run, names its assets, and loads and releases the
// pictures of a game and the picture set of a day.
#include "game/base.h"
#include "game/tuning.h"

#include <string>
#include <vector>

class cXmlNode;

class CInitGame : public CBase {
public:
    CInitGame();
    ~CInitGame();

    int Load() override;  // start-up: XML cache, layouts, tuning, asset names, cursor
    void Update() override {}
    void Draw() override {}

    void LoadGameTexts();
    void AcquireGameAssets();
    void LoadFonts();
    void LoadCustomerTimings();
    void LoadEndlessTuning(int difficulty);
    void LoadWorldSkin(int worldSkin);
    void ReleaseGameAssets();

    // The start-up reading of every tuning key except the customer timings, the endless sections
    // and the action text colours; also the FlyScore texts and the asset name tables.
    void LoadTuning();

    // Asset name tables (paths under the data folder).
    const std::vector<std::string>& ObjectPictures() const { return objectPictures_; }
    const std::vector<std::string>& ParticlePictures() const { return particlePictures_; }
    const std::vector<std::string>& CommonPictures() const { return commonPictures_; }
    const std::vector<std::string>& WorldPictures() const { return worldPictures_; }
    const std::vector<std::string>& LevelPacks() const { return levelPacks_; }
    const std::string& WorldFolder() const { return worldFolder_; }
    static const std::vector<std::string>& WorldPictureNames();

private:
    void BuildAssetNames();
    void ReleaseObjectPictures();
    void ReleaseParticlePictures();
    void ReleaseCommonPictures();

    std::vector<std::string> objectPictures_;
    std::vector<std::string> particlePictures_;
    std::vector<std::string> commonPictures_;
    std::vector<std::string> fontTables_;
    std::vector<std::string> levelPacks_;
    std::vector<std::string> worldPictures_;  // the day's picture set, full paths
    std::string worldFolder_;
    bool gameAssetsHeld_ = false;
};

// Names of the waiter's animations in WaiterAnimation order, as in waiter.ini (ANIM).
const char* WaiterAnimationPrefix(int animation);
// The ENDLESS_* section of a difficulty (0..2; others give the easy one).
const char* EndlessSection(int difficulty);
