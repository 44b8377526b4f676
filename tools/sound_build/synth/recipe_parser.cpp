/*
 * Checks recipe JSON and builds a Recipe from it, working from the top level down to tracks and
 * song entries. The order matters for music: the tempo is read before the instruments, the
 * instruments before the patterns and the patterns before the song list, because later steps use
 * the earlier results. Names in the JSON become indices into the Song's vectors along the way.
 * Problems go through Fail with the path of the field, and ParseRecipe turns a RecipeError into
 * the error text, so a half-filled Recipe does not reach the caller.
 */
#include "synth/recipe_parser.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "synth/json_reader.h"
#include "synth/notes.h"
#include "synth/voice_parser.h"

namespace soundbuild {
namespace {

constexpr float kLongestSound = 600.0f;  // seconds
constexpr float kBeatSlack = 0.0001f;    // beats: rounding in fractions like 1/3 is not a fault

// A single string counts as a list of one line. An empty list passes and yields no lines.
std::vector<std::string> LinesOf(const Json& value, const std::string& path) {
  if (value.is_string()) return {value.get<std::string>()};
  if (!value.is_array()) Fail(path, "expected a string or a list of strings");
  std::vector<std::string> lines;
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_string()) Fail(IndexPath(path, i), "expected a string");
    lines.push_back(value[i].get<std::string>());
  }
  return lines;
}

// The recipe's kind must be set before this call, because the channel default depends on it: 2 for
// music, 1 for an effect.
void ParseCommon(ObjectReader& reader, Recipe& recipe) {
  reader.Text("about", "");
  recipe.seed = static_cast<std::uint64_t>(reader.Integer("seed", 1, 0, 2147483647));
  recipe.channels = reader.Integer("channels", recipe.kind == RecipeKind::Music ? 2 : 1, 1, 2);
  recipe.peak = reader.Number("peak", recipe.peak, 0.01f, 1.0f);
}

void ParseEffectRecipe(ObjectReader& reader, Recipe& recipe) {
  ParseContext context;
  const Json& voices = reader.Required("voices");
  if (!voices.is_array() || voices.empty()) Fail(reader.PathOf("voices"), "expected a list of one or more voices");
  for (size_t i = 0; i < voices.size(); ++i)
    recipe.voices.push_back(ParseLayer(voices[i], IndexPath(reader.PathOf("voices"), i), context));
  if (reader.Has("length")) recipe.length = reader.Number("length", 1.0f, 0.01f, kLongestSound);
  if (const Json* loop = reader.Get("loop")) {
    if (loop->is_boolean()) {
      recipe.loop = loop->get<bool>();
    } else {
      ObjectReader loopReader(*loop, reader.PathOf("loop"));
      recipe.loop = true;
      recipe.crossfade = loopReader.Number("crossfade", recipe.crossfade, 0.0f, 2.0f);
      loopReader.Finish();
    }
    // A loop given as true or as an object needs a length; "loop": false needs none. This check
    // must come before the next one, which dereferences the length.
    if (recipe.loop && !recipe.length) Fail(reader.PathOf("length"), "missing: a loop needs its length in seconds");
    // This covers the default crossfade too: with 0.05 seconds, a loop of 0.1 seconds or less is
    // rejected.
    if (recipe.loop && recipe.crossfade >= *recipe.length * 0.5f)
      Fail(JoinPath(reader.PathOf("loop"), "crossfade"), "must be shorter than half the loop");
  }
  if (const Json* effects = reader.Get("effects"))
    recipe.effects = ParseEffects(*effects, reader.PathOf("effects"), context);
}

Instrument ParseInstrument(const Json& value, const std::string& path, const ParseContext& context) {
  ObjectReader reader(value, path);
  Instrument instrument;
  const Json& layers = reader.Required("layers");
  if (!layers.is_array() || layers.empty()) Fail(reader.PathOf("layers"), "expected a list of one or more layers");
  for (size_t i = 0; i < layers.size(); ++i)
    instrument.layers.push_back(ParseLayer(layers[i], IndexPath(reader.PathOf("layers"), i), context));
  if (const Json* effects = reader.Get("effects"))
    instrument.effects = ParseEffects(*effects, reader.PathOf("effects"), context);
  instrument.volume = reader.Number("volume", 1.0f, 0.0f, 4.0f);
  instrument.pan = reader.Number("pan", 0.0f, -1.0f, 1.0f);
  instrument.gate = reader.Number("gate", instrument.gate, 0.01f, 1.0f);
  instrument.send = reader.Number("send", 0.0f, 0.0f, 1.0f);
  reader.Finish();
  return instrument;
}

// True if some layer has neither its own pitch nor a noise wave, and so depends on the note for
// its pitch. One such layer is enough to make a drum track name a note.
bool NeedsNote(const Instrument& instrument) {
  return std::any_of(instrument.layers.begin(), instrument.layers.end(),
                     [](const LayerParams& layer) { return !layer.pitch && !IsNoise(layer.wave); });
}

