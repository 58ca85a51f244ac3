#pragma once
// The one cache of loaded resources, keyed by path.
class cResourceManager {
public:
    void releaseAll();
};

cResourceManager& resourceManager();
