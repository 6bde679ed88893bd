// The constants editor driven offscreen: reading and saving a month through the field table,
// the write right, the delete, the copies to months and institutions with their reports, the
// "." rule of amounts, the exit question, the month menu and the approvals through a month change
// made in the main window.

#include "support/SabitFiksturu.h"
#include "support/Fikstur.h"
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "constants/DevredilenTutarlar.h"
#include "constants/SabitBilgileri.h"
#include "constants/SabitKurumAktar.h"
#include "constants/SabitTablolari.h"
#include "constants/ekran/Form_Sabit.h"
#include "constants/ekran/SabitEkranAlanlari.h"
#include "constants/ekran/SabitEkranlari.h"
#include "constants/izgara/OnayBaslik.h"
#include "constants/izgara/AylikIzgaralar.h"
#include "platform/db/Schema.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/TestDriver.h"
#include "common/DonemKancalari.h"
#include "support/DbDump.h"
#include "shell/EkranAcici.h"
#include "support/AyDegisimiSurucusu.h"
#include "support/IzgaraSurucusu.h"
#include "constants/SabitTablolari.h"
#include "support/SablonluProgram.h"
#include "support/TestDonemi.h"

namespace {

using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
namespace db = mvx::db;

EkranHaklari haklar(bool yazma) { return {true, yazma, QStringLiteral("Form_Sabit")}; }

class FormSabitTest : public mvx::test::SablonluProgram {
 protected:
  void SetUp() override {
    SablonluProgram::SetUp();
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("DELETE FROM Okullar"));
    for (int k = 1; k <= 3; ++k)
      mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi) VALUES (?, ?)"),
                      {k, QStringLiteral("KURUM %1").arg(k)});
    mvx::test::testDonemi().KurumAdi = QStringLiteral("KURUM 1");
    // Month 1 with values in columns the screen does not show.
    Sabitler::SabitBilgileri k = Sabitler::SabitBilgileriOku(bordro(), 1).value_or(Sabitler::SabitBilgileri{});
    k.Sb_Ay = 1;
    k.Sb_Saymanlik_Adi = QStringLiteral("MERKEZ SAYMANLIĞI");
    k.Sb_Ay_Onay = true;
    k.Sb_EkDersUcreti1 = Para::fromDoubleBankers(12.5);
    k.Sb_Otomatik_Kidem_Terfisi = true;
    mvx::test::SabitSatiriYaz(bordro(), k, Sabitler::TumSutunlar());
  }

  Sabitler::SabitBilgileri satir(int ay) const { return Sabitler::SabitBilgileriOku(bordro(), ay).value(); }

  // Types into a field and leaves it, as a user does.
  static void yaz(FormDriver& f, const char* ad, const QString& metin) {
    f.typeInto(QString::fromUtf8(ad), metin);
    f.key(Qt::Key_Tab);
  }

  static bool mesajVar(const mvx::ui::ScriptedAnswerer& a, const QString& parca) {
    for (const auto& m : a.messages())
      if (m.request.text.contains(parca)) return true;
    return false;
  }
};

// Every field of the field table has its control, those of the panels included (the premium
// rates "2014 VE ÖNCESİ" once had no frame to stand in and were neither shown nor saved).
TEST_F(FormSabitTest, EveryFieldOfTheTableHasItsControl) {
  Form_Sabit form(haklar(true));
  for (const SabitEkran::Alan& a : SabitEkran::Alanlar())
    EXPECT_NE(form.findChild<QWidget*>(QString::fromUtf8(a.kontrol)), nullptr) << a.kontrol;
}

// A coefficient typed after a click into its box replaces the stored one: the click selects the
// text as Enter and Tab do (typing "1,234567" once landed in front of "1,012556").
TEST_F(FormSabitTest, ACoefficientTypedAfterAClickReplacesTheOldOne) {
  Sabitler::SabitBilgileri k = satir(1);
  k.Sb_Maas_Katsayisi = 1.012556;
  k.Sb_Taban_Aylik_Katsayi = 15.848415;
  mvx::test::SabitSatiriYaz(bordro(), k, Sabitler::TumSutunlar());
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  form.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
  mvx::ui::test::processEvents();
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("w_maas_katsayisi")).text(), QStringLiteral("1,012556"));
  struct Giris {
    const char* kutu;
    QString yazilan;
    QString gorunen;
  } girisler[] = {
      {"w_maas_katsayisi", QStringLiteral("1,234567"), QStringLiteral("1,234567")},
      {"w_taban_aylik_katsayi", QStringLiteral("0,5"), QStringLiteral("0,500000")},
      {"w_taban_aylik_gosterge", QStringLiteral("1500"), QStringLiteral("1500")},
  };
  for (const Giris& g : girisler) {
    f.click(QString::fromUtf8(g.kutu));
    f.type(g.yazilan);
    f.key(Qt::Key_Tab);
    EXPECT_EQ(f.get<QLineEdit>(QString::fromUtf8(g.kutu)).text(), g.gorunen) << g.kutu;
  }
  answers().answer(Answer::Ok);  // the recalculation note of the save
  f.click(QStringLiteral("Command2"));
  EXPECT_DOUBLE_EQ(satir(1).Sb_Maas_Katsayisi, 1.234567);
  EXPECT_DOUBLE_EQ(satir(1).Sb_Taban_Aylik_Katsayi, 0.5);
}

