#pragma once
// The base of the objects that exist once: menus, panels, the cursor. A second construction
// throws; the derived constructor registers the instance as its last step, and destruction
// clears it.
#include <stdexcept>
#include <string>

// The one error the program raises itself: a second instance of a singleton.
class SingletonError : public std::runtime_error {
public:
    SingletonError() : std::runtime_error("Instance already axist."), message(u"Instance already axist.") {}
    std::u16string message;
};

template <class T>
class iSingleton {
public:
    static T* Instance() { return instance_; }

protected:
    iSingleton() {
        if (instance_) throw SingletonError();
    }
    ~iSingleton() { instance_ = nullptr; }
    iSingleton(const iSingleton&) = delete;
    iSingleton& operator=(const iSingleton&) = delete;

    // Called by the derived constructor once it is complete.
    void RegisterInstance(T* instance) { instance_ = instance; }

private:
    static inline T* instance_ = nullptr;
};
