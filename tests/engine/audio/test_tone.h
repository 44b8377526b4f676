#pragma once
// A sound file for the audio tests to play: a mono 16-bit 44.1 kHz sine tone, audible on a real
// device and long enough to be still sounding when the test counts what plays.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace test_sound {

inline void WriteTone(const std::filesystem::path& path, float seconds) {
  constexpr std::uint32_t kRate = 44100;
  constexpr float kAmplitude = 8000.0f;
  constexpr float kStep = 0.06f;  // radians a sample
  const int frames = static_cast<int>(seconds * static_cast<float>(kRate));
  auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  u32(out, 36 + static_cast<std::uint32_t>(frames) * 2);
  out.write("WAVEfmt ", 8);
  u32(out, 16);  // the format chunk's size
  u16(out, 1);   // plain PCM
  u16(out, 1);   // one channel
  u32(out, kRate);
  u32(out, kRate * 2);  // bytes a second
  u16(out, 2);          // bytes a frame
  u16(out, 16);         // bits a sample
  out.write("data", 4);
  u32(out, static_cast<std::uint32_t>(frames) * 2);
  for (int i = 0; i < frames; ++i)
    u16(out,
        static_cast<std::uint16_t>(static_cast<std::int16_t>(kAmplitude * std::sin(static_cast<float>(i) * kStep))));
}

}  // namespace test_sound