TEST_F(FormSabitTest, TypedCoefficientsAreSavedAndColumnsTheScreenDoesNotShowStayAsTheyWere) {
  const Sabitler::SabitBilgileri once = satir(1);
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  yaz(f, "w_maas_katsayisi", QStringLiteral("0,354507"));
  yaz(f, "w_taban_aylik_katsayi", QStringLiteral("4,662060"));
  yaz(f, "w_taban_aylik_gosterge", QStringLiteral("1500"));
  yaz(f, "w_ita_adi", QStringLiteral("AYŞE YILMAZ"));
  yaz(f, "W_OKUL_ADI", QStringLiteral("YENİ KURUM"));
  yaz(f, "txtMebsisNo", QStringLiteral("758123"));
  EXPECT_TRUE(form.degisti());
  answers().answer(Answer::Ok);  // the reminder to run the month's calculations again
  f.key(Qt::Key_F2);
  EXPECT_FALSE(form.degisti());
  ASSERT_TRUE(mesajVar(answers(), QStringLiteral("OCAK ayı için yapılan hesaplamaları")));

  const Sabitler::SabitBilgileri sonra = satir(1);
  EXPECT_DOUBLE_EQ(sonra.Sb_Maas_Katsayisi, 0.354507);
  EXPECT_DOUBLE_EQ(sonra.Sb_Taban_Aylik_Katsayi, 4.66206);
  EXPECT_EQ(sonra.Sb_Taban_Aylik_Gosterge, Para(1500));
  EXPECT_EQ(sonra.Sb_Ita_Adi_Soyadi, QStringLiteral("AYŞE YILMAZ"));
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT OkulAdi FROM Okullar WHERE OkulNo = 1")).toString(),
            QStringLiteral("YENİ KURUM"));
  EXPECT_EQ(durum().AktifKurumAdi, QStringLiteral("YENİ KURUM"));
  EXPECT_EQ(sabit().lookup(QStringLiteral("SELECT OkulMebsisNo FROM Okullar WHERE OkulNo = 1")).toString(),
            QStringLiteral("758123"));

  QStringList yazilan = SabitEkran::KaydedilenSutunlar();
  yazilan << QStringLiteral("SB_ONAY1") << QStringLiteral("SB_ONAY2") << QStringLiteral("SB_ONAY3")
          << QStringLiteral("SB_ONAY4") << QStringLiteral("SB_ONAY5") << QStringLiteral("SB_BASLIK")
          << QStringLiteral("Sb_SendikaYardimiAylari") << QStringLiteral("Sb_Kefalet_Hesabi");
  for (const Sabitler::SabitAlani& a : Sabitler::SabitAlanlari()) {
    if (yazilan.contains(a.column.toString(), Qt::CaseInsensitive)) continue;
    EXPECT_EQ(Sabitler::AlanDegeri(sonra, a), Sabitler::AlanDegeri(once, a)) << a.column.toString().toStdString();
  }

  // Reopened, the screen shows what was saved.
  Form_Sabit tekrar(haklar(true));
  FormDriver t(&tekrar);
  EXPECT_EQ(t.get<mvx::ui::NumberEdit>(QStringLiteral("w_maas_katsayisi")).value(), 0.354507);
  EXPECT_EQ(t.get<QLineEdit>(QStringLiteral("w_taban_aylik_gosterge")).text(), QStringLiteral("1500"));
  EXPECT_FALSE(tekrar.degisti());
}

TEST_F(FormSabitTest, WithoutTheWriteRightNothingIsStored) {
  const QString once = mvx::test::veritabaniDokumu(bordro());
  Form_Sabit form(haklar(false));
  FormDriver f(&form);
  yaz(f, "w_maas_katsayisi", QStringLiteral("0,5"));
  answers().answer(Answer::Ok);
  f.key(Qt::Key_F2);
  ASSERT_FALSE(answers().messages().empty());
  EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kWriteRefusalText);
  EXPECT_EQ(answers().messages().back().request.title, QStringLiteral("Mavrolix"));

  // A grid cell typed over without the right goes back to its stored value.
  auto& grid = f.get<mvx::grid::GridView>(QStringLiteral("SpGelirVergisi"));
  const QString hucre = grid.sheet().text(1, 3);
  grid.setFocus();
  grid.setActiveCell(1, 3);
  answers().answer(Answer::Ok);
  mvx::ui::test::typeText(&grid, QStringLiteral("99"));
  mvx::ui::test::sendKey(&grid, Qt::Key_Return);
  EXPECT_EQ(grid.sheet().text(1, 3), hucre);

  // Nor do the delete and the copies change anything.
  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.SabitBilgileriIptalEt());
  form.DigerAylaraAc();
  f.get<QCheckBox>(QStringLiteral("Check1_1")).setChecked(true);
  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.AylaraAktar());
  EXPECT_EQ(mvx::test::veritabaniDokumu(bordro()), once);
}

TEST_F(FormSabitTest, TheDeleteAsksAndRemovesOnlyTheMonthsRow) {
  struct Durum {
    Answer cevap;
    bool silinir;
  } durumlar[] = {{Answer::No, false}, {Answer::Yes, true}};
  const int dilimler = int(Sabitler::GelirVergisiDilimleriOku(bordro(), 1).size());
  for (const auto& d : durumlar) {
    Form_Sabit form(haklar(true));
    FormDriver f(&form);
    answers().answer(d.cevap);
    f.click(QStringLiteral("cmdIptal"));
    const auto& soru = answers().messages().back().request;
    EXPECT_EQ(soru.text, QStringLiteral("OCAK ayına ait bütün sabit bilgileri silmek istediğinize emin misiniz?"));
    EXPECT_EQ(soru.defaultAnswer, Answer::No);
    EXPECT_EQ(Sabitler::SabitBilgileriVarMi(bordro(), 1), !d.silinir);
    EXPECT_EQ(int(Sabitler::GelirVergisiDilimleriOku(bordro(), 1).size()), dilimler);
  }
}

TEST_F(FormSabitTest, TheScreenIsCopiedIntoTheTickedMonthsWithAReportPerMonth) {
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  yaz(f, "w_maas_katsayisi", QStringLiteral("0,354507"));
  f.get<QAction>(QStringLiteral("Mnu_DigerAylara")).trigger();
  EXPECT_FALSE(f.get<QCheckBox>(QStringLiteral("Check1_0")).isEnabled());  // the month shown
  for (int i : {1, 2, 3, 12}) f.get<QCheckBox>(QStringLiteral("Check1_%1").arg(i)).setChecked(true);
  answers().answer(Answer::Ok).answer(Answer::Ok);
  f.click(QStringLiteral("cmdAylarAktar"));
  ASSERT_GE(answers().messages().size(), 2u);
  const auto& mesajlar = answers().messages();
  EXPECT_EQ(mesajlar[mesajlar.size() - 2].request.text, SabitEkran::AylaraAktarimSorusu({2, 3, 4, 13}));
  EXPECT_EQ(mesajlar.back().request.text,
            QStringLiteral("ŞUBAT: aktarıldı\nMART: aktarıldı\nNİSAN: aktarıldı\nFARK 1: aktarıldı"));
  for (int ay : {2, 3, 4, 13}) EXPECT_DOUBLE_EQ(satir(ay).Sb_Maas_Katsayisi, 0.354507) << ay;
  ASSERT_EQ(form.sonAktarimRaporu().size(), 4u);

  // The difference-period boxes start unticked when the panel opens again.
  form.DigerAylaraAc();
  EXPECT_FALSE(f.get<QCheckBox>(QStringLiteral("Check1_12")).isChecked());
}

