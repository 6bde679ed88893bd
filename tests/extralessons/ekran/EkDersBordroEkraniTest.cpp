// The payroll selection as a user drives it: who is listed by the personnel-kind boxes, the
// layouts a month offers, the split January's December part, sorting and printing the ticked
// persons in the chosen layout.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "EkDersOrtami.h"
#include "extralessons/EkDersSonuclari.h"
#include "extralessons/EkDersTanimlari.h"
#include "extralessons/ekran/Frm_EkdersBordrosu.h"
#include "platform/grid/view/GridView.h"
#include "platform/report/Report.h"
#include "platform/ui/TestDriver.h"
#include "support/Fikstur.h"

namespace {

using namespace Module_EkDers;
using mvx::grid::GridView;
using mvx::test::s;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;

// The form's own kAd serves as the form name and again within `haklar`. `sahip` stays null except
// in the main window test, where the owner's object name changes what the form offers.
EkranIstegi bordroIstegi(QWidget* sahip = nullptr) {
  EkranIstegi i;
  i.formAdi = Frm_EkdersBordrosu::kAd;
  i.haklar = {true, true, Frm_EkdersBordrosu::kAd};
  i.sahip = sahip;
  return i;
}

// The tests store persons with their results first, then create the form and drive it through
// FormDriver by control name. The data must be there before the form is created, because the lists
// are checked without an explicit reload. Set-up gives month 1 three kinds, few enough for the
// six-kind layout to be the one chosen at the start.
class EkDersBordroEkraniTest : public mvx::test::EkDersOrtami {
 protected:
  void SetUp() override {
    EkDersOrtami::SetUp();
    sabitYaz(1);
    for (int kod = 1; kod <= 3; ++kod) {
      tanimYaz(2025, 1, kod, QStringLiteral("Tür %1").arg(kod));
      koduKullan(1, kod);
    }
  }
  // Person `no` of kind `tur` with a stored result of `saat` hours under result month `ay`.
  void sonucYaz(int no, int tur, int saat, const QVariantMap& kisi = {}, int ay = 1) {
    kisiYaz(no, tur, kisi);
    EkDersSonucu r;
    r.PersonelTuru = tur;
    r.SaatToplami = saat;
    // Every hour is worth 100 and nothing is deducted, so 10 hours give 1000 in all three amounts.
    // Zero hours still store a result, which the listing test needs.
    r.UcretToplami = Para(100) * saat;
    r.TahakkukToplami = Para(100) * saat;
    r.NetTutar = Para(100) * saat;
    const mvx::test::FiksturKapsami fikstur(bordro());
    EkdersHesabiYaz(bordro(), ay, no, r);
  }
  // Sheet rows count from one. The texts come back from top to bottom, so comparing the list
  // checks the order as well as the content; a sheet without rows gives an empty list.
  static QStringList sutun(const GridView& g, int c) {
    QStringList l;
    for (int r = 1; r <= g.sheet().maxRows(); ++r) l << g.sheet().text(r, c);
    return l;
  }
  // The layout the form shows, run: its name and the names printed, in order.
  struct Basilan {
    QString ad;
    QStringList adlar;
  };
  // Takes the place of the preview window: the report is run in memory and the names are read from
  // the text fields of its pages. `b` is captured by reference, so it must still exist whenever
  // the form prints.
  static void yakala(Frm_EkdersBordrosu& f, Basilan& b) {
    f.setOnizleyici([&b](rpt::Report& r, QWidget*) {
      r.run();
      b.ad = r.name();
      // The callback stays set for later prints; without clearing, a second print would add its
      // names to those of the first.
      b.adlar.clear();
      for (int p = 0; p < r.document().count(); ++p)
        for (const auto* t : r.document().page(p).texts(QStringLiteral("FLD_ADI_SOYADI"))) b.adlar << t->text;
    });
  }
};

TEST_F(EkDersBordroEkraniTest, TheKindBoxesChooseWhoIsListedAndKindTwelveAlwaysIs) {
  sonucYaz(1, 2, 10, {{"Per_Ad", s("AYŞE")}, {"Per_Soyad", s("ÖZTÜRK")}, {"Per_OgrenimDurumu", s("Yüksek Lisans (Master)")}});
  sonucYaz(2, 0, 5);
  sonucYaz(3, 12, 3);
  sonucYaz(4, 2, 0);  // a result without hours
  sonucYaz(5, 4, 4);  // a kind no box lists
  sonucYaz(6, 7, 2, {{"Per_Gorev_Yeri_Okul", s("MERKEZ")}});
  Frm_EkdersBordrosu f(bordroIstegi());
  FormDriver d(&f);
  EXPECT_EQ(f.windowTitle(), s("EK DERS BORDROSU - OCAK/2025"));
  const GridView& g = *f.personelIzgarasi();
  // Column 2 holds the person number. Person 4 is missing for having no hours, and person 5
  // because kind 4 belongs to no box.
  EXPECT_EQ(sutun(g, 2), QStringList({"1", "2", "3", "6"}));
  EXPECT_EQ(sutun(g, 1), QStringList({"1", "1", "1", "1"})) << "every listed row ticked";
  EXPECT_EQ(g.sheet().text(1, 4), s("AYŞE ÖZTÜRK"));
  EXPECT_EQ(g.sheet().text(1, 5), "Master");
  EXPECT_EQ(g.sheet().text(1, 8), s("Ücretli Personel (Normal SSK)"));
  EXPECT_EQ(g.sheet().text(4, 9), "MERKEZ");
  EXPECT_EQ(sutun(g, 10), QStringList({"10", "5", "3", "2"}));
  EXPECT_EQ(d.get<QLineEdit>(QStringLiteral("TXT_PERSONEL_SAYISI")).text(), "4");

  // All boxes start ticked, so each click here removes a tick. These two together drop persons 2
  // and 6, of kinds 0 and 7.
  d.click(QStringLiteral("CHK_NORMAL_MEMUR"));
  d.click(QStringLiteral("CHK_NORMAL_SGKLI_SOZLESMELI"));
  EXPECT_EQ(sutun(g, 2), QStringList({"1", "3"}));
  d.click(QStringLiteral("CHK_NORMAL_SGKLI_UCRETLI"));
  // Person 1, of kind 2, has gone with its box. Person 3 has no box of its own and stays because
  // one other box is still ticked.
  EXPECT_EQ(sutun(g, 2), QStringList({"3"})) << "kind 12 while any box is ticked";
  // The answer is queued before the click, since the message appears while the click is being
  // handled. That click removes the last tick, which the form answers with a warning instead of an
  // empty list.
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CHK_EMEKLI_SGKLI_UCRETLI"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.text, s("LÜTFEN PERSONEL TÜRÜ SEÇİNİZ."));
  EXPECT_EQ(answers().messages()[0].request.title, "UYARI");
  EXPECT_EQ(sutun(g, 2), QStringList({"3"})) << "the list stays as it was";
}

TEST_F(EkDersBordroEkraniTest, TheLayoutsOfferedFollowTheMonthsKinds) {
  struct Durum {
    int turSayisi;
    // Stored in the period row as the fourth value. The second six-kind layout needs both this
    // flag and at most six kinds: 6 kinds with 1 show it, while 3 with 0 and 7 with 1 do not.
    int ayriYuvarla;
    const char* secili;
    bool alti, altiUcretli;
  };
  // The layout ticked has a column for every kind: 32 kinds' for a month of more than 18.
  for (const Durum& c : {Durum{3, 0, "OPT_6EKDERS", true, false}, Durum{6, 1, "OPT_6EKDERS", true, true},
                         Durum{7, 1, "OPT_GENEL", false, false}, Durum{18, 0, "OPT_GENEL", false, false},
                         Durum{19, 0, "OPT_GENEL_2", false, false}}) {
    SCOPED_TRACE(c.turSayisi);
    // Removes the kinds from set-up and from the previous case; otherwise their codes would be
    // written twice and the count would not match the case.
    sabit().execute(QStringLiteral("DELETE FROM Ekders_Tanimlari"));
    bordro().execute(QStringLiteral("DELETE FROM Ekders_Kodlari"));
    for (int kod = 1; kod <= c.turSayisi; ++kod) {
      tanimYaz(2025, 1, kod, QStringLiteral("Tür %1").arg(kod));
      koduKullan(1, kod);
    }
    DonemSatiriYaz(bordro(), 1, {QDate(2025, 1, 1), QDate(2025, 1, 31), 0, quint8(c.ayriYuvarla), 5, 0}, false);
    // A new form for each case, made after the kinds and the period row are written, so that it
    // starts from this case's data.
    Frm_EkdersBordrosu f(bordroIstegi());
    FormDriver d(&f);
    EXPECT_TRUE(d.get<QRadioButton>(QString::fromLatin1(c.secili)).isChecked());
    EXPECT_EQ(d.get<QRadioButton>(QStringLiteral("OPT_6EKDERS")).isVisibleTo(&f), c.alti);
    EXPECT_EQ(d.get<QRadioButton>(QStringLiteral("OPT_6EKDERS_2")).isVisibleTo(&f), c.altiUcretli);
    // The widest layout is offered in every case, even when a narrower one is ticked.
    EXPECT_TRUE(d.get<QRadioButton>(QStringLiteral("OPT_GENEL_2")).isVisibleTo(&f));
    EXPECT_EQ(f.dersIzgarasi()->sheet().maxRows(), c.turSayisi);
  }
}

TEST_F(EkDersBordroEkraniTest, SplitJanuaryListsTheDecemberPartUnderARALIK) {
  // Turns off the calendar month, so that January runs from 15 December to 14 January and has a
  // December part at all.
  bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSKAylikHesapla = 0"));
  DonemSatiriYaz(bordro(), 1, {QDate(2024, 12, 15), QDate(2025, 1, 14), 1, 0, 5, 0}, true);
  gecenYilKur();
  // One person has a result in December only and the other in January only, so the list shows at
  // once which part it was read from.
  sonucYaz(1, 2, 6, {}, kAralikKismi);
  sonucYaz(2, 2, 8);
  Frm_EkdersBordrosu f(bordroIstegi());
  FormDriver d(&f);
  EXPECT_EQ(d.get<QRadioButton>(QStringLiteral("OPT_ISLEM_AYI_0")).text(), "ARALIK");
  EXPECT_EQ(d.get<QRadioButton>(QStringLiteral("OPT_ISLEM_AYI_1")).text(), "OCAK");
  EXPECT_TRUE(d.get<QRadioButton>(QStringLiteral("OPT_ISLEM_AYI_0")).isChecked());
  EXPECT_EQ(f.sonucAyi(), kAralikKismi);
  EXPECT_EQ(sutun(*f.personelIzgarasi(), 2), QStringList({"1"}));
  EXPECT_EQ(f.dersIzgarasi()->sheet().text(1, 2), s("Gündüz 2024")) << "the December part's kinds";
  Basilan b;
  yakala(f, b);
  d.click(QStringLiteral("CMD_YAZDIR"));
  // Printing follows the selected part: person 2, whose result is under January, is not on the
  // page.
  EXPECT_EQ(b.adlar, QStringList({"AD1 SOYAD1"}));
  d.click(QStringLiteral("OPT_ISLEM_AYI_1"));
  EXPECT_EQ(f.sonucAyi(), 1);
  EXPECT_EQ(sutun(*f.personelIzgarasi(), 2), QStringList({"2"}));
}

TEST_F(EkDersBordroEkraniTest, PrintingShowsTheChosenLayoutOverTheTickedPersonsInTheListsOrder) {
  sonucYaz(1, 2, 10, {{"Per_Ad", s("ZEYNEP")}, {"Per_Soyad", s("AK")}, {"Per_Gorev_Yeri_Okul", s("B OKULU")}});
  sonucYaz(2, 2, 4, {{"Per_Ad", s("CEM")}, {"Per_Soyad", s("UZ")}, {"Per_Gorev_Yeri_Okul", s("A OKULU")}});
  sonucYaz(3, 2, 6, {{"Per_Ad", s("BURAK")}, {"Per_Soyad", s("EL")}, {"Per_Gorev_Yeri_Okul", s("B OKULU")}});
  Frm_EkdersBordrosu f(bordroIstegi());
  FormDriver d(&f);
  Basilan b;
  yakala(f, b);
  d.click(QStringLiteral("CMD_YAZDIR"));
  EXPECT_EQ(b.ad, "Ar_EkdersBordrosu_6Ekders");
  // Before a sort is chosen, the names come in person number order, which here is neither by name
  // nor by duty place.
  EXPECT_EQ(b.adlar, QStringList({s("ZEYNEP AK"), s("CEM UZ"), s("BURAK EL")}));

  d.click(QStringLiteral("OPT_SIRALAMA_3"));  // duty place, then name
  // A OKULU comes first with person 2. Persons 3 and 1 share B OKULU, so their names decide
  // between them.
  EXPECT_EQ(sutun(*f.personelIzgarasi(), 2), QStringList({"2", "3", "1"}));
  d.click(QStringLiteral("OPT_SIRALAMA_2"));
  EXPECT_EQ(sutun(*f.personelIzgarasi(), 2), QStringList({"3", "2", "1"}));
  // Row 2 means this person only under the name order chosen just before; under another order the
  // same row could be someone else.
  f.personelIzgarasi()->sheet().setTicked(2, 1, false);  // CEM UZ
  d.click(QStringLiteral("OPT_GENEL_2"));
  d.click(QStringLiteral("CMD_YAZDIR"));
  EXPECT_EQ(b.ad, "Ar_EkdersBordrosu_2");
  EXPECT_EQ(b.adlar, QStringList({s("BURAK EL"), s("ZEYNEP AK")}));

  // A reload ticks every row again and keeps the chosen order.
  d.click(QStringLiteral("CHK_NORMAL_MEMUR"));
  // All three persons are of kind 2, so clicking the kind 0 box removes nobody and serves only to
  // force the reload. Person 2, unticked above, is ticked again.
  EXPECT_EQ(sutun(*f.personelIzgarasi(), 2), QStringList({"3", "2", "1"}));
  EXPECT_EQ(sutun(*f.personelIzgarasi(), 1), QStringList({"1", "1", "1"}));
}

TEST_F(EkDersBordroEkraniTest, FromTheSimplifiedMainWindowOnlyTheInsuredKindsAreOffered) {
  sonucYaz(1, 0, 5);
  sonucYaz(2, 3, 5);
  QWidget ana;
  // The form recognises the simplified main window by this object name. The widget is declared
  // before the form, so it is destroyed after it.
  ana.setObjectName(QStringLiteral("ANA_FORM"));
  Frm_EkdersBordrosu f(bordroIstegi(&ana));
  FormDriver d(&f);
  for (const char* ad : {"CHK_NORMAL_MEMUR", "CHK_NORMAL_SGKLI_SOZLESMELI"}) {
    EXPECT_FALSE(d.get<QCheckBox>(QString::fromLatin1(ad)).isChecked()) << ad;
    EXPECT_FALSE(d.get<QCheckBox>(QString::fromLatin1(ad)).isEnabled()) << ad;
  }
  EXPECT_TRUE(d.get<QCheckBox>(QStringLiteral("CHK_EMEKLI_SGKLI_UCRETLI")).isChecked());
  // Person 1, of kind 0, is not listed because its box is off and cannot be ticked. Person 2, of
  // kind 3, comes in through the box checked above.
  EXPECT_EQ(sutun(*f.personelIzgarasi(), 2), QStringList({"2"}));
}

}  // namespace
