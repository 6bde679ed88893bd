// The rules of the bank definitions: the bank list checked and replaced as a whole, banks and
// branches that something still uses kept, branches and the institution's banks saved and deleted.

#include "support/Fikstur.h"
#include "bank/BankaTanimKayit.h"
#include "bank/DisketFormati.h"

#include <QDir>
#include <gtest/gtest.h>

#include "common/Hata.h"
#include "support/FileTestSupport.h"
#include "support/SablonluProgram.h"
#include "support/HataMesaji.h"

namespace {

using namespace Banka;

using mvx::test::hatasi;

// Works on databases made from the program's templates. The common database holds banks, branches
// and layouts; each institution's choice of bank lies in its own payroll database, so a test of
// what is in use may need several of them.
class BankaTanimKayitTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    // The template comes with banks of its own. They are removed so that each test knows exactly
    // what the table holds.
    sabit().execute(QStringLiteral("DELETE FROM Bankalar"));
    // The doubled quote stores a single one, GAZİ O'KULU, so the institution lookups are also
    // tried with an apostrophe in a name.
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (1, 'ATATÜRK LİSESİ'), "
                                   "(2, 'GAZİ O''KULU'), (3, 'YENİ OKUL')"));
  }
  // The payroll database of institution `kurum` of the fixture's year, made from the template.
  QString kurumDb(int kurum) {
    const QString klasorYolu = QStringLiteral("%1/%2/%3").arg(klasor()).arg(kurum).arg(kYil);
    QDir().mkpath(klasorYolu);
    const QString yol = klasorYolu + QStringLiteral("/BORDRO.MDB");
    // The template is copied only if the file is not there yet; a second call for the same
    // institution keeps what was written before.
    if (!QFileInfo::exists(yol)) kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), yol);
    return yol;
  }
  void kurumBankasiEkle(int kurum, int bankaKodu, int subeNo) {
    // The connection has a name for each institution and closes at the end of the function, before
    // the code under test opens the same file itself.
    const mvx::db::ScopedDatabase db(QStringLiteral("kurum%1").arg(kurum), kurumDb(kurum), mvx::db::OpenMode::ReadWrite);
    db.db().execute(QStringLiteral("INSERT INTO Sabit_BankaBilgileri (BankaSiraNo, BankaKodu, BankaSubeSiraNo, BankaAdi) "
                                   "VALUES (1, ?, ?, 'X')"),
                    {bankaKodu, subeNo});
  }
  // Puts each bank into one text, code|name|file, so a whole table can be compared in one line and
  // a difference is easy to read.
  QStringList bankalar() {
    QStringList l;
    for (const BankaKaydi& b : BankalariOku(sabit())) l << QStringLiteral("%1|%2|%3").arg(b.kodu).arg(b.adi, b.dosyaAdi);
    return l;
  }
};

TEST_F(BankaTanimKayitTest, RowsAreCheckedBeforeAnythingIsWritten) {
  struct Durum {
    QList<BankaSatiri> satirlar;
    const char* mesaj;  // part of the refusal
  };
  // Each grid breaks one rule, and the message must point to the row as the user counts it. An
  // empty row is passed over but still counted, so the fault after it is in row 2. Codes are
  // trimmed before they are compared: " 12 " repeats the 12 of row 1, and rows 1 and 3 are named.
  const Durum durumlar[] = {
      {{{"0", "ZİRAAT", ""}}, "1. satırdaki banka kodu (0) 1 ile 9999"},
      {{{"10000", "ZİRAAT", ""}}, "1 ile 9999"},
      {{{"12,5", "HALK", ""}}, "(12,5)"},
      {{{"-3", "HALK", ""}}, "(-3)"},
      {{{"on iki", "HALK", ""}}, "(on iki)"},
      {{{"12", "", "halk.txt"}}, "1. satırda banka adı yok"},
      {{{"", "", ""}, {"", "HALK", ""}}, "2. satırda banka kodu yok"},
      {{{"", "", "maas.txt"}}, "1. satırda banka kodu yok"},
      {{{"12", "HALK", "../maas.txt"}}, "(../maas.txt) yalnız harf"},
      {{{"12", "HALK", "c:maas.txt"}}, "(c:maas.txt)"},
      {{{"12", "HALK", ""}, {"64", "İŞ", ""}, {" 12 ", "HALK 2", ""}}, "12 banka kodu birden çok satırda var (1. ve 3."},
  };
  for (const Durum& d : durumlar) {
    // Every case starts again from a single known bank, so a save that wrote something before
    // failing would show in the comparison at the end.
    sabit().execute(QStringLiteral("DELETE FROM Bankalar"));
    sabit().execute(QStringLiteral("INSERT INTO Bankalar VALUES (46, 'AKBANK', 'ak.txt')"));
    const QString m = hatasi([&] { BankalariKaydet(sabit(), d.satirlar, klasor(), kYil); });
    EXPECT_TRUE(m.contains(QString::fromUtf8(d.mesaj))) << d.mesaj << " / " << m.toStdString();
    EXPECT_EQ(bankalar(), QStringList{u"46|AKBANK|ak.txt"_qs}) << "a failing save leaves the old table";
  }
}

