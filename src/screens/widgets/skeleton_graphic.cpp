/*
 * Plays a skeleton animation on a UI canvas and paints it region by region as sprites. Initialize
 * builds the skeleton and its animation state from the asset; OnFrame advances the state, Pose
 * applies it to the bones, and Paint draws the bones as they stand. The belt's line is computed
 * from the wheel bones once and kept until the skin or skeleton changes. ShowLook and ShowTank
 * chain these steps for a complete look. A missing asset leaves the runtime empty, which is why
 * the public calls test Valid before using it.
 */
#include "screens/widgets/skeleton_graphic.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "data/roster/tank.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/base/log.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_painter.h"

ENGINE_COMPONENT(SkeletonGraphic);

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kSpritePixelsPerUnit = 100.0f;  // the art's scale: 100 SVG pixels a skeleton unit
constexpr float kBeltHeight = 0.16f;            // the belt tile's height in skeleton units
constexpr int kCircleSamples = 20;
constexpr std::string_view kWheelBones[] = {"wheel", "roller", "idler", "sprocket"};

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

/// The convex hull of the points, counter-clockwise (monotone chain).
std::vector<glm::vec2> Hull(std::vector<glm::vec2> points) {
  // Sorted by x, then y, so that one pass to the right builds the lower side and the way back
  // builds the upper.
  std::sort(points.begin(), points.end(),
            [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  std::vector<glm::vec2> hull(points.size() * 2);
  size_t k = 0;
  // A cross product of zero or less means the last kept point is not a left turn towards p, so it
  // is dropped. Points on a straight line go too: for (0,0), (1,0), (2,0) the product is 0 and
  // (1,0) is removed.
  for (const glm::vec2& p : points) {
    while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0.0f) --k;
    hull[k++] = p;
  }
  // The bound lower = k + 1 keeps the finished lower side from being popped. The rightmost point
  // is already in the hull, so the walk starts at the one before it.
  for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    const glm::vec2& p = points[i - 1];
    while (k >= lower && Cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 0.0f) --k;
    hull[k++] = p;
  }
  // The way back ends on the starting point, so the last entry is a repeat and is cut off.
  hull.resize(k - 1);
  return hull;
}

}  // namespace

void SkeletonGraphic::Describe(engine::Fields& fields) {
  Graphic::Describe(fields);
  fields("skeleton", skeleton)("skin", skin)("animation", animation)("loop", loop);
  fields("unitsToCanvas", unitsToCanvas)("drawBelt", drawBelt)("fitSize", fitSize);
}

void SkeletonGraphic::OnCreate() {
  Graphic::OnCreate();
  // If ShowLook has already built the rig, building it again would throw away its running
  // animation.
  if (!Valid()) Initialize();
}

bool SkeletonGraphic::Valid() const { return runtime->skeleton && runtime->state; }

void SkeletonGraphic::Initialize() {
  Runtime& r = *runtime;
  // The old state and skeleton go first, so a failed load leaves nothing to paint instead of the
  // previous rig.
  r.state.reset();
  r.skeleton.reset();
  r.events.Clear();
  belt->line.clear();
  belt->built = false;
  const engine::SkeletonAsset* asset = skeleton.Get();
  if (!asset) {
    // An empty path counts as a blank graphic and stays silent; only a named skeleton that cannot
    // be found is logged.
    if (!skeleton.Empty()) engine::Log::Error("{}: SkeletonGraphic: no skeleton \"{}\"", Obj().Path(), skeleton.path);
    return;
  }
  r.skeleton = std::make_unique<engine::Skeleton>(asset->data);
  if (!skin.empty() && !r.skeleton->SetSkin(skin))
    engine::Log::Error("{}: SkeletonGraphic: {} has no skin \"{}\"", Obj().Path(), skeleton.path, skin);
  r.skeleton->SetSlotsToSetupPose();
  r.state = std::make_unique<engine::AnimationState>(asset->data);
  r.state->AddListener([this](const engine::TrackNotice& notice) {
    if (notice.type == engine::TrackNoticeType::Event && notice.event) runtime->events.Emit(*notice.event);
  });
  if (!animation.empty() && r.skeleton->Data().FindAnimation(animation)) r.state->SetAnimation(0, animation, loop);
  Pose();
}