// Fills a track from either note lines or hit lines and sets `beats` to its full length, repeats
// included, which ParsePattern checks against the pattern. The instruments must already be in the
// song, since the track stores an index and its check looks at the instrument's layers.
Track ParseTrack(const Json& value, const std::string& path, const Song& song,
                 const std::map<std::string, int>& instruments, float& beats) {
  ObjectReader reader(value, path);
  Track track;
  std::string name = reader.Text("instrument", "");
  auto found = instruments.find(name);
  if (name.empty()) Fail(reader.PathOf("instrument"), "missing");
  if (found == instruments.end()) Fail(reader.PathOf("instrument"), fmt::format("no instrument is named '{}'", name));
  track.instrument = found->second;
  track.volume = reader.Number("volume", 1.0f, 0.0f, 4.0f);
  bool hits = reader.Has("hits");
  // Equal answers mean that both fields are present or both are missing; either way the track is
  // rejected.
  if (hits == reader.Has("notes")) Fail(reader.PathOf("notes"), "a track has either notes or hits");
  std::string field = hits ? "hits" : "notes";
  float step = reader.Number("step", hits ? 0.25f : 1.0f, 0.001f, 64.0f);
  std::optional<float> note;
  if (const Json* noteValue = reader.Get("note")) {
    if (!hits) Fail(reader.PathOf("note"), "only hits take a fixed note; notes name their own");
    // The condition also stores the parsed note, which the NeedsNote check and ParseStepLine use
    // below.
    if (!noteValue->is_string() || !(note = ParseNoteName(noteValue->get<std::string>())))
      Fail(reader.PathOf("note"), "expected a note name like C4, F#3 or Bb2");
  }
  if (hits && !note && NeedsNote(song.instruments[track.instrument]))
    Fail(reader.PathOf("note"), fmt::format("missing: instrument '{}' has a layer without a pitch", name));
  int repeat = reader.Integer("repeat", 1, 1, 256);
  std::vector<std::string> lines = LinesOf(reader.Required(field), reader.PathOf(field));
  beats = 0.0f;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string linePath = lines.size() > 1 ? IndexPath(reader.PathOf(field), i) : reader.PathOf(field);
    try {
      // Each line starts at the beat where the one before it ended, so the lines join into one
      // sequence.
      beats = hits ? ParseStepLine(lines[i], beats, step, note, track.events)
                   : ParseNoteLine(lines[i], beats, step, track.events);
    } catch (const NoteError& error) {
      Fail(linePath, error.what());
    }
  }
  // The count is fixed before copying because the vector grows in the loop. With 4 beats of lines
  // and a repeat of 3, the copies are shifted by 4 and 8 beats, and `beats` becomes 12 afterwards;
  // scaling it earlier would shift the copies too far.
  size_t once = track.events.size();
  for (int r = 1; r < repeat; ++r) {
    for (size_t i = 0; i < once; ++i) {
      NoteEvent event = track.events[i];
      event.beat += beats * static_cast<float>(r);
      track.events.push_back(event);
    }
  }
  beats *= static_cast<float>(repeat);
  reader.Finish();
  return track;
}

Pattern ParsePattern(const Json& value, const std::string& path, const Song& song,
                     const std::map<std::string, int>& instruments) {
  ObjectReader reader(value, path);
  Pattern pattern;
  const Json& tracks = reader.Required("tracks");
  if (!tracks.is_array() || tracks.empty()) Fail(reader.PathOf("tracks"), "expected a list of one or more tracks");
  float longest = 0.0f;
  std::vector<float> trackBeats;
  for (size_t i = 0; i < tracks.size(); ++i) {
    float beats = 0.0f;
    pattern.tracks.push_back(ParseTrack(tracks[i], IndexPath(reader.PathOf("tracks"), i), song, instruments, beats));
    trackBeats.push_back(beats);
    longest = std::max(longest, beats);
  }
  // The default is the longest track, so all tracks are parsed before this is read. A given value
  // may be larger but not smaller, apart from the slack.
  pattern.beats = reader.Number("beats", longest, 0.25f, 1024.0f);
  for (size_t i = 0; i < trackBeats.size(); ++i)
    if (trackBeats[i] > pattern.beats + kBeatSlack)
      Fail(IndexPath(reader.PathOf("tracks"), i),
           fmt::format("runs {} beats, longer than the pattern's {}", trackBeats[i], pattern.beats));
  reader.Finish();
  return pattern;
}