TEST_F(BankaTanimKayitTest, EmptyRowsArePassedOverAndTheTableIsReplacedInGridOrder) {
  sabit().execute(QStringLiteral("INSERT INTO Bankalar VALUES (46, 'AKBANK', 'ak.txt')"));
  // Outer spaces are trimmed from the code, the name and the file name, and rows holding nothing
  // but spaces are dropped. The apostrophe must come back as it was typed.
  BankalariKaydet(sabit(),
                  {{" 64 ", " İŞ BANKASI ", " is.txt "}, {"", "", ""}, {"1", "ZİRAAT'IN BANKASI", ""}, {"  ", " ", ""}},
                  klasor(), kYil);
  // The grid gave 64 before 1, but reading the table back gives 1 first.
  EXPECT_EQ(bankalar(), (QStringList{u"1|ZİRAAT'IN BANKASI|"_qs, u"64|İŞ BANKASI|is.txt"_qs}));
  BankalariKaydet(sabit(), {}, klasor(), kYil);
  EXPECT_TRUE(bankalar().isEmpty()) << "an empty grid empties the table";
}

TEST_F(BankaTanimKayitTest, ABankInUseIsKept) {
  // Each of the first three banks is held by a different kind of use: 12 by a branch, 46 by a file
  // layout and 64 by an institution. Bank 67 has a layout row that is blank, which does not count.
  sabit().execute(QStringLiteral("INSERT INTO Bankalar VALUES (12, 'HALK', ''), (46, 'AKBANK', ''), (64, 'İŞ', ''), "
                                 "(67, 'YAPI KREDİ', '')"));
  sabit().execute(QStringLiteral("INSERT INTO BankaSubeleri (BankaSiraNo, BankaKodu, BankaAdi, BankaSubesi) "
                                 "VALUES (5, 12, 'HALK', 'ULUS')"));
  sabit().execute(QStringLiteral("INSERT INTO DisketKayitDesenleri (Dsc_BankaNo, Dsc_PersonelFormati) "
                                 "VALUES (46, 'P1 0112 0'), (67, ' ')"));
  // The choice is stored in institution 2's own database, so finding it means opening the
  // databases of the year and not just the common one.
  kurumBankasiEkle(2, 64, 9);

  EXPECT_TRUE(BankaSilinemezNedeni(sabit(), 12, klasor(), kYil).startsWith(u"Bu bankaya ait şubeler var."));
  EXPECT_TRUE(BankaSilinemezNedeni(sabit(), 46, klasor(), kYil).startsWith(u"Bu bankanın dosya formatı tanımlı."));
  const QString kurum = BankaSilinemezNedeni(sabit(), 64, klasor(), kYil);
  EXPECT_TRUE(kurum.startsWith(u"Bu banka, kurum bankası olarak seçilmiş.")) << kurum.toStdString();
  EXPECT_TRUE(kurum.contains(u"2-GAZİ O'KULU")) << "another institution's database of the year is searched";
  EXPECT_TRUE(BankaSilinemezNedeni(sabit(), 67, klasor(), kYil).isEmpty()) << "a layout without items uses nothing";

  for (const char* kod : {"12", "46", "64"}) {
    QList<BankaSatiri> satirlar{{"12", "HALK", ""}, {"46", "AKBANK", ""}, {"64", "İŞ", ""}};
    // Leaves out one used bank at a time. The unused 67 is missing from the grid as well, but the
    // refusal has to name the used one, and all four banks must still be there afterwards.
    satirlar.removeIf([&](const BankaSatiri& s) { return s.kodu == QLatin1String(kod); });
    const QString m = hatasi([&] { BankalariKaydet(sabit(), satirlar, klasor(), kYil); });
    EXPECT_TRUE(m.startsWith(QString::fromLatin1(kod) + u" kodlu banka"_qs)) << m.toStdString();
    EXPECT_EQ(bankalar().size(), 4);
  }
  // Dropping the unused bank takes its empty layout with it.
  BankalariKaydet(sabit(), {{"12", "HALK", ""}, {"46", "AKBANK", ""}, {"64", "İŞ", ""}}, klasor(), kYil);
  EXPECT_EQ(bankalar().size(), 3);
  // The layout of 67 went with its bank, while the one of 46, which was in the grid, is untouched.
  EXPECT_FALSE(DisketDeseniOku(sabit(), 67).has_value());
  EXPECT_TRUE(DisketDeseniOku(sabit(), 46).has_value());
}

