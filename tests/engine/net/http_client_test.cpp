#include "engine/net/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "../storage/temp_folder.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kDate = "Tue, 03 Mar 2026 10:00:00 GMT";
constexpr size_t kBigBytes = 1 << 20;
constexpr int kDripChunks = 5;
constexpr auto kDripPause = 300ms;  // a Poll that waited for the next chunk would take this long

// Serves the cases below on a free port of 127.0.0.1 from a thread of its own.
class TestServer {
 public:
  explicit TestServer(std::unique_ptr<httplib::Server> made = std::make_unique<httplib::Server>())
      : server(std::move(made)) {
    httplib::Server& s = *server;
    s.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("Date", kDate);
      response.set_header("X-Answer", "42");
      response.set_content(request.get_param_value("name") + "|" + request.get_header_value("X-Player"), "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such thing", "text/plain");
    });
    s.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
      std::string fields;
      for (const auto& [name, value] : request.params) fields += name + "=" + value + "\n";
      response.set_content(fields, "text/plain");
    });
    s.Post("/raw", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      for (auto until = Clock::now() + 3s; Clock::now() < until && !stopping;) std::this_thread::sleep_for(10ms);
      response.set_content("late", "text/plain");
    });
    s.Get("/drip", [this](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
        if (offset > 0) std::this_thread::sleep_for(kDripPause);
        if (stopping || offset >= static_cast<size_t>(kDripChunks)) {
          sink.done();
          return true;
        }
        std::string chunk = std::to_string(offset);
        return sink.write(chunk.data(), chunk.size());
      });
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(kBigBytes, 'b'), "application/octet-stream");
    });
    s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
        constexpr size_t kChunkBytes = 16 * 1024;
        if (offset >= kBigBytes) {
          sink.done();
          return true;
        }
        std::string chunk(kChunkBytes, 'c');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    s.Get(R"(/redirect/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      int left = std::stoi(request.matches[1]);
      if (left == 0) {
        response.set_header("X-Hop", "last");
        response.set_content("arrived", "text/plain");
      } else {
        response.set_header("X-Hop", std::to_string(left));
        response.set_redirect("/redirect/" + std::to_string(left - 1));
      }
    });
    s.set_tcp_nodelay(true);  // else each response waits out the client's delayed acknowledgement
    port = s.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
  }

  ~TestServer() {
    stopping = true;
    server->stop();
    thread.join();
  }

  std::string Url(const std::string& path, const char* scheme = "http") const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
  }

  std::unique_ptr<httplib::Server> server;
  std::atomic<bool> stopping{false};
  int port = 0;
  std::thread thread;
};

class HttpClientTest : public ::testing::Test {
 protected:
  HttpClientTest() { ::setenv("no_proxy", "127.0.0.1,localhost", 1); }

  // Starts one request and polls until its callback ran; the response it got.
  HttpResponse Fetch(HttpRequest request, std::chrono::milliseconds limit = 5s) {
    std::optional<HttpResponse> got;
    client.Start(std::move(request), [&](const HttpResponse& response) { got = response; });
    for (auto until = Clock::now() + limit; !got && Clock::now() < until;) client.Poll(10);
    EXPECT_TRUE(got) << "no answer in time";
    return got.value_or(HttpResponse{});
  }

  TestServer server;
  HttpClient client;
};

TEST_F(HttpClientTest, GetWithQueryAndHeaders) {
  HttpResponse response =
      Fetch(HttpRequest::Get(server.Url("/echo")).Query("name", "Ann & Bo=1 ✓").Header("X-Player", "7"));
  EXPECT_TRUE(response.ok) << response.error;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "Ann & Bo=1 ✓|7");
  EXPECT_TRUE(response.error.empty());
  EXPECT_EQ(response.Header("date"), kDate);
  EXPECT_EQ(response.Header("DATE"), kDate);
  EXPECT_EQ(response.Header("x-answer"), "42");
  EXPECT_EQ(response.Header("X-Absent"), std::nullopt);
}

TEST_F(HttpClientTest, NotFoundIsNotOk) {
  HttpResponse response = Fetch(HttpRequest::Get(server.Url("/missing")));
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body, "no such thing");
  EXPECT_EQ(response.error, "HTTP status 404");
}

