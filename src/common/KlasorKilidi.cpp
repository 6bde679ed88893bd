#include "common/KlasorKilidi.h"

#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"
#include "platform/io/SharedLock.h"

#include <QDir>

namespace KlasorKilidi {

namespace {

using mvx::io::LockState;

QString notYolu(const QString& kilitYolu) { return kilitYolu + QStringLiteral(".not"); }

QString yerel(const QString& yol) { return QDir::toNativeSeparators(yol); }

QString zamanMetni(const QDateTime& z) {
  return z.isValid() ? QStringLiteral("%1 tarihinden beri").arg(z.toString(QStringLiteral("dd.MM.yyyy HH:mm")))
                     : QString();
}

// The holder as the door's look at the lock found it, with the note beside it.
Sahip sahibi(const mvx::io::LockInfo& bilgi, const QString& kilitYolu) {
  Sahip s;
  if (!bilgi.present()) return s;
  s.var = true;
  s.zaman = bilgi.since;
  if (bilgi.state == LockState::NotAFile) {
    s.sorun = bilgi.problem;
    return s;
  }
  s.icerik = bilgi.bytes;
  s.okunabildi = bilgi.readable;
  s.pid = bilgi.pid;
  s.bilgisayar = bilgi.host;
  s.uygulama = bilgi.application;
  s.buBilgisayarda = bilgi.thisComputer;
  s.yasiyor = bilgi.state == LockState::Held;
  // The note is read through the door too: a link, FIFO or device at its name is never followed
  // nor waited on, and leaves the holder unnamed.
  QByteArray not_;
  if (mvx::io::readSharedFileHead(notYolu(kilitYolu), mvx::io::kNoteLimit, &not_) == mvx::io::SharedRead::Read) {
    s.not_ = QString::fromUtf8(not_).split(u'\n');
    while (!s.not_.isEmpty() && s.not_.last().trimmed().isEmpty()) s.not_.removeLast();
  }
  return s;
}

}  // namespace

Sahip SahibiOku(const QString& kilitYolu) { return sahibi(mvx::io::inspectLock(kilitYolu), kilitYolu); }

QString Sahip::metin(const QString& ne) const {
  if (!sorun.isEmpty()) return ne.isEmpty() ? sorun : QStringLiteral("%1: %2").arg(ne, sorun);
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
  const mvx::io::LockInfo simdi = mvx::io::inspectLock(kilitYolu);
  if (!simdi.present()) return true;
  // Not a mark the program made, or another copy took it since.
  if (simdi.state == LockState::NotAFile || simdi.bytes != gosterilen.icerik) return false;
  // The note goes only when it is a plain file: something else put at its name stays as a trace.
  mvx::io::removeSharedFile(notYolu(kilitYolu));
  return mvx::io::removeLeftLock(kilitYolu, gosterilen.icerik);
}

Kilit::Kilit(QString yol, QStringList not_)
    : yol_(std::move(yol)), not_(std::move(not_)), kilit_(std::make_unique<mvx::io::SharedLock>(yol_)) {}

Kilit::~Kilit() { birak(); }

Kilit::Durum Kilit::al() {
  if (kilit_->isLocked()) return Durum::Alindi;
  hata_.clear();
  kilitHatasi_ = false;
  switch (kilit_->tryLock()) {
    case mvx::io::SharedLock::Result::Locked:
      sahip_ = {};
      // The note replaces what lies at its name (a link there is refused, never written through).
      if (!not_.isEmpty() &&
          !mvx::io::writeFileAtomically(notYolu(yol_), (not_.join(u'\n') + u'\n').toUtf8(), &hata_)) {
        kilit_->unlock();
        return Durum::Hatali;
      }
      return Durum::Alindi;
    case mvx::io::SharedLock::Result::Refused:
      // A link, FIFO, device or folder at the lock's name is never read through nor waited on.
      sahip_ = sahibi(kilit_->info(), yol_);
      hata_ = kilit_->errorText();
      kilitHatasi_ = true;
      return Durum::Hatali;
    case mvx::io::SharedLock::Result::Busy:
      break;
  }
  sahip_ = sahibi(kilit_->info(), yol_);
  return sahip_.belirsiz() ? Durum::Belirsiz : Durum::Tutuluyor;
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
  if (!sahip_.belirsiz() || !kilit_->takeOver(sahip_.icerik)) return false;
  hata_.clear();
  // The earlier holder's note goes: this copy's replaces it (a link there is refused, never written
  // through), or none is left (something else than a plain file there stays as a trace).
  if (not_.isEmpty()) {
    mvx::io::removeSharedFile(notYolu(yol_));
  } else if (!mvx::io::writeFileAtomically(notYolu(yol_), (not_.join(u'\n') + u'\n').toUtf8(), &hata_)) {
    kilit_->unlock();
    return false;
  }
  sahip_ = {};
  return true;
}

QString Kilit::hata() const {
  if (kilitHatasi_ && !hata_.isEmpty()) return hata_;  // names the lock file and says what to do
  if (!hata_.isEmpty()) return QStringLiteral("Kilit dosyası %1 oluşturulamadı: %2").arg(yerel(yol_), hata_);
  return QStringLiteral("Kilit dosyası %1 oluşturulamadı.").arg(yerel(yol_));
}

}  // namespace KlasorKilidi
