/*
 * Keeps one engine particle list per effect kind, plus a count of how many of each were ever
 * spawned. Spawn builds either a falling coin with gravity or a pop that scales in, holds and
 * fades. Update steps coins and pops by SimStep, drops the particles the engine reports as
 * fade-ended, then calls Draw outside the render pass with time scale SimStep so the engine
 * advances animations. The render-pass Draw uses time scale 0, draws coins and message sheets, and
 * adds the action texts with a font.
 */
#include "game/effects/game_particles.h"

#include "engine/font.h"
#include "engine/render.h"
#include "game/data/tuning.h"
#include "game/data/tuning_anims.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "resources/resource_manager.h"

#include <algorithm>
#include <cmath>

namespace {

// What the engine's particle extras hold for these effects.
constexpr int kPhase = 0;       // extra[0]: the phase of the effect, 0..3
constexpr int kHoldOrFade = 1;  // extra[1]: a pop's hold time, a coin's fade speed
constexpr int kGravity = 0;     // motion.extra[0]

// A coin appears 65 px above the spawn point.
constexpr double kCoinLift = 65.0;
constexpr double kCoinGravity = 0.2;
constexpr double kBounceSpeed = 4.0;
constexpr double kFadeSpeed = 4.5;
constexpr double kMessageHold = 60.0;
constexpr double kActionTextHold = 120.0;

const char* const kCoinSheets[2] = {"data/game/effects/coin_silver.dds", "data/game/effects/coin_gold.dds"};
const char* const kMessageSheets[2] = {"data/game/interface/messages/goal.dds",
                                       "data/game/interface/messages/expert.dds"};
constexpr const char* kActionFontPicture = "data/game/interface/font_action_text.dds";
constexpr const char* kActionFontTable = "data/game/interface/font_action_text.ufpt";

bool isCoin(int kind) { return kind == kEffectSilverCoins || kind == kEffectGoldCoins; }
bool isMessage(int kind) { return kind == kEffectGoalMessage || kind == kEffectExpertMessage; }

// Clamps each channel to 0..255 and packs 0xRRGGBB, leaving the alpha byte for the caller.
uint32_t rgbColour(const Rgb& c) {
    auto channel = [](int v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

}  // namespace

void CGameParticles::Spawn(int kind, Point2D at) {
    // Out-of-range kinds are ignored and not counted.
    if (kind < 0 || kind >= kGameEffects) return;
    ++spawned_[kind];
    ParticleBlocks blocks;
    std::array<double, 20> extra{};
    if (isCoin(kind)) {
        ParticleMotion motion;
        motion.extra[kGravity] = kCoinGravity;
        blocks.motion = motion;
        blocks.scale = ParticleScale{1, 0, 1, 1};
        blocks.alpha = ParticleAlpha{255, 0, -1};
        blocks.extra = extra;
        emitParticle(lists_[kind], Anims.effects[kEffectCoins], at.x, at.y - kCoinLift, blocks, true, false,
                     kOpaqueWhite);
        return;
    }
    // A pop: the engine's scale ending never applies (direction 0); only the fade ends it.
    extra[kHoldOrFade] = isMessage(kind) ? kMessageHold : kActionTextHold;
    blocks.motion = ParticleMotion{};
    // A pop starts at scale 1.5, shrinking by 0.05 per tick.
    blocks.scale = ParticleScale{1.5, -0.05, 0, 0};
    blocks.alpha = ParticleAlpha{0, 0, 0};
    blocks.extra = extra;
    AnimDesc still;
    if (kind == kEffectGoalMessage) still = Anims.effects[kEffectGoal];
    if (kind == kEffectExpertMessage) still = Anims.effects[kEffectExpert];
    // Action texts get an empty one-pixel still. They are drawn as font text in DrawActionTexts,
    // never from a sheet.
    if (!isMessage(kind)) {
        still.numFrames = 0;
        still.framesInLine = 1;
        still.frameWidth = still.frameHeight = 1;
        still.animSpeed = 0;
    }
    still.frame = 0;
    emitParticle(lists_[kind], still, at.x, at.y, blocks, false, false, kOpaqueWhite);
}

void CGameParticles::ClearAll() {
    for (ParticleList& list : lists_) list.clear();
}

void CGameParticles::Update() {
    const double step = SimStep;
    UpdateCoins(lists_[kEffectSilverCoins], step);
    UpdateCoins(lists_[kEffectGoldCoins], step);
    for (int kind = kEffectGoalMessage; kind < kGameEffects; ++kind) UpdatePops(lists_[kind], step);
    for (ParticleList& list : lists_) removeFinishedParticles(list, ParticleEnd::FadeEnded);
    // This pass is not the render pass, so Draw advances animations by SimStep here. The later
    // render pass uses time scale 0.
    RenderPass = false;
    Draw();
}

// A coin falls on its first frame, bounces once when it falls faster than 4 px per tick, and
// after the bounce animates and fades once it falls faster than 4.5.
void CGameParticles::UpdateCoins(ParticleList& list, double step) {
    for (Particle& p : list) {
        // Example: gravity 0.2 adds 0.2 to the fall speed per tick.
        p.y += p.motion.velocityY * step;
        p.motion.velocityY += p.motion.extra[kGravity] * step;
        double& phase = p.extra[kPhase];
        double& fade = p.extra[kHoldOrFade];
        // Before its bounce the coin is held on its first frame.
        if (phase == 0) p.anim.frame = 0;
        // Example: at speed 4.2 the coin bounces up at −(4.2 + 1.4) = −5.6 and starts a fade of 20
        // per tick.
        if (p.motion.velocityY > kBounceSpeed && phase == 0) {
            phase = 1;
            fade = 20;
            p.motion.velocityY = -(p.motion.velocityY + 1.4);
        }
        // After the bounce, fading starts once the coin falls faster than 4.5 again. The fade
        // speed grows by 5 per tick, so it ends quickly.
        if (p.motion.velocityY > kFadeSpeed && phase == 1) {
            p.alpha.alpha -= fade * step;
            fade += 5 * step;
            if (p.alpha.alpha < 0) p.alpha.alpha = 0;
        }
    }
}

// A pop shrinks from 1.5 to 1, swells past 1.3, settles at exactly 1, holds, then grows and
// fades away.
void CGameParticles::UpdatePops(ParticleList& list, double step) {
    for (Particle& p : list) {
        double& phase = p.extra[kPhase];
        ParticleScale& s = p.scale;
        // Before settling, the scale speed grows by 0.001 per tick and alpha rises by 30 per tick
        // up to 255. A pop starting at alpha 0 is fully opaque after 9 ticks.
        if (phase != 3) {
            s.scaleSpeed += 0.001 * step;
            s.scale += s.scaleSpeed * step;
            p.alpha.alpha = std::min(255.0, p.alpha.alpha + 30 * step);
        }
        // Each turn flips the speed's sign: shrink below 1, swell past 1.3, shrink back, then snap
        // to exactly 1 and stop.
        if (phase == 0 && s.scale <= 1.0) {
            phase = 1;
            s.scaleSpeed = -s.scaleSpeed;
        } else if (phase == 1 && s.scale > 1.3) {
            phase = 2;
            s.scaleSpeed = -s.scaleSpeed;
        } else if (phase == 2 && s.scale <= 1.0) {
            s.scale = 1.0;
            s.scaleSpeed = 0;
            phase = 3;
        } else if (phase == 3) {
            double& hold = p.extra[kHoldOrFade];
            hold -= step;
            if (hold > 0) continue;
            hold = 0;
            s.scale += 0.03 * step;
            if (s.scale <= 1.2) continue;
            p.alpha.alpha -= 12 * step;
            if (p.alpha.alpha < 0) {
                p.alpha.alpha = 0;
                p.alpha.direction = -1;
            }
        }
    }
}

void CGameParticles::Draw() {
    if (!Services) return;
    const double timeScale = RenderPass ? 0.0 : SimStep;
    // Only coin and message kinds are drawn from sheets here; action texts follow in the render
    // pass.
    for (int kind = kEffectSilverCoins; kind <= kEffectExpertMessage; ++kind) {
        ParticleList& list = lists_[kind];
        if (list.empty()) continue;
        // kCoinSheets is indexed by kind directly because silver is 0 and gold 1.
        const char* sheet = isCoin(kind) ? kCoinSheets[kind] : kMessageSheets[kind - kEffectGoalMessage];
        const AnimBitmap* pictures = Services->resources.getAnimBitmap(sheet);
        if (!pictures) continue;
        // The first particle's scale decides this flag for the whole list.
        const bool linear = isMessage(kind) && list.front().scale.scale != 1.0;
        drawParticles(Services->render, list, *pictures, timeScale, RenderPass, linear);
    }
    if (RenderPass) DrawActionTexts();
}

void CGameParticles::DrawActionTexts() {
    cFont* font = Services->resources.getFont(kActionFontPicture, kActionFontTable);
    if (!font) return;
    const ActionTexts& t = Tuning.actionTexts;
    // Both tables follow kind order from kEffectOrderText: order, food, pay, clean.
    const std::u16string* texts[4] = {&t.order, &t.food, &t.pay, &t.clean};
    const Rgb* colours[4] = {&t.orderColour, &t.foodColour, &t.payColour, &t.cleanColour};
    for (int i = 0; i < 4; ++i) {
        for (const Particle& p : lists_[kEffectOrderText + i]) {
            const double alpha = p.alpha.alpha < 0 ? 0 : (p.alpha.alpha > 255 ? 255 : p.alpha.alpha);
            const uint32_t colour = (static_cast<uint32_t>(std::trunc(alpha)) << 24) | rgbColour(*colours[i]);
            // At exactly scale 1 the text is drawn at 1.0 with the flag false; otherwise at its
            // scale with the flag true.
            const bool exact = p.scale.scale == 1.0;
            font->drawText(Services->render, *texts[i], p.x, p.y, exact ? 1.0 : p.scale.scale, !exact, true, colour, 0,
                           kAlignOneLine);
        }
    }
}
