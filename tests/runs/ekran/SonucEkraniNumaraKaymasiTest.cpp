// The results screen's person is who he is, not his number: another copy cancels a person while
// the screen shows Fatma Nur (4), the numbers after him move up; whatever reads her again (the
// month read anew after a refused save answered "Yes", after a save left to the other user's
// values, a step of the month) follows her to her number now, or, when she herself is gone and
// Hasan Taş holds her number, shows nobody and names her. Nothing is ever shown or written of
// the new holder of her number under her name.

#include "support/Fikstur.h"
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "../SonucVeritabani.h"
#include "bulk/SiraNumaralari.h"
#include "common/CakismaDenetimi.h"
#include "common/durum/Durum.h"
#include "common/ListeIlerleme.h"
#include "common/NumaraKusagi.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/TestDriver.h"
#include "runs/HesapSonuclari.h"
#include "runs/ekran/Form_Per_Maas_Ayrinti.h"
#include "support/BaskaKullanici.h"
#include "support/DbDump.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// The actions that read the person again.
enum class Eylem { RetEvet, Vazgecildi, AyAdimi };

class SonucEkraniNumaraKaymasi : public mvx::test::SonucVeritabani, public ::testing::WithParamInterface<Eylem> {
 protected:
  void SetUp() override {
    SonucVeritabani::SetUp();
    const struct {
      int no;
      const char *ad, *soyad;
      int derece;
    } kisiler[] = {{1, "AYŞE", "KAYA", 3}, {2, "MEHMET", "ÇELİK", 4}, {3, "ALİ", "UÇAR", 5},
                   {4, "FATMA", "NUR", 6}, {5, "HASAN", "TAŞ", 9}};
    for (const auto& k : kisiler)
      for (int ay : {2, 3}) {
        kisi(k.no, ay, 0, {{"Per_Ad", k.ad}, {"Per_Soyad", k.soyad}, {"Per_Gorev", "Öğretmen"},
                           {"Per_Derece", k.derece}, {"Per_Kademe", 1}});
        sonuc(k.no, ay, {{"Per_Tutar", 1000.0 * k.no + ay}, {"Per_GelirlerToplami", 1000.0 * k.no + ay},
                         {"Per_Net", 1000.0 * k.no + ay}});
      }
  }
  std::unique_ptr<Form_Per_Maas_Ayrinti> ac() {
    Form_Per_Maas_Ayrinti::Istek i;
    i.perNo = 4;
    i.perAdiSoyadi = QStringLiteral("FATMA NUR");
    i.formAdi = QStringLiteral("Form_Maas_Hesabi");
    i.hesapAyi = 3;
    return std::make_unique<Form_Per_Maas_Ayrinti>(EkranHaklari{true, true, {}}, i);
  }
  // Another copy on the program folder cancels person `no`: the persons after him move up.
  void baskasiIptalEder(qint32 no) const {
    mvx::test::BaskaKullanici baska(bordro());
    Donem d = durum().donem;
    d.BordroDb = baska.db();
    mvx::liste::KayitliIlerleme ilerleme;
    Toplu::PersonelleriIptalEt(d, {{no}, {1, 2, 3, 4, 5}, {}, {}, Numaralama::AyYukle(baska.db(), 3)}, ilerleme);
  }
  // The box of the result column `sutun`.
  static mvx::ui::NumberEdit& tutarKutusu(QWidget& f, const char* sutun) {
    for (auto* k : f.findChildren<mvx::ui::NumberEdit*>())
      if (k->property("sutun").toString().trimmed() == QLatin1String(sutun)) return *k;
    ADD_FAILURE() << sutun;
    return *f.findChild<mvx::ui::NumberEdit*>();
  }
  static QString etiket(QWidget& f) { return f.findChild<QLabel*>("LblPerAdiSoyadi")->text(); }
  QVariant kisininDegeri(const char* sutun, int no, const char* tablo = "Personel_Genel") const {
    return deger(QStringLiteral("SELECT %1 FROM %2 WHERE Per_Sira_No = ? AND Per_Ay = 3").arg(QLatin1String(sutun), QLatin1String(tablo)),
                 {no});
  }
  // The action under test, with the cancellation of `iptal` by the other copy in its right place;
  // `gitti`: the message naming the person gone is answered after its own questions.
  void eylem(Form_Per_Maas_Ayrinti& f, FormDriver& d, qint32 iptal, bool gitti = false) {
    switch (GetParam()) {
      case Eylem::RetEvet:
        // The save after the cancellation is refused (the row at 4 is not hers); "Yes" reads anew.
        f.GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
        d.typeInto("W_Per_Derece", "7");
        baskasiIptalEder(iptal);
        answers().answer(Answer::Yes);
        if (gitti) answers().answer(Answer::Ok);
        EXPECT_FALSE(f.Cmd_Save_Gelir_Click());
        break;
      case Eylem::Vazgecildi: {
        // Another user changed her grade; the question is left with "No" (the stored values are
        // read anew) while a third copy cancels.
        {
          mvx::test::BaskaKullanici baska(bordro());
          mvx::test::Fikstur(baska.db()).execute(QStringLiteral("UPDATE Personel_Genel SET Per_Derece = 8 WHERE Per_Sira_No = 4 AND Per_Ay = 3"));
        }
        f.GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
        d.typeInto("W_Per_Derece", "7");
        answers().answer(Answer::No, [this, iptal] { baskasiIptalEder(iptal); });
        if (gitti) answers().answer(Answer::Ok);
        EXPECT_FALSE(f.Cmd_Save_Gelir_Click());
        ASSERT_EQ(answers().messages().size(), gitti ? 2u : 1u);
        EXPECT_EQ(answers().messages().front().request.text, Cakisma::kSoru);
        break;
      }
      case Eylem::AyAdimi:
        baskasiIptalEder(iptal);
        if (gitti) answers().answer(Answer::Ok);
        f.Cmd_On_Ay_Click();
        EXPECT_EQ(f.GosterilenAy(), 2);
        break;
    }
  }
};

