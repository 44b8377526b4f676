#!/usr/bin/env bash
# Draws every screen and popup the player can reach, through the driver, in the three languages and
# at 4:3, 16:9 and 21:9: one PNG per screen, language and shape in DIR, named SCREEN_LANGUAGE_SHAPE.png,
# and a contact sheet per language and shape (sheet_LANGUAGE_SHAPE.png).
#
#   tools/screen_sheet/screen_sheet.sh DIR
#
# Needs a built build/release/treadline-drive and ImageMagick. Every run starts from a fresh data
# folder with the same seed and clock, so two runs of the same build draw the same pixels; compare two
# such folders with tools/screen_sheet/compare.sh.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="${1:?usage: screen_sheet.sh DIR}"
drive="${SCREEN_SHEET_DRIVE:-$root/build/release/treadline-drive}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

readonly languages=(default es vi)
readonly shapes=("4x3|960x720" "16x9|1280x720" "21x9|1680x720")
readonly clock=1767225600000  # a fixed wall clock, so that timers read the same
readonly settle=1.5           # seconds for popups to swell in and rewards to count up

# Each route is one run of the driver; `@NAME` stands for a shot of the screen NAME.
route_start='wait 0.3
@splash
until AgeQuestion 30
wait 6
@age_question
home
wait 1.5
@home
tap settingTbn
wait 1.5
@settings
tap SettingMenu/Panel/closeBtn
wait 0.5
tap militaryButton
wait 1.5
@ranks'
route_battle='home
ad network fail
set int tutorial_control 1
battle adventure 2
wait 3
@hud
tap ButtonPause
wait 1.5
@pause
tap ButtonResume
wait 0.5
autoplay on
until WIN,LOSE 600
wait 3
@win'
route_lose='home
ad network fail
set int tutorial_control 1
battle adventure 3
wait 4
press moveRight
until SECOND_CHANCE,LOSE 300
release moveRight
wait 1.5
@revive
tap noThanks
until LOSE 10
wait 3
@lose'
route_survival='home
ad network fail
set int tutorial_control 1
battle survival 1
wait 4
press moveRight
until SECOND_CHANCE,ENDSURVIVAl 600
release moveRight
wait 2.5
tap noThanks
until ENDSURVIVAl 10
wait 3
@survival_end'
route_boss='home
ad network fail
set int tutorial_control 1
battle boss 1
wait 4
until BOSSMODE 600
wait 5.5
@boss_end'
route_garage='home
set int game_res_gold 2500
tank 1 3 2
set int game_res_skin_tank_1_0 1
tap upgradeBtn
wait 1.5
@garage
tap Stage/buttonSkins
wait 0.5
tap Skins/Cells/Look1
wait 1.5
@garage_skins
tap Skins/buttonBack
tap elvoveBtn
wait 1.5
@garage_evolution
tap Garage/upgradeBtn
tap Stage/nextTank
wait 1.5
@garage_spin_tank
tap Stage/nextTank
tap Stage/nextTank
tap Stage/nextTank
tap Stage/nextTank
tap Stage/nextTank
tap Stage/nextTank
wait 1.5
@garage_locked'
route_garage_max='home
tank 1 50 3
tap upgradeBtn
wait 1.5
@garage_max'
route_modes='set int game_res_lv_normal 12
set int tutorial_spin 2
home
ad network fail
tap modeBtn
wait 1.5
@modes
tap ButtonAdventure
wait 1.5
@map
tap LevelSlot4
wait 1.5
@level_popup
tap Popup/Panel/closeBtn
tap listChapterBtn
wait 1
@chapters
tap listChapterBtn
tap chestBtn
wait 1.5
@chest'
route_unlock='set int game_res_lv_normal 19
set int tutorial_control 1
set int tutorial_spin 2
tank 1 60 1
home
ad network fail
battle adventure 19
autoplay on
until WIN 900
autoplay off
wait 3
tap PromotionPack2/Panel/closeBtn
wait 1
@feature_unlock'
route_bossmode='set int tutorial_control 1
set int game_res_lv_normal 8
set int exp_boss_mode 12500
home
ad network fail
set plain-text boss_active 3,5
tap modeBtn
tap ButtonBossFight
wait 1.5
@boss_mode
tap rankingBtn
wait 5
@boss_ranking
tap rewardBtn
set int game_res_lv_normal 3
tap rightBtn
wait 0.5
@boss_locked'
route_profile='set int tutorial_control 1
home
wait 0.5
tap Profile/Avatar
wait 1.5
@profile
tap avatarButton
wait 0.5
tap Cell5
wait 0.5
@avatars
tap frameButton
wait 0.5
tap Cell3
@frames
tap closeButton
tap nameEdit
wait 1
@name'
route_signin='set int tutorial_control 1
set plain-int cf_login_fb 1
home
tap Profile/Avatar
wait 1
tap btnLogin
wait 1.5
@login
tap Buttons/btnLoginFB
wait 0.3
@login_failed_toast
tap LoginUI/Panel/closeBtn
set text key_google_id g-1
set int can_syn_data 1
tap Profile/Panel/closeBtn
wait 0.5
tap Profile/Avatar
wait 1
tap btnSynData
wait 1.5
@sync_failed
tap NotiLoginFalse/Panel/btnCancel
show NOTISYNDATA
wait 1.5
@cloud_choice'
route_tech='home
set int game_res_gold 100000
tap techButton
wait 1.5
@tech
tap Content/0
wait 0.6
@tech_info'
route_drones='home
set int game_res_gold 200000
tap Home/upgradeBtn
until UPGRADE 3
wait 1
tap Slot0
wait 1.5
@drones'
route_shop='set int tutorial_control 1
home
set int game_res_crystal 2000
tap shopTbn
wait 1.5
@shop_packs
tap Tabs/currencyBtn
wait 0.5
@shop_currency
tap Tabs/cardsBtn
wait 0.5
@shop_cards
tap Tabs/boostersBtn
wait 0.5
@shop_boosters
tap Tabs/chestsBtn
wait 0.5
@shop_chests'
route_store='home
ad network fail
tap removeAdsBtn
wait 1.5
@remove_ads
tap buyButton
wait 0.5
@store_sheet
tap storeCancel
wait 0.5
store buy sub_three_month sub
wait 0.5
@store_sheet_sub'
route_quests='home
set int daily_quest_KILLENEMY 12
set int daily_quest_KILLBOSS 2
set int daily_milestone 60
set int daily_milestone_claim_1 1
set int weekly_quest_SPIN 4
set int weekly_milestone 30
set int achievement_quest_KILLENEMY 150
tap dailyQuestBtn
wait 1.5
@quests_daily
press chest4
wait 0.3
@quests_chest_preview
release chest4
tap weeklyGiftButton
wait 1
@quests_weekly
tap achievementButton
wait 1
@quests_achievements'
route_trade='home
set int game_res_gem 500
trade GEM 15 8 GOLD 200
tap addTradeItem
tap addTradeItem
wait 1.5
@trade'
route_chests='set int tutorial_control 1
set int game_res_lv_normal 10
set int game_res_crystal 2000
home
ad network fail
tap shopTbn
tap chestsBtn
wait 1.5
@chest_shop
tap freeChestBtn
wait 0.5
@chest_opening
wait 0.6
@chest_reveal
wait 0.3
tap continueBtn
wait 0.5
tap continueBtn
wait 0.5
tap continueBtn
wait 0.5
tap continueBtn
wait 1.5
@chest_haul
tap continueBtn
wait 0.5
grant x2 GOLD 2500 GEM 40 EVOLUTION_CARD_TANK 12 EVOLUTION_CARD_TANK_4 6 SpinTicket 2 CHEST_EPIC 1
wait 1
@gift_popup
tap GiftPopup/Panel/Buttons/closeBtn
wait 0.3
grant TANK_3 1
wait 1.5
@gift_tank
tap GiftPopup/Panel/Buttons/closeBtn
wait 0.3
grant sub 3 7 GEM 20 GOLD 1000
wait 1
@gift_sub'
route_rewards='set int tutorial_control 1
set int game_res_lv_normal 5
set int tutorial_spin 3
home
tap dailyGift
wait 1.5
@login_gifts
home
tap spinBtn
wait 1.5
@lucky_spin
tap freeSpinButton
wait 1
@lucky_spin_turning
wait 5
@lucky_spin_prize
home
tap spinBtn
wait 1.5
@lucky_spin_paid
home
tap eventBtn
wait 1.5
@monthly_gifts'
# SCREEN_SHEET_ROUTES names a few of them to draw those again.
read -r -a routes <<<"${SCREEN_SHEET_ROUTES:-start battle lose survival boss garage garage_max tech drones modes unlock bossmode profile signin store shop quests trade chests rewards}"

