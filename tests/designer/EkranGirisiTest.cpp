// The screen-input dialog: numbers given out, the checks of a save, retyping an input a formula
// uses, renaming one the canvas shows, and the refusals of a delete.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/DizaynDeposu.h"
#include "designer/ekran/frmEkranGirisi.h"
#include "platform/ui/TestDriver.h"

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;
using mvx::ui::Answer;

// Each test fills a DizaynDeposu, opens frmEkranGirisi on it and works the real widgets, then
// checks the repository's lists and the last message shown. The helpers find the widgets by object
// name, so a renamed widget gives a null pointer here. yukle() has to run before the widgets are
// used, since it fills the list and chooses the first input. An answer is queued before each call
// that will show a message, so that the call can return without a user.
class EkranGirisiTesti : public mvx::test::DizaynOrtami {
 protected:
  void SetUp() override {
    DizaynOrtami::SetUp();
    // The first number given out is checked as 1000001, so input rows left by the base set-up must
    // not take part in the numbering.
    rapor().execute(QStringLiteral("DELETE FROM TBLEKRANGIRIS"));
    ornek::baslik(rapor(), 1, QStringLiteral("Maaş"));
    // Design 1 is the open one; the delete test adds a design 2 to stand for another report.
    dizaynDurumu().AktifDizaynNo = 1;
  }
  QComboBox* liste(frmEkranGirisi& f) { return f.findChild<QComboBox*>(QStringLiteral("cmbMevcutEkranSahalari")); }
  QLineEdit* ad(frmEkranGirisi& f) { return f.findChild<QLineEdit*>(QStringLiteral("txtAd")); }
  QComboBox* tip(frmEkranGirisi& f) { return f.findChild<QComboBox*>(QStringLiteral("cmbTip")); }
  // A new input through the dialog.
  void ekle(frmEkranGirisi& f, const QString& isim, int t) {
    // Yeni() comes first: without it the typed name and type would go into the input chosen in the
    // list instead of a new one.
    f.Yeni();
    ad(f)->setText(isim);
    tip(f)->setCurrentIndex(t);
    answers().answer(Answer::Ok);
    f.Kaydet();
  }
  // Reads the newest message, so at least one must have been shown before the call.
  QString sonMesaj() { return answers().messages().back().request.text; }
};

TEST_F(EkranGirisiTesti, NewInputsAreNumberedAboveEveryUserInputOfTheFileAndTheList) {
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(1);
  frmEkranGirisi f(depo);
  f.yukle();
  // The apostrophes and Turkish letters have to reach both the repository and the list box
  // unchanged.
  ekle(f, QStringLiteral("Müdür 'Adı'"), 1);
  EXPECT_EQ(sonMesaj(), QStringLiteral("Kayıt işlemi başarı ile tamamlandı."));
  ASSERT_EQ(depo.colEkranGirisleri.size(), 1);
  // Neither the file nor the list holds an input yet, so numbering starts at 1000001.
  EXPECT_EQ(depo.colEkranGirisleri[0].lngSiraNo, 1000001);
  EXPECT_EQ(depo.colEkranGirisleri[0].txtAd, QStringLiteral("Müdür 'Adı'"));
  EXPECT_EQ(depo.colEkranGirisleri[0].bytTip, 1);
  EXPECT_EQ(liste(f)->currentText(), QStringLiteral("Müdür 'Adı'"));
  EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("cmdSil"))->text(), QStringLiteral("&Sahayı Sil"));

  // The file holds 1000005 and a template input; the list a later one.
  ornek::ekranGirisi(rapor(), 1000005, QStringLiteral("Eski"), 0);
  // Number 900 lies below the user range and must not influence the next number.
  ornek::ekranGirisi(rapor(), 900, QStringLiteral("Şablon"), 0);
  ekle(f, QStringLiteral("Katsayı"), 0);
  // The file's highest is 1000005 and the list's is 1000001, so the larger one plus one gives
  // 1000006.
  EXPECT_EQ(depo.colEkranGirisleri.back().lngSiraNo, 1000006);
  // Put straight into the list and not into the file, so this time the list has to decide: 1000020
  // plus one is 1000021.
  depo.colEkranGirisleri << clsEkranGirisi{1000020, QStringLiteral("Sonraki"), 0, {}};
  ekle(f, QStringLiteral("Oran"), 0);
  EXPECT_EQ(depo.colEkranGirisleri.back().lngSiraNo, 1000021);
}

