/*
 * Checks the loader that turns a skeleton's JSON text into SkeletonData, with one rig it must
 * accept and many it must reject. The first test loads a small tank and compares the parsed
 * fields, the defaults filled in for absent ones and the derived values. The others pass in broken
 * text and compare the message, which starts with the source name given by the caller and, for a
 * mistake inside a field, goes on with the path to that field. The tests work on string literals
 * and share no changing state, so they can run in any order.
 */
#include "engine/anim/skeleton_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// What is left out matters as much as what is present: the turret region has no sprite, the
// translate key no y, the scale key no x and Shoot no duration, and the test below checks what the
// loader puts there. Slot indices follow this list (turret 0, hull 1, flash 2), so moving a slot
// changes the expected draw orders.
constexpr std::string_view kTurret = R"({
  "bones": [
    { "name": "hull", "length": 3 },
    { "name": "turret", "parent": "hull", "x": 0.5, "y": 1.25, "rotation": 15, "scaleX": 1.5, "scaleY": 0.5 }
  ],
  "slots": [
    { "name": "turret", "bone": "turret", "attachment": "turret", "order": 2 },
    { "name": "hull", "bone": "hull", "attachment": "hull", "color": [ 0.5, 0.25, 1 ] },
    { "name": "flash", "bone": "turret", "blend": "additive", "color": "ff800040" }
  ],
  "skins": {
    "default": {
      "hull": { "hull": { "sprite": "tank_1/hull", "x": 0.25, "rotation": 90, "scaleX": 2, "width": 3, "height": 1 } },
      "turret": { "turret": { "width": 2, "height": 1 }, "muzzle": { "type": "point", "x": 2, "y": 0.1 } },
      "flash": { "flash": { "width": 1, "height": 1 } }
    }
  },
  "animations": {
    "Shoot": {
      "bones": { "turret": {
        "rotate": [ { "time": 0, "angle": 0, "curve": "OutQuad" }, { "time": 0.1, "angle": -8, "curve": "stepped" },
                    { "time": 0.4, "angle": 0 } ],
        "translate": [ { "time": 0.05, "x": -0.2 } ],
        "scale": [ { "time": 0, "y": 2 } ]
      } },
      "slots": { "flash": { "attachment": [ { "time": 0, "name": "flash" }, { "time": 0.1, "name": null } ],
                            "color": [ { "time": 0, "color": "ffffff" } ] } },
      "drawOrder": [ { "time": 0, "order": [ "flash", "turret", "hull" ] }, { "time": 0.2 } ],
      "events": [ { "time": 0.02, "name": "Fire", "int": 2, "float": 1.5, "string": "big" } ]
    },
    "Idle": { "duration": 2 }
  }
})";

