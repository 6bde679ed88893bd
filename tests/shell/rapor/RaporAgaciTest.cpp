// The report tree built from the design database, the making of Rapor.mdb from its template, and
// the start of the report designer with the hand-over file.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/durum/Durum.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Database.h"
#include "schema/VeriKontrolu.h"
#include "shell/rapor/RaporAgaci.h"
#include "support/ProgramFixture.h"
#include "support/TestDonemi.h"

namespace {

class RaporAgaciTest : public mvx::test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    genelmodule::SablonKlasorleriniAyarla(QStringList{klasor()});  // the test folder stands for the installation
  }
  // Both overrides are set through free functions, not held by the fixture, so they would carry
  // over into the next test if they were not cleared here.
  void TearDown() override {
    RaporAgaci::DizaynProgramiAyarla(std::nullopt);
    genelmodule::SablonKlasorleriniAyarla(std::nullopt);
    ProgramFixture::TearDown();
  }

  // A design database with the given groups (number, key, name) and designs (number, name, group).
  void tasarimVeritabani(const QString& ad, const QList<RaporAgaci::Grup>& gruplar,
                         const QList<RaporAgaci::Dizayn>& dizaynlar) {
    const auto db = mvx::db::Database::open("TestRapor", yol(ad), mvx::db::OpenMode::Create);
    Sema::RaporTemelTablolar(db);
    for (const auto& g : gruplar)
      db.execute("INSERT INTO TBLGRUP (lngNo, txtKey, txtAd) VALUES (?, ?, ?)", {g.no, g.anahtar, g.ad});
    // Group numbers are stored as given, with no check that the group exists. The orphan cases
    // rely on this: they pass 99 and 0.
    for (const auto& d : dizaynlar)
      db.execute("INSERT INTO TBLDIZAYN (lngDizaynNo, txtDizaynAd, lngGrupNo) VALUES (?, ?, ?)",
                 {d.no, d.ad, d.grupNo});
    // Closed by name before returning, because the tests go on to have the same file loaded, used
    // as a template or deleted.
    mvx::db::Database::close("TestRapor");
  }

  // The tree as text: one line per node, indented by level: "text [key|tag]".
  static QStringList dok(const QTreeWidget& agac) {
    QStringList satirlar;
    // A std::function, because the lambda has to call itself for the children; it visits a node
    // before its children, so the lines come out in display order.
    std::function<void(const QTreeWidgetItem*, int)> yaz = [&](const QTreeWidgetItem* d, int duzey) {
      QString satir = QString(duzey * 2, u' ') + d->text(0);
      const QString anahtar = d->data(0, RaporAgaci::kAnahtarRolu).toString();
      const QString etiket = d->data(0, RaporAgaci::kEtiketRolu).toString();
      // A group has a key but an empty tag and prints as "[MG0000000001|]", a design prints as
      // "[MR5|5]", and a node without a key gets no brackets at all.
      if (!anahtar.isEmpty()) satir += " [" + anahtar + "|" + etiket + "]";
      if (d->isExpanded()) satir += " +";
      satirlar << satir;
      for (int i = 0; i < d->childCount(); ++i) yaz(d->child(i), duzey + 1);
    };
    for (int i = 0; i < agac.topLevelItemCount(); ++i) yaz(agac.topLevelItem(i), 0);
    return satirlar;
  }

  // A file that is missing or can't be opened reads as empty text, so comparing with an expected
  // request also fails when the designer never ran.
  static QString oku(const QString& dosya) {
    QFile f(dosya);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }

  // A stand-in designer: records its arguments and the hand-over on its standard input, then waits
  // until the test lets it end (at most a few seconds).
  QString sahteDizayn() {
    // The script's $2 is the folder, since the designer is started with "--klasor <folder>
    // --devir". The request is read until standard input closes, then renamed into place, so
    // gorulen.txt is complete as soon as it exists. Without a file named bitir the script gives up
    // after 200 waits of 0.05 s, about 10 seconds.
    const QString betik = yol("sahte_dizayn.sh");
    QFile f(betik);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n"
            "echo \"$@\" > \"$2/argumanlar.txt\"\n"
            "cat > \"$2/gorulen.tmp\" && mv \"$2/gorulen.tmp\" \"$2/gorulen.txt\"\n"
            "i=0; while [ ! -f \"$2/bitir\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n");
    // Closing comes before any start: it flushes the script to disk, and Linux refuses to execute
    // a file that is still open for writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return betik;
  }
};

