/*
 * Turns a request for the report designer into text and back, and decides at the designer's start
 * whether a request is taken. Metin writes the lines on the sending side; DevirAl reads them from
 * standard input on the receiving side and passes them to Cozumle. Ozet and IslemAdi put an
 * accepted request into words for display. The only state kept between calls is the optional
 * program path that replaces the default one in the parent check.
 */
#include "shell/rapor/DizaynDosyasi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#ifdef Q_OS_LINUX
#include <poll.h>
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
// Operation 5 is absent because it has no menu text, so IslemKodu can't return it and IslemAdi
// names it separately.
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
    // The limit is tested after every digit, so the value before this step is at most enBuyuk and
    // the multiplication stays far inside 64 bits.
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
  // The design number is written only for a report run, so a number left in another request does
  // not travel.
  const QString son = istek.islem == kRaporCalistir ? QString::number(istek.dizaynNo) : QStringLiteral("0");
  QString kullanici = istek.kullanici;
  kullanici.remove(u'\r').remove(u'\n');
  return QStringList{QString::number(istek.kurumNo), QString::number(istek.yil), QString::number(istek.ay),
                     QString::number(istek.islem), son, kullanici.trimmed(),
                     istek.yazma ? QStringLiteral("1") : QStringLiteral("0")}
             .join(QStringLiteral("\r\n")) +
         QStringLiteral("\r\n");
}

std::optional<Istek> Cozumle(const QString& metin, const QString& dosyaAdi, QString* hata) {
  auto hataVer = [&](const QString& neden) {
    if (hata) *hata = QStringLiteral("%1 okunamadı: %2").arg(dosyaAdi, neden);
    return std::nullopt;
  };
  QStringList satirlar = metin.split(u'\n');
  for (QString& s : satirlar) s = s.trimmed();  // CR LF or LF, blanks around the numbers
  // The closing CR LF leaves one empty piece after the split; without this, four lines would count
  // as five.
  if (!satirlar.isEmpty() && satirlar.last().isEmpty()) satirlar.removeLast();
  if (satirlar.size() < 5) return hataVer(QStringLiteral("beş satır olmalı, %1 satır var.").arg(satirlar.size()));

  Istek istek;
  // The first three lines share one check and are stored through these pointers in the order Metin
  // writes them.
  int* tamSayilar[] = {&istek.kurumNo, &istek.yil, &istek.ay};
  for (int i = 0; i < 3; ++i) {
    bool tamam = false;
    const int deger = satirlar[i].toInt(&tamam);
    if (!tamam || deger < std::numeric_limits<qint16>::min() || deger > std::numeric_limits<qint16>::max())
      return hataVer(QStringLiteral("%1. satır bir tam sayı değil (\"%2\").").arg(i + 1).arg(satirlar[i]));
    *tamSayilar[i] = deger;
  }
  bool tasma = false;
  // Overflow is no error here: "300" exceeds 255 and gives 0, while "5 abc" gives 5. The flag is
  // not read afterwards.
  istek.islem = int(bastakiSayi(satirlar[3], 255, &tasma));
  if (istek.islem == kRaporCalistir)
    istek.dizaynNo = qint32(bastakiSayi(satirlar[4], std::numeric_limits<qint32>::max(), &tasma));
  // User and write right are taken together or not at all; with five or six lines both keep their
  // defaults, an empty name and false.
  if (satirlar.size() >= 7) {
    istek.kullanici = satirlar[5];
    istek.yazma = satirlar[6] == QStringLiteral("1");
  }
  return istek;
}

namespace {

std::optional<QString>& ayarliProgram() {
  static std::optional<QString> p;
  return p;
}

#ifdef Q_OS_LINUX
// Whether the running program of process `pid` is the file `program` (the same file, not a copy).
bool calistirdigiProgram(pid_t pid, const QString& program) {
  // Device and inode numbers together identify a file, so two different paths to one file match
  // while a copy does not. A failed stat counts as no match.
  struct stat calisan {}, beklenen {};
  const QByteArray exe = "/proc/" + QByteArray::number(qint64(pid)) + "/exe";
  return ::stat(exe.constData(), &calisan) == 0 && ::stat(QFile::encodeName(program).constData(), &beklenen) == 0 &&
         calisan.st_dev == beklenen.st_dev && calisan.st_ino == beklenen.st_ino;
}
#endif

}  // namespace

