/*
 * Turns JSON into the curves, envelopes, filters, effects and layers that the renderer plays,
 * checking ranges and combinations on the way. ParseLayer is the widest entry point and hands
 * nested objects to the other parsers; ParseEffects does the same for a list. Each nested object
 * gets its own reader and path, so a message can name the exact place. Reading goes through Fail
 * on bad input, and the code after a Fail relies on it not returning. Finish comes once an
 * object's keys have been read.
 */
#include "synth/voice_parser.h"

#include <fmt/format.h>

#include "synth/notes.h"
#include "synth/voice.h"

namespace soundbuild {
namespace {

// Half of a 44.1 kHz sample rate, the highest frequency such a sound can hold. Rates for crush and
// held noise may go up to twice this, the sample rate itself.
constexpr float kHighestHertz = 22050.0f;
constexpr float kLongestSeconds = 600.0f;
constexpr float kLongestEnvelope = 30.0f;  // seconds for one envelope stage
constexpr float kWidestBend = 96.0f;       // semitones
constexpr float kLoudest = 4.0f;           // volumes above 1 boost; the mix is normalised anyway

// Reads one value of a curve. Only Hertz curves take strings: A4 is MIDI note 69 and becomes 440
// Hz. In a Plain curve a string fails the number check below.
float CurveValue(const Json& value, const std::string& path, CurveUnit unit, float min, float max) {
  if (unit == CurveUnit::Hertz && value.is_string()) {
    auto note = ParseNoteName(value.get<std::string>());
    if (!note) Fail(path, fmt::format("{} is not a note name like C4, F#3 or Bb2", value.dump()));
    return MidiToHertz(*note);
  }
  if (!value.is_number())
    Fail(path, unit == CurveUnit::Hertz ? "expected a number of Hz or a note name" : "expected a number");
  return NumberValue(value, path, min, max);
}

CurveShape ParseShape(ObjectReader& reader, CurveUnit unit) {
  // Pitch is heard in ratios, so Hertz curves ease exponentially unless told otherwise.
  std::string shape = reader.Text("shape", unit == CurveUnit::Hertz ? "exp" : "linear");
  if (shape == "linear") return CurveShape::Linear;
  if (shape == "exp") return CurveShape::Exp;
  if (shape == "decay") return CurveShape::Decay;
  Fail(reader.PathOf("shape"), fmt::format("'{}' is not one of linear, exp, decay", shape));
}

// The caller sets the depth limit in its own unit: 12 for vibrato, 1 for tremolo, 10 for a filter.
// A negative depth is accepted and turns the swing upside down. Without a depth it stays 0.
Lfo ParseLfo(const Json& value, const std::string& path, float maxDepth) {
  ObjectReader reader(value, path);
  Lfo lfo;
  lfo.rate = reader.Number("rate", 5.0f, 0.01f, 100.0f);
  lfo.depth = reader.Number("depth", 0.0f, -maxDepth, maxDepth);
  lfo.delay = reader.Number("delay", 0.0f, 0.0f, kLongestEnvelope);
  lfo.fade = reader.Number("fade", 0.0f, 0.0f, kLongestEnvelope);
  reader.Finish();
  return lfo;
}

Wave ParseWave(ObjectReader& reader) {
  std::string wave = reader.Text("wave", "sine");
  if (wave == "sine") return Wave::Sine;
  if (wave == "square") return Wave::Square;
  if (wave == "saw") return Wave::Saw;
  if (wave == "triangle") return Wave::Triangle;
  if (wave == "noise") return Wave::WhiteNoise;
  if (wave == "pink") return Wave::PinkNoise;
  if (wave == "brown") return Wave::BrownNoise;
  Fail(reader.PathOf("wave"), fmt::format("'{}' is not one of sine, square, saw, triangle, noise, pink, brown", wave));
}

float ParseTime(ObjectReader& reader, const ParseContext& context, float fallback, float max) {
  // Beats become seconds here, so the effect itself knows nothing of tempo: half a beat at tempo
  // 120 is 0.5 * 60 / 120 = 0.25 s. The fallback applies only when neither key is given.
  if (reader.Has("beats")) {
    if (!context.music) Fail(reader.PathOf("beats"), "lengths in beats need a music recipe's tempo; use time");
    if (reader.Has("time")) Fail(reader.PathOf("time"), "give time or beats, not both");
    return reader.Number("beats", 1.0f, 0.001f, 64.0f) * 60.0f / context.tempo;
  }
  return reader.Number("time", fallback, 0.001f, max);
}

// Picks the parameter struct by type. The defaults come from the struct's own members, so a key
// left out keeps the value declared there.
EffectParams ParseEffect(const Json& value, const std::string& path, const ParseContext& context) {
  ObjectReader reader(value, path);
  std::string type = reader.Text("type", "");
  EffectParams effect;
  if (type == "drive") {
    DriveParams drive;
    drive.amount = reader.Number("amount", drive.amount, 1.0f, 50.0f);
    drive.mix = reader.Number("mix", drive.mix, 0.0f, 1.0f);
    effect = drive;
  } else if (type == "crush") {
    CrushParams crush;
    crush.bits = reader.Integer("bits", crush.bits, 1, 16);
    crush.rate = reader.Number("rate", crush.rate, 0.0f, kHighestHertz * 2.0f);
    crush.mix = reader.Number("mix", crush.mix, 0.0f, 1.0f);
    effect = crush;
  } else if (type == "delay") {
    DelayParams delay;
    delay.time = ParseTime(reader, context, delay.time, 4.0f);
    delay.feedback = reader.Number("feedback", delay.feedback, 0.0f, 0.95f);
    delay.damp = reader.Number("damp", delay.damp, 100.0f, kHighestHertz);
    delay.wet = reader.Number("wet", delay.wet, 0.0f, 2.0f);
    delay.dry = reader.Number("dry", delay.dry, 0.0f, 2.0f);
    effect = delay;
  } else if (type == "reverb") {
    ReverbParams reverb;
    reverb.size = reader.Number("size", reverb.size, 0.0f, 1.0f);
    reverb.decay = reader.Number("decay", reverb.decay, 0.05f, 20.0f);
    reverb.damp = reader.Number("damp", reverb.damp, 0.0f, 1.0f);
    reverb.predelay = reader.Number("predelay", reverb.predelay, 0.0f, 1.0f);
    reverb.wet = reader.Number("wet", reverb.wet, 0.0f, 2.0f);
    reverb.dry = reader.Number("dry", reverb.dry, 0.0f, 2.0f);
    effect = reverb;
  } else if (type == "lowpass" || type == "highpass" || type == "bandpass" || type == "notch") {
    // ParseFilter reads the type again from this same reader and shares its Finish below.
    // Envelopes are refused because an effect has no note gate to follow.
    effect = ParseFilter(reader, false);
  } else if (type.empty()) {
    Fail(reader.PathOf("type"), "missing");
  } else {
    Fail(reader.PathOf("type"),
         fmt::format("'{}' is not one of drive, crush, delay, reverb, lowpass, highpass, bandpass, notch", type));
  }
  reader.Finish();
  return effect;
}

}  // namespace

// A bare value becomes a constant curve. An object gives either a list of points or a single move
// from one value to another; both end up as points in time order.
Curve ParseCurve(const Json& value, const std::string& path, CurveUnit unit, float min, float max) {
  if (!value.is_object()) return Curve::Constant(CurveValue(value, path, unit, min, max));
  ObjectReader reader(value, path);
  Curve curve;
  curve.shape = ParseShape(reader, unit);
  if (const Json* points = reader.Get("points")) {
    std::string pointsPath = reader.PathOf("points");
    if (!points->is_array() || points->empty()) Fail(pointsPath, "expected a list of [seconds, value] pairs");
    for (size_t i = 0; i < points->size(); ++i) {
      const Json& point = (*points)[i];
      std::string pointPath = IndexPath(pointsPath, i);
      if (!point.is_array() || point.size() != 2) Fail(pointPath, "expected [seconds, value]");
      float time = NumberValue(point[0], IndexPath(pointPath, 0), 0.0f, kLongestSeconds);
      // Equal times pass, so two points may share a moment; only a step back is refused.
      if (!curve.points.empty() && time < curve.points.back().first) Fail(pointPath, "times must not go backwards");
      curve.points.emplace_back(time, CurveValue(point[1], IndexPath(pointPath, 1), unit, min, max));
    }
    if (reader.Has("from")) Fail(reader.PathOf("from"), "give points or from/to/time, not both");
  } else {
    float from = CurveValue(reader.Required("from"), reader.PathOf("from"), unit, min, max);
    float to = CurveValue(reader.Required("to"), reader.PathOf("to"), unit, min, max);
    float delay = reader.Number("delay", 0.0f, 0.0f, kLongestSeconds);
    float time = reader.Number("time", 0.0f, 0.0f, kLongestSeconds);
    // An explicit 0 is allowed but leaving time out is not. Number returns 0 in both cases, so
    // presence has to be tested separately.
    if (!reader.Has("time")) Fail(reader.PathOf("time"), "missing");
    // The delay holds back both points: from 800 to 200 with delay 0.2 and time 0.5 gives (0.2,
    // 800) and (0.7, 200).
    curve.points = {{delay, from}, {delay + time, to}};
  }
  reader.Finish();
  return curve;
}

Adsr ParseAdsr(const Json& value, const std::string& path) {
  ObjectReader reader(value, path);
  Adsr adsr;
  adsr.attack = reader.Number("attack", adsr.attack, 0.0f, kLongestEnvelope);
  adsr.hold = reader.Number("hold", adsr.hold, 0.0f, kLongestEnvelope);
  adsr.decay = reader.Number("decay", adsr.decay, 0.0f, kLongestEnvelope);
  // Writing a decay without a sustain means a sound that dies away, so the sustain falls to 0.
  // Without a decay the struct's default stays, and a written sustain wins in both cases.
  adsr.sustain = reader.Number("sustain", reader.Has("decay") ? 0.0f : adsr.sustain, 0.0f, 1.0f);
  adsr.release = reader.Number("release", adsr.release, 0.0f, kLongestEnvelope);
  reader.Finish();
  return adsr;
}

// Works on the caller's reader and leaves Finish to the caller, because an effect keeps its type
// and filter keys in one object while a layer nests them under a filter key.
FilterParams ParseFilter(ObjectReader& reader, bool allowEnvelope) {
  FilterParams filter;
  std::string type = reader.Text("type", "lowpass");
  if (type == "lowpass")
    filter.type = FilterType::LowPass;
  else if (type == "highpass")
    filter.type = FilterType::HighPass;
  else if (type == "bandpass")
    filter.type = FilterType::BandPass;
  else if (type == "notch")
    filter.type = FilterType::Notch;
  else
    Fail(reader.PathOf("type"), fmt::format("'{}' is not one of lowpass, highpass, bandpass, notch", type));
  filter.cutoff =
      ParseCurve(reader.Required("cutoff"), reader.PathOf("cutoff"), CurveUnit::Hertz, 10.0f, kHighestHertz);
  filter.resonance = reader.Number("resonance", 0.0f, 0.0f, 1.0f);
  int slope = reader.Integer("slope", 12, 12, 24);
  // The range check above still lets 13 to 23 through.
  if (slope != 12 && slope != 24) Fail(reader.PathOf("slope"), "expected 12 or 24 (dB an octave)");
  // Each stage gives 12 dB an octave, so 24 makes two.
  filter.stages = slope / 12;
  // Octaves only scale the envelope's push on the cutoff, so they are refused without one. The
  // default is 2, and negative values move the cutoff down instead of up.
  if (const Json* envelope = reader.Get("envelope")) {
    if (!allowEnvelope)
      Fail(reader.PathOf("envelope"), "only a voice's filter follows an envelope; sweep the cutoff instead");
    filter.envelope = ParseAdsr(*envelope, reader.PathOf("envelope"));
    filter.envelopeOctaves = reader.Number("octaves", 2.0f, -10.0f, 10.0f);
  } else if (reader.Has("octaves")) {
    Fail(reader.PathOf("octaves"), "moves the cutoff by the envelope, which is missing");
  }
  if (const Json* lfo = reader.Get("lfo")) filter.lfo = ParseLfo(*lfo, reader.PathOf("lfo"), 10.0f);
  filter.keyTrack = reader.Number("keytrack", 0.0f, 0.0f, 1.0f);
  return filter;
}

// Keeps the order of the list. An empty list is valid and makes RenderLayer skip the effects step.
std::vector<EffectParams> ParseEffects(const Json& value, const std::string& path, const ParseContext& context) {
  if (!value.is_array()) Fail(path, "expected a list of effects");
  std::vector<EffectParams> effects;
  for (size_t i = 0; i < value.size(); ++i) effects.push_back(ParseEffect(value[i], IndexPath(path, i), context));
  return effects;
}

// Reads one layer for an effect voice or an instrument. The wave comes first because the checks on
// pitch, pulse and rate depend on it.
LayerParams ParseLayer(const Json& value, const std::string& path, const ParseContext& context) {
  ObjectReader reader(value, path);
  LayerParams layer;
  layer.wave = ParseWave(reader);
  // In music the note supplies the pitch, and noise needs none. A pitch given here replaces the
  // note's in RenderLayer, so such a layer sounds the same on any key, as a drum would.
  if (const Json* pitch = reader.Get("pitch"))
    layer.pitch = ParseCurve(*pitch, reader.PathOf("pitch"), CurveUnit::Hertz, 0.1f, kHighestHertz);
  else if (!context.music && !IsNoise(layer.wave))
    Fail(reader.PathOf("pitch"), "missing: an effect's tonal voice needs a pitch (Hz or a note name)");
  if (const Json* bend = reader.Get("bend"))
    layer.bend = ParseCurve(*bend, reader.PathOf("bend"), CurveUnit::Plain, -kWidestBend, kWidestBend);
  layer.transpose = reader.Number("transpose", 0.0f, -kWidestBend, kWidestBend);
  // Cents are folded into the semitones, so the renderer has one offset to add: transpose 12 with
  // detune -50 gives 11.5.
  layer.transpose += reader.Number("detune", 0.0f, -1200.0f, 1200.0f) / 100.0f;
  if (const Json* pulse = reader.Get("pulse")) {
    if (layer.wave != Wave::Square) Fail(reader.PathOf("pulse"), "only a square wave has a pulse width");
    // The limits stay clear of 0 and 1, where a square wave would never switch and so be a
    // constant level.
    layer.pulse = ParseCurve(*pulse, reader.PathOf("pulse"), CurveUnit::Plain, 0.02f, 0.98f);
  }
  if (const Json* vibrato = reader.Get("vibrato")) layer.vibrato = ParseLfo(*vibrato, reader.PathOf("vibrato"), 12.0f);
  // A depth of 1 is the most that keeps the gain from going negative: at the LFO's peak
  // RenderLayer computes 1 - 0.5 * (1 + 1) = 0.
  if (const Json* tremolo = reader.Get("tremolo")) layer.tremolo = ParseLfo(*tremolo, reader.PathOf("tremolo"), 1.0f);
  if (const Json* fm = reader.Get("fm")) {
    ObjectReader fmReader(*fm, reader.PathOf("fm"));
    FmParams params;
    params.ratio = fmReader.Number("ratio", 1.0f, 0.01f, 32.0f);
    params.index = ParseCurve(fmReader.Required("index"), fmReader.PathOf("index"), CurveUnit::Plain, 0.0f, 50.0f);
    fmReader.Finish();
    layer.fm = params;
  }
  if (reader.Has("rate") && !IsNoise(layer.wave)) Fail(reader.PathOf("rate"), "only noise is held at a rate");
  // The default 0 lies below the smallest rate a recipe may write, so it marks a layer without
  // one.
  layer.noiseRate = reader.Number("rate", 0.0f, 1.0f, kHighestHertz * 2.0f);
  // RenderLayer divides by the square root of this count, so it must be at least 1.
  layer.unison = reader.Integer("unison", 1, 1, 8);
  layer.spread = reader.Number("spread", 0.0f, 0.0f, 100.0f);
  if (const Json* amp = reader.Get("amp")) layer.amp = ParseAdsr(*amp, reader.PathOf("amp"));
  if (const Json* filter = reader.Get("filter")) {
    ObjectReader filterReader(*filter, reader.PathOf("filter"));
    // A layer's filter may follow an envelope because RenderLayer passes it the note's gate.
    layer.filter = ParseFilter(filterReader, true);
    filterReader.Finish();
  }
  if (const Json* effects = reader.Get("effects"))
    layer.effects = ParseEffects(*effects, reader.PathOf("effects"), context);
  layer.volume = reader.Number("volume", 1.0f, 0.0f, kLoudest);
  layer.pan = reader.Number("pan", 0.0f, -1.0f, 1.0f);
  layer.at = reader.Number("at", 0.0f, 0.0f, kLongestSeconds);
  // Set only when written. GateOf tests for presence, so a default here would override the gate of
  // notes that never asked for a length.
  if (reader.Has("length")) layer.length = reader.Number("length", 0.0f, 0.001f, kLongestSeconds);
  reader.Finish();
  return layer;
}

}  // namespace soundbuild
