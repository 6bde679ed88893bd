// Payroll-database check: the tables that hold people and their per-person records.

#include "schema/BordroDbAsamalari.h"

#include "common/Iban.h"
#include "common/Okuyucular.h"
#include "common/SemaNesneleri.h"
#include "schema/SabitDb.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

#include <QHash>
#include <algorithm>
#include <tuple>
#include <QSet>
#include <array>

namespace Sema::BordroDb {

namespace db = mvx::db;

namespace {

const QString kIcra = QStringLiteral("Personel_Icra");
const QString kOzelKesinti = QStringLiteral("Personel_OzelKesinti");
const QString kEmekliKesintileri = QStringLiteral("Personel_EmekliKesintileri");

// The last calendar month (1..12) the database holds personnel for; 0 when it holds none.
// One-time conversions of a database that need "the month being worked on" take this month of
// the database itself, never the active month of the login (which belongs to another year).
int sonCalismaAyi(Yapi& y) {
  // The query would fail without the table, hence the test first. MAX over no matching rows gives
  // Null, which toInt() turns into the 0 that callers take as "no month".
  if (!y.tabloVar(kPersonelGenel)) return 0;
  return y.db()
      .lookup(QStringLiteral("SELECT MAX(Per_Ay) FROM Personel_Genel WHERE Per_Ay BETWEEN 1 AND 12"))
      .toInt();
}

// The expression that reads a numeric field, or 0 when the table lacks it.
QString sayiIfadesi(Yapi& y, const QString& tablo, const QString& alan) {
  // The literal 0 stands in the place of a missing column, so the SELECT lists built from it keep
  // their column positions on older layouts. Inside SUM it adds nothing.
  return y.alanVar(tablo, alan) ? db::quoteIdentifier(alan) : QStringLiteral("0");
}

}  // namespace

void PersonelGenelEskiAlanlariSil(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.alanlariSil(kPersonelGenel,
                {"Per_OHAL_Tazminati", "Per_OYAK_Kes", "Per_Valilik_1", "Per_Valilik_2", "Per_Valilik_3",
                 "Per_Valilik_4", "Per_TatilKredisi", "Per_TeminindeGuclukZammi_Aliyor", "Per_EmTemG",
                 "Per_TTF_Per_No", "Per_Top_Yat_Kat_Tut", "Per_Nema_1_3_Tutar", "Per_Daha_Once_Odenen",
                 "Per_Odenecek_Nema_Tutari", "Per_InternetSifre"});
  is.commit();
}

// The order carries the data: the new fields are made first, the values are copied, and then the
// old fields go. One unit of work holds the three, so a failure between them loses no IBAN or tax
// number.
void AyarVeIcraAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.alanEkle(kPersonelGenel, metin("Per_AYAR", 10));
  y.alanlarEkle(kIcra, {metin("Per_icraTipi", 20), metin("Per_icraibanno", 34),
                        metin("Per_icravergino", 10), metin("Per_secili", 1)});
  // The old IBAN and tax number fields go; their values move to the new fields where those are
  // still empty, so that nothing typed into them is lost.
  const std::array<std::pair<const char*, const char*>, 2> tasinan{
      {{"Icra_ibanno", "Per_icraibanno"}, {"Icra_vergino", "Per_icravergino"}}};
  // Both fields must exist for the copy. On a database already converted the old ones are gone, so
  // both passes are skipped.
  for (const auto& [eski, yeni] : tasinan) {
    if (!y.alanVar(kIcra, eski) || !y.alanVar(kIcra, yeni)) continue;
    // IFNULL treats Null and empty text alike as "still empty". A value already in the new field
    // wins over the old one.
    y.calistir(QStringLiteral("UPDATE Personel_Icra SET %1 = %2 WHERE IFNULL(%1, '') = ''")
                   .arg(db::quoteIdentifier(QString::fromLatin1(yeni)),
                        db::quoteIdentifier(QString::fromLatin1(eski))));
  }
  y.alanlariSil(kIcra, {"Icra_ibanno", "Icra_vergino"});
  y.alanlarEkle(QStringLiteral("Personel_EkDers_AylikProgram"),
                {tamsayi("Per_AyinGunu1514"), tamsayi("Per_EkDers_Saati1514")});
  is.commit();
}

void SaglikKarnesiVeBankaAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.alanlarEkle(kPersonelGenel, {metin("Per_SaglikKarneNo", 20), evetHayir("Per_666"),
                                 metin("Per_DosyaNo", 20), metin("Per_Banka_Hesap_No_1", 35)});
  y.alanlariSil(kPersonelGenel, {"Per_Banka_Adi"});
  is.commit();
}

void CocukSayilariVeKimlikAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.alanEkle(kPersonelGenel, tamsayi("Per_CocukSayisi_0_6"));
  // The counts are filled only in the run that adds Per_CocukSayisi_7_18, so later runs do not
  // overwrite counts entered since. An old count of 3 gives 0 for ages 0 to 6 and 3 for ages 7 to
  // 18; a value stored as text gives 0.
  if (y.alanEkle(kPersonelGenel, tamsayi("Per_CocukSayisi_7_18"))) {
    // The old single count becomes the count of children aged 7 to 18; Null or no number is 0.
    const QString eski = y.alanVar(kPersonelGenel, QStringLiteral("Per_CocukSayisi"))
                             ? QStringLiteral("CASE WHEN typeof(Per_CocukSayisi) IN ('integer', 'real') "
                                              "THEN Per_CocukSayisi ELSE 0 END")
                             : QStringLiteral("0");
    y.calistir(QStringLiteral("UPDATE Personel_Genel SET Per_CocukSayisi_0_6 = 0, Per_CocukSayisi_7_18 = ") +
               eski);
  }
  y.alanlarEkle(kPersonelGenel, {tamsayi("Per_CocukSayisi_18_Ustu"), metin("Per_KarneSeri", 3),
                                 tarih("Per_SozlesmeBitisTarihi")});
  y.alanAdiDegistir(kPersonelGenel, QStringLiteral("Per_Mernis_No"), QStringLiteral("Per_TcKimlikNo"));
  is.commit();
}

void AkrabaAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.alanlarEkle(QStringLiteral("Akrabalar"),
                {metin("Per_KarneSeri", 3), metin("BabaAdi", 30), metin("AnaAdi", 30), bayt("KisiselDurumu"),
                 tarih("KayitTarihi"), metin("OkulAdi", 30), metin("Sinifi", 10), metin("Aciklama", 100),
                 bayt("GelirDurumu"), metin("GelirAciklama", 100)});
  is.commit();
}

void OzelKesintiAyi(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  // The column is new at this point, so no row can have a month yet and the UPDATE needs no WHERE.
  // This step has to come before OzelKesintiIndeksleri, whose two indexes both begin with Per_Ay.
  if (y.alanEkle(kOzelKesinti, tamsayi("Per_Ay"))) {
    // sonCalismaAyi gives 0 for a database without personnel; qMax lifts that to 1 so that the
    // rows still get a valid month. With personnel up to month 9, every row gets 9.
    const int ay = qMax(1, sonCalismaAyi(y));
    const qint64 satir = y.calistir(QStringLiteral("UPDATE Personel_OzelKesinti SET Per_Ay = ?"), {ay});
    // An empty table produces no note, as there is nothing for the user to look over.
    if (satir > 0)
      k.notlar << QStringLiteral("Personel_OzelKesinti: ayı belli olmayan %1 özel kesinti satırı %2. aya "
                                "yazıldı; lütfen kontrol ediniz.")
                     .arg(satir)
                     .arg(ay);
  }
  is.commit();
}

void KesintiTablolariAnahtarlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  const QString eski = QStringLiteral("Per_Tutar");
  const QString yeni = QStringLiteral("Per_OzelKesinti_Tutari");
  // Both branches below end with Per_Tutar gone, so a second run finds nothing to do here.
  if (y.alanVar(kOzelKesinti, eski)) {
    // The rename keeps the values in place and is tried first. When it is not made because the new
    // field is already there, the values are moved cell by cell instead.
    if (!y.alanAdiDegistir(kOzelKesinti, eski, yeni)) {
      // Only Null cells are filled: with 150 in the old field, a Null becomes 150, while a 0
      // already in the new field counts as a value and stays.
      y.calistir(QStringLiteral("UPDATE Personel_OzelKesinti SET Per_OzelKesinti_Tutari = Per_Tutar "
                                "WHERE Per_OzelKesinti_Tutari IS NULL"));
      y.alanlariSil(kOzelKesinti, {eski});
    }
  }
  // Testing for the index first spares a current database the grouping of the whole table and
  // keeps the note below from appearing again in later runs.
  if (y.tabloVar(kIcra) && !y.indexVar(kIcra, QStringLiteral("Per_Index"))) {
    // This counts repeated keys, not rows: three rows sharing one key and two rows sharing another
    // give 2. GROUP BY also puts Null key parts together, so such rows count as repeats.
    const qint64 tekrar = y.db()
                              .lookup(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM Personel_Icra "
                                                     "GROUP BY Per_Ay, Per_Sira_No, Per_Icra_No HAVING COUNT(*) > 1)"))
                              .toLongLong();
    // A unique index cannot be made over rows that repeat a key, so all three flags depend on the
    // count being 0. Otherwise the same fields get a plain index, and readers still find their
    // rows through it.
    y.indexOlustur(kIcra, indeks(QStringLiteral("Per_Index"), QStringLiteral("Per_Ay Per_Sira_No Per_Icra_No"),
                                 tekrar == 0, tekrar == 0, tekrar == 0));
    if (tekrar > 0)
      k.notlar << QStringLiteral("Personel_Icra: %1 ay, personel ve dosya numarası birden çok satırda geçiyor; "
                                 "kişinin icra bilgileri bir kez kaydedildiğinde numaralar düzelir.")
                      .arg(tekrar);
  }
  is.commit();
}

