/*
 * Runs a Python SMTP server as a child process for the length of one object's life and gives tests
 * access to what it received. The constructor picks a port, has the shared certificates made if
 * the mode uses TLS, starts the script and blocks until it prints a line or exits, so a test
 * checks started() before it sends. The script is given a temporary folder; messageFiles() lists
 * the .eml files there, envelope() reads the .env file beside one, and decodeMail() turns one into
 * JSON for comparison. The certificates are made on first use and shared by later sinks.
 */
#pragma once
// A local SMTP server for the mail tests (tests/tools/smtp_sink.py under the Debian interpreter
// that has aiosmtpd), started on 127.0.0.1 and a free port and stopped by its process id. Its TLS
// certificate, for IP 127.0.0.1, is signed by a test authority made with openssl once per test
// program; caFile() is that authority. Each received message is one file of folder().
//
// The test executable defines MVX_TEST_TOOLS_DIR (the folder of the Python helpers).

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>
#include <sys/types.h>

namespace mvx::test {

// Listening on port 0 makes the system choose an unused port. The listener is closed before the
// return so that the child can bind the same number; 0 means that no port could be had.
inline int freeLocalPort() {
  QTcpServer s;
  if (!s.listen(QHostAddress::LocalHost, 0)) return 0;
  const int port = s.serverPort();
  s.close();
  return port;
}

inline bool runTool(const QString& program, const QStringList& args, const QString& folder) {
  QProcess p;
  p.setWorkingDirectory(folder);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  // The wait has no time limit and returns false if the program could not be started. The exit
  // code means something only after a normal exit, so that is tested first.
  return p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A certificate authority and a server certificate for IP 127.0.0.1 that it signed.
struct TestCertificates {
  QString caFile, certFile, keyFile, otherCaFile;  // otherCaFile: an authority that signed nothing
  bool ok = false;
};

inline const TestCertificates& testCertificates() {
  // Static, so the files stay until the program ends, and declared before certs, whose initialiser
  // puts its files here.
  static QTemporaryDir dir;
  static TestCertificates certs = [] {
    TestCertificates c;
    const QString d = dir.path();
    QFile ext(d + QStringLiteral("/ext.cnf"));
    if (!ext.open(QIODevice::WriteOnly)) return c;
    ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    // Closing flushes the text to disk before openssl reads it as the -extfile of the last step.
    ext.close();
    const QString openssl = QStringLiteral("openssl");
    // The file names are relative and land in d because runTool() sets the working directory:
    // "other" gives other.key and other.pem.
    const auto ca = [&](const QString& name) {
      return runTool(openssl,
                     {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                      QStringLiteral("-nodes"), QStringLiteral("-keyout"), name + QStringLiteral(".key"),
                      QStringLiteral("-out"), name + QStringLiteral(".pem"), QStringLiteral("-days"), QStringLiteral("2"),
                      QStringLiteral("-subj"), QStringLiteral("/CN=") + name,
                      QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                      QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                     d);
    };
    // The order matters: the last step signs server.csr with ca.pem and ca.key, and && stops at
    // the first failure.
    c.ok = ca(QStringLiteral("ca")) && ca(QStringLiteral("other")) &&
           runTool(openssl,
                   {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                    QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                    QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
                   d) &&
           runTool(openssl,
                   {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                    QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("ext.cnf")},
                   d);
    // The paths are filled in even when a step failed, so ok has to be checked before they are
    // relied on.
    c.caFile = d + QStringLiteral("/ca.pem");
    c.otherCaFile = d + QStringLiteral("/other.pem");
    c.certFile = d + QStringLiteral("/server.pem");
    c.keyFile = d + QStringLiteral("/server.key");
    return c;
  }();
  return certs;
}

class SmtpSink {
 public:
  struct Options {
    QString mode = QStringLiteral("plain");  // plain, starttls, tls
    QString user, password;                   // log-in required when user is given
    QStringList refuse;                       // recipients answered 550
    QStringList refuseSender;                 // senders answered 550
  };

  explicit SmtpSink(const Options& options) {
    port_ = freeLocalPort();
    QStringList args{QStringLiteral(MVX_TEST_TOOLS_DIR "/smtp_sink.py"), QStringLiteral("--port"),
                     QString::number(port_), QStringLiteral("--dir"), dir_.path(), QStringLiteral("--mode"),
                     options.mode};
    if (options.mode != QStringLiteral("plain")) {
      const TestCertificates& c = testCertificates();
      // Returning here starts no process and leaves started_ false.
      if (!c.ok) return;
      args << QStringLiteral("--cert") << c.certFile << QStringLiteral("--key") << c.keyFile;
    }
    if (!options.user.isEmpty())
      args << QStringLiteral("--user") << options.user << QStringLiteral("--password") << options.password;
    for (const QString& r : options.refuse) args << QStringLiteral("--refuse") << r;
    for (const QString& r : options.refuseSender) args << QStringLiteral("--refuse-sender") << r;
    process_.start(QStringLiteral("/usr/bin/python3"), args);
    if (!process_.waitForStarted(-1)) return;
    while (!process_.canReadLine() && process_.state() == QProcess::Running) process_.waitForReadyRead(-1);
    // A child that exits without printing "ready" leaves started_ false; its stderr is kept apart
    // from this line and can be read through errorOutput().
    started_ = process_.readLine().trimmed() == "ready";
  }
  ~SmtpSink() {
    // processId() is 0 when nothing runs, and kill() with 0 would signal the test's own process
    // group.
    if (process_.processId() > 0) ::kill(pid_t(process_.processId()), SIGKILL);
    process_.waitForFinished(-1);
  }

  bool started() const { return started_; }
  QString errorOutput() { return QString::fromUtf8(process_.readAllStandardError()); }
  int port() const { return port_; }
  QString folder() const { return dir_.path(); }

  // The received messages' files, in arrival order.
  QStringList messageFiles() const {
    QStringList out;
    for (const QString& f : QDir(dir_.path()).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name))
      out << dir_.filePath(f);
    return out;
  }
  // An index out of range gives an empty file name, which cannot be opened, so the result is an
  // empty string, as for a missing file.
  QString envelope(int i) const {
    QFile f(QString(messageFiles().value(i)).replace(QStringLiteral(".eml"), QStringLiteral(".env")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

 private:
  // Declared before process_, so it is destroyed after it and the folder outlives the child that
  // uses it.
  QTemporaryDir dir_;
  QProcess process_;
  int port_ = 0;
  bool started_ = false;
};

// The message decoded by Python's email package (tests/tools/mail_decode.py).
inline QJsonObject decodeMail(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(MVX_TEST_TOOLS_DIR "/mail_decode.py"), file});
  p.waitForFinished(-1);
  // Output that is not a JSON object gives an empty object, so lookups return default values.
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

}  // namespace mvx::test
