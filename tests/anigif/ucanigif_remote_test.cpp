// Remote loading against a small HTTP server the test runs on 127.0.0.1:
// a GIF, a GIF87a, a non-GIF, 14 bytes, an error status, a download above
// the cap, a cancelled load, a file URL, and a cached copy when the server
// is gone.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include "anigif/remote_loader.h"
#include "anigif_widget_support.h"
#include "test_support.h"

using lx::ucAniGIF;
using lx::test::waitUntil;
using namespace lx::test::gif;

namespace {

// Answers GET requests from a table of paths; anything else is a 404.
class TestServer : public QTcpServer {
 public:
  struct Response {
    int status = 200;
    QByteArray body;
  };
  // Keyed by the path as it stands in the request line, leading slash included: "GET /a.gif
  // HTTP/1.1" looks up "/a.gif".
  QMap<QByteArray, Response> responses;
  int requests = 0;

  // With no port given the system picks a free one, which url() reads back. EXPECT is used because
  // ASSERT returns from its function and cannot stand in a constructor.
  TestServer() { EXPECT_TRUE(listen(QHostAddress::LocalHost)); }
  QString url(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path); }

 protected:
  void incomingConnection(qintptr handle) override {
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(handle);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      // Peeking leaves the bytes in the socket, so a request that arrives in pieces is seen whole
      // on a later readyRead. It is consumed only once the blank line ending the headers is there.
      const QByteArray request = socket->peek(socket->bytesAvailable());
      if (!request.contains("\r\n\r\n")) return;
      socket->readAll();
      ++requests;
      const QByteArray path = request.split(' ').value(1);
      const Response r = responses.value(path, Response{404, "not here"});
      // The C locale keeps day and month names English, as HTTP dates require, whatever the
      // machine's language.
      const QByteArray date = QLocale::c().toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy hh:mm:ss").toLatin1() + " GMT";
      QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error") + "\r\n";
      head += "Content-Type: image/gif\r\nContent-Length: " + QByteArray::number(r.body.size()) + "\r\n";
      // Stale at once: a second load must ask the network before the cache.
      head += "Date: " + date + "\r\nLast-Modified: Mon, 01 Jan 2024 00:00:00 GMT\r\nCache-Control: max-age=0\r\n";
      head += "Connection: close\r\n\r\n";
      socket->write(head + r.body);
      // Qt sends the bytes still waiting to be written before it closes, so the body is not cut.
      // The socket then deletes itself on disconnected.
      socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
};

class RemoteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(cache.isValid());
    // A fresh folder for each test keeps one test's cached copies from answering another's
    // requests.
    lx::anigif::RemoteLoader::SetCacheFolder(cache.path());
    box = new ucAniGIF(&win);
    box->setStretch(4);
    win.show();
    connect();
  }
  // The cap outlives the fixture, so it is restored here, even after a test that lowered it has
  // failed.
  void TearDown() override { lx::anigif::SetMemoryCap(lx::anigif::kDefaultMemoryCap); }
  void connect() {
    QObject::connect(box, &ucAniGIF::RemoteLoadComplete, box, [this](int w, int h, bool& Cancel) {
      completes.push_back({w, h});
      // Cancel is a reference into the emitter. The slot runs directly, in the same thread, so the
      // answer is in place when the emit returns.
      Cancel = cancelNext;
    });
    QObject::connect(box, &ucAniGIF::RemoteLoadFailure, box, [this] { ++failures; });
  }
  // Starts a remote load and waits for one of its two events.
  void load(const QString& path) {
    // Reset first, so the wait and the caller's checks count this load's events only.
    completes.clear();
    failures = 0;
    box->LoadAnimatedGIF_Remote(path);
    // On a timeout ASSERT leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(waitUntil([&] { return failures + int(completes.size()) > 0; }, 5000));
    // One more round lets a surplus event arrive before the caller counts them.
    QCoreApplication::processEvents();
  }

  // Members are destroyed in reverse order: the window and its box go before the server and the
  // cache folder they use.
  QTemporaryDir cache;
  TestServer server;
  Window win;
  ucAniGIF* box = nullptr;
  std::vector<std::pair<int, int>> completes;
  int failures = 0;
  bool cancelNext = false;
};

