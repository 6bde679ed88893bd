/*
 * Lays out the ruled forms that vouchers print: builder functions place captions, empty named
 * fields and rules in twips, and others later find those controls by name. The header, payee and
 * column-head builders each take a top y and return the y below what they drew, so a caller can
 * stack them. One table of column positions drives both the column heads and the detail grid,
 * which keeps their vertical rules in line. The layout has to be built before KurumsalKodGoster
 * switches a code form or SatiriYaz fills a line, since both address controls by the names given
 * here.
 */
#include "vouchers/FisDuzeni.h"

#include <QFontMetrics>

#include "platform/report/Painter.h"

namespace FisDuzeni {

namespace {

constexpr int kSatir = 260;  // a row of the header tables

// Each cell starts where the one before it ends, and the last takes what is left of the form width
// (11000 - 8100 = 2900). Cell 6 has zero width, so the right edges of cells 5 and 6 and the left
// edge of cell 7 all fall on 1900. Moving one column means shifting its neighbours too, or the
// rules and the texts drift apart.
const std::array<Sutun, kHucreSayisi>& sutunlar() {
  static const std::array<Sutun, kHucreSayisi> s{{
      {0, 700},                                            // 1 account
      {700, 300}, {1000, 300}, {1300, 300}, {1600, 300},   // 2-5 institutional code
      {1900, 0},                                           // 6 never printed
      {1900, 300}, {2200, 300}, {2500, 300}, {2800, 300},  // 7-10 functional code
      {3100, 500},                                         // 11 finance code
      {3600, 300}, {3900, 300}, {4200, 300}, {4500, 300},  // 12-15 economic code
      {4800, 1650},                                        // 16 debit
      {6450, 1650},                                        // 17 credit
      {8100, kGenislik - 8100},                            // 18 name
  }};
  return s;
}

}  // namespace

// `hucre` counts from 1 and must lie in 1..18. Nothing checks it, and 0 would turn into a huge
// index after the cast.
const Sutun& HucreSutunu(int hucre) { return sutunlar()[size_t(hucre - 1)]; }

// Measures "00" in the same font size the amount fields print with, so a change of that size in
// DetayKur must be made here too. The distance from the cell's right edge is the same for each
// cell: with a digit pair of width w, cell 16 gives 6450 - 45 - w - 6 = 6399 - w.
int KurusSiniri(int hucre) {
  rpt::Font f;
  f.size = kYazi;
  const QFontMetrics olcu(rpt::twipFont(f));
  // The text area keeps 45 twips on its right; the rule stands in the clear space between the
  // decimal comma and the two kuruş digits.
  return HucreSutunu(hucre).sag() - 45 - olcu.horizontalAdvance(QStringLiteral("00")) - 6;
}

// The returned reference lets a caller adjust the control after placing it, as the column heads do
// to turn on word wrap.
rpt::Control& Etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin, double boy, bool kalin,
                     rpt::HAlign hiza) {
  return s.addLabel(ad, r, metin, {.size = boy, .bold = kalin, .hAlign = hiza});
}

rpt::Control& Alan(rpt::Section& s, const QString& ad, const QRect& r, double boy, rpt::HAlign hiza) {
  return s.addText(ad, r, {.size = boy, .hAlign = hiza});
}

void Kutu(rpt::Section& s, const QString& ad, const QRect& r, int kalinlik) {
  rpt::Control& c = s.addBox(ad, r);
  c.lineWeight = kalinlik;
}

void Cizgi(rpt::Section& s, const QString& ad, QPoint a, QPoint b, int kalinlik) {
  rpt::Control& c = s.addLine(ad, a, b);
  c.lineWeight = kalinlik;
}

