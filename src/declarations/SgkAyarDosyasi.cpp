#include "declarations/SgkAyarDosyasi.h"

#include <QDir>
#include <QStringList>

#include "common/Hata.h"
#include "common/KurumDosyalari.h"
#include "common/Okuyucular.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"
#include "platform/text/CodePage.h"

namespace SgkAyarDosyasi {

namespace {

int sayi(const QString& satir) { return int(MGenel::NullToCurrency(satir.trimmed()).toLongBankers()); }

// One value a line: a line break typed into a box becomes a blank.
QString tekSatir(const QString& metin) {
  QString s = metin;
  s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  s.replace(u'\r', u' ');
  s.replace(u'\n', u' ');
  return s.trimmed();
}

}  // namespace

QString DosyaYolu(const QString& programYolu, int kurumNo) {
  return KurumDosyalari::Yol(programYolu, KurumDosyalari::kSgkXmlBilgileri, kurumNo);
}

QList<int> IsverenBilgileriniDoldur(const Donem& donem, Ayarlar& a) {
  QList<int> doldurulan;
  const auto doldur = [&](int kutu, const QString& deger, int uzunluk) {
    const QString d = deger.trimmed().left(uzunluk).trimmed();
    if (!a.kutu(kutu).trimmed().isEmpty() || d.isEmpty()) return;
    a.kutu(kutu) = d;
    doldurulan << kutu;
  };
  doldur(6, donem.KurumAdi, 50);
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Sb_Adres, Sb_Adres2, Sb_Kurum_Ilce, Sb_Kurum_Il, Sb_PostaKodu, Sb_Tel_Alan_Kodu, Sb_Telefon, "
                     "Sb_VergiSicilNo FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"),
      {donem.Ay});
  if (!c.next()) return doldurulan;
  const auto metin = [&](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
  // The address as one: two lines of another address would mix with what the officer typed.
  if (a.kutu(7).trimmed().isEmpty() && a.kutu(8).trimmed().isEmpty()) {
    doldur(7, metin(0), 50);
    doldur(8, metin(1), 50);
  }
  doldur(10, metin(2), 20);
  doldur(11, metin(3), 20);
  doldur(12, metin(4), 10);
  doldur(13, (metin(5) + u' ' + metin(6)).trimmed(), 20);
  doldur(16, metin(7), 20);
  return doldurulan;
}

Ayarlar Varsayilanlar(const QString& programYolu) {
  Ayarlar a;
  a.dosyaDizini = QDir::toNativeSeparators(programYolu);
  return a;
}

Ayarlar Oku(const QString& yol, const QString& programYolu, const Ayarlar& mevcut) {
  const std::optional<QStringList> satirlar = mvx::io::readLines(yol);
  if (!satirlar) return Varsayilanlar(programYolu);
  Ayarlar a = mevcut;
  const QStringList& l = *satirlar;
  const auto var = [&](int n) { return l.size() >= n; };
  // Lines 1 to 19: the reading ends at the first missing line.
  [&] {
    if (!var(1)) return;
    a.dosyaDizini = l[0].trimmed();
    if (!var(2)) return;
    a.dosyaAdi = l[1].trimmed();
    if (!var(3)) return;
    a.ilkSayfaKisi = sayi(l[2]);
    if (!var(4)) return;
    a.sonrakiSayfaKisi = sayi(l[3]);
    if (!var(5)) return;
    a.oncekiAy = sayi(l[4]) != 0;
    for (int n = 3; n <= 16; ++n) {
      if (!var(n + 3)) return;
      a.kutu(n) = l[n + 2].trimmed();
    }
  }();
  // Lines 20 to 22, each on its own.
  if (var(21)) a.primiOlmayanlar = sayi(l[20]) != 0;
  if (var(22)) a.eksikGunNedeni = sayi(l[21]);
  if (var(23)) {
    a.turler.clear();
    for (const QString& kod : l[22].split(u',', Qt::SkipEmptyParts)) {
      bool tamam = false;
      const int n = kod.trimmed().toInt(&tamam);
      if (tamam && !a.turler.contains(n)) a.turler << n;
    }
  }
  // The screen always opens with the accrual reason "A" (declared on time).
  a.tahakkukNedeni = QStringLiteral("A");
  return a;
}

void Yaz(const QString& yol, const Ayarlar& a) {
  QStringList satirlar{tekSatir(a.dosyaDizini), tekSatir(a.dosyaAdi), QString::number(a.ilkSayfaKisi),
                       QString::number(a.sonrakiSayfaKisi), a.oncekiAy ? QStringLiteral("1") : QStringLiteral("0")};
  for (const QString& k : a.isveren) satirlar << tekSatir(k);
  satirlar << tekSatir(a.tahakkukNedeni) << (a.primiOlmayanlar ? QStringLiteral("1") : QStringLiteral("0"))
           << QString::number(a.eksikGunNedeni);
  if (!a.turler.isEmpty()) {
    QStringList kodlar;
    for (int n : a.turler) kodlar << QString::number(n);
    satirlar << kodlar.join(u',');
  }
  const QString metin = satirlar.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  const std::optional<QByteArray> cp = mvx::text::encodeCp1254Exact(metin);
  QString hata;
  if (!mvx::io::writeFileAtomically(yol, cp ? *cp : metin.toUtf8(), &hata))
    throw IsHatasi(hata.isEmpty() ? QStringLiteral("%1 dosyası yazılamadı.").arg(QDir::toNativeSeparators(yol)) : hata,
                   QStringLiteral("frmSGKAylikPrimXmlHazirlama:AyarlariKaydet"));
}

int EksikGunNedeniSirasi(const QString& programYolu, int kurumNo) {
  const std::optional<QStringList> satirlar = mvx::io::readLines(DosyaYolu(programYolu, kurumNo));
  if (!satirlar || satirlar->size() < 22) return kVarsayilanEksikGunNedeni;
  bool tamam = false;
  const int n = satirlar->at(21).trimmed().toInt(&tamam);
  return tamam ? n : kVarsayilanEksikGunNedeni;
}

}  // namespace SgkAyarDosyasi
