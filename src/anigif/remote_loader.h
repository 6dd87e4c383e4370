#pragma once
// Downloads a GIF for the control: http, https and file URLs through one
// network access manager with a disk cache, so that a cached copy serves
// when the network fails. A download with an error status, or one larger
// than the load cap, is cancelled as soon as that shows.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QNetworkReply>

namespace lx::anigif {

class RemoteLoader : public QObject {
  Q_OBJECT
 public:
  explicit RemoteLoader(QObject* parent = nullptr);
  ~RemoteLoader() override;

  // Starts downloading `path` (a URL, or a local path), dropping a download
  // still under way. False when it cannot be started.
  bool Start(const QString& path);
  void Cancel();
  bool busy() const { return reply_ != nullptr; }

  // Where downloads are cached; by default in the user's cache folder.
  static void SetCacheFolder(const QString& folder);

 signals:
  void Finished(const QByteArray& bytes);
  void Failed();

 private:
  void get(bool fromCache);
  void progress(qint64 received, qint64 total);
  void metaData();
  void done();
  void fail();

  QString url_;
  QPointer<QNetworkReply> reply_;
  bool fromCache_ = false;
};

}  // namespace lx::anigif