// Left and right halves are filled separately but must end at the same height. The left rows take
// 260 + 260 + 460 + 260 + 260 = 1500 twips, which is `sol`, here the height of the block and not a
// left edge.
int UstBilgiKur(rpt::Section& s, Adlar& a, int y) {
  const int orta = 6800;
  const int deger = 2000;
  const int ustSatir = 200;
  const int sol = 5 * kSatir + ustSatir;
  auto satirCizgisi = [&](int x1, int x2, int yy) { Cizgi(s, a.cizgi(), {x1, yy}, {x2, yy}); };
  Kutu(s, a.cizgi(), {0, y, kGenislik, sol});
  Cizgi(s, a.cizgi(), {orta, y}, {orta, y + sol}, 15);
  Cizgi(s, a.cizgi(), {deger, y}, {deger, y + sol});

  int yy = y;
  // Draws one caption and field row, then moves `yy` down and rules the new position, so the order
  // of the calls is the order of the rows on paper.
  auto solSatir = [&](const QString& baslik, const QString& alan, int yukseklik) {
    Etiket(s, a.etiket(), {0, yy, deger, yukseklik}, baslik, kKucuk);
    if (!alan.isEmpty()) Alan(s, alan, {deger, yy, orta - deger, yukseklik});
    yy += yukseklik;
    satirCizgisi(0, orta, yy);
  };
  solSatir(QStringLiteral("Muhasebe Birimi Kodu"), QStringLiteral("fldSaymanKodu"), kSatir);
  solSatir(QStringLiteral("Muhasebe Birimi Adı"), QStringLiteral("fldSaymanlikAdi"), kSatir);
  // The institution-unit code: heads over the parts, the parts below.
  Etiket(s, a.etiket(), {0, yy, deger, ustSatir + kSatir}, QStringLiteral("Kurum-Birim Kodu"), kKucuk);
  const int parca = 600;
  // These controls get fixed names instead of ones from `a`, because KurumsalKodGoster has to find
  // them again. The parts stand at 2000, 2600, 3200 and 3800, and the unit follows from 4400 to
  // 5600.
  for (int i = 0; i < 4; ++i) {
    const QRect bas{deger + i * parca, yy, parca, ustSatir};
    const QRect deg{deger + i * parca, yy + ustSatir, parca, kSatir};
    Etiket(s, QStringLiteral("lblKurumKodu%1").arg(i + 1), bas, QString::number(i + 1), kKucuk, false,
           rpt::HAlign::Center);
    Alan(s, QStringLiteral("fldKurumKodu%1").arg(i + 1), deg, kYazi, rpt::HAlign::Center);
    Cizgi(s, QStringLiteral("lnKurumKodu%1").arg(i + 1), {deger + (i + 1) * parca, yy},
          {deger + (i + 1) * parca, yy + ustSatir + kSatir}, 8);
  }
  Etiket(s, QStringLiteral("lblKurumKodu5"), {deger + 4 * parca, yy, 1200, ustSatir}, QStringLiteral("Birim"), kKucuk,
         false, rpt::HAlign::Center);
  Alan(s, QStringLiteral("fldKurumKodu5"), {deger + 4 * parca, yy + ustSatir, 1200, kSatir}, kYazi, rpt::HAlign::Center);
  Cizgi(s, QStringLiteral("lnKurumKodu5"), {deger + 4 * parca + 1200, yy}, {deger + 4 * parca + 1200, yy + ustSatir + kSatir},
        8);
  // The short form: the unit code in the room of parts 3 and 4.
  Etiket(s, QStringLiteral("lblBirimKodu"), {deger + 2 * parca, yy, 2 * parca + 1200, ustSatir}, QStringLiteral("BİRİM"),
         kKucuk, false, rpt::HAlign::Center);
  Alan(s, QStringLiteral("fldBirimKodu"), {deger + 2 * parca, yy + ustSatir, 2 * parca + 1200, kSatir}, kYazi,
       rpt::HAlign::Center);
  Cizgi(s, a.cizgi(), {deger, yy + ustSatir}, {deger + 4 * parca + 1200, yy + ustSatir}, 8);
  yy += ustSatir + kSatir;
  satirCizgisi(0, orta, yy);
  solSatir(QStringLiteral("Kurum Adı"), QStringLiteral("fldKurumAdi"), kSatir);
  // The last row is placed without solSatir because the outer box already draws the line below it.
  Etiket(s, a.etiket(), {0, yy, deger, kSatir}, QStringLiteral("Birim Adı"), kKucuk);
  Alan(s, QStringLiteral("fldBirimAdi"), {deger, yy, orta - deger, kSatir});

  // Right: the budget year, the journal, the reasons.
  const int sagBaslik = orta + 1500;
  int ry = y;
  Etiket(s, a.etiket(), {orta, ry, 1500, kSatir}, QStringLiteral("Bütçe Yılı"), kKucuk);
  Alan(s, QStringLiteral("fldButceYili"), {sagBaslik, ry, kGenislik - sagBaslik, kSatir});
  Cizgi(s, a.cizgi(), {sagBaslik, ry}, {sagBaslik, ry + 3 * kSatir});
  ry += kSatir;
  satirCizgisi(orta, kGenislik, ry);
  Etiket(s, a.etiket(), {orta, ry, 1500, 2 * kSatir}, QStringLiteral("Yevmiyenin"), kKucuk);
  const int tarihX = sagBaslik + 800;
  Etiket(s, a.etiket(), {sagBaslik, ry, 800, kSatir}, QStringLiteral("Tarihi"), kKucuk);
  Alan(s, QStringLiteral("fldYevmiyeTarihi"), {tarihX, ry, kGenislik - tarihX, kSatir});
  Cizgi(s, a.cizgi(), {sagBaslik, ry + kSatir}, {kGenislik, ry + kSatir}, 8);
  Etiket(s, a.etiket(), {sagBaslik, ry + kSatir, 800, kSatir}, QStringLiteral("No'su"), kKucuk);
  Alan(s, QStringLiteral("fldYevmiyeNo"), {tarihX, ry + kSatir, kGenislik - tarihX, kSatir});
  Cizgi(s, a.cizgi(), {tarihX, ry}, {tarihX, ry + 2 * kSatir}, 8);
  ry += 2 * kSatir;
  satirCizgisi(orta, kGenislik, ry);
  // The two reasons share the height left under the journal rows: 1500 - 260 - 520 = 720, so 360
  // each.
  const int neden = (y + sol - ry) / 2;
  Alan(s, QStringLiteral("fldDuzenlemeNedeni1"), {orta, ry, kGenislik - orta, neden});
  Alan(s, QStringLiteral("fldDuzenlemeNedeni2"), {orta, ry + neden, kGenislik - orta, neden});
  return y + sol;
}

