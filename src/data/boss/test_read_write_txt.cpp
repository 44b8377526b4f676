/*
 * Loads two text files into lists of numbers, resizes the boss table to match the health lines,
 * and fills the rows in a delayed second step. ReadFromTheFile must run first, because WriteData
 * works only from the lists and rows it leaves behind. Both steps choose the table by the same
 * rule, so bossStats should not change between them.
 */
#include "data/boss/test_read_write_txt.h"

#include <fstream>
#include <stdexcept>

#include "data/boss/boss_data.h"
#include "engine/core/component_types.h"
#include "engine/core/fields.h"

ENGINE_COMPONENT(Test_Read_WriteTxt);

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    // Files with Windows line ends keep a carriage return after getline, which ParseLine would
    // reject.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

/// A whole line as a decimal integer; anything else is an error naming the line.
int ParseLine(const std::string& line) {
  std::size_t used = 0;
  // stoi stops at the first character that is not part of the number and reports how far it got.
  // "12 " passes once the trailing blank is skipped, "12x" throws, and so does an empty line.
  int value = std::stoi(line, &used);
  while (used < line.size() && (line[used] == ' ' || line[used] == '\t')) ++used;
  if (used != line.size()) throw std::invalid_argument("not a number: \"" + line + "\"");
  return value;
}

}  // namespace

void Test_Read_WriteTxt::Describe(engine::Fields& fields) {
  fields("fileNameHealth", fileNameHealth)("fileNameDamage", fileNameDamage);
}

void Test_Read_WriteTxt::ReadFromTheFile() {
  fileNameHealth = "DataBossHealth.txt";
  fileNameDamage = "DataBossDamage.txt";
  healthArray = ReadLines(fileNameHealth);
  damageArray = ReadLines(fileNameDamage);
  BossStats& table = bossStats ? *bossStats : BossStats::Hub();
  // Replaces all earlier rows with default ones, so old values do not survive a new read.
  table.bossStatsDatas.assign(healthArray.size(), BossStatData{});
  ListDamage.clear();
  ListHealth.clear();
  for (const std::string& line : damageArray) ListDamage.push_back(ParseLine(line));
  for (const std::string& line : healthArray) ListHealth.push_back(ParseLine(line));
  Invoke("WriteData", kWriteDelay, [this] { WriteData(); });
}

void Test_Read_WriteTxt::WriteData() {
  BossStats& table = bossStats ? *bossStats : BossStats::Hub();
  // A damage file longer than the health file has no rows for its extra lines.
  for (std::size_t i = 0; i < ListDamage.size() && i < table.bossStatsDatas.size(); ++i) {
    BossStatData& row = table.bossStatsDatas[i];
    const int boss = static_cast<int>(i) + 1;
    // For i = 2 the boss is 3 and the name is "Level 12 Boss 3".
    row.Level = "Level " + std::to_string(4 * boss) + " Boss " + std::to_string(boss);
    row.damage = ListDamage[i];
    row.heath = i < ListHealth.size() ? ListHealth[i] : 0;
  }
}