class SonucEkraniNumaraKaymasiHesap : public SonucEkraniNumaraKaymasi {
};

TEST_P(SonucEkraniNumaraKaymasi, AfterAnActionTheScreenFollowsItsPersonAndTheNextSaveIsHers) {
  auto f = ac();
  FormDriver d(f.get());
  ASSERT_EQ(f->PerNo(), 4);
  ASSERT_TRUE(etiket(*f).startsWith("4-FATMA NUR")) << etiket(*f).toStdString();
  eylem(*f, d, 2);
  const int ay = f->GosterilenAy();
  EXPECT_EQ(f->PerNo(), 3);
  EXPECT_TRUE(etiket(*f).startsWith("3-FATMA NUR")) << etiket(*f).toStdString();
  EXPECT_EQ(tutarKutusu(*f, "Per_Tutar").amount(), Para(4000 + ay)) << "her result, not Hasan Taş's";
  f->GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
  EXPECT_EQ(f->findChild<QLineEdit*>("W_Per_Derece")->text(), GetParam() == Eylem::Vazgecildi ? "8" : "6");
  if (GetParam() == Eylem::AyAdimi) {
    f->Cmd_Son_Ay_Click();
    ASSERT_EQ(f->GosterilenAy(), 3);
    EXPECT_EQ(f->PerNo(), 3);
  }
  EXPECT_EQ(answers().messages().size(), GetParam() == Eylem::AyAdimi ? 0u : 1u);

  // The next save writes her corrections and her grade onto her; Hasan Taş (4 now) keeps his.
  answers().clear();
  f->GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
  FormDriver(f.get()).typeInto("W_Per_Derece", "5");
  tutarKutusu(*f, "Per_Tutar").setText("4321,00");
  answers().answer(Answer::Ok);  // the note of what the save stored
  EXPECT_TRUE(f->Cmd_Save_Click());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith("Düzeltmeler kaydedildi."));
  EXPECT_EQ(kisininDegeri("Per_Ad", 3).toString().trimmed(), "FATMA");
  EXPECT_EQ(kisininDegeri("Per_Derece", 3).toInt(), 5);
  EXPECT_EQ(kisininDegeri("Per_Tutar", 3, "Personel_Aylik_Hesap").toDouble(), 4321.0);
  EXPECT_EQ(kisininDegeri("Per_Ad", 4).toString().trimmed(), "HASAN");
  EXPECT_EQ(kisininDegeri("Per_Derece", 4).toInt(), 9);
  EXPECT_EQ(kisininDegeri("Per_Tutar", 4, "Personel_Aylik_Hesap").toDouble(), 5003.0);
  EXPECT_FALSE(HesapSonuclari::DuzeltilmisMi(durum().donem, "Personel_Aylik_Hesap", 4, 3));
  EXPECT_TRUE(HesapSonuclari::DuzeltilmisMi(durum().donem, "Personel_Aylik_Hesap", 3, 3));
}

