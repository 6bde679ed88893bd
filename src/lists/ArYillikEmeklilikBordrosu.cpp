/*
 * Builds the yearly pension payroll as a sectioned report: the constructor lays out one design
 * from a table of measures and hooks the section events, and the run then fills it. listeBasladi
 * clears the running totals, satirDoldur copies one block into the detail controls, and the
 * detail's after-print hook adds that block to the totals. The page header and group footer read
 * the same totals when they are formatted, so each shows what was printed before it. Controls are
 * found by name, so the names built in the constructor must match those used when filling.
 */
#include "lists/ArYillikEmeklilikBordrosu.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/BordroRaporu.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

using namespace YillikEmekli;

namespace {


// Measures are in twips, apart from the two type sizes in points. olculer fills the struct by
// position, so a member added or moved here must be added or moved in both of its lists.
struct Olculer {
  int genislik;                        // the printable width
  int ph, detay, gf;                   // section heights
  int sira, bilgi, aylar, ay, toplam;  // column widths (zam: what is left)
  int basliklarY, basliklarH, nakliH;  // the column headings and the carried-forward row
  double yazi, baslikYazisi;
};

// The fixed columns must leave room for the last one: in the wide form 600 + 3700 + 1600 + 12 x
// 880 + 1100 = 17560 of 19242, so 1682 remain. The header height must hold basliklarY + basliklarH
// + nakliH: on A4 760 + 300 + 170 fills the 1230 exactly.
Olculer olculer(YillikDuzen d) {
  if (d == YillikDuzen::Genis) return {19242, 2693, 1620, 1764, 600, 3700, 1600, 880, 1100, 1750, 600, 300, 7.5, 7};
  // A4 landscape: laid out in the printable room itself (16838 less 300 twips each side, less half
  // of the outer rules), so it is not scaled down. At 6 points a month column holds a seven-digit amount (an institution's
  // month) and the total column an eight-digit one; the person's column a long name; the headings
  // take two lines.
  return {16228, 1230, 1596, 1320, 400, 3300, 1000, 770, 900, 760, 300, 170, 6.5, 6};
}

QString raporAdi(YillikDuzen d) {
  switch (d) {
    case YillikDuzen::Genis: return QStringLiteral("ArYillikEmeklilikBordrosu");
    case YillikDuzen::A4: return QStringLiteral("ArYillikEmeklilikBordrosuA4");
    case YillikDuzen::KurumA4: return QStringLiteral("ArKrmYillikEmeklilikBordrosuA4");
  }
  return {};
}

// Name stems of the four amount rows; the month 1 to 12, or 13 for the year, is appended. Their
// order must match basliklar in the constructor and satirlar in satirDoldur, or amounts would
// print beside the wrong caption.
const char* const kSatirlar[4] = {"TxtGirisArtis", "TxtKarsiliklar", "TxtHizmetBorcu", "TxtCezaBorcu"};

}  // namespace