TEST_F(FormSabitTest, TheCopyToInstitutionsReportsEachAndAFailingTargetStaysAsItWas) {
  // Institution 3 has a payroll database whose constants row cannot be written.
  const QString yol3 = klasor() + QStringLiteral("/3/2026");
  QDir().mkpath(yol3);
  ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), yol3 + QStringLiteral("/BORDRO.MDB")));
  QString once;
  {
    const db::Database h = db::Database::open(QStringLiteral("hedef3"), yol3 + QStringLiteral("/BORDRO.MDB"));
    for (const char* olay : {"INSERT", "UPDATE", "DELETE"})
      h.executeScript(QStringLiteral("CREATE TRIGGER engel_%1 BEFORE %1 ON Sabit_Bilgiler "
                                     "BEGIN SELECT RAISE(ABORT, 'kilitli'); END")
                          .arg(QLatin1String(olay)));
    once = mvx::test::veritabaniDokumu(h);
  }
  db::Database::close(QStringLiteral("hedef3"));

  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  f.get<QAction>(QStringLiteral("Mnu_DigerKurumlara")).trigger();
  auto& grid = f.get<mvx::grid::GridView>(QStringLiteral("vaSpread1"));
  ASSERT_GE(grid.sheet().maxRows(), 20);
  for (int r = 1; r <= 3; ++r) grid.sheet().setText(r, 3, QStringLiteral("1"));
  answers().answer(Answer::Ok).answer(Answer::Ok);
  f.click(QStringLiteral("cmdKurumAktar"));

  const auto& rapor = form.sonAktarimRaporu();
  ASSERT_EQ(rapor.size(), 2u);  // the current institution is never a target
  EXPECT_EQ(rapor[0].hedef, 2);
  EXPECT_EQ(rapor[0].durum, Sabitler::HedefDurumu::Yapildi);
  EXPECT_EQ(rapor[1].hedef, 3);
  EXPECT_EQ(rapor[1].durum, Sabitler::HedefDurumu::Hata);
  EXPECT_TRUE(answers().messages().back().request.text.contains(QStringLiteral("2 - KURUM 2: aktarıldı")));
  EXPECT_TRUE(answers().messages().back().request.text.contains(QStringLiteral("3 - KURUM 3: AKTARILAMADI")));

  const QString yol2 = Sabitler::BordroDbYolu(klasor(), 2, QStringLiteral("2026"));
  ASSERT_TRUE(QFile::exists(yol2));
  {
    const db::Database h2 = db::Database::open(QStringLiteral("hedef2"), yol2);
    EXPECT_DOUBLE_EQ(Sabitler::SabitBilgileriOku(h2, 1).value().Sb_Maas_Katsayisi, satir(1).Sb_Maas_Katsayisi);
    const db::Database h3 = db::Database::open(QStringLiteral("hedef3"), yol3 + QStringLiteral("/BORDRO.MDB"));
    EXPECT_EQ(mvx::test::veritabaniDokumu(h3), once);
  }
  db::Database::close(QStringLiteral("hedef2"));
  db::Database::close(QStringLiteral("hedef3"));
}

TEST_F(FormSabitTest, APointThatIsNoThousandsMarkIsRefusedAndNothingIsSaved) {
  const Para once = satir(1).Sb_KismiZamanliTutari;
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  f.typeInto(QStringLiteral("txtKismiZamanliTutari"), QStringLiteral("12.5"));
  answers().answer(Answer::Ok);
  form.KAYITET();
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(mesajVar(answers(), mvx::ui::NumberEdit::kMisreadText));
  EXPECT_FALSE(mesajVar(answers(), QStringLiteral("tekrar almanız önerilir")));
  EXPECT_EQ(satir(1).Sb_KismiZamanliTutari, once);
}

// The workplace number's seven boxes on "SGK Bilgileri": each says how many digits it takes (its
// tooltip, and the hint beside the boxes while it has the focus); a box of the wrong length (the
// 7-digit sequence number in the 9-digit box) is refused by name when saving and gets the focus,
// and nothing is stored; the right number is stored as its 23 characters.
TEST_F(FormSabitTest, AWorkplaceNumberBoxOfTheWrongLengthIsRefusedByName) {
  const QString once = satir(1).Sb_SSK_Isyeri_Sicil_No;
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  const std::pair<const char*, const char*> kutular[] = {
      {"TxtMKodu", "(1 hane)"}, {"TxtIsKolu", "(4 hane)"}, {"TxtSubeKodu", "(2 hane)"}, {"TxtSiraNo", "(9 hane"},
      {"TxtIl", "(3 hane)"},    {"TxtIlce", "(2 hane)"},   {"TxtKontrolKodu", "(2 hane)"}};
  for (const auto& [ad, hane] : kutular)
    EXPECT_TRUE(f.get<QLineEdit>(QString::fromUtf8(ad)).toolTip().contains(QString::fromUtf8(hane))) << ad;
  const std::pair<const char*, const char*> degerler[] = {{"TxtMKodu", "2"},          {"TxtIsKolu", "8532"},
                                                          {"TxtSubeKodu", "01"},      {"TxtSiraNo", "1234567"},
                                                          {"TxtIl", "006"},           {"TxtIlce", "01"},
                                                          {"TxtKontrolKodu", "42"}};
  for (const auto& [ad, deger] : degerler) f.typeInto(QString::fromUtf8(ad), QString::fromUtf8(deger));
  f.focus(QStringLiteral("TxtSiraNo"));
  EXPECT_EQ(f.get<QLabel>(QStringLiteral("lblSgkIpucu")).text(),
            QStringLiteral("Sıra No girin (9 hane: yeni ünite kodu 2 + sıra no 7)"));
  f.focus(QStringLiteral("TxtKontrolKodu"));

  answers().answer(Answer::Ok);
  EXPECT_FALSE(form.KAYITET());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text,
            QStringLiteral("SSK İşyeri Sicil No'nun \"Sıra No\" kutusu 9 haneli olmalıdır; girilen \"1234567\" 7 hane. "
                           "Bilgiler kaydedilmedi."));
  EXPECT_EQ(f.focusedName(), QStringLiteral("TxtSiraNo"));
  EXPECT_EQ(satir(1).Sb_SSK_Isyeri_Sicil_No, once);
  EXPECT_TRUE(form.degisti());

  f.typeInto(QStringLiteral("TxtSiraNo"), QStringLiteral("011234567"));
  answers().answer(Answer::Ok);  // the reminder to run the month's calculations again
  EXPECT_TRUE(form.KAYITET());
  EXPECT_EQ(satir(1).Sb_SSK_Isyeri_Sicil_No, QStringLiteral("28532010112345670060142"));
}

// The hint of the focused part of the workplace number changes as the officer goes from box to box;
// nothing moves meanwhile: a box is where it was a moment earlier, and so is the hint.
TEST_F(FormSabitTest, TheWorkplaceNumberBoxesStayInPlaceWhileTheHintChanges) {
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  const char* const adlar[] = {"TxtMKodu", "TxtIsKolu", "TxtSubeKodu", "TxtSiraNo", "TxtIl", "TxtIlce", "TxtKontrolKodu"};
  const auto yerler = [&] {
    QList<QRect> l;
    for (const char* ad : adlar) {
      const auto& k = f.get<QLineEdit>(QString::fromUtf8(ad));
      l << QRect(k.mapTo(&form, QPoint(0, 0)), k.size());
    }
    const auto& ipucu = f.get<QLabel>(QStringLiteral("lblSgkIpucu"));
    l << QRect(ipucu.mapTo(&form, QPoint(0, 0)), ipucu.size());
    return l;
  };
  const auto bekle = [] {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      QCoreApplication::processEvents();
    }
  };
  const auto& ilkKutu = f.get<QLineEdit>(QStringLiteral("TxtMKodu"));
  for (QTabWidget* t : form.findChildren<QTabWidget*>())
    for (int i = 0; i < t->count(); ++i)
      if (t->widget(i)->isAncestorOf(&ilkKutu)) t->setCurrentIndex(i);
  bekle();
  ASSERT_TRUE(ilkKutu.isVisible());
  const QList<QRect> ilk = yerler();
  for (const char* ad : adlar) {
    f.focus(QString::fromUtf8(ad));
    bekle();
    EXPECT_FALSE(f.get<QLabel>(QStringLiteral("lblSgkIpucu")).text().isEmpty()) << ad;
    EXPECT_EQ(yerler(), ilk) << "with the focus in " << ad;
  }
  f.get<QLineEdit>(QStringLiteral("TxtKontrolKodu")).clearFocus();
  bekle();
  EXPECT_TRUE(f.get<QLabel>(QStringLiteral("lblSgkIpucu")).text().isEmpty());
  EXPECT_EQ(yerler(), ilk) << "with the hint empty";
}

