// The backup and restore screens driven as a user drives them: a slot button writes the archive
// and the list shows it, the medium folder is picked and receives the piece, the restore asks,
// puts back and ends the program, a row naming no archive ends it with the not-found message, a
// refused archive leaves the form idle with the databases open, and no write right writes nothing.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "closing/YedekAcma.h"
#include "closing/YedekAlma.h"
#include "closing/ekran/Frm_YedekAcma.h"
#include "closing/ekran/Frm_YedekAlma.h"
#include "closing/ekran/frmYedekAlAc.h"
#include "common/durum/Durum.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "support/BirakilmisKilit.h"
#include "support/DbDump.h"
#include "platform/archive/ArchiveWriter.h"
#include "platform/archive/ZipFixture.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

// A namespace of the file's own: its helpers and using-declarations stay out of the other
// test files compiled in the same batch.
namespace yedekekrani_testleri {

using mvx::db::Database;
using mvx::ui::Answer;

class YedekEkraniTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    bordro().execute("CREATE TABLE Kanit (A LONG)");
    bordro().execute("INSERT INTO Kanit VALUES (42)");
    YedekEkrani::KlasorSeciciKoy([this](QWidget*) -> std::optional<QString> { return yol("ORTAM"); });
    QDir().mkpath(yol("ORTAM"));
  }
  void TearDown() override {
    YedekEkrani::KlasorSeciciKoy({});
    SablonluProgram::TearDown();
  }
  static EkranIstegi istek(const QString& ad, bool yazma = true) { return {ad, {}, {true, yazma, ad}, nullptr}; }
  QStringList satirlar(YedekEkrani::YedekFormu& f) {
    QStringList s;
    for (int r = 1; r <= f.liste().maxRows(); ++r) s << f.liste().text(r, 1);
    return s;
  }
  QString sonMesaj() { return answers().messages().empty() ? QString() : answers().messages().back().request.text; }
};

TEST_F(YedekEkraniTest, ASlotButtonWritesTheArchiveAndTheListShowsIt) {
  Frm_YedekAlma f(istek(Frm_YedekAlma::kAd));
  EXPECT_TRUE(f.turSecenegi(Yedek::Tur::Kayit)->font().bold());
  EXPECT_FALSE(f.turSecenegi(Yedek::Tur::Sabit)->font().bold());
  EXPECT_TRUE(satirlar(f).isEmpty());
  answers().answer(Answer::Ok);
  f.slotDugmesi(0)->click();
  EXPECT_TRUE(QFileInfo(yol("YEDEK/781GPTSI.ZIP")).isFile());
  EXPECT_EQ(satirlar(f), QStringList{"Pazartesi"});
  // The backup says what it did, beside the line it adds to the list.
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(QRegularExpression(u"^Yedek alındı: "_qs +
                                 QRegularExpression::escape(QDir::toNativeSeparators(yol("YEDEK/781GPTSI.ZIP"))) +
                                 u" \\([1-9][0-9]* dosya\\)\\.$"_qs)
                  .match(sonMesaj())
                  .hasMatch())
      << sonMesaj().toStdString();
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Information);
  // Titled with the screen's caption, as the screen's other boxes are.
  EXPECT_EQ(answers().messages().back().request.title, f.windowTitle());
  EXPECT_FALSE(f.calismaCercevesi()->isVisible());
  f.turSecenegi(Yedek::Tur::Sabit)->click();
  EXPECT_TRUE(f.turSecenegi(Yedek::Tur::Sabit)->font().bold());
  EXPECT_TRUE(satirlar(f).isEmpty());
}

// "Ay Sonu Yedeği" is the month worked's, whatever the clock: two months caught up in one calendar
// month keep two archives, listed under their months.
TEST_F(YedekEkraniTest, TheMonthEndBackupIsNamedAfterTheMonthWorked) {
  for (const int ay : {7, 5}) {
    mvx::test::testDonemi().Ay = ay;
    mvx::test::testDonemi().CalismaTarihi = QDate(kYil, ay, 1).addMonths(1).addDays(-1);
    Frm_YedekAlma f(istek(Frm_YedekAlma::kAd));
    answers().answer(Answer::Ok);
    f.slotDugmesi(7)->click();
  }
  EXPECT_TRUE(QFileInfo(yol("YEDEK/781ATMMZ.ZIP")).isFile());
  EXPECT_TRUE(QFileInfo(yol("YEDEK/781AMYIS.ZIP")).isFile());
  Frm_YedekAlma f(istek(Frm_YedekAlma::kAd));
  EXPECT_EQ(satirlar(f), (QStringList{"MAYIS Ayı", "TEMMUZ Ayı"}));
}