// Switches visibility only and writes no text. Parts 1 and 2 belong to both forms and stay
// untouched.
void KurumsalKodGoster(rpt::Report& r, bool tam) {
  for (int i = 3; i <= 5; ++i) {
    r.ctl(QStringLiteral("lblKurumKodu%1").arg(i)).visible = tam;
    r.ctl(QStringLiteral("fldKurumKodu%1").arg(i)).visible = tam;
    // Rules 3 and 4 would cut through the wide unit cell of the short form. Rule 5 at 5600 closes
    // the code on the right in either form, so it stays visible.
    if (i < 5) r.ctl(QStringLiteral("lnKurumKodu%1").arg(i)).visible = tam;
  }
  r.ctl(QStringLiteral("lblBirimKodu")).visible = !tam;
  r.ctl(QStringLiteral("fldBirimKodu")).visible = !tam;
}

// The caption in the first column spans all three rows, which is why the rules between rows start
// at `bas` and not at 0.
int IlgiliKur(rpt::Section& s, Adlar& a, int y) {
  const int bas = 900;
  const int solDeger = 2900, orta = 5900, sagDeger = 8000;
  Kutu(s, a.cizgi(), {0, y, kGenislik, 3 * kSatir});
  Etiket(s, a.etiket(), {0, y, bas, 3 * kSatir}, QStringLiteral("İlgilinin"), kYazi, true, rpt::HAlign::Center);
  for (int x : {bas, solDeger, orta, sagDeger}) Cizgi(s, a.cizgi(), {x, y}, {x, y + 3 * kSatir}, x == orta ? 15 : 10);
  const struct {
    const char *solBaslik, *solAlan, *sagBaslik, *sagAlan;
  } satirlar[] = {
      {"Adı Soyadı", "lblAdiSoyadi", "Banka Şube Adı", "fldBankaAdi"},
      {"T.C./ Vergi Kimlik No", "lblVergiNo", "Banka Hesap Numarası", "fldBankaHesapNo"},
      {"Bağlı Olduğu Vergi Dairesi", "fldVergiDairesi", "Banka Şube Saymanlık No", "fldBankaSubeSaymanikNo"},
  };
  int yy = y;
  for (const auto& st : satirlar) {
    Etiket(s, a.etiket(), {bas, yy, solDeger - bas, kSatir}, QString::fromUtf8(st.solBaslik), kKucuk);
    Alan(s, QString::fromLatin1(st.solAlan), {solDeger, yy, orta - solDeger, kSatir});
    Etiket(s, a.etiket(), {orta, yy, sagDeger - orta, kSatir}, QString::fromUtf8(st.sagBaslik), kKucuk);
    Alan(s, QString::fromLatin1(st.sagAlan), {sagDeger, yy, kGenislik - sagDeger, kSatir});
    yy += kSatir;
    // No rule after the third row, as the box's lower border is there.
    if (yy < y + 3 * kSatir) Cizgi(s, a.cizgi(), {bas, yy}, {kGenislik, yy}, 8);
  }
  return yy;
}