TEST_F(FormSabitTest, LeavingWithChangesAsksAndFollowsTheAnswer) {
  struct Durum {
    Answer cevap;
    bool acikKalir;
    bool kaydedilir;
  } durumlar[] = {{Answer::Cancel, true, false}, {Answer::No, false, false}, {Answer::Yes, false, true}};
  for (const auto& d : durumlar) {
    answers().clear();
    Form_Sabit form(haklar(true));
    FormDriver f(&form);
    yaz(f, "w_kidem_aylik_puani", QStringLiteral("777"));
    answers().answer(d.cevap);
    if (d.kaydedilir) answers().answer(Answer::Ok);  // the reminder to run the month's calculations again
    f.key(Qt::Key_Escape);
    ASSERT_FALSE(answers().messages().empty());
    const auto& soru = answers().messages().front().request;
    EXPECT_EQ(soru.text, QStringLiteral("Değişen Bilgileri Kaydedeyim mi?"));
    EXPECT_EQ(soru.title, QStringLiteral("Değişen Bilgiler Var !"));
    EXPECT_EQ(soru.defaultAnswer, Answer::Cancel);
    EXPECT_EQ(form.isVisible(), d.acikKalir);
    EXPECT_EQ(satir(1).Sb_Kidem_Aylik_Puani == Para(777), d.kaydedilir);
    EXPECT_EQ(answers().messages().size(), d.kaydedilir ? 2u : 1u);
  }
}

TEST_F(FormSabitTest, NumberBoxesDropTheKeysTheyDoNotTake) {
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  f.get<QTabWidget>(QStringLiteral("SSTab1")).setCurrentIndex(1);
  f.typeInto(QStringLiteral("w_taban_aylik_gosterge"), QStringLiteral("15a0"));
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("w_taban_aylik_gosterge")).text(), QStringLiteral("150"));
  f.typeInto(QStringLiteral("W_Rapor_Orani"), QStringLiteral("2,5x"));
  EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("W_Rapor_Orani")).text(), QStringLiteral("2,5"));
}

TEST_F(FormSabitTest, AnUnchangedScreenClosesWithoutAQuestion) {
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  f.key(Qt::Key_Escape);
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_FALSE(form.isVisible());
}

TEST_F(FormSabitTest, WithoutTheWriteRightClosingAfterAnEditAsksNothing) {
  Form_Sabit form(haklar(false));
  FormDriver f(&form);
  yaz(f, "w_maas_katsayisi", QStringLiteral("0,5"));
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(answers().messages().empty());
  EXPECT_FALSE(form.isVisible());
}

TEST_F(FormSabitTest, AGridEditWithTheWriteRightMarksTheScreenChanged) {
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  auto& grid = f.get<mvx::grid::GridView>(QStringLiteral("SpGelirVergisi"));
  const QString hucre = grid.sheet().text(1, 3);
  grid.setFocus();
  grid.setActiveCell(1, 3);
  mvx::ui::test::typeText(&grid, QStringLiteral("99"));
  mvx::ui::test::sendKey(&grid, Qt::Key_Return);
  EXPECT_NE(grid.sheet().text(1, 3), hucre);
  EXPECT_TRUE(form.degisti());
}

TEST_F(FormSabitTest, TheDefaultsOfTheCoefficientTabsComeFromTheTemplateAndTheYearsFigures) {
  // A payroll template in the program folder with January defaults, one of them a coefficient
  // (no year's: never taken).
  ASSERT_TRUE(kopyala(sablonYolu(QStringLiteral("BORDRO.MDX")), yol(QStringLiteral("BORDRO.MDX"))));
  kurulumSablonuYap();  // the test folder's templates stand for installed ones
  {
    const db::Database sablon = db::Database::open(QStringLiteral("sablon"), yol(QStringLiteral("BORDRO.MDX")));
    Sabitler::SabitBilgileri v;
    v.Sb_Ay = 1;
    v.Sb_Maas_Katsayisi = 0.354507;
    v.Sb_Aile_Yardimi = Para(3000);
    Sabitler::SabitBilgileriYaz(sablon, v, {QStringLiteral("Sb_Maas_Katsayisi"), QStringLiteral("Sb_Aile_Yardimi")});
  }
  db::Database::close(QStringLiteral("sablon"));
  Sabitler::SabitBilgileri k = satir(1);
  k.Sb_Maas_Katsayisi = 9.5;
  Sabitler::SabitBilgileriYaz(bordro(), k, {QStringLiteral("Sb_Maas_Katsayisi")});

  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  f.get<QTabWidget>(QStringLiteral("SSTab1")).setCurrentIndex(1);
  answers().answer(Answer::No);
  f.click(QStringLiteral("cmdVarsayilanlariAktar"));
  EXPECT_DOUBLE_EQ(satir(1).Sb_Maas_Katsayisi, 9.5);
  answers().answer(Answer::Yes).answer(Answer::Ok);
  f.click(QStringLiteral("cmdVarsayilanlariAktar"));
  // The standing value is the template's, the coefficient the working year's (January 2026).
  EXPECT_EQ(satir(1).Sb_Aile_Yardimi, Para(3000));
  EXPECT_DOUBLE_EQ(satir(1).Sb_Maas_Katsayisi, 1.387871);
  // The yearly values no figure gives are named, and the installed shared template has no
  // contract-year rates: they stay. One note, as information, not as a failure.
  ASSERT_EQ(answers().messages().size(), 3u);
  EXPECT_EQ(answers().messages()[2].request.icon, mvx::ui::Icon::Information);
  EXPECT_TRUE(answers().messages()[2].request.text.contains(QStringLiteral("657-4/B Sözleşme Tutarı")));
  EXPECT_TRUE(answers().messages()[2].request.text.contains(QStringLiteral("sözleşme yıl oranları yok")));
  EXPECT_EQ(f.get<mvx::ui::NumberEdit>(QStringLiteral("w_maas_katsayisi")).value().value_or(-1), 1.387871);
}