TEST_F(YedekEkraniTest, WithoutTheWriteRightNothingIsWritten) {
  Frm_YedekAlma f(istek(Frm_YedekAlma::kAd, false));
  answers().answer(Answer::Ok);
  f.slotDugmesi(1)->click();
  EXPECT_EQ(sonMesaj(), "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");
  EXPECT_FALSE(QFileInfo::exists(yol("YEDEK/781GSALI.ZIP")));
}

TEST_F(YedekEkraniTest, TheMediumFolderIsPickedAndReceivesThePiece) {
  Frm_YedekAlma f(istek(Frm_YedekAlma::kAd));
  QFile(yol("ORTAM/notlar.txt")).open(QIODevice::WriteOnly);
  f.ortamSecenegi(YedekEkrani::YedekFormu::Ortam::Disket)->click();
  EXPECT_EQ(f.listeKlasoru(), yol("ORTAM"));
  QFile::remove(yol("ORTAM/notlar.txt"));
  answers().answer(Answer::Ok).answer(Answer::Ok);  // "Lütfen 1 nolu disketi takıp ...", then the end
  f.slotDugmesi(0)->click();
  EXPECT_EQ(answers().messages().at(0).request.text, "Lütfen 1 nolu disketi takıp Enter tuşuna basınız.");
  EXPECT_TRUE(sonMesaj().startsWith(QStringLiteral("Yedek alındı: "))) << sonMesaj().toStdString();
  EXPECT_FALSE(sonMesaj().contains(QStringLiteral("aktarılmadı")));
  EXPECT_EQ(QDir(yol("ORTAM")).entryList(QDir::Files), QStringList{"781GPTSI.11"});
  EXPECT_EQ(satirlar(f), QStringList{"Pazartesi"});
  EXPECT_TRUE(QFileInfo(yol("YEDEK/781GPTSI.ZIP")).isFile());
}

TEST_F(YedekEkraniTest, NoMediumGivesAnEmptyListAndCancelAtThePromptWritesNothingThere) {
  QDir().mkpath(yol("YEDEK"));
  QFile(yol("YEDEK/781GPTSI.ZIP")).open(QIODevice::WriteOnly);
  QDir(yol("ORTAM")).removeRecursively();
  Frm_YedekAlma f(istek(Frm_YedekAlma::kAd));
  EXPECT_EQ(satirlar(f), QStringList{"Pazartesi"});
  f.ortamSecenegi(YedekEkrani::YedekFormu::Ortam::Disket)->click();
  EXPECT_TRUE(satirlar(f).isEmpty());
  EXPECT_TRUE(answers().messages().empty());
  QDir().mkpath(yol("ORTAM"));
  answers().answer(Answer::Cancel).answer(Answer::Ok);
  f.slotDugmesi(1)->click();
  EXPECT_TRUE(sonMesaj().endsWith(QStringLiteral("Yedek ortama aktarılmadı; arşiv bu klasörde kaldı.")))
      << sonMesaj().toStdString();
  EXPECT_TRUE(QDir(yol("ORTAM")).isEmpty());
  EXPECT_TRUE(QFileInfo(yol("YEDEK/781GSALI.ZIP")).isFile());
  EXPECT_EQ(QDir(yol("TEMPYED")).entryList(QDir::Files), QStringList{"781GSALI.11"});
}

