// Every registered screen follows the working period unless it is declared period-free: opened
// modeless on the gallery's institution, with a change made where it saves, the institution
// changed under it, it was asked about the change first and afterwards is closed or opened anew
// on the new institution. A declared period-free screen is asked nothing and stays open, and it
// says why it is free. One test per registered screen ("DonemBaglantisi.<form>").
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <gtest/gtest.h>

#include "app/kurulum/ProgramKurulumu.h"
#include "common/durum/Durum.h"
#include "common/KurumDosyalari.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "galeri/DonemBaglantisi.h"
#include "galeri/GaleriVerisi.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "shell/AyDegisimi.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"
#include "shell/anaform/MenuKomutlari.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

QSet<QWidget*> gorunenPencereler() {
  QSet<QWidget*> s;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) s.insert(w);
  return s;
}

class DonemBaglantisiTesti : public mvx::test::SablonluProgram {
 public:
  explicit DonemBaglantisiTesti(QString formAdi) : formAdi_(std::move(formAdi)) {}

  void TestBody() override {
    ProgramKurulumu::KancalariKur();
    ProgramKurulumu::EkranlariKaydet();
    sablonAylariniBosalt();
    Galeri::KurumVerisiniDoldur();
    Galeri::IkinciKurumuBirincidenKur();
    if (HasFatalFailure()) return;
    // Opened as its menu item opens it (the values the item sets on it).
    const QVariantMap ozellikler = Galeri::MenuOzellikleri(formAdi_);

    const QString neden = Ekranlar::DonemdenBagimsizNedeni(formAdi_);
    const bool bagimsiz = !neden.isEmpty();

    QMainWindow ana;
    mvx::ui::test::showActive(&ana);
    QStringList diyaloglar;  // a dialog a screen opens by itself is closed
    mvx::ui::test::ScopedModalHandler modal([&](QDialog& dlg) {
      diyaloglar << (dlg.objectName().isEmpty() ? dlg.windowTitle() : dlg.objectName());
      return int(QDialog::Rejected);
    });
    const QSet<QWidget*> once = gorunenPencereler();
    ASSERT_EQ(Kabuk::EkranAc(formAdi_, ozellikler, {true, true, formAdi_}, false, &ana), Kabuk::AcilisSonucu::Acildi);
    mvx::ui::test::processEvents();
    QPointer<QWidget> ekran;
    for (QWidget* w : gorunenPencereler())
      if (!once.contains(w) && w->objectName() == formAdi_) ekran = w;
    if (!ekran)
      for (QWidget* w : gorunenPencereler())
        if (!once.contains(w)) ekran = w;
    ASSERT_TRUE(ekran) << "no window opened";
    const size_t acilisMesaji = answers().messages().size();

    // A change where the screen saves, as typing into it makes one.
    mvx::ui::FormBehavior* davranis = mvx::ui::FormBehavior::of(ekran);
    const bool kaydeder = davranis && davranis->hasSaveHandler();
    QString soru;
    const QString baslik = ekran->windowTitle().trimmed().isEmpty() ? ekran->objectName() : ekran->windowTitle().trimmed();
    if (kaydeder) {
      davranis->markChanged();
      ASSERT_TRUE(davranis->isChanged());
      soru = davranis->saveQuestion().text;
      if (!bagimsiz) answers().answer(mvx::ui::Answer::No);
    }

    const bool degisti = Kabuk::DonemiDegistir(Kabuk::DonemDegisimi::Kurum, [] {
      genelmodule::CloseBordroDb();
      mvx::test::testDonemi().KurumNo = 2;
      mvx::test::testDonemi().KurumAdi = QStringLiteral("CUMHURİYET İLKOKULU");
      ASSERT_TRUE(genelmodule::OpenBordroDb());
    });
    mvx::ui::test::processEvents();
    EXPECT_TRUE(degisti);
    EXPECT_EQ(durum().AktifKurumNo, 2);

    QStringList sorulanlar;
    for (size_t i = acilisMesaji; i < answers().messages().size(); ++i)
      sorulanlar << answers().messages().at(i).request.text;
    if (bagimsiz) {
      EXPECT_TRUE(sorulanlar.isEmpty()) << sorulanlar.join(u'\n').toStdString();
      EXPECT_TRUE(ekran && ekran->isVisible()) << "a period-free screen stays open (" << neden.toStdString() << ")";
    } else {
      if (kaydeder) {
        // Asked about the change first, by a question that names the screen.
        ASSERT_EQ(sorulanlar.size(), 1) << sorulanlar.join(u'\n').toStdString();
        EXPECT_TRUE(sorulanlar[0].startsWith(u'"' + baslik + QStringLiteral("\" ekranında"))) << sorulanlar[0].toStdString();
        EXPECT_TRUE(sorulanlar[0].endsWith(soru)) << sorulanlar[0].toStdString();
      }
      else
        EXPECT_TRUE(sorulanlar.isEmpty()) << sorulanlar.join(u'\n').toStdString();
      EXPECT_FALSE(ekran && ekran->isVisible()) << "the screen of the first school is closed (or opened anew)";
    }
    EXPECT_EQ(answers().messages().size(), acilisMesaji + (kaydeder && !bagimsiz ? 1u : 0u))
        << "a screen opened anew on the second school opens quietly";

    for (QWidget* w : gorunenPencereler())
      if (!once.contains(w)) delete w;
    delete ekran.data();
    mvx::ui::test::processEvents();
  }

 private:
  QString formAdi_;
};

}  // namespace

namespace Galeri {

void DonemBaglantisiTestleriniKaydet() {
  // Every registered name; the registry is filled once here only to read its names.
  ProgramKurulumu::EkranlariKaydet();
  for (const QString& ad : ::Ekranlar::KayitliAdlar())
    ::testing::RegisterTest("DonemBaglantisi", ad.toUtf8().constData(), nullptr, nullptr, __FILE__, __LINE__,
                            [ad]() -> ::testing::Test* { return new DonemBaglantisiTesti(ad); });
}

}  // namespace Galeri

// Every declaration of a period-free screen names a registered screen and gives its reason.
TEST(DonemdenBagimsizEkranlar, HerBiriKayitliVeNedeniniSoyler) {
  resetDurum();
  ProgramKurulumu::EkranlariKaydet();
  for (const QString& ad : Ekranlar::DonemdenBagimsizAdlar()) {
    EXPECT_TRUE(Ekranlar::Kayitli(ad)) << ad.toStdString();
    const QString neden = Ekranlar::DonemdenBagimsizNedeni(ad);
    EXPECT_FALSE(neden.isEmpty()) << ad.toStdString();
    EXPECT_FALSE(neden.contains(u'\n')) << ad.toStdString() << ": one line";
  }
  resetDurum();
}
