/*
 * Lets the player pick an avatar picture and a frame in two tabs that share one set of cells.
 * Opening a tab refills the cells, cloning more from a template when the list is longer than
 * before and hiding the surplus. Tapping a cell updates the preview, stores the choice in
 * DataManager, moves the tick and tells the listeners of Avatar::OnAvatarChange.
 */
#include "screens/profile/avatar_popup.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/catalogue/avatar_data.h"
#include "data/hub/data_manager.h"
#include "engine/core/component_types.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "screens/widgets/avatar.h"

ENGINE_COMPONENT(AvatarPopup);

void AvatarPopup::Describe(engine::Fields& fields) {
  fields("avatar", avatar)("previewAvatar", previewAvatar)("closeButton", closeButton)("avatarButton", avatarButton);
  fields("frameButton", frameButton)("selectButton", selectButton)("tickIcon", tickIcon)("userInfo", userInfo);
  fields("btSpr", btSpr);
}

void AvatarPopup::OnStart() {
  if (engine::Button* b = avatarButton.Get()) b->onClick.AddListener(*this, [this] { OnClickAvatarTab(); });
  if (engine::Button* b = frameButton.Get()) b->onClick.AddListener(*this, [this] { OnClickFrameTab(); });
  if (engine::Button* b = closeButton.Get()) b->onClick.AddListener(*this, [this] { OnClickClose(); });
  if (engine::Button* b = selectButton.Get()) b->onClick.AddListener(*this, [this] { OnClickSelectButton(); });
  // Both selections start from the stored ids, so pressing Select before tapping a cell stores the
  // present choice again.
  selectAvatarID = DataManager::AvatarID();
  selectFrameID = DataManager::FrameId();
  // No tab has this number, so the call below gets past OpenTab's check for an already open tab
  // and fills the cells.
  tabId = -1;
  OnClickAvatarTab();
}

void AvatarPopup::Show() { Obj().SetActive(true); }
void AvatarPopup::Hide() { Obj().SetActive(false); }

void AvatarPopup::OnClickClose() {
  // Closing brings the user-info object back into view as well as hiding this popup.
  if (engine::Object* info = userInfo.Get()) info->SetActive(true);
  Hide();
}

void AvatarPopup::OnClickAvatarTab() { OpenTab(0); }
void AvatarPopup::OnClickFrameTab() { OpenTab(1); }

void AvatarPopup::SetTabFace(engine::Button* tab, bool open) {
  // Picture 0 is the open face and 1 the closed one; if btSpr is too short, the tab keeps the
  // picture it has.
  const size_t face = open ? 0 : 1;
  if (engine::Image* image = tab ? tab->Obj().GetComponent<engine::Image>() : nullptr; image && face < btSpr.size())
    image->sprite.path = btSpr[face];
}

void AvatarPopup::OpenTab(int tab) {
  if (tabId == tab) return;
  // Set before Initialized, which reads tabId to choose between avatars and frames.
  tabId = tab;
  SetTabFace(avatarButton.Get(), tab == 0);
  SetTabFace(frameButton.Get(), tab == 1);
  Initialized();
}

// Returns the existing cell or appends a new one. Indexes must be asked for in rising order, as
// Initialized does: with five cells made, i = 5 creates "Cell6" and stores it at position 5.
Avatar* AvatarPopup::Cell(int i) {
  if (i < static_cast<int>(allAvatars.size())) return allAvatars[static_cast<size_t>(i)].Get();
  Avatar* cellTemplate = avatar.Get();
  if (!cellTemplate) return nullptr;
  Avatar* cell = engine::Instantiate(*cellTemplate, cellTemplate->Obj().Parent());
  if (!cell) return nullptr;
  // Named by its picture's number, so a finger (or the driver) finds each cell.
  cell->Obj().SetName(fmt::format("Cell{}", i + 1));
  // The listener is added once, at creation, and carries just the index. Whether that index means
  // an avatar or a frame is decided by tabId at the moment of the tap, which is what lets both
  // tabs use the same cell.
  if (engine::Button* button = cell->Obj().GetComponent<engine::Button>())
    button->onClick.AddListener(*this, [this, i, ref = engine::Ref<Avatar>(cell)] {
      if (Avatar* tapped = ref.Get()) OnSelectClick(i, *tapped);
    });
  allAvatars.emplace_back(cell);
  return cell;
}