TEST_F(YedekEkraniTest, ARestoreAsksPutsBackSaysItIsDoneAndStartsTheProgramAnew) {
  const QString once = mvx::test::veritabaniDokumu(bordro(), {"Kanit"});
  Yedek::YedekAl({klasor(), 1, 2026, Yedek::Tur::Kayit, 0, QDateTime::currentDateTime()});
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  Frm_YedekAcma f(istek(Frm_YedekAcma::kAd));
  EXPECT_EQ(satirlar(f), QStringList{"Pazartesi, 1"});
  EXPECT_TRUE(f.digerKurumlar()->isVisibleTo(&f));
  f.izgara()->setActiveCell(1, 1);
  EXPECT_EQ(f.SelectedBackupName(), "781GPTSI");
  int yenidenBaslatma = 0;
  YedekEkrani::YenidenBaslaticiKaydet([&] { ++yenidenBaslatma; });
  answers().answer(Answer::Yes).answer(Answer::Ok);
  // The program's end is thrown by the test's message service: called directly, so that it never
  // unwinds through the toolkit's signal code, which is not built for exceptions.
  EXPECT_THROW(f.cmdYedekAc_Click(), mvx::ui::ProgramEndRequested);
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_TRUE(answers().messages().front().request.text.startsWith("Yedek açma işlemi tamamlandığında,"));
  // Done, said before the program goes, and a new copy started.
  EXPECT_EQ(sonMesaj(), "Yedek açma işlemi tamamlandı.\nProgram yeniden başlatılacak.");
  EXPECT_EQ(answers().messages().back().request.icon, mvx::ui::Icon::Information);
  EXPECT_EQ(yenidenBaslatma, 1);
  const Database db = Database::open("geri", bordroYolu(), mvx::db::OpenMode::ReadOnly);
  EXPECT_EQ(mvx::test::veritabaniDokumu(db, {"Kanit"}), once);
  Database::close("geri");
}

TEST_F(YedekEkraniTest, ARestoreFromTheMediumTakesThePiecesInAnyOrder) {
  // A record archive of three pieces: an incompressible file beside the payroll database.
  QByteArray gurultu(int(2.5 * Yedek::kParcaBoyutu), 0);
  quint32 x = 2463534242u;
  for (char& c : gurultu) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = char(x);
  }
  mvx::test::writeFileBytes(yol("1/2026/ek.bin"), gurultu);
  const QString arsiv = Yedek::YedekAl({klasor(), 1, 2026, Yedek::Tur::Kayit, 0, QDateTime::currentDateTime()}).arsiv;
  const QString once = mvx::test::veritabaniDokumu(bordro(), {"Kanit"});
  for (int k = 1; k <= 3; ++k) QDir().mkpath(yol(QStringLiteral("d%1").arg(k)));
  ASSERT_EQ(mvx::archive::splitFile(arsiv, Yedek::kParcaBoyutu,
                                    [&](int k) { return yol(QStringLiteral("d%1/781GPTSI.%2%3").arg(k).arg(k).arg(3)); })
                .size(),
            3);
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  QFile::remove(yol("1/2026/ek.bin"));
  const auto tak = [this](int k) {
    return [this, k] {
      QDir(yol("ORTAM")).removeRecursively();
      QDir().mkpath(yol("ORTAM"));
      const QString d = yol(QStringLiteral("d%1").arg(k));
      for (const QString& ad : QDir(d).entryList(QDir::Files)) QFile::copy(d + "/" + ad, yol("ORTAM/") + ad);
    };
  };
  tak(2)();
  Frm_YedekAcma f(istek(Frm_YedekAcma::kAd));
  f.ortamSecenegi(YedekEkrani::YedekFormu::Ortam::Disket)->click();
  ASSERT_EQ(satirlar(f), QStringList{"Pazartesi, 1"});
  f.izgara()->setActiveCell(1, 1);
  answers().answer(Answer::Yes).answer(Answer::Ok, tak(1)).answer(Answer::Ok, tak(2)).answer(Answer::Ok, tak(3));
  answers().answer(Answer::Ok);
  // The program's end is thrown by the test's message service: called directly, so that it never
  // unwinds through the toolkit's signal code, which is not built for exceptions.
  EXPECT_THROW(f.cmdYedekAc_Click(), mvx::ui::ProgramEndRequested);
  ASSERT_EQ(answers().messages().size(), 5u);
  // No way to start anew registered: the user is asked to start the program again.
  EXPECT_EQ(sonMesaj(), "Yedek açma işlemi tamamlandı.\nProgram kapatılacak; lütfen programı yeniden başlatınız.");
  EXPECT_EQ(answers().messages()[1].request.text,
            "Lütfen 1 nolu disketi veya,\n781GPTSI.13 isimli dosyanın bulunduğu  \ndisketi takıp Enter tuşuna basınız.");
  EXPECT_TRUE(answers().programEnds().size() == 1u);
  EXPECT_EQ(mvx::test::fileBytes(yol("1/2026/ek.bin")), gurultu);
  const Database db = Database::open("geri", bordroYolu(), mvx::db::OpenMode::ReadOnly);
  EXPECT_EQ(mvx::test::veritabaniDokumu(db, {"Kanit"}), once);
  Database::close("geri");
}

