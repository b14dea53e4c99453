#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

LocalHttpServer::LocalHttpServer(Reply reply) : reply_(std::move(reply)) {
  listener_ = listenOnLoopback(port_);
  ::listen(listener_, 16);
  thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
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

void LocalHttpServer::serve() {
  std::vector<int> silentClients;
  while (!stopping_) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    ++requests_;
    char buffer[4096];
    (void)::recv(client, buffer, sizeof buffer, 0);
    if (reply_.silent) {
      silentClients.push_back(client);  // kept open until the server ends
      continue;
    }
    long length =
        reply_.declaredLength >= 0 ? reply_.declaredLength : static_cast<long>(reply_.body.size());
    std::string response = "HTTP/1.1 " + std::to_string(reply_.status) + " Test\r\n" +
                           "Content-Length: " + std::to_string(length) +
                           "\r\nConnection: close\r\n\r\n" + reply_.body;
    (void)::send(client, response.data(), response.size(), MSG_NOSIGNAL);
    if (reply_.holdOpen)
      silentClients.push_back(client);
    else
      ::close(client);
  }
  for (int c : silentClients) ::close(c);
}

}  // namespace testing_support
