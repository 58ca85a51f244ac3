#pragma once
// The root of every game-side class. The engine services (drawing, timing, input, resources)
// are the run's global objects; a game object reaches them through these accessors.
#include "game/model/geometry.h"

#include <cstdint>
#include <string_view>

class GE_Render;
class GE_Timer;
class GE_Input;
class cResourceManager;
struct AnimDesc;

enum ObjectType : int {
    kTypeNone = 0,
    kTypeChair = 1,
    kTypeTable = 2,
    kTypeWaiter = 3,
    kTypeHuman = 4,
    kTypePeople = 5,
    kTypePeopleList = 6,
    kTypeDrinkStation = 7,
    kTypeSnackStation = 8,
    kTypeTrash = 9,
    kTypePodium = 10,
    kTypeOrder = 11,
    kTypeKitchen = 12,
    kTypePlace = 13,
    kTypeCook = 14,
    kTypeDrive = 15,
    kTypePhone = 16,
    kTypeCat = 17,
};

inline constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

class CBase {
public:
    virtual int GetType() { return kTypeNone; }
    virtual int Load() = 0;
    virtual void Update() = 0;
    virtual void Draw() = 0;

    bool IsLocked() const { return locked; }
    void SetLocked(bool value) { locked = value; }

    static GE_Render& render();
    static GE_Timer& timer();
    static GE_Input& input();
    static cResourceManager& resources();

    // Sprite calls made from Draw. Draw runs twice per step: in the animation pass
    // (RenderPass false) nothing reaches the screen and animations advance by SimStep; in the
    // render pass sprites are drawn where their animations stand. All sprites are centred.
    static double AnimStep();
    static void DrawPicture(std::string_view path, Point2D at, uint32_t colour = kOpaqueWhite);
    // Plays the animation of a sheet (speed -1: the descriptor's own).
    static void DrawAnimation(std::string_view path, AnimDesc& desc, Point2D at, uint32_t colour = kOpaqueWhite,
                              bool loop = true, double speed = -1);
    // The same, flipped left to right.
    static void DrawAnimationMirrored(std::string_view path, AnimDesc& desc, Point2D at,
                                      uint32_t colour = kOpaqueWhite);
    // A picture scaled about its centre.
    static void DrawScaledPicture(std::string_view path, Point2D at, float scale, uint32_t colour = kOpaqueWhite);
    // One frame of a sheet, leaving the descriptor where it is.
    static void DrawAnimationFrame(std::string_view path, const AnimDesc& desc, int frame, Point2D at,
                                   uint32_t colour = kOpaqueWhite);
    // Width and height of a picture, (0, 0) when it cannot be had.
    static Point2D PictureSize(std::string_view path);

    bool locked = false;

protected:
    CBase() = default;
    CBase(const CBase&) = default;
    CBase& operator=(const CBase&) = default;
    // Virtual: objects are owned and deleted through their own (non-final) classes.
    virtual ~CBase() = default;
};
