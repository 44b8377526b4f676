/*
 * Does small steps for the result screens on whatever parts a layout has: a missing button, image,
 * child object or manager is skipped instead of failing, so a screen can call these helpers
 * without checking first.
 */
#include "screens/battle/result_screen.h"

#include "core/audio/audio_manager.h"
#include "core/level/level_manager.h"
#include "engine/core/assets.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace battle_screens {

namespace {

engine::Routine Jingle(bool isWin) {
  // The wait counts real seconds, and the audio manager is looked up only after it, so if there is
  // none by then nothing plays.
  co_await engine::RealSeconds(kJingleDelay);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayEndUI(isWin);
}

}  // namespace

void Bind(engine::Component& owner, const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (engine::Button* b = button.Get()) b->onClick.AddListener(owner, std::move(action));
}

void SetSprite(engine::Image* image, const std::vector<std::string>& sprites, size_t index) {
  // An index past the end keeps the sprite the image already has: with two names, index 1 sets the
  // second and index 2 changes nothing.
  if (image && index < sprites.size()) image->sprite.path = sprites[index];
}

void SetSpriteIfExists(engine::Image* image, const std::string& sprite) {
  if (image && engine::Assets::Exists<engine::SpriteAsset>(sprite)) image->sprite.path = sprite;
}

void ShowGiftCell(engine::Object& cell, const std::string& icon, const std::string& amount) {
  if (engine::Object* iconObject = cell.Find("Icon")) {
    SetSpriteIfExists(iconObject->GetComponent<engine::Image>(), icon);
  }
  if (engine::Object* amountObject = cell.Find("amountText")) {
    if (auto* text = amountObject->GetComponent<engine::Text>()) text->SetText(amount);
  }
}

void PlayEndJingle(engine::Component& owner, bool isWin) { owner.StartRoutine(Jingle(isWin)); }

int LevelIndex() {
  LevelManager* levels = LevelManager::Instance();
  return levels ? levels->levelIndex : 0;
}

}  // namespace battle_screens
