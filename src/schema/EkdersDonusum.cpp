// Conversion of the old extra-lesson data (six fixed slots in the month constants, hours and
// results in Personel_EkDers and its two programme tables) into the current tables; the special
// transfer that runs it on request; the standard definitions of a month.

#include "schema/BordroAdimlari.h"
#include "common/NumaraKusagi.h"
#include "schema/EkdersOrtak.h"
#include "schema/SemaSurumu.h"
#include "schema/VeriYukle.h"
#include "schema/YillikSabitler.h"

#include "common/durum/Durum.h"
#include "common/EkDersSaatSiniri.h"
#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "common/VeritabaniAc.h"

#include <QHash>
#include <QMap>
#include <QUuid>
#include <cmath>

namespace Sema {

using mvx::db::Database;
using mvx::db::UnitOfWork;

namespace ekders {

std::pair<QDate, QDate> DonemTarihleri(int yil, int ay, bool ssk15_14Donemi) {
  if (ssk15_14Donemi) {
    const QDate bas = ay == 1 ? QDate(yil - 1, 12, 15) : QDate(yil, ay - 1, 15);
    return {bas, QDate(yil, ay, 14)};
  }
  const QDate bas(yil, ay, 1);
  return {bas, QDate(yil, ay, bas.daysInMonth())};
}

int EkdersBosKodBul(const Database& sabitDb, int yil, int ay, int baslangic) {
  QSet<int> kullanilan;
  for (auto c = sabitDb.query(QStringLiteral("SELECT Kodu FROM Ekders_Tanimlari WHERE Yil = ? AND Ay = ?"),
                              {yil, ay});
       c.next();)
    kullanilan.insert(c.value(0).toInt());
  for (int kod = baslangic; kod <= 255; ++kod)
    if (!kullanilan.contains(kod)) return kod;
  return 0;
}

int EkdersTanimSonSiraBul(const Database& sabitDb, int yil, int ay) {
  const QVariant v = sabitDb.lookup(
      QStringLiteral("SELECT MAX(Sira) FROM Ekders_Tanimlari WHERE Yil = ? AND Ay = ?"), {yil, ay});
  return (v.isNull() ? 0 : v.toInt()) + 1;
}

}  // namespace ekders

namespace {

// The tables that hold a month's extra-lesson work; a month with rows in any of them is kept.
const char* const kVeriTablolari[] = {"Ekders_Hesaplari", "Ekders_Detaylari", "Ekders_Saatleri",
                                      "Ekders_Haftalik"};

// The rows of an old table, read by column name; a column the table lacks reads as Null.
struct EskiSatirlar {
  QList<QVariantList> satirlar;
  QHash<QString, int> sutun;
  QVariant deger(const QVariantList& r, const QString& ad) const {
    const auto it = sutun.constFind(ad.toLower());
    return it == sutun.cend() ? QVariant() : r.value(*it);
  }
  ::Para para(const QVariantList& r, const QString& ad) const {
    return MGenel::NullToCurrency(deger(r, ad));
  }
};

EskiSatirlar Oku(const Database& db, const QString& tablo, const QString& kosul, const mvx::db::Params& p,
                 const QString& sira = {}) {
  EskiSatirlar e;
  if (!mvx::db::tableExists(db, tablo)) return e;  // no old data of this kind
  QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2").arg(mvx::db::quoteIdentifier(tablo), kosul);
  if (!sira.isEmpty()) sql += QStringLiteral(" ORDER BY ") + sira;
  auto c = db.query(sql, p);
  for (int i = 0; i < c.columnCount(); ++i) e.sutun.insert(c.columnName(i).toLower(), i);
  while (c.next()) {
    QVariantList r;
    for (int i = 0; i < c.columnCount(); ++i) r << c.value(i);
    e.satirlar << r;
  }
  return e;
}

QString N(const char* ad, int n) { return QString::fromLatin1(ad) + QString::number(n); }

QVariant P(const ::Para& p) { return QVariant::fromValue(p); }

// Adds `saat` hours to the row of the key, creating it when missing. Slots that share a code
// and programme rows that fall on the same day add up instead of colliding on the key.
void SaatEkle(const Database& db, const QString& tablo, const QStringList& anahtar,
              const QVariantList& deger, int saat) {
  QStringList kosul;
  for (const QString& a : anahtar) kosul << a + QStringLiteral(" = ?");
  mvx::db::Params p = mvx::db::Params::fromList(QVariantList{saat} + deger);
  const qint64 n = db.execute(QStringLiteral("UPDATE %1 SET SaatToplami = COALESCE(SaatToplami, 0) + ? WHERE %2")
                                  .arg(tablo, kosul.join(QStringLiteral(" AND "))),
                              p);
  if (n > 0) return;
  db.execute(QStringLiteral("INSERT INTO %1 (%2, SaatToplami) VALUES (%3?)")
                 .arg(tablo, anahtar.join(QLatin1Char(',')), QStringLiteral("?, ").repeated(anahtar.size())),
             mvx::db::Params::fromList(deger + QVariantList{saat}));
}

// A person's old hours judged by the rule of a person's hours before anything of his is written:
// every number a whole number of hours within its bound (a fraction is never rounded), none
// negative, every day one of the period, every weekday one of 1 .. 7, a day at most 24 hours over
// his kinds and the month at most what its days hold. `red` names what breaks it.
struct EskiSaatler {
  QStringList red;
  // Reads `v` as hours named `yer` ("Gündüz", "ayın 5. günü Gündüz"): its value, or nothing with
  // the reason noted.
  std::optional<int> oku(const QVariant& v, const QString& yer) {
    const mvx::text::WholeNumber w = Module_EkDers::SaatDegeri(v);
    if (!w.ok()) {
      red << QStringLiteral("%1: %2").arg(yer, w.reason);
      return std::nullopt;
    }
    if (*w.value < 0) {
      red << QStringLiteral("%1: saat eksi olamaz (%2 saat)").arg(yer).arg(*w.value);
      return std::nullopt;
    }
    return int(*w.value);
  }
};

struct Donusturucu {
  const Database& db;
  const Database& sabitDb;
  int yil;
  // "1. ay, 7 numaralı personel: ..." for each person whose old hours the rule refused.
  QStringList reddedilenler;

