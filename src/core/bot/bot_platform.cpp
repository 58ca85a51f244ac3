#include "bot/bot_platform.h"

namespace {
// The pointer starts where the game puts the cursor at start-up.
constexpr int kStartX = 400, kStartY = 350;
}  // namespace

BotPlatform::BotPlatform(Platform& inner, int daysToPlay)
    : ForwardingPlatform(inner),
      hand_(kStartX, kStartY),
      player_(daysToPlay),
      lastReadX_(kStartX),
      lastReadY_(kStartY) {}

// The host's messages come first; a character the player typed follows them, before the frame.
bool BotPlatform::peekMessage(Message& out) {
    if (inner_.peekMessage(out)) return true;
    if (typed_ == 0) return false;
    out = Message{};
    out.kind = MessageKind::Char;
    out.code = typed_;
    typed_ = 0;
    return true;
}

void BotPlatform::beginFrame(uint64_t frameIndex) {
    inner_.beginFrame(frameIndex);
    player_.Frame(hand_);
    if (const char16_t c = player_.TakeTyped()) typed_ = c;
}

MouseReadResult BotPlatform::readMouse(MouseReading& out) {
    const MouseReadResult result = inner_.readMouse(out);
    if (result != MouseReadResult::Ok) return result;
    out.gameX = hand_.X();
    out.gameY = hand_.Y();
    out.dx = out.gameX - lastReadX_;
    out.dy = out.gameY - lastReadY_;
    for (uint8_t& b : out.buttons) b = 0;
    out.buttons[0] = hand_.Pressed() ? 0x80 : 0;
    lastReadX_ = out.gameX;
    lastReadY_ = out.gameY;
    return result;
}

void BotPlatform::setCursorPos(int x, int y) {
    inner_.setCursorPos(x, y);
    hand_.PlaceAt(x, y);
    lastReadX_ = x;
    lastReadY_ = y;
}
