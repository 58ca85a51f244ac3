#pragma once
// The services the game asks of its host: a window with its messages, a clock, the mouse,
// an error box, the drawing device and the sound output. The SDL backend and the headless backend implement this
// interface; nothing in core knows which one runs.
#include <cstdint>
#include <string>

class AudioDevice;
class GraphicsDevice;

// Messages the window procedure handles, as the host's events are translated into them.
enum class MessageKind : uint8_t {
    KeyDown,  // code: virtual-key code (letters 65..90, digits 48..57, Escape 27, ...)
    KeyUp,
    SysKeyDown,  // code: virtual-key code pressed with Alt held (Alt+Enter)
    Char,        // code: one UTF-16 unit typed by the player
    Activate,    // active: window has focus; minimized: window is iconic
    SysCommand,  // code: SC_MINIMIZE or SC_RESTORE
    Close,
    Quit,          // the posted quit message that ends the loop
    PadButton,     // code: a game controller's button (kPadA...); active: pressed
    PadAxis,       // code: 0 the left stick's x, 1 its y; value: -32768..32767
    PadConnected,  // active: a game controller is connected (one or more), or the last one went
};

// A game controller's buttons, numbered as SDL's GameController API numbers them.
inline constexpr uint32_t kPadA = 0;
inline constexpr uint32_t kPadB = 1;
inline constexpr uint32_t kPadStart = 6;
inline constexpr uint32_t kPadLeftShoulder = 9;
inline constexpr uint32_t kPadRightShoulder = 10;
inline constexpr uint32_t kPadUp = 11;
inline constexpr uint32_t kPadDown = 12;
inline constexpr uint32_t kPadLeft = 13;
inline constexpr uint32_t kPadRight = 14;
inline constexpr uint32_t kPadButtons = 15;

// Virtual-key codes of KeyDown messages that are not a letter ('A'..'Z') or a digit ('0'..'9').
inline constexpr uint32_t kKeyBackspace = 8;
inline constexpr uint32_t kKeyTab = 9;
inline constexpr uint32_t kKeyReturn = 13;
inline constexpr uint32_t kKeyShift = 16;
inline constexpr uint32_t kKeyControl = 17;
inline constexpr uint32_t kKeyAlt = 18;
inline constexpr uint32_t kKeyPause = 19;
inline constexpr uint32_t kKeyEscape = 27;
inline constexpr uint32_t kKeySpace = 32;
inline constexpr uint32_t kKeyPageUp = 33;
inline constexpr uint32_t kKeyPageDown = 34;
inline constexpr uint32_t kKeyEnd = 35;
inline constexpr uint32_t kKeyHome = 36;
inline constexpr uint32_t kKeyLeft = 37;
inline constexpr uint32_t kKeyUp = 38;
inline constexpr uint32_t kKeyRight = 39;
inline constexpr uint32_t kKeyDown = 40;
inline constexpr uint32_t kKeyInsert = 45;
inline constexpr uint32_t kKeyDelete = 46;
inline constexpr uint32_t kKeyF1 = 112;  // F1..F12 follow one another
inline constexpr uint32_t kKeyF2 = 113;
inline constexpr uint32_t kKeyF12 = 123;

inline constexpr uint32_t kScMinimize = 0xF020;
inline constexpr uint32_t kScRestore = 0xF120;

struct Message {
    MessageKind kind = MessageKind::Quit;
    uint32_t code = 0;
    bool active = false;
    bool minimized = false;
    int32_t value = 0;
};

// The mouse as the input poll reads it once a frame: relative motion since the last read,
// the button bytes (bit 7 set = pressed; 0 left, 1 right) and the cursor in game pixels.
struct MouseReading {
    int32_t dx = 0, dy = 0, wheel = 0;
    uint8_t buttons[8] = {};
    int32_t gameX = 0, gameY = 0;
};

enum class MouseReadResult { Ok, NotAcquired, Failed };

// Where a reading puts the pointer while it is outside the window: far off the picture, so that
// the game's cursor is drawn nowhere and nothing is under it.
inline constexpr int32_t kPointerAwayCoordinate = -4096;

// The buttons as a frame reads them: each one held now, or pressed at any time since the last
// reading. A press and its release that arrive between two readings are thus seen pressed
// once, and released by the next reading.
class ButtonLatch {
public:
    void press(int button);
    void release(int button);
    // Fills the button bytes (bit 7 set = pressed) and forgets the presses already seen.
    void read(uint8_t (&buttons)[8]);
    bool anyHeld() const;

private:
    bool held_[8] = {};
    bool pressedSinceRead_[8] = {};
};

// The messages a key press gives, at most two: the key and, for the name entry, Backspace and
// Return as typed characters. A key the system repeats while it is held gives only Backspace's
// character again (held letters repeat as text of their own; a held Pause or Home would toggle).
// Alt+Return gives one SysKeyDown and no character. Returns the number of messages written.
int keyDownMessages(uint32_t virtualKey, bool repeat, bool alt, Message (&out)[2]);

class Platform {
public:
    virtual ~Platform() = default;

    virtual bool createWindow(const std::string& title, int width, int height, bool fullScreen) = 0;
    virtual void showWindow() = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual void destroyWindow() = 0;

    // Removes and returns the next message, or false when the queue is empty.
    virtual bool peekMessage(Message& out) = 0;
    // Blocks until a message arrives.
    virtual void waitMessage(Message& out) = 0;
    virtual void postQuit() = 0;

    // Monotonic time in clock units (see engine/timer.h), never 0; wraps like a 32-bit
    // millisecond counter.
    virtual uint64_t clockTime() = 0;
    virtual void sleepMs(double ms) = 0;
    // Called once at the start of every frame function with the number of frames run so far.
    virtual void beginFrame(uint64_t frameIndex) = 0;

    virtual void acquireMouse(bool acquire) = 0;
    virtual MouseReadResult readMouse(MouseReading& out) = 0;
    // Moves the system cursor to a point in game pixels (windowed mode).
    virtual void setCursorPos(int gameX, int gameY) = 0;

    // The window's size when it is not full screen: asked for before createWindow, read back
    // (after the player resized it) at shutdown. Hosts without a window have none.
    virtual void setWindowedSize(int, int) {}
    virtual bool windowedSize(int&, int&) const { return false; }
    // The picture the desktop shows for the window: side x side RGBA texels, top row first.
    virtual void setWindowIcon(int, const uint8_t*) {}
    // The display's refresh rate in frames per second; 0 when unknown or there is no display.
    virtual int displayRefreshHz() const { return 0; }

    // False for a host that must get control back between frames (the browser): start-up then
    // skips what would wait in a loop of its own (the logos, the loading screen's least time).
    virtual bool waitsInLoops() const { return true; }

    virtual void showError(const std::string& caption, const std::string& text) = 0;
    virtual bool headless() const = 0;
    virtual GraphicsDevice& graphics() = 0;
    // The sound output; hosts without one give a device that never opens.
    virtual AudioDevice& audio();
};

// The platform the running program uses; set by the entry before start-up.
Platform& platform();
void setPlatform(Platform* p);
// A platform is installed while a run lasts.
bool hasPlatform();