// Values read straight from the text are compared exactly; the region corners, which pass through
// a rotation, get a tolerance.
TEST(SkeletonLoader, ReadsEveryPart) {
  const SkeletonLoadResult result = LoadSkeletonData(kTurret, "tank_1.skel.json");
  // Ends the test on failure, because everything below dereferences result.data.
  ASSERT_TRUE(result) << result.error;
  const SkeletonData& data = *result.data;
  EXPECT_EQ(data.name, "tank_1.skel.json");

  ASSERT_EQ(data.bones.size(), 2u);
  const BoneData& turret = *data.FindBone("turret");
  // A parent is stored as an index into bones, so the hull is 0 here, and a root has -1.
  EXPECT_EQ(turret.parent, 0);
  EXPECT_EQ(turret.x, 0.5f);
  EXPECT_EQ(turret.y, 1.25f);
  EXPECT_EQ(turret.rotation, 15.0f);
  EXPECT_EQ(turret.scaleX, 1.5f);
  EXPECT_EQ(turret.scaleY, 0.5f);
  EXPECT_EQ(data.bones[0].parent, -1);
  EXPECT_EQ(data.bones[0].length, 3.0f);

  // Hull (1) and flash (2) give no order and sort before the turret (0), whose order is 2.
  EXPECT_EQ(data.drawOrder, (std::vector<int>{1, 2, 0})) << "by order, ties in file order";
  const SlotData& hull = *data.FindSlot("hull");
  // A colour array of three numbers gets an alpha of 1.
  EXPECT_EQ(hull.color, glm::vec4(0.5f, 0.25f, 1.0f, 1.0f));
  const SlotData& flash = *data.FindSlot("flash");
  EXPECT_EQ(flash.blend, SlotBlend::Additive);
  // The skin has a region called flash, but the slot names no attachment, so it starts out empty
  // until the Shoot animation sets one.
  EXPECT_EQ(flash.attachment, "");
  // Each hex pair is divided by 255, in the order red, green, blue, alpha: ff, 80, 00, 40 are 255,
  // 128, 0 and 64.
  EXPECT_EQ(flash.color, glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f));

  const SkinData& skin = *data.DefaultSkin();
  const Attachment& hullRegion = *skin.Find(hull.index, "hull");
  EXPECT_EQ(hullRegion.sprite, "tank_1/hull");
  // The width stays as written in the file; the scale of 2 shows up only in the corners.
  EXPECT_EQ(hullRegion.width, 3.0f);
  // Turned 90 degrees and stretched: the 6 x 1 region stands upright around (0.25, 0).
  EXPECT_NEAR(hullRegion.corners[0].x, 0.75f, 1e-5f);
  // Corner 0 begins at (-3, -0.5), half of 6 x 1. The quarter turn makes it (0.5, -3), and the
  // offset then moves x to 0.75.
  EXPECT_NEAR(hullRegion.corners[0].y, -3.0f, 1e-5f);
  EXPECT_EQ(skin.Find(data.FindSlot("turret")->index, "turret")->sprite, "turret");
  const Attachment& muzzle = *skin.Find(data.FindSlot("turret")->index, "muzzle");
  EXPECT_EQ(muzzle.type, AttachmentType::Point);
  EXPECT_EQ(muzzle.y, 0.1f);

  const AnimationData& shoot = *data.FindAnimation("Shoot");
  // The latest key of any timeline counts: the rotate key at 0.4 comes after the draw order key at
  // 0.2 and the attachment key at 0.1.
  EXPECT_EQ(shoot.duration, 0.4f) << "without a duration the last key ends the animation";
  ASSERT_EQ(shoot.bones.size(), 1u);
  const BoneTimeline& keys = shoot.bones[0];
  ASSERT_EQ(keys.rotate.size(), 3u);
  EXPECT_EQ(keys.rotate[0].curve.ease, EaseKind::OutQuad);
  EXPECT_TRUE(keys.rotate[1].curve.stepped);
  EXPECT_EQ(keys.rotate[1].value, -8.0f);
  // A translate component that is absent becomes 0, unlike one of a scale key below.
  EXPECT_EQ(keys.translate[0].value, glm::vec2(-0.2f, 0.0f));
  EXPECT_EQ(keys.scale[0].value, glm::vec2(1.0f, 2.0f)) << "scale keys default to 1";
  ASSERT_EQ(shoot.slots.size(), 1u);
  EXPECT_EQ(shoot.slots[0].attachment[0].name, "flash");
  // A null name is read as the empty string, the same value a slot without an attachment holds.
  EXPECT_EQ(shoot.slots[0].attachment[1].name, "");
  // Slot names are resolved to indices while loading: flash, turret, hull becomes 2, 0, 1.
  EXPECT_EQ(shoot.drawOrder[0].order, (std::vector<int>{2, 0, 1}));
  // A key without an order is accepted and leaves the list empty.
  EXPECT_TRUE(shoot.drawOrder[1].order.empty());
  ASSERT_EQ(shoot.events.size(), 1u);
  EXPECT_EQ(shoot.events[0].name, "Fire");
  EXPECT_EQ(shoot.events[0].intValue, 2);
  EXPECT_EQ(shoot.events[0].floatValue, 1.5f);
  EXPECT_EQ(shoot.events[0].stringValue, "big");
  // Idle has no keys, so its length can come only from the duration field.
  EXPECT_EQ(data.FindAnimation("Idle")->duration, 2.0f);
}

// One rejected input. The error is the text after the source name, which the loop below puts in
// front.
struct ErrorCase {
  const char* json;
  const char* error;
};

// A bone, a slot on it and a region for that slot, for errors further in.
#define RIG                                                                     \
  R"("bones": [ { "name": "root" }, { "name": "Barrel", "parent": "root" } ],)" \
  R"("slots": [ { "name": "gun", "bone": "Barrel", "attachment": "gun" } ],)"   \
  R"("skins": { "default": { "gun": { "gun": { "width": 1, "height": 1 } } } })"