TEST_F(HttpClientTest, PostsFormsAndRawBodies) {
  HttpResponse form =
      Fetch(HttpRequest::Post(server.Url("/form")).Form("name", "a b&c=d").Form("city", "Zürich").Form("empty", ""));
  EXPECT_TRUE(form.ok) << form.error;
  EXPECT_EQ(form.body, "city=Zürich\nempty=\nname=a b&c=d\n");

  const std::string json = R"({"score": 12, "name": "x"})";
  HttpResponse raw = Fetch(HttpRequest::Post(server.Url("/raw")).Body(json, "application/json"));
  EXPECT_TRUE(raw.ok) << raw.error;
  EXPECT_EQ(raw.body, "application/json|" + json);

  HttpResponse large = Fetch(HttpRequest::Post(server.Url("/raw")).Body(std::string(2 << 20, 'p'), "text/plain"));
  EXPECT_TRUE(large.ok) << large.error;
  EXPECT_EQ(large.body.size(), std::string("text/plain|").size() + (2 << 20));
}

TEST_F(HttpClientTest, TimesOut) {
  auto started = Clock::now();
  HttpResponse response = Fetch(HttpRequest::Get(server.Url("/slow")).Timeout(0.2f));
  EXPECT_LT(Clock::now() - started, 2500ms);  // the server answers after 3 s
  EXPECT_FALSE(response.ok);
  EXPECT_EQ(response.status, 0);
  EXPECT_NE(response.error.find("Timeout"), std::string::npos) << response.error;
}

// A body that trickles in arrives whole, and no Poll waits for it.
TEST_F(HttpClientTest, SlowServerNeverBlocksPoll) {
  std::optional<HttpResponse> got;
  client.Start(HttpRequest::Get(server.Url("/drip")).Timeout(5.0f), [&](const HttpResponse& r) { got = r; });
  auto longestPoll = Clock::duration::zero();
  for (auto until = Clock::now() + 5s; !got && Clock::now() < until;) {
    auto before = Clock::now();
    client.Poll();
    longestPoll = std::max(longestPoll, Clock::now() - before);
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->ok) << got->error;
  EXPECT_EQ(got->body, "01234");
  EXPECT_LT(longestPoll, kDripPause / 2);
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePoll) {
  int calls = 0;
  std::vector<std::string> errors;
  auto record = [&](const HttpResponse& response) {
    ++calls;
    errors.push_back(response.error);
  };
  // Requests that fail at once: still not inside Start.
  client.Start(HttpRequest::Get(server.Url("/echo")).Form("no", "forms on a GET"), record);
  client.Start(HttpRequest::Get("http://127.0.0.1:1/closed"), record);
  client.Start(HttpRequest::Get("not a url at all"), record);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(client.PendingCount(), 3);

  for (auto until = Clock::now() + 5s; calls < 3 && Clock::now() < until;) client.Poll(10);
  ASSERT_EQ(calls, 3);
  for (const std::string& error : errors) EXPECT_FALSE(error.empty());
  EXPECT_EQ(client.PendingCount(), 0);

  // A request started by a callback answers in a later Poll, even when it fails at once.
  bool chainedRan = false;
  bool firstRan = false;
  client.Start(HttpRequest::Get(server.Url("/echo")), [&](const HttpResponse&) {
    firstRan = true;
    client.Start(HttpRequest::Post(server.Url("/raw")).Form("a", "b").Body("c", "text/plain"),
                 [&](const HttpResponse&) { chainedRan = true; });
    EXPECT_FALSE(chainedRan);
  });
  for (auto until = Clock::now() + 5s; !firstRan && Clock::now() < until;) client.Poll(10);
  ASSERT_TRUE(firstRan);
  EXPECT_FALSE(chainedRan);
  EXPECT_EQ(client.Poll(), 1);
  EXPECT_TRUE(chainedRan);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  bool called = false;
  HttpHandle handle = client.Start(HttpRequest::Get(server.Url("/drip")), [&](const HttpResponse&) { called = true; });
  HttpHandle other = client.Start(HttpRequest::Get(server.Url("/echo")), [&](const HttpResponse&) {});
  EXPECT_NE(handle, other);
  for (int i = 0; i < 5; ++i) client.Poll(10);
  EXPECT_TRUE(client.IsPending(handle));
  EXPECT_TRUE(client.Cancel(handle));
  EXPECT_FALSE(client.IsPending(handle));
  EXPECT_FALSE(client.Cancel(handle));
  EXPECT_FALSE(client.Cancel(HttpHandle{}));

  // Long past the moment the server finishes sending.
  for (auto until = Clock::now() + kDripPause * (kDripChunks + 3); Clock::now() < until;) client.Poll(10);
  EXPECT_FALSE(called);
  EXPECT_EQ(client.PendingCount(), 0);
}