void SkeletonGraphic::ShowLook(const TankLook& look) {
  // Compared before the path is overwritten, since the steps below depend on whether the rig
  // changes.
  const bool newSkeleton = look.skeleton != skeleton.path;
  skeleton.path = look.skeleton;
  // A skin of the old rig may not exist on the new one: start from the look's, or the rig's own.
  if (newSkeleton) skin = look.skinIndex ? std::string() : look.skin;
  // Must come before the skin calls, which refuse to work without a valid runtime. The same rig
  // without the initialise flag is reused.
  if (newSkeleton || look.initialise || !Valid()) Initialize();
  if (look.skinIndex)
    SetSkinIndex(*look.skinIndex);
  else
    SetSkin(look.skin);
  // Comes after the skin, because the fit made inside it measures the regions now being worn.
  SetToSetupPose();
  if (look.playIdle) SetAnimation(0, "Idle", true);
}

// Prefers the path stored in the tank and falls back on one built from keyData: the key "Abc"
// gives "Units/Abc", or "Units/Abc_v2" for the second. An empty result means that neither asset
// exists.
std::string SkeletonGraphic::ScreenSkeleton(const Tank& tank, bool second) {
  const std::string& path = second ? tank.skeletonDataVer2 : tank.skeletonData;
  if (engine::Assets::Exists<engine::SkeletonAsset>(path)) return path;
  const std::string rig = "Units/" + tank.keyData + (second ? "_v2" : "");
  return engine::Assets::Exists<engine::SkeletonAsset>(rig) ? rig : std::string();
}

void SkeletonGraphic::ShowTank(const Tank& tank) {
  TankLook look;
  look.skeleton = ScreenSkeleton(tank, false);
  look.skin = "Level_" + std::to_string(tank.evolveLevel());
  // Forces a rebuild even for the same rig, so that no animation track carries over from the look
  // before.
  look.initialise = true;
  look.playIdle = true;
  ShowLook(look);
}

bool SkeletonGraphic::SetSkin(std::string_view skinName) {
  if (!Valid() || !runtime->skeleton->SetSkin(skinName)) return false;
  // Reached only when the skeleton accepts the name; a refused one leaves this field and the belt
  // untouched.
  skin = std::string(skinName);
  runtime->skeleton->SetSlotsToSetupPose();
  // Another skin may bring other wheel regions, so the belt is dropped here and the next Pose
  // builds it again.
  belt->line.clear();
  belt->built = false;
  return true;
}

bool SkeletonGraphic::SetSkinIndex(int index) {
  if (!Valid()) return false;
  const auto& skins = runtime->skeleton->Data().skins;
  if (index < 0 || index >= static_cast<int>(skins.size())) return false;
  return SetSkin(skins[static_cast<size_t>(index)].name);
}

std::string SkeletonGraphic::SkinName(int index) const {
  if (!Valid()) return {};
  const auto& skins = runtime->skeleton->Data().skins;
  return index >= 0 && index < static_cast<int>(skins.size()) ? skins[static_cast<size_t>(index)].name : std::string();
}

void SkeletonGraphic::SetToSetupPose() {
  if (!Valid()) return;
  runtime->skeleton->SetToSetupPose();
  runtime->skeleton->UpdateWorldTransform();
  // Measured before Pose, which applies the running animation again; after it, the size would
  // depend on the frame being played.
  Fit();
  Pose();
}

