#include "shell/rapor/DizaynDosyasi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/Metinler.h"

namespace DizaynDosyasi {

namespace {

struct IslemMetni {
  int kod;
  const char* metin;
};
constexpr std::array<IslemMetni, 8> kMenuIslemleri{{
    {kYeniRapor, "Yeni Rapor Oluşturmak"},
    {kRaporDegistir, "Raporda Değişiklik"},
    {kRaporSil, "Raporu Sil"},
    {kSilineniGeriYukle, "Silinen Raporu Geri Yükle"},
    {kStandartRaporYukle, "Standart Rapor Yükle"},
    {kRaporAktar, "Rapor Aktar"},
    {kRaporYukle, "Rapor Yükle"},
    {kRaporlariGrupla, "Raporları Gruplandır"},
}};

// The digits the line starts with, after blanks; 0 when none. `tasma` is set when the value
// exceeds `enBuyuk`.
qint64 bastakiSayi(const QString& satir, qint64 enBuyuk, bool* tasma) {
  const QString s = satir.trimmed();
  qint64 deger = 0;
  *tasma = false;
  for (const QChar c : s) {
    if (c < u'0' || c > u'9') break;
    deger = deger * 10 + (c.unicode() - u'0');
    if (deger > enBuyuk) {
      *tasma = true;
      return 0;
    }
  }
  return deger;
}

}  // namespace

int IslemKodu(const QString& menuMetni) {
  const QString m = menuMetni.trimmed();
  for (const IslemMetni& i : kMenuIslemleri)
    if (m == QString::fromUtf8(i.metin)) return i.kod;
  return 0;
}

QString IslemAdi(int islem) {
  if (islem == kRaporCalistir) return QStringLiteral("Rapor Çalıştır");
  for (const IslemMetni& i : kMenuIslemleri)
    if (i.kod == islem) return QString::fromUtf8(i.metin);
  return {};
}

QString Metin(const Istek& istek) {
  const QString son = istek.islem == kRaporCalistir ? QString::number(istek.dizaynNo) : QStringLiteral("0");
  QString kullanici = istek.kullanici;
  kullanici.remove(u'\r').remove(u'\n');
  return QStringList{QString::number(istek.kurumNo), QString::number(istek.yil), QString::number(istek.ay),
                     QString::number(istek.islem), son, kullanici.trimmed(),
                     istek.yazma ? QStringLiteral("1") : QStringLiteral("0")}
             .join(QStringLiteral("\r\n")) +
         QStringLiteral("\r\n");
}

std::optional<QString> Yaz(const Istek& istek, QString* hata, int* hataKodu) {
  // QTemporaryFile makes the name with O_EXCL and mode 0600: no other start, and no other user,
  // has or can plant this file. Never beside the program (an empty temporary path would mean the
  // working folder, which may be the shared one).
  const QString geciciKlasor = QDir::tempPath();
  if (geciciKlasor.isEmpty() || !QFileInfo(geciciKlasor).isDir()) {
    if (hata) *hata = QStringLiteral("Geçici dosyalar klasörü bulunamadı: %1").arg(qEnvironmentVariable("TMPDIR"));
    if (hataKodu) *hataKodu = int(QFileDevice::OpenError);
    return std::nullopt;
  }
  QTemporaryFile dosya(QDir(geciciKlasor).filePath(QStringLiteral("Mavrolix-Dizayn-XXXXXXXX.txt")));
  dosya.setAutoRemove(true);
  const QByteArray veri = Metin(istek).toUtf8();
  if (dosya.open() && dosya.write(veri) == veri.size() && dosya.flush()) {
    dosya.setAutoRemove(false);
    const QString yol = dosya.fileName();
    dosya.close();
    return yol;
  }
  if (hata)
    *hata = QStringLiteral("%1 dosyası yazılamadı: %2")
                .arg(QDir::toNativeSeparators(dosya.fileName().isEmpty() ? dosya.fileTemplate() : dosya.fileName()),
                     dosya.errorString());
  if (hataKodu) *hataKodu = int(dosya.error());
  return std::nullopt;
}

std::optional<Istek> Cozumle(const QString& metin, const QString& dosyaAdi, QString* hata) {
  auto hataVer = [&](const QString& neden) {
    if (hata) *hata = QStringLiteral("%1 dosyası okunamadı: %2").arg(dosyaAdi, neden);
    return std::nullopt;
  };
  QStringList satirlar = metin.split(u'\n');
  for (QString& s : satirlar) s = s.trimmed();  // CR LF or LF, blanks around the numbers
  if (!satirlar.isEmpty() && satirlar.last().isEmpty()) satirlar.removeLast();
  if (satirlar.size() < 5) return hataVer(QStringLiteral("beş satır olmalı, %1 satır var.").arg(satirlar.size()));

  Istek istek;
  int* tamSayilar[] = {&istek.kurumNo, &istek.yil, &istek.ay};
  for (int i = 0; i < 3; ++i) {
    bool tamam = false;
    const int deger = satirlar[i].toInt(&tamam);
    if (!tamam || deger < std::numeric_limits<qint16>::min() || deger > std::numeric_limits<qint16>::max())
      return hataVer(QStringLiteral("%1. satır bir tam sayı değil (\"%2\").").arg(i + 1).arg(satirlar[i]));
    *tamSayilar[i] = deger;
  }
  bool tasma = false;
  istek.islem = int(bastakiSayi(satirlar[3], 255, &tasma));
  if (istek.islem == kRaporCalistir)
    istek.dizaynNo = qint32(bastakiSayi(satirlar[4], std::numeric_limits<qint32>::max(), &tasma));
  if (satirlar.size() >= 7) {
    istek.kullanici = satirlar[5];
    istek.yazma = satirlar[6] == QStringLiteral("1");
  }
  return istek;
}

std::optional<Istek> Oku(const QString& yol, QString* hata) {
  const QString ad = QDir::toNativeSeparators(yol);
  const auto hataVer = [&](const QString& neden) {
    if (hata) *hata = QStringLiteral("%1 dosyası %2").arg(ad, neden);
    return std::nullopt;
  };
  QByteArray veri;
#ifdef Q_OS_UNIX
  const int fd = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return hataVer(QStringLiteral("bulunamadı."));
    return hataVer(QStringLiteral("açılamadı (bağlantı ya da okunamayan bir dosya): %1.")
                       .arg(QString::fromLocal8Bit(std::strerror(errno))));
  }
  struct Kapat {
    int fd;
    ~Kapat() { ::close(fd); }
  } kapat{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    return hataVer(QStringLiteral("düz bir dosya değil; okunmadı."));
  if (st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
    return hataVer(QStringLiteral("bu kullanıcıya ait özel bir dosya değil; okunmadı."));
  if (st.st_size > kEnBuyukBoy) return hataVer(QStringLiteral("beklenenden büyük; okunmadı."));
  veri.resize(qsizetype(kEnBuyukBoy) + 1);
  qsizetype okunan = 0;
  while (okunan < veri.size()) {
    const ssize_t n = ::read(fd, veri.data() + okunan, size_t(veri.size() - okunan));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return hataVer(QStringLiteral("okunamadı."));
    if (n == 0) break;
    okunan += n;
  }
  if (okunan > kEnBuyukBoy) return hataVer(QStringLiteral("beklenenden büyük; okunmadı."));
  veri.truncate(okunan);
#else
  QFile dosya(yol);
  const QFileInfo bilgi(yol);
  if (!bilgi.exists()) return hataVer(QStringLiteral("bulunamadı."));
  if (bilgi.isSymLink() || !bilgi.isFile()) return hataVer(QStringLiteral("düz bir dosya değil; okunmadı."));
  if (bilgi.size() > kEnBuyukBoy) return hataVer(QStringLiteral("beklenenden büyük; okunmadı."));
  if (!dosya.open(QIODevice::ReadOnly)) return hataVer(QStringLiteral("okunamadı."));
  veri = dosya.read(kEnBuyukBoy);
#endif
  // Used once: the request is not left for another start to find.
  QFile::remove(yol);
  return Cozumle(QString::fromUtf8(veri), ad, hata);
}

QList<QPair<QString, QString>> Ozet(const Istek& istek) {
  QList<QPair<QString, QString>> satirlar;
  const QString ad = IslemAdi(istek.islem);
  satirlar.append({QStringLiteral("İşlem"), ad.isEmpty() ? QString::number(istek.islem)
                                                         : QStringLiteral("%1 - %2").arg(istek.islem).arg(ad)});
  if (istek.islem == kRaporCalistir) satirlar.append({QStringLiteral("Dizayn No"), QString::number(istek.dizaynNo)});
  satirlar.append({QStringLiteral("Kurum"), QString::number(istek.kurumNo)});
  const QString yil = QString::number(istek.yil);
  const QString ay = Module_Ortak::AyAdiGetir(istek.ay);
  satirlar.append({QStringLiteral("Dönem"), istek.ay <= 12 ? (ay + QLatin1Char(' ') + yil).trimmed()
                                                          : yil + QStringLiteral(" - ") + ay});
  return satirlar;
}

}  // namespace DizaynDosyasi
