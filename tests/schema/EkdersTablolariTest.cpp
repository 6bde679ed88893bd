// The extra-lesson tables of a payroll database and the conversion of the old extra-lesson data.

#include "support/TurluOrtam.h"
#include "support/Fikstur.h"
#include "schema/BordroAdimlari.h"
#include "schema/SemaSurumu.h"
#include "schema/YillikSabitler.h"

#include "platform/db/Schema.h"
#include "platform/io/IniFile.h"
#include "support/DbDump.h"
#include "support/ProgramFixture.h"

#include <array>
#include <QFileInfo>
#include <QDir>
#include <gtest/gtest.h>
#include "BordroDbTest.h"

using mvx::db::ColumnDef;
using mvx::db::ColumnType;
using mvx::db::Database;
using mvx::ui::Answer;

namespace {

using mvx::test::Sut;

// Tests how a payroll database gets its extra-lesson tables and how the old rows, kept in six
// numbered slots, are converted into them. The fixture writes an old payroll database and the
// shared definitions table; a test then runs the schema step and reads the outcome back with SQL.
// The conversion writes to both databases, reading codes from the shared Ekders_Tanimlari and
// adding missing ones. It is done once: a success is recorded under EkdersDonusumu, while a
// failure leaves nothing converted and is tried again. Later tests cover the special transfer, the
// standard lesson sets and the options file.
QString Dokum(const Database& db, const QStringList& tablolar) {
  return mvx::test::veritabaniDokumu(db, tablolar);
}

// The order matters: kYeniTablolar.mid(1, 4) is used further down to pick the four tables that
// hold rows per person, leaving out the codes at the front and the periods at the end.
const QStringList kYeniTablolar{QStringLiteral("Ekders_Kodlari"),   QStringLiteral("Ekders_Hesaplari"),
                                QStringLiteral("Ekders_Detaylari"), QStringLiteral("Ekders_Saatleri"),
                                QStringLiteral("Ekders_Haftalik"),  QStringLiteral("Ekders_Donemleri")};

// Holds one institution and year. db and k.db are the same payroll database, so SQL written in a
// test sees what the step has done, and sabit is the shared database that k also refers to.
class EkdersTest : public mvx::test::TurluOrtam<mvx::test::ProgramFixture, Numaralama::Birim::Sema> {
 protected:
  // Order matters: the base set-up provides the databases in durum(), the definitions table has to
  // exist next, and EskiVeri comes last because it inserts a definition into that table.
  void SetUp() override {
    TurluOrtam::SetUp();
    db = durum().BordroDb;
    sabit = durum().SabitDb;
    k.db = db;
    k.dosya = db.filePath();
    k.yil = kYil;
    k.kurumNo = kKurumNo;
    k.sabitDb = sabit;
    // The shared definitions table; the template path (no program folder) takes no backup.
    Sema::KontrolBaglami s;
    // The shared database plays both parts here, since the table being made lives in it.
    s.db = s.sabitDb = sabit;
    Sema::EkdersTanimTablosuOlustur(s);
    // A fatal failure here keeps the test body from running on a half-built fixture.
    ASSERT_TRUE(s.rapor.isEmpty()) << s.rapor.join(u'\n').toStdString();
    EskiVeri();
  }

