/*
 * Builds a skeleton's bones and slots from shared data and turns the bones' local values into
 * world matrices. UpdateWorldTransform runs down the hierarchy, and the draw list, point lookup
 * and bone queries then read the matrices it stored, so a changed local value, transform or flip
 * shows only after the next run. Each slot keeps both the name it asks for and the attachment that
 * name resolves to in the current skin, and ShowAttachment sets the two together.
 */
#include "engine/anim/skeleton.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kFullTurn = 360.0f;

// fmod keeps the sign of its input, so negative angles need a turn added: -450 becomes -90, then
// 270.
float NormalizeDegrees(float degrees) {
  float result = std::fmod(degrees, kFullTurn);
  if (result < 0.0f) result += kFullTurn;
  // A tiny negative angle rounds up to a full turn when added to it.
  if (result >= kFullTurn) result -= kFullTurn;
  return result;
}

float DirectionDegrees(glm::vec2 direction) {
  return NormalizeDegrees(glm::degrees(std::atan2(direction.y, direction.x)));
}

// Signed area of the two axes, ignoring the translation; it is negative when they are mirrored.
// glm indexes by column first.
float Determinant(const glm::mat3& m) { return m[0][0] * m[1][1] - m[1][0] * m[0][1]; }

}  // namespace

Bone::Bone(const BoneData& boneData, Bone* parentBone) : data(&boneData), parent(parentBone) { SetToSetupPose(); }

// Only local values are reset: a bone that follows an outside transform goes on following it, and
// the world matrix is untouched until the next update.
void Bone::SetToSetupPose() {
  x = data->x;
  y = data->y;
  rotation = data->rotation;
  scaleX = data->scaleX;
  scaleY = data->scaleY;
}

float Bone::WorldRotation() const { return DirectionDegrees(glm::vec2(world[0])); }

glm::vec2 Bone::WorldScale() const {
  return glm::vec2(glm::length(glm::vec2(world[0])), glm::length(glm::vec2(world[1])));
}

bool Bone::IsMirrored() const { return Determinant(world) < 0.0f; }

glm::vec2 Bone::LocalToWorld(glm::vec2 local) const { return glm::vec2(world * glm::vec3(local, 1.0f)); }

// Needs a matrix that can be inverted, so neither axis may have been scaled to zero, here or in a
// parent.
glm::vec2 Bone::WorldToLocal(glm::vec2 worldPoint) const {
  return glm::vec2(glm::inverse(world) * glm::vec3(worldPoint, 1.0f));
}

// Only records the target; the matrix changes at the next update. The target is a snapshot, so a
// moving one must be passed again whenever it moves.
void Bone::FollowWorld(glm::vec2 worldPosition, float worldRotation) {
  followPosition = true;
  followRotation = true;
  followedPosition = worldPosition;
  followedRotation = worldRotation;
}

// Position following is switched off so that a bone set earlier by FollowWorld goes back to the
// place its parent gives it.
void Bone::FollowWorldRotation(float worldRotation) {
  followPosition = false;
  followRotation = true;
  followedRotation = worldRotation;
}

void Bone::StopFollowing() {
  followPosition = false;
  followRotation = false;
}

void Bone::UpdateWorld(const glm::mat3& parentWorld) {
  const float radians = glm::radians(rotation);
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // Columns are the scaled x axis, the scaled y axis and the origin. A rotation of 90 with scaleX
  // 2 gives an x axis of (0, 2).
  const glm::mat3 local(cosine * scaleX, sine * scaleX, 0.0f, -sine * scaleY, cosine * scaleY, 0.0f, x, y, 1.0f);
  world = parentWorld * local;
  if (!IsFollowing()) return;

  // Keep the axis lengths and the handedness that the chain gives; replace where it sits and points.
  const glm::vec2 scale = WorldScale();
  // Lengths carry no sign, so the mirroring is read before the matrix is replaced and put back on
  // the y axis. Under a flipped skeleton with unit scale, a followed rotation of 0 gives the axes
  // (1, 0) and (0, -1). The rebuilt axes are perpendicular, so any skew from the parents is
  // dropped.
  const float handedness = IsMirrored() ? -1.0f : 1.0f;
  const float angle = glm::radians(followRotation ? followedRotation : WorldRotation());
  const glm::vec2 position = followPosition ? followedPosition : WorldPosition();
  const glm::vec2 xAxis = glm::vec2(std::cos(angle), std::sin(angle)) * scale.x;
  const glm::vec2 yAxis = glm::vec2(-std::sin(angle), std::cos(angle)) * (scale.y * handedness);
  world = glm::mat3(glm::vec3(xAxis, 0.0f), glm::vec3(yAxis, 0.0f), glm::vec3(position, 1.0f));
}

// The attachment stays null here because finding it needs the skeleton's skins; the skeleton's
// constructor fills it in.
Slot::Slot(const SlotData& slotData, Bone& slotBone) : color(slotData.color), data(&slotData), bone(&slotBone) {}