TEST_F(RaporAgaciTest, TreeShowsGroupsWithTheirDesignsAndOrphansUnderOtherReports) {
  // A group's key is its whole path: "0000000001 0000000002" places Banka below group 1, and
  // Ziraat's three parts place it below Banka. Design 10 is stored before 5 to show that storage
  // order does not decide the order in the tree.
  tasarimVeritabani("Rapor.mdb",
                    {{1, "0000000001", "Maaş Listeleri"},
                     {2, "0000000001 0000000002", "Banka"},
                     {3, "0000000003", "Ek Ders"},
                     {4, "0000000001 0000000002 0000000004", "Ziraat"}},
                    {{10, "Net Liste", 1}, {5, "İmza Listesi", 1}, {11, "IBAN", 2}, {12, "Şube", 4},
                     {20, "Silinmiş Gruptan", 99}, {7, "Grupsuz", 0}});
  QTreeWidget agac;
  auto* sabit = new QTreeWidgetItem(QStringList{"Serbest Listeler"});
  agac.addTopLevelItem(sabit);  // a node of the window's own stays
  RaporAgaci::Yukle(&agac);
  RaporAgaci::Yukle(&agac);  // rebuilding replaces, it does not add

  // Designs are sorted by number, so 5 precedes 10, and they come before the subgroups. Groups 99
  // and 0 don't exist, so their designs land under the MGD node.
  EXPECT_EQ(dok(agac), (QStringList{
                           "Serbest Listeler",
                           "Maaş Listeleri [MG0000000001|] +",
                           "  5 - İmza Listesi [MR5|5]",
                           "  10 - Net Liste [MR10|10]",
                           "  Banka [MG0000000001 0000000002|] +",
                           "    11 - IBAN [MR11|11]",
                           "    Ziraat [MG0000000001 0000000002 0000000004|] +",
                           "      12 - Şube [MR12|12]",
                           "Ek Ders [MG0000000003|] +",
                           "Diğer Raporlar [MGD|] +",
                           "  7 - Grupsuz [MR7|7]",
                           "  20 - Silinmiş Gruptan [MR20|20]",
                       }));
}

TEST_F(RaporAgaciTest, MissingDesignDatabaseIsMadeFromTheTemplateAndExistingOnesAreKept) {
  // Only the template exists at first, so whatever the tree shows must have come through the
  // Rapor.mdb made from it.
  tasarimVeritabani("Rapor.mdx", {{1, "0000000001", "Standart"}}, {{1, "Standart Liste", 1}});
  QTreeWidget agac;
  RaporAgaci::Yukle(&agac);
  EXPECT_TRUE(QFile::exists(yol("Rapor.mdb")));
  EXPECT_TRUE(QFile::exists(yol("Rapor.mds")));
  EXPECT_EQ(dok(agac), (QStringList{"Standart [MG0000000001|] +", "  1 - Standart Liste [MR1|1]"}));

  // Rapor.mdb is the user's from now on: a template with other designs does not replace it.
  QFile::remove(yol("Rapor.mdx"));
  tasarimVeritabani("Rapor.mdx", {}, {{2, "Yeni Şablon", 0}});
  // Rapor.mds is treated differently from Rapor.mdb: when missing it is made again, even though
  // the existing Rapor.mdb stays as it was.
  QFile::remove(yol("Rapor.mds"));
  RaporAgaci::Yukle(&agac);
  EXPECT_EQ(dok(agac), (QStringList{"Standart [MG0000000001|] +", "  1 - Standart Liste [MR1|1]"}));
  EXPECT_TRUE(QFile::exists(yol("Rapor.mds")));
}