  // Old layout: six slots in the month constants, results and programmes per person.
  void EskiVeri() {
    using T = ColumnType;
    // Sb_Ekders_Tipleri holds one letter per slot. With 'PTP', slots 1 and 3 are of type P and
    // slot 2 is of type T, which is the T expected later in the definition made for 'Gece'.
    QList<ColumnDef> sb{Sut(QStringLiteral("Sb_Ay"), T::Byte), Sut(QStringLiteral("Sb_SSKAylikHesapla"), T::YesNo),
                        Sut(QStringLiteral("Sb_Ekders_Tipleri"), T::Text, 10)};
    // Each slot has its own name, fee, master's rate and doctorate rate, told apart only by the
    // number at the end of the field name.
    for (int n = 1; n <= 6; ++n)
      sb << Sut(QStringLiteral("Sb_EkDersAdi%1").arg(n), T::Text, 20)
         << Sut(QStringLiteral("Sb_EkDersUcreti%1").arg(n), T::Currency)
         << Sut(QStringLiteral("Sb_MasterOrani%1").arg(n), T::Single)
         << Sut(QStringLiteral("Sb_DoktoraOrani%1").arg(n), T::Single);
    mvx::db::createTable(db, {QStringLiteral("Sabit_Bilgiler"), sb, {}});
    // January: 15th-to-14th period; slots 1 and 3 the same kind; April: calendar month, no slots.
    mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_SSKAylikHesapla, Sb_Ekders_Tipleri, "
                              "Sb_EkDersAdi1, Sb_EkDersUcreti1, Sb_MasterOrani1, Sb_EkDersAdi2, Sb_EkDersUcreti2, "
                              "Sb_EkDersAdi3, Sb_EkDersUcreti3) VALUES (1, 0, 'PTP', 'Gündüz', 140, 5, "
                              "'Gece', 150.5, 'Gündüz', 140)"));
    // Sb_SSKAylikHesapla decides the period. January has 0 and is expected to run from 15 December
    // to 14 January; April has -1 and runs from the 1st to the 30th.
    mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_SSKAylikHesapla) VALUES (4, -1)"));
    // June has a named slot but no personnel rows, so it is a month with definitions and no
    // results.
    mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (Sb_Ay, Sb_SSKAylikHesapla, Sb_EkDersAdi1, "
                              "Sb_EkDersUcreti1) VALUES (6, -1, 'Gündüz', 140)"));

    QList<ColumnDef> pe;
    for (const char* a : {"Per_Ay", "Per_Sira_No", "Per_Ucretli", "Per_SSK_Gunu", "Per_EksikGun"})
      pe << Sut(QString::fromLatin1(a), T::Long);
    for (const char* a : {"Per_TopSaat_Normal", "Per_TopSaat_NSSK", "Per_TopSaat_ESSK", "Per_GelirVergisi",
                          "Per_Gv_Matrahi", "Per_DamgaVergisi", "Per_Icra1", "Per_Icra2", "Per_Icra3",
                          "Per_SSK_Kes_Devlet", "Per_YaslilikPrimiDevlet"})
      pe << Sut(QString::fromLatin1(a), T::Currency);
    pe << Sut(QStringLiteral("Per_EksikGunNedeni"), T::Text, 2);
    // Slot fields again carry the slot number as a suffix: hours, fee, accrual and amount paid for
    // each of the six.
    for (int n = 1; n <= 6; ++n)
      for (const char* a : {"Per_EkdersSaati", "Per_EkdersUcreti", "Per_EkdersTahakkuk", "Per_EkdersEleGecen"})
        pe << Sut(QString::fromLatin1(a) + QString::number(n), T::Currency);
    // Four pairs, separate from the six slots: here the number is that of the tax bracket, with an
    // amount and a rate for each.
    for (int n = 1; n <= 4; ++n)
      pe << Sut(QStringLiteral("Per_EkdersGelirVergisi%1").arg(n), T::Currency)
         << Sut(QStringLiteral("Per_Gelir_Vergisi_Dilim_%1").arg(n), T::Currency);
    mvx::db::createTable(db, {QStringLiteral("Personel_EkDers"), pe, {}});
    // The January row of person 7, from which the figures checked in the first test are derived.
    // Fields not named stay Null, among them Per_Icra2 and the fees of slots 2 and 3, so the sums
    // have to cope with Nulls. Bracket 1 has a rate of 15 but an amount of 0, and the missing-day
    // reason has blanks around it.
    mvx::test::Fikstur(db).execute(QStringLiteral(
        "INSERT INTO Personel_EkDers (Per_Ay, Per_Sira_No, Per_Ucretli, Per_TopSaat_Normal, Per_TopSaat_NSSK, "
        "Per_GelirVergisi, Per_Gv_Matrahi, Per_Icra1, Per_Icra3, Per_SSK_Kes_Devlet, Per_YaslilikPrimiDevlet, "
        "Per_EksikGunNedeni, Per_EkdersSaati1, Per_EkdersUcreti1, Per_EkdersTahakkuk1, Per_EkdersSaati2, "
        "Per_EkdersTahakkuk2, Per_EkdersSaati3, Per_EkdersGelirVergisi1, Per_Gelir_Vergisi_Dilim_1, "
        "Per_EkdersGelirVergisi2, Per_Gelir_Vergisi_Dilim_2, Per_EkdersGelirVergisi3, Per_Gelir_Vergisi_Dilim_3) "
        "VALUES (1, 7, 0, 10, 2, 321.75, 2000, 10, 5, 3, 4, ' 15 ', 8, 17.5, 140, 2, 30, 3, 0, 15, 50, 20, 9, 27)"));
    // A person whose hours come to 0 and a person of April.
    mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Personel_EkDers (Per_Ay, Per_Sira_No, Per_TopSaat_Normal, "
                              "Per_EkdersSaati1) VALUES (1, 8, 0, 0)"));
    // Person 7 appears again in another month. The month has no slots, so only a total of 3 hours
    // can be carried over.
    mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Personel_EkDers (Per_Ay, Per_Sira_No, Per_TopSaat_Normal) VALUES (4, 7, 3)"));

    // One row for each slot and day. The slot is kept as text and the day as a bare day of the
    // month, so the full date has to be worked out from the period.
    const QList<ColumnDef> aylik{Sut(QStringLiteral("Per_Ay"), T::Byte), Sut(QStringLiteral("Per_Sira_No"), T::Long),
                                 Sut(QStringLiteral("Per_EkDers_Turu"), T::Text, 2),
                                 Sut(QStringLiteral("Per_AyinGunu"), T::Byte),
                                 Sut(QStringLiteral("Per_EkDers_Saati"), T::Currency)};
    mvx::db::createTable(db, {QStringLiteral("Personel_EkDers_AylikProgram"), aylik, {}});
    const QString g = QStringLiteral("INSERT INTO Personel_EkDers_AylikProgram VALUES (?, ?, ?, ?, ?)");
    // Stays in scope to the end of the function and so spans the inserts into both programme
    // tables.
    const mvx::test::FiksturKapsami fikstur(db);
    db.execute(g, {1, 7, QStringLiteral("1"), 20, 3});  // 20 December of the year before
    db.execute(g, {1, 7, QStringLiteral("1"), 5, 2});   // 5 January
    db.execute(g, {1, 7, QStringLiteral("3"), 5, 1});   // same kind as slot 1: adds up
    // Leaves no row behind: Ekders_Saatleri must end with two rows, and neither is for this day.
    db.execute(g, {1, 7, QStringLiteral("2"), 6, 0});   // no hours
    mvx::db::createTable(db, {QStringLiteral("Personel_EkDers_HaftalikProgram"),
                              {Sut(QStringLiteral("Per_Ay"), T::Byte), Sut(QStringLiteral("Per_Sira_No"), T::Long),
                               Sut(QStringLiteral("Per_EkDers_Turu"), T::Text, 2),
                               Sut(QStringLiteral("Per_HaftaninGunu"), T::Byte),
                               Sut(QStringLiteral("Per_EkDers_Saati"), T::Currency)},
                              {}});
    const QString h = QStringLiteral("INSERT INTO Personel_EkDers_HaftalikProgram VALUES (?, ?, ?, ?, ?)");
    // Slot 2 on weekday 3 with 2 hours. Slot 2 becomes code 7, and the weekday is kept as it is.
    db.execute(h, {1, 7, QStringLiteral("2"), 3, 2});
    // A definition the month already has in the shared table: reused.
    sabit.execute(QStringLiteral("INSERT INTO Ekders_Tanimlari (Yil, Ay, Kodu, Sira, Tanimi, Tipi, Degeri, Aktif) "
                                 "VALUES (?, 1, 1, 1, 'GÜNDÜZ', 'P', 140, 1)"),
                  {kYil});
  }

  // Asks the payroll database only; definitions are read through sabit.
  QVariant Bir(const QString& sql, const mvx::db::Params& p = {}) { return db.lookup(sql, p); }

  Database db, sabit;
  Sema::KontrolBaglami k;
};

