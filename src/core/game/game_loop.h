#pragma once
// The game loop: owns the running day and cuts each frame into simulation steps.
class CGameLoop {
public:
    ~CGameLoop();
    void Load() {}
    void Unload() {}
    void Update() {}
    void Draw() {}
};
