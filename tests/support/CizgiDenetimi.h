#pragma once
// No text of a printed document touches or crosses a rule of its cell: its lines, from the marks
// over its capitals to its cedillas, stay clear of its own frame and of every rule that runs along
// or through its box (a neighbour's frame, a table's line). A test that feeds a document the
// longest real texts (UzunMetinler.h) has every document it runs checked so (TestMain.cpp), without
// a line of its own; a test may check a document itself:
//
//   rapor.run();
//   mvx::test::CizgileriDenetle(rapor);
//
// A document that does not yet meet it is named below with what puts its texts on a rule, so that
// every other document is held to it; mending one means taking its entry out.

#include <QStringList>
#include <gtest/gtest.h>

#include "platform/report/LayoutCheck.h"
#include "platform/report/Report.h"

namespace mvx::test {

struct CizgiIzni {
  const char* belge;  // the layout's name (Report::name)
  const char* neden;
};

inline constexpr CizgiIzni kCizgiIzinleri[] = {
    // Fixed rows whose wrapped texts the fitting holds on two lines up to 15 % taller than the box.
    {"ArKrmBESListesi", "270-twip rows: a name of 31 capitals on two lines of 6 points"},
    {"ArEmekliKesintiListesi", "270-twip rows: a name of 31 capitals on two lines of 6 points"},
    {"Ar_BireyselEmeklilikListesi", "270-twip rows: a first name and a surname on two lines"},
    {"ArKrmSendikaListesi", "300-twip rows kept to their height: names of 40 and 31 capitals on two lines"},
    {"ArKrmIlksanListesi", "300-twip rows kept to their height: names of 40 and 31 capitals on two lines"},
    {"ArKrmIcraNafakaBilgiListesi", "300-twip rows kept to their height: names of 40 and 31 capitals on two lines"},
    {"ArKrmSendikaYardimListesi", "300-twip rows kept to their height: names of 40 and 31 capitals on two lines"},
    {"ArDigerListelerBos", "the union aid list over institutions run on it: as ArKrmSendikaYardimListesi"},
    {"ArKonutKesintiList", "300-twip rows kept to their height: a name of 31 capitals on two lines of 6 points"},
    {"ArRaporKesintiList", "300-twip rows kept to their height: a name of 31 capitals on two lines"},
    // Rows that grow to exactly their lines (Control::canGrow), leaving no room above and below.
    {"ArBankListDetay", "a name of 31 capitals on two lines in a row grown to them"},
    {"ArBankaListesi", "a name of 31 capitals on two lines in a row grown to them"},
    {"ArBankaListesiGaranti", "a name of 31 capitals on two lines in a row grown to them"},
    {"ArBankaOdemeListesi", "an institution's name of 40 characters on two lines in its row"},
    {"ArBankaKurumIcmali", "an institution's name of 40 characters on two lines in its row"},
    {"ArKrmMaliyeDegisiklikListesi", "an institution's name on two lines in its 255-twip row"},
    {"ArDevamsizlikListesi", "a name of 31 capitals on two lines in its row"},
    {"ArEkdersCizelgesi", "a name of 31 capitals on two lines in its row"},
    {"Ar_SGK_Odenek_Bordrosu", "a name of 31 capitals on two lines in its row"},
    {"Ar_Maas_Genel_Listesi_12Ay", "a name of 31 capitals on two lines of 6 points in a 300-twip row"},
    {"ArTerfiListesi", "names and duties on two lines in their rows"},
    {"ArTerfiOnayList", "names on two lines in their rows"},
    {"ArEksikGunBildirimFormu", "column headings of two lines in boxes of one"},
    {"Ar_EkdersBordrosu_6Ekders", "column headings of two lines in boxes of one"},
    {"Ar_EkdersBordrosu_6Ekders_2", "column headings of two lines in boxes of one"},
    {"ArMaasDefteri", "captions of two lines in their cells"},
    {"ArKisiselBordro", "captions of two lines in their cells"},
    // Staggered totals of the shared payroll table set against the ends of the rows' rules.
    {"ArSozlesmeliMaasBordrosu", "totals staggered over the ends of the column rules"},
    {"ArSozlesmeliMemurMaasBordrosu", "totals staggered over the ends of the column rules; a name on two lines"},
    {"ArFazlaMesaiBordrosu", "totals staggered over the ends of the column rules"},
    {"ArKrmMaasBordrosuSozlesmeliiDetay", "totals staggered over the ends of the column rules"},
    {"ArKrmMaasBordrosuSozlesmeliiIcmal", "totals staggered over the ends of the column rules"},
    // Vouchers: amounts written up against the rules between their boxes.
    {"ArNakitFisi2004", "amounts of six digits against the rules between the boxes"},
    {"ArFazlaMesaiNakitFisi", "amounts of six digits against the rules between the boxes"},
    {"ArSaymanlikIslemFisi", "amounts of six digits against the rules between the boxes"},
    {"ArTzmNakitFisi", "amounts of six digits against the rules between the boxes"},
};

inline bool CizgiIzniVar(const QString& belge) {
  for (const CizgiIzni& i : kCizgiIzinleri)
    if (belge.compare(QLatin1String(i.belge), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Fails the running test for every text of the document on a rule of its cell. A page is held to
// it unless the layout whose run made it is named above (a document that gathers the pages of
// other runs holds each to its own layout's entry).
inline void CizgileriDenetle(const rpt::Document& belge, const QString& ad = {}) {
  QStringList degenler;
  for (int i = 0; i < belge.count(); ++i) {
    const rpt::Page& sayfa = belge.page(i);
    if (CizgiIzniVar(sayfa.layout.isEmpty() ? ad : sayfa.layout)) continue;
    degenler << rpt::textsOnRules(sayfa, i + 1);
  }
  if (degenler.isEmpty()) return;
  ADD_FAILURE() << "CIZGI " << ad.toStdString() << " " << degenler.size() << " texts on a rule of their cell, first:\n  "
                << degenler.mid(0, 12).join(QStringLiteral("\n  ")).toStdString();
}

inline void CizgileriDenetle(const rpt::Report& rapor) { CizgileriDenetle(rapor.document(), rapor.name()); }

}  // namespace mvx::test
