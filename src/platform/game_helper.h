#pragma once
// The device facts of the platform layer that the data records read: country and language codes.

#include <string>

class GameHelper {
 public:
  static GameHelper& Instance();
  std::string countryCode;  // empty when the device gave none
  static inline std::string languageCode = "en";
};
