/*
 * Turns skeleton JSON into a SkeletonData, or into an error message that names the source and, for
 * failed checks, the field path. LoadSkeletonData parses the text and gives the root to a Loader,
 * which reads bones, slots, skins and animations in that order, because later sections refer to
 * names and attachments from earlier ones. The checks report through Fail, whose exception ends
 * the whole load, so a partly filled SkeletonData is not handed out. Paths are built alongside the
 * descent into the document and serve those messages.
 */
#include "engine/anim/skeleton_loader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <numeric>
#include <optional>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Thrown inside the loader only; LoadSkeletonData turns it into the returned message.
struct LoadFailure {
  // Empty when the failure concerns the document root; the message then leaves the path out.
  std::string path;
  std::string message;
};

// Being noreturn, it lets callers use a pointer or optional right after the check, and lets Curve
// end without a return.
[[noreturn]] void Fail(std::string path, std::string message) {
  throw LoadFailure{std::move(path), std::move(message)};
}

// The root has an empty path, so its fields come out as "bones" and not ".bones"; deeper down,
// "slots[0]" and "color" give "slots[0].color".
std::string Field(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string Item(const std::string& path, size_t index) { return fmt::format("{}[{}]", path, index); }

void ExpectObject(const Json& value, const std::string& path) {
  if (!value.is_object()) Fail(path, "expected object");
}

void ExpectArray(const Json& value, const std::string& path) {
  if (!value.is_array()) Fail(path, "expected array");
}

// Catches misspelt optional fields, which would otherwise silently fall back to their defaults.
// Callers check that the value is an object first, so the keys seen here are real field names.
void AllowFields(const Json& object, const std::string& path, std::initializer_list<std::string_view> allowed) {
  for (const auto& item : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end()) {
      Fail(Field(path, item.key()), "unknown field");
    }
  }
}

// Points into the parsed document, so the result lives as long as the root. A field present with
// the value null still gives a non-null pointer; callers that accept null test for it themselves.
const Json* Find(const Json& object, const char* key) {
  auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

float ToFloat(const Json& value, const std::string& path) {
  if (!value.is_number()) Fail(path, "expected number");
  // A number such as 1e39 is finite as the parsed double but not as a float, so the range test
  // comes after the conversion.
  const float result = value.get<float>();
  if (!std::isfinite(result)) Fail(path, "number out of range");
  return result;
}

// The fallback covers an absent field. A field that is present but null or of another type fails
// in ToFloat.
float Number(const Json& object, const std::string& path, const char* key, float fallback) {
  const Json* value = Find(object, key);
  return value ? ToFloat(*value, Field(path, key)) : fallback;
}

float RequireNumber(const Json& object, const std::string& path, const char* key) {
  const Json* value = Find(object, key);
  if (!value) Fail(Field(path, key), "missing");
  return ToFloat(*value, Field(path, key));
}

int Integer(const Json& object, const std::string& path, const char* key, int fallback) {
  const Json* value = Find(object, key);
  if (!value) return fallback;
  // A number written as 2.0 is parsed as floating point and is refused here, even though its value
  // is whole.
  if (!value->is_number_integer()) Fail(Field(path, key), "expected integer");
  // Read wide first, so that 3000000000 is reported as out of range instead of changing value in
  // the cast to int.
  const auto wide = value->get<long long>();
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
    Fail(Field(path, key), "integer out of range");
  }
  return static_cast<int>(wide);
}

std::string ToString(const Json& value, const std::string& path) {
  if (!value.is_string()) Fail(path, "expected string");
  return value.get<std::string>();
}

std::string Text(const Json& object, const std::string& path, const char* key, std::string fallback) {
  const Json* value = Find(object, key);
  return value ? ToString(*value, Field(path, key)) : fallback;
}