// The notes but that of the fixture's confirmed coefficients: every month of the 2026 database
// priced with the 2025 figures is paid at them and says so first.
QString digerNotlar(const QLabel& l) {
  static const QRegularExpression onayNotu(QStringLiteral(
      "^\\S+ ayı \\S+ \\d+ yarıyılındadır ve başka bir yarıyılın onaylanmış katsayılarıyla ödenmektedir: .*? "
      "aradaki fark ödenmelidir\\.\\s*"));
  return l.text().remove(onayNotu);
}

// The month's yearly values that are empty are named under the tabs and their fields coloured;
// what a run cannot do without (coefficients, brackets) is named first, as what stops the run.
TEST_F(FormSabitTest, TheMonthsEmptyYearlyValuesAreShown) {
  const QColor renk(255, 240, 160);
  const auto zemin = [](const QWidget& w) { return w.palette().color(QPalette::Base); };
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  // March of the fixture: the 2025 figures. The values no year's figures give (rations, judges'
  // benchmarks, 4/C indicators) stay empty in every month and are not listed.
  const QLabel& not_ = f.get<QLabel>(QStringLiteral("lblBosYillikDegerler"));
  EXPECT_TRUE(not_.isVisibleTo(&form));
  EXPECT_EQ(digerNotlar(not_), QStringLiteral("Boş yıllık değerler: 657-4/B Sözleşme Tutarı. Boş alanlar renkli gösterilmiştir."));
  EXPECT_NE(zemin(f.get<QWidget>(QStringLiteral("TxtTayinBedelleri_0"))), renk);
  EXPECT_FALSE(digerNotlar(not_).contains(QStringLiteral("Maaş Katsayısı")));
  EXPECT_EQ(zemin(f.get<QWidget>(QStringLiteral("txtSozlesmeliTutari4B"))), renk);
  EXPECT_NE(zemin(f.get<QWidget>(QStringLiteral("w_maas_katsayisi"))), renk);
  EXPECT_NE(zemin(f.get<QWidget>(QStringLiteral("w_aile_yardimi"))), renk);  // a standing value

  // July without its coefficient and brackets.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = NULL WHERE Sb_Ay = 7"));
  bordro().execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = 7"));
  f.get<QAction>(QStringLiteral("Mnu_Ay_7")).trigger();
  EXPECT_TRUE(digerNotlar(not_).startsWith(QStringLiteral("Bu ayın maaş hesabı ile bu değerleri kullanan kıst maaş, fark, terfi, ek ders, fazla mesai, tazminat, "
      "eğitim ödeneği, rapor kesintisi ve ödenek hesapları yapılamaz; şu değerler boş: Maaş Katsayısı, "
                                                    "Gelir Vergisi Dilimleri. Boş yıllık değerler: ")))
      << digerNotlar(not_).toStdString();
  EXPECT_EQ(zemin(f.get<QWidget>(QStringLiteral("w_maas_katsayisi"))), renk);

  // Typed and saved: no longer empty.
  yaz(f, "w_maas_katsayisi", QStringLiteral("1,2"));
  yaz(f, "txtSozlesmeliTutari4B", QStringLiteral("40.000,00"));
  answers().answer(Answer::Ok);  // the recalculation note of the save
  f.key(Qt::Key_F2);
  EXPECT_DOUBLE_EQ(satir(7).Sb_Maas_Katsayisi, 1.2);
  EXPECT_TRUE(digerNotlar(not_).startsWith(QStringLiteral("Bu ayın maaş hesabı ile bu değerleri kullanan kıst maaş, fark, terfi, ek ders, fazla mesai, tazminat, "
      "eğitim ödeneği, rapor kesintisi ve ödenek hesapları yapılamaz; şu değerler boş: Gelir Vergisi "
                                                    "Dilimleri.")))
      << digerNotlar(not_).toStdString();
  EXPECT_FALSE(digerNotlar(not_).contains(QStringLiteral("657-4/B")));
  EXPECT_NE(zemin(f.get<QWidget>(QStringLiteral("w_maas_katsayisi"))), renk);
  EXPECT_NE(zemin(f.get<QWidget>(QStringLiteral("txtSozlesmeliTutari4B"))), renk);
}

// A rate the law fixes held at 0 (the state's health share) or typed as 0 (the stamp tax) is named
// under the tabs as what stops the run and its field coloured, until it is typed again.
TEST_F(FormSabitTest, AStatutoryRateOfZeroIsNamedAsStoppingTheRun) {
  const QColor renk(255, 240, 160);
  const auto zemin = [](const QWidget& w) { return w.palette().color(QPalette::Base); };
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SGKSaglikPrimiDevlet = 0 WHERE Sb_Ay = 1"));
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  // January of the fixture.
  const QLabel& not_ = f.get<QLabel>(QStringLiteral("lblBosYillikDegerler"));
  EXPECT_TRUE(digerNotlar(not_).startsWith(QStringLiteral(
      "Bu ayın maaş hesabı ile bu oranları kullanan kıst maaş, fark, terfi, ek ders, fazla mesai, tazminat, "
      "eğitim ödeneği, rapor kesintisi ve ödenek hesapları yapılamaz; kanunla belirlenen şu oranlar boş ya da sıfır: SGK Genel Sağlık Primi Oranı "
      "(Devlet).")))
      << digerNotlar(not_).toStdString();
  EXPECT_EQ(zemin(f.get<QWidget>(QStringLiteral("W_SSK_Oran_8"))), renk);
  EXPECT_NE(zemin(f.get<QWidget>(QStringLiteral("w_damga_vergisi_orani"))), renk);

  yaz(f, "w_damga_vergisi_orani", QStringLiteral("0"));
  answers().answer(Answer::Ok);  // the recalculation note of the save
  f.key(Qt::Key_F2);
  ASSERT_EQ(satir(1).Sb_Damga_Vergisi_Orani, 0.0f);
  // The save's own note says it too.
  ASSERT_FALSE(answers().messages().empty());
  const mvx::ui::MessageRequest& kayit = answers().messages().back().request;
  EXPECT_EQ(kayit.icon, mvx::ui::Icon::Warning);
  EXPECT_TRUE(kayit.text.contains(QStringLiteral("Bu ayın maaş hesabı ile bu oranları kullanan kıst maaş, fark, terfi, ek ders, fazla mesai, tazminat, "
      "eğitim ödeneği, rapor kesintisi ve ödenek hesapları yapılamaz; kanunla belirlenen şu oranlar boş ya da "
                                                 "sıfır: Damga Vergisi Oranı (Binde)")))
      << kayit.text.toStdString();
  EXPECT_TRUE(digerNotlar(not_).startsWith(
      QStringLiteral("Bu ayın maaş hesabı ile bu oranları kullanan kıst maaş, fark, terfi, ek ders, fazla mesai, tazminat, "
      "eğitim ödeneği, rapor kesintisi ve ödenek hesapları yapılamaz; kanunla belirlenen şu oranlar boş ya da sıfır: Damga Vergisi "
                     "Oranı (Binde), SGK Genel Sağlık Primi Oranı (Devlet).")))
      << digerNotlar(not_).toStdString();
  EXPECT_EQ(zemin(f.get<QWidget>(QStringLiteral("w_damga_vergisi_orani"))), renk);
  EXPECT_EQ(zemin(f.get<QWidget>(QStringLiteral("W_SSK_Oran_8"))), renk);

  yaz(f, "w_damga_vergisi_orani", QStringLiteral("7,59"));
  answers().answer(Answer::Ok);
  f.key(Qt::Key_F2);
  EXPECT_FALSE(digerNotlar(not_).contains(QStringLiteral("Damga"))) << digerNotlar(not_).toStdString();
  EXPECT_NE(zemin(f.get<QWidget>(QStringLiteral("w_damga_vergisi_orani"))), renk);
}