void OzelKesintiIndeksleri(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.indexSil(kOzelKesinti, QStringLiteral("Per_No_Tur_No"));
  y.indexSil(kOzelKesinti, QStringLiteral("Per_No_turu"));
  // These flags match the ones KesintiTablolariAnahtarlari uses for a unique key: one row per
  // month, person and deduction number. The index on the deduction kind has its first flag false,
  // as a person may have several deductions of one kind.
  y.indexOlustur(kOzelKesinti, indeks(QStringLiteral("Per_Index"),
                                      QStringLiteral("Per_Ay Per_Sira_No Per_Ozel_Kes_No"), true, true, true));
  y.indexOlustur(kOzelKesinti, indeks(QStringLiteral("Per_Index_Kesinti_Turu"),
                                      QStringLiteral("Per_Ay Per_Sira_No Per_OzelKesinti_Turu"), false, true,
                                      true));
  is.commit();
}

// ---- yearly retirement-fund table ---------------------------------------------------------------

namespace {

// A column name is a prefix followed by the month, from Per_Matrah1 to Per_Ceza12. The table's
// fields and the INSERT are built from this list, but the UPDATE in EmekliKesintileriOlustur
// spells the names out, so a change here has to be made there too.
const std::array<const char*, 5> kEmekliOnekleri{"Per_Matrah", "Per_Devlet", "Per_Personel", "Per_Askerlik",
                                                  "Per_Ceza"};

// The five sums of one person and month.
struct EmekliTutarlari {
  // The members follow the order of kEmekliOnekleri; ceza is summed from the silah figure of the
  // result rows.
  Para matrah, devlet, personel, askerlik, ceza;
};

// One result row's retirement figures.
struct SonucSatiri {
  // sonuclariOku fills this by position from columns 2 to 7 of its SELECT, so the order of the
  // members and of the SELECT list must stay the same.
  Para matrah, devlet, personel, giris, askerlik, silah;
};

using Anahtar = std::pair<qint64, int>;  // person, month index

// Reads a whole result table in one pass, so that the loop over persons and months looks figures
// up in memory instead of querying for each pair. Months are not filtered, because the difference
// periods are stored under month indexes above 12.
QHash<Anahtar, SonucSatiri> sonuclariOku(Yapi& y, const QString& tablo) {
  QHash<Anahtar, SonucSatiri> sonuc;
  // A missing table or key field gives an empty map, which the caller treats like a table without
  // results.
  if (!y.alanVar(tablo, QStringLiteral("Per_Sira_No")) || !y.alanVar(tablo, QStringLiteral("Per_Ay")))
    return sonuc;
  const QString sql =
      QStringLiteral("SELECT Per_Sira_No, Per_Ay, %1, %2, %3, %4, %5, %6 FROM %7")
          .arg(sayiIfadesi(y, tablo, QStringLiteral("Per_Emekli_Matrah")),
               sayiIfadesi(y, tablo, QStringLiteral("Per_EmekliKesenekDevlet")),
               sayiIfadesi(y, tablo, QStringLiteral("Per_EmekliKesenekPersonel")),
               sayiIfadesi(y, tablo, QStringLiteral("Per_GirisArtisi")),
               sayiIfadesi(y, tablo, QStringLiteral("Per_AskerlikBorcu")),
               sayiIfadesi(y, tablo, QStringLiteral("Per_SilahKesintisi")), db::quoteIdentifier(tablo));
  for (db::Cursor c = y.db().query(sql); c.next();) {
    const Anahtar a{c.value(0).toLongLong(), c.value(1).toInt()};
    if (sonuc.contains(a)) continue;  // the first row, as a seek on the key finds it
    sonuc.insert(a, SonucSatiri{MGenel::NullToCurrency(c.value(2)), MGenel::NullToCurrency(c.value(3)),
                                MGenel::NullToCurrency(c.value(4)), MGenel::NullToCurrency(c.value(5)),
                                MGenel::NullToCurrency(c.value(6)), MGenel::NullToCurrency(c.value(7))});
  }
  return sonuc;
}

// Fills Personel_EmekliKesintileri from the results of months 1 to `sonAy` of every person of
// month `sonAy`.
void EmekliKesintileriOlustur(Yapi& y, int sonAy) {
  // Four sources are gathered first: salary results, partial-month results, promotion differences
  // and the list of difference periods. The loop below then combines them for each person and
  // month.
  const QHash<Anahtar, SonucSatiri> aylik = sonuclariOku(y, QStringLiteral("Personel_Aylik_Hesap"));
  const QHash<Anahtar, SonucSatiri> kistel = sonuclariOku(y, QStringLiteral("Personel_Kistel"));

  // Promotion differences: the pension shares summed per person and month.
  QHash<Anahtar, std::pair<Para, Para>> terfi;  // state + increase, person + increase
  const QString terfiTablo = QStringLiteral("Personel_Terfii");
  if (y.alanVar(terfiTablo, QStringLiteral("Per_Sira_No")) && y.alanVar(terfiTablo, QStringLiteral("Per_Ay"))) {
    // Promotion rows are summed, unlike the result tables, where the first row of a person and
    // month is the one that counts.
    const QString sql =
        QStringLiteral("SELECT Per_Sira_No, Per_Ay, SUM(%1), SUM(%2), SUM(%3) FROM Personel_Terfii "
                       "GROUP BY Per_Sira_No, Per_Ay")
            .arg(sayiIfadesi(y, terfiTablo, QStringLiteral("Per_Emeklilik_20")),
                 sayiIfadesi(y, terfiTablo, QStringLiteral("Per_Emeklilik_15")),
                 sayiIfadesi(y, terfiTablo, QStringLiteral("Per_Artis_100_1")));
    for (db::Cursor c = y.db().query(sql); c.next();) {
      // The increase belongs to both shares. Sums of 40 and 30 with an increase of 10 are kept as
      // 50 and 40.
      const Para artis = MGenel::NullToCurrency(c.value(4));
      terfi.insert({c.value(0).toLongLong(), c.value(1).toInt()},
                   {MGenel::NullToCurrency(c.value(2)) + artis, MGenel::NullToCurrency(c.value(3)) + artis});
    }
  }

  // Difference periods of each calendar month (their month index is 12 + Sb_Fark_Ay).
  QHash<int, QList<int>> farklar;
  // A row with Sb_Ay 3 and Sb_Fark_Ay 1 puts index 13 in the list of month 3, so results stored
  // under Per_Ay 13 are added to March. A month may have several such periods.
  if (y.alanVar(QStringLiteral("Sabit_Fark_Bilgileri"), QStringLiteral("Sb_Fark_Ay"))) {
    for (db::Cursor c = y.db().query(QStringLiteral("SELECT Sb_Ay, Sb_Fark_Ay FROM Sabit_Fark_Bilgileri"));
         c.next();)
      farklar[c.value(0).toInt()] << 12 + c.value(1).toInt();
  }

  // The statement is built once and takes the person number as its one parameter. The sixty month
  // fields are written as 0, so months without results hold 0 and not Null.
  QString ekle = QStringLiteral("INSERT INTO Personel_EmekliKesintileri (Per_Sira_No");
  QString degerler = QStringLiteral("?");
  for (const char* onek : kEmekliOnekleri)
    for (int m = 1; m <= 12; ++m) {
      ekle += QStringLiteral(", %1%2").arg(QLatin1String(onek)).arg(m);
      degerler += QStringLiteral(", 0");
    }
  ekle += QStringLiteral(") VALUES (") + degerler + u')';

  QSet<qint64> eklenen;
  // The persons are those of month sonAy. Someone who has results in earlier months but no row in
  // that month gets no row here.
  for (db::Cursor kisi = y.db().query(
           QStringLiteral("SELECT DISTINCT Per_Sira_No FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {sonAy});
       kisi.next();) {
    const qint64 n = kisi.value(0).toLongLong();
    for (int m = 1; m <= sonAy; ++m) {
      EmekliTutarlari t;
      // Adds one result row to the sums. With girisli the entry increase goes into both shares:
      // 200 and 160 with an increase of 25 add 225 and 185, without it 200 and 160. The base is
      // left out, as it is chosen and not summed.
      auto topla = [&t](const SonucSatiri& s, bool girisli) {
        t.devlet += s.devlet + (girisli ? s.giris : Para());
        t.personel += s.personel + (girisli ? s.giris : Para());
        t.askerlik += s.askerlik;
        t.ceza += s.silah;
      };
      if (auto it = aylik.constFind({n, m}); it != aylik.cend()) {
        t.matrah = it->matrah;
        topla(*it, true);
      }
      // A promotion difference changes the two shares alone; the base stays that of the month's
      // results.
      if (auto it = terfi.constFind({n, m}); it != terfi.cend()) {
        t.devlet += it->first;
        t.personel += it->second;
      }
      // A person can have a salary and a partial-month result in the same month. The amounts of
      // both are added, but the partial base is used only when no base was found: 1000 and 400
      // keep 1000, and 400 counts when the salary row is absent.
      if (auto it = kistel.constFind({n, m}); it != kistel.cend()) {
        if (t.matrah == Para()) t.matrah = it->matrah;
        topla(*it, true);
      }
      // Difference periods are looked up in the salary results, and neither their base nor their
      // entry increase is counted. value() gives an empty list for a month without periods.
      for (int farkAyi : farklar.value(m))
        if (auto it = aylik.constFind({n, farkAyi}); it != aylik.cend()) topla(*it, false);

      // Written as "not above zero", the test passes over negative totals as well as empty months.
      // A person with no month above zero gets no row at all.
      if (!(t.matrah + t.devlet + t.personel + t.askerlik + t.ceza > Para())) continue;
      // The row is made at the person's first month with figures: with figures in months 2 and 5,
      // month 2 inserts and both months update. The lookup is needed because the table may have
      // held rows before its index was made.
      if (!eklenen.contains(n)) {
        const bool var = y.db()
                             .lookup(QStringLiteral("SELECT 1 FROM Personel_EmekliKesintileri WHERE Per_Sira_No = ?"),
                                     {n})
                             .isValid();
        if (!var) y.calistir(ekle, {n});
        eklenen.insert(n);
      }
      // Only the five fields of month m are written, as arg() replaces every %1 with the month.
      // The other months of a row that was already there keep their values.
      y.calistir(QStringLiteral("UPDATE Personel_EmekliKesintileri SET Per_Matrah%1 = ?, Per_Devlet%1 = ?, "
                                "Per_Personel%1 = ?, Per_Askerlik%1 = ?, Per_Ceza%1 = ? WHERE Per_Sira_No = ?")
                     .arg(m),
                 {QVariant::fromValue(t.matrah), QVariant::fromValue(t.devlet), QVariant::fromValue(t.personel),
                  QVariant::fromValue(t.askerlik), QVariant::fromValue(t.ceza), n});
    }
  }
}

}  // namespace

// The index serves as the mark that the one-time fill has been done, so it is created in the same
// unit of work as the fill. If the fill fails, the index is undone with it and the next run tries
// again.
void EmekliKesintileriTablosu(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.tabloIleAlanEkle(kEmekliKesintileri, uzun("Per_Sira_No"));
  for (const char* onek : kEmekliOnekleri)
    for (int m = 1; m <= 12; ++m) y.alanEkle(kEmekliKesintileri, para(QLatin1String(onek) + QString::number(m)));
  // The index comes after the fields and before the fill, which finds each person's row by
  // Per_Sira_No. When the index already exists the fill is skipped, and the figures in the table
  // are left alone.
  if (y.indexOlustur(kEmekliKesintileri, indeks(QStringLiteral("Per_Index"), QStringLiteral("Per_Sira_No"),
                                                true, true, true))) {
    // Without personnel the table stays empty, although its index now exists.
    if (const int sonAy = sonCalismaAyi(y); sonAy > 0) EmekliKesintileriOlustur(y, sonAy);
  }
  is.commit();
}

void TerfiVeEkOdemeAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.alanEkle(QStringLiteral("Personel_Terfi_Bilgileri"), bayt("Per_TerfiBitisVar"));
  y.alanlarEkle(kPersonelGenel, {para("Per_EkOdemeTutari"), evetHayir("Per_15102008Sonrasi")});
  is.commit();
}

void IcraTipiAlani(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  // The value is written only in the run that adds the field, so later kinds are kept. This field
  // is separate from Per_icraTipi, whose spelling IcraDairesiAlanlari changes.
  if (y.alanEkle(kIcra, metin("Per_Tip", 8)))
    y.calistir(QStringLiteral("UPDATE Personel_Icra SET Per_Tip = ?"), {QStringLiteral("icra")});
  is.commit();
}

void FazlaMesaiTablosu(KontrolBaglami& k, Yapi& y) {
  const QString tablo = QStringLiteral("Personel_FazlaMesai");
  db::UnitOfWork is(k.db);
  y.tabloIleAlanEkle(tablo, uzun("Per_No"));
  y.alanlarEkle(tablo, {uzun("Per_Ay"), uzun("toplamSaat")});
  // These amounts are text fields of 12 characters, not money fields like those of the
  // retirement-fund table, so SQL does not compare or sort them as numbers.
  for (const char* ad : {"saatUcreti", "toplamUcret", "SSKDevlet", "tahToplami", "vergiMatrahi", "gelirVergisi",
                         "damgaVergisi", "SSKKisi", "toplamKesinti", "eleGecen"})
    y.alanEkle(tablo, metin(QString::fromLatin1(ad), 12));
  is.commit();
}

void IcraDairesiAlanlari(KontrolBaglami& k, Yapi& y) {
  // The column lookup below dereferences the table's layout, so a database without the table has
  // to leave here.
  if (!y.tabloVar(kIcra)) return;
  db::UnitOfWork is(k.db);
  // The kind written in lower case by older versions gets its proper spelling; the comparison is
  // exact, so rows already spelled "İcra" are left alone.
  if (y.alanVar(kIcra, QStringLiteral("Per_icraTipi")))
    y.calistir(QStringLiteral("UPDATE Personel_Icra SET Per_icraTipi = ? WHERE Per_icraTipi = ? COLLATE BINARY"),
               {QStringLiteral("İcra"), QStringLiteral("icra")});

  const QString alan = QStringLiteral("Per_Icra_Dairesi");
  const QString yeni = QStringLiteral("Per_Icra_Dairesinew");
  // The pointer belongs to the layout held by y, so it is read before the fields are changed and
  // not used after that. A field that is already Text(35) matches neither branch, which makes a
  // second run do nothing here.
  const db::ColumnInfo* mevcut = y.tablo(kIcra)->column(alan);
  if (!mevcut) {
    y.alanEkle(kIcra, metin(alan, 35));
  } else if (mevcut->type != db::ColumnType::Text || mevcut->size != 35) {
    // Widened through a new field that ends last, as readers of older versions expect. The old
    // field is removed only after every row's copy has been checked.
    y.alanlariSil(kIcra, {yeni});  // a leftover of an interrupted widening
    y.alanEkle(kIcra, metin(yeni, 35));
    y.calistir(QStringLiteral("UPDATE Personel_Icra SET Per_Icra_Dairesinew = Per_Icra_Dairesi"));
    // IS NOT also compares Nulls: two Nulls count as equal, and a Null against a text counts as
    // different, where <> would give Null and miss the row. COLLATE BINARY makes a difference in
    // letter case count too.
    const qint64 farkli =
        y.db()
            .lookup(QStringLiteral("SELECT COUNT(*) FROM Personel_Icra "
                                   "WHERE Per_Icra_Dairesinew IS NOT Per_Icra_Dairesi COLLATE BINARY"))
            .toLongLong();
    if (farkli != 0)
      throw db::DbError(db::DbError::Kind::Conversion, k.db.filePath(), {},
                        QStringLiteral("Personel_Icra.Per_Icra_Dairesi: %1 satırın değeri yeni alana "
                                       "kopyalanamadı.")
                            .arg(farkli));
    // The old field must go before the rename, because its name has to be free for the new one.
    y.alanlariSil(kIcra, {alan});
    y.alanAdiDegistir(kIcra, yeni, alan);
  }
  is.commit();
}

void SendikaAidatVeEkOdemeAlmiyor(KontrolBaglami& k, Yapi& y) {
  const QString tablo = QStringLiteral("Personel_Sendika_Aidat");
  db::UnitOfWork is(k.db);
  y.tabloIleAlanEkle(tablo, uzun("Per_Sira_No"));
  y.alanEkle(tablo, metin("Sendika_Dr", 1));
  y.alanEkle(kPersonelGenel, evetHayir("Per_EkOdemeAlmiyor"));
  // Every reader finds a person's row by number (the pay run once per person): an index on it,
  // not unique, as older databases may hold a person twice.
  if (!y.indexVar(tablo, QStringLiteral("Per_No")))
    y.indexOlustur(tablo, indeks(QStringLiteral("Per_No"), QStringLiteral("Per_Sira_No"), false, false, false));
  is.commit();
}

void NafakaCercevesiAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.alanlarEkle(kPersonelGenel, {metin("Per_NafakaDaireKodu", 10), metin("Per_NafakaDairesi", 35),
                                 metin("Per_NafakaDosyaNo", 30), metin("Per_NafakaKarsiSaymanlikNo", 20)});
  is.commit();
}

