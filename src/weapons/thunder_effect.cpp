/*
 * Stretches an electric arc between two end objects and can lay a trigger box along it. Each frame
 * FollowEnds copies the ends' positions into the line and, with isCreateBox, fits the box made in
 * OnStart to them; Setup instead places the ends and fits a middle object between them. RigArcs
 * moves the ends of a chain of such arcs to points of an animated skeleton and then calls
 * FollowEnds itself.
 */
#include "weapons/thunder_effect.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/drawing/line_renderer.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/physics/collider2d.h"

ENGINE_COMPONENT(ThunderEffect);
ENGINE_COMPONENT(RigArcs);

namespace {

constexpr const char* kBoxTag = "ShieldEnemy";
constexpr int kBoxLayer = 10;  // the enemies' layer: the player's bullets stop at the arc
constexpr float kBoxThickness = 0.5f;

}  // namespace

void ThunderEffect::Describe(engine::Fields& fields) {
  BoltLine::Describe(fields);
  fields("isCreateBox", isCreateBox);
}

void ThunderEffect::OnStart() {
  if (!isCreateBox) return;
  engine::LineRenderer* line = m_LineRenderer.Get();
  engine::Object* box = GetScene().CreateObject("LineCollider", line ? &line->Obj() : &Obj());
  box->SetTag(kBoxTag);
  box->SetLayer(kBoxLayer);
  auto* collider = box->AddComponent<engine::BoxCollider2D>();
  collider->SetTrigger(true);
  // Stays off until AddColliderToLine has given it a real length.
  collider->SetEnabled(false);
  lineCollider.Reset(collider);
}

void ThunderEffect::OnFrame() {
  FollowEnds();
  Flicker();
}

void ThunderEffect::FollowEnds() {
  engine::LineRenderer* line = m_LineRenderer.Get();
  engine::Object* a = m_StartObject.Get();
  engine::Object* b = m_EndObject.Get();
  if (!line || !a || !b) return;
  line->useWorldSpace = true;
  line->positions = {glm::vec2(a->Position()), glm::vec2(b->Position())};
  if (isCreateBox) AddColliderToLine(*line, a->Position(), b->Position());
}

void ThunderEffect::AddColliderToLine(engine::LineRenderer& /*line*/, glm::vec3 a, glm::vec3 b) {
  engine::BoxCollider2D* box = lineCollider.Get();
  if (!box) return;
  const float length = glm::length(glm::vec2(b - a));
  // A box of no length would be degenerate; the arc has none until its ends part.
  if (length <= 0.0f) return;
  if (!box->Enabled()) box->SetEnabled(true);
  // Ends at (0, 0) and (3, 4) give a length of 5, a centre of (1.5, 2) and an angle of about 53.13
  // degrees.
  box->SetSize({length, kBoxThickness});
  box->Obj().SetPosition((a + b) * 0.5f);
  rotCollider = glm::vec3(0.0f, 0.0f, glm::degrees(std::atan2(b.y - a.y, b.x - a.x)));
  if (rotCollider.z != saveRotCollider.z) {
    box->Obj().SetLocalRotation(rotCollider.z);
    saveRotCollider = rotCollider;
  }
}

void ThunderEffect::Setup(glm::vec3 a, glm::vec3 b) {
  if (engine::Object* start = m_StartObject.Get()) start->SetPosition(a);
  if (engine::Object* end = m_EndObject.Get()) end->SetPosition(b);
  const glm::vec3 d = b - a;
  if (engine::Object* middle = m_LineObject.Get()) {
    middle->SetPosition((a + b) * 0.5f);
    const glm::vec2 along(d.x, d.y);
    float theta = 0.0f;
    if (glm::length(along) > 0.0f) {
      // theta is the clockwise angle from up; acos covers only 0 to 180, so leftward directions
      // are mirrored below. Pointing right gives 90 and a rotation of 0; pointing left gives 270
      // and -180. The clamp keeps rounding from pushing the argument beyond 1, where acos yields
      // NaN.
      theta = glm::degrees(std::acos(glm::clamp(glm::normalize(along).y, -1.0f, 1.0f)));
      // The cross product of up and d points out of the screen when d leans left.
      if (-d.x > 0.0f) theta = 360.0f - theta;
    }
    middle->SetRotation(90.0f - theta);
    middle->SetLocalScale({glm::length(along) / kLineSpriteLength, 1.0f, 1.0f});
  }
  Restyle();
}

// Switches only the end object's active state; FollowEnds does not check it and still takes the
// position from a hidden end.
void ThunderEffect::ShowStartPoint(bool on) {
  if (engine::Object* start = m_StartObject.Get()) start->SetActive(on);
}

void ThunderEffect::ShowEndPoint(bool on) {
  if (engine::Object* end = m_EndObject.Get()) end->SetActive(on);
}

// --- RigArcs ---

void RigArcs::Describe(engine::Fields& fields) {
  fields("skeleton", skeleton);
  fields("points", points);
  fields("arcs", arcs);
  fields("skins", skins);
}

// An empty list accepts any skin. True implies a skeleton, which OnLateFrame relies on before it
// uses rig.
bool RigArcs::WearsArcSkin() const {
  const engine::SkeletonAnimation* rig = skeleton.Get();
  if (!rig) return false;
  return skins.empty() || std::find(skins.begin(), skins.end(), rig->skin) != skins.end();
}

void RigArcs::OnLateFrame() {
  // After the frame's animation: the rig is posed, so the arcs sit on the spheres as drawn.
  const engine::SkeletonAnimation* rig = skeleton.Get();
  const bool wearsArcs = WearsArcSkin();
  for (size_t k = 0; k < arcs.size(); ++k) {
    ThunderEffect* arc = arcs[k].Get();
    if (!arc) continue;
    std::optional<engine::SkeletonPoint> from, to;
    // Arc k joins points k and k + 1, so four points feed three arcs; arcs beyond that are hidden.
    if (wearsArcs && k + 1 < points.size()) {
      from = rig->WorldPoint(points[k], points[k]);
      to = rig->WorldPoint(points[k + 1], points[k + 1]);
    }
    const bool shown = from && to;
    if (arc->Obj().ActiveSelf() != shown) arc->Obj().SetActive(shown);
    if (!shown) continue;
    if (engine::Object* start = arc->m_StartObject.Get()) start->SetPosition(from->position);
    if (engine::Object* end = arc->m_EndObject.Get()) end->SetPosition(to->position);
    // The ends have just moved, so the line and its box are refreshed here; otherwise they would
    // trail the rig until the arc's next OnFrame.
    arc->FollowEnds();
  }
}
