// Every shipped template, layout and rig loads, and names only sprites, sounds, objects and text
// keys that exist. The check itself is shown to catch each kind of fault on a small broken fixture.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/player/player_controller.h"
#include "core/unit/base_tank.h"
#include "data/catalogue/item_data.h"
#include "data/hub/data_manager.h"
#include "data/lang/mutil_language.h"
#include "data/roster/player_tank.h"
#include "engine/anim/skeleton_data.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/core/assets.h"
#include "engine/core/component_types.h"
#include "engine/core/template.h"
#include "engine/drawing/skeleton_animation.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/text/text_key.h"
#include "test_assets.h"
#include "weapons/self_destruct_attacks.h"

namespace shipped_test {

// Probes for the broken fixture: a component with a sound field and one with a reference.
class SoundProbe : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("clip", clip); }
  engine::SoundClip clip;
};
class LinkProbe : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("target", target); }
  engine::Ref<engine::Object> target;
};
ENGINE_COMPONENT(SoundProbe);
ENGINE_COMPONENT(LinkProbe);

}  // namespace shipped_test

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

/// A shipped unit template whose root is a tank (the player's, a foe or a boss), with its rig's data
/// when it has one.
struct ShippedTank {
  std::string path;
  std::shared_ptr<engine::Template> unit;
  const BaseTank* tank = nullptr;
  std::shared_ptr<const engine::SkeletonData> rig;  // none when the tank has no loaded skeleton
};

/// Calls `visit` with every unit template under Units/ that is a tank.
template <typename Visit>
void ForEachShippedTank(Visit&& visit) {
  for (const std::string& name : engine::Assets::ListFolder("templates/Units", ".json")) {
    ShippedTank shipped;
    shipped.path = "Units/" + name;
    shipped.unit = engine::Assets::Load<engine::Template>(shipped.path);
    shipped.tank = shipped.unit && shipped.unit->Root() ? shipped.unit->Root()->GetComponent<BaseTank>() : nullptr;
    if (!shipped.tank) continue;
    const engine::SkeletonAnimation* animation = shipped.tank->skeletonAnimation.Get();
    if (const auto skeleton = animation ? animation->skeleton.Get() : nullptr) shipped.rig = skeleton->data;
    visit(shipped);
  }
}

// The game's dictionary in its default language, as the program installs it (the data hub takes its
// local texts from the same load, so it is there as in the game).
struct ShippedAssets : ::testing::Test {
  engine::Scene scene;
  void SetUp() override {
    engine::Assets::SetRoots(test_assets::GameRoots());
    scene.CreateObject("DataManager")->AddComponent<DataManager>();
    MutilLanguage::Reset();
    MutilLanguage::Instance()->initRes();
    engine::Texts::SetLookup(&MutilLanguage::TextOfKey);
  }
  void TearDown() override {
    engine::Texts::SetLookup({});
    MutilLanguage::Reset();
    engine::Assets::SetRoots({});
  }
};

TEST_F(ShippedAssets, EveryTemplateAndLayoutLoads) {
  const std::vector<std::string> errors = engine::CheckAllTemplates();
  EXPECT_TRUE(errors.empty()) << Joined(errors);
  EXPECT_FALSE(engine::Assets::ListFolder("templates", ".json").empty());
}

