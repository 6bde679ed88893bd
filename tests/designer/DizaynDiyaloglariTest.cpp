// The dialogs that manage whole designs: selection (delete, restore, search) and the exchange.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/DizaynAktarimi.h"
#include "designer/DizaynKayitlari.h"
#include "designer/ekran/DizaynDiyaloglari.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;
using mvx::ui::Answer;

class DizaynDiyaloglariTesti : public mvx::test::DizaynOrtami {
 protected:
  static QStringList sutun(const mvx::grid::Sheet& s, int c) {
    QStringList l;
    for (int r = 1; r <= s.maxRows(); ++r) l << s.text(r, c);
    return l;
  }
};

TEST_F(DizaynDiyaloglariTesti, TheSearchFindsTurkishTextsWithoutRegardToCase) {
  ornek::baslik(rapor(), 1, QStringLiteral("MAAŞ LİSTESİ"));
  ornek::baslik(rapor(), 2, QStringLiteral("İmza Föyü"));
  ornek::baslik(rapor(), 3, QStringLiteral("O'nun listesi"));
  rapor().execute(QStringLiteral("UPDATE TBLDIZAYN SET txtAciklama = 'aylık maaşlar' WHERE lngDizaynNo = 2"));
  frmRaporSecim f;
  f.bytIslem = 1;
  f.yukle();
  mvx::ui::test::FormDriver d(&f);
  d.typeInto(QStringLiteral("txtAraBul"), QStringLiteral("maaş"));
  EXPECT_EQ(sutun(f.vspDizaynlar()->sheet(), 1), (QStringList{"1", "2"}));
  f.findChild<QLineEdit*>(QStringLiteral("txtAraBul"))->setText(QStringLiteral("o'n"));
  EXPECT_EQ(sutun(f.vspDizaynlar()->sheet(), 1), (QStringList{"3"}));
  f.findChild<QLineEdit*>(QStringLiteral("txtAraBul"))->setText(QString());
  EXPECT_EQ(sutun(f.vspDizaynlar()->sheet(), 1), (QStringList{"1", "2", "3"}));
}