// The first month of a half-year names, under the tabs, the amounts no coefficient moves that
// stand as the half-year before left them, the 657-4/B contract amount first, until one is
// typed anew; another month names none.
TEST_F(FormSabitTest, TheFirstMonthOfAHalfYearNamesTheAmountsCarriedUnchanged) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SozlesmeTutari4B = 40000 WHERE Sb_Ay IN (6, 7, 8)"));
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  const QLabel& not_ = f.get<QLabel>(QStringLiteral("lblBosYillikDegerler"));
  const QString devir = QStringLiteral("TEMMUZ ayı yeni yarıyılın ilk ayıdır; şu tutarlar önceki yarıyıldan değişmeden "
                                       "gelmiştir, doğruluklarını kontrol ediniz: ");
  EXPECT_FALSE(digerNotlar(not_).contains(QStringLiteral("yarıyıl"))) << digerNotlar(not_).toStdString();

  f.get<QAction>(QStringLiteral("Mnu_Ay_7")).trigger();
  EXPECT_TRUE(not_.isVisibleTo(&form));
  EXPECT_TRUE(digerNotlar(not_).contains(devir + QStringLiteral("657-4/B Sözleşme Tutarı (40.000,00)")))
      << digerNotlar(not_).toStdString();

  yaz(f, "txtSozlesmeliTutari4B", QStringLiteral("45.000,00"));
  answers().answer(Answer::Ok);  // the recalculation note of the save
  f.key(Qt::Key_F2);
  EXPECT_EQ(satir(7).Sb_SozlesmeTutari4B, Para(45000));
  EXPECT_FALSE(digerNotlar(not_).contains(QStringLiteral("657-4/B Sözleşme Tutarı ("))) << digerNotlar(not_).toStdString();

  f.get<QAction>(QStringLiteral("Mnu_Ay_8")).trigger();
  EXPECT_FALSE(digerNotlar(not_).contains(QStringLiteral("yarıyıl"))) << digerNotlar(not_).toStdString();
}

// A July that holds June's coefficients (the month-end copied them; the program has no figures of
// the new half-year) names them first with their half-year, as what stops the run, and offers
// their confirmation, the carried boxes coloured; the question says when the half-year's figures
// are published; a confirmation asked and refused keeps nothing, one given is kept for July's
// half-year, and the month stays named as paid at the confirmed coefficients, with the
// difference owed.
TEST_F(FormSabitTest, CoefficientsCarriedIntoANewHalfYearAreNamedFirstUntilConfirmed) {
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.387871, Sb_Gucluk_Katsayisi = "
                                  "0.440141, Sb_Taban_Aylik_Katsayi = 22.722793 WHERE Sb_Ay IN (6, 7)"));
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  const QLabel& not_ = f.get<QLabel>(QStringLiteral("lblBosYillikDegerler"));
  const QPushButton& onay = f.get<QPushButton>(QStringLiteral("cmdKatsayilariOnayla"));
  EXPECT_FALSE(onay.isVisibleTo(&form));

  f.get<QAction>(QStringLiteral("Mnu_Ay_7")).trigger();
  const QString devir = QStringLiteral("TEMMUZ ayı Temmuz–Aralık 2026 yarıyılındadır; şu katsayılar bu yarıyılın "
                                       "değerleri değildir: Maaş Katsayısı (1,387871; Ocak–Haziran 2026 katsayısı), İş "
                                       "Güçlüğü Katsayısı (0,440141; Ocak–Haziran 2026 katsayısı), Taban Aylık Katsayı "
                                       "(22,722793; Ocak–Haziran 2026 katsayısı). Yarıyılın katsayılarını giriniz ya da "
                                       "bu değerleri \"Katsayıları Onayla\" ile bu yarıyıl için onaylayınız;");
  EXPECT_TRUE(not_.text().startsWith(devir)) << not_.text().toStdString();
  EXPECT_TRUE(not_.text().endsWith(QStringLiteral("Başka yarıyılın katsayıları turuncu gösterilmiştir.")))
      << not_.text().toStdString();
  const auto rengi = [&](const char* kutu) { return f.get<QWidget>(QString::fromLatin1(kutu)).palette().color(QPalette::Base); };
  EXPECT_EQ(rengi("w_maas_katsayisi"), QColor(255, 205, 150));
  EXPECT_TRUE(onay.isVisibleTo(&form));

  answers().answer(Answer::No);
  f.click(QStringLiteral("cmdKatsayilariOnayla"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.startsWith(
      QStringLiteral("TEMMUZ ayının şu katsayıları Temmuz–Aralık 2026 yarıyılının değerleri değildir: Maaş "
                     "Katsayısı (1,387871; Ocak–Haziran 2026 katsayısı)")));
  EXPECT_TRUE(answers().messages()[0].request.text.contains(
      QStringLiteral("Temmuz–Aralık katsayıları her yıl Temmuz ayında yayımlanır ve maaşları değiştirir.")));
  EXPECT_TRUE(not_.text().startsWith(devir));
  const auto onaylanan = [&] {
    return bordro()
        .lookup(QStringLiteral("SELECT COUNT(*) FROM MVX_KATSAYI_ONAYI WHERE ABS(Sb_Maas_Katsayisi - 1.387871) < 0.0000005"))
        .toInt();
  };
  EXPECT_EQ(onaylanan(), 0);

  answers().clear();
  answers().answer(Answer::Yes).answer(Answer::Ok);
  f.click(QStringLiteral("cmdKatsayilariOnayla"));
  EXPECT_EQ(onaylanan(), 1);
  // The approval ends with a note of what it did.
  ASSERT_EQ(answers().messages().size(), 2u);
  EXPECT_EQ(answers().messages()[1].request.text,
            QStringLiteral("TEMMUZ ayının katsayıları Temmuz–Aralık 2026 yarıyılı için onaylandı: Maaş Katsayısı "
                           "(1,387871; Ocak–Haziran 2026 katsayısı), İş Güçlüğü Katsayısı (0,440141; Ocak–Haziran "
                           "2026 katsayısı), Taban Aylık Katsayı (22,722793; Ocak–Haziran 2026 katsayısı).\n"
                           "Temmuz–Aralık 2026 yarıyılının bu katsayıları taşıyan aylarının maaş hesabı bu "
                           "katsayılarla yapılabilir. Yarıyılın katsayıları yayımlandığında girilip aradaki fark "
                           "ödenmelidir."));
  EXPECT_EQ(answers().messages()[1].request.icon, mvx::ui::Icon::Information);
  const QString onayli = QStringLiteral(
      "TEMMUZ ayı Temmuz–Aralık 2026 yarıyılındadır ve başka bir yarıyılın onaylanmış katsayılarıyla ödenmektedir: "
      "Maaş Katsayısı (1,387871; Ocak–Haziran 2026 katsayısı; onaylandı), İş Güçlüğü Katsayısı (0,440141; "
      "Ocak–Haziran 2026 katsayısı; onaylandı), Taban Aylık Katsayı (22,722793; Ocak–Haziran 2026 katsayısı; "
      "onaylandı). Yarıyılın katsayıları yayımlandığında girilip aradaki fark ödenmelidir.");
  EXPECT_FALSE(not_.text().contains(QStringLiteral("değerleri değildir"))) << not_.text().toStdString();
  EXPECT_TRUE(not_.text().startsWith(onayli)) << not_.text().toStdString();
  EXPECT_FALSE(onay.isVisibleTo(&form));
  EXPECT_TRUE(Sabitler::OnaylanacakKatsayilar({bordro(), sabit(), 1, klasor(), 1, kYil}, satir(7), 7).isEmpty());

  // Kept: the screen opened again shows July confirmed.
  Form_Sabit ikinci(haklar(true));
  FormDriver f2(&ikinci);
  f2.get<QAction>(QStringLiteral("Mnu_Ay_7")).trigger();
  EXPECT_TRUE(f2.get<QLabel>(QStringLiteral("lblBosYillikDegerler")).text().startsWith(onayli));
  // ... and for the rest of the half-year: December holding the same is not to confirm, but paid at
  // them.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Maas_Katsayisi = 1.387871, Sb_Gucluk_Katsayisi = "
                                  "0.440141, Sb_Taban_Aylik_Katsayi = 22.722793 WHERE Sb_Ay = 12"));
  f2.get<QAction>(QStringLiteral("Mnu_Ay_12")).trigger();
  EXPECT_TRUE(f2.get<QLabel>(QStringLiteral("lblBosYillikDegerler"))
                  .text()
                  .startsWith(QStringLiteral("ARALIK ayı Temmuz–Aralık 2026 yarıyılındadır ve başka bir yarıyılın "
                                             "onaylanmış katsayılarıyla ödenmektedir")));
}

