// The new-personnel entry with its search in the other institutions' databases, and the service-
// record form by key, driven offscreen.

#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "personnel/HizmetCetveli.h"
#include "personnel/PersonelArama.h"
#include "personnel/PersonelFixture.h"
#include "personnel/PersonelKaydi.h"
#include "personnel/PersonelKodlamalari.h"
#include "personnel/ekran/Form_Hizmet_Cetveli.h"
#include "personnel/ekran/frmPersonelKayit.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/TestDriver.h"

namespace kayitekranlari_testleri {

using namespace Personel;
using mvx::grid::GridView;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using personel_test::s;
namespace db = mvx::db;
namespace H = Personel::Hizmet;

EkranHaklari haklar(const char* form, bool yazma = true) { return {true, yazma, QString::fromLatin1(form)}; }

const QString kTc = QStringLiteral("12345678901");

class KayitEkranlariTest : public personel_test::PersonelFixture {
 protected:
  void SetUp() override {
    PersonelFixture::SetUp();
    ekle(kisi(1, 1, s("AYŞE"), s("ÖZTÜRK")));
    ekle(kisi(2, 1, s("MEHMET"), s("ÇELİK")));
  }
  struct Eklenen {
    int no;
    QString ad, soyad;
  };
};

TEST_F(KayitEkranlariTest, APersonFoundInAnotherInstitutionsEarlierYearIsCopiedUnderTheNextNumber) {
  mvx::test::Fikstur(sabit()).execute(QStringLiteral("DELETE FROM Okullar"));
  for (int n : {1, 2})
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, ?)"), {n, QStringLiteral("KURUM %1").arg(n)});
  {
    const QString klasor = yol(QStringLiteral("2/2025"));
    QDir().mkpath(klasor);
    ASSERT_TRUE(kopyala(QStringLiteral("BORDRO.MDX"), klasor + QStringLiteral("/BORDRO.MDB")));
    db::Database d = db::Database::open(QStringLiteral("test_kurum2"), klasor + QStringLiteral("/BORDRO.MDB"));
    PersonelGenel k = kisi(7, 12, s("ZEYNEP"), s("KAYA"));
    k.Per_TcKimlikNo = kTc;
    k.Per_Nufus_Cinsiyet = s("Kız");
    k.Per_Baba_Adi = s("HASAN");
    {
      mvx::test::FiksturKapsami fikstur(d);
      PersonelYaz(d, k, TumSutunlar());
    }
    db::Database::close(d.connectionName());
  }
  QList<Eklenen> eklenen;
  frmPersonelKayit form(haklar("Form_Personel_Giris"), [&](int no, const QString& ad, const QString& soyad) {
    eklenen << Eklenen{no, ad, soyad};
  });
  FormDriver f(&form);
  f.click(QStringLiteral("CMD_PERSONELARAMA"));
  // A number that is no identity number is not searched.
  f.typeInto(QStringLiteral("TXT_ARANAN_TCKIMLIK_NO"), QStringLiteral("1234' OR '1"));
  answers().answer(Answer::Ok);
  f.click(QStringLiteral("CMD_ARA"));
  EXPECT_EQ(answers().messages().back().request.text, kTcKimlikHatali);

  f.typeInto(QStringLiteral("TXT_ARANAN_TCKIMLIK_NO"), kTc);
  f.key(Qt::Key_Return);  // Enter searches as the button does
  const auto& sonuc = f.get<GridView>(QStringLiteral("SPR_ARAMA")).sheet();
  ASSERT_EQ(sonuc.maxRows(), 1);
  EXPECT_EQ(sonuc.text(1, 2), QStringLiteral("KURUM 2"));
  EXPECT_EQ(sonuc.text(1, 4), QStringLiteral("ZEYNEP KAYA"));

  answers().answer(Answer::Ok);  // "... numaralı personel olarak aktarıldı."
  f.click(QStringLiteral("CMD_AKTAR"));
  ASSERT_EQ(eklenen.size(), 1);
  EXPECT_EQ(eklenen[0].no, 3);
  EXPECT_EQ(eklenen[0].ad, QStringLiteral("ZEYNEP"));
  const auto kopya = PersonelOku(bordro(), 3, durum().AktifAy);
  ASSERT_TRUE(kopya);
  EXPECT_EQ(kopya->Per_TcKimlikNo, kTc);
  EXPECT_EQ(kopya->Per_Baba_Adi, s("HASAN"));
  EXPECT_EQ(kopya->Per_Nufus_Cinsiyet, kKadin) << "the older sex caption is brought to the one the form knows";
  EXPECT_EQ(form.result(), int(QDialog::Accepted));
}