void DevamsizlikAlani(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  if (y.alanEkle(kPersonelGenel, metin("Per_Devamsizlik", 31)))
    y.calistir(QStringLiteral("UPDATE Personel_Genel SET Per_Devamsizlik = ?"), {QString(31, u' ')});
  is.commit();
}

void EskiTedaviTablolariniSil(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  // The table is dropped only when it has the field Eczane; a table of the same name with another
  // layout is kept. The test on TedaviKesintileri works the same way.
  if (y.alanVar(QStringLiteral("Recete"), QStringLiteral("Eczane"))) y.tabloSil(QStringLiteral("Recete"));
  if (y.alanVar(QStringLiteral("TedaviKesintileri"), QStringLiteral("SaglikKurumKodu")))
    y.tabloSil(QStringLiteral("TedaviKesintileri"));
  is.commit();
}

void EgitimOdenegiTablosuOlustur(KontrolBaglami& k, Yapi& y) {
  const QString tablo = QStringLiteral("Personel_Egitim_Odenegi");
  const QString eski = QStringLiteral("Personel_Egitim_Odnk");
  // Once the table exists under its new name the step is finished, and an older table beside it is
  // not touched.
  if (y.tabloVar(tablo)) return;
  db::UnitOfWork is(k.db);
  // The renames come before the fields are added. In the other order the new names would already
  // be taken by empty fields and the old values would not reach them.
  y.alanAdiDegistir(eski, QStringLiteral("Per_No"), QStringLiteral("Per_Sira_No"));
  y.alanAdiDegistir(eski, QStringLiteral("Per_Katki"), QStringLiteral("Per_YaslilikPrimiKisi"));
  y.alanAdiDegistir(eski, QStringLiteral("Dev_Katki"), QStringLiteral("Per_YaslilikPrimiDevlet"));
  // This makes the table under its old name when there is none, so a new database and an older one
  // go through the same steps. The name changes only at the end, when fields and index are
  // complete.
  y.tabloIleAlanEkle(eski, uzun("Per_Sira_No"));
  for (const char* ad : {"Per_Tutar", "Per_YaslilikPrimiKisi", "Per_YaslilikPrimiDevlet", "Per_SaglikPrimiKisi",
                         "Per_SaglikPrimiDevlet", "Per_KisaVadeliDevlet", "Per_DamgaVergisiOrani",
                         "Per_DamgaVergisiTutari", "Per_GelirToplami", "Per_KesintiToplami", "Per_NetTutar"})
    y.alanEkle(eski, para(QString::fromLatin1(ad)));
  y.indexOlustur(eski, indeks(QStringLiteral("Per_Index"), QStringLiteral("Per_Sira_No"), true, true, true));
  y.tabloAdiDegistir(eski, tablo);
  is.commit();
}

