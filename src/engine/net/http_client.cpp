/*
 * Runs HTTP requests side by side on one curl multi handle and reports each through its callback.
 * Start prepares a Transfer and stores it under a rising id; Poll moves the network along,
 * collects what has ended and calls the callbacks. A request that cannot start takes the same way
 * out, so its error also arrives in Poll and not inside Start. Transfers progress only while Poll
 * is called. Curl holds raw pointers into each Transfer, so a transfer must leave the multi handle
 * before it is destroyed.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {
namespace {

// Headers beyond this (all responses of one request together) end the request: nothing we call sends that many.
constexpr size_t kMaxHeaderBytes = 256 * 1024;
constexpr int kFirstSuccess = 200;
constexpr int kLastSuccess = 299;
constexpr float kMillisecondsPerSecond = 1000.0f;
// Curl takes a timeout of 0 as no limit, so very short ones are raised to this.
constexpr long kShortestTimeoutMs = 1;
constexpr const char* kWebProtocols = "http,https";

bool SameLetters(std::string_view a, std::string_view b) {
  // The cast matters: tolower is undefined for a negative char.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Answers a view into the caller's text, so it lives no longer than that text. For header lines it
// also drops the line break at the end.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// One request from Start to its callback. Curl keeps this object's address for its callbacks and
// error text, so it must not be copied or moved; the client holds it by unique_ptr, which leaves
// the address alone.
struct Transfer {
  uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::string url;
  std::string postBody;  // curl reads it in place, so it lives as long as the transfer
  HttpCallback callback;
  HttpResponse response;
  size_t maxResponseBytes = 0;
  size_t headerBytes = 0;
  bool bodyTooLarge = false;
  bool headersTooLarge = false;
  bool attached = false;  // in the multi handle
  char errorText[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The handle goes before the header list it refers to. Both calls accept null, which is what a
    // request refused early leaves here.
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 100 and
  // 90 bytes held, a chunk of 10 fits and one of 11 ends the transfer.
  if (bytes > transfer.maxResponseBytes - transfer.response.body.size()) {
    transfer.bodyTooLarge = true;
    return 0;  // anything but `bytes` aborts the transfer
  }
  transfer.response.body.append(data, bytes);
  return bytes;
}

// Curl calls this for each header line. The blank line that ends the headers has no colon and is
// dropped.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  size_t bytes = size * count;
  transfer.headerBytes += bytes;
  if (transfer.headerBytes > kMaxHeaderBytes) {
    transfer.headersTooLarge = true;
    return 0;
  }
  std::string_view line = Trim(std::string_view(data, bytes));
  // A status line starts the headers of a new response: after a redirect only the last one's count.
  if (line.starts_with("HTTP/")) {
    transfer.response.headers.clear();
  } else if (size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    // Splits at the first colon only, so "Name: 10:30" keeps "10:30" as its value.
    transfer.response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                           std::string(Trim(line.substr(colon + 1))));
  }
  return bytes;
}

std::string Escape(CURL* easy, std::string_view text) {
  // The escaped text belongs to curl, so it is copied and then released with curl_free.
  char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
  std::string result = escaped ? escaped : "";
  curl_free(escaped);
  return result;
}

// Joins the fields as a query or form: a = "x y" and b = "1&2" become a=x%20y&b=1%262.
std::string EncodeFields(CURL* easy, const HttpFields& fields) {
  std::string encoded;
  for (const auto& [name, value] : fields) {
    if (!encoded.empty()) encoded += '&';
    encoded += Escape(easy, name) + '=' + Escape(easy, value);
  }
  return encoded;
}

// Prepares the easy handle; an empty answer means ready, anything else says why the request cannot start.
std::string Prepare(Transfer& transfer, const HttpRequest& request) {
  bool post = request.method == HttpRequest::Method::Post;
  if (!post && (!request.form.empty() || request.body)) return "a GET request carries neither a form nor a body";
  if (!request.form.empty() && request.body) return "a request carries a form or a body, not both";
  transfer.easy = curl_easy_init();
  if (!transfer.easy) return "cannot make a transfer";
  CURL* easy = transfer.easy;

  transfer.url = request.url;
  if (!request.query.empty()) {
    // Continues a query that the URL already has: "?x=1" is followed by '&', a URL without '?'
    // gets one.
    transfer.url += transfer.url.find('?') == std::string::npos ? '?' : '&';
    transfer.url += EncodeFields(easy, request.query);
  }
  // 0.5 seconds make 500 ms; 0.0001 would be cut to 0 and becomes 1.
  long timeoutMs = std::max(kShortestTimeoutMs, static_cast<long>(request.timeoutSeconds * kMillisecondsPerSecond));

  CURLcode set = CURLE_OK;
  // Keeps the first failure, so the options can be set in a row and checked once at the end.
  auto option = [&set](CURLcode code) {
    if (set == CURLE_OK) set = code;
  };
  option(curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str()));
  // Lets Collect find the Transfer again from the bare curl handle.
  option(curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer));
  option(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText));
  // Keeps curl from using signals for its timeouts, which would affect the whole process.
  option(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
  option(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols));
  // Redirects have a protocol list of their own, so the limit is set for both.
  option(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols));
  option(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.maxRedirects > 0 ? 1L : 0L));
  option(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, request.maxRedirects))));
  option(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs));
  option(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
  option(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
  option(curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, ""));
  // Refuses early when the server announces a length; OnBody catches the rest.
  option(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes)));
  option(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody));
  option(curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer));
  option(curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader));
  option(curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer));

  std::vector<std::string> lines;
  if (post) {
    // With neither a body nor form fields this is an empty POST.
    transfer.postBody = request.body ? *request.body : EncodeFields(easy, request.form);
    option(curl_easy_setopt(easy, CURLOPT_POST, 1L));
    // Curl stores only the pointer, so postBody must not change from here on. The size is given
    // separately because a body may contain zero bytes.
    option(curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.postBody.data()));
    option(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.postBody.size())));
    // For a form, curl supplies the form content type itself.
    if (request.body) lines.push_back("Content-Type: " + request.contentType);
    lines.emplace_back("Expect:");  // no 100-continue round trip before a large body
  }
  for (const auto& [name, value] : request.headers) {
    lines.push_back(value.empty() ? name + ";" : name + ": " + value);  // "Name;" is how curl sends an empty one
  }
  for (const std::string& line : lines) {
    curl_slist* longer = curl_slist_append(transfer.headerList, line.c_str());
    if (!longer) return "cannot add the header " + line;
    // Stored only after the check: a failed append returns null, and the list built so far must
    // still be freed.
    transfer.headerList = longer;
  }
  option(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList));
  if (set != CURLE_OK) return std::string("cannot set up the transfer: ") + curl_easy_strerror(set);
  return {};
}

// Fills in the outcome once curl is done. A response outside 200 to 299 is an error but keeps its
// body, so a 404 page can still be read; a transfer that broke off loses its partial body.
void Finish(Transfer& transfer, CURLcode code) {
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  HttpResponse& response = transfer.response;
  response.status = static_cast<int>(status);
  if (code == CURLE_OK) {
    response.ok = response.status >= kFirstSuccess && response.status <= kLastSuccess;
    if (!response.ok) response.error = "HTTP status " + std::to_string(response.status);
    return;
  }
  response.ok = false;
  response.body.clear();
  // The limit can trip in two ways: OnBody stopped the transfer, or curl refused the announced
  // length. Both give the same message.
  if (transfer.bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the response is larger than " + std::to_string(transfer.maxResponseBytes) + " bytes";
  } else if (transfer.headersTooLarge) {
    response.error = "the response headers are larger than " + std::to_string(kMaxHeaderBytes) + " bytes";
  } else {
    // The general text for the code comes first, then curl's detail for this transfer if it wrote
    // one.
    response.error = curl_easy_strerror(code);
    if (transfer.errorText[0] != '\0') response.error += std::string(": ") + transfer.errorText;
  }
}

}  // namespace

// Ignores case, as header names do, and answers the first match when a name is repeated.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameLetters(key, name)) return value;
  }
  return std::nullopt;
}

// The multi handle and the bookkeeping around it. A transfer stays in the map until its callback
// is due or it is cancelled; ended may still hold the id of a cancelled one, which Poll skips.
struct HttpClient::Impl {
  CURLM* multi = nullptr;
  // Ordered by id, which is the order of starting.
  std::map<uint64_t, std::unique_ptr<Transfer>> transfers;
  // Requests that ended and wait for their callback.
  std::vector<uint64_t> ended;
  uint64_t nextId = 1;

  // Must come before a transfer is destroyed; a second call does nothing.
  void Detach(Transfer& transfer) {
    if (!transfer.attached) return;
    curl_multi_remove_handle(multi, transfer.easy);
    transfer.attached = false;
  }

  void Collect() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // The message is gone once its handle leaves the multi handle.
      CURL* easy = message->easy_handle;
      CURLcode code = message->data.result;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
      Finish(*transfer, code);
      Detach(*transfer);
      ended.push_back(transfer->id);
    }
  }

  // Requests that ended or never started stay in the map unattached and do not count.
  bool AnyRunning() const {
    return std::any_of(transfers.begin(), transfers.end(), [](const auto& entry) { return entry.second->attached; });
  }
};

HttpClient::HttpClient() : impl(std::make_unique<Impl>()) {
  // A function-local static, so curl's global setup runs once in the process, before the first
  // handle is made.
  static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)curlReady;
  impl->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Pending requests are dropped without their callbacks. The handles leave the multi handle and
  // are freed before it is.
  for (auto& [id, transfer] : impl->transfers) impl->Detach(*transfer);
  impl->transfers.clear();
  curl_multi_cleanup(impl->multi);
}

HttpHandle HttpClient::Start(HttpRequest request, HttpCallback callback) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = impl->nextId++;
  transfer->callback = std::move(callback);
  // Set before the transfer joins the multi handle, since OnBody measures against it.
  transfer->maxResponseBytes = request.maxResponseBytes;
  std::string problem = impl->multi ? Prepare(*transfer, request) : "cannot start transfers";
  if (problem.empty()) {
    CURLMcode added = curl_multi_add_handle(impl->multi, transfer->easy);
    if (added == CURLM_OK) {
      transfer->attached = true;
    } else {
      problem = std::string("cannot start the transfer: ") + curl_multi_strerror(added);
    }
  }
  if (!problem.empty()) {
    transfer->response.error = problem;
    impl->ended.push_back(transfer->id);
  }
  HttpHandle handle{transfer->id};
  impl->transfers.emplace(handle.id, std::move(transfer));
  return handle;
}

// The callback of a cancelled request does not run. False means the id is unknown or its callback
// has already been taken up by Poll.
bool HttpClient::Cancel(HttpHandle handle) {
  auto found = impl->transfers.find(handle.id);
  if (found == impl->transfers.end()) return false;
  impl->Detach(*found->second);
  impl->transfers.erase(found);
  return true;
}

bool HttpClient::IsPending(HttpHandle handle) const { return impl->transfers.contains(handle.id); }

int HttpClient::PendingCount() const { return static_cast<int>(impl->transfers.size()); }

int HttpClient::Poll(int maxWaitMs) {
  int running = 0;
  curl_multi_perform(impl->multi, &running);
  impl->Collect();
  // Waits only when there is nothing to report and something is running, so a request that failed
  // to start is not held up.
  if (maxWaitMs > 0 && impl->ended.empty() && impl->AnyRunning()) {
    curl_multi_poll(impl->multi, nullptr, 0, maxWaitMs, nullptr);
    curl_multi_perform(impl->multi, &running);
    impl->Collect();
  }

  // Only what has ended so far: a request that a callback starts reports in a later Poll at the earliest.
  std::vector<uint64_t> due;
  due.swap(impl->ended);
  // Callbacks run in the order of starting: if 3 ended before 1, 1 still reports first.
  std::sort(due.begin(), due.end());
  int delivered = 0;
  for (size_t i = 0; i < due.size(); ++i) {
    auto found = impl->transfers.find(due[i]);
    if (found == impl->transfers.end()) continue;  // cancelled by an earlier callback
    // Taken out of the map before the callback, which may then start or cancel requests freely and
    // sees its own as no longer pending. The local pointer keeps the response alive until the
    // callback returns.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    impl->transfers.erase(found);
    // If 4, 5 and 6 are due and 5 throws, only 6 goes back into the queue; 5 has had its call.
    try {
      if (transfer->callback) transfer->callback(transfer->response);
    } catch (...) {
      // The other callbacks still run, in the next Poll.
      impl->ended.insert(impl->ended.begin(), due.begin() + static_cast<std::ptrdiff_t>(i) + 1, due.end());
      throw;
    }
    ++delivered;
  }
  return delivered;
}

}  // namespace engine