TEST_F(YedekEkraniTest, ARowNamingNoArchiveEndsTheProgramWithTheNotFoundMessage) {
  QDir().mkpath(yol("YEDEK"));
  QFile(yol("YEDEK/781GXXXX.ZIP")).open(QIODevice::WriteOnly);
  const QByteArray once = mvx::test::fileBytes(bordroYolu());
  Frm_YedekAcma f(istek(Frm_YedekAcma::kAd));
  ASSERT_EQ(satirlar(f), QStringList{"Bozuk Gün Yedeği, 1"});
  f.izgara()->setActiveCell(1, 1);
  EXPECT_EQ(f.SelectedBackupName(), "781ANONE");
  answers().answer(Answer::Yes).answer(Answer::Ok);
  EXPECT_THROW(f.cmdYedekAc_Click(), mvx::ui::ProgramEndRequested);
  EXPECT_EQ(sonMesaj(), "Belirtilen Yedek Dosyası Bulunamadı\nveya, Doğru yedek dosyası seçilmedi");
}

TEST_F(YedekEkraniTest, ARefusedArchiveLeavesTheFormIdleWithTheDatabasesOpen) {
  QDir().mkpath(yol("YEDEK"));
  QFile bozuk(yol("YEDEK/781GPTSI.ZIP"));
  ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
  bozuk.write("bir arşiv değil");
  bozuk.close();
  Frm_YedekAcma f(istek(Frm_YedekAcma::kAd));
  f.izgara()->setActiveCell(1, 1);
  answers().answer(Answer::Yes).answer(Answer::Ok);
  f.cmdYedekAc_Click();
  EXPECT_TRUE(sonMesaj().startsWith("YEDEKLER GERİ ALINAMADI.")) << sonMesaj().toStdString();
  EXPECT_TRUE(answers().programEnds().empty());
  EXPECT_TRUE(durum().BordroDb.isOpen());
  EXPECT_TRUE(durum().SabitDb.isOpen());
  EXPECT_FALSE(f.calismaCercevesi()->isVisible());
  EXPECT_TRUE(f.yedekAcDugmesi()->isEnabled());
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro(), {"Kanit"}).count("42"), 1);
}

// Two copies restore archives of the same name at the same time. The other copy holds the restore
// lock and has staged the archive it chose; this copy is refused, naming who restores, before it
// stages anything: the other's archive stays as it chose it, and nothing of this copy's is put back.
TEST_F(YedekEkraniTest, TwoCopiesRestoringArchivesOfTheSameNameNeverTouchEachOthersArchive) {
  Yedek::YedekAl({klasor(), 1, 2026, Yedek::Tur::Kayit, 0, QDateTime::currentDateTime()});
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  const QString once = mvx::test::veritabaniDokumu(bordro(), {"Kanit"});
  Frm_YedekAcma f(istek(Frm_YedekAcma::kAd));
  f.izgara()->setActiveCell(1, 1);
  ASSERT_EQ(f.SelectedBackupName(), "781GPTSI");
  // The other copy, as the restore screen stages: its lock, then its archive of the same name, where
  // either copy stages it.
  Yedek::AcmaKilidi baskasi(klasor(), QStringLiteral("AYSE"));
  ASSERT_TRUE(baskasi.al().isEmpty());
  const QStringList yerler{yol("TEMPYED/781GPTSI.ZIP"), yol(Yedek::kAcmaArsivKlasoru + "/781GPTSI.ZIP")};
  for (const QString& y : yerler) {
    QDir().mkpath(QFileInfo(y).path());
    mvx::test::writeFileBytes(y, "AYSE'nin sectigi arsiv");
  }
  answers().answer(Answer::Yes).answer(Answer::Ok);
  f.cmdYedekAc_Click();
  EXPECT_TRUE(sonMesaj().startsWith("YEDEKLER GERİ ALINAMADI.")) << sonMesaj().toStdString();
  EXPECT_TRUE(sonMesaj().contains(Yedek::kBaskaAcmaSuruyor)) << sonMesaj().toStdString();
  EXPECT_TRUE(sonMesaj().contains("Yedeği açan: AYSE (")) << sonMesaj().toStdString();
  for (const QString& y : yerler) EXPECT_EQ(mvx::test::fileBytes(y), "AYSE'nin sectigi arsiv") << y.toStdString();
  EXPECT_TRUE(answers().programEnds().empty());
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro(), {"Kanit"}), once);
  EXPECT_TRUE(baskasi.alindi());
}

