#include "engine/AyDevri.h"

#include <exception>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/Icra.h"
#include "engine/MotorOkuyuculari.h"
#include "platform/db/Schema.h"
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
  const QString tablo = QStringLiteral("Personel_Icra");
  IcraToplamlari toplam;
  try {
    // Every column of a file is carried (the creditor's IBAN and tax number, the kind, what later
    // versions add), by name over the columns both tables have; only the month and the rolled
    // amounts are replaced. The source files are read before the target month is touched: source
    // and target may be one database and one month.
    const std::optional<mvx::db::TableInfo> hedefTablo = mvx::db::readTable(hedefDb, tablo);
    if (!hedefTablo) throw IsHatasi(QStringLiteral("Personel_Icra tablosu bulunamadı."),
                                     QStringLiteral("Form_Personel:IcraKesintiToplamlariBul"));
    QStringList sutunlar;  // the source's columns the target has, as the target names them
    QList<int> yerler;     // their places in the source row
    std::vector<QVariantList> dosyalar;
    {
      mvx::db::Cursor c = kaynakDb.query(
          QStringLiteral("SELECT * FROM Personel_Icra WHERE Per_Ay = ? AND Per_Sira_No = ? ORDER BY Per_Icra_No"),
          {kaynakAy, kisiNo});
      for (int i = 0; i < c.columnCount(); ++i) {
        const mvx::db::ColumnInfo* s = hedefTablo->column(c.columnName(i));
        if (!s || s->type == mvx::db::ColumnType::Counter) continue;
        sutunlar << s->name;
        yerler << i;
      }
      while (c.next()) {
        QVariantList satir;
        for (int i : yerler) satir << c.value(i);
        dosyalar.push_back(std::move(satir));
      }
    }
    const auto yer = [&](const char* ad) {
      for (int i = 0; i < sutunlar.size(); ++i)
        if (sutunlar.at(i).compare(QLatin1String(ad), Qt::CaseInsensitive) == 0) return i;
      return -1;
    };
    const int ayYeri = yer("Per_Ay"), tipYeri = yer("Per_icraTipi"), seciliYeri = yer("Per_secili");
    const int taksitYeri = yer("Per_Taksit_Sayisi"), oran1Yeri = yer("Per_KesilecekOran1");
    const int oran2Yeri = yer("Per_KesilecekOran2"), tutarYeri = yer("Per_Toplam_Tutar");
    const int kesilenYeri = yer("Per_Toplam_Kesilen"), taahhutYeri = yer("Per_Taahhut_Tutari");
    const int buAyYeri = yer("Per_Bu_Ay_Kesilen");
    const auto oku = [](const QVariantList& satir, int i) { return i < 0 ? QVariant() : satir.at(i); };
    const auto ata = [](QVariantList& satir, int i, const QVariant& v) {
      if (i >= 0) satir[i] = v;
    };
    QStringList yerTutucular;
    QStringList adlar;
    for (const QString& s : sutunlar) {
      adlar << mvx::db::quoteIdentifier(s);
      yerTutucular << QStringLiteral("?");
    }
    const QString ekle = QStringLiteral("INSERT INTO Personel_Icra (%1) VALUES (%2)")
                             .arg(adlar.join(QStringLiteral(", ")), yerTutucular.join(QStringLiteral(", ")));

    mvx::db::UnitOfWork is(hedefDb);
    hedefDb.execute(QStringLiteral("DELETE FROM Personel_Icra WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                    {kisiNo, hedefAy});
    int etkin = 0;
    for (QVariantList& d : dosyalar) {
      const Para dTutar = NullToCurrency(oku(d, tutarYeri)), dKesilen = NullToCurrency(oku(d, kesilenYeri));
      const Para dTaahhut = NullToCurrency(oku(d, taahhutYeri));
      Para taksit = NullToCurrency(oku(d, taksitYeri)), oran1 = NullToCurrency(oku(d, oran1Yeri)),
           oran2 = NullToCurrency(oku(d, oran2Yeri));
      Para tutar = dTutar, kesilen = dKesilen, taahhut = dTaahhut;
      const bool icra = NullToTrimmedString(oku(d, tipYeri)) == QStringLiteral("İcra");
      if (icra) {
        if (Hesaplama::IcraSlotuAlir(icra, NullToTrimmedString(oku(d, seciliYeri)) == QLatin1String("1"), dTutar,
                                     dKesilen)) {
          ++etkin;
          if (etkin <= 6) kesilen = dKesilen + icraKullanilan[size_t(etkin - 1)];
          if (kesilen >= dTutar) {
            taahhut = tutar = kesilen = taksit = oran1 = oran2 = Para();
          } else {
            const Para kalan = tutar - kesilen;
            if (dTaahhut > kalan) taahhut = kalan;
          }
        }
        toplam.taahhut += taahhut;
        toplam.toplam += tutar;
        toplam.kesilen += kesilen;
      }
      for (const char* ad : {"Per_Icra_Dairesi", "Per_Icra_Dosya_No", "Per_Karsi_Saymanlik_Kodu", "Per_Icra_DaiKod"})
        if (const int i = yer(ad); i >= 0 && !d.at(i).isNull()) d[i] = NullToTrimmedString(d.at(i));
      ata(d, ayYeri, hedefAy);
      ata(d, taksitYeri, QVariant::fromValue(taksit));
      ata(d, oran1Yeri, QVariant::fromValue(oran1));
      ata(d, oran2Yeri, QVariant::fromValue(oran2));
      ata(d, tutarYeri, QVariant::fromValue(tutar));
      ata(d, kesilenYeri, QVariant::fromValue(kesilen));
      ata(d, taahhutYeri, QVariant::fromValue(taahhut));
      ata(d, buAyYeri, QVariant::fromValue(Para()));
      mvx::db::Params p;
      for (const QVariant& v : d) p.add(v);
      hedefDb.execute(ekle, p);
    }
    is.commit();
  } catch (const IsHatasi&) {
    throw;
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
