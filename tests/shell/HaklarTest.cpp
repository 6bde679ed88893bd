// Rights lookup of every menu item, rights of the tree titles, shortcuts and saving rights.

#include <gtest/gtest.h>

#include "common/Dosyalar.h"
#include "common/durum/Durum.h"
#include "shell/Haklar.h"
#include "ShellFixture.h"

namespace {

using Haklar::HakSatiri;

// Runs the rights lookups against rows of ProgramHaklari, which the tests write directly with
// hakYaz or through HaklariKaydet. A lookup takes the user and a caption and gives an entry and a
// write flag; a missing row, a failed query or repeated rows that disagree leave a flag false. The
// administrator's name gets its rights without such rows. The captions come from the program's own
// string table, so the loops follow the menus as they are. Saving replaces the user's earlier
// rows, and later lookups have to show that.
const QString kVeli = QStringLiteral("veli");
const QString kApostrofluOge = QStringLiteral("Nuvex web Bordro'dan Ek Ders Bilgilerini Al");

// Every caption of the fixed trees as the string table gives it: (tree, caption without prefix).
QList<std::pair<int, QString>> tumBasliklar() {
  QList<std::pair<int, QString>> sonuc;
  for (int agac = 0; agac < Haklar::kAgacSayisi; ++agac) {
    sonuc.append({agac, Haklar::AgacBasligi(agac)});
    // Each tree has its own hundred in the string table: tree 0 reads 101 to 199, tree 2 reads 301
    // to 399. The round number itself is skipped, and the title comes from AgacBasligi.
    const int ilk = (agac + 1) * 100;
    for (int no = ilk + 1; no < ilk + 100; ++no) {
      const QString metin = genelmodule::KaynakMetniAl(no);
      // The first *** ends the tree, so an item placed after such an entry would not be tested.
      if (metin == QLatin1String("***")) break;
      // A text that starts with an asterisk has a prefix of three characters, as in "*  Toplu
      // Bilgi İşleme" or "** Toplu Bilgi İşleme"; mid(3) leaves the bare caption, which is the
      // form the lookups get.
      sonuc.append({agac, metin.startsWith(u'*') ? metin.mid(3).trimmed() : metin.trimmed()});
    }
  }
  return sonuc;
}

class HaklarTest : public mvx::test::ShellFixture {
 protected:
  // Inserts a row past the administrator check and the merging done by HaklariKaydet, so a test
  // can build states that saving would not produce, such as the same pair twice.
  void hakYaz(const QString& kullanici, const QString& baslik, bool giris, bool yazma) {
    sabit().execute(QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi, GirisHakki, YazmaHakki) "
                                   "VALUES (?, ?, ?, ?)"),
                    {kullanici, baslik, giris, yazma});
  }
};

// The test writes no rights rows, so the rights of nuvex can't come from the table. NUVEX shows
// that the name is compared with its case: as another user without rows it gets nothing.
TEST_F(HaklarTest, AdministratorHasEveryRightOnlyUnderItsExactName) {
  for (const auto& [agac, baslik] : tumBasliklar()) {
    const EkranHaklari h = Haklar::KomutHaklari(sabit(), QStringLiteral("nuvex"), agac, baslik);
    EXPECT_TRUE(h.giris && h.yazma) << baslik.toStdString();
  }
  const auto agaclar = Haklar::AgacHaklari(sabit(), QStringLiteral("nuvex"));
  EXPECT_TRUE(std::all_of(agaclar.begin(), agaclar.end(), [](bool b) { return b; }));
  const EkranHaklari buyuk = Haklar::MenuHaklari(sabit(), QStringLiteral("NUVEX"), QStringLiteral("Normal Maaş"));
  EXPECT_FALSE(buyuk.giris || buyuk.yazma);
}

