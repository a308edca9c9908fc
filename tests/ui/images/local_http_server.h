// A local HTTP server for image and font tests: answers GET requests from a
// table of path -> (status, body) and counts the requests it served.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <map>
#include <string>

namespace ui::testing {

class LocalHttpServer {
 public:
  struct Response {
    int status = 200;
    QByteArray body;
    bool announceLength = true;  // false: the body ends when the connection closes
  };

  LocalHttpServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(*s); });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }

  void serve(const std::string& path, Response r) { routes_[path] = std::move(r); }
  QUrl url(const std::string& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QString::fromStdString(path)));
  }
  int requests() const { return requests_; }

 private:
  void answer(QTcpSocket& s) {
    buffer_[&s] += s.readAll();
    const QByteArray& req = buffer_[&s];
    if (!req.contains("\r\n\r\n")) return;
    const QList<QByteArray> first = req.left(req.indexOf("\r\n")).split(' ');
    const std::string path = first.size() > 1 ? first[1].toStdString() : "/";
    buffer_.erase(&s);
    ++requests_;
    auto it = routes_.find(path);
    const Response r = it == routes_.end() ? Response{404, "not found"} : it->second;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error") + "\r\n" +
                     (r.announceLength ? "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n"
                                       : QByteArray()) +
                     "Connection: close\r\n\r\n" + r.body;
    s.write(out);
    s.disconnectFromHost();
  }

  QTcpServer server_;
  std::map<std::string, Response> routes_;
  std::map<QTcpSocket*, QByteArray> buffer_;
  int requests_ = 0;
};

// Runs the event loop until `done` holds or five seconds pass; returns done().
inline bool waitUntil(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

}  // namespace ui::testing