  // Converts month `ay` (whose current tables hold no work). Writes shared definitions through
  // sabitDb, everything else through db.
  void Ay(int ay, const EskiSatirlar& sabit, const QVariantList& sb) {
    const bool aylik = MGenel::NullToBoolean(sabit.deger(sb, QStringLiteral("Sb_SSKAylikHesapla")));
    const bool ssk15_14 = !aylik;
    const auto [bas, bit] = ekders::DonemTarihleri(yil, ay, ssk15_14);

    // Period dates: the month's row keeps its other settings.
    if (db.execute(QStringLiteral("UPDATE Ekders_Donemleri SET DonemBaslangicTarihi = ?, DonemBitisTarihi = ? "
                                  "WHERE Ay = ?"),
                   {bas, bit, ay}) == 0)
      db.execute(QStringLiteral("INSERT INTO Ekders_Donemleri (Ay, DonemBaslangicTarihi, DonemBitisTarihi) "
                                "VALUES (?, ?, ?)"),
                 {ay, bas, bit});

    // Codes of the six slots (0: the slot is not in use).
    db.execute(QStringLiteral("DELETE FROM Ekders_Kodlari WHERE Ay = ?"), {ay});
    // Character n is the kind letter of slot n; a Null value reads as ten blanks.
    const QVariant tipDegeri = sabit.deger(sb, QStringLiteral("Sb_Ekders_Tipleri"));
    const QString tipler = tipDegeri.isNull() ? QString(10, QLatin1Char(' ')) : tipDegeri.toString();
    int kod[7] = {};
    for (int n = 1; n <= 6; ++n) {
      const QString ad = MGenel::NullToTrimmedString(sabit.deger(sb, N("Sb_EkDersAdi", n)));
      if (ad.isEmpty()) continue;
      const QString tip = tipler.mid(n - 1, 1);
      const ::Para deger = sabit.para(sb, N("Sb_EkDersUcreti", n));
      const QVariant bulunan = sabitDb.lookup(
          QStringLiteral("SELECT Kodu FROM Ekders_Tanimlari WHERE Ay = ? AND Yil = ? AND Tanimi = ? "
                         "AND Tipi = ? AND ROUND(Degeri, 4) = ROUND(?, 4)"),
          {ay, yil, ad, tip, P(deger)});
      if (bulunan.isValid() && !bulunan.isNull()) {
        kod[n] = bulunan.toInt();
      } else {
        kod[n] = ekders::EkdersBosKodBul(sabitDb, yil, ay, 7);
        if (kod[n] == 0)
          throw mvx::db::DbError(mvx::db::DbError::Kind::Constraint, sabitDb.filePath(), {},
                                 QStringLiteral("%1. ay için boş ek ders kodu kalmadı.").arg(ay));
        sabitDb.execute(
            QStringLiteral("INSERT INTO Ekders_Tanimlari (Yil, Ay, Kodu, Sira, Tanimi, KisaTanimi, Tipi, Degeri, "
                           "Kbs_Kodu, Master_Orani, Doktora_Orani, Aktif) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, 1)"),
            {yil, ay, kod[n], ekders::EkdersTanimSonSiraBul(sabitDb, yil, ay), ad, ad.left(20), tip, P(deger),
             P(sabit.para(sb, N("Sb_MasterOrani", n))), P(sabit.para(sb, N("Sb_DoktoraOrani", n)))});
      }
      if (!db.lookup(QStringLiteral("SELECT 1 FROM Ekders_Kodlari WHERE Ay = ? AND Kodu = ?"), {ay, kod[n]}).isValid())
        db.execute(QStringLiteral("INSERT INTO Ekders_Kodlari (Ay, Kodu) VALUES (?, ?)"), {ay, kod[n]});
    }

    const auto kisiler = Oku(db, QStringLiteral("Personel_EkDers"), QStringLiteral("Per_Ay = ?"), {ay},
                             QStringLiteral("Per_Sira_No"));
    const auto gunluk = Oku(db, QStringLiteral("Personel_EkDers_AylikProgram"), QStringLiteral("Per_Ay = ?"), {ay},
                            QStringLiteral("Per_Sira_No, Per_AyinGunu"));
    const auto haftalik = Oku(db, QStringLiteral("Personel_EkDers_HaftalikProgram"), QStringLiteral("Per_Ay = ?"),
                              {ay}, QStringLiteral("Per_Sira_No, Per_HaftaninGunu"));
    // Programme rows by person and slot, in day order.
    using Anahtar = std::pair<qint64, QString>;
    QMap<Anahtar, QList<const QVariantList*>> gunlukSatirlar, haftalikSatirlar;
    for (const auto& r : gunluk.satirlar)
      gunlukSatirlar[{gunluk.deger(r, QStringLiteral("Per_Sira_No")).toLongLong(),
                      MGenel::NullToTrimmedString(gunluk.deger(r, QStringLiteral("Per_EkDers_Turu")))}]
          << &r;
    for (const auto& r : haftalik.satirlar)
      haftalikSatirlar[{haftalik.deger(r, QStringLiteral("Per_Sira_No")).toLongLong(),
                        MGenel::NullToTrimmedString(haftalik.deger(r, QStringLiteral("Per_EkDers_Turu")))}]
          << &r;

    for (const auto& r : kisiler.satirlar) {
      const auto para = [&](const QString& a) { return kisiler.para(r, a); };
      const auto toplam = [&](const char* a) {
        ::Para t;
        for (int n = 1; n <= 6; ++n) t = t + para(N(a, n));
        return t;
      };
      const QVariant sira = kisiler.deger(r, QStringLiteral("Per_Sira_No"));
      const qint64 siraNo = sira.toLongLong();
      EskiSaatler eski;
      // The total as the old result holds it: whole hours, never rounded (12,5 is refused).
      const ::Para toplamSaat = para(QStringLiteral("Per_TopSaat_Normal")) + para(QStringLiteral("Per_TopSaat_NSSK")) +
                                para(QStringLiteral("Per_TopSaat_ESSK"));
      const std::optional<int> toplamOkunan = eski.oku(toplamSaat.toDouble(), QStringLiteral("toplam"));
      if (toplamOkunan && *toplamOkunan == 0) continue;  // no hours: nothing to convert
      const int saat = toplamOkunan.value_or(0);
      std::vector<QDate> tarihler;
      for (QDate t = bas; t <= bit; t = t.addDays(1)) tarihler.push_back(t);
      std::vector<qint64> gunToplamlari(tarihler.size(), 0);
      std::array<qint64, 7> haftaToplamlari{};
      qint64 slotToplami = 0;
      int slotSaati[7] = {};
      // Day and weekly rows by slot, as they will be written: {date, hours}, {weekday, hours}.
      QList<QPair<QDate, int>> gunSatirlari[7];
      QList<QPair<int, int>> haftaSatirlari[7];
      static const char* const haftaGunleri[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi",
                                                 "Pazar"};
      for (int n = 1; n <= 6; ++n) {
        if (kod[n] == 0) continue;
        const QString slotAdi = MGenel::NullToTrimmedString(sabit.deger(sb, N("Sb_EkDersAdi", n)));
        slotSaati[n] = eski.oku(kisiler.deger(r, N("Per_EkdersSaati", n)), slotAdi).value_or(0);
        slotToplami += slotSaati[n];
        // Day programme: a day from the 15th on belongs to the previous month in the 15th-to-14th
        // period; a day the month does not have is named, never moved to another day.
        for (const QVariantList* g : gunlukSatirlar.value({siraNo, QString::number(n)})) {
          const QVariant gunDegeri = gunluk.deger(*g, QStringLiteral("Per_AyinGunu"));
          const QString gunAdi = QStringLiteral("ayın %1. günü %2").arg(gunDegeri.toString(), slotAdi);
          const std::optional<int> saati = eski.oku(gunluk.deger(*g, QStringLiteral("Per_EkDers_Saati")), gunAdi);
          if (!saati || *saati == 0) continue;
          const mvx::text::WholeNumber gun = mvx::text::wholeNumber(gunDegeri, 1, 31);
          QDate tarih;
          if (gun.ok()) {
            int y = yil, a = ay;
            if (ssk15_14 && *gun.value >= 15) {
              if (--a == 0) { a = 12; --y; }
            }
            tarih = QDate(y, a, gun.toInt());
          }
          if (!tarih.isValid() || tarih < bas || tarih > bit) {
            eski.red << QStringLiteral("%1: dönemde böyle bir gün yok (%2 saat)").arg(gunAdi).arg(*saati);
            continue;
          }
          gunToplamlari[std::size_t(bas.daysTo(tarih))] += *saati;
          gunSatirlari[n] << qMakePair(tarih, *saati);
        }
        // Weekly programme: days 1 .. 7.
        for (const QVariantList* h : haftalikSatirlar.value({siraNo, QString::number(n)})) {
          const QVariant gunDegeri = haftalik.deger(*h, QStringLiteral("Per_HaftaninGunu"));
          const QString gunAdi = QStringLiteral("haftanın %1. günü %2").arg(gunDegeri.toString(), slotAdi);
          const std::optional<int> saati = eski.oku(haftalik.deger(*h, QStringLiteral("Per_EkDers_Saati")), gunAdi);
          if (!saati || *saati == 0) continue;
          const mvx::text::WholeNumber gun = mvx::text::wholeNumber(gunDegeri, 1, 7);
          if (!gun.ok()) {
            eski.red << QStringLiteral("%1: gün 1 (Pazartesi) ile 7 (Pazar) arasında olmalıdır (%2 saat)")
                            .arg(gunAdi)
                            .arg(*saati);
            continue;
          }
          haftaToplamlari[std::size_t(gun.toInt() - 1)] += *saati;
          haftaSatirlari[n] << qMakePair(gun.toInt(), *saati);
        }
      }
      eski.red << Module_EkDers::SaatKuraliIhlalleri(tarihler, int(tarihler.size()), gunToplamlari,
                                                     std::max<qint64>(saat, slotToplami));
      for (std::size_t g = 0; g < haftaToplamlari.size(); ++g)
        if (Module_EkDers::GunSaatiAsiyor(haftaToplamlari[g]))
          eski.red << QStringLiteral("%1 %2 saat").arg(QString::fromUtf8(haftaGunleri[g])).arg(haftaToplamlari[g]);
      if (!eski.red.isEmpty()) {
        reddedilenler << QStringLiteral("%1. ay, %2 numaralı personel: %3")
                             .arg(ay)
                             .arg(sira.toString(), eski.red.join(QStringLiteral(", ")));
        continue;
      }

      // Brackets: the first two brackets that carry tax.
      QString dilimler;
      ::Para dilim[2];
      int bulunan = 0;
      for (int n = 1; n <= 4 && bulunan < 2; ++n) {
        const ::Para oran = para(N("Per_Gelir_Vergisi_Dilim_", n));
        if (para(N("Per_EkdersGelirVergisi", n)) > ::Para() && oran > ::Para()) {
          dilimler += QString::number(n);
          dilim[bulunan++] = oran;
        }
      }
      const auto metin = [&](const char* a) {
        return MGenel::NullToTrimmedString(kisiler.deger(r, QString::fromLatin1(a)));
      };
      const ::Para icra1 = para(QStringLiteral("Per_Icra1")), icra2 = para(QStringLiteral("Per_Icra2")),
                   icra3 = para(QStringLiteral("Per_Icra3"));
      const std::pair<const char*, QVariant> alanlar[] = {
          {"Per_Ay", ay},
          {"Per_Sira_No", sira},
          {"Per_Ucretli", qlonglong(MGenel::NullToCurrency(kisiler.deger(r, QStringLiteral("Per_Ucretli"))).toLongBankers())},
          {"SaatToplami", saat},
          {"UcretToplami", P(toplam("Per_EkdersTahakkuk"))},
          {"TahakkukToplami", P(toplam("Per_ToplamGelir"))},
          {"KesintiToplami", P(toplam("Per_EkdersToplamKesinti"))},
          {"NetTutar", P(toplam("Per_EkdersEleGecen"))},
          {"SakatlikIndirimi", P(toplam("Per_Sakatlik"))},
          {"YillikGelirVergisiMatrahi", P(para(QStringLiteral("Per_Yillik_GV_Matrahi")))},
          {"GelirVergisiMatrahi", P(para(QStringLiteral("Per_Gv_Matrahi")))},
          // The old income-tax total is kept: the converted result shows the tax it paid.
          {"GelirVergisi", P(para(QStringLiteral("Per_GelirVergisi")))},
          {"GelirVergisiDilimleri", dilimler},
          {"GelirVergisiDilim1", P(dilim[0])},
          {"GelirVergisiDilim2", P(dilim[1])},
          {"GelirVergisiMatrahiDilim1", 0},
          {"GelirVergisiMatrahiDilim2", 0},
          {"AsgariGecimIndirimi", P(para(QStringLiteral("Per_VergiIadesi")))},
          {"DamgaVergisiMatrahi", P(para(QStringLiteral("Per_DamgaVergisiMatrahi")))},
          {"DamgaVergisi", P(para(QStringLiteral("Per_DamgaVergisi")))},
          {"SGK_Gunu", qlonglong(MGenel::NullToCurrency(kisiler.deger(r, QStringLiteral("Per_SSK_Gunu"))).toLongBankers())},
          {"SGK_EksikGun", qlonglong(MGenel::NullToCurrency(kisiler.deger(r, QStringLiteral("Per_EksikGun"))).toLongBankers())},
          {"SGK_EksikGunNedeni", metin("Per_EksikGunNedeni")},
          {"SGK_IstenCikisNedeni", metin("Per_IstenCikisNedeni")},
          {"SGK_IstirahatSuresindeCalismadi", metin("Per_IstirahatSuresindeCalismadi")},
          {"SGK_Matrahi", P(para(QStringLiteral("Per_SSK_Kes_Matrahi")))},
          {"SGK_YaslilikPrimiDevlet",
           P(para(QStringLiteral("Per_YaslilikPrimiDevlet")) + para(QStringLiteral("Per_SSK_Kes_Devlet")))},
          {"SGK_SaglikPrimiDevlet", P(para(QStringLiteral("Per_SaglikPrimiDevlet")))},
          {"SGK_KisaVadeliDevlet", P(para(QStringLiteral("Per_KisaVadeliDevlet")))},
          {"SGK_YaslilikPrimiKisi",
           P(para(QStringLiteral("Per_YaslilikPrimiKisi")) + para(QStringLiteral("Per_SSK_Kes_Personel")))},
          {"SGK_SaglikPrimiKisi", P(para(QStringLiteral("Per_SaglikPrimiKisi")))},
          {"SGK_IssizlikDevlet", P(para(QStringLiteral("Per_Issizlik_Devlet")))},
          {"SGK_IssizlikKisi", P(para(QStringLiteral("Per_Issizlik_Personel")))},
          {"BireyselEmeklilikKesintisi", P(para(QStringLiteral("Per_BireyselEmeklilikKesintisi")))},
          {"OzelSigortaIndirimi", P(para(QStringLiteral("Per_OzelSigorta")))},
          {"NafakaKesintisi", P(para(QStringLiteral("Per_Nafaka")))},
          {"IcraKesintisi1", P(icra1)},
          {"IcraKesintisi2", P(icra2)},
          {"IcraKesintisi3", P(icra3)},
          {"IcraKesintisi", P(icra1 + icra2 + icra3)},
      };
      QStringList adlar;
      QVariantList degerler;
      for (const auto& [a, v] : alanlar) {
        adlar << QString::fromLatin1(a);
        degerler << v;
      }
      db.execute(QStringLiteral("INSERT INTO Ekders_Hesaplari (%1) VALUES (%2)")
                     .arg(adlar.join(QLatin1Char(',')),
                          QStringList(adlar.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                 mvx::db::Params::fromList(degerler));

      for (int n = 1; n <= 6; ++n) {
        if (kod[n] == 0) continue;
        const QVariantList anahtar{ay, sira, kod[n]};
        SaatEkle(db, QStringLiteral("Ekders_Detaylari"), {QStringLiteral("Per_Ay"), QStringLiteral("Per_Sira_No"),
                                                          QStringLiteral("Kodu")},
                 anahtar, slotSaati[n]);
        db.execute(QStringLiteral("UPDATE Ekders_Detaylari SET SaatUcreti = COALESCE(SaatUcreti, ?) "
                                  "WHERE Per_Ay = ? AND Per_Sira_No = ? AND Kodu = ?"),
                   {P(para(N("Per_EkdersUcreti", n))), ay, sira, kod[n]});

        for (const auto& [tarih, saati] : gunSatirlari[n])
          SaatEkle(db, QStringLiteral("Ekders_Saatleri"),
                   {QStringLiteral("Per_Ay"), QStringLiteral("Per_Sira_No"), QStringLiteral("Kodu"),
                    QStringLiteral("Tarih")},
                   {ay, sira, kod[n], tarih}, saati);
        for (const auto& [gun, saati] : haftaSatirlari[n])
          SaatEkle(db, QStringLiteral("Ekders_Haftalik"),
                   {QStringLiteral("Per_Ay"), QStringLiteral("Per_Sira_No"), QStringLiteral("Kodu"),
                    QStringLiteral("Gun_Sira")},
                   {ay, sira, kod[n], gun}, saati);
      }
    }
  }
};

QString KurumBordroYolu(const QString& programYolu, int kurumNo, int yil) {
  return genelmodule::BordroDbBul(programYolu, kurumNo, yil).value_or(QString());
}

// Opens another payroll database under a connection of its own, closed at scope end.
struct GeciciBaglanti {
  QString ad = QStringLiteral("mvx_ekders_") + QUuid::createUuid().toString(QUuid::Id128);
  Database db;
  explicit GeciciBaglanti(const QString& yol) : db(Database::open(ad, yol)) {}
  ~GeciciBaglanti() { Database::close(ad); }
};

}  // namespace

QList<int> EKDERS_TANIMLARI_ESKI_TASI(KontrolBaglami& k) {
  const auto& db = k.db;
  if (!k.sabitDb.isOpen())
    throw mvx::db::DbError(mvx::db::DbError::Kind::Usage, db.filePath(), {},
                           QStringLiteral("Ortak veritabanı (SABIT.MDB) açık değil."));
  const int yil = k.yil > 0 ? k.yil : durum().CalismaYili.toInt();

  const auto sabit = Oku(db, QStringLiteral("Sabit_Bilgiler"), QStringLiteral("Sb_Ay BETWEEN 1 AND 12"), {},
                         QStringLiteral("Sb_Ay"));
  QList<int> donusen;
  QStringList korunan, reddedilenler;
  {
    // The shared definitions and this database change together: one transaction over both files.
    UnitOfWork is({db, k.sabitDb});
    Donusturucu d{db, k.sabitDb, yil};
    for (const QVariantList& sb : sabit.satirlar) {
      const int ay = sabit.deger(sb, QStringLiteral("Sb_Ay")).toInt();
      bool dolu = false;
      for (const char* t : kVeriTablolari)
        dolu = dolu || db.lookup(QStringLiteral("SELECT 1 FROM %1 WHERE Per_Ay = ? LIMIT 1").arg(QLatin1String(t)),
                                 {ay}).isValid();
      if (dolu) {
        korunan << QString::number(ay);
        continue;
      }
      d.Ay(ay, sabit, sb);
      donusen << ay;
    }
    SemaDegeriYaz(db, QString::fromLatin1(ekders::kDonusumAnahtari), QString::fromLatin1(ekders::kYapildi));
    is.commit();
    reddedilenler = d.reddedilenler;
  }
  // Persons whose old hours the rule refused are named; their old rows stay where they are.
  if (!reddedilenler.isEmpty())
    k.notlar << QStringLiteral("Ek ders saatleri kurala uymayan personel aktarılmadı (eski kayıtları olduğu gibi "
                               "duruyor): %1.")
                    .arg(reddedilenler.join(QStringLiteral("; ")));
  if (!korunan.isEmpty())
    k.notlar << QStringLiteral("Ek ders bilgisi girilmiş aylar aktarılmadı, olduğu gibi bırakıldı: %1. ay.")
                   .arg(korunan.join(QStringLiteral(", ")));
  return donusen;
}

OzelAktarimSonucu EkDersOzelAktarim(const QString& programYolu, const Database& sabitDb, int yil,
                                    const QList<int>& kurumNolari, const std::function<void(int)>& ilerleme) {
  OzelAktarimSonucu sonuc;
  KontrolBaglami yedek;
  yedek.db = sabitDb;
  yedek.sabitDb = sabitDb;
  yedek.programYolu = programYolu;
  if (!VersiyonYedegiAl(yedek)) {
    sonuc.yedekSorunlari = yedek.rapor;
    return sonuc;
  }
  sonuc.yedeklendi = true;
  for (int kurumNo : kurumNolari) {
    OzelAktarimKurumu& kurum = sonuc.kurumlar.emplace_back();
    kurum.kurumNo = kurumNo;
    const QString yol = KurumBordroYolu(programYolu, kurumNo, yil);
    if (yol.isEmpty()) continue;
    kurum.veritabaniVar = true;
    if (ilerleme) ilerleme(kurumNo);
    KontrolBaglami k;
    k.dosya = yol;
    k.yil = yil;
    k.kurumNo = kurumNo;
    k.programYolu = programYolu;
    k.sabitDb = sabitDb;
    try {
      GeciciBaglanti b(yol);
      k.db = b.db;
      // The data check's extra-lesson steps, run again on each institution's database: schema work.
      const Numaralama::YazmaTuru sema(k.db, Numaralama::Birim::Sema);
      // A database without the current tables is converted by the table step itself.
      const bool oncedenVardi = mvx::db::indexExists(k.db, QStringLiteral("Ekders_Donemleri"), QStringLiteral("INX"));
      YENI_EKDERS_ALANLARI_BORDRO(k);
      if (oncedenVardi) Adim(k, QStringLiteral("EKDERS_TANIMLARI_ESKI_TASI"), [&] { EKDERS_TANIMLARI_ESKI_TASI(k); });
    } catch (const mvx::db::DbError& e) {
      k.rapor << e.userMessage();
    }
    kurum.sorunlar = k.rapor;
    kurum.notlar = k.notlar;
  }
  return sonuc;
}

void StandartEkDersYukle(const QString& programYolu, const Database& sabitDb, int yil, int ay, bool detayli) {
  const CsvTablo set = CsvOku(detayli ? QStringLiteral("bordro/ekders_standart_detayli.csv")
                                      : QStringLiteral("bordro/ekders_standart_detaysiz.csv"));
  const auto sutun = [&](const char* ad) {
    const int i = set.sutunlar.indexOf(QString::fromLatin1(ad));
    if (i < 0) throw VeriYukleHatasi(QStringLiteral("%1: \"%2\" sütunu yok.").arg(set.dosya, QString::fromLatin1(ad)));
    return i;
  };
  const int cKod = sutun("Kodu"), cTanim = sutun("Tanimi"), cKisa = sutun("KisaTanimi"), cTip = sutun("Tipi"),
            cDeger = sutun("Degeri"), cKbs = sutun("Kbs_Kodu"), cMaster = sutun("Master_Orani"),
            cDoktora = sutun("Doktora_Orani");
  const auto sayi = [&](const CsvTablo::Satir& s, int c) {
    bool ok = false;
    const double d = s.alanlar.value(c).toDouble(&ok);
    if (!ok)
      throw VeriYukleHatasi(QStringLiteral("%1, satır %2: \"%3\" bir sayı değil.")
                                .arg(set.dosya).arg(s.satirNo).arg(s.alanlar.value(c)));
    return d;
  };
  // A kind that takes the increases takes the year's figures where the yearly data give them, in
  // the proportion the set writes them to the figures it is written for (7 % and 20 %: a kind
  // whose value is twice the plain lesson's holds half of them, the increase being the plain
  // lesson's).
  const std::optional<std::pair<double, double>> yilinOranlari = EkDersLisansustuOranlari(yil);
  constexpr double kSetinMasterOrani = 7, kSetinDoktoraOrani = 20;
  const auto oran = [&](const CsvTablo::Satir& s, int c, bool master) {
    const double setin = sayi(s, c);
    if (setin == 0 || !yilinOranlari) return setin;
    const double yilin = master ? yilinOranlari->first : yilinOranlari->second;
    return std::round(yilin * setin / (master ? kSetinMasterOrani : kSetinDoktoraOrani) * 10000) / 10000;
  };
  QList<int> kodlar;
  {
    UnitOfWork is(sabitDb);
    sabitDb.execute(QStringLiteral("DELETE FROM Ekders_Tanimlari WHERE Ay = ? AND Yil = ?"), {ay, yil});
    for (const auto& s : set.satirlar) {
      const int kod = int(sayi(s, cKod));
      const QString tanim = s.alanlar.value(cTanim);
      const QString kisa = s.alanlar.value(cKisa).isEmpty() ? tanim : s.alanlar.value(cKisa);
      sabitDb.execute(QStringLiteral("INSERT INTO Ekders_Tanimlari (Ay, Kodu, Sira, Tanimi, Tipi, Degeri, Kbs_Kodu, "
                                     "Master_Orani, Doktora_Orani, Aktif, KisaTanimi, Yil, YuzYuzeEgitim) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, 1)"),
                      {ay, kod, kod, tanim, s.alanlar.value(cTip), sayi(s, cDeger), s.alanlar.value(cKbs),
                       oran(s, cMaster, true), oran(s, cDoktora, false), kisa, yil});
      kodlar << kod;
    }
    is.commit();
  }
  // Every institution's codes of the month follow the new set.
  QList<int> kurumlar;
  for (auto c = sabitDb.query(QStringLiteral("SELECT OkulNo FROM Okullar ORDER BY OkulNo")); c.next();)
    kurumlar << c.value(0).toInt();
  for (int kurumNo : kurumlar) {
    const QString yol = KurumBordroYolu(programYolu, kurumNo, yil);
    if (yol.isEmpty()) continue;
    GeciciBaglanti b(yol);
    UnitOfWork is(b.db);
    b.db.execute(QStringLiteral("DELETE FROM Ekders_Kodlari WHERE Ay = ?"), {ay});
    for (int kod : kodlar) b.db.execute(QStringLiteral("INSERT INTO Ekders_Kodlari (Ay, Kodu) VALUES (?, ?)"), {ay, kod});
    is.commit();
  }
}

}  // namespace Sema
