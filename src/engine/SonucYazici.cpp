#include "engine/SonucYazici.h"

#include <QHash>
#include <exception>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Hesaplama {

QString SonucTablosu(const KisiHesabi& h) {
  return h.KistelHesabi ? QStringLiteral("Personel_Kistel") : QStringLiteral("Personel_Aylik_Hesap");
}

HesapSonucu SonucSatiriOlustur(const KisiHesabi& h, const AyVerileri& ay, int* sendikaSutunu) {
  HesapSonucu s = h.Sonuc;
  s.Per_Sira_No = h.HesapPersonelNo;
  s.Per_Ay = h.HesapAyi;
  const bool eksik = s.Per_EksikGun != 0;
  s.Per_EksikGunNedeni = eksik ? QStringLiteral("07") : QString();
  s.Per_IstirahatSuresindeCalismadi = eksik ? QStringLiteral("E") : QString();
  s.Per_IstenCikisNedeni = h.DonemdeAyrildi ? QStringLiteral("05") : QString();

  const auto& t = h.TazminatTutarlari;
  s.Per_EgitimTazminati = t[2];
  s.Per_OzelHizmetTazminati = t[3];
  s.Per_Ohal = s.Per_OHALtazminati = t[4];
  Para* tazminatlar[] = {&s.Per_Tazminat3, &s.Per_Tazminat4, &s.Per_Tazminat5, &s.Per_Tazminat6,
                         &s.Per_Tazminat7, &s.Per_Tazminat8, &s.Per_Tazminat9, &s.Per_Tazminat10};
  for (size_t i = 0; i < 8; ++i) *tazminatlar[i] = t[i + 2];
  Para* digerler[] = {&s.Per_Diger_Kes1, &s.Per_Diger_Kes2, &s.Per_Diger_Kes3, &s.Per_Diger_Kes4,
                      &s.Per_Diger_Kes5, &s.Per_Diger_Kes6, &s.Per_Diger_Kes7, &s.Per_Diger_Kes8,
                      &s.Per_Diger_Kes9, &s.Per_Diger_Kes10};
  for (size_t i = 0; i < 10; ++i) *digerler[i] = h.DigerKesintiler[i];
  Para* icralar[] = {&s.Per_Icra1, &s.Per_Icra2, &s.Per_Icra3, &s.Per_Icra4, &s.Per_Icra5, &s.Per_Icra6};
  for (size_t i = 0; i < 6; ++i) *icralar[i] = h.IcraKesintileri[i];
  s.Per_KonutKesintisi = s.Per_Eczane_Kes = s.Per_TedaviKesintisi = 0;
  s.Per_emtemg = s.Per_fazlacalisma = s.Per_artis = 0;

  s.Per_SendikaAidati1 = s.Per_SendikaAidati2 = s.Per_SendikaAidati3 = Para();
  int sutun = 0;
  if (s.Per_sendikaaidati > Para()) {
    sutun = h.SendikaKodu == ay.SendikaKodlari[0] ? 1 : h.SendikaKodu == ay.SendikaKodlari[1] ? 2 : 3;
    (sutun == 1 ? s.Per_SendikaAidati1 : sutun == 2 ? s.Per_SendikaAidati2 : s.Per_SendikaAidati3) = s.Per_sendikaaidati;
  }

  if (!h.Personel.Per_15102008Sonrasi)
    s.Per_SGK_Tazminat_Tutari = s.Per_Emekli_Matrah - s.Per_Tutar - s.Per_EkTutar - s.Per_TabanAylik - s.Per_KidemAylik;

  if (h.SadeceGssPrimi) {
    HesapSonucu g;
    g.Per_Sira_No = s.Per_Sira_No;
    g.Per_Ay = s.Per_Ay;
    g.Per_FiiliDerece = s.Per_FiiliDerece;
    g.Per_FiiliKademe = s.Per_FiiliKademe;
    g.Per_FiiliGosterge = s.Per_FiiliGosterge;
    g.Per_FiiliEkGosterge = s.Per_FiiliEkGosterge;
    g.Per_EmekliDerece = s.Per_EmekliDerece;
    g.Per_EmekliKademe = s.Per_EmekliKademe;
    g.Per_EmekliGosterge = s.Per_EmekliGosterge;
    g.Per_EmekliEkGosterge = s.Per_EmekliEkGosterge;
    g.Per_KidemYili = s.Per_KidemYili;
    g.Per_SGK_Tazminat_Tutari = s.Per_SGK_Tazminat_Tutari;
    g.Per_SaglikPrimiDevlet = g.Per_KesintilerToplami = g.Per_GelirlerToplami = s.Per_SaglikPrimiDevlet;
    g.Per_Emekli_Matrah = s.Per_Emekli_Matrah;
    s = g;
    sutun = -1;  // the three union columns are written, as 0
  }
  if (sendikaSutunu) *sendikaSutunu = sutun;
  return s;
}

