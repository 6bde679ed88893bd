// Captions and texts the officer reads: a window's or a box's title is the screen's own caption or
// the program's name, never a layout's internal name nor the maker's; texts are spelled as Turkish
// is written and say what they mean (the button where it is, the kind of staff a payroll pays, no
// empty brackets, no internal file names).

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

#include "bank/ekran/BankaDosyasi.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "constants/tanimlar/frmGorevTanimlari.h"
#include "extralessons/EkDersBordrosu.h"
#include "lists/SozlesmeliMaasBordrosu.h"
#include "personnel/KisiEtiketi.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "shell/giris/Frm_MenuSecimi.h"
#include "support/SablonluProgram.h"

namespace basliklar_testleri {

// One table pairs each text with a function that fetches it and the exact spelling expected; the
// loop calls the function once, compares the result, then searches it for forbidden fragments. The
// helper functions before the test build a report, a form or a preview only long enough to read
// one string, returned by value, so nothing they create outlives the call. The rows can be read on
// their own, but the menu helper leaves its path in the shared program state. To cover a new text,
// add a row, and a helper if fetching it takes more than one expression.
class BasliklarVeMetinler : public mvx::test::SablonluProgram {};

// The selection stays at its defaults, so the layout is the only input that differs between the
// rows that call this.
QString ekDersBasligi(Module_EkDers::BordroDuzeni duzen) {
  return Module_EkDers::BordroRaporu(duzen, Module_EkDers::EkDersBordroSecimi{})->title;
}

// The label of the menu choice that tells where "Menü Değiştir" is.
QString menuDegistirAciklamasi() {
  durum().MenuSecimDosyasi = durum().ProgramYolu + QStringLiteral("/SGK_MENU_SECIMI.INI");  // the start form sets it
  Frm_MenuSecimi f;
  // The form is never shown: findChildren walks the object tree at any depth, so a label is found
  // whether or not it is visible.
  for (const QLabel* l : f.findChildren<QLabel*>())
    if (l->text().contains(QStringLiteral("Menü Değiştir"))) return l->text();
  // With no matching label the result is a null string, which fails the row's comparison instead
  // of stopping the run.
  return {};
}

// Row 0 of the sheet holds the column captions, so gorevBasligi(13) reads the caption of column
// 13. If no grid has the expected object name the result is empty, and the row fails without a
// null pointer being followed.
QString gorevBasligi(int sutun) {
  frmGorevTanimlari f(EkranHaklari{true, true, QStringLiteral("frmGorevTanimlari")});
  const auto* grid = f.findChild<mvx::grid::GridView*>(QStringLiteral("vspGorevler"));
  return grid ? grid->sheet().text(0, sutun) : QString();
}

QString basliksizOnizleme() {
  // Only a name is given and no title, which is the case being tested. The report is declared
  // before the viewer, so it is destroyed after the viewer built on it.
  rpt::Report r(QStringLiteral("ArIcAdi"));
  rpt::ReportViewer v(r);
  return v.windowTitle();
}

TEST_F(BasliklarVeMetinler, TitlesAreCaptionsOrTheProgramsNameAndTextsReadAsTurkish) {
  using Module_EkDers::BordroDuzeni;
  namespace SB = SozlesmeliBordro;
  // The text is a function so that it is built inside the loop, under its row's trace; the
  // expected value is computed at once, when the table is filled.
  struct Durum {
    const char* ne;
    std::function<QString()> metin;
    QString beklenen;
  };
  const Durum durumlar[] = {
      {"18-kind extra-lesson payroll's preview", [] { return ekDersBasligi(BordroDuzeni::OnSekizEkDers); },
       QStringLiteral("18 Ek Derslik Bordro")},
      {"32-kind extra-lesson payroll's preview", [] { return ekDersBasligi(BordroDuzeni::OtuzIkiEkDers); },
       QStringLiteral("32 Ek Derslik Bordro")},
      {"6-kind extra-lesson payroll's preview", [] { return ekDersBasligi(BordroDuzeni::AltiEkDers); },
       QStringLiteral("6 Ek Derslik Bordro")},
      {"6-kind extra-lesson payroll with pays", [] { return ekDersBasligi(BordroDuzeni::AltiEkDersUcretli); },
       QStringLiteral("6 Ek Derslik Bordro (Ücretler Dahil)")},
      {"a preview of a layout without a title", basliksizOnizleme, QCoreApplication::applicationName()},
      {"the program's general boxes", [] { return Module_Ortak::ProgramAdi(); }, QStringLiteral("Mavrolix")},
      {"the bank file's total question", [] { return Banka::DisketToplamSorusu(Para(3000)); },
       QStringLiteral("Banka disketindeki TOPLAM NET ELE GEÇEN : 3.000,00\nBanka Disketini Ekranda Görmek İster misiniz?")},
      {"the duties' indicator of law 666", [] { return gorevBasligi(13); }, QStringLiteral("Tazminat Göstergesi (666.SKT)")},
      {"where the menu change is", menuDegistirAciklamasi,
       QStringLiteral("Her Şeyin Çalıştığı Büyük Menüye, Ana Menünün Sol Alt Köşesindeki \"Menü Değiştir\" Düğmesi İle "
                      "İstediğiniz Zaman Geri Dönebilirsiniz.")},
      {"a person without card number or duty",
       [] { return Personel::KisiEtiketi(1, QStringLiteral("MUSTAFA"), QStringLiteral("ARSLAN"), QStringLiteral(" "), {}); },
       QStringLiteral("1-MUSTAFA ARSLAN")},
      {"a person with a duty",
       [] { return Personel::KisiEtiketi(1, QStringLiteral("MUSTAFA"), QStringLiteral("ARSLAN"), {}, QStringLiteral("ÖĞRETMEN")); },
       QStringLiteral("1-MUSTAFA ARSLAN (ÖĞRETMEN)")},
      {"a person with card number and duty",
       [] { return Personel::KisiEtiketi(7, QStringLiteral("AYŞE"), QStringLiteral("ÇELİK"), QStringLiteral("1234"), QStringLiteral("MEMUR")); },
       QStringLiteral("7-AYŞE ÇELİK (1234) (MEMUR)")},
      {"the temporary staff payroll's closing sentence", [] { return SB::CalisanTuru(SB::kGecici); },
       QStringLiteral("geçici personel")},
      {"the 4/B payroll's closing sentence", [] { return SB::CalisanTuru(SB::k4B); },
       QStringLiteral("657 sayılı Kanunun 4/B maddesine göre sözleşmeli personel")},
      {"the İŞKUR payroll's closing sentence", [] { return SB::CalisanTuru(SB::kIskur); },
       QStringLiteral("İŞKUR aracılığıyla geçici personel")},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ne);
    const QString metin = d.metin();
    // A mismatch does not end the test, so the remaining rows are still checked in the same run.
    EXPECT_EQ(metin, d.beklenen);
    // The search is case-sensitive: "GÖ" does not hit "Göstergesi", and "ELEGEÇEN" does not hit
    // the correctly spaced "ELE GEÇEN". Likewise "()" catches only brackets with nothing between
    // them, not "(1234)". The fragments are decoded as UTF-8 because a Latin-1 reading would turn
    // each Turkish letter into two characters and never match.
    for (const char* yasak : {"Nuvex", "Kestrov", "Formiks", "Ar_", "Uyarı : ", "GÖ", "ELEGEÇEN", "()"})
      EXPECT_FALSE(metin.contains(QString::fromUtf8(yasak))) << yasak;
  }
}

}  // namespace basliklar_testleri