std::string RequireName(const Json& object, const std::string& path, const char* key) {
  const Json* value = Find(object, key);
  if (!value) Fail(Field(path, key), "missing");
  std::string name = ToString(*value, Field(path, key));
  // An empty name is refused because OptionalName uses the empty string to mean none; an item with
  // that name could not be referred to.
  if (name.empty()) Fail(Field(path, key), "expected a name");
  return name;
}

// A name that may also be null or absent, meaning none.
std::string OptionalName(const Json& object, const std::string& path, const char* key) {
  // Absent, null and "" all end up as the empty string, so callers need a single empty() test for
  // none.
  const Json* value = Find(object, key);
  if (!value || value->is_null()) return {};
  return ToString(*value, Field(path, key));
}

// Accepts both letter cases and gives -1 for anything else, which ToColor tests before combining
// the digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr float kByteMax = 255.0f;

// Accepts a hex string or an array of numbers. The colour starts as all ones, so alpha stays 1
// when a string has six digits or an array three components.
glm::vec4 ToColor(const Json& value, const std::string& path) {
  constexpr const char* kExpected = "expected colour as \"rrggbb\", \"rrggbbaa\" or [r, g, b(, a)] in 0..1";
  glm::vec4 color(1.0f);
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (text.size() != 6 && text.size() != 8) Fail(path, kExpected);
    // Two digits make one channel: "ff8000" gives 255, 128 and 0, which become 1, about 0.502 and
    // 0, with alpha left at 1.
    for (size_t channel = 0; channel < text.size() / 2; ++channel) {
      const int high = HexDigit(text[channel * 2]);
      const int low = HexDigit(text[channel * 2 + 1]);
      if (high < 0 || low < 0) Fail(path, kExpected);
      color[static_cast<glm::length_t>(channel)] = static_cast<float>(high * 16 + low) / kByteMax;
    }
    return color;
  }
  // The size limits also keep the channel index below within the four components of the vector.
  if (!value.is_array() || value.size() < 3 || value.size() > 4) Fail(path, kExpected);
  for (size_t channel = 0; channel < value.size(); ++channel) {
    const float component = ToFloat(value[channel], Item(path, channel));
    if (component < 0.0f || component > 1.0f) Fail(Item(path, channel), "expected a value in 0..1");
    color[static_cast<glm::length_t>(channel)] = component;
  }
  return color;
}

// Without a "curve" field the key eases linearly, the same as naming "linear". The words "linear"
// and "stepped" are matched here before any other name is tried as an ease.
KeyCurve Curve(const Json& key, const std::string& path) {
  const Json* value = Find(key, "curve");
  if (!value) return {};
  const std::string name = ToString(*value, Field(path, "curve"));
  if (name == "linear") return {};
  if (name == "stepped") return {true, EaseKind::Linear};
  if (auto ease = EaseFromName(name)) return {false, *ease};
  Fail(Field(path, "curve"), fmt::format("unknown curve \"{}\" (linear, stepped or an ease such as OutQuad)", name));
}

// Looks names up while a file is read, for messages that say what was not found.
class NameIndex {
 public:
  // Numbers names by how many came before, so the index equals the item's position in the data
  // vector as long as the caller adds one name per element, in order. A duplicate fails the load,
  // as later references to it would be ambiguous.
  int Add(const std::string& name, const std::string& path, std::string_view what) {
    const int index = static_cast<int>(indices.size());
    if (!indices.emplace(name, index).second) Fail(path, fmt::format("duplicate {} \"{}\"", what, name));
    return index;
  }
  // Returns an empty optional instead of failing, so ReadBones can word its own message about
  // parent order. Require is the variant that fails.
  std::optional<int> Find(const std::string& name) const {
    auto found = indices.find(name);
    return found == indices.end() ? std::nullopt : std::optional<int>(found->second);
  }
  int Require(const std::string& name, const std::string& path, std::string_view what) const {
    auto index = Find(name);
    if (!index) Fail(path, fmt::format("unknown {} \"{}\"", what, name));
    return *index;
  }

 private:
  std::map<std::string, int> indices;
};

