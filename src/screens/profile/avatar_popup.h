#pragma once
// AvatarPopup is the avatar and frame picker inside the profile: two tabs of cells, a preview of the
// choice, and a tick on the chosen cell. A tap on a cell both previews and keeps it, and every
// Avatar of the player's own follows. All avatars and frames are free to choose.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine
class Avatar;

class AvatarPopup : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

  void Show();
  void Hide();
  void OnClickClose();
  void OnClickAvatarTab();
  void OnClickFrameTab();
  /// Lays the open tab's cells out, the tick on the saved choice, and the preview.
  void Initialized();
  void OnSelectClick(int i, Avatar& cell);
  void OnClickSelectButton();
  void UpdateTickIcon(Avatar& cell);

  engine::Ref<Avatar> avatar;  // the cell template, kept hidden
  engine::Ref<Avatar> previewAvatar;
  engine::Ref<engine::Button> closeButton, avatarButton, frameButton, selectButton;
  engine::Ref<engine::RectTransform> tickIcon;
  engine::Ref<engine::Object> userInfo;
  std::vector<std::string> btSpr;  // tab faces: 0 open, 1 closed
  std::vector<engine::Ref<Avatar>> allAvatars;
  int tabId = -1;  // -1 none yet, 0 avatars, 1 frames
  int selectAvatarID = 0;
  int selectFrameID = 0;

 private:
  void OpenTab(int tab);
  Avatar* Cell(int i);
  /// The tab's button face: open or closed.
  void SetTabFace(engine::Button* tab, bool open);
};
