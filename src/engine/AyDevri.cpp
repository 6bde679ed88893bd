#include "engine/AyDevri.h"

#include <exception>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/Icra.h"
#include "engine/MotorOkuyuculari.h"
#include "platform/db/UnitOfWork.h"

namespace genelmodule {

void TerfiBilgileriniAktar(const Donem& donem, qint32 kisiNo, QVariantMap& yeniKayit) {
  const QString kKidemAy = QStringLiteral("Per_KidemAy");
  if (yeniKayit.contains(kKidemAy) && MGenel::NullToDouble(yeniKayit.value(kKidemAy)) > 12) yeniKayit[kKidemAy] = 1;
  try {
    const mvx::db::Database& db = donem.BordroDb;
    mvx::db::Cursor t = db.query(QStringLiteral("SELECT Per_YUnvan, Per_YMakam_Puan, Per_Terfi_Kodu, "
                                                "Per_Terfi_Tar_Fiili FROM Personel_Terfi_Bilgileri "
                                                "WHERE Per_Sira_No = ?"),
                                 {kisiNo});
    if (!t.next()) return;
    const QVariant terfiOldu = db.lookup(
        QStringLiteral("SELECT Per_TerfiOldu FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?"),
        {kisiNo, donem.Ay});
    if (MGenel::NullToDouble(terfiOldu) == 0) return;

    yeniKayit[QStringLiteral("Per_TerfiOldu")] = 0;
    yeniKayit[QStringLiteral("Per_Terfi_Durumu")] = QString();
    yeniKayit[QStringLiteral("Per_Gorev")] = MGenel::NullToTrimmedString(t.value(0));
    yeniKayit[QStringLiteral("Per_Makam_Gosterge")] = MGenel::NullToDouble(t.value(1));
    const QString tur = MGenel::NullToTrimmedString(t.value(2));
    const QVariant tarihDegeri = t.value(3);
    if ((tur == QLatin1String("H") || tur == QLatin1String("T")) && !MGenel::NullToTrimmedString(tarihDegeri).isEmpty())
      if (const std::optional<QDate> tarih = mvx::common::degerTarih(tarihDegeri))
        yeniKayit[QStringLiteral("Per_Kademe_Derece_Terfi_Tarihi")] =
            QStringLiteral("%1.%2.%3")
                .arg(tarih->day(), 2, 10, QLatin1Char('0'))
                .arg(tarih->month(), 2, 10, QLatin1Char('0'))
                .arg(donem.CalismaYili.trimmed());

    db.execute(QStringLiteral("UPDATE Personel_Terfi_Bilgileri SET Per_Terfi_Kodu = '', Per_MaastaHesapla = ? "
                              "WHERE Per_Sira_No = ?"),
               {false, kisiNo});
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("Form_Personel:TerfiBilgileriniAktar"));
  }
}

}  // namespace genelmodule

