/*
 * Lays out and fills a landscape list with one line per row of a grid. The constructor builds the
 * sections from one column table, and the row callback uses the same table to copy cell texts into
 * the fields, so headings, fields and data cannot drift apart. The base class is given the grid
 * and the grouping column and then asks for the rows. The grid is held by reference and must
 * outlive the report.
 */
#include "runs/ArKrmMaliyeDegisiklikListesi.h"

#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"
#include "runs/KarsilastirmaTaramasi.h"

namespace {

using Sutun = MaasKarsilastirma::DegisiklikListesi::Sutun;

// The columns of a line: field, heading, left and width (twips, landscape A4 inside the margins).
struct Alan {
  const char* ad;
  const char* baslik;
  int sol, genislik;
  Sutun sutun;
};
// Each column starts 50 twips after the end of the one before: 0 + 3300 + 50 = 3350. The last ends
// at 14300 + 1500 = 15800, which is kGenislik, so a changed width means moving the columns after
// it and adjusting that constant.
constexpr Alan kAlanlar[] = {
    {"fldKurum", "Kurum Adı", 0, 3300, Sutun::kKurum},
    {"fldVergiNo", "Vergi No", 3350, 1300, Sutun::kVergiNo},
    {"fldSaymanlikNo", "Saymanlık No", 4700, 1400, Sutun::kSaymanlikNo},
    {"fldAdSoyad", "Personel Adı Soyadı", 6150, 2900, Sutun::kAdSoyad},
    {"fldDegisiklik", "Değişiklik", 9100, 3600, Sutun::kDegisiklik},
    {"fldEski", "Eski Bilgi", 12750, 1500, Sutun::kEski},
    {"fldYeni", "Yeni Bilgi", 14300, 1500, Sutun::kYeni},
};
constexpr int kGenislik = 15800;
// 36 lines take 36 * 240 = 8640 twips; with the page header's 1250 that makes 9890.
constexpr int kSatir = 240;  // 36 lines of a page group fit one landscape page

}  // namespace

// The name passed to the base class is also the key under which the list's page settings are
// stored, so renaming it would detach the saved settings.
ArKrmMaliyeDegisiklikListesi::ArKrmMaliyeDegisiklikListesi(const mvx::grid::Sheet& vspBilgi, const QString& donemMetni,
                                                           QObject* parent)
    : ListeRaporu(QStringLiteral("ArKrmMaliyeDegisiklikListesi"), parent), bilgi_(vspBilgi), donemMetni_(donemMetni) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("MALİYE DEĞİŞİKLİK LİSTESİ");
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {700, 700, 600, 600};
  tabloyuOku(&bilgi_);
  setGrupSutunu(Sutun::kSayfa);

  rpt::Section& ust = pageHeader();
  ust.height = 1250;
  rpt::Control& baslik = ust.addLabel(QStringLiteral("lblBaslik"), {0, 0, kGenislik, 400},
                                      QStringLiteral("MALİYE DEĞİŞİKLİK LİSTESİ"));
  baslik.font.size = 13;
  baslik.font.bold = true;
  baslik.hAlign = rpt::HAlign::Center;
  rpt::Control& donem = ust.addText(QStringLiteral("txtDonem"), {0, 420, kGenislik, 300});
  donem.font.size = 10;
  donem.font.bold = true;
  donem.hAlign = rpt::HAlign::Center;
  rpt::Control& sayfa = ust.addText(QStringLiteral("txtSayfa"), {kGenislik - 1500, 420, 1500, 300});
  sayfa.summaryType = rpt::SummaryType::PageNumber;
  sayfa.font.size = 8;
  sayfa.hAlign = rpt::HAlign::Right;
  for (const Alan& a : kAlanlar) {
    // Swaps the three-letter prefix of the field name: "fldKurum" gives "lblKurum". Names in the
    // column table must therefore keep a prefix of exactly three letters.
    ust.addLabel(QStringLiteral("lbl") + QString::fromLatin1(a.ad).mid(3), {a.sol, 900, a.genislik, 300},
                 QString::fromUtf8(a.baslik), {.size = 8, .bold = true, .wordWrap = true});
  }
  ust.addLine(QStringLiteral("linBaslik"), {0, 1230}, {kGenislik, 1230});

  // The group exists for the page change alone, so its header and footer take no height.
  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 0;
  gf.height = 0;

  rpt::Section& d = detail();
  d.height = kSatir;
  for (const Alan& a : kAlanlar) {
    const bool tutar = a.sutun == Sutun::kEski || a.sutun == Sutun::kYeni;
    d.addText(QString::fromLatin1(a.ad), {a.sol, 0, a.genislik, kSatir},
              {.size = 8, .hAlign = tutar ? rpt::HAlign::Right : rpt::HAlign::Left});
  }
}

void ArKrmMaliyeDegisiklikListesi::listeBasladi() {
  // Applied when the list starts and not in the constructor, so a restart after the settings form
  // has saved picks up the new paper and margins.
  SayfaAyarlariniUygula(*this);
  ctl(QStringLiteral("txtDonem")).text = donemMetni_;
}

bool ArKrmMaliyeDegisiklikListesi::satirDoldur(int satir) {
  for (const Alan& a : kAlanlar) ctl(QString::fromLatin1(a.ad)).text = bilgi_.text(satir, a.sutun);
  return true;
}

void ArKrmMaliyeDegisiklikListesi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArKrmMaliyeDegisiklikListesi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Maliye_Degisiklik_Listesi"));
}