// bloklar is kept by reference while baslik is copied, so the caller's vector must outlive the
// report and must not be resized while it runs, because blok_ points into it. Grid row n and block
// n must describe the same entry, since satirDoldur finds the block by row number alone.
ArYillikEmeklilikBordrosu::ArYillikEmeklilikBordrosu(YillikDuzen duzen, const mvx::grid::Sheet& bilgi,
                                                     const std::vector<Blok>& bloklar, const YillikBaslik& baslik,
                                                     QObject* parent)
    : ListeRaporu(raporAdi(duzen), parent), duzen_(duzen), bloklar_(bloklar), baslik_(baslik) {
  const bool genis = duzen == YillikDuzen::Genis;
  const bool kurum = duzen == YillikDuzen::KurumA4;
  const Olculer o = olculer(duzen);
  title = kurum ? QStringLiteral("Kurum Bazında Yıllık Emeklilik Bordrosu") : QStringLiteral("Yıllık Emeklilik Bordrosu");
  Active_Report_Ayar::AR_SetupViewer(*this);
  if (genis) {
    for (rpt::PageSettings* s : {static_cast<rpt::PageSettings*>(&page()), static_cast<rpt::PageSettings*>(&printer())}) {
      s->paperSize = rpt::Custom;
      s->paperWidth = 20242;  // 20241.9 twips
      s->paperHeight = 15989;  // 15989.4 twips
      s->orientation = rpt::Orientation::Portrait;
    }
    page().margins = {500, 500, 500, 0};
  } else {
    page().paperSize = printer().paperSize = rpt::A4;
    page().orientation = printer().orientation = rpt::Orientation::Landscape;
    page().margins = {305, 305, 500, 0};
  }
  tabloyuOku(&bilgi, 0);
  setGrupSutunu(YillikEmekliListesi::bGrup);

  // Column positions.
  const int xSira = 0, xBilgi = o.sira, xAylar = xBilgi + o.bilgi, xAy = xAylar + o.aylar;
  const int xToplam = xAy + 12 * o.ay, xZam = xToplam + o.toplam, wZam = o.genislik - xZam;
  // Column 13 is the year: in the wide form month 3 starts at 5900 + 2 x 880 = 7660 and column 13
  // at 16460, directly after December. Loops to 13 therefore cover the months and the year alike.
  auto ayX = [&](int m) { return m <= 12 ? xAy + (m - 1) * o.ay : xToplam; };
  auto ayW = [&](int m) { return m <= 12 ? o.ay : o.toplam; };
  int cizgiNo = 0;
  auto cizgi = [&](rpt::Section& s, int x1, int y1, int x2, int y2) {
    s.addLine(QStringLiteral("cizgi%1").arg(++cizgiNo), {x1, y1}, {x2, y2}).lineWeight = 10;
  };
  const rpt::TextStyle etiketStili{.size = o.yazi, .bold = true};
  const rpt::TextStyle kutuStili{.size = o.yazi};

  // ---- page header ----
  rpt::Section& ph = pageHeader();
  ph.height = o.ph;
  const int satirH = genis ? 230 : 160;
  const int ustY = genis ? 100 : 0;
  ph.addLabel(QStringLiteral("lblKurum"), {0, ustY, o.genislik, genis ? 300 : 200},
              QStringLiteral("T.C EMEKLİ SANDIĞI GENEL MÜDÜRLÜĞÜ"),
              {.size = genis ? 11.0 : 9.0, .bold = true, .hAlign = rpt::HAlign::Center});
  ph.addLabel(QStringLiteral("lblSayfa"), {o.genislik - 1500, ustY, 800, 200}, QStringLiteral("Sayfa :"), etiketStili);
  rpt::Control& sayfa = ph.addText(QStringLiteral("fldSayfano"), {o.genislik - 700, ustY, 700, 200}, kutuStili);
  sayfa.summaryType = rpt::SummaryType::PageNumber;
  ph.addLabel(QStringLiteral("lblBaslik"), {0, genis ? 450 : 200, o.genislik, genis ? 300 : 220},
              baslik_.yil + QStringLiteral(" YILINA AİT EMEKLİLİK KESENEKLERİ İCMAL BORDROSU"),
              {.size = genis ? 12.0 : 10.0, .bold = true, .hAlign = rpt::HAlign::Center});
  struct Cift {
    const char* etiketAdi;
    const char* etiket;
    const char* alan;
    int x, y, etiketW, alanW;
  };
  // On A4 two pairs share a line: the left one ends at 2600 + (8114 - 2700) = 8014, 100 short of
  // the middle, and the right one ends exactly at the printable width.
  const int yarim = o.genislik / 2;
  std::vector<Cift> ciftler;
  if (genis) {
    ciftler = {{"lblKurumAdi", "KURUMUN ADI :", "TxtKurumAdi", 0, 900, 3300, 8000},
               {"lblKurumYeri", "KURUMUN BULUNDUĞU YER:", "TxtKurumYeri", 0, 1150, 3300, 8000},
               {"lblSaymanlik", "BAĞLI BULUNDUĞU SAYMANLIK :", "TxtSaymanlik", 0, 1400, 3300, 8000},
               {"lblKurumSayNo", "Kurum Saymanlık No:", "txtKurum_Say_No", yarim + 3000, 1400, 2500, 3000}};
  } else {
    ciftler = {{"lblKurumAdi", "KURUMUN ADI :", "TxtKurumAdi", 0, 430, 2600, yarim - 2700},
               {"lblKurumYeri", "KURUMUN BULUNDUĞU YER:", "TxtKurumYeri", yarim, 430, 2600, yarim - 2600},
               {"lblSaymanlik", "BAĞLI BULUNDUĞU SAYMANLIK :", "TxtSaymanlik", 0, 590, 2600, yarim - 2700}};
  }
  for (const Cift& c : ciftler) {
    ph.addLabel(QLatin1String(c.etiketAdi), {c.x, c.y, c.etiketW, satirH}, QString::fromUtf8(c.etiket), etiketStili);
    ph.addText(QLatin1String(c.alan), {c.x + c.etiketW, c.y, c.alanW, satirH}, kutuStili);
  }
  const int bY = o.basliklarY, bH = o.basliklarH;
  auto baslikEkle = [&](const QString& ad, const QRect& r, const QString& metin) {
    MaasBordrosu::BordroRaporu::baslikSigdir(ph.addLabel(
        ad, r, metin, {.size = o.baslikYazisi, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true}));
  };
  baslikEkle(QStringLiteral("lblSiraNo"), {xSira, bY, o.sira, bH}, QStringLiteral("SIRA NO"));
  baslikEkle(QStringLiteral("lblIstirakci"), {xBilgi, bY, o.bilgi, bH}, QStringLiteral("İŞTİRAKÇİYE AİT BİLGİLER"));
  baslikEkle(QStringLiteral("lblAylar"), {xAylar, bY, o.aylar, bH}, QStringLiteral("AYLAR"));
  for (int m = 1; m <= 12; ++m)
    baslikEkle(QStringLiteral("lblAy%1").arg(m), {ayX(m), bY, o.ay, bH}, Module_Ortak::AyAdiGetir(m));
  baslikEkle(QStringLiteral("lblToplam"), {xToplam, bY, o.toplam, bH}, QStringLiteral("TOPLAM"));
  baslikEkle(QStringLiteral("lblHizmetZamlari"), {xZam, bY, wZam, bH},
             QStringLiteral("Fiili ve İtibari Hizmet Zamları Süre ve Tutarı"));
  const int nY = bY + bH;
  ph.addLabel(QStringLiteral("lblNakliYekun"), {xSira, nY, xAy - xSira, o.nakliH}, QStringLiteral("NAKLİ YEKÜN"),
              {.size = o.yazi, .bold = true, .hAlign = rpt::HAlign::Center});
  for (int m = 1; m <= 13; ++m)
    ph.addText(QStringLiteral("TxtNakliYekun%1").arg(m), {ayX(m), nY, ayW(m), o.nakliH},
               {.size = o.yazi, .bold = true, .hAlign = rpt::HAlign::Right});
  // These three stop at the headings because the carried-forward caption spans their columns in
  // the row below; the month rules go on through that row.
  for (int x : {xSira, xBilgi, xAylar}) cizgi(ph, x, bY, x, bY + bH);
  for (int m = 1; m <= 13; ++m) cizgi(ph, ayX(m), bY, ayX(m), nY + o.nakliH);
  cizgi(ph, xZam, bY, xZam, nY + o.nakliH);
  cizgi(ph, o.genislik, bY, o.genislik, nY + o.nakliH);
  cizgi(ph, xSira, nY + o.nakliH, xSira, nY);
  for (int y : {bY, nY, nY + o.nakliH}) cizgi(ph, xSira, y, o.genislik, y);
  // Runs before the page's own blocks are added, so the row shows what the earlier pages came to.
  // On page 1 nothing has been carried yet and the boxes are emptied.
  ph.onFormat = [this] { toplamlariYaz(QStringLiteral("TxtNakliYekun"), pageNumber() < 2); };

  // ---- group ----
  auto [gh, gf] = sayfaGrubuEkle(QStringLiteral("txtGroup"));
  gh.height = 0;
  gh.addText(QStringLiteral("txtGroupKutusu"), {0, 0, 0, 0}, QStringLiteral("txtGroup")).visible = false;

  // ---- detail ----
  rpt::Section& d = detail();
  d.height = o.detay;
  d.addText(QStringLiteral("TxtSiraNo"), {xSira, 0, o.sira, o.detay}, {.size = o.yazi, .hAlign = rpt::HAlign::Center});
  const int bilgiH = o.detay / 7;
  // A person's name (its second line) has the room of two lines of the block's type, so a name of
  // 31 capitals wraps instead of shrinking; the other six lines share the rest, each a line high.
  const int adH = kurum ? bilgiH : o.detay * 2 / 9;
  const int digerH = kurum ? bilgiH : (o.detay - adH) / 6;
  // Makes Field2 to Field8, the names satirDoldur fills from bilgi[0] to bilgi[6]; y accumulates
  // because the second line can be taller.
  for (int i = 0, y = 0; i < 7; ++i) {
    const int h = i == 1 ? adH : digerH;
    d.addText(QStringLiteral("Field%1").arg(i + 2), {xBilgi, y, o.bilgi, h}, kutuStili);
    y += h;
  }
  // An institution's block holds its name alone: a long name takes two lines.
  if (kurum) {
    // The doubled height covers the box of Field3 as well, so this layout relies on the second
    // information line being empty.
    rpt::Control& ad = ctl(QStringLiteral("Field2"));
    ad.height = 2 * bilgiH;
    ad.wordWrap = true;
  }
  const int satirY = o.detay / 4;
  const QString ikinci = genis ? QStringLiteral("KARŞILIKLAR HİZMET-BOR") : QStringLiteral("KARŞILIKLAR");
  const QString basliklar[4] = {QStringLiteral("KESENEK GİRİŞ-ARTIŞ"), ikinci, QStringLiteral("HİZMET BORCU"),
                                QStringLiteral("CEZA BORCU")};
  for (int r = 0; r < 4; ++r) {
    MaasBordrosu::BordroRaporu::baslikSigdir(
        d.addLabel(QStringLiteral("lblSatir%1").arg(r + 1), {xAylar, r * satirY, o.aylar, satirY}, basliklar[r],
                   {.size = o.yazi, .bold = true, .hAlign = rpt::HAlign::Left, .wordWrap = true}));
    for (int m = 1; m <= 13; ++m)
      d.addText(QLatin1String(kSatirlar[r]) + QString::number(m), {ayX(m), r * satirY, ayW(m), satirY},
                {.size = o.yazi, .bold = m == 13, .hAlign = rpt::HAlign::Right});
    // The rule ends at xZam because the last column is divided into sixths, not quarters.
    if (r > 0) cizgi(d, xAylar, r * satirY, xZam, r * satirY);
  }
  const int zamH = o.detay / 6;
  // onEk goes into each control name, giving txtF_H_Ay or txtI_H_Ay, which satirDoldur looks up.
  // The amount box takes what its caption leaves: 1682 - 560 - 100 = 1022 in the wide form.
  auto zamSatiri = [&](int y, const QString& onEk, bool ilk) {
    const int w3 = wZam / 3;
    d.addLabel(QStringLiteral("lbl") + onEk + QStringLiteral("Suresi"), {xZam, y, wZam, zamH},
               ilk ? QStringLiteral("F.H. Zammı Süresi") : QStringLiteral("İ.H. Zammı Süresi"), etiketStili);
    d.addLabel(QStringLiteral("lbl") + onEk + QStringLiteral("Ay"), {xZam, y + zamH, w3, zamH}, QStringLiteral("Ay:"), kutuStili);
    d.addText(QStringLiteral("txt") + onEk + QStringLiteral("_Ay"), {xZam + w3 - 150, y + zamH, w3 / 2 + 150, zamH}, kutuStili);
    d.addLabel(QStringLiteral("lbl") + onEk + QStringLiteral("Gun"), {xZam + w3 + w3 / 2, y + zamH, w3, zamH},
               QStringLiteral("Gün:"), kutuStili);
    d.addText(QStringLiteral("txt") + onEk + QStringLiteral("_Gun"), {xZam + 2 * w3 + 100, y + zamH, w3 - 100, zamH}, kutuStili);
    d.addLabel(QStringLiteral("lbl") + onEk + QStringLiteral("Tutar"), {xZam, y + 2 * zamH, w3 + 100, zamH},
               QStringLiteral("Tutarı:"), kutuStili);
    d.addText(QStringLiteral("txt") + onEk + QStringLiteral("_Tutar"), {xZam + w3 + 100, y + 2 * zamH, wZam - w3 - 100, zamH},
              {.size = o.yazi, .hAlign = rpt::HAlign::Right});
  };
  zamSatiri(0, QStringLiteral("F_H"), true);
  zamSatiri(3 * zamH, QStringLiteral("I_H"), false);
  for (int x : {xSira, xBilgi, xAylar}) cizgi(d, x, 0, x, o.detay);
  for (int m = 1; m <= 13; ++m) cizgi(d, ayX(m), 0, ayX(m), o.detay);
  cizgi(d, xZam, 0, xZam, o.detay);
  cizgi(d, o.genislik, 0, o.genislik, o.detay);
  cizgi(d, xSira, o.detay, o.genislik, o.detay);
  // Totals grow here and not in satirDoldur, so that they hold just the blocks already printed
  // when the next header or footer is formatted.
  d.onAfterPrint = [this] {
    if (!blok_) return;
    Para yil;
    for (int m = 0; m < 12; ++m) {
      ayToplamlari_[size_t(m)] += blok_->kisi[size_t(m)] + blok_->devlet[size_t(m)] + blok_->hizmet[size_t(m)] +
                                  blok_->ceza[size_t(m)];
    }
    // The year is summed from the rows' own yearly totals, the same figures printed in column 13,
    // and not from ayToplamlari_. Rounding to two decimals, halves away from zero, is applied to
    // the running sum after each block.
    for (const auto* satir : {&blok_->kisi, &blok_->devlet, &blok_->hizmet, &blok_->ceza}) yil += blok_->yillik(*satir);
    genelToplam_ = (genelToplam_ + yil).roundHalfAwayFromZero(2);
    addTocEntry(blok_->ad);
  };

  // ---- group footer: the running totals and the approval block ----
  gf.height = o.gf;
  const int topH = genis ? 300 : 255;
  gf.addLabel(QStringLiteral("lblGenelToplam"), {xSira, 0, xAy - xSira, topH},
              genis ? QStringLiteral("TOPLAM") : QStringLiteral("GENEL TOPLAM"),
              {.size = o.yazi + 1, .bold = true, .hAlign = rpt::HAlign::Center});
  for (int m = 1; m <= 13; ++m)
    gf.addText(QStringLiteral("TxtGenelTop%1").arg(m), {ayX(m), 0, ayW(m), topH},
               {.size = o.yazi, .bold = true, .hAlign = rpt::HAlign::Right});
  for (int m = 1; m <= 13; ++m) cizgi(gf, ayX(m), 0, ayX(m), topH);
  cizgi(gf, xSira, 0, xSira, topH);
  cizgi(gf, xZam, 0, xZam, topH);
  cizgi(gf, xSira, topH, xZam, topH);
  const int onayY = topH + (genis ? 250 : 150);
  const int onayH = genis ? 260 : 200;
  const rpt::TextStyle onayStili{.size = o.yazi + 0.5, .bold = true, .hAlign = rpt::HAlign::Center};
  gf.addLabel(QStringLiteral("lblUygunlukOnayi"), {xSira, onayY, xAylar, onayH}, QStringLiteral("SAYMANLIĞIN UYGUNLUK ONAYI"),
              onayStili);
  gf.addLabel(QStringLiteral("lblYetkili"), {xSira, onayY + onayH, xAylar, onayH}, QStringLiteral("YETKİLİ"), onayStili);
  // Seven stamp and signature places share the width right of the person columns: (19242 - 4300) /
  // 7 = 2134 each in the wide form.
  const int blokW = (o.genislik - xAylar) / 7;
  for (int b = 0; b < 7; ++b) {
    const int x = xAylar + b * blokW;
    gf.addLabel(QStringLiteral("lblMuhur%1").arg(b + 1), {x, onayY, blokW, onayH}, QStringLiteral("MÜHÜR"), onayStili);
    gf.addLabel(QStringLiteral("lblImza%1").arg(b + 1), {x, o.gf - onayH - 60, blokW, onayH}, QStringLiteral("İMZA"),
                onayStili);
  }
  gf.onFormat = [this] { toplamlariYaz(QStringLiteral("TxtGenelTop"), false); };
}