TEST_F(DizaynDiyaloglariTesti, DeletingAndRestoringMoveTheChosenDesignAndShowTheDeletionDate) {
  {
    mvx::db::ScopedDatabase mds(QStringLiteral("mds"), silinenlerYolu(), mvx::db::OpenMode::ReadWrite);
    for (int no = 1; no <= 4; ++no) ornek::baslik(mds.db(), no, QStringLiteral("Eski %1").arg(no));
    mds.db().execute(QStringLiteral("UPDATE TBLDIZAYN SET txtSilinmeTarihi = '20240307' WHERE lngDizaynNo = 4"));
  }
  ornek::baslik(rapor(), 12, QStringLiteral("Silinecek"));
  ornek::baslik(rapor(), 20, QStringLiteral("Kalan"));
  frmRaporSecim sil;
  sil.bytIslem = 1;
  sil.yukle();
  ASSERT_EQ(sil.vspDizaynlar()->sheet().text(1, 1), QStringLiteral("12"));
  answers().answer(Answer::Yes);
  sil.vspDizaynlar()->setActiveCell(1, 1);
  sil.Tamam();
  EXPECT_EQ(sutun(sil.vspDizaynlar()->sheet(), 1), (QStringList{"20"}));
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT count(*) FROM TBLDIZAYN WHERE lngDizaynNo = 12")), 0);

  frmRaporSecim geri;
  geri.bytIslem = 2;
  geri.yukle();
  EXPECT_EQ(sutun(geri.vspDizaynlar()->sheet(), 1), (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(geri.vspDizaynlar()->sheet().text(4, 4), QStringLiteral("07/03/2024"));
  EXPECT_EQ(geri.vspDizaynlar()->sheet().text(5, 2), QStringLiteral("Silinecek"));
  answers().answer(Answer::Yes).answer(Answer::Ok);
  geri.vspDizaynlar()->setActiveCell(5, 1);
  geri.Tamam();
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Silinecek isimli rapor 21 numaralı rapor olarak geri yüklenmiştir."));
  EXPECT_EQ(sutun(geri.vspDizaynlar()->sheet(), 1), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(DizaynDiyaloglariTesti, AnExportWithNothingTickedIsRefusedAndAnOldFileIsAskedFor) {
  ornek::baslik(rapor(), 1, QStringLiteral("Maaş"));
  QDir(klasor()).mkdir(QStringLiteral("disket"));
  frmDizaynAktarim f;
  f.bytIslem = 0;
  f.yukle();
  f.txtDosyaYolu()->setText(yol(QStringLiteral("disket")));
  answers().answer(Answer::Ok);
  f.Tamam();
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Lütfen aktarmak istediğiniz raporları seçiniz!"));
  f.vspDizaynlar()->sheet().setText(1, 1, QStringLiteral("1"));
  answers().answer(Answer::Yes).answer(Answer::Ok).answer(Answer::Ok);
  f.Tamam();
  EXPECT_EQ(answers().messages()[answers().messages().size() - 2].request.text,
            QStringLiteral("Maaş isimli rapor 1 numaralı rapor olarak aktarılmıştır."));
  EXPECT_TRUE(QFile::exists(yol(QStringLiteral("disket/Aktar.mdb"))));
  // A second export asks before it replaces the file; No leaves it.
  answers().answer(Answer::No);
  f.Tamam();
  EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Dikkat"));
}

TEST_F(DizaynDiyaloglariTesti, AnImportNeverGivesTwoFormulasOneName) {
  // The exchange file: four formulas of design 12, numbered in this order.
  const QStringList adlar{QStringLiteral("Sıfırıncı"), QStringLiteral("Birinci"), QStringLiteral("İkinci"), QStringLiteral("Üçüncü")};
  ornek::baslik(rapor(), 12, QStringLiteral("Maaş"));
  for (int i = 0; i < adlar.size(); ++i) {
    ornek::formul(rapor(), 1000001 + i, adlar[i], {{SabitOgesi, double(i)}});
    ornek::saha(rapor(), 12, i + 1, Detay, Formul, 1000001 + i, 100 + 1600 * i);
  }
  QDir(klasor()).mkdir(QStringLiteral("disket"));
  DizaynlariAktar(rapor(), {{12, QStringLiteral("Maaş")}}, yol(QStringLiteral("disket")));
  // This installation has "Birinci" and "Üçüncü" of its own.
  rapor().execute(QStringLiteral("DELETE FROM TBLFORMULDETAY"));
  rapor().execute(QStringLiteral("DELETE FROM TBLFORMULBASLIK"));
  ornek::formul(rapor(), 1000007, QStringLiteral("Birinci"), {{SabitOgesi, 7}});
  ornek::formul(rapor(), 1000008, QStringLiteral("Üçüncü"), {{SabitOgesi, 8}});

  // Each clash is answered with the names typed in turn until the dialog takes one.
  const QList<QStringList> yazilanlar{
      {QStringLiteral("İkinci")},                              // "Birinci": a name no formula has yet
      {QStringLiteral("İkinci"), QStringLiteral("Dördüncü")},  // "İkinci": its own name, now taken by "Birinci"
      {QStringLiteral("sıfırıncı"), QStringLiteral("Üçüncü")},  // "Üçüncü": a name taken without a question; then kept
  };
  QStringList sorulanlar;
  int soru = 0;
  mvx::ui::test::ScopedModalHandler h([&](QDialog& d) {
    mvx::ui::test::FormDriver f(&d);
    sorulanlar << d.findChild<QLabel*>(QStringLiteral("lblSahaAdi"))->text();
    for (const QString& ad : yazilanlar.value(soru)) {
      d.findChild<QLineEdit*>(QStringLiteral("txtAd"))->setText(ad);
      f.click(QStringLiteral("cmdTamam"));
      if (d.result() == QDialog::Accepted) break;
    }
    ++soru;
    return d.result();
  });
  frmDizaynAktarim a;
  a.bytIslem = 1;
  a.yukle();
  a.txtDosyaYolu()->setText(yol(QStringLiteral("disket")));
  ASSERT_EQ(a.vspDizaynlar()->sheet().maxRows(), 1);
  a.vspDizaynlar()->sheet().setText(1, 1, QStringLiteral("1"));
  answers().answer(Answer::Yes).answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok).answer(Answer::Ok);
  a.Tamam();
  EXPECT_EQ(sorulanlar, (QStringList{QStringLiteral("Birinci"), QStringLiteral("İkinci"), QStringLiteral("Üçüncü")}));
  const QString tekrar = QStringLiteral("Bu isimde başka bir bilgi vardır,aynı isimde iki farklı bilgi tanımlanamaz!");
  QStringList uyarilar;
  for (const auto& m : answers().messages())
    if (m.request.title == QStringLiteral("Tekrarlı Bilgi")) uyarilar << m.request.text;
  EXPECT_EQ(uyarilar, (QStringList{tekrar, tekrar}));
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Yükleme işlemi tamamlandı."));
  // Every name once; the kept "Üçüncü" took the imported token.
  EXPECT_EQ(rapor().lookup(QStringLiteral("SELECT group_concat(txtAd, '|') FROM (SELECT txtAd FROM TBLFORMULBASLIK ORDER BY lngFormulNo)")).toString(),
            QStringLiteral("Birinci|Üçüncü|Sıfırıncı|İkinci|Dördüncü"));
  EXPECT_EQ(ornek::sayi(rapor(), QStringLiteral("SELECT dblSahaNo FROM TBLFORMULDETAY WHERE lngFormulNo = 1000008")), 3);
}

}  // namespace