run_route() {  # route language shape size
  local name="$1" language="$2" shape="$3" size="$4"
  local data="$work/data_${name}_${language}_${shape}"
  local script="$work/${name}_${language}_${shape}.drive"
  mkdir -p "$data"
  # The language is read at start-up: a first short run chooses it in the data folder.
  if [[ "$language" != default ]]; then
    printf 'set plain-text mem_set_lang %s\nset plain-int show_mem_age_child 0\n' "$language" |
      "$drive" --data-dir "$data" --seed 1 --clock "$clock" --size "$size" >/dev/null
  fi
  local body="route_$name"
  while IFS= read -r line; do
    if [[ "$line" == @* ]]; then
      [[ "$line" == @splash || "$line" == @age_question ]] || echo "wait 0"
      echo "shot $out/${line#@}_${language}_${shape}.png"
    else
      echo "$line"
    fi
  done <<<"${!body}" >"$script"
  if ! "$drive" --data-dir "$data" --seed 1 --clock "$clock" --size "$size" "$script" >"$script.log" 2>&1; then
    echo "screen_sheet: $name in $language at $shape failed:" >&2
    grep -v '"ok":true' "$script.log" | head -5 >&2
    return 1
  fi
}

pids=()
for language in "${languages[@]}"; do
  for entry in "${shapes[@]}"; do
    shape="${entry%%|*}" size="${entry##*|}"
    for name in "${routes[@]}"; do
      run_route "$name" "$language" "$shape" "$size" &
      pids+=($!)
      while (($(jobs -rp | wc -l) >= 3)); do wait -n || true; done
    done
  done
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

