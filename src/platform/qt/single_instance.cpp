/*
 * Keeps to one running copy per name by means of a local socket. A later copy connects and sends
 * one line; the serving copy answers it by calling bringToFront and hanging up.
 */
#include "platform/qt/single_instance.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

#include "platform/platform_globals.h"
#include "platform/qt/qt_text.h"

namespace plat {
namespace {

constexpr char kFrontRequest[] = "front\n";
constexpr int kConnectMs = 1000;

// The user's own runtime folder keeps other users' copies out of the question.
QString SocketPath(const std::string& name) {
  // A name holding a slash is taken as a full path. Otherwise the temporary folder is the
  // fallback, and as users share it, the user id is added to the name.
  QString n = ToQt(name);
  if (n.contains('/')) return n;
  QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime + '/' + n;
  return QDir::tempPath() + '/' + n + '-' + QString::number(getuid());
}

}  // namespace

bool OtherInstanceRunning(const std::string& name) {
  QLocalSocket socket;
  socket.connectToServer(SocketPath(name));
  // A socket file left by a copy that crashed refuses the connection: no copy runs.
  if (!socket.waitForConnected(kConnectMs)) return false;
  socket.write(kFrontRequest);
  socket.waitForBytesWritten(kConnectMs);
  socket.disconnectFromServer();
  // The disconnect may already be complete, and then there is nothing to wait for.
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kConnectMs);
  return true;
}

// Call OtherInstanceRunning first: when listening fails, the socket file is removed and the path
// taken over.
void ServeInstance(std::function<void()> bringToFront, const std::string& name) {
  // An earlier server must let go of its path before the new one listens.
  StopServingInstance();
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  QString path = SocketPath(name);
  if (!server->listen(path)) {
    QLocalServer::removeServer(path);  // a leftover of a copy that crashed
    if (!server->listen(path)) return;
  }
  QLocalServer* s = server.get();
  QObject::connect(s, &QLocalServer::newConnection, s, [s, bringToFront] {
    while (QLocalSocket* client = s->nextPendingConnection()) {
      // Each connection deletes itself once closed, as the server otherwise keeps it until its own
      // end.
      QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      QObject::connect(client, &QLocalSocket::readyRead, client, [client, bringToFront] {
        if (!client->readAll().contains('\n')) return;
        if (bringToFront) bringToFront();
        client->disconnectFromServer();
      });
    }
  });
  // Kept globally, so the server outlives this call; destroying it ends the listening.
  InstanceServer = std::move(server);
}

void StopServingInstance() { InstanceServer.reset(); }

}  // namespace plat