QString KayitHatasiMesaji(const KisiHesabi& h) {
  QString ay;
  if (h.HesapAyi > 12)
    ay = QStringLiteral("%1. Fark maaşına").arg(h.HesapAyi - 12);
  else
    ay = Module_Ortak::AyAdiGetir(h.HesapAyi) +
         (h.KistelHesabi ? QStringLiteral(" ayı kıstel maaşına") : QStringLiteral(" ayı maaşına"));
  return QStringLiteral("%1 numaralı personelin, \n%2\nhesap kaydı sırasında hata oluşmuştur !")
      .arg(h.HesapPersonelNo)
      .arg(ay);
}

namespace {

// The INSERT of a table with the union-dues column `sendikaSutunu` (0: none of the three, -1: all
// three): one
// text per table and column, so each is prepared once per connection.
const QString& eklemeCumlesi(const QString& tablo, int sendikaSutunu) {
  static QHash<QString, QString> cumleler;
  const QString anahtar = tablo + QString::number(sendikaSutunu);
  auto it = cumleler.constFind(anahtar);
  if (it != cumleler.constEnd()) return *it;
  const QStringList& sendika = SendikaAidatSutunlari();
  QStringList sutunlar;
  for (const SonucAlani& a : SonucBaglantisi(tablo).fields()) {
    const QString ad = a.column.toString();
    const qsizetype s = sendika.indexOf(ad);
    if (s >= 0 && sendikaSutunu >= 0 && s + 1 != sendikaSutunu) continue;
    sutunlar << mvx::db::quoteIdentifier(ad);
  }
  return *cumleler.insert(anahtar, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(mvx::db::quoteIdentifier(tablo), sutunlar.join(QStringLiteral(", ")),
                                            QStringList(sutunlar.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
}

void yaz(const mvx::db::Database& db, const KisiHesabi& h, const AyVerileri& ay) {
  const QString tablo = SonucTablosu(h);
  mvx::db::UnitOfWork is(db);
  db.execute(QStringLiteral("DELETE FROM %1 WHERE Per_Sira_No = ? AND Per_Ay = ?").arg(mvx::db::quoteIdentifier(tablo)),
             {h.HesapPersonelNo, h.HesapAyi});
  if (h.Hesaplandi) {
    int sendikaSutunu = 0;
    const HesapSonucu s = SonucSatiriOlustur(h, ay, &sendikaSutunu);
    const auto& baglanti = SonucBaglantisi(tablo);
    const QStringList& sendika = SendikaAidatSutunlari();
    mvx::db::Params p;
    for (const SonucAlani& a : baglanti.fields()) {
      const qsizetype i = sendika.indexOf(a.column.toString());
      if (i >= 0 && sendikaSutunu >= 0 && i + 1 != sendikaSutunu) continue;
      p.add(baglanti.value(s, a));
    }
    db.execute(eklemeCumlesi(tablo, sendikaSutunu), p);
  }
  is.commit();
}

}  // namespace

void HesapSonucunuKaydet(const HesapBaglami& b, const KisiHesabi& h) {
  constexpr int kDenemeSayisi = 3;
  for (int deneme = 1;; ++deneme) {
    try {
      yaz(b.donem.BordroDb, h, b.ay);
      return;
    } catch (const mvx::db::DbError& e) {
      if (e.kind() == mvx::db::DbError::Kind::Busy && deneme < kDenemeSayisi) continue;
      throw IsHatasi(KayitHatasiMesaji(h) + QStringLiteral("\n\n") + HataMetni(e),
                     QStringLiteral("Hesaplama:HesapSonucunuKaydet"), HataKodu(e));
    } catch (const std::exception& e) {
      throw IsHatasi(KayitHatasiMesaji(h) + QStringLiteral("\n\n") + HataMetni(e),
                     QStringLiteral("Hesaplama:HesapSonucunuKaydet"), HataKodu(e));
    }
  }
}

}  // namespace Hesaplama