// Writes the thirteen boxes whose names are onEk plus 1 to 13, a set that both the carried-forward
// row and the footer have. With bos set they are all emptied, so text from an earlier formatting
// cannot remain.
void ArYillikEmeklilikBordrosu::toplamlariYaz(const QString& onEk, bool bos) {
  for (int m = 1; m <= 12; ++m) ctl(onEk + QString::number(m)).text = bos ? QString() : Listeler::TutarMetni(ayToplamlari_[size_t(m - 1)]);
  ctl(onEk + QStringLiteral("13")).text = bos ? QString() : Listeler::TutarMetni(genelToplam_);
}

// Puts the report back to its starting state, so that a repeated run does not add to the totals
// and row numbers of the previous one.
void ArYillikEmeklilikBordrosu::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  if (duzen_ == YillikDuzen::Genis) printer().printQuality = -2;
  ayToplamlari_ = {};
  genelToplam_ = Para();
  siraNo_ = 0;
  blok_ = nullptr;
  const bool kurum = duzen_ == YillikDuzen::KurumA4;
  ctl(QStringLiteral("TxtKurumAdi")).text = kurum ? QString() : baslik_.kurumAdi;
  ctl(QStringLiteral("TxtKurumYeri")).text = kurum ? QString() : baslik_.kurumYeri;
  ctl(QStringLiteral("TxtSaymanlik")).text = kurum ? QString() : baslik_.saymanlik;
  // Only the wide form has this box, so the lookup is tested for null, unlike the three above,
  // which each design has.
  if (rpt::Control* c = control(QStringLiteral("txtKurum_Say_No"))) c->text = baslik_.saymanlikKurumNo;
}