// Holds the state of one load: the data being built and the names seen so far. The readers append
// to both, so a Loader is meant for a single document.
class Loader {
 public:
  explicit Loader(std::string_view source) { data->name = std::string(source); }

  std::shared_ptr<SkeletonData> Load(const Json& root) {
    ExpectObject(root, "");
    AllowFields(root, "", {"bones", "slots", "skins", "animations"});
    const Json* bones = Find(root, "bones");
    if (!bones) Fail("bones", "missing");
    ReadBones(*bones);
    if (const Json* slots = Find(root, "slots")) ReadSlots(*slots);
    if (const Json* skins = Find(root, "skins")) ReadSkins(*skins);
    // Runs after skins are read, since slots name their attachments before any skin exists. It
    // also runs when "skins" is absent, so a slot that names an attachment then fails the load.
    CheckSetupAttachments();
    if (const Json* animations = Find(root, "animations")) ReadAnimations(*animations);
    // Comes last because the indices store vector positions and the default skin's position, which
    // are final once reading is done.
    data->Index();
    return data;
  }

 private:
  void ReadBones(const Json& bones) {
    const std::string path = "bones";
    ExpectArray(bones, path);
    if (bones.empty()) Fail(path, "expected at least one bone");
    for (size_t i = 0; i < bones.size(); ++i) {
      const std::string at = Item(path, i);
      const Json& json = bones[i];
      ExpectObject(json, at);
      AllowFields(json, at, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
      BoneData& bone = data->bones.emplace_back();
      bone.name = RequireName(json, at, "name");
      // Registering the name before looking up the parent is what makes a bone that names itself
      // findable below.
      bone.index = boneNames.Add(bone.name, Field(at, "name"), "bone");
      const std::string parent = OptionalName(json, at, "parent");
      if (!parent.empty()) {
        auto index = boneNames.Find(parent);
        // Later bones are not registered yet, so they count as unknown, and the second test
        // refuses the bone itself. An accepted parent thus has a smaller index: bone 2 can hang
        // from 0 or 1. This rules out cycles and lets a single forward pass meet parents first.
        if (!index || *index == bone.index) {
          Fail(Field(at, "parent"), fmt::format("unknown bone \"{}\" (parents come before their children)", parent));
        }
        bone.parent = *index;
      }
      bone.x = Number(json, at, "x", 0.0f);
      bone.y = Number(json, at, "y", 0.0f);
      bone.rotation = Number(json, at, "rotation", 0.0f);
      bone.scaleX = Number(json, at, "scaleX", 1.0f);
      bone.scaleY = Number(json, at, "scaleY", 1.0f);
      bone.length = Number(json, at, "length", 0.0f);
    }
  }

  void ReadSlots(const Json& slots) {
    const std::string path = "slots";
    ExpectArray(slots, path);
    for (size_t i = 0; i < slots.size(); ++i) {
      const std::string at = Item(path, i);
      const Json& json = slots[i];
      ExpectObject(json, at);
      AllowFields(json, at, {"name", "bone", "attachment", "color", "blend", "order"});
      SlotData& slot = data->slots.emplace_back();
      slot.name = RequireName(json, at, "name");
      slot.index = slotNames.Add(slot.name, Field(at, "name"), "slot");
      // Needs the bones to be read already; the name is resolved here, so the slot keeps just an
      // index.
      slot.bone = boneNames.Require(RequireName(json, at, "bone"), Field(at, "bone"), "bone");
      slot.attachment = OptionalName(json, at, "attachment");
      if (const Json* color = Find(json, "color")) slot.color = ToColor(*color, Field(at, "color"));
      const std::string blend = Text(json, at, "blend", "normal");
      if (blend == "additive") {
        slot.blend = SlotBlend::Additive;
      } else if (blend != "normal") {
        Fail(Field(at, "blend"), fmt::format("unknown blend \"{}\" (normal or additive)", blend));
      }
      slot.order = Integer(json, at, "order", 0);
    }
    // Starts from file order and sorts the indices, not the slots, so slot.index and the
    // references to it stay valid. The stable sort keeps ties in file order: orders 1, 0, 1, 0
    // give the list 1, 3, 0, 2.
    data->drawOrder.resize(data->slots.size());
    std::iota(data->drawOrder.begin(), data->drawOrder.end(), 0);
    std::stable_sort(data->drawOrder.begin(), data->drawOrder.end(), [this](int a, int b) {
      return data->slots[static_cast<size_t>(a)].order < data->slots[static_cast<size_t>(b)].order;
    });
  }

  void ReadSkins(const Json& skins) {
    const std::string path = "skins";
    ExpectObject(skins, path);
    for (const auto& skinItem : skins.items()) {
      const std::string skinPath = Field(path, skinItem.key());
      ExpectObject(skinItem.value(), skinPath);
      SkinData& skin = data->skins.emplace_back();
      skin.name = skinItem.key();
      // One list per slot, so the index from slotNames is in range below. This relies on ReadSlots
      // having finished; slots the skin does not mention keep an empty list.
      skin.slots.resize(data->slots.size());
      for (const auto& slotItem : skinItem.value().items()) {
        const std::string slotPath = Field(skinPath, slotItem.key());
        const int slot = slotNames.Require(slotItem.key(), slotPath, "slot");
        ExpectObject(slotItem.value(), slotPath);
        for (const auto& attachmentItem : slotItem.value().items()) {
          skin.slots[static_cast<size_t>(slot)].push_back(
              ReadAttachment(attachmentItem.key(), attachmentItem.value(), Field(slotPath, attachmentItem.key())));
        }
      }
    }
  }

  // The type is read before the field check because it decides which fields are allowed: a point
  // with a sprite or a width is refused as having an unknown field.
  Attachment ReadAttachment(const std::string& name, const Json& json, const std::string& at) {
    ExpectObject(json, at);
    Attachment attachment;
    attachment.name = name;
    const std::string type = Text(json, at, "type", "region");
    if (type == "point") {
      attachment.type = AttachmentType::Point;
      AllowFields(json, at, {"type", "x", "y", "rotation"});
    } else if (type == "region") {
      AllowFields(json, at, {"type", "sprite", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
      // A region without a "sprite" field uses its own attachment name as the sprite name.
      attachment.sprite = Text(json, at, "sprite", name);
      attachment.scaleX = Number(json, at, "scaleX", 1.0f);
      attachment.scaleY = Number(json, at, "scaleY", 1.0f);
      attachment.width = RequireNumber(json, at, "width");
      attachment.height = RequireNumber(json, at, "height");
      // Zero is accepted for the size. Mirroring is expressed through a negative scale, which has
      // no such check.
      if (attachment.width < 0.0f) Fail(Field(at, "width"), "expected 0 or more");
      if (attachment.height < 0.0f) Fail(Field(at, "height"), "expected 0 or more");
    } else {
      Fail(Field(at, "type"), fmt::format("unknown attachment type \"{}\" (region or point)", type));
    }
    attachment.x = Number(json, at, "x", 0.0f);
    attachment.y = Number(json, at, "y", 0.0f);
    attachment.rotation = Number(json, at, "rotation", 0.0f);
    // Must follow the reads of position, rotation, scale and size, since RegionCorners uses them
    // all. Changing any of those later would leave the stored corners out of date. Points keep
    // zero corners.
    if (attachment.type == AttachmentType::Region) attachment.corners = RegionCorners(attachment);
    return attachment;
  }

  // True as soon as one skin has the attachment in this slot. A name that passes may therefore
  // still be absent from a particular skin and from the default one.
  bool AnySkinHas(int slot, const std::string& attachment) const {
    return std::any_of(data->skins.begin(), data->skins.end(),
                       [&](const SkinData& skin) { return skin.Find(slot, attachment) != nullptr; });
  }

  void CheckSetupAttachments() const {
    for (const SlotData& slot : data->slots) {
      if (!slot.attachment.empty() && !AnySkinHas(slot.index, slot.attachment)) {
        Fail(Field(Item("slots", static_cast<size_t>(slot.index)), "attachment"),
             fmt::format("no skin has attachment \"{}\" for slot \"{}\"", slot.attachment, slot.name));
      }
    }
  }

  void ReadAnimations(const Json& animations) {
    const std::string path = "animations";
    ExpectObject(animations, path);
    for (const auto& item : animations.items()) {
      const std::string at = Field(path, item.key());
      const Json& json = item.value();
      ExpectObject(json, at);
      AllowFields(json, at, {"duration", "bones", "slots", "drawOrder", "events"});
      AnimationData& animation = data->animations.emplace_back();
      animation.name = item.key();
      // Stays empty when the file gives no duration, which both lifts the upper limit on key times
      // and lets the last key decide the length.
      std::optional<float> duration;
      if (Find(json, "duration")) {
        duration = RequireNumber(json, at, "duration");
        if (*duration < 0.0f) Fail(Field(at, "duration"), "expected 0 or more");
      }
      // One KeyTimes is passed by reference through all four readers, so its latest time spans the
      // bone, slot, draw order and event keys of this animation.
      KeyTimes times{duration, 0.0f};
      if (const Json* bones = Find(json, "bones")) ReadBoneTimelines(animation, *bones, Field(at, "bones"), times);
      if (const Json* slots = Find(json, "slots")) ReadSlotTimelines(animation, *slots, Field(at, "slots"), times);
      if (const Json* order = Find(json, "drawOrder")) ReadDrawOrder(animation, *order, Field(at, "drawOrder"), times);
      if (const Json* events = Find(json, "events")) ReadEvents(animation, *events, Field(at, "events"), times);
      // With no duration given, a last rotation key at 0.8 and a last event at 1.2 give 1.2, and
      // an animation without keys gets 0. A given duration of 2 is kept even if the keys end
      // earlier.
      animation.duration = duration.value_or(times.last);
    }
  }

  // Checks key times against the animation's duration and the previous key of the same list.
  struct KeyTimes {
    std::optional<float> duration;
    float last;  // latest key time in the animation

    // Equal times pass, so two keys may share a moment. A missing time reads as 0, which is in
    // order just while the previous keys are at 0 too: after a key at 0.5 it fails.
    float Read(const Json& key, const std::string& at, float previous) {
      const float time = Number(key, at, "time", 0.0f);
      if (time < 0.0f) Fail(Field(at, "time"), "expected 0 or more");
      if (time < previous) Fail(Field(at, "time"), "keys must be in time order");
      if (duration && time > *duration) {
        Fail(Field(at, "time"), fmt::format("after the animation's duration ({} s)", *duration));
      }
      // Takes the maximum because lists are read one after another, and a later list may end
      // before an earlier one did.
      last = std::max(last, time);
      return time;
    }
  };

  // Reads a list of keys: Fill reads one key's own fields into the key after its time is known.
  template <class Key, class Fill>
  std::vector<Key> ReadKeys(const Json& list, const std::string& path, KeyTimes& times,
                            std::initializer_list<std::string_view> fields, Fill fill) {
    ExpectArray(list, path);
    std::vector<Key> keys;
    // Restarts for each list, so order is enforced within a list and not between lists. Starting
    // at 0 puts no extra limit on the first key, as negative times are refused anyway.
    float previous = 0.0f;
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string at = Item(path, i);
      ExpectObject(list[i], at);
      AllowFields(list[i], at, fields);
      // The reference stays valid through fill because the vector does not grow again until the
      // next round.
      Key& key = keys.emplace_back();
      key.time = times.Read(list[i], at, previous);
      previous = key.time;
      fill(key, list[i], at);
    }
    return keys;
  }

  void ReadBoneTimelines(AnimationData& animation, const Json& bones, const std::string& path, KeyTimes& times) {
    ExpectObject(bones, path);
    for (const auto& item : bones.items()) {
      const std::string at = Field(path, item.key());
      BoneTimeline& timeline = animation.bones.emplace_back();
      // The object's key is the bone's name. An unknown bone fails the load, so the timeline's
      // index fits data->bones.
      timeline.bone = boneNames.Require(item.key(), at, "bone");
      ExpectObject(item.value(), at);
      AllowFields(item.value(), at, {"rotate", "translate", "scale"});
      if (const Json* rotate = Find(item.value(), "rotate")) {
        timeline.rotate = ReadKeys<FloatKey>(*rotate, Field(at, "rotate"), times, {"time", "angle", "curve"},
                                             [](FloatKey& key, const Json& json, const std::string& keyAt) {
                                               key.value = Number(json, keyAt, "angle", 0.0f);
                                               key.curve = Curve(json, keyAt);
                                             });
      }
      if (const Json* translate = Find(item.value(), "translate")) {
        // Translation is added to the setup position, so a missing x or y must read as 0 to leave
        // that axis unchanged.
        timeline.translate = ReadVec2Keys(*translate, Field(at, "translate"), times, 0.0f);
      }
      if (const Json* scale = Find(item.value(), "scale")) {
        // Scale multiplies the setup scale, so the neutral value is 1: a key with just x = 2 gives
        // (2, 1).
        timeline.scale = ReadVec2Keys(*scale, Field(at, "scale"), times, 1.0f);
      }
    }
  }

  // Shared by translation and scale, which differ in the value that stands in for a missing axis.
  // The lambda copies that fallback, and ReadKeys has already set the key's time when it runs.
  std::vector<Vec2Key> ReadVec2Keys(const Json& list, const std::string& path, KeyTimes& times, float fallback) {
    return ReadKeys<Vec2Key>(list, path, times, {"time", "x", "y", "curve"},
                             [fallback](Vec2Key& key, const Json& json, const std::string& keyAt) {
                               key.value =
                                   glm::vec2(Number(json, keyAt, "x", fallback), Number(json, keyAt, "y", fallback));
                               key.curve = Curve(json, keyAt);
                             });
  }

  void ReadSlotTimelines(AnimationData& animation, const Json& slots, const std::string& path, KeyTimes& times) {
    ExpectObject(slots, path);
    for (const auto& item : slots.items()) {
      const std::string at = Field(path, item.key());
      SlotTimeline& timeline = animation.slots.emplace_back();
      timeline.slot = slotNames.Require(item.key(), at, "slot");
      ExpectObject(item.value(), at);
      AllowFields(item.value(), at, {"attachment", "color"});
      if (const Json* attachment = Find(item.value(), "attachment")) {
        const int slot = timeline.slot;
        timeline.attachment = ReadKeys<AttachmentKey>(
            *attachment, Field(at, "attachment"), times, {"time", "name"},
            [this, slot](AttachmentKey& key, const Json& json, const std::string& keyAt) {
              key.name = OptionalName(json, keyAt, "name");
              // An empty name hides the slot and needs no match. Other names are looked up in the
              // skins, so ReadSkins must have run before the animations are read.
              if (!key.name.empty() && !AnySkinHas(slot, key.name)) {
                Fail(Field(keyAt, "name"), fmt::format("no skin has attachment \"{}\" for this slot", key.name));
              }
            });
      }
      if (const Json* color = Find(item.value(), "color")) {
        timeline.color = ReadKeys<ColorKey>(*color, Field(at, "color"), times, {"time", "color", "curve"},
                                            [](ColorKey& key, const Json& json, const std::string& keyAt) {
                                              const Json* value = Find(json, "color");
                                              // Unlike angle or x and y, a colour has no neutral
                                              // default here, because it replaces the setup colour
                                              // instead of adjusting it.
                                              if (!value) Fail(Field(keyAt, "color"), "missing");
                                              key.value = ToColor(*value, Field(keyAt, "color"));
                                              key.curve = Curve(json, keyAt);
                                            });
      }
    }
  }

  void ReadDrawOrder(AnimationData& animation, const Json& list, const std::string& path, KeyTimes& times) {
    const size_t slotCount = data->slots.size();
    animation.drawOrder = ReadKeys<DrawOrderKey>(
        list, path, times, {"time", "order"},
        [this, slotCount](DrawOrderKey& key, const Json& json, const std::string& at) {
          const Json* order = Find(json, "order");
          // Leaves the key's list empty, which stands for a return to the setup order.
          if (!order || order->is_null()) return;
          const std::string orderPath = Field(at, "order");
          ExpectArray(*order, orderPath);
          // Unknown and repeated names fail in the loop, and the count is compared after it, so an
          // accepted list is a full permutation of the slots. With three slots, a list of two
          // fails as "lists 2 of the 3 slots".
          std::vector<bool> listed(slotCount, false);
          for (size_t i = 0; i < order->size(); ++i) {
            const std::string name = ToString((*order)[i], Item(orderPath, i));
            const int slot = slotNames.Require(name, Item(orderPath, i), "slot");
            if (listed[static_cast<size_t>(slot)])
              Fail(Item(orderPath, i), fmt::format("slot \"{}\" listed twice", name));
            listed[static_cast<size_t>(slot)] = true;
            key.order.push_back(slot);
          }
          if (key.order.size() != slotCount) {
            Fail(orderPath, fmt::format("lists {} of the {} slots; list every slot once", key.order.size(), slotCount));
          }
        });
  }

  void ReadEvents(AnimationData& animation, const Json& list, const std::string& path, KeyTimes& times) {
    // Events go through the same key reader as timelines, which gives them time order; events at
    // the same time keep their file order. The name is required, while the payload fields default
    // to 0 and the empty string.
    animation.events = ReadKeys<AnimationEvent>(list, path, times, {"time", "name", "int", "float", "string"},
                                                [](AnimationEvent& event, const Json& json, const std::string& at) {
                                                  event.name = RequireName(json, at, "name");
                                                  event.intValue = Integer(json, at, "int", 0);
                                                  event.floatValue = Number(json, at, "float", 0.0f);
                                                  event.stringValue = Text(json, at, "string", "");
                                                });
  }

  // Shared from the start, so Load can return it without copying the data.
  std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>();
  // Filled in step with data->bones and data->slots, so an index found here is a position in the
  // matching vector.
  NameIndex boneNames;
  NameIndex slotNames;
};

}  // namespace

// Reports bad input through result.error instead of throwing. Two kinds are caught: failed checks
// from the Loader and exceptions from the JSON library, such as syntax errors. Others, such as
// running out of memory, pass through to the caller.
SkeletonLoadResult LoadSkeletonData(std::string_view text, std::string_view source) {
  SkeletonLoadResult result;
  try {
    const Json root = Json::parse(text.begin(), text.end());
    // Assigned after Load returns, so a failure part way leaves result.data as it was constructed.
    result.data = Loader(source).Load(root);
  } catch (const LoadFailure& failure) {
    // For a source "a.json" this reads like "a.json: bones[1].name: missing".
    result.error = failure.path.empty() ? fmt::format("{}: {}", source, failure.message)
                                        : fmt::format("{}: {}: {}", source, failure.path, failure.message);
  } catch (const Json::exception& error) {
    // Drop the library's "[json.exception.parse_error.101] " prefix: the rest says where and what.
    std::string_view message = error.what();
    // Without that marker the message is used whole. The view points into the exception's own
    // text, so it must be formatted into the result before the handler ends.
    if (const size_t end = message.find("] "); end != std::string_view::npos) message.remove_prefix(end + 2);
    result.error = fmt::format("{}: {}", source, message);
  }
  return result;
}

}  // namespace engine
