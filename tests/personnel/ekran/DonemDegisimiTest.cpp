// A change of institution or of user while the personnel form and a list of the month are open:
// each open screen is asked about its unsaved changes first (Cancel keeps the period), a Yes saves
// into the institution the screen shows, and afterwards the screens show the institution in force
// (opened anew) or, after another user's login, are closed. A save never writes one institution's
// person over another institution's person of the same number.

#include <gtest/gtest.h>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "PersonelEkranHaklari.h"
#include "common/durum/Durum.h"
#include "common/ListeMotoru.h"
#include "common/ekran/ListeFormu.h"
#include "common/ekran/VeritabaniAcma.h"
#include "common/VeritabaniAc.h"
#include "personnel/PersonelFixture.h"
#include "personnel/PersonelKodlamalari.h"
#include "personnel/ekran/Form_Personel_Giris.h"
#include "personnel/ekran/PersonelEkranlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/TestDriver.h"
#include "shell/AyDegisimi.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"
#include "support/TestDonemi.h"

namespace donemdegisimi_testleri {

using namespace Personel;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using personel_test::s;

// A list of the month's persons (number and name), on the common list form.
class KisiListesi : public mvx::liste::ListeMotoru {
 public:
  KisiListesi() : ListeMotoru(QStringLiteral("frmKisiListesi"), 3) {}
  const Donem& donem() const override { return durum().donem; }
  std::optional<int> kisiSutunu() const override { return 1; }
  void personelleriOku() override {
    auto& p = personel();
    p.setMaxRows(0);
    p.setMaxCols(3);
    for (mvx::db::Cursor c = durum().BordroDb.query(
             QStringLiteral("SELECT Per_Sira_No, Per_Ad FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
             {durum().AktifAy});
         c.next();) {
      const int r = secim().satirEkle();
      p.setTexts(r, 1, {c.value(0).toString(), c.value(1).toString()});
    }
  }
  std::unique_ptr<rpt::Report> raporOlustur(mvx::liste::ListeIlerleme&) override { return nullptr; }
};

class KisiListesiFormu : public mvx::liste::ListeFormu {
 public:
  explicit KisiListesiFormu(std::unique_ptr<KisiListesi> motor, QWidget* sahip)
      : ListeFormu(*motor, QStringLiteral("KİŞİ LİSTESİ"), sahip), motor_(std::move(motor)) {
    setObjectName(QStringLiteral("frmKisiListesi"));
  }
  QString ilkAd() const { return motor_->personel().maxRows() > 0 ? motor_->personel().text(1, 2) : QString(); }

 private:
  std::unique_ptr<KisiListesi> motor_;
};

using personel_test::haklar;

class DonemDegisimiTest : public personel_test::PersonelFixture {
 protected:
  void SetUp() override {
    PersonelFixture::SetUp();
    // Person 1 of institution 1 is AYŞE; person 1 of institution 2 is MEHMET.
    ekle(erkek(s("AYŞE"), s("ÖZTÜRK")));
    ASSERT_TRUE(QDir().mkpath(yol(QStringLiteral("2/%1").arg(durum().CalismaYili))));
    ASSERT_TRUE(bordroKopyala(yol(QStringLiteral("2/%1/BORDRO.MDB").arg(durum().CalismaYili))));
    kurumaGec(2, QStringLiteral("İKİNCİ OKUL"));
    ekle(erkek(s("MEHMET"), s("ÇELİK")));
    kurumaGec(1, QStringLiteral("BİRİNCİ OKUL"));

    PersonelEkranlari::Kaydet();
    Ekranlar::Kaydet(QStringLiteral("frmKisiListesi"), [](const EkranIstegi& istek) -> QWidget* {
      return new KisiListesiFormu(std::make_unique<KisiListesi>(), istek.sahip);
    });
  }
  void TearDown() override {
    Ekranlar::KayitlariTemizle();
    PersonelFixture::TearDown();
  }