TEST_F(HttpClientTest, DestroyingTheClientCallsNothing) {
  bool called = false;
  {
    HttpClient doomed;
    // One under way, one not begun, one that already failed: none may answer.
    doomed.Start(HttpRequest::Get(server.Url("/drip")), [&](const HttpResponse&) { called = true; });
    for (int i = 0; i < 5; ++i) doomed.Poll(10);
    doomed.Start(HttpRequest::Get(server.Url("/echo")), [&](const HttpResponse&) { called = true; });
    doomed.Start(HttpRequest::Get(server.Url("/echo")).Form("no", "forms on a GET"),
                 [&](const HttpResponse&) { called = true; });
    EXPECT_EQ(doomed.PendingCount(), 3);
  }
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, HugeResponseFailsCleanly) {
  constexpr size_t kLimit = 64 * 1024;
  for (const char* path : {"/big", "/big-chunked"}) {
    SCOPED_TRACE(path);
    HttpResponse refused = Fetch(HttpRequest::Get(server.Url(path)).MaxResponseBytes(kLimit));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.body.empty());
    EXPECT_EQ(refused.error, "the response is larger than 65536 bytes");

    HttpResponse allowed = Fetch(HttpRequest::Get(server.Url(path)).MaxResponseBytes(kBigBytes));
    EXPECT_TRUE(allowed.ok) << allowed.error;
    EXPECT_EQ(allowed.body.size(), kBigBytes);
  }
}

TEST_F(HttpClientTest, FollowsRedirectsUpToTheLimit) {
  HttpResponse followed = Fetch(HttpRequest::Get(server.Url("/redirect/2")).MaxRedirects(2));
  EXPECT_TRUE(followed.ok) << followed.error;
  EXPECT_EQ(followed.body, "arrived");
  EXPECT_EQ(followed.Header("X-Hop"), "last");

  HttpResponse tooMany = Fetch(HttpRequest::Get(server.Url("/redirect/3")).MaxRedirects(2));
  EXPECT_FALSE(tooMany.ok);
  EXPECT_NE(tooMany.error.find("redirect"), std::string::npos) << tooMany.error;

  HttpResponse unfollowed = Fetch(HttpRequest::Get(server.Url("/redirect/1")).MaxRedirects(0));
  EXPECT_FALSE(unfollowed.ok);
  EXPECT_EQ(unfollowed.status, 302);
  EXPECT_EQ(unfollowed.Header("X-Hop"), "1");
}

// A self-signed certificate for 127.0.0.1 (P-256, valid for a century): nobody vouches for it.
constexpr const char* kSelfSignedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUGRreLi+cymmeziNEifR5pJX1HUAwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyODIyNTMwM1oYDzIxMjYxMjA0
MjI1MzAzWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQsruJAESUby+h90QTTMgCAGWkBebVRSzGTI9ILMt1OkHf0OeZhXtJC
PkXXbJ/dakdtTKk1GJH+84ctAiLKJ/1Do2QwYjAdBgNVHQ4EFgQUhXvLgbU1uiwW
k9eoMr8QpxhY8rYwHwYDVR0jBBgwFoAUhXvLgbU1uiwWk9eoMr8QpxhY8rYwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQC1QSyJkKe1577Q94SENhBeABJll/p55PN9EksvQ5tA8QIhAMAZFV7KD/Lv9Bw0
GsQUTaMGxj3IWiXup3uQFWnmswco
-----END CERTIFICATE-----
)";
constexpr const char* kSelfSignedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgwzeLgLH1t+YpqQcb
3Q2X6EaXKUlR2ooD6fkpsRfwQaShRANCAAQsruJAESUby+h90QTTMgCAGWkBebVR
SzGTI9ILMt1OkHf0OeZhXtJCPkXXbJ/dakdtTKk1GJH+84ctAiLKJ/1D
-----END PRIVATE KEY-----
)";

TEST(HttpClientTls, RefusesAnUntrustedCertificate) {
  testing::TempFolder folder;
  ASSERT_TRUE(WriteFileAtomic(folder / "cert.pem", kSelfSignedCertificate));
  ASSERT_TRUE(WriteFileAtomic(folder / "key.pem", kSelfSignedKey));
  auto tls = std::make_unique<httplib::SSLServer>((folder / "cert.pem").c_str(), (folder / "key.pem").c_str());
  ASSERT_TRUE(tls->is_valid());
  TestServer server(std::move(tls));
  ::setenv("no_proxy", "127.0.0.1,localhost", 1);

  HttpClient client;
  std::optional<HttpResponse> got;
  client.Start(HttpRequest::Get(server.Url("/echo", "https")), [&](const HttpResponse& r) { got = r; });
  for (auto until = Clock::now() + 5s; !got && Clock::now() < until;) client.Poll(10);
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->ok);
  EXPECT_EQ(got->status, 0);
  EXPECT_NE(got->error.find("certificate"), std::string::npos) << got->error;
}

}  // namespace
}  // namespace engine
