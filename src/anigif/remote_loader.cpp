/*
 * Fetches one GIF at a time and ends an accepted download with Finished or Failed, unless it is
 * cancelled. Start drops the running reply, checks the scheme and asks the network first; if the
 * network itself fails, the same URL is requested once more with the cache preferred. The reply
 * pointer doubles as the busy state, so the handlers clear it before they signal. Size is checked
 * on the headers, during the transfer and at the end.
 */
#include "anigif/remote_loader.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QUrl>

#include "anigif/frame_strip.h"

namespace lx::anigif {

namespace {

constexpr int kTransferTimeoutMs = 30000;

QString& cacheFolder() {
  static QString folder;
  return folder;
}

// One manager and one cache for every control, living with the application.
QNetworkAccessManager* manager() {
  // The application owns the manager; the guarded pointer turns null when it is deleted, and the
  // next call builds a new one.
  static QPointer<QNetworkAccessManager> nam;
  if (!nam) {
    nam = new QNetworkAccessManager(QCoreApplication::instance());
    auto* cache = new QNetworkDiskCache(nam);
    QString folder = cacheFolder();
    if (folder.isEmpty())
      folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/remoteGIF");
    cache->setCacheDirectory(folder);
    nam->setCache(cache);
  }
  return nam;
}

QUrl toUrl(const QString& path) {
  const QUrl url(path);
  // "C:/a.gif" parses with the one-letter scheme "c", hence the length test.
  if (url.isValid() && !url.scheme().isEmpty() && url.scheme().size() > 1) return url;
  return QUrl::fromLocalFile(path);  // a plain path (a drive letter reads as a path too)
}

// Relies on the order of Qt's error codes, where connection and proxy errors form two ranges.
// Errors answered by the server, such as 404, lie outside them and get no cache retry.
bool networkFailure(QNetworkReply::NetworkError e) {
  return (e >= QNetworkReply::ConnectionRefusedError && e <= QNetworkReply::UnknownNetworkError &&
          e != QNetworkReply::OperationCanceledError) ||
         (e >= QNetworkReply::ProxyConnectionRefusedError && e <= QNetworkReply::UnknownProxyError);
}

}  // namespace

RemoteLoader::RemoteLoader(QObject* parent) : QObject(parent) {}

RemoteLoader::~RemoteLoader() { Cancel(); }

void RemoteLoader::SetCacheFolder(const QString& folder) {
  // Stored before manager() is called, so that a manager created by that call already uses it.
  cacheFolder() = folder;
  if (auto* cache = qobject_cast<QNetworkDiskCache*>(manager()->cache())) cache->setCacheDirectory(folder);
}

bool RemoteLoader::Start(const QString& path) {
  Cancel();
  if (path.isEmpty()) return false;
  const QUrl url = toUrl(path);
  const QString scheme = url.scheme().toLower();
  if (scheme != "http" && scheme != "https" && scheme != "file") return false;
  url_ = url.toString();
  get(false);
  return reply_ != nullptr;
}

void RemoteLoader::get(bool fromCache) {
  fromCache_ = fromCache;
  QNetworkRequest request{QUrl(url_)};
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                       fromCache ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferNetwork);
  request.setTransferTimeout(kTransferTimeoutMs);
  reply_ = manager()->get(request);
  if (!reply_) return;
  connect(reply_, &QNetworkReply::downloadProgress, this, &RemoteLoader::progress);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &RemoteLoader::metaData);
  connect(reply_, &QNetworkReply::finished, this, &RemoteLoader::done);
}

void RemoteLoader::Cancel() {
  if (!reply_) return;
  QNetworkReply* r = reply_;
  reply_ = nullptr;
  // abort() emits finished at once; without disconnecting first, done() would run for a cancelled
  // download. The reply is deleted later because this can run inside one of its own signals.
  r->disconnect(this);
  r->abort();
  r->deleteLater();
}

void RemoteLoader::fail() {
  Cancel();
  emit Failed();
}

void RemoteLoader::progress(qint64 received, qint64 total) {
  // The total is -1 when the size is unknown, so the received count is checked as well.
  if (received > MemoryCap() || total > MemoryCap()) fail();
}

void RemoteLoader::metaData() {
  if (!reply_) return;
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (status.isValid() && status.toInt() >= 400) return fail();
  // A missing length header reads as 0 and passes here; progress() then catches an oversized body.
  if (reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong() > MemoryCap()) fail();
}

void RemoteLoader::done() {
  if (!reply_) return;
  QNetworkReply* r = reply_;
  // Cleared before anything is emitted, so a handler may call Start without cancelling the reply
  // being read here.
  reply_ = nullptr;
  r->deleteLater();
  const QNetworkReply::NetworkError error = r->error();
  if (error != QNetworkReply::NoError) {
    // fromCache_ limits this to one retry: a failure of the cached request goes straight to
    // Failed.
    if (!fromCache_ && networkFailure(error)) {
      get(true);  // the network failed: a cached copy serves
      if (reply_) return;
    }
    emit Failed();
    return;
  }
  if (r->bytesAvailable() > MemoryCap()) {
    emit Failed();
    return;
  }
  emit Finished(r->readAll());
}

}  // namespace lx::anigif
