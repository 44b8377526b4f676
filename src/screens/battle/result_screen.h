#pragma once
// Small steps that the battle's result screens share: wiring a button, switching objects, the ad
// button's face, analytics names with the level, and the end jingle.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace battle_screens {

/// Seconds from a result screen's showing to its end jingle.
inline constexpr float kJingleDelay = 0.4f;

/// Calls `action` on each click of the button, for as long as `owner` lives.
void Bind(engine::Component& owner, const engine::Ref<engine::Button>& button, std::function<void()> action);

inline void SetActive(engine::Object* object, bool active) {
  if (object) object->SetActive(active);
}
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (T* p = component.Get()) p->Obj().SetActive(active);
}
/// Shows or hides the row that holds a label (a reward tile holds its amount).
template <class T>
void SetParentActive(T* component, bool active) {
  if (component && component->Obj().Parent()) component->Obj().Parent()->SetActive(active);
}

/// Puts sprite `index` of the list on the image, when both exist.
void SetSprite(engine::Image* image, const std::vector<std::string>& sprites, size_t index);

/// Puts a sprite on an image when the sprite exists; item icons of kinds not drawn yet keep the
/// layout's picture.
void SetSpriteIfExists(engine::Image* image, const std::string& sprite);

/// Fills a hand-built reward cell: the sprite of its "Icon" child and the text of its "amountText"
/// child, where it has them.
void ShowGiftCell(engine::Object& cell, const std::string& icon, const std::string& amount);

/// The level of the battle just played (LevelManager.levelIndex); 0 without a level manager.
int LevelIndex();

/// An analytics name with the level number, "level_{:03}_..." and the like.
inline std::string LevelEvent(std::string_view pattern, int level) { return fmt::format(fmt::runtime(pattern), level); }

/// Plays the win or lose jingle kJingleDelay after now, unless `owner` is hidden first.
void PlayEndJingle(engine::Component& owner, bool isWin);

}  // namespace battle_screens