// Follows one conversion from the old rows of EskiVeri into all six tables. The shared definition
// is spelled 'GÜNDÜZ' and the slots 'Gündüz'. That code 1 is reused shows that the names are
// matched without regard to case.
TEST_F(EkdersTest, FirstUpgradeCreatesTablesAndConvertsOldData) {
  Sema::YENI_EKDERS_ALANLARI_BORDRO(k);
  ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  for (const QString& t : kYeniTablolar) EXPECT_TRUE(mvx::db::indexExists(db, t, QStringLiteral("INX"))) << t.toStdString();
  EXPECT_TRUE(mvx::db::columnExists(db, QStringLiteral("Ekders_Hesaplari"), QStringLiteral("IcraKesintisi6")));

  // Periods: January from 15 December, April the calendar month; the later columns' values.
  EXPECT_EQ(Bir(QStringLiteral("SELECT DonemBaslangicTarihi FROM Ekders_Donemleri WHERE Ay = 1")).toDate(),
            QDate(kYil - 1, 12, 15));
  EXPECT_EQ(Bir(QStringLiteral("SELECT DonemBitisTarihi FROM Ekders_Donemleri WHERE Ay = 1")).toDate(), QDate(kYil, 1, 14));
  EXPECT_EQ(Bir(QStringLiteral("SELECT DonemBitisTarihi FROM Ekders_Donemleri WHERE Ay = 4")).toDate(), QDate(kYil, 4, 30));
  // Nothing in the old rows gives this number, so the 5 is a starting value that the step writes
  // into converted periods.
  EXPECT_EQ(Bir(QStringLiteral("SELECT EgitimeDestekGoreviSaat FROM Ekders_Donemleri WHERE Ay = 4")).toInt(), 5);

  // Codes: slots 1 and 3 reuse the shared code 1; slot 2 gets the first free code from 7.
  EXPECT_EQ(Bir(QStringLiteral("SELECT group_concat(Kodu) FROM (SELECT Kodu FROM Ekders_Kodlari WHERE Ay = 1 ORDER BY Kodu)"))
                .toString(),
            QStringLiteral("1,7"));
  // April's constants name no slot, so there is nothing to make a code from.
  EXPECT_EQ(Bir(QStringLiteral("SELECT COUNT(*) FROM Ekders_Kodlari WHERE Ay = 4")).toInt(), 0);
  // The parts are the slot's name, the second letter of 'PTP', its fee and its slot number. The
  // new definition is written to the shared database, not only to the payroll one.
  EXPECT_EQ(sabit.lookup(QStringLiteral("SELECT Tanimi || '/' || Tipi || '/' || Degeri || '/' || Sira FROM Ekders_Tanimlari "
                                        "WHERE Yil = ? AND Ay = 1 AND Kodu = 7"),
                         {kYil})
                .toString(),
            QStringLiteral("Gece/T/150.5/2"));

  // Results: person 8 (no hours) is left out; April's person has no slot rows.
  EXPECT_EQ(Bir(QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari")).toInt(), 2);
  const char* sorgu = "SELECT SaatToplami, UcretToplami, GelirVergisi, GelirVergisiDilimleri, GelirVergisiDilim1, "
                      "GelirVergisiDilim2, IcraKesintisi, SGK_YaslilikPrimiDevlet, SGK_EksikGunNedeni, "
                      "GelirVergisiMatrahi FROM Ekders_Hesaplari WHERE Per_Ay = 1 AND Per_Sira_No = 7";
  auto c = db.query(QString::fromLatin1(sorgu));
  // Asserted because the values below are read from this row.
  ASSERT_TRUE(c.next());
  EXPECT_EQ(c.value(0).toInt(), 12);  // 10 + 2
  // 140 from slot 1 and 30 from slot 2; slot 3 has no accrual and adds nothing.
  EXPECT_DOUBLE_EQ(c.value(1).toDouble(), 170);
  EXPECT_DOUBLE_EQ(c.value(2).toDouble(), 321.75);  // the old income-tax total is kept
  // Names the old brackets that carry tax. The amounts were 0, 50 and 9 for brackets 1 to 3, so
  // only 2 and 3 are listed.
  EXPECT_EQ(c.value(3).toString(), QStringLiteral("23"));
  // The rates of the brackets that are kept move up: bracket 2 with 20 takes the first place and
  // bracket 3 with 27 the second.
  EXPECT_DOUBLE_EQ(c.value(4).toDouble(), 20);
  EXPECT_DOUBLE_EQ(c.value(5).toDouble(), 27);
  // 10 + 5 from the first and third garnishments; the second is Null and counts as nothing.
  EXPECT_DOUBLE_EQ(c.value(6).toDouble(), 15);
  // 3 + 4: the old state share and the old-age premium share are put into one field.
  EXPECT_DOUBLE_EQ(c.value(7).toDouble(), 7);
  // The blanks around ' 15 ' are trimmed away.
  EXPECT_EQ(c.value(8).toString(), QStringLiteral("15"));
  EXPECT_DOUBLE_EQ(c.value(9).toDouble(), 2000);
  // A total without slots gives a result row but no detail rows.
  EXPECT_EQ(Bir(QStringLiteral("SELECT COUNT(*) FROM Ekders_Detaylari WHERE Per_Ay = 4")).toInt(), 0);

  // Details: slots 1 and 3 share code 1 and add up (8 + 3 hours).
  EXPECT_EQ(Bir(QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Per_Sira_No = 7 AND Kodu = 1")).toInt(), 11);
  // The fee of slot 1 stands for the joined code. Slot 3 has no fee of its own and must not wipe
  // it out.
  EXPECT_DOUBLE_EQ(Bir(QStringLiteral("SELECT SaatUcreti FROM Ekders_Detaylari WHERE Kodu = 1")).toDouble(), 17.5);
  EXPECT_EQ(Bir(QStringLiteral("SELECT SaatToplami FROM Ekders_Detaylari WHERE Kodu = 7")).toInt(), 2);

  // Day programme.
  struct Gun {
    int kod;
    QDate tarih;
    int saat;
  };
  // The January period starts on the 15th, so day 20 belongs to December of the year before and
  // day 5 to January itself. The 3 hours on 5 January are 2 from slot 1 and 1 from slot 3, both
  // under code 1.
  const Gun gunler[] = {{1, QDate(kYil - 1, 12, 20), 3}, {1, QDate(kYil, 1, 5), 3}};
  EXPECT_EQ(Bir(QStringLiteral("SELECT COUNT(*) FROM Ekders_Saatleri")).toInt(), 2);
  for (const Gun& g : gunler)
    EXPECT_EQ(Bir(QStringLiteral("SELECT SaatToplami FROM Ekders_Saatleri WHERE Kodu = ? AND Tarih = ?"), {g.kod, g.tarih})
                  .toInt(),
              g.saat)
        << g.kod << ' ' << g.tarih.toString(Qt::ISODate).toStdString();
  // Weekly programme.
  EXPECT_EQ(Bir(QStringLiteral("SELECT COUNT(*) || '/' || MAX(Gun_Sira) FROM Ekders_Haftalik")).toString(), QStringLiteral("1/3"));
  // This recorded value is how a later run can tell that the conversion is done.
  EXPECT_EQ(Sema::SemaDegeri(db, QStringLiteral("EkdersDonusumu")), QStringLiteral("Yapildi"));
}

// Old hours are converted through the rule of a person's hours: a person whose old rows hold what
// no lesson can have (a fraction, a negative number, a day above 24 hours, a day or weekday the
// period does not have, a month above what its days hold, a number beyond any) is not converted at
// all and is named with what is wrong; his old rows stay, the others are converted.
TEST_F(EkdersTest, OldHoursTheRuleRefusesAreNamedAndNothingOfThePersonIsConverted) {
  // Each entry is one person whose old rows break one rule, with the words the note must contain.
  // For example, person 12 has 20 + 10 hours on 5 January: each row fits into a day, but together
  // they make 30. Person 10 has slots of -5 and 10 that add up to a believable total of 5, so the
  // slot itself has to be tested. Person 18 has 800 hours in a period of 31 days, which holds at
  // most 31 x 24 = 744.
  const struct {
    // Numbers start at 9 because 7 and 8 already have January rows, and a second row for the same
    // person and month makes the whole conversion fail.
    int no;
    // Only labels the case in the test output.
    const char* durum;
    const char* kisi;  // Per_TopSaat_Normal, Per_TopSaat_NSSK, Per_EkdersSaati1, Per_EkdersSaati2
    std::vector<std::array<int, 3>> gunler;   // {slot, day of the month, hours}
    std::vector<std::array<int, 3>> haftalar;  // {slot, weekday, hours}
    // The text expected after the month and the person's number in the notes.
    const char* neden;
  } durumlar[] = {
      {9, "12,5 hours rounded to 12", "10, 2.5, 12, 0", {}, {}, "toplam: 12,5 tam sayı değil"},
      {10, "a negative slot", "5, 0, -5, 10", {}, {}, "Gündüz: saat eksi olamaz (-5 saat)"},
      {11, "a negative total", "-5, 0, 0, 0", {}, {}, "toplam: saat eksi olamaz (-5 saat)"},
      {12, "30 hours on 5 January over two kinds", "30, 0, 20, 10", {{1, 5, 20}, {2, 5, 10}}, {}, "05.01 günü 30 saat"},
      {13, "a day the month does not have", "4, 0, 0, 4", {{2, 0, 4}}, {},
       "ayın 0. günü Gece: dönemde böyle bir gün yok (4 saat)"},
      {14, "day 32", "4, 0, 0, 4", {{2, 32, 4}}, {}, "ayın 32. günü Gece: dönemde böyle bir gün yok (4 saat)"},
      {15, "weekday 0", "2, 0, 0, 2", {}, {{2, 0, 2}},
       "haftanın 0. günü Gece: gün 1 (Pazartesi) ile 7 (Pazar) arasında olmalıdır (2 saat)"},
      {16, "weekday 8", "2, 0, 0, 2", {}, {{2, 8, 2}},
       "haftanın 8. günü Gece: gün 1 (Pazartesi) ile 7 (Pazar) arasında olmalıdır (2 saat)"},
      {17, "3e9 hours", "3e9, 0, 0, 0", {}, {}, "toplam: 3000000000 en çok 9999 olabilir"},
      {18, "800 hours in a 31-day period", "800, 0, 800, 0", {}, {}, "ay toplamı 800 saat"},
      {19, "30 hours on Mondays", "30, 0, 20, 10", {}, {{1, 1, 20}, {2, 1, 10}}, "Pazartesi 30 saat"},
  };
  {
    const mvx::test::FiksturKapsami fikstur(db);
    for (const auto& d : durumlar) {
      // The values go into the statement as SQL text, so that 2.5 and 3e9 reach the table as
      // written and are not cut to an int on the way.
      db.execute(QStringLiteral("INSERT INTO Personel_EkDers (Per_Ay, Per_Sira_No, Per_TopSaat_Normal, Per_TopSaat_NSSK, "
                                "Per_EkdersSaati1, Per_EkdersSaati2) VALUES (1, %1, %2)")
                     .arg(d.no)
                     .arg(QString::fromLatin1(d.kisi)));
      // The slot is turned into text because Per_EkDers_Turu is a text field.
      for (const auto& [slot, gun, saat] : d.gunler)
        db.execute(QStringLiteral("INSERT INTO Personel_EkDers_AylikProgram VALUES (1, ?, ?, ?, ?)"),
                   {d.no, QString::number(slot), gun, saat});
      for (const auto& [slot, gun, saat] : d.haftalar)
        db.execute(QStringLiteral("INSERT INTO Personel_EkDers_HaftalikProgram VALUES (1, ?, ?, ?, ?)"),
                   {d.no, QString::number(slot), gun, saat});
    }
  }
  Sema::YENI_EKDERS_ALANLARI_BORDRO(k);
  // A refused person is not a failed step. The report stays empty and the refusal goes into the
  // notes.
  ASSERT_TRUE(k.rapor.isEmpty()) << k.rapor.join(u'\n').toStdString();
  // Joined into one text, so the check does not depend on how the refusals are spread over the
  // notes.
  const QString notlar = k.notlar.join(u'\n');
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.durum);
    EXPECT_TRUE(notlar.contains(QStringLiteral("1. ay, %1 numaralı personel: %2").arg(d.no).arg(QString::fromUtf8(d.neden))))
        << notlar.toStdString();
    // Looks at the four tables with rows per person. None may hold a part of the person, not even
    // the values that were valid by themselves.
    for (const QString& t : kYeniTablolar.mid(1, 4))
      EXPECT_EQ(Bir(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Per_Sira_No = ?").arg(t), {d.no}).toInt(), 0)
          << t.toStdString();
  }
  // The refused people stand in the same month as person 7, whose 10 + 2 hours must still arrive.
  EXPECT_EQ(Bir(QStringLiteral("SELECT SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = 1 AND Per_Sira_No = 7")).toInt(), 12)
      << "the others are converted";
}

TEST_F(EkdersTest, SecondRunChangesNothing) {
  Sema::YENI_EKDERS_ALANLARI_BORDRO(k);
  // The shared definitions are included because a repeated conversion could add codes there
  // without any trace in the payroll tables.
  const QString once = Dokum(db, kYeniTablolar) + Dokum(sabit, {QStringLiteral("Ekders_Tanimlari")});
  Sema::YENI_EKDERS_ALANLARI_BORDRO(k);
  Sema::KontrolBaglami s;
  s.db = s.sabitDb = sabit;
  // The shared table's own step runs a second time too, as SetUp has already run it once.
  Sema::EkdersTanimTablosuOlustur(s);
  EXPECT_EQ(Dokum(db, kYeniTablolar) + Dokum(sabit, {QStringLiteral("Ekders_Tanimlari")}), once);
  EXPECT_TRUE(k.rapor.isEmpty());
}

// With ilkKurulum set, the step must leave the old rows unconverted. The second call runs without
// the flag and meets the same old rows that other tests convert, so the decision made in the first
// call has to last.
TEST_F(EkdersTest, TemplateIsNeverConverted) {
  k.ilkKurulum = true;
  Sema::YENI_EKDERS_ALANLARI_BORDRO(k);
  k.ilkKurulum = false;
  Sema::YENI_EKDERS_ALANLARI_BORDRO(k);
  EXPECT_EQ(Bir(QStringLiteral("SELECT COUNT(*) FROM Ekders_Donemleri")).toInt(), 0);
  EXPECT_EQ(Bir(QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari")).toInt(), 0);
}

TEST_F(EkdersTest, FailedConversionLeavesNothingAndIsRetried) {
  // Two rows of one person and month cannot both become a result row.
  mvx::test::Fikstur(db).execute(QStringLiteral("INSERT INTO Personel_EkDers (Per_Ay, Per_Sira_No, Per_TopSaat_Normal) VALUES (1, 7, 3)"));
  // The conversion would add 'Gece' to the shared table before the duplicate rows stop it, so the
  // undo has to cover both databases.
  const QString sabitOnce = Dokum(sabit, {QStringLiteral("Ekders_Tanimlari")});
  Sema::YENI_EKDERS_ALANLARI_BORDRO(k);
  // Asserted because the line is read next. One failed conversion gives one report line.
  ASSERT_EQ(k.rapor.size(), 1);
  EXPECT_TRUE(k.rapor.at(0).startsWith(QStringLiteral("EKDERS_TANIMLARI_ESKI_TASI"))) << k.rapor.at(0).toStdString();
  for (const QString& t : kYeniTablolar)
    EXPECT_EQ(Bir(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toInt(), 0) << t.toStdString();
  EXPECT_EQ(Dokum(sabit, {QStringLiteral("Ekders_Tanimlari")}), sabitOnce);
  // The later columns were still added, and the conversion stays pending.
  EXPECT_TRUE(mvx::db::columnExists(db, QStringLiteral("Ekders_Hesaplari"), QStringLiteral("IcraKesintisi6")));
  // The month is needed in the condition: person 7's April row also has 3 hours and has to stay,
  // or the final count would not be 2.
  mvx::test::Fikstur(db).execute(QStringLiteral("DELETE FROM Personel_EkDers WHERE Per_TopSaat_Normal = 3 AND Per_Ay = 1"));
  // Cleared so that the check below sees only the lines of the retry.
  k.rapor.clear();
  Sema::YENI_EKDERS_ALANLARI_BORDRO(k);
  EXPECT_TRUE(k.rapor.isEmpty());
  EXPECT_EQ(Bir(QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari")).toInt(), 2);
}

// The transfer converts again only where a month has no results. January still has its row, now
// with NetTutar 999, and must be left alone and mentioned in a note; April's result was deleted
// and must come back from the old rows.
TEST_F(EkdersTest, SpecialTransferKeepsMonthsWithDataBacksUpAndReportsEachInstitution) {
  Sema::YENI_EKDERS_ALANLARI_BORDRO(k);
  // Work entered since: January gets a new result; April's converted rows are dropped by hand.
  mvx::test::Fikstur(db).execute(QStringLiteral("UPDATE Ekders_Hesaplari SET NetTutar = 999 WHERE Per_Ay = 1"));
  mvx::test::Fikstur(db).execute(QStringLiteral("DELETE FROM Ekders_Hesaplari WHERE Per_Ay = 4"));

  // The screen confirms; the transfer itself asks nothing.
  QList<int> duyurulan;
  // Institution 99 has no database in the folder. The callback is called for an institution that
  // is really worked on, while the result has an entry for each one asked for.
  const Sema::OzelAktarimSonucu r =
      Sema::EkDersOzelAktarim(klasor(), sabit, kYil, {kKurumNo, 99}, [&](int kurumNo) { duyurulan << kurumNo; });
  EXPECT_TRUE(r.yedeklendi);
  EXPECT_EQ(duyurulan, QList<int>({kKurumNo})) << "an institution without a database is passed over";
  // A second conversion of January would have replaced the 999.
  EXPECT_EQ(Bir(QStringLiteral("SELECT NetTutar FROM Ekders_Hesaplari WHERE Per_Ay = 1")).toDouble(), 999);
  EXPECT_EQ(Bir(QStringLiteral("SELECT COUNT(*) FROM Ekders_Hesaplari WHERE Per_Ay = 4")).toInt(), 1);
  // Asserted because both entries are read by index, in the order in which the institutions were
  // given.
  ASSERT_EQ(r.kurumlar.size(), 2u);
  EXPECT_EQ(r.kurumlar[0].kurumNo, kKurumNo);
  EXPECT_TRUE(r.kurumlar[0].veritabaniVar);
  EXPECT_TRUE(r.kurumlar[0].sorunlar.isEmpty()) << r.kurumlar[0].sorunlar.join(u'\n').toStdString();
  // A single note, for January. April was transferred and needs none.
  ASSERT_EQ(r.kurumlar[0].notlar.size(), 1);
  EXPECT_TRUE(r.kurumlar[0].notlar.at(0).contains(QStringLiteral("1. ay"))) << r.kurumlar[0].notlar.at(0).toStdString();
  EXPECT_FALSE(r.kurumlar[1].veritabaniVar);
  // The backup has to leave files in this folder, beyond the flag checked above.
  EXPECT_FALSE(QDir(yol(QStringLiteral("VERSIYON_YEDEK"))).isEmpty());
  EXPECT_TRUE(answers().messages().empty()) << "the schema shows no box of its own";
}

TEST_F(EkdersTest, StandardSetReplacesTheMonthAndListsItsCodes) {
  Sema::YENI_EKDERS_ALANLARI_BORDRO(k);
  // StandartEkDersYukle is given no institution number. Okullar lists institution 1, whose payroll
  // database is expected to receive the codes.
  sabit.execute(QStringLiteral("CREATE TABLE Okullar (OkulNo LONG)"));
  mvx::test::Fikstur(sabit).execute(QStringLiteral("INSERT INTO Okullar VALUES (1)"));
  const QString donemler = Dokum(db, {QStringLiteral("Ekders_Donemleri")});

  // The detailed set is loaded first and the short one over it. Six definitions at the end show
  // that a load replaces the month's set instead of adding to it.
  for (const bool detayli : {true, false})
    for (const int ay : {1, 2})
      Sema::StandartEkDersYukle(klasor(), sabit, kYil, ay, detayli);
  EXPECT_EQ(sabit.lookup(QStringLiteral("SELECT COUNT(*) FROM Ekders_Tanimlari WHERE Yil = ? AND Ay = 1"), {kYil}).toInt(), 6);
  EXPECT_EQ(sabit.lookup(QStringLiteral("SELECT KisaTanimi FROM Ekders_Tanimlari WHERE Yil = ? AND Ay = 2 AND Kodu = 6"),
                         {kYil})
                .toString(),
            QStringLiteral("Program Dışı H.Sonu"));
  // The payroll codes follow the shared set: the codes 1 and 7 from the conversion have given way
  // to the six standard ones.
  EXPECT_EQ(Bir(QStringLiteral("SELECT COUNT(*) FROM Ekders_Kodlari WHERE Ay = 1")).toInt(), 6);
  EXPECT_EQ(Dokum(db, {QStringLiteral("Ekders_Donemleri")}), donemler) << "the period rows are not the schema's";

  Sema::StandartEkDersYukle(klasor(), sabit, kYil, 3, true);
  EXPECT_DOUBLE_EQ(sabit.lookup(QStringLiteral("SELECT Degeri FROM Ekders_Tanimlari WHERE Ay = 3 AND Kodu = 4")).toDouble(),
                   187.5);
}

// The master's and doctorate increases are the plain lesson's: a "%25 Fazla" kind (125 %) and a
// course (200 %) hold them on their own value, in the year's proportion. 2026 (7 % / 20 %): 7 / 1,25
// = 5,6 and 20 / 1,25 = 16; 7 / 2 = 3,5 and 20 / 2 = 10, so a course pays 280 x 1,035 = 289,8 = 2 x
// 140 + 7 % x 140 points, as the DYK kind does. 2021 (5 % / 15 %): 4 / 12 and 2,5 / 7,5. The plain
// kinds keep the year's.
TEST_F(EkdersTest, TheIncreaseOfACourseOrAnIncreasedKindIsThePlainLessons) {
  Sema::YENI_EKDERS_ALANLARI_BORDRO(k);
  sabit.execute(QStringLiteral("CREATE TABLE Okullar (OkulNo LONG)"));
  // Reads both rates of one kind for January of a year. It uses EXPECT because a function that
  // returns a value cannot contain a fatal ASSERT.
  const auto oranlar = [&](int yil, int kodu) {
    mvx::db::Cursor c = sabit.query(QStringLiteral("SELECT Master_Orani, Doktora_Orani FROM Ekders_Tanimlari WHERE "
                                                   "Yil = ? AND Ay = 1 AND Kodu = ?"),
                                    {yil, kodu});
    EXPECT_TRUE(c.next());
    return std::pair{c.value(0).toDouble(), c.value(1).toDouble()};
  };
  // Two years with different plain rates, so that rates fixed for one year would fail in the
  // other.
  Sema::StandartEkDersYukle(klasor(), sabit, 2026, 1, true);
  Sema::StandartEkDersYukle(klasor(), sabit, 2021, 1, true);
  const struct {
    int yil, kodu;
    std::pair<double, double> beklenen;
  } durumlar[] = {{2026, 1, {7, 20}},    {2026, 3, {5.6, 16}},  {2026, 4, {5.6, 16}}, {2026, 9, {3.5, 10}},
                  {2026, 10, {3.5, 10}}, {2026, 11, {0, 0}},    {2021, 1, {5, 15}},   {2021, 4, {4, 12}},
                  {2021, 9, {2.5, 7.5}}};
  // The pairs are compared exactly, without tolerance, so the stored rates must equal decimals
  // such as 5.6 and not merely come near them.
  for (const auto& d : durumlar) EXPECT_EQ(oranlar(d.yil, d.kodu), d.beklenen) << d.yil << " / " << d.kodu;

  // A shared database whose kinds were loaded before: the courses and "%25 Fazla" kinds still holding
  // the year's plain rates take them on the plain lesson, once; a rate typed otherwise stays.
  sabit.execute(QStringLiteral("UPDATE Ekders_Tanimlari SET Master_Orani = 7, Doktora_Orani = 20 WHERE Yil = 2026 AND "
                               "Kodu IN (3, 9)"));
  // Only the master's rate differs from the year's 7 and 20. Both rates are expected to stay, so
  // the pair has to match before either is changed; the 20 alone must not become 10.
  sabit.execute(QStringLiteral("UPDATE Ekders_Tanimlari SET Master_Orani = 6, Doktora_Orani = 20 WHERE Yil = 2026 AND "
                               "Kodu = 10"));
  // Returns true when it has changed something.
  EXPECT_TRUE(Sema::EkDersArtisTabaniniDuzelt(sabit, 2026));
  EXPECT_EQ(oranlar(2026, 3), (std::pair{5.6, 16.0}));
  EXPECT_EQ(oranlar(2026, 9), (std::pair{3.5, 10.0}));
  EXPECT_EQ(oranlar(2026, 10), (std::pair{6.0, 20.0})) << "typed otherwise";
  // Code 1 also holds 7 and 20, but it is a plain kind, for which these are the right rates.
  EXPECT_EQ(oranlar(2026, 1), (std::pair{7.0, 20.0}));
  // The corrected rates no longer equal the year's plain ones, so a second pass finds no row to
  // change and does not divide them again.
  EXPECT_FALSE(Sema::EkDersArtisTabaniniDuzelt(sabit, 2026)) << "once";
}

// A new shared database with a program folder that has no options file. The step must make the
// table and its index there and still leave EKDRSOGI.INI absent.
TEST_F(EkdersTest, SharedTableIndexWritesTheGridSettings) {
  Database::close(QStringLiteral("SabitDb"));
  auto yeni = Database::open(QStringLiteral("yeniSabit"), yol(QStringLiteral("YENI.MDB")), mvx::db::OpenMode::Create);
  Sema::KontrolBaglami s;
  s.db = s.sabitDb = yeni;
  // Unlike in SetUp, the program folder is given here, so the step can look for files beside the
  // database.
  s.programYolu = klasor();
  s.dosya = yeni.filePath();
  Sema::EkdersTanimTablosuOlustur(s);
  EXPECT_TRUE(s.rapor.isEmpty()) << s.rapor.join(u'\n').toStdString();
  EXPECT_TRUE(mvx::db::indexExists(yeni, QStringLiteral("Ekders_Tanimlari"), QStringLiteral("INX")));
  EXPECT_FALSE(QFileInfo::exists(yol(QStringLiteral("EKDRSOGI.INI"))))
      << "a missing options file is made by its readers, with every default";
}

TEST_F(EkdersTest, SharedTableIndexTurnsOnThePensionOptionsOfAnExistingFile) {
  Database::close(QStringLiteral("SabitDb"));
  {
    // The block ends the writer before the step runs, so the file on disk is complete and no older
    // copy of it is in use.
    mvx::io::IniFile ini(yol(QStringLiteral("EKDRSOGI.INI")));
    // All twelve options are written out as "0", so an option that ends as "1" was changed by the
    // step and is not a default for a missing key.
    for (int k = 1; k <= 12; ++k) ini.setValue(u"*", QString::number(k), QStringLiteral("0"));
    ASSERT_TRUE(ini.save());
  }
  auto yeni = Database::open(QStringLiteral("yeniSabit"), yol(QStringLiteral("YENI.MDB")), mvx::db::OpenMode::Create);
  Sema::KontrolBaglami s;
  s.db = s.sabitDb = yeni;
  s.programYolu = klasor();
  s.dosya = yeni.filePath();
  Sema::EkdersTanimTablosuOlustur(s);
  // Read from disk again, after the step, to see what was really saved.
  mvx::io::IniFile ini(yol(QStringLiteral("EKDRSOGI.INI")));
  EXPECT_EQ(ini.value(u"*", u"10"), QStringLiteral("1"));
  EXPECT_EQ(ini.value(u"*", u"11"), QStringLiteral("1"));
  // An option outside the two pension ones must keep the user's "0".
  EXPECT_EQ(ini.value(u"*", u"1"), QStringLiteral("0"));
}

}  // namespace