TEST_F(BankaTanimKayitTest, ADatabaseThatCannotBeReadKeepsTheBank) {
  sabit().execute(QStringLiteral("INSERT INTO Bankalar VALUES (64, 'İŞ', '')"));
  // The path is made first and the file then replaced by plain text, so the database exists but
  // cannot be opened. A file that is merely absent would be a different case.
  const QString yol = kurumDb(3);
  QFile::remove(yol);
  mvx::test::writeBytes(yol, "bu bir veritabanı değil");
  // The search takes a column name and a value and answers with two lists: the institutions that
  // use it and the ones whose database could not be read.
  const KurumKullanimi k = KurumBankasiKullanimi(sabit(), klasor(), kYil, QStringLiteral("BankaKodu"), 64);
  EXPECT_TRUE(k.kurumlar.isEmpty());
  EXPECT_EQ(k.okunamayanlar, QStringList{u"3-YENİ OKUL"_qs});
  // What cannot be read cannot be ruled out, so an unreadable database alone is reason enough to
  // keep the bank, and the user is told which one it is.
  EXPECT_TRUE(BankaSilinemezNedeni(sabit(), 64, klasor(), kYil).contains(u"Okunamayan veritabanları: 3-YENİ OKUL"));
}

TEST_F(BankaTanimKayitTest, TheTemplatesBanksAreTheDefaults) {
  // The defaults are read from the template and not from the open database, whose bank table SetUp
  // has emptied.
  const QList<BankaKaydi> l = SablonBankalari();
  ASSERT_EQ(l.size(), 8);
  EXPECT_EQ(l.first(), (BankaKaydi{1, QStringLiteral("ZİRAAT BANKASI"), QString()}));
  EXPECT_EQ(l.last().kodu, 67);
  EXPECT_TRUE(bankalar().isEmpty()) << "reading the defaults writes nothing";
}

TEST_F(BankaTanimKayitTest, BranchesAreNumberedCheckedAndWalked) {
  // With no branch stored the numbering starts at 1.
  EXPECT_EQ(SonrakiBosSubeNo(sabit()), 1);
  struct Durum {
    SubeKaydi sube;
    const char* mesaj;
  };
  const Durum kotuler[] = {
      {{0, 12, "HALK", "ULUS"}, "1 ile 999"},
      {{1000, 12, "HALK", "ULUS"}, "1 ile 999"},
      {{5, 0, "", "ULUS"}, "Lütfen banka adını seçiniz."},
      {{5, 12, "HALK", "  "}, "şubesini"},
  };
  for (const Durum& d : kotuler) EXPECT_TRUE(hatasi([&] { SubeKaydet(sabit(), d.sube); }).contains(QString::fromUtf8(d.mesaj)));
  // Two of the refused records had the valid number 5, so this shows that nothing was stored
  // before the other fields were checked.
  EXPECT_FALSE(SubeOku(sabit(), 5).has_value());

  SubeKaydet(sabit(), {999, 12, " HALK ", " SIHHİYE ", "0456", "S1", "s@halk.tr"});
  SubeKaydet(sabit(), {5, 12, "HALK", "ULUS'UN ŞUBESİ", "0123", "", ""});
  SubeKaydet(sabit(), {20, 64, "İŞ", "KIZILAY", "", "", ""});
  // The answer is the highest number plus one: with 5, 20 and 999 stored it is 1000, and the gaps
  // below are not filled.
  EXPECT_EQ(SonrakiBosSubeNo(sabit()), 1000);
  EXPECT_EQ(SubeOku(sabit(), 999)->subesi, u"SIHHİYE");
  EXPECT_EQ(SubeOku(sabit(), 5)->subesi, u"ULUS'UN ŞUBESİ");
  // Saving an existing number overwrites it.
  SubeKaydet(sabit(), {5, 64, "İŞ", "ULUS", "9", "", ""});
  // The whole record is compared, so the new bank, branch and code must have replaced the old
  // ones, with nothing left from the first save.
  EXPECT_EQ(*SubeOku(sabit(), 5), (SubeKaydi{5, 64, QStringLiteral("İŞ"), QStringLiteral("ULUS"), QStringLiteral("9"),
                                             QString(), QString()}));
  // The neighbours are found by number and not by the order of saving, which was 999, 5, 20.
  // Numbers need not follow each other, and at either end there is no result.
  EXPECT_EQ(OncekiSube(sabit(), 20)->siraNo, 5);
  EXPECT_EQ(SonrakiSube(sabit(), 20)->siraNo, 999);
  EXPECT_FALSE(OncekiSube(sabit(), 5).has_value());
  EXPECT_FALSE(SonrakiSube(sabit(), 999).has_value());
  // Leading zeros and outer spaces are accepted. Empty text, words and negative numbers give 0,
  // which is outside the valid range and so can stand for no number.
  for (const auto& [metin, no] : {std::pair{"01", 1}, std::pair{" 7 ", 7}, std::pair{"", 0}, std::pair{"on", 0},
                                  std::pair{"-2", 0}, std::pair{"256", 256}})
    EXPECT_EQ(SubeNoOku(QString::fromLatin1(metin)), no) << metin;
}