// Only shrinks, never enlarges. A drawing of 300 x 200 with a fitSize of 150 x 160 gives the
// ratios 0.5 and 0.8, and the smaller, 0.5, is used for both axes. A fitSize side of 0 or less
// sets no limit. The caller must have checked Valid and updated the world transform.
void SkeletonGraphic::Fit() {
  fitScale_ = 1.0f;
  if (fitSize.x <= 0.0f && fitSize.y <= 0.0f) return;
  std::vector<engine::SkeletonDraw>& regions = *scratch_;
  regions.clear();
  runtime->skeleton->CollectDraws(regions);
  if (regions.empty()) return;
  // Starts from a real corner, not from zero, so a drawing that lies away from the origin is not
  // measured too large.
  glm::vec2 low(regions.front().corners[0]), high(low);
  for (const engine::SkeletonDraw& region : regions)
    for (const glm::vec2& corner : region.corners) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
  const glm::vec2 size = (high - low) * unitsToCanvas;
  if (fitSize.x > 0.0f && size.x > fitSize.x) fitScale_ = std::min(fitScale_, fitSize.x / size.x);
  if (fitSize.y > 0.0f && size.y > fitSize.y) fitScale_ = std::min(fitScale_, fitSize.y / size.y);
}

bool SkeletonGraphic::SetAnimation(int track, std::string_view animationName, bool loopIt) {
  // The name is looked up first, so an unknown animation is refused before the state is touched.
  if (!Valid() || !runtime->skeleton->Data().FindAnimation(animationName)) return false;
  return runtime->state->SetAnimation(track, animationName, loopIt) != nullptr;
}

float SkeletonGraphic::AnimationDuration(std::string_view animationName) const {
  if (!Valid()) return 0.0f;
  const engine::AnimationData* data = runtime->skeleton->Data().FindAnimation(animationName);
  return data ? data->duration : 0.0f;
}

void SkeletonGraphic::OnFrame() {
  if (!Valid()) return;
  // Unscaled time keeps the model moving while the game's time is slowed or stopped.
  runtime->state->Update(GetTime().unscaledDeltaTime);
  Pose();
}

void SkeletonGraphic::Pose() {
  Runtime& r = *runtime;
  // The order matters: the state poses the bones, the transform update gives their world
  // positions, and BuildBelt reads those positions.
  r.state->Apply(*r.skeleton);
  r.skeleton->UpdateWorldTransform();
  if (drawBelt && !belt->built) BuildBelt();
}