void ParaBirimleri(rpt::Section& s, Adlar& a, int sol, int sag, int y, int yukseklik, int& tlSayaci) {
  // Takes the kuruş offset from cell 16 and applies it to any right edge. For the credit column
  // (`sag` 8100) this gives the same x as KurusSiniri(17), so the head's rule continues the one in
  // the detail.
  const int sinir = sag - (HucreSutunu(16).sag() - KurusSiniri(16));
  // Counted up before use, so a counter starting at 0 names the first pair lblTL1 and lblKr1. The
  // caller keeps the counter across calls so that later pairs get new names.
  ++tlSayaci;
  Etiket(s, QStringLiteral("lblTL%1").arg(tlSayaci), {sol, y, sinir - sol, yukseklik}, QStringLiteral("TL"), kKucuk,
         false, rpt::HAlign::Center);
  // The kuruş part is only as wide as two digits of the lines: its head's box reaches past both
  // rules by the text area's inner margin (30 twips a side when centred), so the unit's name has
  // the whole room between them and prints at the form's least size, never over a rule.
  constexpr int kIcPay = 30;
  Etiket(s, QStringLiteral("lblKr%1").arg(tlSayaci), {sinir - kIcPay, y, sag - sinir + 2 * kIcPay, yukseklik},
         QStringLiteral("Krş"), kKurusBasligi, false, rpt::HAlign::Center);
  Cizgi(s, a.cizgi(), {sinir, y}, {sinir, y + yukseklik}, 8);
}

int SutunBasliklariKur(rpt::Section& s, Adlar& a, int y, int& tlSayaci) {
  const int h1 = 420, h2 = 220, h3 = 200;
  const int alt = y + h1 + h2 + h3;
  Kutu(s, a.cizgi(), {0, y, kGenislik, h1 + h2 + h3});
  // Vertical rules run from the given top down to the bottom of the heads. Starting lower keeps a
  // rule out of a caption that spans several columns.
  auto dikey = [&](int x, int y1, int kalin = 10) { Cizgi(s, a.cizgi(), {x, y1}, {x, alt}, kalin); };
  auto baslik = [&](const QRect& r, const QString& metin, bool kalin = false) {
    rpt::Control& c = Etiket(s, a.etiket(), r, metin, kKucuk, kalin, rpt::HAlign::Center);
    c.wordWrap = true;
  };
  baslik({0, y, 700, h1 + h2 + h3}, QStringLiteral("Hesap No"), true);
  dikey(700, y);
  struct Grup {
    int ilk, son;
    const char* ad;
  };
  // Cell 6 is left out since it has no width; the first group ends at 1900, just where the second
  // begins.
  for (const Grup& g : {Grup{2, 5, "Kurumsal Kod"}, Grup{7, 10, "Fonksiyonel Kod"}, Grup{11, 11, "Finans Kodu"},
                        Grup{12, 15, "Ekonomik / Ayrıntı Kodu"}}) {
    const int x1 = HucreSutunu(g.ilk).sol, x2 = HucreSutunu(g.son).sag();
    baslik({x1, y, x2 - x1, h1}, QString::fromUtf8(g.ad), true);
    Cizgi(s, a.cizgi(), {x1, y + h1}, {x2, y + h1}, 8);
    for (int c = g.ilk; c <= g.son; ++c) {
      // Numbers restart in each group: cells 12 to 15 are headed 1 to 4, and the finance code
      // alone gets 1.
      baslik({HucreSutunu(c).sol, y + h1, HucreSutunu(c).genislik, h2 + h3}, QString::number(c - g.ilk + 1));
      if (c < g.son) dikey(HucreSutunu(c).sag(), y + h1, 5);
    }
    dikey(x2, y);
  }
  const int borc = HucreSutunu(16).sol, alacak = HucreSutunu(17).sol, ad = HucreSutunu(18).sol;
  baslik({borc, y, ad - borc, h1}, QStringLiteral("T U T A R"), true);
  Cizgi(s, a.cizgi(), {borc, y + h1}, {ad, y + h1}, 8);
  baslik({borc, y + h1, alacak - borc, h2}, QStringLiteral("B O R Ç"), true);
  baslik({alacak, y + h1, ad - alacak, h2}, QStringLiteral("A L A C A K"), true);
  Cizgi(s, a.cizgi(), {borc, y + h1 + h2}, {ad, y + h1 + h2}, 8);
  ParaBirimleri(s, a, borc, alacak, y + h1 + h2, h3, tlSayaci);
  ParaBirimleri(s, a, alacak, ad, y + h1 + h2, h3, tlSayaci);
  // Starts below the first band because the amount caption above spans both debit and credit.
  dikey(alacak, y + h1);
  dikey(ad, y);
  baslik({ad, y, kGenislik - ad, h1 + h2 + h3}, QStringLiteral("Hesap / Ayrıntı Adı"), true);
  return alt;
}

