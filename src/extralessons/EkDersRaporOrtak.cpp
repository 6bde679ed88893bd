/*
 * Builds the signature area of a report footer and fills it with the approval texts, and adds
 * framed captions and fields for the payroll layouts. The blocks are created under fixed control
 * names and later looked up by those names. A report must therefore be laid out by imzaBloklari
 * before onaylariYaz runs, and both need the same ImzaAdlari.
 */
#include "extralessons/EkDersRaporOrtak.h"

namespace Module_EkDers {

using rpt::HAlign;

namespace {

// The first index is the block, the second its line. Only the first line of the first two blocks
// can be renamed by the caller.
std::array<std::array<QString, 3>, 4> blokAdlari(const ImzaAdlari& a) {
  return {{{a.duzenleyen, QStringLiteral("TxtMutemetAdi"), QStringLiteral("TxtMutemetUnvani")},
           {a.tahakkuk, QStringLiteral("TxtTahakkukAdi"), QStringLiteral("TxtTahakkukUnvani")},
           {QStringLiteral("fldOnay31"), QStringLiteral("fldOnay32"), QStringLiteral("fldOnay33")},
           {QStringLiteral("fldOnay41"), QStringLiteral("fldOnay42"), QStringLiteral("fldOnay43")}}};
}

}  // namespace

rpt::Control& bordroEtiketi(rpt::Section& s, const QString& ad, const QRect& r, const QString& yazi, double boyut,
                            bool kalin, HAlign h) {
  return s.addLabel(ad, r, yazi, {.size = boyut, .bold = kalin, .hAlign = h, .wordWrap = true, .framed = true});
}

rpt::Control& bordroAlani(rpt::Section& s, const QString& ad, const QRect& r, double boyut, HAlign h, bool cerceve) {
  return s.addText(ad, r, {.size = boyut, .hAlign = h, .framed = cerceve});
}

void onaylariYaz(rpt::Report& r, const genelmodule::OnayBilgileri& o, const ImzaAdlari& a) {
  const auto adlar = blokAdlari(a);
  for (int b = 0; b < 4; ++b)
    for (int s = 0; s < 3; ++s) {
      const QString t = o.OnayMetni(s + 1, b + 1);
      // Only an empty caption is skipped; any other empty line is still written and clears its
      // field.
      if (b < 2 && s == 0 && t.trimmed().isEmpty()) continue;  // the design captions stay
      r.ctl(adlar[std::size_t(b)][std::size_t(s)]).text = t;
    }
}

void imzaBloklari(rpt::Section& rf, int ust, int sol, int genislik, const ImzaAdlari& a) {
  const auto adlar = blokAdlari(a);
  const QString tasarim[2] = {QStringLiteral("DÜZENLEYEN"), QStringLiteral("TAHAKKUK AMİRİ")};
  // Integer division leaves the remainder unused at the right edge: a width of 10003 gives four
  // blocks of 2500.
  const int blok = genislik / 4;
  for (int b = 0; b < 4; ++b)
    for (int s = 0; s < 3; ++s) {
      const QRect r(sol + b * blok, ust + s * 230, blok, 230);
      const QString& ad = adlar[std::size_t(b)][std::size_t(s)];
      if (s == 0 && b < 2)
        rf.addLabel(ad, r, tasarim[b], {.size = 8, .bold = true, .hAlign = HAlign::Center});
      else
        rf.addText(ad, r, {.size = 8, .bold = s == 0, .hAlign = HAlign::Center});
    }
  // Three lines of 230 lie above it, so the date starts 690 below the top.
  rf.addText(QStringLiteral("TxtTarih"), {sol, ust + 3 * 230, blok, 230}, {.size = 8, .hAlign = HAlign::Center});
}

}  // namespace Module_EkDers