// A new user has no rows: nothing opens, the "Toplu İşlemler" tree and the report tree included.
TEST_F(HaklarTest, UserWithoutRowsOpensNothing) {
  kullaniciYaz(kVeli, QStringLiteral("parola1"));
  for (const auto& [agac, baslik] : tumBasliklar()) {
    const EkranHaklari h = Haklar::KomutHaklari(sabit(), kVeli, agac, baslik);
    EXPECT_FALSE(h.giris || h.yazma) << baslik.toStdString();
  }
  // A report is looked up through the title of the report tree, and that title has no row here
  // either.
  EXPECT_FALSE(Haklar::KomutHaklari(sabit(), kVeli, Haklar::kRaporAgaci, QStringLiteral("Personel Listesi")).giris);
  const auto agaclar = Haklar::AgacHaklari(sabit(), kVeli);
  EXPECT_TRUE(std::none_of(agaclar.begin(), agaclar.end(), [](bool b) { return b; }));
}

// Saved rights come back for every caption of every tree, each caption with its own values.
TEST_F(HaklarTest, SavedRightsOfEveryTreeAreFoundItemByItem) {
  const auto basliklar = tumBasliklar();
  QList<HakSatiri> satirlar;
  // Holds the expected flags by caption and also tells whether a caption was already added.
  QHash<QString, std::pair<bool, bool>> beklenen;
  // The index sets the rights: 0 gives entry and write, 1 gives neither, 2 gives entry only, and 3
  // starts the pattern again.
  for (int i = 0; i < basliklar.size(); ++i) {
    const QString& baslik = basliklar.at(i).second;
    // Entry for two of three captions, write for every third: the values differ between
    // neighbours, so a lookup that hit the wrong row would show.
    const bool giris = i % 3 != 1, yazma = i % 3 == 0;
    if (beklenen.contains(baslik)) {  // a caption on several lines: the grid keeps them in step
      satirlar.append({baslik, beklenen[baslik].first, beklenen[baslik].second});
      continue;
    }
    beklenen.insert(baslik, {giris, yazma});
    satirlar.append({baslik, giris, yazma});
  }
  ASSERT_TRUE(Haklar::HaklariKaydet(sabit(), QStringLiteral("nuvex"), kVeli, satirlar));
  // The saved list still carries the repeated captions, so this count holds only if saving folds
  // them into one row per caption.
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM ProgramHaklari")), beklenen.size());

  for (const auto& [agac, baslik] : basliklar) {
    // Captions of the report tree don't use rows of their own; they are checked against the tree's
    // title below.
    if (agac == Haklar::kRaporAgaci) continue;
    const EkranHaklari h = Haklar::KomutHaklari(sabit(), kVeli, agac, baslik);
    EXPECT_EQ(h.giris, beklenen[baslik].first) << baslik.toStdString();
    EXPECT_EQ(h.yazma, beklenen[baslik].second) << baslik.toStdString();
  }
  // A report node takes the rights of its tree's title.
  const auto rapor = beklenen[Haklar::AgacBasligi(Haklar::kRaporAgaci)];
  const EkranHaklari r = Haklar::KomutHaklari(sabit(), kVeli, Haklar::kRaporAgaci, QStringLiteral("Personel Listesi"));
  EXPECT_EQ(r.giris, rapor.first);
  EXPECT_EQ(r.yazma, rapor.second);
  const auto agaclar = Haklar::AgacHaklari(sabit(), kVeli);
  // A tree opens by the entry right of its title's row; the write right plays no part.
  for (int agac = 0; agac < Haklar::kAgacSayisi; ++agac)
    EXPECT_EQ(agaclar[agac], beklenen[Haklar::AgacBasligi(agac)].first) << agac;
}

