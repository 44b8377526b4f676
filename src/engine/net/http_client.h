#pragma once
// Asynchronous HTTP for the game's online features. Requests run in the background of the main thread:
// Start hands one over and returns at once, and Poll (the main loop calls it every frame) moves the
// transfers on and runs the callbacks of those that ended. A callback runs only inside Poll, never inside
// Start, and never after its request was cancelled or the client destroyed. Certificates are always
// checked.
//
//   client.Start(engine::HttpRequest::Get(url).Query("id", id).Timeout(10.0f),
//                [this](const engine::HttpResponse& response) { if (response.ok) Parse(response.body); });

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  enum class Method { Get, Post };

  static constexpr float kDefaultTimeoutSeconds = 30.0f;
  static constexpr int kDefaultMaxRedirects = 5;
  static constexpr size_t kDefaultMaxResponseBytes = 16u << 20;

  static HttpRequest Get(std::string url) { return HttpRequest(Method::Get, std::move(url)); }
  static HttpRequest Post(std::string url) { return HttpRequest(Method::Post, std::move(url)); }

  /// Adds `name=value` to the query string (escaped).
  HttpRequest& Query(std::string name, std::string value) {
    query.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  /// Adds a field to a form body (application/x-www-form-urlencoded); POST only.
  HttpRequest& Form(std::string name, std::string value) {
    form.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  /// Sends `bytes` as the body with this content type; POST only, and not together with Form.
  HttpRequest& Body(std::string bytes, std::string type) {
    body = std::move(bytes);
    contentType = std::move(type);
    return *this;
  }
  HttpRequest& Header(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
  /// The whole request, connecting included, must end within this many seconds.
  HttpRequest& Timeout(float seconds) {
    timeoutSeconds = seconds;
    return *this;
  }
  HttpRequest& MaxRedirects(int count) {
    maxRedirects = count;
    return *this;
  }
  /// A longer response body fails the request.
  HttpRequest& MaxResponseBytes(size_t bytes) {
    maxResponseBytes = bytes;
    return *this;
  }

  Method method = Method::Get;
  std::string url;
  HttpFields query;
  HttpFields form;
  std::optional<std::string> body;
  std::string contentType;
  HttpFields headers;
  float timeoutSeconds = kDefaultTimeoutSeconds;
  int maxRedirects = kDefaultMaxRedirects;
  size_t maxResponseBytes = kDefaultMaxResponseBytes;

 private:
  HttpRequest(Method requestMethod, std::string requestUrl) : method(requestMethod), url(std::move(requestUrl)) {}
};

struct HttpResponse {
  /// The transfer ended and the final status is 2xx.
  bool ok = false;
  /// The final status code (after redirects); 0 if no response came.
  int status = 0;
  std::string body;
  /// The final response's headers in arrival order.
  HttpFields headers;
  /// What went wrong, when !ok: the transfer's failure, or the status for a response that came.
  std::string error;

  /// The first header of that name, any case; nullopt if there is none.
  std::optional<std::string> Header(std::string_view name) const;
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// Names a started request; the empty handle names none.
struct HttpHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const HttpHandle&) const = default;
};

class HttpClient {
 public:
  HttpClient();
  /// Cancels every request; no callback runs.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// Starts a request; `callback` runs once, inside a later Poll. A request that cannot even start
  /// (a bad URL, a form together with a body) also reports through its callback.
  HttpHandle Start(HttpRequest request, HttpCallback callback);
  /// Stops a request so that its callback never runs. False if it had already ended or was unknown.
  bool Cancel(HttpHandle handle);
  bool IsPending(HttpHandle handle) const;
  int PendingCount() const;

  /// Moves transfers on and runs the callbacks of those that ended, in the order they were started.
  /// Waits up to `maxWaitMs` for something to happen when nothing has ended yet (0 for a frame: never
  /// blocks). Returns how many callbacks ran. Callbacks may start and cancel requests, but must not
  /// destroy the client.
  int Poll(int maxWaitMs = 0);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