  // Person 1 of month 1.
  static PersonelGenel erkek(const QString& ad, const QString& soyad) {
    PersonelGenel k = kisi(1, 1, ad, soyad);
    k.Per_Nufus_Cinsiyet = kErkek;
    return k;
  }
  // Puts institution `no` in force, as the institution selection does.
  static void kurumaGec(int no, const QString& ad) {
    genelmodule::CloseBordroDb();
    mvx::test::testDonemi().KurumNo = no;
    mvx::test::testDonemi().KurumAdi = ad;
    ASSERT_TRUE(genelmodule::OpenBordroDb());
  }
  // The father's name of person 1 in month 1 of institution `kurum`, read from its own file.
  QString baba(int kurum) const {
    const mvx::db::Database db = mvx::db::Database::open(
        QStringLiteral("kontrol"), yol(QStringLiteral("%1/%2/BORDRO.MDB").arg(kurum).arg(durum().CalismaYili)));
    const QString sonuc =
        db.lookup(QStringLiteral("SELECT Per_Baba_Adi FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = 1"))
            .toString();
    mvx::db::Database::close(QStringLiteral("kontrol"));
    return sonuc;
  }

  void ekranlariAc() {
    ASSERT_EQ(Kabuk::EkranAc(QStringLiteral("Form_Personel_Giris"), {}, haklar(), false, &anaPencere_),
              Kabuk::AcilisSonucu::Acildi);
    ASSERT_EQ(Kabuk::EkranAc(QStringLiteral("frmKisiListesi"), {}, haklar(), false, &anaPencere_),
              Kabuk::AcilisSonucu::Acildi);
  }
  Form_Personel_Giris* form() const { return anaPencere_.findChild<Form_Personel_Giris*>(); }
  KisiListesiFormu* liste() const { return anaPencere_.findChild<KisiListesiFormu*>(); }
  QString gosterilenBaba() const {
    return form()->findChild<QLineEdit*>(QStringLiteral("W_Per_Nufus_Baba_Adi"))->text();
  }

  QWidget anaPencere_;
};

TEST_F(DonemDegisimiTest, AnInstitutionChangeAsksFirstAndNeverSavesIntoTheOtherInstitution) {
  const auto kurumDegistir = [] {
    return Kabuk::DonemiDegistir(Kabuk::DonemDegisimi::Kurum, [] { kurumaGec(2, QStringLiteral("İKİNCİ OKUL")); });
  };
  ekranlariAc();
  ASSERT_TRUE(form());
  ASSERT_TRUE(liste());
  ASSERT_EQ(form()->AktifPersonelNo(), 1);
  EXPECT_EQ(liste()->ilkAd(), QStringLiteral("AYŞE"));
  FormDriver(form()).typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));

  // Cancel: the institution stays, and so do the screens and the typed name.
  answers().answer(Answer::Cancel).answer(Answer::Ok);
  EXPECT_FALSE(kurumDegistir());
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_TRUE(answers().messages().front().request.text.endsWith(QStringLiteral("Değişen Bilgileri Kaydedeyim mi?")));
  EXPECT_TRUE(answers().messages().back().request.text.startsWith(QStringLiteral("Kurum değiştirilmedi")));
  EXPECT_EQ(durum().AktifKurumNo, 1);
  EXPECT_EQ(gosterilenBaba(), QStringLiteral("HASAN"));

  // Yes: saved into institution 1, then both screens are opened anew on institution 2.
  answers().answer(Answer::Yes);
  QPointer<Form_Personel_Giris> eskiForm = form();
  QPointer<KisiListesiFormu> eskiListe = liste();
  EXPECT_TRUE(kurumDegistir());
  mvx::ui::test::processEvents();
  EXPECT_EQ(durum().AktifKurumNo, 2);
  EXPECT_EQ(baba(1), QStringLiteral("HASAN")) << "saved into the institution shown";
  EXPECT_EQ(baba(2), QString()) << "never into the other institution";
  EXPECT_TRUE(eskiForm.isNull());
  EXPECT_TRUE(eskiListe.isNull());
  ASSERT_TRUE(form());
  ASSERT_TRUE(liste());
  EXPECT_EQ(liste()->ilkAd(), QStringLiteral("MEHMET"));
  ASSERT_EQ(form()->AktifPersonelNo(), 1);
  EXPECT_EQ(gosterilenBaba(), QString()) << "institution 2's person, as stored";
  EXPECT_FALSE(form()->DegisimVar());

  // A save now goes into institution 2's person, without a question about another user.
  FormDriver(form()).typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("KEMAL"));
  ASSERT_TRUE(form()->PersonelKayit());
  EXPECT_EQ(baba(2), QStringLiteral("KEMAL"));
  EXPECT_EQ(baba(1), QStringLiteral("HASAN"));
  EXPECT_EQ(answers().messages().size(), 3u);
}