TEST_F(EkranGirisiTesti, ASaveNeedsANameATypeAndANameNoOtherInputHas) {
  DizaynDeposu depo(rapor());
  // The one input already there; its name is what the third case below collides with.
  depo.colEkranGirisleri << clsEkranGirisi{1000001, QStringLiteral("Katsayı"), 0, {}};
  frmEkranGirisi f(depo);
  f.yukle();
  // Needed to ask which widget has the focus after a refused save.
  mvx::ui::test::FormDriver d(&f);
  struct Durum {
    const char* ad;
    QString isim;
    int tip;
    QString mesaj, baslik, odak;
  };
  // Each case breaks one rule and keeps the others. The blank name is two spaces, so a test for an
  // empty string alone would let it through, and -1 is the combo box index for no choice.
  const Durum durumlar[] = {
      {"blank name", QStringLiteral("  "), 0, QStringLiteral("Lütfen Saha Adını giriniz."), QStringLiteral("Eksik Bilgi"), QStringLiteral("txtAd")},
      {"no type", QStringLiteral("Oran"), -1, QStringLiteral("Lütfen Bilgi Tipini giriniz."), QStringLiteral("Eksik Bilgi"), QStringLiteral("cmbTip")},
      {"name taken", QStringLiteral("Katsayı"), 0, QStringLiteral("Bu isimde bir saha mevcuttur,başka bir isim veriniz."),
       QStringLiteral("Tekrarlı Bilgi"), QStringLiteral("txtAd")},
  };
  for (const Durum& durum : durumlar) {
    SCOPED_TRACE(durum.ad);
    // Starts over with a new input, so that nothing typed in the case before carries on.
    f.Yeni();
    ad(f)->setText(durum.isim);
    tip(f)->setCurrentIndex(durum.tip);
    answers().answer(Answer::Ok);
    f.Kaydet();
    EXPECT_EQ(sonMesaj(), durum.mesaj);
    EXPECT_EQ(answers().messages().back().request.title, durum.baslik);
    EXPECT_EQ(d.focusedName(), durum.odak);
    // A refused save adds nothing, so the count stays at the one input set up above.
    EXPECT_EQ(depo.colEkranGirisleri.size(), 1);
  }
  // "&Vazgeç" leaves the new input and chooses the first one again.
  f.Sil();
  // The last refused save left the dialog in its new-input state, where Sil() cancels instead of
  // deleting. No answer is queued for it, as it has nothing to ask or report.
  EXPECT_TRUE(liste(f)->isEnabled());
  EXPECT_EQ(liste(f)->currentText(), QStringLiteral("Katsayı"));
  EXPECT_EQ(f.findChild<QPushButton*>(QStringLiteral("cmdSil"))->text(), QStringLiteral("&Sahayı Sil"));
}

TEST_F(EkranGirisiTesti, ANumberAFormulaUsesStaysANumberAndARenameShowsOnTheCanvas) {
  DizaynDeposu depo(rapor());
  depo.colEkranGirisleri << clsEkranGirisi{1000001, QStringLiteral("Katsayı"), 0, {}}
                         << clsEkranGirisi{1000002, QStringLiteral("Müdür"), 1, {}};
  depo.colFormulBasliklari << clsFormulBaslik{1000003, QStringLiteral("Net x Katsayı"), 0};
  // This detail row ties formula 1000003 to input 1000001, and it is the reason the type change
  // below is refused.
  depo.colFormulDetaylari << clsFormulDetay{1000003, 1, EkranGirisiOgesi, 1000001};
  clsSaha e;
  e.lngDizaynSahaNo = 4;
  e.bytTip = EkranGirisi;
  e.lngSahaNo = 1000001;
  // Element 4 on the canvas refers to the input by number only, which lets the later rename show
  // without the element being touched.
  depo.SahaGuncelle(e);
  int degisiklik = 0;
  frmEkranGirisi f(depo);
  // Counts the change notices: a refused save must send none and a successful one exactly one.
  f.degisti = [&] { ++degisiklik; };
  f.yukle();
  ad(f)->setText(QStringLiteral("Kat Sayısı"));
  // Name and type are changed together, so the refusal can be seen to hold back the whole save and
  // not just the type.
  tip(f)->setCurrentIndex(1);
  answers().answer(Answer::Ok);
  f.Kaydet();
  EXPECT_EQ(sonMesaj(), QStringLiteral("Bu saha formüllerde kullanılıyor. Bilgi tipi 'Sayısal' olmalıdır,değiştirilemez."));
  EXPECT_EQ(depo.colEkranGirisleri[0].txtAd, QStringLiteral("Katsayı"));
  EXPECT_EQ(depo.colEkranGirisleri[0].bytTip, 0);
  EXPECT_EQ(degisiklik, 0);

  // The new name is still in its box after the refusal; putting the type back to 0 is all the
  // second save needs.
  tip(f)->setCurrentIndex(0);
  answers().answer(Answer::Ok);
  f.Kaydet();
  EXPECT_EQ(depo.colEkranGirisleri[0].txtAd, QStringLiteral("Kat Sayısı"));
  // The caption and the tooltip are built from the input's current name when asked for.
  EXPECT_EQ(depo.SahaGoster(*depo.saha(4)).baslik, QStringLiteral("Kat Sayısı"));
  EXPECT_EQ(depo.SahaGoster(*depo.saha(4)).ipucu, QStringLiteral("Ekrandan Girilecek Bilgiler --> Kat Sayısı"));
  EXPECT_EQ(degisiklik, 1);

  // A text input may become a number at any time.
  liste(f)->setCurrentIndex(1);
  tip(f)->setCurrentIndex(0);
  answers().answer(Answer::Ok);
  f.Kaydet();
  EXPECT_EQ(depo.colEkranGirisleri[1].bytTip, 0);
}