TEST_F(ShippedAssets, EveryRigLoadsAndItsSpritesExist) {
  const auto rigs = engine::Assets::ListFolder("skeletons", ".json");
  ASSERT_FALSE(rigs.empty());
  std::vector<std::string> missing;
  for (const std::string& rig : rigs) {
    auto skeleton = engine::Assets::Load<engine::SkeletonAsset>(rig);
    if (!skeleton || !skeleton->data) {
      missing.push_back(rig + ": does not load");
      continue;
    }
    for (const auto& skin : skeleton->data->skins) {
      for (const auto& slot : skin.slots) {
        for (const auto& attachment : slot) {
          if (!attachment.sprite.empty() && !engine::Assets::Exists<engine::SpriteAsset>(attachment.sprite))
            missing.push_back(rig + ": skin " + skin.name + ": no sprite " + attachment.sprite);
        }
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << Joined(missing);
}

// A skill that fires by event fires on its clip's "Shoot"; one that fires at once would fire a
// second time on such an event. So a clip carries the event exactly when its skill fires by it.
TEST_F(ShippedAssets, OnlyClipsOfSkillsThatFireByEventCarryTheShootEvent) {
  std::vector<std::string> wrong;
  size_t skills = 0;
  ForEachShippedTank([&](const ShippedTank& shipped) {
    if (!shipped.rig) return;
    const BaseTank* tank = shipped.tank;
    for (const auto* list : {&tank->skillCf, &tank->subSkillCf, &tank->specialSkillConfig}) {
      for (const SkillConfig& skill : *list) {
        if (skill.animationName.empty()) continue;
        ++skills;
        // A unit with several bodies (the turtle's forms) plays each clip on the rig that has it.
        const engine::AnimationData* clip = shipped.rig->FindAnimation(skill.animationName);
        for (const engine::SkeletonAnimation* body :
             shipped.unit->Root()->GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
          const auto data = body->skeleton.Get();
          if (clip || !data || !data->data) continue;
          clip = data->data->FindAnimation(skill.animationName);
        }
        bool shoots = false;
        for (const auto& event : clip ? clip->events : std::vector<engine::AnimationEvent>{})
          shoots = shoots || event.name == "Shoot" || event.name == "shoot";
        if (shoots != skill.isAttackByEvent)
          wrong.push_back(shipped.path + ": clip " + skill.animationName +
                          (shoots ? " shoots but" : " has no Shoot event but") + " the skill " +
                          (skill.isAttackByEvent ? "waits for one" : "fires at once"));
      }
    }
  });
  EXPECT_GT(skills, 10u);  // the player's tank, the foes and the bosses
  EXPECT_TRUE(wrong.empty()) << Joined(wrong);
}

// A clip on a track is cut when another clip starts on it. The ordinary attack keeps starting its
// clip while the special skill's plays, so a special skill that waits for its clip's "Shoot" event
// needs a track that no ordinary attack uses, or the event may never come.
TEST_F(ShippedAssets, ASpecialSkillThatFiresByEventPlaysOnATrackOfItsOwn) {
  std::vector<std::string> wrong;
  size_t specials = 0;
  ForEachShippedTank([&](const ShippedTank& shipped) {
    const BaseTank* tank = shipped.tank;
    for (const SkillConfig& special : tank->specialSkillConfig) {
      if (special.animationName.empty() || !special.isAttackByEvent) continue;
      ++specials;
      for (const auto* list : {&tank->skillCf, &tank->subSkillCf}) {
        for (const SkillConfig& ordinary : *list) {
          if (!ordinary.animationName.empty() && ordinary.trackIndex == special.trackIndex)
            wrong.push_back(shipped.path + ": " + ordinary.animationName + " cuts " + special.animationName +
                            " on track " + std::to_string(special.trackIndex));
        }
      }
    }
  });
  EXPECT_GT(specials, 5u);  // the roster's specials from rarity B up
  EXPECT_TRUE(wrong.empty()) << Joined(wrong);
}

// A gate opens on a track of its own while the attacks go on. Its clip must exist, must carry the
// moment the gate stands open, and must not carry "Shoot", which would fire the attack chosen last.
TEST_F(ShippedAssets, EveryGateClipOpensAndFiresNothing) {
  std::vector<std::string> wrong;
  size_t gates = 0;
  ForEachShippedTank([&](const ShippedTank& shipped) {
    if (!shipped.rig) return;
    for (const SuicideTankAttack* gate : shipped.unit->Root()->GetComponentsInChildren<SuicideTankAttack>(true)) {
      if (gate->gateClip.empty()) continue;
      ++gates;
      const engine::AnimationData* clip = shipped.rig->FindAnimation(gate->gateClip);
      bool opens = false, shoots = false;
      for (const auto& event : clip ? clip->events : std::vector<engine::AnimationEvent>{}) {
        opens = opens || event.name == "Open";
        shoots = shoots || event.name == "Shoot" || event.name == "shoot";
      }
      if (!clip) wrong.push_back(shipped.path + ": no clip " + gate->gateClip);
      if (clip && (!opens || shoots))
        wrong.push_back(shipped.path + ": " + gate->gateClip + (shoots ? " shoots" : " never opens"));
      for (const SkillConfig& skill : shipped.tank->skillCf) {
        if (skill.animationName == gate->gateClip) wrong.push_back(shipped.path + ": an attack plays the gate's clip");
      }
    }
  });
  EXPECT_EQ(gates, 4u);  // the fortress's gate, Gearfang's hatch and the bays of Gloomtrack and Smogtitan
  EXPECT_TRUE(wrong.empty()) << Joined(wrong);
}

// In commander mode the autopilot looks for foes in each tank's detection box; a tank without
// one would never find a target, and its card needs the numbers the deck and the spawn use.
TEST_F(ShippedAssets, EveryRosterTankHasACommanderDetectionBoxAndCardNumbers) {
  const auto& roster = PlayerTank::Hub().playerTank;
  ASSERT_FALSE(roster.empty());
  std::vector<std::string> wrong;
  for (size_t i = 0; i < roster.size(); ++i) {
    const std::string& path = roster[i].prefabTankDir;
    auto unit = engine::Assets::Load<engine::Template>(path);
    const PlayerController* tank = unit && unit->Root() ? unit->Root()->GetComponent<PlayerController>() : nullptr;
    if (!tank) {
      wrong.push_back(path + ": no player tank");
      continue;
    }
    if (!(tank->boundDetect().x > 0.0f && tank->boundDetect().y > 0.0f)) wrong.push_back(path + ": no detection box");
    if (tank->offsetPivot().x <= 0.0f) wrong.push_back(path + ": its detection box is not ahead of it");
    const auto& card = roster[i].statsCM;
    if (!(card.timeSpawnTank > 0.0f && card.manaSpawn > 0 && card.rateHp > 0.0f && card.rateDamage > 0.0f))
      wrong.push_back(roster[i].keyData + ": commander card numbers missing");
  }
  EXPECT_TRUE(wrong.empty()) << Joined(wrong);
}

TEST_F(ShippedAssets, EverySoundRecipeWasBuilt) {
  std::vector<std::string> missing;
  for (const std::string& recipe : engine::Assets::ListFolder("sound", ".json")) {
    if (!engine::SoundClip::Exists("sound/" + recipe)) missing.push_back(recipe);
  }
  EXPECT_TRUE(missing.empty()) << Joined(missing);
}

TEST(ShippedAssetsCheck, NamesTheFileAndFieldOfAMissingSpriteSoundAndReference) {
  engine::Assets::SetRoots({test_assets::Built(), std::filesystem::path(TREADLINE_TEST_DATA) / "broken_assets"});
  const std::string errors = Joined(engine::CheckAllTemplates());
  engine::Assets::SetRoots({});
  EXPECT_NE(errors.find("Broken.json: Broken/Look.SpriteRenderer.sprite: no sprite \"tank_1/no_such_part\""),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("Broken/Voice.SoundProbe.clip: no sound \"sound/no_such_sound\""), std::string::npos) << errors;
  EXPECT_NE(errors.find("Broken/Link.LinkProbe.target: no object @Nowhere in this template"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("Broken/Caption.Text.key: no text key \"no_such_text\""), std::string::npos) << errors;
}

}  // namespace

namespace {

TEST_F(ShippedAssets, EveryRewardKindInTheCatalogueHasAnIconThatExists) {
  std::vector<std::string> missing;
  for (const GiftData& gift : ItemData::Hub().allGift) {
    if (!engine::Assets::Exists<engine::SpriteAsset>(gift.icon)) missing.push_back(gift.icon);
  }
  EXPECT_FALSE(ItemData::Hub().allGift.empty());
  EXPECT_TRUE(missing.empty()) << Joined(missing);
}

TEST_F(ShippedAssets, EveryRarityHasItsCardFrame) {
  for (int rality = -1; rality <= 6; ++rality) {
    EXPECT_TRUE(engine::Assets::Exists<engine::SpriteAsset>(DataManager::GetFrameCard(rality))) << rality;
  }
}

TEST_F(ShippedAssets, TheHubTakesItsLocalTextsFromTheShippedLanguage) {
  const auto& local = DataManager::Instance()->dicLocalLang();
  ASSERT_TRUE(local.count("event_fill"));
  EXPECT_EQ(local.at("event_fill"), "Fuel Drive");
}

}  // namespace