namespace Module_Ortak {

IcraToplamlari IcraKesintiToplamlariBul(const mvx::db::Database& kaynakDb, qint32 kisiNo, int kaynakAy, int hedefAy,
                                        const mvx::db::Database& hedefDb, const std::array<Para, 6>& icraKullanilan) {
  using MGenel::NullToCurrency;
  using MGenel::NullToTrimmedString;
  IcraToplamlari toplam;
  try {
    // Read the source files before the target month is touched: source and target may be one
    // database and one month.
    struct Dosya {
      QVariant sira, secili, tip, no;
      QString daire, dosyaNo, karsiSaymanlik, daiKod;
      Para taksit, oran1, oran2, tutar, kesilen, taahhut;
    };
    std::vector<Dosya> dosyalar;
    for (mvx::db::Cursor c = kaynakDb.query(
             QStringLiteral("SELECT Per_Sira_No, Per_secili, Per_icraTipi, Per_Icra_No, Per_Icra_Dairesi, "
                            "Per_Icra_Dosya_No, Per_Karsi_Saymanlik_Kodu, Per_Icra_DaiKod, Per_Taksit_Sayisi, "
                            "Per_KesilecekOran1, Per_KesilecekOran2, Per_Toplam_Tutar, Per_Toplam_Kesilen, "
                            "Per_Taahhut_Tutari FROM Personel_Icra WHERE Per_Ay = ? AND Per_Sira_No = ? "
                            "ORDER BY Per_Icra_No"),
             {kaynakAy, kisiNo});
         c.next();)
      dosyalar.push_back({c.value(0), c.value(1), c.value(2), c.value(3), NullToTrimmedString(c.value(4)),
                          NullToTrimmedString(c.value(5)), NullToTrimmedString(c.value(6)),
                          NullToTrimmedString(c.value(7)), NullToCurrency(c.value(8)), NullToCurrency(c.value(9)),
                          NullToCurrency(c.value(10)), NullToCurrency(c.value(11)), NullToCurrency(c.value(12)),
                          NullToCurrency(c.value(13))});

    mvx::db::UnitOfWork is(hedefDb);
    hedefDb.execute(QStringLiteral("DELETE FROM Personel_Icra WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                    {kisiNo, hedefAy});
    int etkin = 0;
    for (const Dosya& d : dosyalar) {
      Para taksit = d.taksit, oran1 = d.oran1, oran2 = d.oran2;
      Para tutar = d.tutar, kesilen = d.kesilen, taahhut = d.taahhut;
      const bool icra = NullToTrimmedString(d.tip) == QStringLiteral("İcra");
      if (icra) {
        if (Hesaplama::IcraSlotuAlir(icra, NullToTrimmedString(d.secili) == QLatin1String("1"), d.tutar, d.kesilen)) {
          ++etkin;
          if (etkin <= 6) kesilen = d.kesilen + icraKullanilan[size_t(etkin - 1)];
          if (kesilen >= d.tutar) {
            taahhut = tutar = kesilen = taksit = oran1 = oran2 = Para();
          } else {
            const Para kalan = tutar - kesilen;
            if (d.taahhut > kalan) taahhut = kalan;
          }
        }
        toplam.taahhut += taahhut;
        toplam.toplam += tutar;
        toplam.kesilen += kesilen;
      }
      hedefDb.execute(
          QStringLiteral("INSERT INTO Personel_Icra (Per_Sira_No, Per_secili, Per_icraTipi, Per_Icra_No, Per_Ay, "
                         "Per_Icra_Dairesi, Per_Icra_Dosya_No, Per_Karsi_Saymanlik_Kodu, Per_Icra_DaiKod, "
                         "Per_Taksit_Sayisi, Per_KesilecekOran1, Per_KesilecekOran2, Per_Toplam_Tutar, "
                         "Per_Toplam_Kesilen, Per_Taahhut_Tutari, Per_Bu_Ay_Kesilen) "
                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
          {d.sira, d.secili, d.tip, d.no, hedefAy, d.daire, d.dosyaNo, d.karsiSaymanlik, d.daiKod,
           QVariant::fromValue(taksit), QVariant::fromValue(oran1), QVariant::fromValue(oran2),
           QVariant::fromValue(tutar), QVariant::fromValue(kesilen), QVariant::fromValue(taahhut)});
    }
    is.commit();
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("Form_Personel:IcraKesintiToplamlariBul"));
  }
  return toplam;
}

}  // namespace Module_Ortak

namespace MGenel {

int KidemSuresiBul(const QVariant& baslangic, const QVariant& bitis, int& yil) {
  const std::optional<QDate> s = mvx::common::degerTarih(baslangic);
  const std::optional<QDate> e = mvx::common::degerTarih(bitis);
  if (!s || !e || *s > *e) return 0;
  int m = e->month();
  if (s->day() >= e->day()) --m;
  int ay = 0;
  if (m >= s->month()) {
    yil = e->year() - s->year();
    ay = m - s->month() + 1;
  } else {
    yil = e->year() - 1 - s->year();
    ay = m - s->month() + 13;
  }
  if (s->day() > 14) --ay;
  return ay;
}

}  // namespace MGenel