// She herself is cancelled: Hasan Taş holds her number 4 now. The action that reads her again
// shows nobody and names her; nothing of his is shown, and neither a save nor a calculation
// touches anything.
TEST_P(SonucEkraniNumaraKaymasi, AfterAnActionAPersonWhoIsGoneIsShownAsNobodyAndNamed) {
  auto f = ac();
  FormDriver d(f.get());
  ASSERT_EQ(f->PerNo(), 4);
  eylem(*f, d, 4, true);
  EXPECT_EQ(f->PerNo(), 0);
  EXPECT_EQ(etiket(*f), "");
  ASSERT_FALSE(answers().messages().empty());
  const QString mesaj = answers().messages().back().request.text;
  EXPECT_TRUE(mesaj.contains("4 - FATMA NUR: bu ayda artık kayıtlı değil; 4 numara şimdi HASAN TAŞ personelinin"))
      << mesaj.toStdString();
  EXPECT_TRUE(mesaj.contains("Ekranda hiçbir personel gösterilmiyor")) << mesaj.toStdString();
  EXPECT_TRUE(tutarKutusu(*f, "Per_Tutar").text().isEmpty()) << "nothing of Hasan Taş's";
  f->GorunumSec(Form_Per_Maas_Ayrinti::Gorunum::MemurBilgileri);
  EXPECT_TRUE(f->findChild<QLineEdit*>("W_Per_Derece")->text().isEmpty());

  answers().clear();
  if (GetParam() == Eylem::AyAdimi) {
    // Back in the calculation month she is not there either.
    answers().answer(Answer::Ok);
    f->Cmd_Son_Ay_Click();
    EXPECT_EQ(f->PerNo(), 0);
    answers().clear();
  }
  const QString once = mvx::test::veritabaniDokumu(bordro());
  tutarKutusu(*f, "Per_Tutar").setText("4321,00");
  EXPECT_FALSE(f->Cmd_Save_Click());
  EXPECT_FALSE(f->Cmd_Save_Gelir_Click());
  f->Cmd_Hesap_Click();
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), once);
  EXPECT_TRUE(answers().messages().empty());
  f->findChild<mvx::ui::FormBehavior*>()->setChanged(false);
}

// "Hesapla (F4)" after the cancellation of Mehmet Çelik (2): the number calculated is Fatma Nur's,
// 3 now; Hasan Taş's result at 4 (corrected by hand) is neither replaced nor asked about.
TEST_F(SonucEkraniNumaraKaymasiHesap, TheRecalculationFollowsThePersonNeverTheNewHolderOfHerNumber) {
  auto f = ac();
  FormDriver d(f.get());
  ASSERT_EQ(f->PerNo(), 4);
  baskasiIptalEder(2);
  mvx::test::Fikstur(bordro()).execute(QStringLiteral("UPDATE Personel_Aylik_Hesap SET Per_Tutar = 1 WHERE Per_Sira_No = 4 AND Per_Ay = 3"));
  f->Cmd_Hesap_Click();
  EXPECT_EQ(f->PerNo(), 3);
  EXPECT_TRUE(etiket(*f).startsWith("3-FATMA NUR")) << etiket(*f).toStdString();
  EXPECT_EQ(kisininDegeri("Per_Tutar", 4, "Personel_Aylik_Hesap").toDouble(), 1.0);
  EXPECT_NE(kisininDegeri("Per_Tutar", 3, "Personel_Aylik_Hesap").toDouble(), 4003.0) << "she was calculated";
  for (const auto& m : answers().messages())
    EXPECT_FALSE(m.request.text.contains("4 nolu")) << m.request.text.toStdString();
  answers().clear();
}

INSTANTIATE_TEST_SUITE_P(Eylemler, SonucEkraniNumaraKaymasi,
                         ::testing::Values(Eylem::RetEvet, Eylem::Vazgecildi, Eylem::AyAdimi), [](const auto& i) {
                           switch (i.param) {
                             case Eylem::RetEvet: return std::string("ARefusedSaveAnsweredYes");
                             case Eylem::Vazgecildi: return std::string("ASaveLeftToTheOtherUser");
                             case Eylem::AyAdimi: return std::string("AMonthStep");
                           }
                           return std::string();
                         });

}  // namespace
