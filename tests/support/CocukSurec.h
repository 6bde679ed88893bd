#pragma once
// A child process to stop as a crash would. The parent test starts this same test program running
// one test, the child's part, which does its work and, at the chosen point, prints a stop line and
// waits; the parent reads that line and kills the child there with SIGKILL. No timing: the parent
// acts on the line only.
//
//   // parent
//   const auto c = mvx::test::cocukCalistir("Suite.ChildPart", {{"HEDEF", yol}});
//   ASSERT_TRUE(c.durdu) << c.cikti.toStdString();
//   // child
//   TEST(Suite, ChildPart) {
//     if (!mvx::test::cocukMu()) GTEST_SKIP() << "the child part of ...";
//     ... mvx::test::cocukDurdu(bilgi);  // never returns
//   }

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <unistd.h>
#include <utility>

namespace mvx::test {

inline constexpr char kCocukOrtami[] = "MVX_TEST_COCUK";
inline constexpr char kDurmaSatiri[] = "MVX-COCUK-DURDU ";

// True in a child started by cocukCalistir.
inline bool cocukMu() { return qEnvironmentVariableIsSet(kCocukOrtami); }
// A value the parent gave the child.
inline QString cocukDegeri(const char* ad) { return qEnvironmentVariable(ad); }

// In the child: tells the parent it stands at the point (with a line of information) and waits
// to be killed.
[[noreturn]] inline void cocukDurdu(const QString& bilgi = QString()) {
  std::fputs(kDurmaSatiri, stdout);
  std::fputs(bilgi.toLocal8Bit().constData(), stdout);
  std::fputs("\n", stdout);
  std::fflush(stdout);
  for (;;) pause();
}

struct CocukSonucu {
  bool durdu = false;  // the child printed the stop line and was killed there
  QString bilgi;       // the information of its stop line
  QString cikti;       // everything it printed (for a failure message)
  // The child's own system temporary folder (its TMPDIR): what a killed child leaves there (its
  // work folder) is seen by this test only, never swept away by another test or program running
  // on the machine at the same time. Removed with the result.
  std::shared_ptr<QTemporaryDir> geciciKlasor;
};

// Runs test `test` ("Suite.Name") of this program in a child with the given environment values;
// kills it with SIGKILL when it prints the stop line. A child that ends without stopping is
// reported with durdu false. The long limit only guards against a child that hangs.
inline CocukSonucu cocukCalistir(const QString& test, std::initializer_list<std::pair<const char*, QString>> degerler) {
  QProcess p;
  CocukSonucu s;
  s.geciciKlasor = std::make_shared<QTemporaryDir>();
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.insert(QString::fromLatin1(kCocukOrtami), QStringLiteral("1"));
  // The temporary folder under every name an operating system reads it by.
  for (const char* ad : {"TMPDIR", "TMP", "TEMP"}) ortam.insert(QString::fromLatin1(ad), s.geciciKlasor->path());
  for (const auto& [ad, deger] : degerler) ortam.insert(QString::fromLatin1(ad), deger);
  p.setProcessEnvironment(ortam);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
  if (!p.waitForStarted(60'000)) {
    s.cikti = p.errorString();
    return s;
  }
  QByteArray okunan;
  while (!s.durdu && p.state() == QProcess::Running && p.waitForReadyRead(300'000)) {
    okunan += p.readAll();
    const qsizetype at = okunan.indexOf(kDurmaSatiri);
    if (at >= 0 && okunan.indexOf('\n', at) > at) {
      const qsizetype bas = at + qsizetype(sizeof kDurmaSatiri) - 1;
      s.bilgi = QString::fromLocal8Bit(okunan.mid(bas, okunan.indexOf('\n', at) - bas));
      s.durdu = true;
      p.kill();  // SIGKILL
    }
  }
  p.waitForFinished(60'000);
  okunan += p.readAll();
  s.cikti = QString::fromLocal8Bit(okunan);
  return s;
}

}  // namespace mvx::test
