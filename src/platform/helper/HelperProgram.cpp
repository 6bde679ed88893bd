#include "platform/helper/HelperProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <algorithm>
#include <cstdio>

namespace mvx::io {

namespace {

QMutex& namedLock() {
  static QMutex m;
  return m;
}
QHash<QString, QString>& namedPrograms() {
  static QHash<QString, QString> h;
  return h;
}

}  // namespace

QString findHelperProgram(const QString& programFolder, const QString& name) {
  if (programFolder.isEmpty() || name.isEmpty()) return QString();
  const QDir folder(programFolder);
  for (const QString& candidate : {folder.filePath(name), folder.filePath(QStringLiteral("../lib/mavrolix/") + name)}) {
    const QFileInfo info(candidate);
    if (info.isFile() && info.isExecutable()) return QDir::cleanPath(info.absoluteFilePath());
  }
  return QString();
}

void setHelperProgram(const QString& name, const QString& path) {
  const QMutexLocker lock(&namedLock());
  if (path.isEmpty()) namedPrograms().remove(name);
  else namedPrograms().insert(name, path);
}

QString helperProgram(const QString& name) {
  {
    const QMutexLocker lock(&namedLock());
    if (const auto it = namedPrograms().constFind(name); it != namedPrograms().cend()) return *it;
  }
  return findHelperProgram(QCoreApplication::applicationDirPath(), name);
}

bool HelperRun::ends(QDataStream& s) const {
  quint32 end = 0;
  s >> end;
  return s.status() == QDataStream::Ok && end == magic && s.atEnd();
}

HelperRun runHelper(const QString& name, const QStringList& arguments, quint32 magic, int limitMs, qint64 maxOutput) {
  HelperRun r;
  r.magic = magic;
  const QString program = helperProgram(name);
  if (program.isEmpty()) {
    qWarning("mvx: the helper program %s is missing", qPrintable(name));
    r.status = HelperStatus::Missing;
    return r;
  }
  QProcess p;
  p.setProcessChannelMode(QProcess::SeparateChannels);
  p.setStandardInputFile(QProcess::nullDevice());
  p.setStandardErrorFile(QProcess::nullDevice());
  p.start(program, arguments);
  if (!p.waitForStarted(limitMs)) {
    r.status = HelperStatus::NotStarted;
    return r;
  }
  // The answer is read as it comes, so that it is bound by size as well as by time.
  const auto stop = [&p] {
    p.kill();
    p.waitForFinished(-1);
  };
  QElapsedTimer elapsed;
  elapsed.start();
  while (p.state() != QProcess::NotRunning) {
    const qint64 left = qint64(limitMs) - elapsed.elapsed();
    if (left <= 0) {
      stop();
      return r;
    }
    // Nothing to read while it runs (its output closed): waits a little rather than spinning.
    if (!p.waitForReadyRead(int(std::min<qint64>(left, 1000))) && p.state() != QProcess::NotRunning)
      p.waitForFinished(int(std::min<qint64>(left, 100)));
    r.output += p.readAllStandardOutput();
    if (r.output.size() > maxOutput) {
      stop();
      r.output.clear();
      return r;
    }
  }
  r.output += p.readAllStandardOutput();
  if (r.output.size() > maxOutput) {
    r.output.clear();
    return r;
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return r;
  r.stream = std::make_unique<QDataStream>(r.output);
  r.stream->setVersion(kHelperStreamVersion);
  quint32 start = 0;
  *r.stream >> start;
  if (r.stream->status() != QDataStream::Ok || start != magic) {
    r.stream.reset();
    return r;
  }
  r.status = HelperStatus::Ok;
  return r;
}

HelperOutput::HelperOutput(quint32 magic) : magic_(magic) {
  auto* f = new QFile;
  out_.reset(f);
  (void)f->open(stdout, QIODevice::WriteOnly);
  stream_ = std::make_unique<QDataStream>(out_.get());
  stream_->setVersion(kHelperStreamVersion);
  *stream_ << magic_;
}

HelperOutput::~HelperOutput() = default;

bool HelperOutput::finish() {
  *stream_ << magic_;
  static_cast<QFile*>(out_.get())->flush();
  return out_->isOpen() && stream_->status() == QDataStream::Ok;
}

}  // namespace mvx::io
