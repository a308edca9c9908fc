/*
 * Issues one GET per call on a shared network manager and turns the reply into a DownloadResult.
 * While data arrives, a progress handler aborts the reply once the received or announced size
 * passes the limit. After the coroutine resumes, the size flag is checked first, then the HTTP
 * status, then Qt's error, so an aborted download reports its size rather than Qt's cancellation.
 */
#include "ui/platform/http_download.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace ui {

QNetworkAccessManager& networkAccessManager() {
  // Never deleted, so it stays valid until the process ends.
  static QNetworkAccessManager* manager = new QNetworkAccessManager();
  return *manager;
}

QCoro::Task<DownloadResult> downloadBytes(QUrl url, int64_t maxBytes) {
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  std::unique_ptr<QNetworkReply> reply(networkAccessManager().get(request));
  // Checked as data arrives: the announced total may be absent or a lie.
  bool tooLarge = false;
  QNetworkReply* raw = reply.get();
  QObject::connect(raw, &QNetworkReply::downloadProgress, raw,
                   [raw, maxBytes, &tooLarge](qint64 received, qint64 total) {
                     // Qt reports total as -1 when the size is unknown, so only an announced size
                     // triggers on it.
                     if (!tooLarge && (received > maxBytes || total > maxBytes)) {
                       tooLarge = true;
                       raw->abort();
                     }
                   });
  // tooLarge lives in this frame; the connection ends with the reply, which is deleted when the
  // frame ends.
  co_await reply.get();
  const QString where = url.toString();
  if (tooLarge) co_return DownloadResult{{}, "download too large: " + where.toStdString()};
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status >= 400) co_return DownloadResult{{}, "HTTP " + std::to_string(status) + " for " + where.toStdString()};
  if (reply->error() != QNetworkReply::NoError) co_return DownloadResult{{}, reply->errorString().toStdString()};
  co_return DownloadResult{reply->readAll(), {}};
}

}  // namespace ui