void AvatarPopup::Initialized() {
  // The template stays hidden; its clones are switched on one by one below.
  if (Avatar* cellTemplate = avatar.Get()) cellTemplate->Obj().SetActive(false);
  const AvatarData& pictures = AvatarData::Hub();
  const bool frames = tabId == 1;
  const std::vector<std::string>& list = frames ? pictures.frames : pictures.avatars;
  // Covers both the list and the cells already made. Going from 12 avatars to 5 frames gives n =
  // 12: cells 0 to 4 are refilled and 5 to 11 hidden, ready for the way back.
  const int n = std::max(static_cast<int>(list.size()), static_cast<int>(allAvatars.size()));
  for (int i = 0; i < n; ++i) {
    if (i >= static_cast<int>(list.size())) {
      if (Avatar* spare = allAvatars[static_cast<size_t>(i)].Get()) spare->Obj().SetActive(false);
      continue;
    }
    Avatar* cell = Cell(i);
    if (!cell) continue;
    cell->Obj().SetActive(true);
    if (frames) {
      // Each cell varies one part: frames are shown around avatar 0, avatars inside frame 0.
      cell->Initialized(pictures.Avatar(0), pictures.Frame(i));
      if (i == DataManager::FrameId()) UpdateTickIcon(*cell);
    } else {
      cell->Initialized(pictures.Avatar(i), pictures.Frame(0));
      if (i == DataManager::AvatarID()) UpdateTickIcon(*cell);
    }
  }
  // The preview combines the two stored choices, whichever tab is open.
  if (Avatar* preview = previewAvatar.Get())
    preview->Initialized(pictures.Avatar(DataManager::AvatarID()), pictures.Frame(DataManager::FrameId()));
}

void AvatarPopup::OnSelectClick(int i, Avatar&) {
  const AvatarData& pictures = AvatarData::Hub();
  if (tabId == 1) {
    selectFrameID = i;
    if (Avatar* preview = previewAvatar.Get())
      preview->Initialized(pictures.Avatar(DataManager::AvatarID()), pictures.Frame(i));
  } else {
    selectAvatarID = i;
    if (Avatar* preview = previewAvatar.Get())
      preview->Initialized(pictures.Avatar(i), pictures.Frame(DataManager::FrameId()));
  }
  // A tap is stored at once, with no separate confirmation; the Select button runs the same step
  // for the last selection.
  OnClickSelectButton();
}

void AvatarPopup::OnClickSelectButton() {
  const bool frames = tabId == 1;
  if (frames)
    DataManager::SetFrameId(selectFrameID);
  else
    DataManager::SetAvatarID(selectAvatarID);
  const int chosen = frames ? selectFrameID : selectAvatarID;
  // A stored id may have no cell, for example when it lies beyond the list; the tick then stays
  // where it is.
  if (chosen >= 0 && chosen < static_cast<int>(allAvatars.size()))
    if (Avatar* cell = allAvatars[static_cast<size_t>(chosen)].Get()) UpdateTickIcon(*cell);
  const AvatarData& pictures = AvatarData::Hub();
  // Sent after the id is stored, because the pictures are looked up from the ids read back from
  // DataManager.
  if (Avatar::OnAvatarChange().ListenerCount() > 0)
    Avatar::OnAvatarChange().Emit(pictures.Avatar(DataManager::AvatarID()), pictures.Frame(DataManager::FrameId()));
}

void AvatarPopup::UpdateTickIcon(Avatar& cell) {
  engine::RectTransform* tick = tickIcon.Get();
  if (!tick) return;
  // There is a single tick, so moving it under this cell takes it off the previous one; its
  // position is then reset relative to the new parent.
  tick->Obj().SetParent(&cell.Obj(), false);
  tick->Obj().SetActive(true);
  tick->SetAnchoredPosition({0.0f, 0.0f});
}