// In the first half the question says that its figures are published in January: January 2026
// still holding the 2025 coefficients, their confirmation taken back.
TEST_F(FormSabitTest, TheConfirmationInTheFirstHalfSaysItsFiguresArePublishedInJanuary) {
  bordro().execute(QStringLiteral("DELETE FROM MVX_KATSAYI_ONAYI"));
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  ASSERT_TRUE(f.get<QPushButton>(QStringLiteral("cmdKatsayilariOnayla")).isVisibleTo(&form));
  answers().answer(Answer::No);
  f.click(QStringLiteral("cmdKatsayilariOnayla"));
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString soru = answers().messages()[0].request.text;
  EXPECT_TRUE(soru.startsWith(QStringLiteral("OCAK ayının şu katsayıları Ocak–Haziran 2026 yarıyılının değerleri "
                                             "değildir: Maaş Katsayısı (1,012556; Ocak–Haziran 2025 katsayısı)")))
      << soru.toStdString();
  EXPECT_TRUE(soru.contains(QStringLiteral("Ocak–Haziran katsayıları her yıl Ocak ayında yayımlanır ve maaşları "
                                           "değiştirir.")))
      << soru.toStdString();
}

TEST_F(FormSabitTest, BeforeTwoThousandTwentyTwoTheMinimumWageBoxesHaveTheirOlderCaptions) {
  mvx::test::testDonemi().CalismaYili = QStringLiteral("2021");
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  QStringList etiketler;
  for (QLabel* l : form.findChildren<QLabel*>()) etiketler << l->text();
  EXPECT_TRUE(etiketler.contains(QStringLiteral(" AGİ İçin Brüt Asgari Ücret")));
  EXPECT_TRUE(etiketler.contains(QStringLiteral(" SGK Brüt Asgari Ücret")));
}

TEST_F(FormSabitTest, TickingTheContractAmountFromDutiesOpensTheHealthStaffDutiesOnlyForTheUser) {
  mvx::ui::test::ScopedModalHandler ekranlar([](QDialog&) { return int(QDialog::Rejected); });
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  EXPECT_TRUE(ekranlar.shown().isEmpty());  // the load ticks it without opening anything
  f.get<QTabWidget>(QStringLiteral("SSTab1")).setCurrentIndex(5);
  auto& tik = f.get<QCheckBox>(QStringLiteral("chkGorevTutar657"));
  if (tik.isChecked()) f.click(QStringLiteral("chkGorevTutar657"));
  f.click(QStringLiteral("chkGorevTutar657"));
  EXPECT_EQ(ekranlar.shown(), QStringList{QStringLiteral("frmGorevTanimlariSaglikPersoneli")});
  EXPECT_TRUE(form.degisti());
}

TEST_F(FormSabitTest, TheMonthMenuChangesTheWorkingPeriod) {
  QList<DonemOlayi> olaylar;
  Kabuk::DonemKancasiEkle([&olaylar](Donem&, DonemOlayi o) { olaylar << o; });
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  f.get<QAction>(QStringLiteral("Mnu_Ay_15")).trigger();
  EXPECT_EQ(durum().AktifAy, 15);
  EXPECT_EQ(durum().CalismaTarihi, QDate(2026, 1, 31));
  EXPECT_EQ(form.gosterilenAy(), 15);
  EXPECT_TRUE(f.get<QAction>(QStringLiteral("Mnu_Ay_15")).isChecked());
  f.get<QAction>(QStringLiteral("Mnu_Ay_3")).trigger();
  EXPECT_EQ(durum().AktifAy, 3);
  EXPECT_EQ(durum().CalismaTarihi, QDate(2026, 3, 1));
  EXPECT_FALSE(f.get<QAction>(QStringLiteral("Mnu_Ay_15")).isChecked());
  EXPECT_TRUE(form.windowTitle().contains(QStringLiteral("MART")));
  // The month-bound objects are renewed after each change.
  EXPECT_EQ(olaylar, (QList<DonemOlayi>{DonemOlayi::AyDegisti, DonemOlayi::AyDegisti}));
}

