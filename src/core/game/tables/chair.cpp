/*
 * Keeps one chair's colour and bonus factor, and draws it. SitColour holds the rule. An empty
 * chair takes any colour except the VIP value 6, with factor 1. A repeat of its colour adds 100
 * times the factor to Score, flies two texts, and raises the factor up to 4. Any other real colour
 * replaces the old one and resets the factor to 1. After each sit, PickTexture rebuilds the
 * picture path only if the colour changed.
 */
#include "game/tables/chair.h"

#include "engine/render.h"
#include "game/data/tuning.h"
#include "game/day/service_effects.h"
#include "game/model/counters.h"
#include "game/model/game_services.h"
#include "game/tables/table.h"
#include "resources/resource_manager.h"

namespace {
constexpr int kColourNone = 0;
constexpr int kColourVipChair = 6;
constexpr int kBonusPerFactor = 100;

std::string worldFolder(int world) { return "data/game/worlds/" + std::to_string(world) + "/"; }
}  // namespace

CChair::CChair(int worldSkin, Point2D at, bool mirroredChair, CTable* owner, int startColour)
    : colour(startColour), mirrored(mirroredChair ? 1 : 0), world(worldSkin), table(owner) {
    SetPosition(at);
    glowTexture = worldFolder(world) + "chairs/chair_glow.dds";
    PickTexture();
}

void CChair::PickTexture() {
    // The texture starts empty, so the constructor's call always builds the path.
    if (shownColour_ == colour && !texture.empty()) return;
    shownColour_ = colour;
    // Colours outside 0..5, such as 6, use the picture for colour 0.
    const int shown = colour >= 0 && colour <= 5 ? colour : 0;
    texture = worldFolder(world) + "chairs/chair" + std::to_string(shown) + ".dds";
}

bool CChair::SitColour(int c) {
    bool paid = false;
    if (colour == kColourNone) {
        // An empty chair ignores colour 6 and stays empty.
        if (c != kColourVipChair) {
            colour = c;
            factor = 1;
        }
    } else if (c != kColourNone && c != kColourVipChair) {
        if (c == colour) {
            // Example: factor 3 pays 300 and the factor rises to 4. At 4 it pays 400 and stays at
            // 4.
            const int points = kBonusPerFactor * factor;
            Score += points;
            const uint32_t argb = CustomerColourArgb(c);
            serviceEffects().flyScore(DecimalText(points), Point2D(position.x, position.y - 60.0), argb);
            // The second text shows the factor that was just paid, because the increase comes
            // after it.
            serviceEffects().flyScore(Tuning.flyScore.colour + DecimalText(factor),
                                      Point2D(position.x, position.y - 40.0), argb);
            if (factor < kMaxChairFactor) ++factor;
            paid = true;
        } else {
            colour = c;
            factor = 1;
        }
    }
    PickTexture();
    return paid;
}

void CChair::ChangeBonusFactor(int delta) {
    factor += delta;
    // Clamped so that the badges index on drawing stays within 2..4.
    if (factor < 1) factor = 1;
    if (factor > kMaxChairFactor) factor = kMaxChairFactor;
}

void CChair::Draw() {
    if (!Services || !RenderPass) return;
    SpriteOptions options;
    options.centred = true;
    options.mirror = mirrored != 0;
    if (hovered) {
        if (Bitmap* glow = Services->resources.getBitmap(glowTexture))
            Services->render.drawSprite(*glow, position.x, position.y, options);
    }
    if (Bitmap* picture = Services->resources.getBitmap(texture))
        Services->render.drawSprite(*picture, position.x, position.y, options);
    // The factor badge shows only when the table has no group and the factor is 2..4.
    // badges[factor - 2] maps 2, 3 and 4 to the three pictures.
    if (!table || table->Group() || factor <= 1) return;
    static const char* const badges[3] = {"data/game/common/chair_factor2.dds", "data/game/common/chair_factor3.dds",
                                          "data/game/common/chair_factor4.dds"};
    Bitmap* badge = Services->resources.getBitmap(badges[factor - 2]);
    if (!badge) return;
    const Point2D offset = Tuning.common.offsetChairFactor;
    SpriteOptions badgeOptions;
    badgeOptions.centred = true;
    // The badge's x offset is flipped for a mirrored chair.
    Services->render.drawSprite(*badge, position.x + (mirrored ? -offset.x : offset.x), position.y + offset.y,
                                badgeOptions);
}
