#include "engine/AyDevri.h"

#include <QHash>
#include <QSet>
#include <exception>
#include <vector>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/Icra.h"
#include "engine/MotorOkuyuculari.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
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
  return IcraDevri(kaynakDb, kaynakAy, hedefAy, hedefDb).aktar(kisiNo, icraKullanilan);
}

namespace {
const QString kIcraRutini = QStringLiteral("Form_Personel:IcraKesintiToplamlariBul");
}

struct IcraDevri::Veri {
  mvx::db::Database hedefDb;
  int hedefAy = 0;
  QStringList sutunlar;  // the source's columns the target has, as the target names them
  // The files of the source month by person, each a row of `sutunlar`, in file-number order.
  QHash<qint32, std::vector<QVariantList>> dosyalar;
  QSet<qint32> hedeftekiler;  // the persons with files in the target month
  int ayYeri = -1, tipYeri = -1, seciliYeri = -1, taksitYeri = -1, oran1Yeri = -1, oran2Yeri = -1;
  int tutarYeri = -1, kesilenYeri = -1, taahhutYeri = -1, buAyYeri = -1;
  QList<int> kirpilanlar;  // the texts carried trimmed
  mvx::db::Statement sil, ekle;

  int yer(const char* ad) const {
    for (int i = 0; i < sutunlar.size(); ++i)
      if (sutunlar.at(i).compare(QLatin1String(ad), Qt::CaseInsensitive) == 0) return i;
    return -1;
  }
};

IcraDevri::IcraDevri(const mvx::db::Database& kaynakDb, int kaynakAy, int hedefAy, const mvx::db::Database& hedefDb)
    : v_(std::make_unique<Veri>()) {
  const QString tablo = QStringLiteral("Personel_Icra");
  Veri& v = *v_;
  v.hedefDb = hedefDb;
  v.hedefAy = hedefAy;
  try {
    // Every column of a file is carried (the creditor's IBAN and tax number, the kind, what later
    // versions add), by name over the columns both tables have; only the month and the rolled
    // amounts are replaced. The source files are read before the target month is touched: source
    // and target may be one database and one month.
    const std::optional<mvx::db::TableInfo> hedefTablo = mvx::db::readTable(hedefDb, tablo);
    if (!hedefTablo) throw IsHatasi(QStringLiteral("Personel_Icra tablosu bulunamadı."), kIcraRutini);
    {
      mvx::db::Cursor c = kaynakDb.query(
          QStringLiteral("SELECT * FROM Personel_Icra WHERE Per_Ay = ? ORDER BY Per_Sira_No, Per_Icra_No"), {kaynakAy});
      QList<int> yerler;  // the places of `sutunlar` in the source row
      int kisiYeri = -1;
      for (int i = 0; i < c.columnCount(); ++i) {
        const QString ad = c.columnName(i);
        if (ad.compare(QLatin1String("Per_Sira_No"), Qt::CaseInsensitive) == 0) kisiYeri = i;
        const mvx::db::ColumnInfo* s = hedefTablo->column(ad);
        if (!s || s->type == mvx::db::ColumnType::Counter) continue;
        v.sutunlar << s->name;
        yerler << i;
      }
      while (c.next()) {
        if (kisiYeri < 0 || c.isNull(kisiYeri)) continue;  // a file of no person is never carried
        QVariantList satir;
        satir.reserve(yerler.size());
        for (int i : yerler) satir << c.value(i);
        v.dosyalar[qint32(c.value(kisiYeri).toLongLong())].push_back(std::move(satir));
      }
    }
    for (mvx::db::Cursor c = hedefDb.query(
             QStringLiteral("SELECT DISTINCT Per_Sira_No FROM Personel_Icra WHERE Per_Ay = ?"), {hedefAy});
         c.next();)
      if (!c.isNull(0)) v.hedeftekiler.insert(qint32(c.value(0).toLongLong()));
    v.ayYeri = v.yer("Per_Ay");
    v.tipYeri = v.yer("Per_icraTipi");
    v.seciliYeri = v.yer("Per_secili");
    v.taksitYeri = v.yer("Per_Taksit_Sayisi");
    v.oran1Yeri = v.yer("Per_KesilecekOran1");
    v.oran2Yeri = v.yer("Per_KesilecekOran2");
    v.tutarYeri = v.yer("Per_Toplam_Tutar");
    v.kesilenYeri = v.yer("Per_Toplam_Kesilen");
    v.taahhutYeri = v.yer("Per_Taahhut_Tutari");
    v.buAyYeri = v.yer("Per_Bu_Ay_Kesilen");
    for (const char* ad : {"Per_Icra_Dairesi", "Per_Icra_Dosya_No", "Per_Karsi_Saymanlik_Kodu", "Per_Icra_DaiKod"})
      if (const int i = v.yer(ad); i >= 0) v.kirpilanlar << i;
    QStringList yerTutucular;
    QStringList adlar;
    for (const QString& s : std::as_const(v.sutunlar)) {
      adlar << mvx::db::quoteIdentifier(s);
      yerTutucular << QStringLiteral("?");
    }
    v.sil = mvx::db::Statement(hedefDb, QStringLiteral("DELETE FROM Personel_Icra WHERE Per_Sira_No = ? AND Per_Ay = ?"));
    if (!v.sutunlar.isEmpty())
      v.ekle = mvx::db::Statement(hedefDb, QStringLiteral("INSERT INTO Personel_Icra (%1) VALUES (%2)")
                                               .arg(adlar.join(QStringLiteral(", ")), yerTutucular.join(QStringLiteral(", "))));
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kIcraRutini);
  }
}