void FazlaMesaiNFSil(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  // No field is tested here, unlike in EskiTedaviTablolariniSil: a table of this name goes
  // whatever its layout.
  y.tabloSil(QStringLiteral("FazlaMesaiNF"));
  is.commit();
}

// Per_BireyselEmeklilikVar is the new name of one field and the old name of another, so the four
// changes are handed over together; made one by one in the wrong order they would collide.
// Per_Icra_Dairesi is here a field of Personel_Genel, not the one of Personel_Icra.
void PersonelBireyselEmeklilikAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  // The old fields' values have another meaning: the renamed fields start at 0 (no private
  // pension, no duty invalidity, no pension company), whatever the old values were.
  const QStringList degisen = y.adVeTipDegistir(
      kPersonelGenel, {{QStringLiteral("Per_Kisi_Borcu"), bayt("Per_BireyselEmeklilikVar")},
                       {QStringLiteral("Per_BireyselEmeklilikVar"), tekli("Per_BireyselEmeklilikOrani")},
                       {QStringLiteral("Per_Icra_Dairesi"), bayt("Per_VazifeHarpMalulu")},
                       {QStringLiteral("Per_Icra_Dosya_No"), tamsayi("Per_BES_Sirketi")}});
  // Only the fields changed in this run are set to 0. On a converted database the list is empty
  // and the values entered since then stay.
  for (const QString& alan : degisen)
    y.calistir(QStringLiteral("UPDATE Personel_Genel SET %1 = 0").arg(db::quoteIdentifier(alan)));
  is.commit();
}

