#include "common/KlasorKilidi.h"

#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

namespace KlasorKilidi {

namespace {

QString notYolu(const QString& kilitYolu) { return kilitYolu + QStringLiteral(".not"); }

QString yerel(const QString& yol) { return QDir::toNativeSeparators(yol); }

bool surecCalisiyor(qint64 pid) {
  if (pid <= 0) return false;
  if (pid == QCoreApplication::applicationPid()) return true;
#ifdef Q_OS_UNIX
  return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
  return true;  // not told: counted as running
#endif
}

QString zamanMetni(const QDateTime& z) {
  return z.isValid() ? QStringLiteral("%1 tarihinden beri").arg(z.toString(QStringLiteral("dd.MM.yyyy HH:mm")))
                     : QString();
}

}  // namespace

Sahip SahibiOku(const QString& kilitYolu) {
  Sahip s;
  const QFileInfo fi(kilitYolu);
  if (!fi.exists() && !fi.isSymLink()) return s;
  s.var = true;
  s.zaman = fi.lastModified();
  // The mark and its note are read through the door of the shared folder: a link, FIFO or device
  // put at either name is never followed nor waited on, and makes a mark that cannot be read.
  if (mvx::io::readSharedFileHead(kilitYolu, mvx::io::kNoteLimit, &s.icerik) != mvx::io::SharedRead::Read) return s;
  QByteArray not_;
  if (mvx::io::readSharedFileHead(notYolu(kilitYolu), mvx::io::kNoteLimit, &not_) == mvx::io::SharedRead::Read) {
    s.not_ = QString::fromUtf8(not_).split(u'\n');
    while (!s.not_.isEmpty() && s.not_.last().trimmed().isEmpty()) s.not_.removeLast();
  }
  const QLockFile kilit(kilitYolu);
  s.okunabildi = kilit.getLockInfo(&s.pid, &s.bilgisayar, &s.uygulama) && !s.icerik.contains('\0');
  if (!s.okunabildi) return s;
  // The computer: its unique id where the mark records one (as QLockFile itself tells), else its name.
  s.buBilgisayarda = s.bilgisayar.isEmpty() || s.bilgisayar == QSysInfo::machineHostName();
  const QList<QByteArray> satirlar = s.icerik.split('\n');
  const QByteArray bizimKimlik = QSysInfo::machineUniqueId();
  if (satirlar.size() > 3 && !satirlar[3].isEmpty() && !bizimKimlik.isEmpty())
    s.buBilgisayarda = satirlar[3] == bizimKimlik;
  s.yasiyor = s.buBilgisayarda && surecCalisiyor(s.pid);
  return s;
}

QString Sahip::metin(const QString& ne) const {
  QStringList parcalar;
  if (!ne.isEmpty()) parcalar << ne;
  if (!okunabildi) {
    parcalar << QStringLiteral("kilit kaydı okunamıyor: dosya boş ya da bozuk");
  } else {
    parcalar << QStringLiteral("bilgisayar %1").arg(bilgisayar.isEmpty() ? QStringLiteral("bilinmiyor") : bilgisayar);
  }
  if (const QString z = zamanMetni(zaman); !z.isEmpty()) parcalar << z;
  const QString kim = kullanici().isEmpty()
                          ? (okunabildi ? QStringLiteral("bir kullanıcı") : QStringLiteral("kimin bıraktığı bilinmeyen bir kilit"))
                          : kullanici();
  return QStringLiteral("%1 (%2)").arg(kim, parcalar.join(QStringLiteral(", ")));
}

QString DevralmaSorusu(const QString& islem, const QList<Sahip>& sahipler, const QStringList& yollar,
                       const QStringList& adlar) {
  QStringList satirlar;
  bool baskaBilgisayar = false, okunamayan = false;
  for (int i = 0; i < sahipler.size(); ++i) {
    satirlar << QStringLiteral("  %1\n    %2").arg(yerel(yollar.value(i)), adlar.value(i, sahipler[i].metin()));
    (sahipler[i].okunabildi ? baskaBilgisayar : okunamayan) = true;
  }
  QString neden;
  if (baskaBilgisayar)
    neden += QStringLiteral("Kilit başka bir bilgisayarda bırakılmışsa program, onu bırakan programın orada hâlâ "
                            "çalışıp çalışmadığını bu bilgisayardan anlayamaz.");
  if (okunamayan) {
    if (!neden.isEmpty()) neden += u' ';
    neden += QStringLiteral("Boş ya da bozuk bir kilit dosyasında onu kimin bıraktığı yazılı değildir; program onun "
                            "hâlâ kullanılıp kullanılmadığını anlayamaz.");
  }
  return QStringLiteral("%1 şu anda yapılamıyor; program klasöründe başka bir kopyanın bıraktığı kilit var:\n%2\n\n%3\n\n"
                        "Kilidi tutan program başka bir bilgisayarda hâlâ açıksa Hayır'ı seçiniz ve o kullanıcının "
                        "işini bitirip programdan çıkmasını bekleyiniz. Bu program klasörünü kullanan hiçbir "
                        "bilgisayarda o iş sürmüyorsa (program kapandı, çöktü ya da bilgisayar kapandı) Evet'i seçerek "
                        "kilidi devralabilir ve devam edebilirsiniz.\n\nKilit devralınsın mı?")
      .arg(islem, satirlar.join(u'\n'), neden);
}

QString DevralmaSorusu(const QString& islem, const Sahip& sahip, const QString& yol) {
  return DevralmaSorusu(islem, {sahip}, {yol}, {sahip.metin()});
}

bool Kaldir(const QString& kilitYolu, const Sahip& gosterilen) {
  if (gosterilen.var && !gosterilen.belirsiz()) return false;  // a copy running here holds it
  const QFileInfo fi(kilitYolu);
  if (!fi.exists() && !fi.isSymLink()) return true;
  QByteArray simdi;
  if (!mvx::io::sharedFileProblem(kilitYolu).isEmpty()) return false;  // not a mark the program made
  mvx::io::readSharedFileHead(kilitYolu, mvx::io::kNoteLimit, &simdi);
  if (simdi != gosterilen.icerik) return false;  // another copy took it since
  // The note goes only when it is a plain file: something else put at its name stays as a trace.
  mvx::io::removeSharedFile(notYolu(kilitYolu));
  return QFile::remove(kilitYolu) || !QFileInfo::exists(kilitYolu);
}

Kilit::Kilit(QString yol, QStringList not_)
    : yol_(std::move(yol)), not_(std::move(not_)), kilit_(std::make_unique<QLockFile>(yol_)) {
  kilit_->setStaleLockTime(0);  // stale only when its process is gone
}

Kilit::~Kilit() { birak(); }

Kilit::Durum Kilit::al() {
  if (kilit_->isLocked()) return Durum::Alindi;
  // A link, FIFO or device put at the lock's name would make QLockFile read what it points to, or
  // wait on it, while it looks for the holder: refused and named before.
  if (QString sorun = mvx::io::sharedFileProblem(yol_); !sorun.isEmpty()) {
    sahip_ = {};
    hata_ = std::move(sorun);
    return Durum::Hatali;
  }
  for (int deneme = 0; deneme < 2; ++deneme) {
    if (kilit_->tryLock(0)) {
      sahip_ = {};
      hata_.clear();
      // The note replaces what lies at its name (a link there is refused, never written through).
      if (!not_.isEmpty() &&
          !mvx::io::writeFileAtomically(notYolu(yol_), (not_.join(u'\n') + u'\n').toUtf8(), &hata_)) {
        kilit_->unlock();
        return Durum::Hatali;
      }
      return Durum::Alindi;
    }
    if (kilit_->error() != QLockFile::LockFailedError) return Durum::Hatali;
    sahip_ = SahibiOku(yol_);
    if (sahip_.var) return sahip_.belirsiz() ? Durum::Belirsiz : Durum::Tutuluyor;
    // it went between the two looks: once more
  }
  return Durum::Tutuluyor;
}

bool Kilit::alindi() const { return kilit_->isLocked(); }

void Kilit::birak() {
  if (!kilit_->isLocked()) return;
  // Only the note this copy wrote, a plain file: a link put at its name since is left alone.
  if (!not_.isEmpty()) mvx::io::removeSharedFile(notYolu(yol_));
  kilit_->unlock();
}

bool Kilit::devral() {
  if (alindi()) return true;
  if (!sahip_.belirsiz() || !Kaldir(yol_, sahip_)) return false;
  return al() == Durum::Alindi;
}

QString Kilit::hata() const {
  if (!hata_.isEmpty()) return QStringLiteral("Kilit dosyası %1 oluşturulamadı: %2").arg(yerel(yol_), hata_);
  return QStringLiteral("Kilit dosyası %1 oluşturulamadı.").arg(yerel(yol_));
}

}  // namespace KlasorKilidi