TEST(SkeletonLoader, ErrorsNameTheSourceAndTheField) {
  // Paths join object members with dots and count array elements from zero, so the 2 in [1, 2, 0]
  // is reported at color[1]. An input should hold one mistake, as its single message is compared
  // in full. RIG is just three object members, so the cases that use it add the outer braces and
  // the comma before "animations" themselves.
  const ErrorCase cases[] = {
      {R"([])", "expected object"},
      {R"({})", "bones: missing"},
      {R"({ "bones": [] })", "bones: expected at least one bone"},
      {R"({ "bones": [ { "name": "root", "rotaton": 5 } ] })", "bones[0].rotaton: unknown field"},
      {R"({ "bones": [ { "name": "root", "x": "1" } ] })", "bones[0].x: expected number"},
      {R"({ "bones": [ { "x": 1 } ] })", "bones[0].name: missing"},
      {R"({ "bones": [ { "name": "a" }, { "name": "a" } ] })", "bones[1].name: duplicate bone \"a\""},
      {R"({ "bones": [ { "name": "arm", "parent": "body" }, { "name": "body" } ] })",
       "bones[0].parent: unknown bone \"body\" (parents come before their children)"},
      {R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "hip" } ] })",
       "slots[0].bone: unknown bone \"hip\""},
      {R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "root", "blend": "screen" } ] })",
       "slots[0].blend: unknown blend \"screen\" (normal or additive)"},
      {R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "root", "color": "12345" } ] })",
       "slots[0].color: expected colour as \"rrggbb\", \"rrggbbaa\" or [r, g, b(, a)] in 0..1"},
      {R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "root", "color": [1, 2, 0] } ] })",
       "slots[0].color[1]: expected a value in 0..1"},
      {R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "root", "attachment": "body" } ] })",
       "slots[0].attachment: no skin has attachment \"body\" for slot \"s\""},
      {R"({ "bones": [ { "name": "root" } ], "skins": { "default": { "Turret": {} } } })",
       "skins.default.Turret: unknown slot \"Turret\""},
      {R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "root" } ],
            "skins": { "default": { "s": { "body": { "width": 1 } } } } })",
       "skins.default.s.body.height: missing"},
      {R"({ "bones": [ { "name": "root" } ], "slots": [ { "name": "s", "bone": "root" } ],
            "skins": { "default": { "s": { "tip": { "type": "point", "width": 1 } } } } })",
       "skins.default.s.tip.width: unknown field"},
      {"{" RIG R"(, "animations": { "Shoot": { "bones": { "Barrel": { "rotate": [
            { "time": 0 }, { "time": 0.1 }, { "time": "0.2" } ] } } } } })",
       "animations.Shoot.bones.Barrel.rotate[2].time: expected number"},
      {"{" RIG R"(, "animations": { "Shoot": { "bones": { "Barrel": { "rotate": [
            { "time": 0.2 }, { "time": 0.1 } ] } } } } })",
       "animations.Shoot.bones.Barrel.rotate[1].time: keys must be in time order"},
      {"{" RIG R"(, "animations": { "Shoot": { "duration": 0.5, "bones": { "Barrel": { "translate": [
            { "time": 0.75 } ] } } } } })",
       "animations.Shoot.bones.Barrel.translate[0].time: after the animation's duration (0.5 s)"},
      {"{" RIG R"(, "animations": { "Shoot": { "bones": { "Barrel": { "scale": [
            { "time": 0, "curve": "OutQuadratic" } ] } } } } })",
       "animations.Shoot.bones.Barrel.scale[0].curve: unknown curve \"OutQuadratic\" (linear, stepped or an ease such "
       "as "
       "OutQuad)"},
      {"{" RIG R"(, "animations": { "Shoot": { "bones": { "Turret": {} } } } })",
       "animations.Shoot.bones.Turret: unknown bone \"Turret\""},
      {"{" RIG R"(, "animations": { "Shoot": { "slots": { "gun": { "attachment": [ { "name": "flash" } ] } } } } })",
       "animations.Shoot.slots.gun.attachment[0].name: no skin has attachment \"flash\" for this slot"},
      {"{" RIG R"(, "animations": { "Shoot": { "drawOrder": [ { "order": [ "gun", "gun" ] } ] } } })",
       "animations.Shoot.drawOrder[0].order[1]: slot \"gun\" listed twice"},
      {"{" RIG R"(, "animations": { "Shoot": { "events": [ { "time": 0.1, "int": 1.5, "name": "Fire" } ] } } })",
       "animations.Shoot.events[0].int: expected integer"},
      {"{" RIG R"(, "animations": { "Shoot": { "events": [ { "time": 0.1 } ] } } })",
       "animations.Shoot.events[0].name: missing"},
  };
  for (const ErrorCase& c : cases) {
    const SkeletonLoadResult result = LoadSkeletonData(c.json, "tank_1.skel.json");
    // EXPECT keeps the loop going after a failed case, and the streamed JSON tells which one it
    // was.
    EXPECT_FALSE(result) << c.json;
    EXPECT_EQ(result.error, std::string("tank_1.skel.json: ") + c.error);
  }
}

TEST(SkeletonLoader, SyntaxErrorsSayWhere) {
  // The array opened on the second line is closed by a brace, so parsing stops there. The check
  // ends at the word "column", which leaves the number and the parser's own wording free to
  // change.
  const SkeletonLoadResult result = LoadSkeletonData("{\n  \"bones\": [ }", "tank_1.skel.json");
  EXPECT_FALSE(result);
  EXPECT_THAT(result.error, ::testing::StartsWith("tank_1.skel.json: parse error at line 2, column"));
}

}  // namespace
}  // namespace engine