TEST_F(HaklarTest, TextsWithAnApostropheAndLongCaptionsAreLookedUp) {
  const QString uzun = QStringLiteral("Asgari Geçim İndiriminden Yararlanacak Çocuk Sayısı ve Eş Durumu Listesi");
  const QString tirnakli = QStringLiteral("O'Brien");
  hakYaz(kVeli, kApostrofluOge, true, true);
  // The caption has 72 characters and the row only its first 50, which end inside the word Sayısı.
  // The lookup below passes the whole caption, so it has to cut it to the same length to find the
  // row.
  hakYaz(kVeli, uzun.left(50), true, false);
  hakYaz(tirnakli, QStringLiteral("Normal Maaş"), true, false);

  EXPECT_TRUE(Haklar::KomutHaklari(sabit(), kVeli, 6, kApostrofluOge).yazma);
  EXPECT_TRUE(Haklar::KomutHaklari(sabit(), kVeli, 3, uzun).giris);
  // The caption is given with blanks at both ends while the row has none, so it must be trimmed
  // before the comparison. The apostrophe in the user name has to pass as plain data.
  EXPECT_TRUE(Haklar::MenuHaklari(sabit(), tirnakli, QStringLiteral("  Normal Maaş ")).giris);
  // The whole text must be taken as a user name. Joined into the statement, it would become a
  // condition that could match the row written above.
  EXPECT_FALSE(Haklar::MenuHaklari(sabit(), QStringLiteral("x' OR '1'='1"), QStringLiteral("Normal Maaş")).giris);
}

TEST_F(HaklarTest, RowsOfAnotherUserDifferingInCaseAreNotTaken) {
  // Under Turkish letter rules İ is the capital of i, so a comparison without case would take this
  // row for ali as well.
  hakYaz(QStringLiteral("ALİ"), QStringLiteral("Normal Maaş"), true, true);
  EXPECT_FALSE(Haklar::MenuHaklari(sabit(), QStringLiteral("ali"), QStringLiteral("Normal Maaş")).giris);
  EXPECT_TRUE(Haklar::MenuHaklari(sabit(), QStringLiteral("ALİ"), QStringLiteral("Normal Maaş")).giris);
}

TEST_F(HaklarTest, FailedLookupGivesNoRight) {
  hakYaz(kVeli, QStringLiteral("Yedekleme İşlemleri"), true, true);
  // The lookup has to succeed first; otherwise the false flags after the rename would prove
  // nothing.
  ASSERT_TRUE(Haklar::MenuHaklari(sabit(), kVeli, QStringLiteral("Yedekleme İşlemleri")).giris);
  // The row survives under the new table name, so the lost right comes from the failing query and
  // not from missing data.
  sabit().execute(QStringLiteral("ALTER TABLE ProgramHaklari RENAME TO EskiHaklar"));
  const EkranHaklari h = Haklar::MenuHaklari(sabit(), kVeli, QStringLiteral("Yedekleme İşlemleri"));
  EXPECT_FALSE(h.giris || h.yazma);
  // Both flags start as true to show that MenuHakBul writes false into them once the databases are
  // closed, instead of leaving the caller's values.
  bool giris = true, yazma = true;
  mvx::db::Database::closeAll();
  genelmodule::MenuHakBul(kVeli, QStringLiteral("Yedekleme İşlemleri"), giris, yazma);
  EXPECT_FALSE(giris || yazma);
}

// Older files may repeat a (user, caption) pair with other values; a right needs every row.
TEST_F(HaklarTest, RepeatedRowsGiveARightOnlyWhenAllAgree) {
  hakYaz(kVeli, QStringLiteral("Toplu Bilgi İşleme"), true, true);
  hakYaz(kVeli, QStringLiteral("Toplu Bilgi İşleme"), true, false);
  const EkranHaklari h = Haklar::MenuHaklari(sabit(), kVeli, QStringLiteral("Toplu Bilgi İşleme"));
  // Entry is true in both rows and stays; write is true in one and false in the other, so it is
  // lost.
  EXPECT_TRUE(h.giris);
  EXPECT_FALSE(h.yazma);

  // Both texts reduce to the same caption. Entry is true in one and false in the other, so the
  // merged row gives no entry, and the two rows written above are replaced by this single one.
  ASSERT_TRUE(Haklar::HaklariKaydet(sabit(), QStringLiteral("nuvex"), kVeli,
                                    {{QStringLiteral("*  Toplu Bilgi İşleme"), true, true},
                                     {QStringLiteral("** Toplu Bilgi İşleme"), false, true}}));
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM ProgramHaklari WHERE KullaniciAdi = ?"), {kVeli}), 1);
  EXPECT_FALSE(Haklar::MenuHaklari(sabit(), kVeli, QStringLiteral("Toplu Bilgi İşleme")).giris);
}