TEST_F(KayitEkranlariTest, ANewPersonNeedsNamesAndSexAndIsSavedWithAllItWasGiven) {
  QList<Eklenen> eklenen;
  frmPersonelKayit form(haklar("Form_Personel_Giris"), [&](int no, const QString& ad, const QString& soyad) {
    eklenen << Eklenen{no, ad, soyad};
  });
  FormDriver f(&form);
  // The kind a new person starts with says what it is: the permanent civil servant or teacher.
  EXPECT_EQ(f.get<QComboBox>(QStringLiteral("W_Ucretli_Personel")).currentText(),
            QStringLiteral("0-Normal (4/A Memur, Öğretmen)"));
  f.typeInto(QStringLiteral("txtPersonelAdi"), QStringLiteral("ALİ"));
  f.typeInto(QStringLiteral("txtPersonelSoyadi"), QStringLiteral("VELİ"));
  answers().answer(Answer::Ok);
  EXPECT_EQ(form.Kaydet(), 0);
  EXPECT_EQ(answers().messages().back().request.text, kCinsiyetZorunlu);
  EXPECT_EQ(sayi(bordro(), QStringLiteral("SELECT COUNT(*) FROM Personel_Genel")), 2);

  f.get<QRadioButton>(QStringLiteral("W_per_nufus_cinsiyet_erkek")).click();
  f.typeInto(QStringLiteral("W_Per_Derece"), QStringLiteral("8"));
  f.typeInto(QStringLiteral("W_Per_Kademe"), QStringLiteral("2"));
  ASSERT_EQ(form.Kaydet(), 3);
  ASSERT_EQ(eklenen.size(), 1);
  const auto k = PersonelOku(bordro(), 3, durum().AktifAy);
  ASSERT_TRUE(k);
  EXPECT_EQ(k->Per_Ad, QStringLiteral("ALİ"));
  EXPECT_EQ(k->Per_Nufus_Cinsiyet, kErkek);
  EXPECT_EQ(k->Per_Derece, 8);
  EXPECT_EQ(k->Per_Kademe, 2);
  EXPECT_EQ(k->Per_Ucretli, 0);
  EXPECT_TRUE(f.get<QLineEdit>(QStringLiteral("txtPersonelAdi")).text().isEmpty()) << "ready for the next person";
  // The form is cleared for the next person; its note says whom the save made.
  const QLabel& not_ = f.get<QLabel>(QStringLiteral("lblKayitNotu"));
  EXPECT_TRUE(not_.isVisible());
  EXPECT_EQ(not_.text(), QStringLiteral("ALİ VELİ, 3 numaralı personel olarak %1 ayına kaydedildi.")
                             .arg(Module_Ortak::AyAdiGetir(durum().AktifAy)));
  // Once the next person is typed, the note of the last one goes: it never stands beside another.
  f.typeInto(QStringLiteral("txtPersonelAdi"), QStringLiteral("HASAN"));
  EXPECT_TRUE(not_.text().isEmpty());
}

// What every box of the person's data holds, by the box's name: the text, the list entry, the tick.
QMap<QString, QString> kutular(const QWidget& form) {
  QMap<QString, QString> m;
  for (const QWidget* w : form.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->window() != &form) continue;  // not the search panel's
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
      m.insert(w->objectName(), e->text());
    else if (const auto* c = qobject_cast<const QComboBox*>(w))
      m.insert(w->objectName(), c->currentText());
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
      m.insert(w->objectName(), b->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
  }
  m.remove(QStringLiteral("txtPersonelNo"));  // the number the next save gives
  return m;
}