TEST_F(RaporAgaciTest, UnreadableOrMissingDesignDatabaseLeavesTheTreeWithoutReports) {
  // The first load must put one node in the tree; otherwise the later counts of zero could not
  // show that old nodes are cleared.
  tasarimVeritabani("Rapor.mdb", {{1, "0000000001", "Eski"}}, {});
  QTreeWidget agac;
  RaporAgaci::Yukle(&agac);
  ASSERT_EQ(agac.topLevelItemCount(), 1);
  QFile::remove(yol("Rapor.mdb"));  // and no template to make it from
  RaporAgaci::Yukle(&agac);
  EXPECT_EQ(agac.topLevelItemCount(), 0);
  QFile bozuk(yol("Rapor.mdb"));
  ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
  bozuk.write("bu bir veritabani degil");
  bozuk.close();
  RaporAgaci::Yukle(&agac);
  EXPECT_EQ(agac.topLevelItemCount(), 0);
  // The unreadable file keeps its bytes: a failed load neither replaces nor empties it, and no
  // message is shown.
  EXPECT_EQ(oku(yol("Rapor.mdb")), "bu bir veritabani degil");
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(RaporAgaciTest, ReportRunHandsOverTheCalendarMonthOfADifferencePeriod) {
  // Months above 12 are difference periods: 15 means 15 - 12 = 3, looked up in Sb_Fark_Ay. Two
  // rows match, and the expected month is 7, from the row with Sb_Kacinci 1, although the row with
  // 9 is inserted first. 13 gives 4, and 14 has no row and gives 0.
  durum().BordroDb.execute("CREATE TABLE Sabit_Fark_Bilgileri (Sb_Ay SHORT, Sb_Fark_Ay SHORT, Sb_Kacinci SHORT)");
  durum().BordroDb.execute("INSERT INTO Sabit_Fark_Bilgileri VALUES (9, 3, 2), (7, 3, 1), (4, 1, 1)");
  struct Durum {
    int aktifAy;
    int beklenen;
  };
  const Durum durumlar[] = {{5, 5}, {12, 12}, {15, 7}, {13, 4}, {14, 0}};
  for (const Durum& d : durumlar) EXPECT_EQ(RaporAgaci::RaporAyi(durum().BordroDb, d.aktifAy), d.beklenen) << d.aktifAy;
  EXPECT_EQ(RaporAgaci::FarkEsasAyiBul(mvx::db::Database(), 3), 0);  // no database: none
}

TEST_F(RaporAgaciTest, EachOperationWritesItsFiveLinesAndStartsTheDesignerBesideTheProgram) {
  // Must exist before the first start, because DizaynIslemi returns only after the designer has
  // ended; without it each of the 16 runs would last until the script gives up.
  QFile(yol("bitir")).open(QIODevice::WriteOnly);  // the stand-in ends at once
  RaporAgaci::DizaynProgramiAyarla(sahteDizayn());
  mvx::test::testDonemi().KurumNo = 7;
  mvx::test::testDonemi().Ay = 15;
  QWidget pencere;
  pencere.show();
  const std::pair<const char*, int> islemler[] = {
      {"Yeni Rapor Oluşturmak", 1}, {"Raporda Değişiklik", 2}, {"Raporu Sil", 3}, {"Silinen Raporu Geri Yükle", 4},
      {"Standart Rapor Yükle", 6}, {"Rapor Aktar", 7},         {"Rapor Yükle", 8}, {"Raporları Gruplandır", 9}};
  // The user and his write right of the item go with every request.
  durum().AktifKullanici = QStringLiteral("veli");
  for (const bool yazma : {false, true}) {
    durum().AktifYazmaHakki = yazma;
    for (const auto& [metin, kod] : islemler) {
      // Removed before each run, so that the record of the previous operation can't pass for this
      // one.
      QFile::remove(yol("gorulen.txt"));
      RaporAgaci::DizaynIslemi(QString::fromUtf8(metin), &pencere);
      // Period 15 is handed over unchanged here, unlike in a report run, which turns it into a
      // calendar month. The fifth line is 0 because these operations carry no design number.
      EXPECT_EQ(oku(yol("gorulen.txt")),
                QString("7\r\n2026\r\n15\r\n%1\r\n0\r\nveli\r\n%2\r\n").arg(kod).arg(yazma ? 1 : 0))
          << metin;
    }
  }
  // The hand-over goes over the designer's standard input: no argument names a file, and no file
  // holds it, neither in the program folder nor in the temporary folder.
  const QStringList argumanlar = oku(yol("argumanlar.txt")).trimmed().split(' ');
  // The script's echo joins its arguments with blanks, so this split holds only while the folder's
  // path has none.
  EXPECT_EQ(argumanlar, (QStringList{"--klasor", klasor(), "--devir"}));
  EXPECT_FALSE(QFileInfo::exists(yol("Dizayn.txt")));
  EXPECT_TRUE(QDir(QDir::tempPath()).entryList({QStringLiteral("Mavrolix-Dizayn-*")}, QDir::Files).isEmpty());
  EXPECT_TRUE(pencere.isVisible());
  EXPECT_FALSE(RaporAgaci::DizaynCalisiyor());

  QFile::remove(yol("gorulen.txt"));
  RaporAgaci::DizaynIslemi("Dizayn İşlemleri", &pencere);  // a group caption: nothing
  EXPECT_FALSE(QFile::exists(yol("gorulen.txt")));
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(RaporAgaciTest, WhileTheDesignerRunsTheWindowIsHiddenAndFurtherRequestsDoNothing) {
  RaporAgaci::DizaynProgramiAyarla(sahteDizayn());
  mvx::test::testDonemi().Ay = 3;
  QWidget pencere;
  pencere.show();
  QTreeWidgetItem dugum(QStringList{"42 - Liste"});
  dugum.setData(0, RaporAgaci::kEtiketRolu, "42");
  QTreeWidgetItem baska(QStringList{"43 - Başka"});
  baska.setData(0, RaporAgaci::kEtiketRolu, "43");

  bool gizliydi = false, calisiyordu = false;
  QString ikinciIstektenSonra;
  QTimer zamanlayici;
  zamanlayici.setInterval(20);
  // RaporCalistir blocks until the designer ends but keeps handling events, so this timer is the
  // only place to look at the running state. It has to be started before that call.
  QObject::connect(&zamanlayici, &QTimer::timeout, [&] {
    if (!QFile::exists(yol("gorulen.txt"))) return;  // not started yet
    zamanlayici.stop();
    gizliydi = !pencere.isVisible();
    calisiyordu = RaporAgaci::DizaynCalisiyor();
    // Both requests come while the first designer is still running; they must return at once and
    // leave the record of design 42 untouched.
    RaporAgaci::RaporCalistir(&baska, &pencere);
    RaporAgaci::DizaynIslemi("Raporu Sil", &pencere);
    ikinciIstektenSonra = oku(yol("gorulen.txt"));
    QFile(yol("bitir")).open(QIODevice::WriteOnly);
  });
  zamanlayici.start();
  RaporAgaci::RaporCalistir(&dugum, &pencere);

  EXPECT_TRUE(gizliydi);
  EXPECT_TRUE(calisiyordu);
  // Operation 5 is the report run, the only one here with a design number, 42, taken from the
  // node's tag and not from its caption.
  EXPECT_EQ(ikinciIstektenSonra, QStringLiteral("1\r\n2026\r\n3\r\n5\r\n42\r\n%1\r\n%2\r\n")
                                     .arg(durum().AktifKullanici.trimmed(), durum().AktifYazmaHakki ? "1" : "0"));
  EXPECT_TRUE(pencere.isVisible());
  EXPECT_FALSE(RaporAgaci::DizaynCalisiyor());
}

TEST_F(RaporAgaciTest, GroupNodesAndBadTagsRunNothing) {
  RaporAgaci::DizaynProgramiAyarla(sahteDizayn());
  QWidget pencere;
  // The empty tag is what group nodes carry; the others are zero, a negative number and text, none
  // of them a usable design number.
  for (const char* etiket : {"", "0", "-3", "abc"}) {
    QTreeWidgetItem dugum(QStringList{"Grup"});
    dugum.setData(0, RaporAgaci::kEtiketRolu, QString::fromLatin1(etiket));
    RaporAgaci::RaporCalistir(&dugum, &pencere);
    EXPECT_FALSE(QFile::exists(yol("argumanlar.txt"))) << etiket;
  }
  RaporAgaci::RaporCalistir(nullptr, &pencere);
  EXPECT_FALSE(QFile::exists(yol("argumanlar.txt")));
}

TEST_F(RaporAgaciTest, MissingDesignerGivesAMessageAndTheWindowIsShownAgain) {
  tasarimVeritabani("Rapor.mdb", {}, {{1, "Liste", 0}});
  RaporAgaci::DizaynProgramiAyarla(yol("yok/Dizayn"));
  QWidget pencere;
  pencere.show();
  QTreeWidget agac;
  RaporAgaci::Yukle(&agac);
  agac.clear();  // the operation rebuilds the remembered tree afterwards

  // The answer is queued beforehand because the message appears inside DizaynIslemi, which waits
  // for it.
  answers().answer(mvx::ui::Answer::Ok);
  RaporAgaci::DizaynIslemi("Rapor Yükle", &pencere);

  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith("Rapor dizayn programı başlatılamadı."));
  EXPECT_TRUE(answers().messages()[0].request.text.contains(yol("yok/Dizayn")));
  EXPECT_TRUE(pencere.isVisible());
  EXPECT_FALSE(RaporAgaci::DizaynCalisiyor());
  EXPECT_FALSE(QFileInfo::exists(yol("Dizayn.txt")));
  // Design 1 has no group, so the rebuilt tree has a single top node for other reports. The
  // rebuild happens even though the designer failed to start.
  EXPECT_EQ(agac.topLevelItemCount(), 1);
}

// The hand-over needs no file: without a temporary folder to write into, the designer is started
// with the request all the same.
TEST_F(RaporAgaciTest, TheHandOverNeedsNoTemporaryFolder) {
  QFile(yol("bitir")).open(QIODevice::WriteOnly);
  RaporAgaci::DizaynProgramiAyarla(sahteDizayn());
  // TMPDIR belongs to the whole process, so the old value is put back right after the call, before
  // the checks. An empty value counts as unset.
  const QByteArray eskiTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", yol("olmayan_klasor").toLocal8Bit());
  mvx::test::testDonemi().KurumNo = 7;
  mvx::test::testDonemi().Ay = 4;
  durum().AktifKullanici = QStringLiteral("veli");
  durum().AktifYazmaHakki = true;
  QWidget pencere;
  RaporAgaci::DizaynIslemi("Rapor Aktar", &pencere);
  if (eskiTmp.isEmpty())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", eskiTmp);
  EXPECT_TRUE(answers().messages().empty());
  // The first 7 is the institution, the fourth line's 7 is the operation code of "Rapor Aktar".
  EXPECT_EQ(oku(yol("gorulen.txt")), QStringLiteral("7\r\n2026\r\n4\r\n7\r\n0\r\nveli\r\n1\r\n"));
  EXPECT_FALSE(RaporAgaci::DizaynCalisiyor());
}

}  // namespace