TEST_F(RemoteTest, TableOfAnswers) {
  const QByteArray gif = solidFrames({2, 3}, 10, 0, 6, 4);
  QByteArray gif87 = Builder(5, 3, palette(4), "GIF87a").image(0, 0, 5, 3, std::vector<std::uint8_t>(15, 1)).bytes();
  server.responses["/a.gif"] = {200, gif};
  server.responses["/old.gif"] = {200, gif87};
  server.responses["/text"] = {200, "this is plainly not a picture"};
  // A GIF's signature and screen descriptor take 13 bytes, so this one starts correctly but ends
  // before any image.
  server.responses["/short"] = {200, gif.left(14)};
  // The body is a good GIF, so only the status can make this load fail.
  server.responses["/gone"] = {500, gif};
  struct Case {
    const char* path;
    bool complete;
    int frames;
    // At 15 twips to the pixel, the 6 by 4 picture reports 90 by 60 and the 5 by 3 one 75 by 45.
    int w, h;  // twips
    int colour;  // of the picture shown, -1 none
  };
  const Case cases[] = {
      {"/a.gif", true, 2, 90, 60, 2},     {"/old.gif", true, 1, 75, 45, 1}, {"/text", false, 0, 0, 0, -1},
      {"/short", false, 0, 0, 0, -1},     {"/gone", false, 0, 0, 0, -1},     {"/nowhere", false, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Empties the box, so a failed row cannot pass or fail on the picture of the row before.
    box->LoadAnimatedGIF_Array({});
    load(server.url(c.path));
    EXPECT_EQ(completes.size(), c.complete ? 1u : 0u);
    EXPECT_EQ(failures, c.complete ? 0 : 1);
    EXPECT_EQ(box->FrameCount(), c.frames);
    if (c.complete) EXPECT_EQ(completes[0], std::make_pair(c.w, c.h));
    EXPECT_EQ(win.at(box, 0, 0), c.colour < 0 ? QColor(1, 2, 3) : paletteColour(c.colour));
  }
}

TEST_F(RemoteTest, ACancelledLoadLoadsNothing) {
  server.responses["/a.gif"] = {200, solidFrames({2, 3})};
  cancelNext = true;
  load(server.url("/a.gif"));
  // The completion event still comes, once; it is the slot's answer that keeps the frames out.
  EXPECT_EQ(completes.size(), 1u);
  EXPECT_EQ(box->FrameCount(), 0);
}

TEST_F(RemoteTest, ADownloadAboveTheCapIsRefused) {
  const QByteArray big = Builder(64, 64, palette(4)).image(0, 0, 64, 64, std::vector<std::uint8_t>(4096, 1)).bytes();
  // The 4000 bytes of padding alone put the body above the cap of 2000, however well the image
  // compresses.
  server.responses["/big.gif"] = {200, big + QByteArray(4000, 0)};
  lx::anigif::SetMemoryCap(2000);
  load(server.url("/big.gif"));
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(completes.empty());
}

TEST_F(RemoteTest, AFileUrlAndBadPaths) {
  QTemporaryDir dir;
  const QString file = writeGif(dir, "local.gif", solidFrames({4, 5}));
  load(QUrl::fromLocalFile(file).toString());
  EXPECT_EQ(box->FrameCount(), 2);
  load(file);  // a plain path works the same
  EXPECT_EQ(box->FrameCount(), 2);
  load("ftp://127.0.0.1/a.gif");
  EXPECT_EQ(failures, 1) << "only http, https and file";
  load(QUrl::fromLocalFile(dir.filePath("missing.gif")).toString());
  EXPECT_EQ(failures, 1);
  failures = 0;
  // Called directly, because load() would wait for an event that must not come. For the same
  // reason failures is cleared by hand, as it still holds 1 from the missing file.
  box->LoadAnimatedGIF_Remote("");
  QCoreApplication::processEvents();
  EXPECT_EQ(failures, 0) << "an empty path does nothing";
}

TEST_F(RemoteTest, ACachedCopyServesWhenTheNetworkFails) {
  server.responses["/cached.gif"] = {200, solidFrames({1, 2, 3})};
  // Taken while the server listens: after close() serverPort() gives 0, and the second load needs
  // the address the copy was stored under.
  const QString url = server.url("/cached.gif");
  load(url);
  ASSERT_EQ(box->FrameCount(), 3);
  // Without this the 3 frames checked below could be those of the first load.
  box->LoadAnimatedGIF_Array({});
  server.close();
  load(url);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(box->FrameCount(), 3);
  // Nothing cached: the failure is reported.
  load(server.url("/never.gif"));
  EXPECT_EQ(failures, 1);
}

}  // namespace