// Only the administrator saves rights, a user's own included; nothing changes otherwise.
TEST_F(HaklarTest, OnlyAdministratorSavesRights) {
  hakYaz(kVeli, QStringLiteral("Kullanıcı Hakları"), true, true);
  // The refusal shows a message, so its reply is queued before the call.
  answers().answer(mvx::ui::Answer::Ok);
  EXPECT_FALSE(Haklar::HaklariKaydet(sabit(), kVeli, kVeli, {{QStringLiteral("Normal Maaş"), true, true}}));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().at(0).request.text,
            QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
  EXPECT_FALSE(Haklar::MenuHaklari(sabit(), kVeli, QStringLiteral("Normal Maaş")).giris);
  // The one row is the one written at the start: a refused save neither adds nor deletes.
  EXPECT_EQ(sayi(QStringLiteral("SELECT count(*) FROM ProgramHaklari")), 1);

  ASSERT_TRUE(Haklar::HaklariKaydet(sabit(), QStringLiteral("nuvex"), kVeli, {{QStringLiteral("Normal Maaş"), true, false}}));
  EXPECT_TRUE(Haklar::MenuHaklari(sabit(), kVeli, QStringLiteral("Normal Maaş")).giris);
  // The saved list stands for all rights of the user, so a caption left out of it loses the row it
  // had.
  EXPECT_FALSE(Haklar::MenuHaklari(sabit(), kVeli, QStringLiteral("Kullanıcı Hakları")).giris);
}

// A shortcut's caption is placed by the string table, never by the tree number stored with it.
TEST_F(HaklarTest, ShortcutOpensItsItemOnlyWithThatItemsRights) {
  // This right must not spread: Kullanıcı Hakları and Normal Maaş have no rows of their own and
  // stay closed below.
  hakYaz(kVeli, QStringLiteral("Toplu İşlemler"), true, true);
  hakYaz(kVeli, QStringLiteral("Ay Sonu İşlemi"), true, true);
  // Serbest Listeler is the title of the report tree, so Personel Listesi gets entry without write
  // from this row.
  hakYaz(kVeli, QStringLiteral("Serbest Listeler"), true, false);
  struct Kisayol {
    const char* baslik;
    int agac;
    bool giris;
    bool yazma;
  };
  const Kisayol durumlar[] = {
      {"Kullanıcı Hakları", 0, false, false},
      {"Ay Sonu İşlemi", 9, true, true},
      {"Normal Maaş", 2, false, false},
      {"Personel Listesi", Haklar::kRaporAgaci, true, false},
  };
  for (const Kisayol& k : durumlar) {
    SCOPED_TRACE(k.baslik);
    const QString baslik = QString::fromUtf8(k.baslik);
    EXPECT_EQ(Haklar::KisayolAgaci(baslik), k.agac);
    const EkranHaklari h = Haklar::KisayolHaklari(sabit(), kVeli, baslik);
    EXPECT_EQ(h.giris, k.giris);
    EXPECT_EQ(h.yazma, k.yazma);
  }
}

// Each screen keeps the rights it was opened with while later commands are looked up.
TEST_F(HaklarTest, OpenedScreenKeepsItsRights) {
  hakYaz(kVeli, QStringLiteral("Normal Maaş"), true, false);
  hakYaz(kVeli, QStringLiteral("Ay Sonu İşlemi"), true, true);
  // This result is read first and checked only after the next lookup has returned a write right.
  // If the lookups shared one result, maas.yazma would turn true.
  const EkranHaklari maas = Haklar::KomutHaklari(sabit(), kVeli, 2, QStringLiteral("Normal Maaş"));
  const EkranHaklari aySonu = Haklar::KomutHaklari(sabit(), kVeli, 9, QStringLiteral("Ay Sonu İşlemi"));
  EXPECT_TRUE(aySonu.yazma);
  EXPECT_TRUE(maas.giris);
  EXPECT_FALSE(maas.yazma);
}

}  // namespace
