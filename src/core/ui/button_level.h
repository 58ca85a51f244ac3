#pragma once
// The career menu's day button: a button with a day number and a frame picture behind it.
// The selected day's frame turns; a deselected frame settles on a quarter turn. A locked
// (disabled) day shows a faded number.
#include "ui/button_base.h"
#include "ui/text.h"

#include <string>

class cButtonLevel : public cButtonBase {
public:
    explicit cButtonLevel(iView* parent);

    ViewType GetType() const override { return ViewType::ButtonLevel; }
    // The button keys, "namePicDisFrame", "namePicNormalFrame", "namePicActiveFrame",
    // "alphaForDisableFont", "rotationSpeed", and the children "Text" and "BackPicture".
    void LoadLayout(const cXmlNode& element) override;
    void ApplyLook(int look) override;

    // Selecting makes this the selected level and shows the active frame; deselecting shows
    // the normal frame and lets the frame settle.
    void SetSelected(bool selected);
    bool IsSelected() const { return selected_; }
    void SetId(int id) { id_ = id; }
    int GetId() const { return id_; }
    double FrameAngle() const { return frameAngle_; }
    cText2D& Number() { return *number_; }
    cPicture& Frame() { return *frame_; }

    // The id of the level button selected last (-1 before any).
    static int SelectedLevelId() { return selectedLevelId_; }

    void AcquireResources() override;
    void ReleaseResources() override;

protected:
    void FollowChildren() override;
    void Clicked() override;

private:
    void TurnFrame();
    const std::string& CurrentFrame() const;

    cText2D* number_;
    cPicture* frame_;
    std::string frameDisabled_, frameNormal_, frameActive_;
    double alphaForDisableFont_ = 255;
    double rotationSpeed_ = 0;
    bool selected_ = false;
    int id_ = 0;
    double frameAngle_ = 0;
    static inline int selectedLevelId_ = -1;
};
