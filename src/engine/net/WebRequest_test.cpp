/*
 * Runs WebRequest against a real HTTP server on a thread of the same process, and against file
 * URLs. The server's handlers produce the situations the tests need: a full answer, an error
 * status, a body cut short and a body that stalls. The client moves on when the test lets it:
 * WaitForActivity lets transfers progress and Frames delivers their completion, so the tests
 * alternate the two until the request is done. One counter in the fixture records completions,
 * since a request must complete exactly once, whether it succeeds, fails or is aborted.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "EngineFixture.h"
#include "system/Statics.h"

namespace {

using Engine::WebRequest;
using Result = Engine::WebRequest::Result;

// A loopback peer on an ephemeral port; slow answers end when the peer stops.
class Peer {
 public:
  // Order matters here: the handlers are registered and the port is bound before the thread
  // starts, so Url() has its port number at once. The wait for is_running() keeps a short test
  // from reaching the destructor's stop() before the server has begun to listen.
  Peer() {
    m_Server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Peer", "yes");
      res.set_content("hello world", "text/plain");
    });
    m_Server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    m_Server.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("X-B"), "text/plain");
    });
    m_Server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.body, req.get_header_value("Content-Type"));
    });
    m_Server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(1 << 20, 'x'), "application/octet-stream");
    });
    m_Server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      // Announces 1000 bytes, sends 100 and then returns false at offset 100, which makes the
      // server drop the connection. The client has a 200 status by then, but a body that is 900
      // bytes short.
      res.set_content_provider(1000, "application/octet-stream", [](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset > 0) return false;
        sink.write(std::string(100, 'c').data(), 100);
        return true;
      });
    });
    m_Server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Announces 1000 bytes, sends 10 and then holds the transfer open for up to 300 sleeps of 10
      // ms, about three seconds. A test that wants to see the stall has to end its request within
      // that time.
      res.set_content_provider(1000, "application/octet-stream", [this](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset == 0) {
          sink.write(std::string(10, 's').data(), 10);
          return true;
        }
        for (int i = 0; i < 300 && !m_Stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return false;
      });
    });
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
    while (!m_Server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Peer() {
    // The flag goes up before stop() so that a stalled /slow handler leaves its sleep loop early
    // instead of holding up the shutdown. The join must come before the members are destroyed,
    // because the thread still runs inside m_Server.
    m_Stopping = true;
    m_Server.stop();
    m_Thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

 private:
  httplib::Server m_Server;
  std::thread m_Thread;
  int m_Port = 0;
  // Written by the test's thread and read by the server's handler threads, hence atomic.
  std::atomic<bool> m_Stopping{false};
};

class WebRequestTest : public Testing::EngineTest {
 protected:
  // Closes the client's connections before the peer stops (it would wait for them).
  void TearDown() override {
    // The peer is a member of the fixture, so its destructor runs only after TearDown has
    // returned. Resetting the statics here therefore comes before the server stops.
    System::Statics::ResetAll();
    Testing::EngineTest::TearDown();
  }
  // Runs frames until the request is done (bounded).
  void Finish(WebRequest& request) {
    // With waits of 5 ms each, 3000 rounds bound the idle waiting to about 15 seconds, so a
    // request that never ends fails the test instead of hanging it.
    for (int i = 0; i < 3000 && !request.isDone(); ++i) {
      WebRequest::WaitForActivity(5);
      Frames();
    }
    // A failed ASSERT returns from this helper only; the calling test goes on with its own checks.
    ASSERT_TRUE(request.isDone());
    Frames();  // a refused request completes at the next frame
  }
  // Hands back the request it was given, so a factory call can be wrapped in place. The handler is
  // attached after sending, which relies on completion never arriving inside SendWebRequest
  // itself.
  std::shared_ptr<WebRequest> SendCounted(std::shared_ptr<WebRequest> request) {
    request->SendWebRequest().AddCompleted([this](Engine::AsyncOperation*) { ++completions; });
    return request;
  }
  Peer peer;
  // Shared by all counted requests of one test, so a test with several of them expects their sum.
  int completions = 0;
};

TEST_F(WebRequestTest, GetIntoMemoryCompletesOnceInAFrame) {
  auto request = SendCounted(WebRequest::Get(peer.Url("/hello")));
  // Sending alone must not complete the request, even when the peer is quick to answer.
  EXPECT_EQ(completions, 0);
  Finish(*request);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(request->result(), Result::Success);
  EXPECT_FALSE(request->isNetworkError());
  EXPECT_FALSE(request->isHttpError());
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), "hello world");
  EXPECT_EQ(request->contentLength(), 11);
  // The peer sends the name as "X-Peer", so this lookup also shows that letter case does not
  // matter.
  EXPECT_EQ(request->GetResponseHeader("x-peer"), "yes");
  EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
  request->Abort();  // no effect once done
  // The extra frames give a second completion, if Abort had queued one, the chance to show up in
  // the counter.
  Frames(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(request->result(), Result::Success);
}

struct FailureCase {
  const char* name;
  const char* path;  // on the peer when it starts with "/"
  Result result;
  // Zero when no response arrived. It stays 200 for a body that breaks off, because the status
  // line came before the break.
  long code;
  const char* error;  // expected prefix, empty to skip
};

class WebRequestFailureTest : public WebRequestTest, public ::testing::WithParamInterface<FailureCase> {};

// A failure raises exactly one of the two flags: isHttpError for ProtocolError, isNetworkError for
// the other failures. The checks assume a failing case; a row with Success would wrongly expect
// isNetworkError.
TEST_P(WebRequestFailureTest, EndsWithItsFlagsOnce) {
  const auto& c = GetParam();
  const std::string path = c.path;
  const std::string url = path.starts_with("/") ? peer.Url(path) : path;
  auto request = SendCounted(WebRequest::Get(url));
  Finish(*request);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(request->result(), c.result);
  EXPECT_EQ(request->isHttpError(), c.result == Result::ProtocolError);
  EXPECT_EQ(request->isNetworkError(), c.result != Result::ProtocolError);
  EXPECT_EQ(request->responseCode(), c.code);
  EXPECT_TRUE(request->error().starts_with(c.error)) << request->error();
}

// The rows cover an error status, a refused connection, a broken body and two addresses turned
// down for their scheme. The name of a row becomes part of its test's name, so it must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestFailureTest,
    ::testing::Values(FailureCase{"NotFound", "/missing", Result::ProtocolError, 404, "HTTP/1.1 404 Not Found"},
                      FailureCase{"Refused", "http://127.0.0.1:1/x", Result::ConnectionError, 0, ""},
                      FailureCase{"BodyCut", "/cut", Result::ConnectionError, 200, ""},
                      FailureCase{"Scheme", "ftp://127.0.0.1/x", Result::ConnectionError, 0, "Unsupported URL"},
                      FailureCase{"NoScheme", "127.0.0.1/x", Result::ConnectionError, 0, "Unsupported URL"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, HeadersGoOutInOrderWithEmptyValuesAndNoExpect) {
  std::vector<std::string> captured;
  // The hook holds a reference to the local vector, so it may only fire while this test body is
  // running.
  WebRequest::SetHeaderCapture([&](const WebRequest&, const std::vector<std::string>& lines) { captured = lines; });
  auto request = WebRequest::Create(peer.Url("/headers"), "GET");
  request->SetDownloadHandler(std::make_unique<Engine::DownloadHandlerBuffer>());
  request->SetRequestHeader("X-B", "2");
  request->SetRequestHeader("X-Empty", "");
  request->SetRequestHeader("X-A", "1");
  request->SetRequestHeader("x-b", "two");  // replaces in place
  SendCounted(request);
  Finish(*request);
  // The peer answers with the value it received for X-B, so this checks what went over the wire
  // and not only what the client recorded.
  EXPECT_EQ(request->text(), "two");
  ASSERT_FALSE(captured.empty());
  EXPECT_EQ(captured.front(), "GET /headers HTTP/1.1");
  std::vector<std::string> custom;
  for (const auto& line : captured) {
    EXPECT_FALSE(line.starts_with("Expect")) << line;
    EXPECT_FALSE(line.starts_with("Content-Type")) << line;
    if (line.starts_with("X-")) custom.push_back(line);
  }
  // The second "x-b" changed the value from "2" to "two" but kept both the first spelling and the
  // first position. The empty value still goes out, as a name and colon with nothing after it.
  EXPECT_EQ(custom, (std::vector<std::string>{"X-B: two", "X-Empty:", "X-A: 1"}));
  EXPECT_EQ(request->sentHeaderLines(), captured);
}

TEST_F(WebRequestTest, PostSendsTheRawBody) {
  // The zero byte would end the body early if it were handled as a C string, and 0xff is not valid
  // UTF-8, so only a byte-for-byte path returns all four bytes.
  const std::vector<std::uint8_t> body = {'a', 0, 'b', 0xff};
  auto request = SendCounted(WebRequest::Post(peer.Url("/echo"), body, "application/x-raw"));
  Finish(*request);
  EXPECT_EQ(request->result(), Result::Success);
  EXPECT_EQ(request->data(), body);
  // The peer copies the request's content type into its answer, so this shows which type was sent.
  EXPECT_EQ(request->GetResponseHeader("Content-Type"), "application/x-raw");
}

TEST_F(WebRequestTest, FileHandlerWritesTheFinalPathAndRemovesItOnFailure) {
  auto download = [&](const std::string& path, const std::filesystem::path& file) {
    auto request = WebRequest::Create(peer.Url(path), "GET");
    request->SetDownloadHandler(std::make_unique<Engine::DownloadHandlerFile>(file));
    SendCounted(request);
    Finish(*request);
    return request;
  };
  // The test does not create "sub" itself; the handler has to make the missing directory.
  const auto good = root / "sub" / "big.bin";
  auto ok = download("/big", good);
  EXPECT_EQ(ok->result(), Result::Success);
  EXPECT_EQ(std::filesystem::file_size(good), std::size_t{1} << 20);
  EXPECT_EQ(ok->downloadedBytes(), std::uint64_t{1} << 20);
  // With a file handler the body goes to disk, and text() has nothing to offer.
  EXPECT_TRUE(ok->text().empty());
  // Its temporary part became the file: nothing else is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "sub"), std::filesystem::directory_iterator()), 1);

  // The first path fails by its status although its body arrives whole, the second after 100 of
  // 1000 bytes. In both cases nothing may be left under the final name.
  for (const char* path : {"/missing", "/cut"}) {
    const auto bad = root / "bad.bin";
    auto failed = download(path, bad);
    EXPECT_NE(failed->result(), Result::Success) << path;
    EXPECT_FALSE(std::filesystem::exists(bad)) << path;
  }
  // One good download and two failed ones, each completed once.
  EXPECT_EQ(completions, 3);
}

TEST_F(WebRequestTest, AbortCompletesAtOnceAndLeavesTheFileAsItWas) {
  // A whole file of an earlier download is there; another download of it stalls part way.
  const auto file = root / "slow.bin";
  {
    // The inner scope closes the stream, so the text is on disk before the file's size is taken
    // below.
    std::ofstream earlier(file, std::ios::binary);
    earlier << "the earlier, whole file";
  }
  const auto whole = std::filesystem::file_size(file);
  // Counts what lies in the directory: 1 before the download, 2 while its part file exists, and 1
  // again after the abort.
  const auto entries = [&] {
    return std::distance(std::filesystem::directory_iterator(root), std::filesystem::directory_iterator());
  };
  ASSERT_EQ(entries(), 1);
  auto request = WebRequest::Create(peer.Url("/slow"), "GET");
  request->SetDownloadHandler(std::make_unique<Engine::DownloadHandlerFile>(file));
  SendCounted(request);
  // Stops as soon as the first bytes are in. The peer sends 10 and then stalls, so the transfer is
  // caught part way, at 10 of 1000 bytes or 0.01.
  for (int i = 0; i < 2000 && request->downloadedBytes() == 0; ++i) {
    WebRequest::WaitForActivity(5);
    Frames();
  }
  ASSERT_EQ(request->downloadedBytes(), 10u);
  EXPECT_FLOAT_EQ(request->downloadProgress(), 0.01f);
  // The part goes to a file of its own beside it: a reader of the path meets the earlier file whole.
  EXPECT_EQ(entries(), 2);
  EXPECT_EQ(std::filesystem::file_size(file), whole);
  request->Abort();
  // No frame runs between Abort and this check: the completion handlers are called inside Abort,
  // and the part file is gone when it returns.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(request->result(), Result::ConnectionError);
  EXPECT_EQ(request->error(), "Request aborted");
  EXPECT_EQ(entries(), 1);
  EXPECT_EQ(std::filesystem::file_size(file), whole);
  request->Abort();
  Frames(2);
  EXPECT_EQ(completions, 1);
  // The aborted request must also have left the set of running ones, not just be marked as done.
  EXPECT_EQ(WebRequest::RunningCount(), 0u);
}

TEST_F(WebRequestTest, TimeOutEndsAStalledTransfer) {
  auto request = WebRequest::Get(peer.Url("/slow"));
  // This limit has to run out before the peer gives up after about three seconds; otherwise the
  // request would end as a broken body, with a different error text.
  request->timeout = 1;
  SendCounted(request);
  Finish(*request);
  EXPECT_EQ(request->result(), Result::ConnectionError);
  EXPECT_EQ(request->error(), "Request timeout");
  EXPECT_EQ(completions, 1);
}

TEST_F(WebRequestTest, FileUrlsReadThroughTheSameInterface) {
  const auto file = root / "local.txt";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the request reads it.
  std::ofstream(file) << "local bytes";
  auto request = SendCounted(WebRequest::Get("file://" + file.string()));
  Finish(*request);
  EXPECT_EQ(request->result(), Result::Success);
  EXPECT_EQ(request->text(), "local bytes");
  EXPECT_EQ(request->contentLength(), 11);

  auto missing = SendCounted(WebRequest::Get("file://" + (root / "none.txt").string()));
  Finish(*missing);
  // A missing file counts as a failed connection, not as a ProtocolError like a 404, since no HTTP
  // status is involved.
  EXPECT_EQ(missing->result(), Result::ConnectionError);
  EXPECT_EQ(completions, 2);
}

TEST_F(WebRequestTest, ASentRequestGoesOutAtOnceAndCompletesAtTheNextPoll) {
  const auto file = root / "now.txt";
  std::ofstream(file) << "at once";
  auto request = SendCounted(WebRequest::Get("file://" + file.string()));
  // A finished transfer does not wait on its silent socket (this would take a minute).
  WebRequest::WaitForActivity(60000);
  // All 7 bytes of "at once" have arrived without a frame, yet the request is not done. Completion
  // is held back until the next frame, so handlers run at a predictable point.
  EXPECT_EQ(request->downloadedBytes(), 7u);
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(completions, 0);
  Frames();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(request->text(), "at once");
}

TEST_F(WebRequestTest, MemoryHandlerRefusesBodiesOverItsLimit) {
  auto request = WebRequest::Create(peer.Url("/big"), "GET");
  // The limit is 1000 bytes while the peer sends 1048576, so the handler itself ends the transfer.
  // Such a refusal has its own result but still counts as a network error.
  request->SetDownloadHandler(std::make_unique<Engine::DownloadHandlerBuffer>(1000));
  SendCounted(request);
  Finish(*request);
  EXPECT_EQ(request->result(), Result::DataProcessingError);
  EXPECT_TRUE(request->isNetworkError());
  EXPECT_NE(request->error().find("exceeds 1000"), std::string::npos);
}

TEST_F(WebRequestTest, MisuseIsRefused) {
  // A space would split the method into two parts of the request line.
  EXPECT_THROW(WebRequest::Create("http://x/", "GE T"), System::ArgumentException);
  auto request = WebRequest::Get(peer.Url("/hello"));
  // A line break in the value would start a header line of its own, and a colon in the name would
  // end the name early. Both are refused when they are set, before anything is sent.
  EXPECT_THROW(request->SetRequestHeader("X-Bad", "a\r\nInjected: 1"), System::ArgumentException);
  EXPECT_THROW(request->SetRequestHeader("X:Bad", "a"), System::ArgumentException);
  request->SendWebRequest();
  // Once sent, a request can be neither sent again nor changed. The refused calls must not disturb
  // the running transfer, which still ends in Success.
  EXPECT_THROW(request->SendWebRequest(), System::InvalidOperationException);
  EXPECT_THROW(request->SetRequestHeader("X-Late", "1"), System::InvalidOperationException);
  Finish(*request);
  EXPECT_EQ(request->result(), Result::Success);
}

TEST_F(WebRequestTest, DroppedRequestsStillCompleteAndDisposeStops) {
  auto request = WebRequest::Get(peer.Url("/hello"));
  std::weak_ptr<WebRequest> weak = request;
  request->SendWebRequest().AddCompleted([this](Engine::AsyncOperation*) { ++completions; });
  // The test gives up its only strong reference while the transfer runs. The request has to be
  // kept alive elsewhere until it completes, and then released, or the weak pointer would not
  // expire.
  request.reset();
  // Finish needs a request to ask, and none is left here, so the counter tells when to stop.
  for (int i = 0; i < 2000 && completions == 0; ++i) {
    WebRequest::WaitForActivity(5);
    Frames();
  }
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(weak.expired());

  auto slow = SendCounted(WebRequest::Get(peer.Url("/slow")));
  slow->Dispose();
  // Dispose on a running request completes it at once, as Abort does, with no frame needed.
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(slow->result(), Result::ConnectionError);
}

}  // namespace
