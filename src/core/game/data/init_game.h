#pragma once
// Loads the game's tuning once for the whole run, names its assets, and loads and releases the
// pictures of a game and the picture set of a day.
#include "game/data/tuning.h"
#include "game/model/base.h"

#include <string>
#include <vector>

class cXmlNode;

// A picture the game names: a plain picture or an animation sheet (cut into pages).
struct AssetName {
    std::string path;
    bool sheet = false;
};

class CInitGame : public CBase {
public:
    CInitGame();
    ~CInitGame();

    int Load() override;  // the XML cache, then the tuning and asset names
    // Reads every XML file of data/config into the resource cache.
    void PreloadConfigXml();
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
    const std::vector<AssetName>& ObjectPictures() const { return objectPictures_; }
    const std::vector<AssetName>& ParticlePictures() const { return particlePictures_; }
    const std::vector<AssetName>& CommonPictures() const { return commonPictures_; }
    const std::vector<AssetName>& WorldPictures() const { return worldPictures_; }
    const std::vector<std::string>& LevelPacks() const { return levelPacks_; }
    const std::string& WorldFolder() const { return worldFolder_; }
    // The world picture set's names, relative to a world's folder.
    static const std::vector<AssetName>& WorldPictureNames();
    bool GameAssetsHeld() const { return gameAssetsHeld_; }

private:
    void BuildAssetNames();
    void ReadAnimations();
    void ReleaseObjectPictures();
    void ReleaseParticlePictures();
    void ReleaseCommonPictures();

    std::vector<AssetName> objectPictures_;
    std::vector<AssetName> particlePictures_;
    std::vector<AssetName> commonPictures_;
    std::vector<std::string> fontPictures_;
    std::vector<std::string> fontTables_;
    std::vector<std::string> levelPacks_;
    std::vector<AssetName> worldPictures_;        // the day's picture set, full paths
    std::vector<AssetName> loadedWorldPictures_;  // every set loaded since the game began
    std::string worldFolder_ = "data/game/worlds/1/";
    bool gameAssetsHeld_ = false;
};

// The day's world picture set: folder + name (e.g. "trash/trash.dds").
std::string WorldPicture(const char* name);

// Names of the waiter's animations in WaiterAnimation order, as in waiter.ini (ANIM).
const char* WaiterAnimationPrefix(int animation);
// The ENDLESS_* section of a difficulty (0..2; others give the easy one).
const char* EndlessSection(int difficulty);
