// The far end of a connection under test: a loopback listener that is worked by hand, byte by byte.
#pragma once

#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "protocol/frame.h"

namespace hall {

inline constexpr char kLoopback[] = "127.0.0.1";

inline std::string Frame(int id, std::string_view body = {}) {
  std::string frame = std::string(kFrameHeadSize, '\0').append(body);
  WriteFrameHead(frame, static_cast<MsgID>(id));
  return frame;
}

// Repeats `step` until `done`; false when that takes seconds.
inline bool Eventually(const std::function<bool()>& done, const std::function<void()>& step = [] {}) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return true;
}

class Peer {
 public:
  enum class Manner { Listens, Refuses, NeverAnswers };

  explicit Peer(Manner manner = Manner::Listens) {
    acceptor_.bind({asio::ip::address_v4::loopback(), 0});
    if (manner == Manner::Listens) acceptor_.listen();
    if (manner == Manner::NeverAnswers) {
      // With its backlog full, the system leaves further attempts unanswered.
      acceptor_.listen(0);
      socket_.connect(acceptor_.local_endpoint());
    }
  }

  int port() const { return acceptor_.local_endpoint().port(); }

  void Accept() {
    socket_ = acceptor_.accept();
    socket_.set_option(asio::ip::tcp::no_delay(true));
  }
  void Close() { socket_.close(); }
  void Write(std::string_view bytes) { asio::write(socket_, asio::buffer(bytes)); }

  // Shorter than `size` when the connection ends first.
  std::string Read(size_t size) {
    std::string bytes(size, '\0');
    asio::error_code ended;
    bytes.resize(asio::read(socket_, asio::buffer(bytes), ended));
    return bytes;
  }

  // Empty when the connection has ended.
  std::string ReadFrame() {
    const std::string length = Read(kLengthFieldSize);
    return length.empty() ? length : length + Read(ReadWord(length));
  }

 private:
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_{io_, asio::ip::tcp::v4()};
  asio::ip::tcp::socket socket_{io_};
};

}  // namespace hall