// "Kurum Değiştir" that ends on the same institution opens the screens anew as they were: the
// personnel form on the person it showed (3, not the list's first), the list where it was moved to.
// The screens are windows of their own for the window system (none is kept over the main window,
// nor minimised with it), yet owned by it.
TEST_F(DonemDegisimiTest, AScreenOpenedAnewOnTheSameInstitutionIsAsItWas) {
  ekle(kisi(2, 1, s("ALİ"), s("KAYA")));
  ekle(kisi(3, 1, s("VELİ"), s("ÖZ")));
  ekranlariAc();
  ASSERT_TRUE(form());
  ASSERT_TRUE(liste());
  auto* izgara = form()->findChild<mvx::grid::GridView*>(QStringLiteral("vspPersonel"));
  ASSERT_TRUE(izgara);
  ASSERT_TRUE(izgara->setActiveCell(3, 1));
  form()->PERSONEL_GOSTER();
  ASSERT_EQ(form()->AktifPersonelNo(), 3);
  liste()->showNormal();
  liste()->setGeometry(QRect(123, 145, 640, 420));
  mvx::ui::test::processEvents();
  const QRect yer = liste()->geometry();
  for (QWidget* ekran : {static_cast<QWidget*>(form()), static_cast<QWidget*>(liste())}) {
    EXPECT_EQ(ekran->parentWidget(), &anaPencere_);
    ASSERT_TRUE(ekran->windowHandle());
    EXPECT_EQ(ekran->windowHandle()->transientParent(), nullptr) << ekran->objectName().toStdString();
  }

  QPointer<Form_Personel_Giris> eskiForm = form();
  EXPECT_FALSE(Kabuk::DonemiDegistir(Kabuk::DonemDegisimi::Kurum, [] { kurumaGec(1, QStringLiteral("BİRİNCİ OKUL")); }));
  mvx::ui::test::processEvents();
  EXPECT_TRUE(eskiForm.isNull()) << "opened anew";
  ASSERT_TRUE(form());
  ASSERT_TRUE(liste());
  EXPECT_EQ(form()->AktifPersonelNo(), 3);
  EXPECT_EQ(form()->AktifPersonelAdi(), QStringLiteral("VELİ"));
  EXPECT_EQ(liste()->geometry(), yer);
  EXPECT_EQ(form()->windowHandle()->transientParent(), nullptr);

  // Another institution: its own first person, never the number 3 of the one left.
  EXPECT_TRUE(Kabuk::DonemiDegistir(Kabuk::DonemDegisimi::Kurum, [] { kurumaGec(2, QStringLiteral("İKİNCİ OKUL")); }));
  mvx::ui::test::processEvents();
  ASSERT_TRUE(form());
  EXPECT_EQ(form()->AktifPersonelNo(), 1);
  EXPECT_EQ(form()->AktifPersonelAdi(), QStringLiteral("MEHMET"));
}

TEST_F(DonemDegisimiTest, AUserChangeAsksEveryOpenScreenAndClosesThem) {
  durum().AktifKullanici = QStringLiteral("nuvex");
  const auto kullaniciDegistir = [] {
    return Kabuk::DonemiDegistir(Kabuk::DonemDegisimi::Kullanici,
                                 [] { durum().AktifKullanici = QStringLiteral("ayse"); });
  };
  ekranlariAc();
  ASSERT_TRUE(form());
  FormDriver(form()).typeInto(QStringLiteral("W_Per_Nufus_Baba_Adi"), QStringLiteral("HASAN"));

  answers().answer(Answer::Cancel).answer(Answer::Ok);
  EXPECT_FALSE(kullaniciDegistir());
  EXPECT_EQ(durum().AktifKullanici, QStringLiteral("nuvex"));
  EXPECT_EQ(gosterilenBaba(), QStringLiteral("HASAN"));

  // No: the edits are dropped, and the screens holding the rights of the earlier user close.
  answers().answer(Answer::No);
  EXPECT_TRUE(kullaniciDegistir());
  mvx::ui::test::processEvents();
  EXPECT_EQ(answers().messages().size(), 3u);
  EXPECT_EQ(durum().AktifKullanici, QStringLiteral("ayse"));
  EXPECT_EQ(baba(1), QString());
  EXPECT_FALSE(form() && form()->isVisible());
  EXPECT_FALSE(liste() && liste()->isVisible());
}

}  // namespace donemdegisimi_testleri