// Every box of the form filled and the person saved: the form emptied for the next person is the
// form as it first opened, box for box, the sex chosen for nobody; the next person saved without
// a sex is refused, not saved with the last one's.
TEST_F(KayitEkranlariTest, TheFormEmptiedForTheNextPersonHoldsNothingOfTheLast) {
  frmPersonelKayit form(haklar("Form_Personel_Giris"), {});
  FormDriver f(&form);
  const QMap<QString, QString> bos = kutular(form);
  ASSERT_EQ(bos.value(QStringLiteral("W_per_nufus_cinsiyet_kiz")), QStringLiteral("off"));
  for (QWidget* w : form.findChildren<QWidget*>()) {
    if (w->window() != &form || !w->isEnabled()) continue;
    if (auto* t = qobject_cast<mvx::ui::MaskedDateEdit*>(w)) {
      t->setDate(QDate(2020, 1, 15));
    } else if (auto* n = qobject_cast<mvx::ui::NumberEdit*>(w)) {
      n->setText(QStringLiteral("5"));
    } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly() && !qobject_cast<QComboBox*>(w->parentWidget())) {
      e->setText(QStringLiteral("7"));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      c->setCurrentIndex(c->currentIndex() == c->count() - 1 ? 1 : c->count() - 1);
    } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
      k->setChecked(true);
    }
  }
  // Married, so that the spouse's state is given too.
  f.get<QComboBox>(QStringLiteral("W_Per_Medeni")).setCurrentIndex(1);
  auto& es = f.get<QComboBox>(QStringLiteral("W_Per_Es_Durumu"));
  es.setCurrentIndex(es.count() - 1);
  for (const char* iban : {"W_Per_Sicil_Banka_Hesap_No", "W_Per_Sicil_Banka_Hesap_No_1"})
    f.get<QLineEdit>(QString::fromLatin1(iban)).setText(QStringLiteral("TR050001000123000000111111"));
  f.get<QRadioButton>(QStringLiteral("W_per_nufus_cinsiyet_erkek")).click();
  const QMap<QString, QString> dolu = kutular(form);
  // Every box typed into holds something of this person (the read-only look-ups and the lists the
  // fixture gives no entry aside); of the two sex options "Erkek" is the one on.
  QStringList ayni;
  for (auto i = bos.begin(); i != bos.end(); ++i) {
    const auto* e = f.find<QLineEdit>(i.key());
    const auto* c = f.find<QComboBox>(i.key());
    if (dolu.value(i.key()) == i.value() && !(e && e->isReadOnly()) && !(c && c->count() <= 1)) ayni << i.key();
  }
  EXPECT_EQ(ayni, QStringList{QStringLiteral("W_per_nufus_cinsiyet_kiz")}) << ayni.join(u' ').toStdString();
  ASSERT_EQ(form.Kaydet(), 3);
  EXPECT_EQ(PersonelOku(bordro(), 3, durum().AktifAy)->Per_Nufus_Cinsiyet, kErkek);
  EXPECT_EQ(kutular(form), bos);
  EXPECT_FALSE(f.get<QRadioButton>(QStringLiteral("W_per_nufus_cinsiyet_erkek")).isChecked());

  f.typeInto(QStringLiteral("txtPersonelAdi"), QStringLiteral("ZEYNEP"));
  f.typeInto(QStringLiteral("txtPersonelSoyadi"), QStringLiteral("KAYA"));
  answers().answer(Answer::Ok);
  EXPECT_EQ(form.Kaydet(), 0);
  ASSERT_FALSE(answers().messages().empty()) << "saved without the sex being chosen";
  EXPECT_EQ(answers().messages().back().request.text, kCinsiyetZorunlu);
  EXPECT_FALSE(PersonelOku(bordro(), 4, durum().AktifAy));
}

// Both IBAN boxes take an IBAN typed as it is printed, in groups of four (32 characters), whole;
// the person is saved with it in its one form.
TEST_F(KayitEkranlariTest, AnIbanTypedInItsPrintedGroupsIsTakenWholeAndStoredInItsOneForm) {
  frmPersonelKayit form(haklar("Form_Personel_Giris"), {});
  FormDriver f(&form);
  f.typeInto(QStringLiteral("txtPersonelAdi"), QStringLiteral("ALİ"));
  f.typeInto(QStringLiteral("txtPersonelSoyadi"), QStringLiteral("VELİ"));
  f.get<QRadioButton>(QStringLiteral("W_per_nufus_cinsiyet_erkek")).click();
  const QString gruplu = QStringLiteral("TR05 0001 0001 2300 0000 1111 11");
  for (const char* kutu : {"W_Per_Sicil_Banka_Hesap_No", "W_Per_Sicil_Banka_Hesap_No_1"}) {
    f.typeInto(QString::fromLatin1(kutu), gruplu.toLower());
    EXPECT_EQ(f.get<QLineEdit>(QString::fromLatin1(kutu)).text(), gruplu.toLower()) << kutu;
  }
  ASSERT_EQ(form.Kaydet(), 3);
  const auto k = PersonelOku(bordro(), 3, durum().AktifAy);
  EXPECT_EQ(k->Per_Banka_Hesap_No, QStringLiteral("TR050001000123000000111111"));
  EXPECT_EQ(k->Per_Banka_Hesap_No_1, QStringLiteral("TR050001000123000000111111"));
}

