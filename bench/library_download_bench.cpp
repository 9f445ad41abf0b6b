// The word-relations library download of 60 MB from a server on 127.0.0.1 (in a thread of its
// own), while a 10 ms timer stands for the chat on the window thread: the counters give the
// longest gap between two timer ticks (how long the window thread went without servicing
// events) and the transfer rate. The download must keep the gap far below what a user feels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "core/Globals.h"
#include "online/WordRelationsLibrary.h"

namespace {

constexpr qint64 kLibraryBytes = 60LL * 1024 * 1024;

// Serves the library to each connection, blocking, in its own thread.
class LibraryServer : public QThread {
 public:
  explicit LibraryServer(int connections) : connections_(connections) {}
  std::atomic<int> port{0};

 protected:
  void run() override {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    port = server.serverPort();
    const QByteArray piece(1024 * 1024, 'r');
    for (int served = 0; served < connections_; ++served) {
      if (!server.waitForNewConnection(60000)) return;
      QTcpSocket* socket = server.nextPendingConnection();
      QByteArray request;
      while (!request.contains("\r\n\r\n") && socket->waitForReadyRead(10000))
        request += socket->readAll();
      socket->write("HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(kLibraryBytes) +
                    "\r\n\r\n");
      for (qint64 sent = 0; sent < kLibraryBytes; sent += piece.size()) {
        socket->write(piece);
        while (socket->bytesToWrite() > 4 * piece.size()) socket->waitForBytesWritten(10000);
      }
      while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(10000)) {}
      socket->disconnectFromHost();
      if (socket->state() != QAbstractSocket::UnconnectedState) socket->waitForDisconnected(10000);
      delete socket;
    }
  }

 private:
  int connections_;
};

class SilentWindow : public LibraryWindow {
 public:
  void setStatus(const std::string& text) override { last = text; }
  void setSwitch(bool) override {}
  void enableSwitch(bool) override {}
  std::string last;
};

void BM_LibraryDownloadKeepsTheWindowThreadServiced(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "library_download_bench";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  QTemporaryDir root;
  g.DataRoot = root.path().toStdString() + "/";
  QDir(root.path()).mkpath("Data");

  const int rounds = static_cast<int>(state.max_iterations);
  LibraryServer server(rounds);
  server.start();
  while (server.port == 0) QThread::msleep(1);
  const std::string url = "http://127.0.0.1:" + std::to_string(server.port) + "/EC1/tdat1.dt4";

  SilentWindow window;
  WordRelationsLibrary library(window);
  library.ChipSize = static_cast<int32_t>(kLibraryBytes);
  double longestGapMs = 0;
  double seconds = 0;
  bool whole = true;
  for (auto _ : state) {
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer chat;
    QObject::connect(&chat, &QTimer::timeout, [&] {
      longestGapMs = std::max(longestGapMs, sinceTick.nsecsElapsed() / 1e6);
      sinceTick.restart();
    });
    chat.start(10);
    QElapsedTimer clock;
    clock.start();
    whole = library.CopyURLToFile(url, "Data\\tdat1.dt4", "chip") && whole;
    seconds += clock.nsecsElapsed() / 1e9;
    chat.stop();
  }
  server.wait();
  state.counters["longest_gap_ms"] = longestGapMs;
  state.counters["MB_per_s"] = rounds * kLibraryBytes / (1024.0 * 1024.0) / seconds;
  state.counters["whole"] = whole ? 1 : 0;
}
BENCHMARK(BM_LibraryDownloadKeepsTheWindowThreadServiced)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