void ParseMusicRecipe(ObjectReader& reader, Recipe& recipe) {
  Song& song = recipe.song;
  ParseContext context{true, 120.0f};
  song.tempo = reader.Number("tempo", song.tempo, 20.0f, 400.0f);
  if (!reader.Has("tempo")) Fail(reader.PathOf("tempo"), "missing: beats a minute");
  // The instruments and effects below are parsed with this context, so the song's tempo has to
  // replace the 120 first.
  context.tempo = song.tempo;

  std::map<std::string, int> instruments;
  ObjectReader instrumentReader(reader.Required("instruments"), reader.PathOf("instruments"));
  for (const auto& [name, value] : reader.Required("instruments").items()) {
    instrumentReader.Get(name);
    song.instruments.push_back(ParseInstrument(value, instrumentReader.PathOf(name), context));
    song.instruments.back().name = name;
    // The index is taken after push_back, so the first instrument gets 0. Tracks store these
    // indices, so the order of the song's instruments must not change afterwards.
    instruments[name] = static_cast<int>(song.instruments.size()) - 1;
  }

  std::map<std::string, int> patterns;
  ObjectReader patternReader(reader.Required("patterns"), reader.PathOf("patterns"));
  for (const auto& [name, value] : reader.Required("patterns").items()) {
    patternReader.Get(name);
    song.patterns.push_back(ParsePattern(value, patternReader.PathOf(name), song, instruments));
    song.patterns.back().name = name;
    patterns[name] = static_cast<int>(song.patterns.size()) - 1;
  }

  const Json& order = reader.Required("song");
  std::string orderPath = reader.PathOf("song");
  if (!order.is_array() || order.empty()) Fail(orderPath, "expected a list of pattern names");
  std::vector<int> firstPass;  // where each written entry starts after repeats are spread out
  for (size_t i = 0; i < order.size(); ++i) {
    std::string entryPath = IndexPath(orderPath, i);
    SongEntry entry;
    std::string name;
    int repeat = 1;
    if (order[i].is_string()) {
      name = order[i].get<std::string>();
    } else {
      ObjectReader entryReader(order[i], entryPath);
      name = entryReader.Text("pattern", "");
      entry.transpose = entryReader.Number("transpose", 0.0f, -24.0f, 24.0f);
      repeat = entryReader.Integer("repeat", 1, 1, 64);
      entryReader.Finish();
      // From here an unknown name is reported at the entry's pattern field rather than at the
      // entry.
      entryPath = JoinPath(entryPath, "pattern");
    }
    auto found = patterns.find(name);
    if (found == patterns.end()) Fail(entryPath, fmt::format("no pattern is named '{}'", name));
    entry.pattern = found->second;
    // Recorded before the repeats are added. For A, then B with a repeat of 3, then A, the starts
    // are 0, 1 and 4, and the song's order has five entries.
    firstPass.push_back(static_cast<int>(song.order.size()));
    for (int r = 0; r < repeat; ++r) song.order.push_back(entry);
  }

  if (const Json* loop = reader.Get("loop")) {
    if (loop->is_boolean()) {
      if (loop->get<bool>()) song.loopFrom = 0;
    } else {
      ObjectReader loopReader(*loop, reader.PathOf("loop"));
      // This counts entries as written in the JSON, while loopFrom counts them after repeats;
      // firstPass converts between the two. In the example above, 2 becomes 4.
      int from = loopReader.Integer("from", 0, 0, static_cast<int>(order.size()) - 1);
      song.loopFrom = firstPass[from];
      loopReader.Finish();
    }
  }
  if (const Json* send = reader.Get("send")) song.send = ParseEffects(*send, reader.PathOf("send"), context);
  if (const Json* effects = reader.Get("effects"))
    recipe.effects = ParseEffects(*effects, reader.PathOf("effects"), context);
}

}  // namespace

// Returns either a recipe or an error, not both: the recipe is built in a local and moved into the
// result only after the reader's Finish has passed.
ParseResult ParseRecipe(std::string_view text, const std::string& file) {
  ParseResult result;
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::parse_error& error) {
    std::string message = error.what();
    // The JSON library puts a bracketed exception id before its message; only the text after it is
    // kept.
    if (auto bracket = message.find("] "); bracket != std::string::npos) message = message.substr(bracket + 2);
    result.error = fmt::format("{}: not valid JSON: {}", file, message);
    return result;
  }
  try {
    ObjectReader reader(json, "");
    Recipe recipe;
    std::string kind = reader.Text("kind", "effect");
    if (kind == "music")
      recipe.kind = RecipeKind::Music;
    else if (kind != "effect")
      Fail("kind", fmt::format("'{}' is not effect or music", kind));
    ParseCommon(reader, recipe);
    if (recipe.kind == RecipeKind::Music)
      ParseMusicRecipe(reader, recipe);
    else
      ParseEffectRecipe(reader, recipe);
    reader.Finish();
    result.recipe = std::move(recipe);
  } catch (const RecipeError& error) {
    result.error = fmt::format("{}: {}", file, error.what());
  }
  return result;
}

}  // namespace soundbuild
