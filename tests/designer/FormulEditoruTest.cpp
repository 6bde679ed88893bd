// The formula editor: the token row and its button rule, the checks of a save, numbers given out,
// the nesting check, renames, copies and the refusals of a delete; the constant dialog.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "DizaynOrnekleri.h"
#include "DizaynOrtami.h"
#include "designer/DizaynDeposu.h"
#include "designer/ekran/frmFormulEkle.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"

namespace {

using namespace Dizayn;
namespace ornek = mvx::test::dizayn;
using mvx::ui::Answer;

// Drives the formula editor and its constant dialog the way a user would. SetUp stores a small
// field catalogue, two screen inputs and a design. A test adds its own formulas, builds a
// DizaynDeposu, then the form over it, and as a rule calls yukle() before touching the tree or the
// list. It then calls the form's own handlers and reads the outcome from the cell texts, from the
// lists in the store and from the recorded message boxes. The answer to a box is queued before the
// call that opens it.
class FormulEditoruTesti : public mvx::test::DizaynOrtami {
 protected:
  void SetUp() override {
    DizaynOrtami::SetUp();
    // Both tables are emptied so that the tree offers just the rows added below, whatever the base
    // fixture put there.
    rapor().execute(QStringLiteral("DELETE FROM TBLSAHATANIM"));
    rapor().execute(QStringLiteral("DELETE FROM TBLEKRANGIRIS"));
    struct Satir {
      const char* key;
      const char* ad;
      int no, tip;
    };
    // A key is the parent's key plus one more part, so "002-001-001" hangs under "002-001" and
    // that under "002". Branches carry the number -1, leaves a field number. The last value is 1
    // for the text field and 0 for the others.
    for (const Satir& s : {Satir{"002", "Personel", -1, 0}, Satir{"002-001", "Kimlik", -1, 0}, Satir{"002-001-001", "Adı", 1001, 1},
                           Satir{"002-002", "Tutarlar", -1, 0}, Satir{"002-002-001", "Net Ödenen", 2001, 0},
                           Satir{"002-002-002", "Brüt", 2002, 0}})
      rapor().execute(QStringLiteral("INSERT INTO TBLSAHATANIM (txtKey, txtAciklama, lngSahaNo, bytTip) VALUES (?, ?, ?, ?)"),
                      {QString::fromUtf8(s.key), QString::fromUtf8(s.ad), s.no, s.tip});
    // Screen inputs and formulas may share a number: 1000001 is also the first formula number in
    // the tests below. Only the type of a token tells the two apart.
    ornek::ekranGirisi(rapor(), 1000001, QStringLiteral("Katsayı"), 0);
    ornek::ekranGirisi(rapor(), 1000002, QStringLiteral("Müdür"), 1);
    ornek::baslik(rapor(), 1, QStringLiteral("Maaş"));
    dizaynDurumu().AktifDizaynNo = 1;
  }
  // Walks the whole tree and returns the first node with exactly this text, or nullptr, which the
  // tests read as "not offered".
  static QTreeWidgetItem* dugum(frmFormulEkle& f, const QString& ad) {
    for (QTreeWidgetItemIterator it(f.trvSahalar()); *it; ++it)
      if ((*it)->text(0) == ad) return *it;
    return nullptr;
  }
  // The name must be the object name of a button on the form, because the result of findChild is
  // used at once.
  static bool acik(frmFormulEkle& f, const char* ad) { return f.findChild<QPushButton*>(QString::fromLatin1(ad))->isEnabled(); }
  // Queues one answer for the one box a save is to show, be it the success or a refusal, and
  // returns the text of that box.
  QString kaydet(frmFormulEkle& f) {
    answers().answer(Answer::Ok);
    f.cmdTamam_Click();
    return answers().messages().back().request.text;
  }
};

// Builds "( Net Ödenen * Katsayı ) / -12,5" cell by cell and looks at the buttons on the way.
TEST_F(FormulEditoruTesti, TheTreeOffersNumberOperandsAndTheButtonsFollowTheLastCell) {
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(1);
  frmFormulEkle f(depo);
  f.yukle();
  EXPECT_EQ(dugum(f, QStringLiteral("Adı")), nullptr);    // a text field
  EXPECT_EQ(dugum(f, QStringLiteral("Müdür")), nullptr);  // a text input
  ASSERT_NE(dugum(f, QStringLiteral("Net Ödenen")), nullptr);
  EXPECT_TRUE(f.trvSahalar()->isEnabled());
  // The row holds only its leading "=" cell, so an operator would have no left operand.
  EXPECT_FALSE(acik(f, "cmdArti"));
  f.OgeEkle(AcParantez);
  // The count stays at two, the "=" cell and the parenthesis, because the node "Tutarlar" has no
  // field number.
  f.SahaEkle(dugum(f, QStringLiteral("Tutarlar")));  // a branch adds nothing
  EXPECT_EQ(f.hucreMetinleri().size(), 2);
  f.SahaEkle(dugum(f, QStringLiteral("Net Ödenen")));
  // After an operand neither a second operand nor an opening parenthesis can follow. That shuts
  // the tree, the constant and "(", and leaves the operators and, with one parenthesis open, ")".
  EXPECT_FALSE(f.trvSahalar()->isEnabled());
  EXPECT_FALSE(acik(f, "cmdSabitDeger"));
  EXPECT_FALSE(acik(f, "cmdAcParantez"));
  EXPECT_TRUE(acik(f, "cmdCarpma"));
  EXPECT_TRUE(acik(f, "cmdKapaParantez"));
  f.OgeEkle(Carpi);
  f.SahaEkle(dugum(f, QStringLiteral("Katsayı")));
  f.OgeEkle(KapaParantez);
  EXPECT_FALSE(acik(f, "cmdKapaParantez"));  // no parenthesis left open
  EXPECT_TRUE(acik(f, "cmdBolme"));
  f.OgeEkle(Bolu);
  {
    // The constant dialog is modal, so SabitEkle() returns only once it is closed. The handler
    // that fills it in has to be in place before that call.
    mvx::ui::test::ScopedModalHandler h([](QDialog& d) {
      mvx::ui::test::FormDriver s(&d);
      s.typeInto(QStringLiteral("txtdblSabit"), QStringLiteral("-12,5"));
      static_cast<frmSabitDeger&>(d).Tamam();
      return d.result();
    });
    f.SabitEkle();
  }
  EXPECT_EQ(f.hucreMetinleri(), (QStringList{" =", "(", "Net Ödenen", "*", "Katsayı", ")", "/", "-12,5"}));
  // One code per cell. The code of a field or an input ends with its number: "072001" holds field
  // 2001 and "091000001" input 1000001. A constant gives "10" alone, without its value.
  EXPECT_EQ(f.hucreKodlari(), (QStringList{"00", "05", "072001", "03", "091000001", "06", "04", "10"}));
  // Each call takes one cell off the end: the constant, then the division, so 8 cells become 6.
  f.GeriAl();
  f.GeriAl();
  EXPECT_EQ(f.hucreMetinleri().size(), 6);
}

TEST_F(FormulEditoruTesti, ARowMustEndWithAnOperandAndCloseItsParentheses) {
  DizaynDeposu depo(rapor());
  frmFormulEkle f(depo);
  f.yukle();
  f.Yeni();
  f.txtAd()->setText(QStringLiteral("Deneme"));
  f.SahaEkle(dugum(f, QStringLiteral("Net Ödenen")));
  f.OgeEkle(Carpi);
  EXPECT_EQ(kaydet(f), QStringLiteral("Formül içeriği '*' çarpma işlemi ile sonlandırılamaz!"));
  EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Geçersiz formül içeriği"));
  // Takes back the "*" and the field, so the next row starts again from the "=" cell.
  f.GeriAl();
  f.GeriAl();
  // The row becomes "( ( Brüt )". It ends acceptably, so the check of the last cell lets it
  // through and the count refuses it: two opened, one closed.
  f.OgeEkle(AcParantez);
  f.OgeEkle(AcParantez);
  f.SahaEkle(dugum(f, QStringLiteral("Brüt")));
  f.OgeEkle(KapaParantez);
  EXPECT_EQ(kaydet(f), QStringLiteral("Kapanan ve açılan parantez sayıları eşit olmalıdır!"));
  // Neither refused save may leave a header behind in the store.
  EXPECT_TRUE(depo.colFormulBasliklari.isEmpty());
}

TEST_F(FormulEditoruTesti, NewFormulasAreNumberedFromTheFirstUserNumberAndAnEmptyOneIsSaved) {
  DizaynDeposu depo(rapor());
  frmFormulEkle f(depo);
  f.yukle();
  f.Yeni();
  // The blanks around the name are dropped by the save, as the stored "Boş" shows further down.
  f.txtAd()->setText(QStringLiteral("  Boş "));
  EXPECT_EQ(kaydet(f), QStringLiteral("Kayıt işlemi başarı ile tamamlandı."));
  f.Yeni();
  f.txtAd()->setText(QStringLiteral("İkinci"));
  f.SahaEkle(dugum(f, QStringLiteral("Brüt")));
  kaydet(f);
  ASSERT_EQ(depo.colFormulBasliklari.size(), 2);
  EXPECT_EQ(depo.colFormulBasliklari[0].lngFormulNo, 1000001);
  EXPECT_EQ(depo.colFormulBasliklari[0].txtAd, QStringLiteral("Boş"));
  EXPECT_EQ(depo.colFormulBasliklari[1].lngFormulNo, 1000002);
  // The formula without tokens has a header but no detail row, so the single row belongs to the
  // second one. The leading "=" cell is not stored either: the field stands at position 1.
  ASSERT_EQ(depo.colFormulDetaylari.size(), 1);
  EXPECT_EQ(depo.colFormulDetaylari[0], (clsFormulDetay{1000002, 1, SahaOgesi, 2002}));
  EXPECT_EQ(f.cmbMevcutFormuller()->currentText(), QStringLiteral("İkinci"));
  // A name in use is refused, for a new formula as for a copy under the chosen one's name.
  f.Yeni();
  f.txtAd()->setText(QStringLiteral("Boş"));
  EXPECT_EQ(kaydet(f), QStringLiteral("Bu isimde bir formül mevcuttur.Başka bir isim veriniz."));
  f.Sil();  // "&Vazgeç"
  {
    mvx::ui::test::ScopedModalHandler h([&](QDialog& d) {
      d.findChild<QLineEdit*>(QStringLiteral("txtAd"))->setText(QStringLiteral("Boş"));
      // Queued inside the handler, before the name is confirmed, for the refusal that the copy
      // brings up.
      answers().answer(Answer::Ok);
      static_cast<frmFormulAdi&>(d).Tamam();
      return d.result();
    });
    f.Kopyala();
  }
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Bu isimde bir formül mevcuttur.Başka bir isim veriniz."));
  EXPECT_EQ(depo.colFormulBasliklari.size(), 2);
}

// The list positions used below follow the formula numbers: 0 is A, 1 is B, 2 is "Net Yarısı" and
// 3 is "Silinmiş Girişli".
TEST_F(FormulEditoruTesti, ANestedFormulaIsRefusedAndARenameShowsOnTheCanvas) {
  // Two stored formulas that name each other (an imported cycle) and one placed on the canvas.
  ornek::formul(rapor(), 1000001, QStringLiteral("A"), {{FormulOgesiTipi, 1000002}});
  ornek::formul(rapor(), 1000002, QStringLiteral("B"), {{FormulOgesiTipi, 1000001}});
  // Reads as field 2001 / 2. An operator token carries -1 in place of a number, a constant token
  // its own value.
  ornek::formul(rapor(), 1000003, QStringLiteral("Net Yarısı"), {{SahaOgesi, 2001}, {Bolu, -1}, {SabitOgesi, 2}});
  ornek::formul(rapor(), 1000004, QStringLiteral("Silinmiş Girişli"), {{EkranGirisiOgesi, 1000099}});
  ornek::saha(rapor(), 1, 1, 2, Formul, 1000003);
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(1);
  frmFormulEkle f(depo);
  f.yukle();
  f.cmbMevcutFormuller()->setCurrentIndex(1);  // B
  // Only the name of the formula directly inside is shown. Expanding it would lead from A back to
  // B without end.
  EXPECT_EQ(f.hucreMetinleri(), (QStringList{" =", "A"}));
  EXPECT_EQ(kaydet(f), QStringLiteral("İç içe formül tanımlayamazsınız!"));
  f.cmbMevcutFormuller()->setCurrentIndex(3);
  // The token keeps its cell, only without a text, so the length of the row still matches the
  // stored formula.
  EXPECT_EQ(f.hucreMetinleri(), (QStringList{" =", ""}));  // the input no longer exists
  f.cmbMevcutFormuller()->setCurrentIndex(2);
  EXPECT_EQ(f.hucreMetinleri(), (QStringList{" =", "Net Ödenen", "/", "2"}));
  f.txtAd()->setText(QStringLiteral("Net'in Yarısı"));
  EXPECT_EQ(kaydet(f), QStringLiteral("Kayıt işlemi başarı ile tamamlandı."));
  const clsSaha* e = depo.saha(1);
  ASSERT_NE(e, nullptr);
  // The element was not edited. Its caption and tooltip come from the formula it points to, so the
  // rename reaches them. The apostrophe in the new name has to survive the save.
  EXPECT_EQ(depo.SahaGoster(*e).baslik, QStringLiteral("Net'in Yarısı"));
  EXPECT_EQ(depo.SahaGoster(*e).ipucu, QStringLiteral("Formüller --> Net'in Yarısı"));
  EXPECT_EQ(depo.colFormulBasliklari[2].lngFormulNo, 1000003);  // kept at its place and number
}

TEST_F(FormulEditoruTesti, TemplateFormulasAreCopiedOnlyAndUsedFormulasAreNotDeleted) {
  // Number 900 lies below 1000001, the first number given to a user's formula, and that marks it
  // as a template.
  ornek::formul(rapor(), 900, QStringLiteral("Şablon"), {{SahaOgesi, 2001}});
  ornek::formul(rapor(), 1000001, QStringLiteral("Kanvasta"), {{SahaOgesi, 2001}});
  ornek::formul(rapor(), 1000002, QStringLiteral("Başka Raporda"), {{SahaOgesi, 2001}});
  ornek::formul(rapor(), 1000003, QStringLiteral("İçeride"), {{SahaOgesi, 2001}});
  ornek::formul(rapor(), 1000004, QStringLiteral("Dışarıda"), {{FormulOgesiTipi, 1000003}});
  ornek::saha(rapor(), 1, 1, 2, Formul, 1000001);
  ornek::baslik(rapor(), 2, QStringLiteral("Başka"));
  // Design 2 is not the one loaded, so this use can be found only in the database and not on the
  // canvas.
  ornek::saha(rapor(), 2, 1, 2, Formul, 1000002);
  DizaynDeposu depo(rapor());
  depo.DizaynYukle(1);
  frmFormulEkle f(depo);
  f.yukle();
  EXPECT_EQ(f.cmbMevcutFormuller()->currentText(), QStringLiteral("Şablon"));
  EXPECT_FALSE(acik(f, "cmdTamam"));
  EXPECT_FALSE(acik(f, "cmdSil"));
  {
    mvx::ui::test::ScopedModalHandler h([&](QDialog& d) {
      d.findChild<QLineEdit*>(QStringLiteral("txtAd"))->setText(QStringLiteral("Şablon Kopyası"));
      answers().answer(Answer::Ok);
      static_cast<frmFormulAdi&>(d).Tamam();
      return d.result();
    });
    f.Kopyala();
  }
  EXPECT_EQ(depo.colFormulBasliklari.back().txtAd, QStringLiteral("Şablon Kopyası"));
  // The highest number stored is 1000004, so the copy takes the next one. It does not continue
  // from the 900 of its template.
  EXPECT_EQ(depo.colFormulBasliklari.back().lngFormulNo, 1000005);
  struct Durum {
    int sira;
    QString mesaj;
  };
  // Each position in the list stands for one obstacle: 1 is placed on the loaded design, 2 only on
  // design 2, and 3 is a token of formula 1000004.
  for (const Durum& d : {Durum{1, QStringLiteral("Silinmek istenen formül önce rapordan çıkarılmalıdır.")},
                         Durum{2, QStringLiteral("Silinmek istenen formül başka raporlarda kullanılmaktadır,silinemez.")},
                         Durum{3, QStringLiteral("Silinmek istenen formül başka bir formülde kullanılıyor. Önce bu formülden "
                                                 "çıkarılmalıdır.")}}) {
    SCOPED_TRACE(d.sira);
    f.cmbMevcutFormuller()->setCurrentIndex(d.sira);
    answers().answer(Answer::Ok);
    f.Sil();
    EXPECT_EQ(answers().messages().back().request.text, d.mesaj);
    EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Bu formül kullanılıyor"));
  }
  // This formula contains another one but is used nowhere itself, and only being used stands in
  // the way of a delete.
  f.cmbMevcutFormuller()->setCurrentIndex(4);
  answers().answer(Answer::Ok);
  f.Sil();
  EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Silme işlemi başarı ile tamamlandı."));
  EXPECT_EQ(depo.formul(1000004), nullptr);
  // The copy stood at position 5 and moves up to 4 when the deleted entry goes.
  EXPECT_EQ(f.cmbMevcutFormuller()->currentText(), QStringLiteral("Şablon Kopyası"));  // the entry at its former place
}

TEST_F(FormulEditoruTesti, TheConstantDialogTakesANumberThatIsNotZero) {
  DizaynDeposu depo(rapor());
  frmFormulEkle f(depo);
  struct Durum {
    QString yazilan;
    bool kabul;
    double deger;
  };
  for (const Durum& d : {Durum{QStringLiteral("-12,5"), true, -12.5}, Durum{QStringLiteral("0,5"), true, 0.5},
                         Durum{QStringLiteral("0"), false, 0}, Durum{QStringLiteral("-"), false, 0}, Durum{QString(), false, 0}}) {
    SCOPED_TRACE(d.yazilan.toStdString());
    // The form is shared by the cases, so the flag of an accepted one must be cleared or the next
    // refusal would seem to be accepted.
    f.blnSabitDeger = false;
    frmSabitDeger s(f);
    s.findChild<QLineEdit*>(QStringLiteral("txtdblSabit"))->setText(d.yazilan);
    // Only a refusal shows a box, so an accepted value gets no answer queued.
    if (!d.kabul) answers().answer(Answer::Ok);
    s.Tamam();
    EXPECT_EQ(f.blnSabitDeger, d.kabul);
    if (d.kabul) {
      EXPECT_DOUBLE_EQ(f.dblSabitDeger, d.deger);
    } else {
      EXPECT_EQ(answers().messages().back().request.text, QStringLiteral("Sayısal bir değer girmelisiniz."));
    }
  }
  // Typing that reads as no number is undone.
  frmSabitDeger s(f);
  auto* kutu = s.findChild<QLineEdit*>(QStringLiteral("txtdblSabit"));
  kutu->setText(QStringLiteral("12"));
  // "12a" is no number, so the box goes back to the last text that was one, "12".
  kutu->setText(QStringLiteral("12a"));
  EXPECT_EQ(kutu->text(), QStringLiteral("12"));
}

}  // namespace
