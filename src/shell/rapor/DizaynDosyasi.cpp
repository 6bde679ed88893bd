#include "shell/rapor/DizaynDosyasi.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <array>
#include <limits>

#include "common/Metinler.h"
#include "platform/io/FileSystem.h"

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

bool Yaz(const QString& klasor, const Istek& istek, QString* hata, int* hataKodu) {
  const QString yol = QDir(klasor).filePath(QString::fromLatin1(kDosyaAdi));
  QSaveFile dosya(yol);
  const QByteArray veri = Metin(istek).toUtf8();
  if (dosya.open(QIODevice::WriteOnly) && dosya.write(veri) == veri.size() && dosya.commit()) return true;
  if (hata)
    *hata = QStringLiteral("%1 dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(yol), dosya.errorString());
  if (hataKodu) *hataKodu = int(dosya.error());
  return false;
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

std::optional<Istek> Oku(const QString& klasor, QString* hata) {
  const std::optional<QString> yol = mvx::io::findNoCase(klasor, QString::fromLatin1(kDosyaAdi));
  const QString ad = QDir::toNativeSeparators(yol.value_or(QDir(klasor).filePath(QString::fromLatin1(kDosyaAdi))));
  QFile dosya(yol.value_or(QString()));
  if (!yol || !dosya.open(QIODevice::ReadOnly)) {
    if (hata) *hata = QStringLiteral("%1 dosyası bulunamadı.").arg(ad);
    return std::nullopt;
  }
  return Cozumle(QString::fromUtf8(dosya.readAll()), ad, hata);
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
