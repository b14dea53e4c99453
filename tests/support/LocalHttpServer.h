#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests: answers every request with a fixed status and
// body, or accepts connections and never answers, or drips its answer a byte at a time. Given a
// script of replies, the n-th request gets the n-th reply, and every request after the last gets
// the last.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LocalHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    bool silent = false;  // accept, read, never answer
    // The Content-Length announced, when it is not the body's (a page cut short or still coming).
    long declaredLength = -1;
    bool holdOpen = false;  // after the body, keep the connection open until the server ends
    std::string contentType = "text/plain";
    // Waited before answering; the server answers nothing else meanwhile.
    std::chrono::milliseconds delay{0};
    // When set, the answer (status line and headers included) goes out one byte per this interval
    // once its first `dripAfter` bytes have gone at once, until it is sent, the client goes away
    // or the server ends.
    std::chrono::milliseconds drip{0};
    std::size_t dripAfter = 0;
    std::string location = {};  // sent as the Location header when set (a redirect)
  };

  explicit LocalHttpServer(Reply reply);
  explicit LocalHttpServer(std::vector<Reply> replies);
  ~LocalHttpServer();

  int port() const { return port_; }
  std::string url(const std::string& path = "/") const;
  int requests() const { return requests_; }

  // A port on 127.0.0.1 where nothing listens.
  static int closedPort();

 private:
  void serve();
  void send(int client, const std::string& response, const Reply& reply);

  std::vector<Reply> replies_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::thread thread_;
};

}  // namespace testing_support