// A restore lock left on another computer: the restore screen names it, says how to go on and, on
// Yes, takes it over and restores.
TEST_F(YedekEkraniTest, ARestoreLockLeftOnAnotherComputerIsTakenOverOnYes) {
  const QString once = mvx::test::veritabaniDokumu(bordro(), {"Kanit"});
  Yedek::YedekAl({klasor(), 1, 2026, Yedek::Tur::Kayit, 0, QDateTime::currentDateTime()});
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  mvx::test::kilitBirak(yol(Yedek::kAcmaKilidi), mvx::test::BirakilanKilit::BaskaBilgisayar, {"MEMUR2"});
  Frm_YedekAcma f(istek(Frm_YedekAcma::kAd));
  f.izgara()->setActiveCell(1, 1);
  YedekEkrani::YenidenBaslaticiKaydet({});
  answers().answer(Answer::Yes).answer(Answer::Yes).answer(Answer::Ok);
  EXPECT_THROW(f.cmdYedekAc_Click(), mvx::ui::ProgramEndRequested);
  ASSERT_EQ(answers().messages().size(), 3u);
  const mvx::ui::MessageRequest soru = answers().messages()[1].request;
  EXPECT_TRUE(soru.text.contains("MEMUR2 (bilgisayar PC2, ")) << soru.text.toStdString();
  EXPECT_TRUE(soru.text.endsWith("Kilit devralınsın mı?")) << soru.text.toStdString();
  EXPECT_EQ(soru.buttons, mvx::ui::Buttons::YesNo);
  EXPECT_EQ(soru.defaultAnswer, Answer::No);
  EXPECT_TRUE(sonMesaj().startsWith("Yedek açma işlemi tamamlandı.")) << sonMesaj().toStdString();
  const Database db = Database::open("geri", bordroYolu(), mvx::db::OpenMode::ReadOnly);
  EXPECT_EQ(mvx::test::veritabaniDokumu(db, {"Kanit"}), once);
  Database::close("geri");
  EXPECT_FALSE(QFileInfo::exists(yol(Yedek::kAcmaKilidi)));
}