// Fills the detail controls from block satir, counted from 1, so row 1 reads bloklar_[0]. Returns
// false for a row below 1 or past the last block, before siraNo_ or blok_ is touched. blok_ stays
// set because the after-print hook reads it once the row is printed.
bool ArYillikEmeklilikBordrosu::satirDoldur(int satir) {
  if (satir < 1 || size_t(satir) > bloklar_.size()) return false;
  blok_ = &bloklar_[size_t(satir - 1)];
  const Blok& b = *blok_;
  ctl(QStringLiteral("TxtSiraNo")).text = QString::number(++siraNo_);
  for (int i = 0; i < 7; ++i) ctl(QStringLiteral("Field%1").arg(i + 2)).text = b.bilgi[size_t(i)];
  // Same order as kSatirlar, since r picks both the control names and the amounts.
  const std::array<Para, 12>* satirlar[4] = {&b.kisi, &b.devlet, &b.hizmet, &b.ceza};
  for (int r = 0; r < 4; ++r) {
    for (int m = 1; m <= 12; ++m)
      ctl(QLatin1String(kSatirlar[r]) + QString::number(m)).text = Listeler::TutarMetni((*satirlar[r])[size_t(m - 1)]);
    ctl(QLatin1String(kSatirlar[r]) + QStringLiteral("13")).text = Listeler::TutarMetni(b.yillik(*satirlar[r]));
  }
  ctl(QStringLiteral("txtF_H_Ay")).text = b.fhAy;
  ctl(QStringLiteral("txtF_H_Gun")).text = b.fhGun;
  ctl(QStringLiteral("txtF_H_Tutar")).text = b.fhTutar;
  ctl(QStringLiteral("txtI_H_Ay")).text = b.ihAy;
  ctl(QStringLiteral("txtI_H_Gun")).text = b.ihGun;
  ctl(QStringLiteral("txtI_H_Tutar")).text = b.ihTutar;
  return true;
}

void ArYillikEmeklilikBordrosu::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArYillikEmeklilikBordrosu::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, kAktarmaAdi);
}

void ArYillikEmeklilikBordrosu::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ArYillikEmeklilikBordrosu::viewerResized() { requestMaximized(); }