// Moving a finished skeleton keeps the pointers between bones and slots valid, because a moved
// vector hands over its buffer.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> skeletonData) : data(std::move(skeletonData)) {
  // Bones and slots point at one another: reserve first so that no address moves.
  bones.reserve(data->bones.size());
  for (const BoneData& bone : data->bones) {
    // A negative parent marks a root. Any other parent must have a lower index than its child, as
    // its bone has to exist already.
    bones.emplace_back(bone, bone.parent >= 0 ? &bones[static_cast<size_t>(bone.parent)] : nullptr);
  }
  slots.reserve(data->slots.size());
  for (const SlotData& slot : data->slots) slots.emplace_back(slot, bones[static_cast<size_t>(slot.bone)]);
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  const BoneData* bone = data->FindBone(name);
  // An index in the data is also the index in this skeleton, because the constructor adds bones
  // and slots in data order.
  return bone ? &bones[static_cast<size_t>(bone->index)] : nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
  const SlotData* slot = data->FindSlot(name);
  return slot ? &slots[static_cast<size_t>(slot->index)] : nullptr;
}

bool Skeleton::SetSkin(std::string_view skinName) {
  const SkinData* chosen = nullptr;
  if (!skinName.empty()) {
    chosen = data->FindSkin(skinName);
    if (!chosen) return false;
  }
  skin = chosen;
  // A name the new skin lacks shows nothing but is kept, so the attachment returns with a later
  // skin that has it.
  for (Slot& slot : slots) ShowAttachment(slot, slot.attachmentName);
  return true;
}

const Attachment* Skeleton::FindAttachment(int slot, std::string_view attachmentName) const {
  const Attachment* found = skin ? skin->Find(slot, attachmentName) : nullptr;
  if (!found && data->DefaultSkin()) found = data->DefaultSkin()->Find(slot, attachmentName);
  return found;
}

// Slots store a pointer to the name, so this returns the string held by the skeleton data, not the
// caller's text, which may be gone after the call. The other skins are searched too, so a name can
// be set before its skin is chosen.
const std::string* Skeleton::FindAttachmentName(int slot, std::string_view attachmentName) const {
  if (const Attachment* attachment = FindAttachment(slot, attachmentName)) return &attachment->name;
  for (const SkinData& other : data->skins) {
    if (const Attachment* attachment = other.Find(slot, attachmentName)) return &attachment->name;
  }
  return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  const SlotData* slot = data->FindSlot(slotName);
  return slot && SetAttachment(slot->index, attachmentName);
}

bool Skeleton::SetAttachment(int slot, std::string_view attachmentName) {
  if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return false;
  if (attachmentName.empty()) {
    ShowAttachment(slots[static_cast<size_t>(slot)], nullptr);
    return true;
  }
  const std::string* name = FindAttachmentName(slot, attachmentName);
  // An unknown name leaves the slot as it was. True means the name was accepted; the slot may
  // still show nothing under the current skin.
  if (!name) return false;
  ShowAttachment(slots[static_cast<size_t>(slot)], name);
  return true;
}

// The name must live in the skeleton data, since only its address is kept. Null and empty names
// both become null.
void Skeleton::ShowAttachment(Slot& slot, const std::string* name) {
  slot.attachmentName = name && !name->empty() ? name : nullptr;
  slot.attachment = slot.attachmentName ? FindAttachment(slot.Index(), *slot.attachmentName) : nullptr;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& slot : slots) {
    slot.color = slot.data->color;
    // Resolved through the skin in use now: a reset to the setup pose does not change the skin.
    ShowAttachment(slot, &slot.data->attachment);
  }
  drawOrder = data->drawOrder;
}

void Skeleton::UpdateWorldTransform() {
  const glm::mat3 flip(flipX ? -1.0f : 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f);
  // The flip is applied before the transform, so the mirror line belongs to the skeleton wherever
  // it stands: (3, 1) becomes (-3, 1) and is then placed in the world.
  const glm::mat3 root = transform * flip;
  // Parents come before children, so one pass in order sees every parent done.
  for (Bone& bone : bones) bone.UpdateWorld(bone.parent ? bone.parent->world : root);
}

void Skeleton::CollectDraws(std::vector<SkeletonDraw>& out) const {
  // Entries are used as indices unchecked, so code that rewrites the draw order must keep them
  // valid. The output is not cleared first, which lets several skeletons share one list.
  for (int index : drawOrder) {
    const Slot& slot = slots[static_cast<size_t>(index)];
    const Attachment* attachment = slot.attachment;
    if (!attachment || attachment->type != AttachmentType::Region) continue;
    SkeletonDraw& draw = out.emplace_back();
    draw.slot = index;
    draw.sprite = attachment->sprite;
    for (size_t i = 0; i < draw.corners.size(); ++i) draw.corners[i] = slot.bone->LocalToWorld(attachment->corners[i]);
    draw.color = slot.color * color;
    draw.blend = slot.data->blend;
  }
}

std::optional<SkeletonPoint> Skeleton::FindPoint(std::string_view slotName, std::string_view pointName) const {
  const SlotData* slotData = data->FindSlot(slotName);
  if (!slotData) return std::nullopt;
  // The point is looked up by name, so it is found even while the slot shows something else.
  const Attachment* point = FindAttachment(slotData->index, pointName);
  if (!point || point->type != AttachmentType::Point) return std::nullopt;
  const Bone& bone = *slots[static_cast<size_t>(slotData->index)].bone;
  const float radians = glm::radians(point->rotation);
  // Sending the direction through the matrix, without its translation, accounts for mirroring and
  // uneven scale, which adding angles would miss. A point at 0 degrees on an unrotated bone of a
  // flipped skeleton comes out at 180.
  const glm::vec2 direction = glm::mat2(bone.WorldMatrix()) * glm::vec2(std::cos(radians), std::sin(radians));
  return SkeletonPoint{bone.LocalToWorld(glm::vec2(point->x, point->y)), DirectionDegrees(direction)};
}

}  // namespace engine