void EngelliCocukAlanlari(KontrolBaglami& k, Yapi& y) {
  db::UnitOfWork is(k.db);
  y.alanlarEkle(kPersonelGenel, {tamsayi("Per_CocukSayisi_0_6_Engelli"), tamsayi("Per_CocukSayisi_7_18_Engelli")});
  is.commit();
}

// The work is done on k.db directly and not through y, so the layout y has read is dropped
// afterwards.
void IbanBicimi(KontrolBaglami& k, Yapi& y) {
  IbanBicimineGetir(k.db, false);
  y.hepsiniUnut();
}

}  // namespace Sema::BordroDb

namespace Sema {

// For each listed table the differing values are collected, the triggers are dropped if there is
// anything to change, the values are written and missing triggers are made. One unit of work
// covers it all, so a failure cannot leave a table without the triggers it had. `ortak` chooses
// which group of the listed tables is handled.
void IbanBicimineGetir(const mvx::db::Database& vt, bool ortak) {
  mvx::db::UnitOfWork is(vt);
  // The program's triggers already there: one made by an earlier check is left as it is (as
  // CREATE TRIGGER IF NOT EXISTS leaves it), without parsing its long statement again.
  QSet<QString> tetikler;
  // SQLite ignores letter case in trigger names, so they are kept and compared in lower case.
  for (mvx::db::Cursor c = vt.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'")); c.next();)
    tetikler.insert(c.value(0).toString().toLower());
  for (const genelmodule::IbanSutunlari& t : genelmodule::IbanTablolari()) {
    if (t.ortak != ortak) continue;
    // The table's columns from its definition read once, not one catalogue query per column.
    const std::optional<mvx::db::TableInfo> tanim = mvx::db::readTable(vt, t.tablo);
    if (!tanim) continue;
    // A table lacking even one of the listed columns is passed over whole, with neither its values
    // changed nor triggers made.
    if (!std::all_of(t.sutunlar.cbegin(), t.sutunlar.cend(), [&](const QString& a) { return tanim->column(a) != nullptr; }))
      continue;
    const QString tablo = mvx::db::quoteIdentifier(t.tablo);
    // The changes are collected before any is made, so that no cursor is still reading the table
    // while its triggers are dropped and its rows updated.
    QList<std::tuple<QString, QString, QString>> degisenler;  // column, old value, new value
    for (const QString& alan : t.sutunlar) {
      const QString a = mvx::db::quoteIdentifier(alan);
      // COLLATE BINARY keeps spellings that differ only in letter case apart. On a column that
      // compares without case, DISTINCT could return the capital form and hide the small one that
      // needs changing.
      for (mvx::db::Cursor c = vt.query(QStringLiteral("SELECT DISTINCT %1 COLLATE BINARY FROM %2 WHERE %1 IS NOT NULL").arg(a, tablo));
           c.next();) {
        // Values stored as numbers or blobs are left as they are.
        if (c.value(0).typeId() != QMetaType::QString) continue;
        const QString eski = c.value(0).toString();
        // An IBAN typed in groups or small letters becomes "TR" and 24 digits; another text stays
        // as it is, but a garnishment creditor's kept without its "TR" (digits alone) gets it.
        const QString yeni = t.yalnizRakam ? Iban::TRsizSaklananBicim(eski) : Iban::SaklananBicim(eski);
        // A result that does not begin with TR is not an IBAN in the stored form, so the text is
        // kept exactly as typed, even if the conversion altered it.
        if (yeni != eski && yeni.startsWith(QLatin1StringView("TR"))) degisenler.append({a, eski, yeni});
      }
    }
    if (!degisenler.isEmpty()) {
      // The triggers of an earlier check would refuse the changes: they are made again after them.
      for (const QString& ad : {t.ekleTetigi, t.degistirTetigi}) {
        vt.execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(mvx::db::quoteIdentifier(ad)));
        // Taking the name out of the set is what makes the loop at the end create the trigger
        // again.
        tetikler.remove(ad.toLower());
      }
      // One UPDATE changes all rows that hold the same old spelling. The exact comparison keeps it
      // from rewriting rows that differ in letter case, which have their own entry if they need a
      // change.
      for (const auto& [a, eski, yeni] : degisenler)
        vt.execute(QStringLiteral("UPDATE %2 SET %1 = ? WHERE %1 = ? COLLATE BINARY").arg(a, tablo), {yeni, eski});
    }
    // This runs for unchanged tables as well, so a table that needed no conversion still gets the
    // triggers it lacks.
    for (const QString& ad : {t.ekleTetigi, t.degistirTetigi})
      if (!tetikler.contains(ad.toLower())) vt.execute(genelmodule::ProgramTetikleyicisi(ad, tablo));
  }
  is.commit();
}

}  // namespace Sema