// At the start, a pending restore behind a restore lock left on another computer: the officer is
// told the databases are half restored and which, asked, and on No nothing changes.
TEST_F(YedekEkraniTest, AtTheStartAPendingRestoreBehindALockOfAnotherComputerIsNamedAsHalfRestored) {
  QDir().mkpath(yol("TEMPYED/YDK"));
  QDir().mkpath(yol("TEMPYED/YDKJRN"));
  mvx::test::writeFileBytes(yol("TEMPYED/YDK/BORDRO.MDB"), mvx::test::fileBytes(bordroYolu()));
  mvx::test::writeFileBytes(yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN"),
                            ("V\t" + yol("TEMPYED/YDK/BORDRO.MDB") + "\t" + bordroYolu() + "\n").toUtf8());
  mvx::test::kilitBirak(yol(Yedek::kAcmaKilidi), mvx::test::BirakilanKilit::NulBaytlari);
  answers().answer(Answer::No).answer(Answer::Ok);
  YedekEkrani::YarimKalanAcmayiTamamla();
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_TRUE(answers().messages()[0].request.text.endsWith("Kilit devralınsın mı?"));
  EXPECT_EQ(answers().messages()[1].request.icon, mvx::ui::Icon::Critical);
  EXPECT_TRUE(sonMesaj().contains("Veritabanları yarı yarıya geri yüklenmiş durumda")) << sonMesaj().toStdString();
  EXPECT_TRUE(sonMesaj().contains(QDir::toNativeSeparators(bordroYolu()) + ": eski hâlinde")) << sonMesaj().toStdString();
  EXPECT_TRUE(QFileInfo::exists(yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN")));
}

// A restore that stopped half-way and cannot be completed no longer blocks every restore: the
// restore screen names it with its files and what stays as it is, and drops it when told to.
TEST_F(YedekEkraniTest, APendingRestoreThatCannotBeCompletedIsOfferedToBeDroppedFirst) {
  const QString once = mvx::test::veritabaniDokumu(bordro(), {"Kanit"});
  Yedek::YedekAl({klasor(), 1, 2026, Yedek::Tur::Kayit, 0, QDateTime::currentDateTime()});
  bordro().execute("INSERT INTO Kanit VALUES (99)");
  const QString gunluk = yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN");
  QDir().mkpath(yol("TEMPYED/YDK"));
  QDir().mkpath(yol("TEMPYED/YDKJRN"));
  mvx::test::writeFileBytes(yol("TEMPYED/YDK/EK.TXT"), "ek");
  mvx::test::writeFileBytes(gunluk, ("D\t" + yol("TEMPYED/YDK/EK.TXT") + "\t" + yol("1/2026/EK.TXT") + "\n").toUtf8());
  QDir().mkpath(yol("1/2026/EK.TXT"));  // the place became a folder: the journal cannot be completed

  Frm_YedekAcma f(istek(Frm_YedekAcma::kAd));
  f.izgara()->setActiveCell(1, 1);
  // "No" keeps it, and no restore starts.
  answers().answer(Answer::No);
  f.cmdYedekAc_Click();
  ASSERT_EQ(answers().messages().size(), 1u);
  const mvx::ui::MessageRequest soru = answers().messages().front().request;
  EXPECT_EQ(soru.icon, mvx::ui::Icon::Warning);
  EXPECT_TRUE(soru.text.startsWith("Yarıda kalmış bir yedek açma işlemi var")) << soru.text.toStdString();
  EXPECT_TRUE(soru.text.contains(QDir::toNativeSeparators(gunluk))) << soru.text.toStdString();
  EXPECT_TRUE(soru.text.contains(QDir::toNativeSeparators(yol("1/2026/EK.TXT")) + ": eski hâlinde"))
      << soru.text.toStdString();
  EXPECT_TRUE(QFileInfo(gunluk).isFile());
  EXPECT_TRUE(durum().BordroDb.isOpen());

  // "Yes" drops it; the restore goes on as usual.
  answers().answer(Answer::Yes).answer(Answer::Ok).answer(Answer::Yes).answer(Answer::Ok);
  EXPECT_THROW(f.cmdYedekAc_Click(), mvx::ui::ProgramEndRequested);
  ASSERT_EQ(answers().messages().size(), 5u);
  EXPECT_TRUE(answers().messages()[2].request.text.startsWith("Yarıda kalan yedek açma işlemi bırakıldı;"))
      << answers().messages()[2].request.text.toStdString();
  EXPECT_TRUE(answers().messages()[3].request.text.startsWith("Yedek açma işlemi tamamlandığında,"));
  EXPECT_TRUE(sonMesaj().startsWith("Yedek açma işlemi tamamlandı.")) << sonMesaj().toStdString();
  EXPECT_FALSE(QFileInfo::exists(gunluk));
  EXPECT_TRUE(QFileInfo(yol("1/2026/EK.TXT")).isDir());
  const Database db = Database::open("geri", bordroYolu(), mvx::db::OpenMode::ReadOnly);
  EXPECT_EQ(mvx::test::veritabaniDokumu(db, {"Kanit"}), once);
  Database::close("geri");
}

// At the start, a journal that is a folder is named and set aside: never said to be completed.
TEST_F(YedekEkraniTest, AtTheStartAJournalThatIsAFolderIsNamedNotCompleted) {
  const QString gunluk = yol("TEMPYED/YDKJRN/YEDEK_ACMA.JRN");
  QDir().mkpath(gunluk);
  answers().answer(Answer::Ok);
  YedekEkrani::YarimKalanAcmayiTamamla();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages().front().request.icon, mvx::ui::Icon::Critical);
  EXPECT_TRUE(sonMesaj().startsWith("Yarıda kalan yedek açma işlemi tamamlanamadı:")) << sonMesaj().toStdString();
  EXPECT_TRUE(sonMesaj().contains(QDir::toNativeSeparators(gunluk) + " bir klasör")) << sonMesaj().toStdString();
  EXPECT_FALSE(QFileInfo::exists(gunluk));
  // Nothing is pending at the next start.
  YedekEkrani::YarimKalanAcmayiTamamla();
  EXPECT_EQ(answers().messages().size(), 1u);
}

TEST_F(YedekEkraniTest, TheChooserNamesTheInstitutionAndYearAndGivesTheDatabaseBack) {
  frmYedekAlAc f(istek(frmYedekAlAc::kAd));
  EXPECT_EQ(f.okulNo()->text(), "Okul Numarası : 1   Çalışma Yılı : 2026");
  EXPECT_FALSE(durum().BordroDb.isOpen());
  f.Command2_Click();
  EXPECT_TRUE(durum().BordroDb.isOpen());
}

}  // namespace yedekekrani_testleri