// The approvals typed on month 3 in the editor opened from the menu, then the main window's month
// menu to 4: the editor is asked first (Cancel keeps the month, Yes saves into month 3, No drops
// the edit), then shows month 4's approvals and accounting office, and its save writes month 4.
TEST_F(FormSabitTest, TheApprovalsFollowAMonthChangeOfTheMainWindow) {
  const auto onayYaz = [&](int ay, const QString& duzenleyen, const QString& sayman) {
    Sabitler::SabitBilgileri k = satir(ay);
    k.SB_ONAY1 = QStringLiteral("Düzenleyen").leftJustified(30) + duzenleyen.leftJustified(30) + QString(30, u' ');
    k.Sb_Saymanlik_Adi = sayman;
    Sabitler::SabitBilgileriYaz(bordro(), k, {QStringLiteral("SB_ONAY1"), QStringLiteral("Sb_Saymanlik_Adi")});
  };
  const auto duzenleyen = [&](int ay) { return satir(ay).SB_ONAY1.mid(30, 30).trimmed(); };
  SabitEkranlari::Kaydet();
  for (const Answer cevap : {Answer::Cancel, Answer::No, Answer::Yes}) {
    SCOPED_TRACE(int(cevap));
    onayYaz(3, QStringLiteral("MART MEMURU"), QStringLiteral("MART SAYMANI"));
    onayYaz(4, QStringLiteral("NİSAN MEMURU"), QStringLiteral("NİSAN SAYMANI"));
    ASSERT_TRUE(CalismaDonemi::AyDegistir(mvx::test::testDonemi(), 3));
    QWidget anaPencere;
    ASSERT_EQ(Kabuk::EkranAc(QStringLiteral("Form_Sabit"), {}, haklar(true), false, &anaPencere),
              Kabuk::AcilisSonucu::Acildi);
    auto* form = anaPencere.findChild<Form_Sabit*>();
    ASSERT_TRUE(form);
    FormDriver f(form);
    form->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentWidget(
        form->findChild<SabitIzgara::OnayBaslikPaneli*>()->parentWidget());
    ASSERT_EQ(f.get<QLineEdit>(QStringLiteral("wonay1_1")).text(), "MART MEMURU");
    yaz(f, "wonay1_1", QStringLiteral("YENİ MEMUR"));

    answers().answer(cevap);
    if (cevap == Answer::Yes) answers().answer(Answer::Ok);  // the recalculation note of the save
    if (cevap == Answer::Cancel) answers().answer(Answer::Ok);  // the month was not changed, said
    const bool degisti = mvx::test::anaPencereAyi(4);
    EXPECT_EQ(degisti, cevap != Answer::Cancel);
    EXPECT_EQ(duzenleyen(3), cevap == Answer::Yes ? "YENİ MEMUR" : "MART MEMURU") << "saved into the month shown";
    EXPECT_EQ(duzenleyen(4), "NİSAN MEMURU") << "never into the new month";
    if (cevap == Answer::Cancel) {
      EXPECT_EQ(durum().AktifAy, 3);
      EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("wonay1_1")).text(), "YENİ MEMUR");
      form->findChild<mvx::ui::FormBehavior*>()->setChanged(false);
    } else {
      EXPECT_EQ(durum().AktifAy, 4);
      EXPECT_EQ(form->gosterilenAy(), 4);
      EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("wonay1_1")).text(), "NİSAN MEMURU");
      // The fill button reads the accounting office of the month shown.
      f.click(QStringLiteral("cmdOnaylariOlustur"));
      EXPECT_EQ(f.get<QLineEdit>(QStringLiteral("wonay1_10")).text(), "NİSAN SAYMANI");
      yaz(f, "wonay1_1", QStringLiteral("NİSANIN MEMURU"));
      answers().answer(Answer::Ok);
      f.click(QStringLiteral("Command2"));
      EXPECT_EQ(duzenleyen(4), "NİSANIN MEMURU");
      EXPECT_EQ(duzenleyen(3), cevap == Answer::Yes ? "YENİ MEMUR" : "MART MEMURU");
    }
    answers().clear();
  }
}

// A kind taken out of the special deductions grid would delete the persons' deductions of that
// kind in the month: the save says how many of which kind in which month and asks; No saves
// nothing (the kind and the deductions stay), Yes saves and deletes them.
TEST_F(FormSabitTest, TakingOutASpecialDeductionKindAsksBeforeThePersonsDeductionsGo) {
  Sabitler::OzelKesintilerYaz(bordro(), 1, {{1, QStringLiteral("LOJMAN"), {}}, {2, QStringLiteral("KİRA"), {}}});
  Sabitler::OzelKesintilerYaz(bordro(), 2, {{1, QStringLiteral("LOJMAN"), {}}});
  for (auto [no, kesNo, tur, ay] : {std::tuple{1, 1, "LOJMAN", 1}, {2, 1, "LOJMAN", 1}, {3, 2, "KİRA", 1},
                                    {4, 1, "LOJMAN", 2}})
    mvx::test::Fikstur(bordro()).execute(QStringLiteral("INSERT INTO Personel_OzelKesinti (Per_Sira_No, Per_Ozel_Kes_No, "
                                    "Per_OzelKesinti_Turu, Per_OzelKesinti_Tutari, Per_Ay) VALUES (?, ?, ?, 5, ?)"),
                     {no, kesNo, QString::fromUtf8(tur), ay});
  const auto kesintiSayisi = [&](const char* tur, int ay) {
    return bordro()
        .lookup(QStringLiteral("SELECT COUNT(*) FROM Personel_OzelKesinti WHERE Per_OzelKesinti_Turu = ? AND Per_Ay = ?"),
                {QString::fromUtf8(tur), ay})
        .toInt();
  };
  Form_Sabit form(haklar(true));
  FormDriver f(&form);
  mvx::test::hucreyeYaz(f.get<mvx::grid::GridView>(QStringLiteral("Sp_Ozel_Kesintiler")), 1, 1, QString());
  ASSERT_TRUE(form.degisti());

  answers().answer(Answer::No);
  EXPECT_FALSE(form.KAYITET());
  ASSERT_EQ(answers().messages().size(), 1u);
  const QString soru = answers().messages().back().request.text;
  EXPECT_TRUE(soru.contains(QStringLiteral("OCAK ayında"))) << soru.toStdString();
  EXPECT_TRUE(soru.contains(QStringLiteral("LOJMAN: 2 personel"))) << soru.toStdString();
  EXPECT_FALSE(soru.contains(QStringLiteral("KİRA")));
  EXPECT_EQ(Sabitler::OzelKesintilerOku(bordro(), 1).size(), 2u) << "the kind stays";
  EXPECT_EQ(kesintiSayisi("LOJMAN", 1), 2);
  EXPECT_TRUE(form.degisti());

  answers().answer(Answer::Yes).answer(Answer::Ok);  // the question, the reminder to calculate again
  EXPECT_TRUE(form.KAYITET());
  EXPECT_EQ(answers().messages().size(), 3u);
  EXPECT_EQ(Sabitler::OzelKesintilerOku(bordro(), 1).size(), 1u);
  EXPECT_EQ(kesintiSayisi("LOJMAN", 1), 0);
  EXPECT_EQ(kesintiSayisi("KİRA", 1), 1);
  EXPECT_EQ(kesintiSayisi("LOJMAN", 2), 1) << "another month";
}

}  // namespace