# A contact sheet per language and shape, the screens in the order the player meets them.
readonly order=(splash age_question home settings ranks modes map level_popup chapters chest hud pause win revive lose
  survival_end boss_end feature_unlock garage garage_skins garage_evolution garage_spin_tank garage_locked garage_max
  drones tech tech_info boss_mode boss_ranking boss_locked profile avatars frames name login login_failed_toast
  sync_failed cloud_choice remove_ads store_sheet store_sheet_sub shop_packs shop_currency shop_cards shop_boosters
  shop_chests quests_daily quests_chest_preview quests_weekly quests_achievements trade chest_shop chest_opening
  chest_reveal chest_haul gift_popup gift_tank gift_sub login_gifts lucky_spin lucky_spin_turning lucky_spin_prize
  lucky_spin_paid monthly_gifts)
for language in "${languages[@]}"; do
  for entry in "${shapes[@]}"; do
    shape="${entry%%|*}"
    files=()
    for screen in "${order[@]}"; do
      f="$out/${screen}_${language}_${shape}.png"
      [[ -f "$f" ]] && files+=(-label "$screen" "$f")
    done
    montage "${files[@]}" -tile 4x -geometry 480x360+6+6 -background '#30364A' -fill white \
      "$out/sheet_${language}_${shape}.png"
  done
done
exit "$status"