IcraDevri::~IcraDevri() = default;

IcraToplamlari IcraDevri::aktar(qint32 kisiNo, const std::array<Para, 6>& icraKullanilan) {
  using MGenel::NullToCurrency;
  using MGenel::NullToTrimmedString;
  Veri& v = *v_;
  IcraToplamlari toplam;
  const auto bulunan = v.dosyalar.constFind(kisiNo);
  const bool kaynakta = bulunan != v.dosyalar.constEnd();
  if (!kaynakta && !v.hedeftekiler.contains(kisiNo)) return toplam;  // nothing to replace, nothing to carry
  try {
    const auto oku = [](const QVariantList& satir, int i) { return i < 0 ? QVariant() : satir.at(i); };
    const auto ata = [](QVariantList& satir, int i, const QVariant& deger) {
      if (i >= 0) satir[i] = deger;
    };
    mvx::db::UnitOfWork is(v.hedefDb);
    v.sil.bind(1, int(kisiNo));
    v.sil.bind(2, v.hedefAy);
    v.sil.execute();
    int etkin = 0;
    if (kaynakta)
      for (QVariantList d : *bulunan) {
        const Para dTutar = NullToCurrency(oku(d, v.tutarYeri)), dKesilen = NullToCurrency(oku(d, v.kesilenYeri));
        const Para dTaahhut = NullToCurrency(oku(d, v.taahhutYeri));
        Para taksit = NullToCurrency(oku(d, v.taksitYeri)), oran1 = NullToCurrency(oku(d, v.oran1Yeri)),
             oran2 = NullToCurrency(oku(d, v.oran2Yeri));
        Para tutar = dTutar, kesilen = dKesilen, taahhut = dTaahhut;
        const bool icra = NullToTrimmedString(oku(d, v.tipYeri)) == QStringLiteral("İcra");
        if (icra) {
          if (Hesaplama::IcraSlotuAlir(icra, NullToTrimmedString(oku(d, v.seciliYeri)) == QLatin1String("1"), dTutar,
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
        for (const int i : std::as_const(v.kirpilanlar))
          if (!d.at(i).isNull()) d[i] = NullToTrimmedString(d.at(i));
        ata(d, v.ayYeri, v.hedefAy);
        ata(d, v.taksitYeri, QVariant::fromValue(taksit));
        ata(d, v.oran1Yeri, QVariant::fromValue(oran1));
        ata(d, v.oran2Yeri, QVariant::fromValue(oran2));
        ata(d, v.tutarYeri, QVariant::fromValue(tutar));
        ata(d, v.kesilenYeri, QVariant::fromValue(kesilen));
        ata(d, v.taahhutYeri, QVariant::fromValue(taahhut));
        ata(d, v.buAyYeri, QVariant::fromValue(Para()));
        for (int i = 0; i < d.size(); ++i) v.ekle.bind(i + 1, d.at(i));
        v.ekle.execute();
      }
    is.commit();
    if (kaynakta)
      v.hedeftekiler.insert(kisiNo);
    else
      v.hedeftekiler.remove(kisiNo);
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kIcraRutini);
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