TEST_F(BankaTanimKayitTest, ABranchAnInstitutionTakesIsKept) {
  SubeKaydet(sabit(), {5, 12, "HALK", "ULUS", "", "", ""});
  SubeKaydet(sabit(), {6, 12, "HALK", "SIHHİYE", "", "", ""});
  kurumBankasiEkle(2, 12, 5);
  // Branches 5 and 6 belong to the same bank, but institution 2 has chosen 5. Only that one is
  // refused, with the institution named, so the check goes by the branch and not by its bank.
  const QString m = hatasi([&] { SubeSil(sabit(), 5, klasor(), kYil); });
  EXPECT_TRUE(m.contains(u"2-GAZİ O'KULU")) << m.toStdString();
  EXPECT_TRUE(SubeOku(sabit(), 5).has_value());
  SubeSil(sabit(), 6, klasor(), kYil);
  EXPECT_FALSE(SubeOku(sabit(), 6).has_value());
}

TEST_F(BankaTanimKayitTest, TheInstitutionsBanksByTheirNumber) {
  // Just the exact texts "1" and "2" are valid. Nothing is trimmed here and no leading zero is
  // accepted, unlike in SubeNoOku.
  for (const auto& [metin, gecerli] : {std::pair{"1", true}, std::pair{"2", true}, std::pair{"01", false},
                                       std::pair{"3", false}, std::pair{" 1", false}, std::pair{"", false},
                                       std::pair{"1 ", false}})
    EXPECT_EQ(KurumBankaNoGecerli(QString::fromLatin1(metin)), gecerli) << metin;

  KurumBankasi b{1, 64, 20, QStringLiteral("İŞ"), QStringLiteral("KIZILAY"), QStringLiteral("0789"),
                 QStringLiteral("12'34"), QStringLiteral("F1")};
  KurumBankasiKaydet(bordro(), b);
  // The same record is reused with another number, so from here on b describes the institution's
  // second bank and the first keeps its earlier values.
  b.siraNo = 2;
  b.kurumHesapNo = QStringLiteral("999");
  KurumBankasiKaydet(bordro(), b);
  EXPECT_EQ(KurumBankalariniOku(bordro()).size(), 2);
  b.bankaAdi = QStringLiteral("HALK");
  b.bankaKodu = 12;
  b.subeSiraNo = 5;
  // An emptied field must be stored too; a save that skipped empty values would leave F1 behind
  // and fail the comparison below.
  b.firmaKodu.clear();
  KurumBankasiKaydet(bordro(), b);
  EXPECT_EQ(*KurumBankasiOku(bordro(), 2), b) << "saving a number overwrites all its columns";
  // Saving number 2 twice has not touched number 1, and the apostrophe in its account is intact.
  EXPECT_EQ(KurumBankasiOku(bordro(), 1)->kurumHesapNo, u"12'34");

  // An empty text from hatasi means nothing was thrown. Deleting the same number again is an error
  // with its own message and is not passed over in silence.
  EXPECT_EQ(hatasi([&] { KurumBankasiSil(bordro(), 2); }), QString());
  EXPECT_EQ(hatasi([&] { KurumBankasiSil(bordro(), 2); }), kKurumBankasiYok);
  // A name made of a space counts as missing, so the record is refused although its other fields
  // are filled.
  b.bankaAdi = QStringLiteral(" ");
  EXPECT_EQ(hatasi([&] { KurumBankasiKaydet(bordro(), b); }), u"Lütfen banka adını seçiniz.");
}

}  // namespace