TEST_F(EkranGirisiTesti, TemplateInputsAreShownButKeptAndUsedInputsAreNotDeleted) {
  ornek::baslik(rapor(), 2, QStringLiteral("Başka"));
  // Written to the database under design 2 and never loaded into the repository, so only a look
  // into the file can find this use of 1000003.
  ornek::saha(rapor(), 2, 1, 2, EkranGirisi, 1000003);
  DizaynDeposu depo(rapor());
  // The order matters, because the cases below choose by list index: 1 is on the canvas, 2 in a
  // formula, 3 in another design, and 4 is free.
  depo.colEkranGirisleri << clsEkranGirisi{900, QStringLiteral("Şablon"), 0, {}}
                         << clsEkranGirisi{1000001, QStringLiteral("Kanvasta"), 0, {}}
                         << clsEkranGirisi{1000002, QStringLiteral("Formülde"), 0, {}}
                         << clsEkranGirisi{1000003, QStringLiteral("Başka Raporda"), 1, {}}
                         << clsEkranGirisi{1000004, QStringLiteral("Serbest"), 1, {}};
  clsSaha e;
  e.lngDizaynSahaNo = 1;
  e.bytTip = EkranGirisi;
  e.lngSahaNo = 1000001;
  depo.SahaGuncelle(e);
  // The detail row alone counts as a use; no formula heading is set up for 1000009.
  depo.colFormulDetaylari << clsFormulDetay{1000009, 1, EkranGirisiOgesi, 1000002};
  frmEkranGirisi f(depo);
  f.yukle();
  EXPECT_EQ(liste(f)->currentText(), QStringLiteral("Şablon"));
  EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("cmdTamam"))->isEnabled());
  EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("cmdSil"))->isEnabled());
  struct Durum {
    int sira;
    QString mesaj;
  };
  for (const Durum& d : {Durum{1, QStringLiteral("Silinmek istenen saha önce rapordan çıkarılmalıdır.")},
                         Durum{2, QStringLiteral("Silinmek istenen saha önce formüllerden çıkarılmalıdır.")},
                         Durum{3, QStringLiteral("Silinmek istenen saha başka raporlarda kullanılmaktadır.")}}) {
    SCOPED_TRACE(d.sira);
    liste(f)->setCurrentIndex(d.sira);
    // The button stays enabled for an input in use; the refusal comes only when Sil() runs.
    EXPECT_TRUE(f.findChild<QPushButton*>(QStringLiteral("cmdSil"))->isEnabled());
    answers().answer(Answer::Ok);
    f.Sil();
    EXPECT_EQ(sonMesaj(), d.mesaj);
    EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Bu saha kullanılıyor,silinemez."));
  }
  // Three refusals have left all five inputs in place.
  EXPECT_EQ(depo.colEkranGirisleri.size(), 5);
  liste(f)->setCurrentIndex(4);
  answers().answer(Answer::Ok);
  f.Sil();
  EXPECT_EQ(sonMesaj(), QStringLiteral("Silme işlemi başarı ile tamamlandı."));
  EXPECT_EQ(depo.colEkranGirisleri.size(), 4);
  // The repository and the list box both go from five to four, so index 4 no longer exists.
  EXPECT_EQ(liste(f)->count(), 4);
  EXPECT_EQ(liste(f)->currentText(), QStringLiteral("Şablon"));  // no entry at the former place: the first
}

}  // namespace
