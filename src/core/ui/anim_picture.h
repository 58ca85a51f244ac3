#pragma once
// A picture that plays frames of an animation sheet: frames of frameSize laid out
// framesPerRow to a row, advanced by frameSpeed frames per interface tick. A looping animation
// wraps to the first frame; one that does not loop holds on its last frame.
#include "ui/picture.h"

class cAnimPicture : public cPicture {
public:
    explicit cAnimPicture(iView* parent);

    ViewType GetType() const override { return ViewType::AnimPicture; }
    // The picture keys, then "sizeFrame_X", "sizeFrame_Y", "countFrame", "countFrameInLine",
    // "currentFrame" and "speedChangeFrame". Counts and sizes of 0 or less are refused.
    void LoadLayout(const cXmlNode& element) override;
    void Update() override;

    void SetFrame(double frame) { currentFrame_ = frame; }
    double GetFrame() const { return currentFrame_; }
    int GetFrameCount() const { return frameCount_; }
    void SetLooping(bool looping) { looping_ = looping; }
    bool IsLooping() const { return looping_; }
    // Setters that refuse values of 0 or less with a log line; false when refused.
    bool SetFrameSize(int w, int h);
    bool SetFrameCount(int count);
    bool SetFramesPerRow(int framesPerRow);
    void SetFrameSpeed(double speed) { frameSpeed_ = speed; }
    double GetFrameSpeed() const { return frameSpeed_; }

    void Draw(GE_Render& render) override;
    // The sheet is fetched when first drawn and kept.
    void AcquireResources() override {}
    void ReleaseResources() override {}

protected:
    // Moves the frame on by the interface step.
    void AdvanceFrame();
    void DrawSheet(GE_Render& render, const std::string& sheet) const;

    int frameWidth_ = 0, frameHeight_ = 0;
    int frameCount_ = 0;
    int framesPerRow_ = 0;
    double currentFrame_ = 0;
    double frameSpeed_ = 0;
    bool looping_ = true;
};