void DetayKur(rpt::Report& r, int satirSayisi, int h) {
  rpt::Section& d = r.detail();
  d.height = satirSayisi * h;
  Adlar a(QStringLiteral("D"));
  for (int l = 0; l < satirSayisi; ++l) {
    for (int c = 1; c <= kHucreSayisi; ++c) {
      const Sutun& s = HucreSutunu(c);
      const QString ad = QStringLiteral("Field%1").arg(l * kHucreSayisi + c);
      const bool tutar = c == 16 || c == 17;
      const rpt::HAlign hiza = tutar ? rpt::HAlign::Right : c == 18 ? rpt::HAlign::Left : rpt::HAlign::Center;
      rpt::Control& f = Alan(d, ad, {s.sol, l * h, c == 6 ? 300 : s.genislik, h}, kYazi, hiza);
      // The unprinted cell still gets a field, so the numbering has no gap and a whole line of 18
      // texts can be written. It has no column of its own, so it is given 300 twips at the right
      // end of the form and hidden.
      if (c == 6) {
        f.left = kGenislik - 300;
        f.visible = false;
      }
    }
    // The first line needs no rule on top, as the box around the table draws it.
    if (l > 0) Cizgi(d, a.cizgi(), {0, l * h}, {kGenislik, l * h}, 5);
  }
  const int alt = satirSayisi * h;
  Kutu(d, a.cizgi(), {0, 0, kGenislik, alt});
  for (int c = 1; c < kHucreSayisi; ++c) {
    // Cells 5 and 6 share the right edge 1900; it is ruled once after the loop, at the weight of a
    // group's end.
    if (c == 6 || c == 5) continue;
    const int x = HucreSutunu(c).sag();
    const bool grupSonu = c == 1 || c == 10 || c == 11 || c == 15 || c == 16 || c == 17;
    Cizgi(d, a.cizgi(), {x, 0}, {x, alt}, grupSonu ? 10 : 5);
  }
  Cizgi(d, a.cizgi(), {HucreSutunu(5).sag(), 0}, {HucreSutunu(5).sag(), alt}, 10);
  for (int c : {16, 17}) Cizgi(d, a.cizgi(), {KurusSiniri(c), 0}, {KurusSiniri(c), alt}, 5);
}

// Overwrites all 18 fields, so an empty text clears what the line held before. `satir` must lie
// between 1 and the line count given to DetayKur, since only those fields were created.
void SatiriYaz(rpt::Report& r, int satir, const std::array<QString, kHucreSayisi>& hucreler) {
  for (int c = 1; c <= kHucreSayisi; ++c)
    r.ctl(QStringLiteral("Field%1").arg((satir - 1) * kHucreSayisi + c)).text = hucreler[size_t(c - 1)];
}

}  // namespace FisDuzeni
