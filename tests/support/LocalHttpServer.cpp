/*
 * Serves scripted HTTP replies on the loopback interface from one background thread. The
 * constructor opens the listening socket and starts the thread, whose loop takes one connection at
 * a time, picks its reply by the number of requests so far, and sends, delays, drips or withholds
 * the answer. The stop flag and the request count are atomic because the test's thread uses them
 * too. The waits in the loop are cut into short slices, so the destructor can join the thread soon
 * after it sets the flag.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace testing_support {
namespace {

int listenOnLoopback(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port, so servers running side by side do not collide;
  // getsockname then tells which one it was.
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

LocalHttpServer::LocalHttpServer(Reply reply)
    : LocalHttpServer(std::vector<Reply>{std::move(reply)}) {}

LocalHttpServer::LocalHttpServer(std::vector<Reply> replies) : replies_(std::move(replies)) {
  listener_ = listenOnLoopback(port_);
  ::listen(listener_, 16);
  // Started last, when the listener and the port it uses are ready.
  thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  // The order matters: the thread polls the listener until it sees the flag, so the socket is
  // closed only after the join.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

std::string LocalHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::closedPort() {
  int port = 0;
  int fd = listenOnLoopback(port);
  ::close(fd);  // bound but never listened: connections are refused
  return port;
}

void LocalHttpServer::send(int client, const std::string& response, const Reply& reply) {
  if (reply.drip.count() == 0) {
    (void)::send(client, response.data(), response.size(), MSG_NOSIGNAL);
    return;
  }
  std::size_t sent = std::min(reply.dripAfter, response.size());
  if (sent > 0 && ::send(client, response.data(), sent, MSG_NOSIGNAL) < 0) return;
  while (!stopping_ && sent < response.size()) {
    auto next = std::chrono::steady_clock::now() + reply.drip;
    while (!stopping_ && std::chrono::steady_clock::now() < next)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // MSG_NOSIGNAL turns a write to a departed client into an error; a SIGPIPE would end the test
    // program.
    if (::send(client, response.data() + sent, 1, MSG_NOSIGNAL) < 0) return;  // the client left
    ++sent;
  }
}

void LocalHttpServer::serve() {
  std::vector<int> silentClients;
  while (!stopping_) {
    // Waits at most 20 ms, so the flag is looked at again even when no client comes.
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    // The index stops at the last reply: with two replies, requests 0, 1 and 5 get replies 0, 1
    // and 1. The list must not be empty.
    const Reply& reply = replies_[std::min<std::size_t>(requests_, replies_.size() - 1)];
    ++requests_;
    char buffer[4096];
    (void)::recv(client, buffer, sizeof buffer, 0);
    if (reply.silent) {
      silentClients.push_back(client);  // kept open until the server ends
      continue;
    }
    auto answerAt = std::chrono::steady_clock::now() + reply.delay;
    while (!stopping_ && std::chrono::steady_clock::now() < answerAt)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    long length =
        reply.declaredLength >= 0 ? reply.declaredLength : static_cast<long>(reply.body.size());
    std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\n" +
                           "Content-Type: " + reply.contentType +
                           (reply.location.empty() ? "" : "\r\nLocation: " + reply.location) +
                           "\r\nContent-Length: " + std::to_string(length) +
                           "\r\nConnection: close\r\n\r\n" + reply.body;
    send(client, response, reply);
    if (reply.holdOpen)
      silentClients.push_back(client);
    else
      ::close(client);
  }
  for (int c : silentClients) ::close(c);
}

}  // namespace testing_support
