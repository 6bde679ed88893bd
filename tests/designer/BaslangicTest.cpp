// The designer's start: the hand-over file into the designer's state, Rapor.mdb opened, the
// operation chosen; the design lock of the program folder.

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <gtest/gtest.h>

#include "DizaynOrtami.h"
#include "common/KlasorKilidi.h"
#include "designer/Baslangic.h"
#include "designer/DizaynKilidi.h"
#include "designer/ekran/DizaynBaslangici.h"
#include "platform/db/DbError.h"
#include "platform/message/MessageService.h"
#include "support/BirakilmisKilit.h"
#include "support/FileTestSupport.h"

namespace {

using Dizayn::BaslangicEylemi;
using Dizayn::dizaynDurumu;

class BaslangicTesti : public mvx::test::DizaynOrtami {
 protected:
  // The hand-over of one start, as the designer takes it from Mavrolix's pipe.
  void devirYaz(const QString& metin) {
    devir = DizaynDosyasi::Devir{true, {}, {}};
    devir.istek = DizaynDosyasi::Cozumle(metin, QStringLiteral("Mavrolix'in isteği"), &devir.hata);
  }
  DizaynDosyasi::Devir devir;
};

struct IslemDurumu {
  const char* satir4;
  const char* satir5;
  BaslangicEylemi eylem;
  int bytIslem;
  bool anaMenuden;
  bool pencere;
  int dizaynNo;
};

TEST_F(BaslangicTesti, TheOperationCodeChoosesWhatOpensAndTheDesignNumberCountsForARunOnly) {
  const IslemDurumu durumlar[] = {
      {"5", "0", BaslangicEylemi::Kriter, 0, true, false, 0},
      {"5", "abc", BaslangicEylemi::Kriter, 0, true, false, 0},
      {"5", "42", BaslangicEylemi::Kriter, 0, true, false, 42},
      {"1", "123", BaslangicEylemi::YeniDizayn, 0, false, true, 0},
      {"2", "0", BaslangicEylemi::RaporSecim, 0, true, true, 0},
      {"3", "0", BaslangicEylemi::RaporSecim, 1, true, true, 0},
      {"4", "0", BaslangicEylemi::RaporSecim, 2, true, true, 0},
      {"6", "0", BaslangicEylemi::DizaynAktarim, 2, true, true, 0},
      {"7", "0", BaslangicEylemi::DizaynAktarim, 0, true, true, 0},
      {"8", "0", BaslangicEylemi::DizaynAktarim, 1, true, true, 0},
      {"9", "0", BaslangicEylemi::Grup, 0, true, true, 0},
      {"0", "0", BaslangicEylemi::BosPencere, 0, false, true, 0},
      {"10", "0", BaslangicEylemi::BosPencere, 0, false, true, 0},
      {"abc", "0", BaslangicEylemi::BosPencere, 0, false, true, 0},
  };
  for (const IslemDurumu& d : durumlar) {
    SCOPED_TRACE(std::string(d.satir4) + " / " + d.satir5);
    dizaynDurumu().AktifDizaynNo = -1;
    devirYaz(QStringLiteral("1\r\n2026\r\n3\r\n%1\r\n%2\r\nali\r\n1\r\n")
                 .arg(QLatin1String(d.satir4), QLatin1String(d.satir5)));
    const Dizayn::BaslangicSonucu s = Dizayn::BaslangicHazirla(klasor(), devir);
    ASSERT_TRUE(s.plan) << s.hata.toStdString();
    EXPECT_EQ(s.plan->eylem, d.eylem);
    EXPECT_EQ(s.plan->bytIslem, d.bytIslem);
    EXPECT_EQ(s.plan->anaMenuden, d.anaMenuden);
    EXPECT_EQ(s.plan->pencereGoster, d.pencere);
    EXPECT_EQ(s.plan->kilitGerekli, d.pencere);
    EXPECT_EQ(dizaynDurumu().AktifDizaynNo, d.dizaynNo);
  }
}

// A user with only the entry right of the item (or a hand-over of an older program, which names
// none): the operations that exist to change designs are refused with the program's message; the
// others open Rapor.mdb read-only, so that nothing the designer does can change it.
TEST_F(BaslangicTesti, WithoutTheWriteRightNothingOfTheDesignsChanges) {
  for (const char* sagi : {"\r\nveli\r\n0\r\n", "\r\n"}) {
    for (int islem = 1; islem <= 9; ++islem) {
      SCOPED_TRACE(std::to_string(islem) + (sagi[2] ? " veli" : " eski dosya"));
      Dizayn::dizaynDurumu().RaporDb.close();
      devirYaz(QStringLiteral("1\r\n2026\r\n3\r\n%1\r\n0%2").arg(islem).arg(QLatin1String(sagi)));
      const Dizayn::BaslangicSonucu s = Dizayn::BaslangicHazirla(klasor(), devir);
      const bool yazar = islem == 1 || islem == 3 || islem == 4 || islem == 6 || islem == 8 || islem == 9;
      EXPECT_EQ(bool(s.plan), !yazar);
      if (yazar) {
        EXPECT_EQ(s.hata, QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"));
        continue;
      }
      EXPECT_FALSE(dizaynDurumu().yazmaHakki);
      ASSERT_TRUE(rapor().isOpen());
      EXPECT_THROW(rapor().execute(QStringLiteral("DELETE FROM TBLDIZAYN")), mvx::db::DbError);
    }
  }
  // With the right the same file is written.
  Dizayn::dizaynDurumu().RaporDb.close();
  devirYaz(QStringLiteral("1\r\n2026\r\n3\r\n3\r\n0\r\nali\r\n1\r\n"));
  const Dizayn::BaslangicSonucu s = Dizayn::BaslangicHazirla(klasor(), devir);
  ASSERT_TRUE(s.plan) << s.hata.toStdString();
  EXPECT_TRUE(dizaynDurumu().yazmaHakki);
  EXPECT_EQ(dizaynDurumu().kullanici, QStringLiteral("ali"));
  EXPECT_NO_THROW(rapor().execute(QStringLiteral("UPDATE TBLDIZAYN SET txtAciklama = txtAciklama")));
}

TEST_F(BaslangicTesti, ThePeriodIsStoredAsHandedOverAndRaporMdbIsOpened) {
  Dizayn::dizaynDurumu().RaporDb.close();
  devirYaz(QStringLiteral("7\r\n2025\r\n17\r\n2\r\n0\r\n"));
  const Dizayn::BaslangicSonucu s = Dizayn::BaslangicHazirla(klasor(), devir);
  ASSERT_TRUE(s.plan) << s.hata.toStdString();
  EXPECT_EQ(dizaynDurumu().intKurumNo, 7);
  EXPECT_EQ(dizaynDurumu().intYil, 2025);
  EXPECT_EQ(dizaynDurumu().intAy, 17);
  ASSERT_TRUE(rapor().isOpen());
  EXPECT_EQ(QFileInfo(rapor().filePath()).fileName(), QStringLiteral("Rapor.mdb"));
}

TEST_F(BaslangicTesti, ABadHandOverIsNamedAndNothingIsOpened) {
  Dizayn::dizaynDurumu().RaporDb.close();
  const struct {
    const char* metin;
    const char* beklenen;
  } durumlar[] = {
      {"1\r\n2026\r\n3\r\n", "3 satır var"},
      {"x\r\n2026\r\n3\r\n5\r\n1\r\n", "1. satır"},
  };
  for (const auto& d : durumlar) {
    devirYaz(QString::fromLatin1(d.metin));
    const Dizayn::BaslangicSonucu s = Dizayn::BaslangicHazirla(klasor(), devir);
    EXPECT_FALSE(s.plan);
    EXPECT_TRUE(s.hata.contains(QStringLiteral("Mavrolix'in isteği"))) << s.hata.toStdString();
    EXPECT_TRUE(s.hata.contains(QString::fromUtf8(d.beklenen))) << s.hata.toStdString();
    EXPECT_FALSE(rapor().isOpen());
  }
}

// A hand-over the designer does not take from Mavrolix's pipe (here: a file named on the command
// line, which any user can write himself with any user and right in it) is not believed: the start
// ends with the reason, nothing is opened, the file is left unread.
TEST_F(BaslangicTesti, AHandOverGivenByArgumentIsNotBelieved) {
  Dizayn::dizaynDurumu().RaporDb.close();
  const QString dosya = yol(QStringLiteral("kendi_devrim.txt"));
  const QByteArray sahte = "1\r\n2026\r\n3\r\n3\r\n0\r\nyonetici\r\n1\r\n";  // delete a design, with the right
  mvx::test::writeBytes(dosya, sahte);
  for (const QStringList& argumanlar : {QStringList{"Dizayn", "--klasor", klasor(), "--devir", dosya},
                                        QStringList{"Dizayn", "--devir", dosya, "--klasor", klasor()}}) {
    const DizaynDosyasi::Devir d = DizaynDosyasi::DevirAl(argumanlar);
    EXPECT_TRUE(d.verildi);
    EXPECT_FALSE(d.istek);
    EXPECT_TRUE(d.hata.contains(dosya)) << d.hata.toStdString();
    const Dizayn::BaslangicSonucu s = Dizayn::BaslangicHazirla(klasor(), d);
    EXPECT_FALSE(s.plan);
    EXPECT_EQ(s.hata, d.hata);
    EXPECT_TRUE(dizaynDurumu().kullanici.isEmpty());
    EXPECT_FALSE(dizaynDurumu().yazmaHakki);
    EXPECT_FALSE(rapor().isOpen());
  }
  EXPECT_EQ(mvx::test::readBytes(dosya), sahte);
}

// Started on its own, the designer takes no user and no right from anywhere: a hand-over another
// start left in the program folder (an administrator's, with the write right) is not read; the
// empty design window opens over a read-only Rapor.mdb and takes no lock.
TEST_F(BaslangicTesti, WithoutAHandOverTheDesignerOpensReadOnly) {
  const QByteArray birakilan = "1\r\n2026\r\n3\r\n3\r\n0\r\nnuvex\r\n1\r\n";
  mvx::test::writeBytes(yol(QStringLiteral("Dizayn.txt")), birakilan);
  Dizayn::dizaynDurumu().RaporDb.close();
  const Dizayn::BaslangicSonucu s = Dizayn::BaslangicHazirla(klasor(), DizaynDosyasi::Devir{});
  ASSERT_TRUE(s.plan) << s.hata.toStdString();
  EXPECT_EQ(s.plan->eylem, BaslangicEylemi::BosPencere);
  EXPECT_FALSE(s.plan->kilitGerekli);
  EXPECT_FALSE(dizaynDurumu().yazmaHakki);
  EXPECT_TRUE(dizaynDurumu().kullanici.isEmpty());
  ASSERT_TRUE(rapor().isOpen());
  EXPECT_THROW(rapor().execute(QStringLiteral("DELETE FROM TBLDIZAYN")), mvx::db::DbError);
  EXPECT_EQ(mvx::test::readBytes(yol(QStringLiteral("Dizayn.txt"))), birakilan);

  // Without the option no hand-over is claimed.
  EXPECT_FALSE(DizaynDosyasi::DevirAl({"Dizayn", "--klasor", "/k"}).verildi);
  EXPECT_FALSE(DizaynDosyasi::DevirAl({"Dizayn"}).verildi);
}

// The design lock names the user the payroll program handed over, so that another user who finds
// it held is told who edits the designs.
TEST_F(BaslangicTesti, TheDesignLockRecordsTheUserHandedOver) {
  devirYaz(QStringLiteral("1\r\n2026\r\n3\r\n0\r\n0\r\nali\r\n1\r\n"));  // the empty design window
  QString sahip;
  QTimer::singleShot(0, [&] {
    sahip = KlasorKilidi::SahibiOku(yol(QStringLiteral("Rapor.lock"))).kullanici();
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::quit();
  });
  EXPECT_EQ(Dizayn::DizaynBaslat(devir), 0);
  EXPECT_EQ(sahip, QStringLiteral("ali"));
}

TEST_F(BaslangicTesti, AMissingRaporMdbIsNamedAndNotCreated) {
  Dizayn::dizaynDurumu().RaporDb.close();
  ASSERT_TRUE(QFile::remove(raporYolu()));
  devirYaz(QStringLiteral("1\r\n2026\r\n3\r\n1\r\n0\r\n"));
  const Dizayn::BaslangicSonucu s = Dizayn::BaslangicHazirla(klasor(), devir);
  EXPECT_FALSE(s.plan);
  EXPECT_EQ(s.hataBasligi, QStringLiteral("Dosya bulunamadı"));
  EXPECT_TRUE(s.hata.endsWith(QStringLiteral("Rapor.mdb dosyası bulunamadı!"))) << s.hata.toStdString();
  EXPECT_FALSE(QFile::exists(raporYolu()));
}

TEST_F(BaslangicTesti, OneDesignEditorPerFolderAndALeftOverLockIsTakenOver) {
  {
    Dizayn::DizaynKilidi birinci(klasor());
    ASSERT_TRUE(birinci.al());
    Dizayn::DizaynKilidi ikinci(klasor());
    EXPECT_FALSE(ikinci.al());
  }

  // A lock whose designer process is gone.
  QProcess bitmis;
  bitmis.start(QStringLiteral("true"), {});
  ASSERT_TRUE(bitmis.waitForFinished());
  const qint64 olu = bitmis.processId() ? bitmis.processId() : 999999;
  {
    QFile f(yol(QStringLiteral("Rapor.lock")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(olu) + "\nDizayn\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  }
  Dizayn::DizaynKilidi ucuncu(klasor());
  EXPECT_TRUE(ucuncu.al());
}

// A design lock written on another computer, empty or of NUL bytes: never stale here, so it would
// keep every design window shut for good. The start names its holder, says how to go on and takes it
// over only on Yes; a lock a running designer holds is named in the warning, never offered.
class DizaynKilidiTesti : public BaslangicTesti, public ::testing::WithParamInterface<mvx::test::BirakilanKilit> {};

TEST_P(DizaynKilidiTesti, ALockThisComputerCannotJudgeIsNamedAndTakenOverOnlyOnYes) {
  mvx::test::kilitBirak(yol(QStringLiteral("Rapor.lock")), GetParam(), {QStringLiteral("MEMUR2")});
  devirYaz(QStringLiteral("1\r\n2026\r\n3\r\n1\r\n0\r\nali\r\n1\r\n"));  // a new design: the window takes the lock
  answers().answer(mvx::ui::Answer::No);
  EXPECT_EQ(Dizayn::DizaynBaslat(devir), 1);
  ASSERT_EQ(answers().messages().size(), 1u);
  const mvx::ui::MessageRequest soru = answers().messages()[0].request;
  EXPECT_TRUE(soru.text.startsWith("Rapor dizaynlarının düzenlenmesi şu anda yapılamıyor")) << soru.text.toStdString();
  EXPECT_TRUE(soru.text.contains("MEMUR2 (")) << soru.text.toStdString();
  if (GetParam() == mvx::test::BirakilanKilit::BaskaBilgisayar) {
    EXPECT_TRUE(soru.text.contains("bilgisayar PC2")) << soru.text.toStdString();
  }
  EXPECT_TRUE(soru.text.endsWith("Kilit devralınsın mı?")) << soru.text.toStdString();
  EXPECT_EQ(soru.buttons, mvx::ui::Buttons::YesNo);
  EXPECT_EQ(soru.defaultAnswer, mvx::ui::Answer::No);
  EXPECT_TRUE(QFileInfo::exists(yol(QStringLiteral("Rapor.lock"))));

  // The user's Yes, as the start gives it: taken over.
  Dizayn::DizaynKilidi kilit(klasor());
  ASSERT_FALSE(kilit.al());
  ASSERT_TRUE(kilit.belirsiz());
  EXPECT_EQ(kilit.devralmaSorusu(), soru.text);
  EXPECT_TRUE(kilit.devral());
  EXPECT_TRUE(kilit.alindi());
}

INSTANTIATE_TEST_SUITE_P(Kilitler, DizaynKilidiTesti,
                         ::testing::Values(mvx::test::BirakilanKilit::BaskaBilgisayar, mvx::test::BirakilanKilit::Bos,
                                           mvx::test::BirakilanKilit::NulBaytlari),
                         [](const auto& i) { return std::string(mvx::test::kilitTuruAdi(i.param)); });

TEST_F(BaslangicTesti, ALockARunningDesignerHoldsIsNamedNeverOffered) {
  Dizayn::DizaynKilidi baskasi(klasor(), QStringLiteral("AYSE"));
  ASSERT_TRUE(baskasi.al());
  devirYaz(QStringLiteral("1\r\n2026\r\n3\r\n1\r\n0\r\nali\r\n1\r\n"));
  answers().answer(mvx::ui::Answer::Ok);
  EXPECT_EQ(Dizayn::DizaynBaslat(devir), 1);
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString m = answers().messages()[0].request.text;
  EXPECT_TRUE(m.startsWith(Dizayn::KilitMesaji() + "\nDüzenleyen: AYSE (bilgisayar ")) << m.toStdString();
  EXPECT_TRUE(baskasi.alindi());
}

}  // namespace