QString GuvenilenProgram() {
  if (ayarliProgram()) return *ayarliProgram();
#ifdef Q_OS_WIN
  const QString ad = QStringLiteral("Mavrolix.exe");
#else
  const QString ad = QStringLiteral("Mavrolix");
#endif
  return QDir(QCoreApplication::applicationDirPath()).filePath(ad);
}

void GuvenilenProgramAyarla(std::optional<QString> program) { ayarliProgram() = std::move(program); }

Devir DevirAl(const QStringList& argumanlar) {
  Devir d;
  const qsizetype i = argumanlar.indexOf(QString::fromLatin1(kSecenek));
  // Index 0 is the program's own name and -1 means the option is missing; both leave verildi
  // false.
  if (i < 1) return d;
  d.verildi = true;
  // Every refusal goes out through here: verildi stays true, istek stays empty and hata carries
  // the reason.
  const auto reddet = [&](const QString& neden) {
    d.hata = QStringLiteral("Dizayn'a verilen işlem kabul edilmedi: %1\nDizaynlar Mavrolix'in rapor menüsünden "
                            "değiştirilir; tek başına başlatılan Dizayn onları yalnızca gösterir.")
                 .arg(neden);
    return d;
  };
  // A value after the option would be a hand-over any user can write himself.
  if (i + 1 < argumanlar.size() && !argumanlar.at(i + 1).startsWith(QLatin1String("--")))
    return reddet(QStringLiteral("komut satırında verilen \"%1\" kullanılmaz.").arg(argumanlar.at(i + 1)));
#ifdef Q_OS_LINUX
  struct stat girdi {};
  if (::fstat(STDIN_FILENO, &girdi) != 0 || !(S_ISFIFO(girdi.st_mode) || S_ISSOCK(girdi.st_mode)))
    return reddet(QStringLiteral("istek Mavrolix'ten gelmedi (standart girdi bir dosya ya da uçbirim)."));
  if (!calistirdigiProgram(::getppid(), GuvenilenProgram()))
    return reddet(QStringLiteral("Dizayn'ı başlatan program %1 değil.").arg(QDir::toNativeSeparators(GuvenilenProgram())));
  // The parent writes the request at once and closes its end: read to the end, within the bound.
  QByteArray veri;
  // A signal (EINTR) restarts the round. A poll result of 0 is the timeout, whereas a closed
  // writing end wakes poll and makes read return 0, which ends the loop normally.
  for (;;) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    const int hazir = ::poll(&p, 1, 60'000);
    if (hazir < 0 && errno == EINTR) continue;
    if (hazir <= 0) return reddet(QStringLiteral("Mavrolix'ten istek gelmedi."));
    char parca[512];
    const ssize_t n = ::read(STDIN_FILENO, parca, sizeof parca);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return reddet(QStringLiteral("istek okunamadı: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    if (n == 0) break;
    veri.append(parca, n);
    // Checked after each piece of at most 512 bytes, so no more than 4096 + 512 = 4608 bytes are
    // held before the refusal.
    if (veri.size() > kEnBuyukBoy) return reddet(QStringLiteral("istek beklenenden büyük."));
  }
  QString hata;
  d.istek = Cozumle(QString::fromUtf8(veri), QStringLiteral("Mavrolix'in isteği"), &hata);
  if (!d.istek) return reddet(hata);
  return d;
#else
  // Where the parent's program cannot be told, no request is taken.
  return reddet(QStringLiteral("bu işletim sisteminde isteğin Mavrolix'ten geldiği anlaşılamıyor."));
#endif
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
  // Months up to 12 read name first, "OCAK 2026"; higher ones put the year first. Trimming drops
  // the blank left when the month has no name.
  satirlar.append({QStringLiteral("Dönem"), istek.ay <= 12 ? (ay + QLatin1Char(' ') + yil).trimmed()
                                                          : yil + QStringLiteral(" - ") + ay});
  return satirlar;
}

}  // namespace DizaynDosyasi
