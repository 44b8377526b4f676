#pragma once
// AppConfig: the build's own facts that the platform layer hands to the outside world: the
// application id and the address patterns of the store and of the game's page on the social
// network. A pattern holds "{0}" where the id or the page goes. The store's patterns are fixed,
// since the link check trusts exactly the store's own address; the page's pattern belongs to
// whoever publishes a build (empty in this one, which has no social network), and whatever it
// makes still passes the same check before anything opens.

#include <string>
#include <string_view>

struct AppConfig {
  static constexpr const char* appid = "com.harrow.q.line";
  /// The store's app-details link.
  static constexpr const char* urlstore = "market://details?id={0}";
  /// The store's web page of an application.
  static constexpr const char* urlstorehttp = "https://play.google.com/store/apps/details?id={0}";
  /// The social network's page of a page id; empty when the build has none.
  static inline std::string urlfanpage;

  /// `pattern` with every "{0}" replaced by `value`.
  static std::string Fill(std::string_view pattern, std::string_view value) {
    static constexpr std::string_view kSlot = "{0}";
    std::string out;
    for (size_t at = 0;;) {
      const size_t slot = pattern.find(kSlot, at);
      out.append(pattern.substr(at, slot - at));
      if (slot == std::string_view::npos) return out;
      out.append(value);
      at = slot + kSlot.size();
    }
  }
};
