/*
 * Lays out and fills a printed A4 list of people with their income tax base. The constructor reads
 * the caller's grid and builds the page header, the row of text boxes and a group footer for
 * signatures. When the list starts, the approval texts go into that footer; after that, each grid
 * row is copied into the same row controls. Controls are found by their name strings, so a name
 * given in the constructor must match the one used in the later methods.
 */
#include "engine/Act_Gel_Ver_Mat.h"

#include "common/Okuyucular.h"

#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

Act_Gel_Ver_Mat::Act_Gel_Ver_Mat(const mvx::grid::Sheet& vaSpread1, genelmodule::OnayBilgileri onaylar,
                                 QObject* parent)
    : ListeRaporu(QStringLiteral("Act_Gel_Ver_Mat"), parent), onaylar_(std::move(onaylar)) {
  page().paperSize = rpt::A4;
  page().margins = {1000, 500, 500, 0};
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("GELİR VERGİSİ MATRAHI LİSTESİ");
  // Column 6 is the print mark; the five columns before it are the ones satirDoldur prints.
  tabloyuOku(&vaSpread1, 6);
  setGrupSatirSayisi(kGrupSatirSayisi);

  rpt::Section& ust = pageHeader();
  ust.height = 1100;
  ust.addLabel(QStringLiteral("lblBaslik"), {0, 100, 10400, 300}, QStringLiteral("GELİR VERGİSİ MATRAHI LİSTESİ"));
  ust.addText(QStringLiteral("txtSayfa"), {8400, 450, 2000, 255});
  // Each heading has the left edge and width of its detail box below, so move the two together;
  // the last column ends at 8200 + 2200 = 10400, the title's width.
  ust.addLabel(QStringLiteral("lblPerNo"), {0, 800, 900, 255}, QStringLiteral("Per. No"));
  ust.addLabel(QStringLiteral("lblAdiSoyadi"), {950, 800, 3300, 255}, QStringLiteral("Adı Soyadı"));
  ust.addLabel(QStringLiteral("lblGorevi"), {4300, 800, 2600, 255}, QStringLiteral("Görevi"));
  ust.addLabel(QStringLiteral("lblDerKad"), {6950, 800, 1200, 255}, QStringLiteral("Der. / Kad."));
  ust.addLabel(QStringLiteral("lblMatrah"), {8200, 800, 2200, 255}, QStringLiteral("Matrah Miktarı"));
  // Set at each formatting of the header, because the page number is not known while the layout is
  // being built.
  ust.onFormat = [this] { ctl(QStringLiteral("txtSayfa")).text = QStringLiteral("Sayfa : %1").arg(pageNumber()); };

  auto [grupBasi, grupSonu] = sayfaGrubuEkle();
  grupBasi.height = 0;
  // Carries the group value without printing anything: both the box and its section have no
  // height.
  grupBasi.addText(QStringLiteral("txtGrup"), {0, 0, 0, 0}, kGrupAlani);
  // A full group takes 42 x 255 = 10710 in height, or 12710 with the 1100 header and 900 footer;
  // recheck the page fit when changing any of these.
  detail().height = 255;
  detail().addText(QStringLiteral("txt_Per_No"), {0, 0, 900, 255});
  detail().addText(QStringLiteral("txt_Adi_Soyadi"), {950, 0, 3300, 255});
  detail().addText(QStringLiteral("txt_Gorevi"), {4300, 0, 2600, 255});
  detail().addText(QStringLiteral("txt_Der_Kad"), {6950, 0, 1200, 255});
  detail().addText(QStringLiteral("txt_Matrah"), {8200, 0, 2200, 255});
  grupSonu.height = 900;
  grupSonu.addLabel(QStringLiteral("Label7"), {500, 200, 3500, 255}, QStringLiteral("DÜZENLEYEN"));
  grupSonu.addText(QStringLiteral("txtMutemet"), {500, 500, 3500, 255});
  grupSonu.addLabel(QStringLiteral("Label8"), {6500, 200, 3500, 255}, QStringLiteral("TAHAKKUK AMİRİ"));
  grupSonu.addText(QStringLiteral("txtTah_Amiri"), {6500, 500, 3500, 255});
}

void Act_Gel_Ver_Mat::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  // Replaces the captions set in the constructor. The first argument picks the line within a
  // block, the second the block: 1 left, 2 right.
  ctl(QStringLiteral("Label7")).text = onaylar_.OnayMetni(1, 1);
  ctl(QStringLiteral("txtMutemet")).text = onaylar_.OnayMetni(2, 1);
  ctl(QStringLiteral("Label8")).text = onaylar_.OnayMetni(1, 2);
  ctl(QStringLiteral("txtTah_Amiri")).text = onaylar_.OnayMetni(2, 2);
}

bool Act_Gel_Ver_Mat::satirDoldur(int satir) {
  const mvx::grid::Sheet& t = *tablo();
  ctl(QStringLiteral("txt_Per_No")).text = t.text(satir, 1);
  ctl(QStringLiteral("txt_Adi_Soyadi")).text = t.text(satir, 2);
  ctl(QStringLiteral("txt_Gorevi")).text = t.text(satir, 3);
  ctl(QStringLiteral("txt_Der_Kad")).text = t.text(satir, 4);
  // The base as an amount is printed ("64.802,55"), whatever form the grid keeps it in.
  ctl(QStringLiteral("txt_Matrah")).text = MGenel::FormatAmount(QVariant::fromValue(MGenel::NullToCurrency(t.text(satir, 5))));
  return true;
}

void Act_Gel_Ver_Mat::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void Act_Gel_Ver_Mat::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("GelirVergisiMatrah"));
}