void SkeletonGraphic::BuildBelt() {
  Belt& b = *belt;
  // Set before the early exit below, so a model without wheels or belt art is not searched again
  // every frame.
  b.built = true;
  b.sprite.clear();
  std::vector<glm::vec2> samples;
  for (const engine::Slot& slot : runtime->skeleton->Slots()) {
    const engine::Attachment* region = slot.GetAttachment();
    if (!region || region->width <= 0.0f) continue;
    const std::string& bone = slot.GetBone().Data().name;
    const bool wheel = std::any_of(std::begin(kWheelBones), std::end(kWheelBones),
                                   [&](std::string_view prefix) { return bone.starts_with(prefix); });
    if (!wheel) continue;
    // The belt is looked for in the set of the first wheel found: "abc/wheel1" gives "abc/belt".
    if (b.sprite.empty()) {
      const std::string& sprite = region->sprite;
      b.sprite = sprite.substr(0, sprite.find('/')) + "/belt";
    }
    // The tile's inner edge touches the wheel: its centre line runs half a tile further out.
    const float radius = region->width * 0.5f + kBeltHeight * 0.5f;
    // A wheel 0.4 wide gets a radius of 0.2 + 0.08 = 0.28.
    const glm::vec2 centre = slot.GetBone().WorldPosition();
    // Each wheel becomes 20 points, 18 degrees apart. The hull round the points of all wheels is
    // the path of a belt stretched over them.
    for (int i = 0; i < kCircleSamples; ++i) {
      const float a = static_cast<float>(i) * (6.2831853f / static_cast<float>(kCircleSamples));
      samples.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
  }
  // Tyred models have no belt tile in their set: they roll on bare wheels.
  if (samples.size() < 3 || !engine::Assets::Exists<engine::SpriteAsset>(b.sprite)) {
    b.sprite.clear();
    return;
  }
  b.line = Hull(std::move(samples));
  std::reverse(b.line.begin(), b.line.end());  // clockwise: over the top from back to front
}

void SkeletonGraphic::Paint(const engine::UiPaintContext& context) const {
  if (!Valid()) return;
  const engine::Color tint = DrawColor(context.alpha);
  if (tint.a <= 0.0f) return;
  const glm::mat3& world = Obj().WorldMatrix();
  const float scale = unitsToCanvas * fitScale_;
  const auto toCanvas = [&](glm::vec2 p) { return glm::vec2(world * glm::vec3(p * scale, 1.0f)); };
  // The length of the matrix's first column is the object's x scale, so the sprites' pixel scale
  // follows both the object and the fit.
  const float canvasPerUnit = glm::length(glm::vec2(world[0])) * scale;

  // One sprite for a region whose four corners are the given points.
  const auto drawQuad = [&](std::string_view sprite, glm::vec2 bl, glm::vec2 br, glm::vec2 tl, engine::Color color,
                            engine::ImageType type) {
    // The painter takes an upright rect turned about a pivot, so the quad is restated as a centre,
    // two side lengths and an angle. Three corners are enough for that.
    const glm::vec2 u = br - bl, v = tl - bl;
    const glm::vec2 size(glm::length(u), glm::length(v));
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    const glm::vec2 centre = bl + (u + v) * 0.5f;
    engine::UiSpriteDraw draw;
    draw.sprite = sprite;
    draw.rect = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
    draw.pivot = centre;
    // A negative product means the quad is flipped. With u = (0,1) and v = (-1,0) it is 1: not
    // mirrored, turned 90 degrees. With u = (1,0) and v = (0,-1) it is -1: mirrored, and the turn
    // is -90 - 90 = -180.
    draw.mirrorX = Cross(u, v) < 0.0f;
    // A mirrored region's image x runs against u; its y axis still gives the turn.
    draw.rotation =
        draw.mirrorX ? std::atan2(v.y, v.x) * kRadiansToDegrees - 90.0f : std::atan2(u.y, u.x) * kRadiansToDegrees;
    draw.color = color;
    draw.type = type;
    draw.pixelScale = canvasPerUnit / kSpritePixelsPerUnit;
    context.painter.DrawSprite(draw);
  };

  const Belt& b = *belt;
  // Each pair of neighbouring points makes one tiled strip, and the modulo joins the last point to
  // the first. The belt is drawn before the regions, so it lies behind them.
  for (size_t i = 0; drawBelt && b.line.size() >= 3 && i < b.line.size(); ++i) {
    const glm::vec2 from = b.line[i], to = b.line[(i + 1) % b.line.size()];
    const glm::vec2 along = to - from;
    const float length = glm::length(along);
    if (length <= 0.0f) continue;
    // The tile's top edge faces out: left of the clockwise direction of travel.
    const glm::vec2 out = glm::vec2(-along.y, along.x) / length * (kBeltHeight * 0.5f);
    drawQuad(b.sprite, toCanvas(from - out), toCanvas(to - out), toCanvas(from + out), tint, engine::ImageType::Tiled);
  }

  std::vector<engine::SkeletonDraw>& regions = *scratch_;
  // Fit fills the same buffer, so whatever it holds from an earlier call has to go first.
  regions.clear();
  runtime->skeleton->CollectDraws(regions);
  for (const engine::SkeletonDraw& region : regions) {
    // The colours multiply: a tint alpha of 0.5 over a region alpha of 0.5 draws at 0.25.
    const engine::Color color{tint.r * region.color.r, tint.g * region.color.g, tint.b * region.color.b,
                              tint.a * region.color.a};
    // Corners 0, 1 and 3 serve as bottom left, bottom right and top left; corner 2 is implied by
    // them.
    drawQuad(region.sprite, toCanvas(region.corners[0]), toCanvas(region.corners[1]), toCanvas(region.corners[3]),
             color, engine::ImageType::Simple);
  }
}
