/*
 * Answers lookups on loaded skeleton data and works out where a region's corners lie. Bones, slots
 * and animations are found through maps from name to vector position, which Index rebuilds, so
 * Index must run after those vectors change and before such a lookup. Skins and attachments are
 * searched linearly in the vectors themselves. Results are pointers into the vectors, null when
 * nothing matches.
 */
#include "engine/anim/skeleton_data.h"

#include <cmath>

namespace engine {
namespace {

template <class Item>
const Item* FindIn(const std::map<std::string, int, std::less<>>& index, const std::vector<Item>& items,
                   std::string_view name) {
  auto found = index.find(name);
  // The stored position is not checked against the vector, so it holds just while items keep the
  // order they had in Fill.
  return found == index.end() ? nullptr : &items[static_cast<size_t>(found->second)];
}

template <class Item>
void Fill(std::map<std::string, int, std::less<>>& index, const std::vector<Item>& items) {
  index.clear();
  // emplace keeps an existing entry, so with duplicate names the first item wins.
  for (size_t i = 0; i < items.size(); ++i) index.emplace(items[i].name, static_cast<int>(i));
}

}  // namespace

const Attachment* SkinData::Find(int slot, std::string_view attachment) const {
  if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return nullptr;
  for (const Attachment& candidate : slots[static_cast<size_t>(slot)]) {
    if (candidate.name == attachment) return &candidate;
  }
  return nullptr;
}

const BoneData* SkeletonData::FindBone(std::string_view boneName) const { return FindIn(boneIndex, bones, boneName); }

const SlotData* SkeletonData::FindSlot(std::string_view slotName) const { return FindIn(slotIndex, slots, slotName); }

const SkinData* SkeletonData::FindSkin(std::string_view skinName) const {
  for (const SkinData& skin : skins) {
    if (skin.name == skinName) return &skin;
  }
  return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
  return FindIn(animationIndex, animations, animationName);
}

const SkinData* SkeletonData::DefaultSkin() const {
  return defaultSkin >= 0 ? &skins[static_cast<size_t>(defaultSkin)] : nullptr;
}

void SkeletonData::Index() {
  Fill(boneIndex, bones);
  Fill(slotIndex, slots);
  Fill(animationIndex, animations);
  // Reset first, so a rebuild after the default skin was removed does not keep its old position.
  defaultSkin = -1;
  for (size_t i = 0; i < skins.size(); ++i) {
    if (skins[i].name == "default") defaultSkin = static_cast<int>(i);
  }
}

std::array<glm::vec2, 4> RegionCorners(const Attachment& region) {
  const float radians = glm::radians(region.rotation);
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  // Scale applies before rotation: width 4 with scaleX 0.5 gives 1. A negative scale swaps sides,
  // so the corner order follows the sprite, not the bone's axes.
  const float halfWidth = region.width * region.scaleX / 2.0f;
  const float halfHeight = region.height * region.scaleY / 2.0f;
  const std::array<glm::vec2, 4> unit = {glm::vec2(-halfWidth, -halfHeight), glm::vec2(halfWidth, -halfHeight),
                                         glm::vec2(halfWidth, halfHeight), glm::vec2(-halfWidth, halfHeight)};
  std::array<glm::vec2, 4> corners{};
  for (size_t i = 0; i < unit.size(); ++i) {
    const glm::vec2 p = unit[i];
    // Rotates, then moves: at 90 degrees p = (2, 1) lands at (x - 1, y + 2).
    corners[i] = glm::vec2(region.x + p.x * cosine - p.y * sine, region.y + p.x * sine + p.y * cosine);
  }
  return corners;
}

}  // namespace engine
