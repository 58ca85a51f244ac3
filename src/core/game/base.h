#pragma once
// The root of every game-side class. The engine services (drawing, timing, input, resources)
// are the run's global objects; a game object reaches them through these accessors.
class GE_Render;
class GE_Timer;
class GE_Input;
class cResourceManager;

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

    bool locked = false;

protected:
    CBase() = default;
    CBase(const CBase&) = default;
    CBase& operator=(const CBase&) = default;
    ~CBase() = default;
};
