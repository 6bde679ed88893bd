/*
 * Lays a listing out on paper pages as text and line items. The constructor fixes the column
 * widths, the left edge, the rows per page and the page count; from these a page number is turned
 * into a range of listing rows, which the page drawing then places in the grid. Measures are in
 * millimetres and become twips when an item is made. The fit ratio scales the grid, its cells and
 * the titles, but not the date and page number.
 */
#include "freelists/SerbestSayfaMotoru.h"

#include "platform/report/Painter.h"

#include <QFontMetricsF>
#include <cfenv>
#include <cmath>

namespace mvx::serbest {

namespace {

// An inch has 1440 twips and 25.4 mm, which gives about 56.7 twips per millimetre.
constexpr double kTwipsMm = 56.7;
constexpr double kSatirYuksekligi = 5;
const QString kYaziTipi = QStringLiteral("Arial Tur");

rpt::Font yaziTipi(double punto, bool kalin) {
  rpt::Font f;
  f.family = kYaziTipi;
  f.size = punto;
  f.bold = kalin;
  return f;
}

rpt::Twips tw(double mm) { return rpt::Twips(std::lround(mm * kTwipsMm)); }

// A text placed with its first character at (x, y) mm, its top at y.
void yaz(rpt::Page& p, const QString& ad, const QString& metin, double x, double y, double punto, bool kalin) {
  rpt::TextItem t;
  t.text = metin;
  t.font = yaziTipi(punto, kalin);
  // The box is 90 twips wider than the measured text and starts 45 to the left of x, which leaves
  // 45 on either side. Very short texts still get a box of 240.
  const rpt::Twips w = tw(metinGenisligi(metin, punto, kalin)) + 90;
  const rpt::Twips h = tw(metinYuksekligi(punto, kalin)) + 10;
  t.rect = QRect(tw(x) - 45, tw(y), std::max(w, 240), h);
  p.items.push_back(rpt::Item{QString(), ad, t});
}

void cizgi(rpt::Page& p, double x1, double y1, double x2, double y2) {
  p.items.push_back(rpt::Item{QString(), QStringLiteral("cizgi"), rpt::LineItem{{tw(x1), tw(y1)}, {tw(x2), tw(y2)}, 15}});
}

}  // namespace

// In millimetres: "A4" is 211 × 297, "GF" 357 × 282, and any other name 210 × 282.
KagitBoyu kagitBoyu(const QString& cins) {
  if (cins == QStringLiteral("A4")) return {11963.7 / kTwipsMm, 16839.9 / kTwipsMm};
  if (cins == QStringLiteral("GF")) return {20241.9 / kTwipsMm, 15989.4 / kTwipsMm};
  return {11907 / kTwipsMm, 15989.4 / kTwipsMm};
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The rounding mode belongs to the
// whole thread, so the former one is put back.
int yuvarla(double x) {
  const int eski = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(x);
  std::fesetround(eski);
  return int(r);
}

// Rounds up, so a page begun counts in full: 2.4 gives 3 and 3.0 stays 3. The tolerance keeps a
// tiny remainder of the division from adding a page.
int tamamla(double x) {
  const double tam = std::floor(x);
  return int(tam) + (x - tam > 1e-12 ? 1 : 0);
}

namespace {

// The metrics of the few fonts a listing uses, made once per size and weight.
const QFontMetricsF& olculer(double punto, bool kalin) {
  // Each thread has its own cache, so no lock is needed. A later call may grow the vector and move
  // its entries, so the returned reference must be used at once and not kept.
  thread_local std::vector<std::pair<std::pair<int, bool>, QFontMetricsF>> onbellek;
  // The size is keyed in hundredths of a point, which spares comparing floating-point values.
  const std::pair<int, bool> anahtar{int(std::lround(punto * 100)), kalin};
  for (const auto& [k, fm] : onbellek)
    if (k == anahtar) return fm;
  onbellek.emplace_back(anahtar, QFontMetricsF(rpt::twipFont(yaziTipi(punto, kalin))));
  return onbellek.back().second;
}

}  // namespace

double metinGenisligi(const QString& metin, double punto, bool kalin) {
  return olculer(punto, kalin).horizontalAdvance(metin) / kTwipsMm;
}

double metinYuksekligi(double punto, bool kalin) { return olculer(punto, kalin).height() / kTwipsMm; }

// The dots are added in any case, even to a text that would have fitted, so the caller tests the
// width first. At a width of 20 mm with dots of 2 mm, characters are taken while they measure
// under 16 mm.
QString bilgiKisalt(const QString& metin, double genislik, double punto) {
  if (metin.trimmed().isEmpty()) return {};
  const double nokta = metinGenisligi(QStringLiteral("..."), punto);
  QString alinan;
  for (const QChar c : metin) {
    if (nokta + metinGenisligi(alinan + c, punto) + 0.5 < genislik - 1.5) alinan += c;
    else break;
  }
  return alinan + QStringLiteral("...");
}

SerbestSayfaMotoru::SerbestSayfaMotoru(const Listeleme& liste, const SayfaAyari& ayar)
    : liste_(liste), ayar_(ayar), kagit_(kagitBoyu(ayar.sayfaCinsi)) {
  ilkSutun_ = ayar_.siraNumarasiVer ? 0 : 1;
  // Column 0 is the row number and is present even when not shown, then with width 0. Listing
  // column c - 1 therefore stands at index c throughout.
  sutunlar_ << (ayar_.siraNumarasiVer ? 2 * kSiraNoSutunu : 0);
  // One character unit is 2 mm: a field of 20 characters has 0.4 × 20 + 4 = 12 units and so 24 mm.
  for (const double g : liste_.genislikler) sutunlar_ << 2 * g;
  for (const double g : sutunlar_) genislik_ += g;
  const double f = ayar_.sigdirmaOrani;
  x0_ = ayar_.cizelgeOrtalansin ? kagit_.genislik / 2 - genislik_ * f / 2 : ayar_.solBosluk;
  const int bolen = yuvarla(kSatirYuksekligi * f);
  const int kullanilan = yuvarla(kagit_.yukseklik - ayar_.ustBosluk - ayar_.altBosluk);
  // At ratio 1, paper 297 mm high with margins of 20 and 20 leaves 257 mm; 257 / 5 is 51 in whole
  // numbers, less one gives 50 rows.
  satirSayisi_ = bolen > 0 ? kullanilan / bolen - 1 : 0;
  // The page count below divides by this number, so the constructor ends here when no row fits.
  if (satirSayisi_ < 1) return;
  const int satirlar = int(liste_.satirlar.size());
  const int p0 = tamamla(double(satirlar) / satirSayisi_);
  // Headings take up rows as well. With 120 rows at 50 a page and headings on all pages, p0 is 3,
  // and 123 / 50 rounds up to 3 pages.
  const int hr = !ayar_.basliklariKullan ? 0 : (ayar_.basliklarHerSayfaya ? p0 : 1);
  sayfaSayisi_ = tamamla(double(satirlar + hr) / satirSayisi_);
}

std::optional<QString> SerbestSayfaMotoru::hazirlikHatasi() const {
  // Tested first, because a row height rounded to 0 also leaves satirSayisi_ at 0 and would
  // otherwise be blamed on the margins.
  if (yuvarla(kSatirYuksekligi * ayar_.sigdirmaOrani) <= 0)
    return QStringLiteral("Liste bu kadar küçültülemez; lütfen başka bir kağıt türü seçiniz.");
  if (satirSayisi_ < 1)
    return QStringLiteral("Kenar boşlukları sayfada satır bırakmıyor; lütfen üst ve alt boşlukları küçültünüz.");
  return std::nullopt;
}

bool SerbestSayfaMotoru::basliklarBuSayfada(int sayfa) const {
  return ayar_.basliklariKullan && (sayfa == 1 || ayar_.basliklarHerSayfaya);
}

// With 50 rows a page, pages 2 and 3 start at row 50 and 99 with headings on every page, at 50 and
// 100 with a heading on page 1 alone, and at 51 and 101 without headings.
int SerbestSayfaMotoru::ilkSatir(int sayfa) const {
  const int r = satirSayisi_;
  const bool h = ayar_.basliklariKullan;
  const bool e = ayar_.basliklarHerSayfaya;
  if (sayfa <= 1) return 1;
  if (sayfa == 2) return h ? r : r + 1;
  if (h && e) return (sayfa - 1) * r - (sayfa - 2);
  if (h) return (sayfa - 1) * r;
  return (sayfa - 1) * r + 1;
}

int SerbestSayfaMotoru::sonSatir(int sayfa) const {
  int son = ilkSatir(sayfa) + satirSayisi_ - 1;
  if (basliklarBuSayfada(sayfa)) --son;
  // Past the end of the listing, or with no rows at all, the last row lies before the first, and
  // the loop in sayfa draws nothing.
  return std::min(son, int(liste_.satirlar.size()));
}

rpt::Page SerbestSayfaMotoru::sayfa(int no) const {
  rpt::PageSettings ps;
  ps.paperSize = rpt::Custom;
  ps.paperWidth = tw(kagit_.genislik);
  ps.paperHeight = tw(kagit_.yukseklik);
  rpt::Page p = rpt::Page::blank(ps);
  if (satirSayisi_ < 1) return p;

  const double k = ayar_.sigdirmaOrani;  // display ratio 1: the preview scales the whole page
  const double ust = ayar_.ustBosluk;
  const int r = satirSayisi_;
  // Edges are kept unscaled; the ratio is applied where something is drawn.
  QList<double> solKenar;
  double x = x0_;
  for (const double g : sutunlar_) {
    solKenar << x;
    x += g;
  }
  const double x1 = x;
  // The grid has its full height on the last page too, however few rows are left.
  const double y1 = ust + r * kSatirYuksekligi;

  // Lines.
  if (ayar_.cerceve) {
    cizgi(p, k * x0_, k * ust, k * x1, k * ust);
    cizgi(p, k * x0_, k * ust, k * x0_, k * y1);
  }
  // Just the lines between rows; the outer ones belong to the frame.
  if (ayar_.yatayCizgiler)
    for (int i = 1; i < r; ++i) cizgi(p, k * x0_, k * (ust + i * kSatirYuksekligi), k * x1, k * (ust + i * kSatirYuksekligi));
  // The right edge of the last column is left to the frame.
  if (ayar_.dikeyCizgiler)
    for (int c = 0; c + 1 < sutunlar_.size(); ++c)
      cizgi(p, k * (solKenar[c] + sutunlar_[c]), k * ust, k * (solKenar[c] + sutunlar_[c]), k * y1);
  if (ayar_.cerceve) {
    cizgi(p, k * x0_, k * y1, k * x1, k * y1);
    cizgi(p, k * x1, k * ust, k * x1, k * y1);
  }

  // Titles.
  auto baslik = [&](const QString& ad, const QString& metin, double merkez) {
    const QString t = metin.trimmed();
    if (t.isEmpty()) return;
    const double punto = 10 * k;
    const double w = metinGenisligi(t, punto, true);
    const double h = metinYuksekligi(punto, true);
    yaz(p, ad, t, k * (kagit_.genislik / 2 - w / 2), k * (merkez - h / 2), punto, true);
  };
  if (no == 1 || ayar_.ustBaslikHerSayfaya) baslik(QStringLiteral("ustBaslik"), ayar_.ustBaslik, ust / 2);

  // Date and page number, at display scale only.
  const QString tarih = ayar_.tarih.trimmed();
  // "__.__.____" is the date field's mask with nothing entered and counts as no date.
  if ((no == 1 || ayar_.tarihHerSayfaya) && !tarih.isEmpty() && tarih != QStringLiteral("__.__.____"))
    yaz(p, QStringLiteral("tarih"), tarih, kagit_.genislik - (metinGenisligi(tarih, 9) + 10), 3, 9, false);
  if (ayar_.sayfaNoVar) {
    // Centred by the width of one "A", so the number starts at the same place whatever its digits.
    const double xa = kagit_.genislik / 2 - metinGenisligi(QStringLiteral("A"), 9) / 2;
    if (ayar_.sayfaNoUst) yaz(p, QStringLiteral("sayfaNo"), QString::number(no), xa, 3, 9, false);
    if (ayar_.sayfaNoAlt)
      yaz(p, QStringLiteral("sayfaNo"), QString::number(no), xa, kagit_.yukseklik - 3 - metinYuksekligi(9), 9, false);
  }

  // Cells.
  const double punto = 8 * k;
  // `yuva` is the row's place on the page, from 1, and not its number in the listing. The text is
  // centred on the middle of the 5 mm row, 2.5 mm below its top.
  auto hucre = [&](const QString& metin, int sutun, int yuva, bool kalin) {
    if (metin.isEmpty()) return;
    const double genislik = sutunlar_[sutun] * k;
    QString t = metin;
    // A text is shortened as soon as less than 1 mm, scaled, would remain beside it.
    if (metinGenisligi(t, punto, kalin) + k > genislik) t = bilgiKisalt(t, genislik, punto);
    const double h = metinYuksekligi(punto, kalin);
    const double satirUstu = ust + (yuva - 1) * kSatirYuksekligi;
    yaz(p, QStringLiteral("hucre"), t, k * solKenar[sutun] + 0.75 * k, k * (satirUstu + 2.5) - k * h / 2, punto, kalin);
  };
  int yuva = 1;
  if (basliklarBuSayfada(no)) {
    // The number column has no heading. A missing heading comes back empty from value() and is
    // skipped.
    for (int c = std::max(ilkSutun_, 1); c < sutunlar_.size(); ++c) hucre(liste_.basliklar.value(c - 1), c, 1, true);
    yuva = 2;
  }
  if (no <= sayfaSayisi_ || no == 1) {
    const int ilk = ilkSatir(no);
    const int son = sonSatir(no);
    // `satir` counts through the whole listing and is the number shown, while `yuva` starts anew
    // on each page, at 2 below a heading.
    for (int satir = ilk; satir <= son; ++satir, ++yuva) {
      if (ayar_.siraNumarasiVer) hucre(QString::number(satir), 0, yuva, true);
      const QStringList& degerler = liste_.satirlar[size_t(satir - 1)];
      for (int c = 1; c < sutunlar_.size(); ++c) hucre(degerler.value(c - 1), c, yuva, false);
    }
  }

  if (no == 1 || ayar_.altBaslikHerSayfaya)
    baslik(QStringLiteral("altBaslik"), ayar_.altBaslik, kagit_.yukseklik - ayar_.altBosluk / 2);
  // The date and page number stand 3 mm from the edge as drawn: the page is placed inside the
  // margin no printer prints in, as every run's pages are.
  rpt::fitIntoPrintableArea(p);
  return p;
}

}  // namespace mvx::serbest