class HizmetCetveliEkraniTest : public KayitEkranlariTest {
 protected:
  void SetUp() override {
    KayitEkranlariTest::SetUp();
    qoz_ = H::QozAc(durum().donem);
    H::OgretmenKarti a;
    a.anahtar = QStringLiteral("102030");
    a.ad = s("AYŞE");
    a.soyad = s("ÖZTÜRK");
    H::HizmetSatiri h;
    h.il = s("ANKARA");
    h.gorevYeri = s("ATATÜRK İLKOKULU");
    h.baslama = QStringLiteral("01.09.2000");
    H::QozKaydet(qoz_, a, {h});
    H::OgretmenKarti b = a;
    b.anahtar = QStringLiteral("405060");
    b.ad = s("MEHMET");
    b.soyad = s("ÇELİK");
    H::QozKaydet(qoz_, b, {h});
  }
  void TearDown() override {
    db::Database::close(qoz_.connectionName());
    KayitEkranlariTest::TearDown();
  }
  db::Database qoz_;
};

TEST_F(HizmetCetveliEkraniTest, ATeacherIsFoundByKeyAndSavedUnderIt) {
  Form_Hizmet_Cetveli form(haklar("Form_Hizmet_Cetveli"), qoz_);
  FormDriver f(&form);
  f.typeInto(QStringLiteral("W_Hc_Mebsis_No"), QStringLiteral(" 102030 "));
  f.key(Qt::Key_Return);
  EXPECT_EQ(form.Kart().ad, s("AYŞE"));
  ASSERT_EQ(form.Satirlar().size(), 1);
  EXPECT_EQ(form.Satirlar().at(0).gorevYeri, s("ATATÜRK İLKOKULU"));
  EXPECT_EQ(sayi(qoz_, QStringLiteral("SELECT COUNT(*) FROM Qoz_Ogretmen")), 2) << "a lookup writes nothing";

  f.typeInto(QStringLiteral("W_Hc_Dosya_No"), QStringLiteral("D-7"));
  ASSERT_TRUE(form.KayitTus());
  const auto satirlar = H::SatirlarAnahtarla(qoz_, QStringLiteral("102030"));
  ASSERT_EQ(satirlar.size(), 1);
  EXPECT_EQ(satirlar.at(0).dosyaNo, QStringLiteral("D-7"));
}

TEST_F(HizmetCetveliEkraniTest, AnotherTeachersKeyIsNotTakenOverWithoutAskingAndAnEmptyKeyNeverSaves) {
  Form_Hizmet_Cetveli form(haklar("Form_Hizmet_Cetveli"), qoz_);
  FormDriver f(&form);
  f.typeInto(QStringLiteral("W_Hc_Mebsis_No"), QStringLiteral("102030"));
  f.key(Qt::Key_Return);
  // The key box now names MEHMET ÇELİK's card while AYŞE ÖZTÜRK's card is shown.
  f.typeInto(QStringLiteral("W_Hc_Mebsis_No"), QStringLiteral("405060"));
  answers().answer(Answer::No);
  EXPECT_FALSE(form.KayitTus());
  EXPECT_TRUE(answers().messages().back().request.text.startsWith(QStringLiteral("405060 Mebsis Numarası MEHMET ÇELİK")));
  EXPECT_EQ(H::KartAnahtarla(qoz_, QStringLiteral("405060"))->ad, s("MEHMET"));

  f.get<QLineEdit>(QStringLiteral("W_Hc_Mebsis_No")).clear();
  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.KayitTus());
  EXPECT_EQ(answers().messages().back().request.text, H::kBosAnahtar);
  EXPECT_EQ(sayi(qoz_, QStringLiteral("SELECT COUNT(*) FROM Qoz_Ogretmen")), 2);
  form.findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

}  // namespace kayitekranlari_testleri
