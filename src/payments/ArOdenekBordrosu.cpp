/*
 * Lays out and fills a payroll whose lines come from the sheet given to the constructor, while the
 * amounts on them come from one fixed set given beside it. The constructor places the controls and
 * hooks the print events. listeBasladi resets the totals and writes the texts that stay the same
 * for the run, and satirDoldur then fills one line for the row it is asked for. Three running
 * totals link the events: the detail section adds to them after printing, and the group footer
 * reads them while it is formatted.
 */
#include "payments/ArOdenekBordrosu.h"

#include "payments/OdemeOrtak.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace Odeme {

namespace {

struct BordroKolonu {
  const char* baslikAdi;
  const char* baslik;
  const char* alan;
  int genislik;
  bool tutar;
};

// Array order is the print order from left to right, and each width shifts the columns after it.
// The widths add up to 11200, the G of the constructor. The three amount columns must stay last
// with widths 1350, 1100 and 1350, because the group footer repeats those numbers as literals.
const BordroKolonu kBordroKolonlari[] = {
    {"lblSiraNo", "Sıra No", "fldSiraNo", 500, false},
    {"lblVergiNo", "Vergi Numarası", "fldVergiNo", 1250, false},
    {"lblSaymanlikNo", "Saymanlık Kişi No", "fldSaymanlikNo", 1150, false},
    {"lblAdiSoyadi", "Üyenin Adı ve Soyadı", "fldAdiSoyadi", 2700, false},
    {"lblGorevi", "Görevi", "fldGorevi", 1800, false},
    {"lblBrut", "Brüt Ödenek Tutarı", "fldBrut", 1350, true},
    {"lblDamga", "Damga Vergisi", "fldDamga", 1100, true},
    {"lblNet", "Ödenecek Net Tutar", "fldNet", 1350, true},
};

constexpr double kBordroYazisi = 8;

void cizgili(rpt::Control& c) { c.border = {true, true, true, true, 10}; }

}  // namespace

ArOdenekBordrosu::ArOdenekBordrosu(const mvx::grid::Sheet& vspBilgi, const PersonelOdenegiTutari& tutar,
                                   const PersonelOdenegiBaskisi& baski)
    : mvx::liste::ListeRaporu(QStringLiteral("ArOdenekBordrosu")), tutar_(tutar), baski_(baski) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("PERSONEL ÖDENEK BORDROSU");
  tabloyuOku(&vspBilgi);
  setGrupSatirSayisi(kGrupSatiri);
  // The cast gives both entries one pointer type, which a braced range needs; page and printer
  // then get the same settings.
  for (rpt::PageSettings* p : {&page(), static_cast<rpt::PageSettings*>(&printer())}) {
    p->paperSize = rpt::A4;  // unless the page settings name another paper
    p->orientation = rpt::Orientation::Portrait;
    p->margins = {800, 0, 500, 0};
  }
  int G = 0;
  for (const BordroKolonu& k : kBordroKolonlari) G += k.genislik;

  rpt::Section& ph = pageHeader();
  ph.addLabel(QStringLiteral("lblBaslik"), {0, 0, G, 380}, QStringLiteral("PERSONEL ÖDENEK BORDROSU"),
              {.size = 13, .bold = true, .hAlign = rpt::HAlign::Center});
  ph.addLabel(QStringLiteral("lblDairesi"), {0, 520, 1500, 260}, QStringLiteral("Dairesi.... :"), {.size = 9, .bold = true});
  ph.addText(QStringLiteral("fldKurumAdi"), {1500, 520, 6500, 260}, {.size = 9});
  ph.addLabel(QStringLiteral("lblAyi"), {G - 3200, 520, 900, 260}, QStringLiteral("Ayı...:"), {.size = 9, .bold = true});
  ph.addText(QStringLiteral("fldAyYil"), {G - 2300, 520, 2300, 260}, {.size = 9});
  int x = 0;
  for (const BordroKolonu& k : kBordroKolonlari) {
    cizgili(ph.addLabel(QString::fromLatin1(k.baslikAdi), {x, 900, k.genislik, 480}, QString::fromUtf8(k.baslik),
                        {.size = kBordroYazisi, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true}));
    cizgili(detail().addText(QString::fromLatin1(k.alan), {x, 0, k.genislik, 260},
                             {.size = kBordroYazisi, .hAlign = k.tutar ? rpt::HAlign::Right : rpt::HAlign::Left}));
    x += k.genislik;
  }
  ph.height = 1380;
  detail().height = 260;

  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 0;
  gf.height = 280;
  // With G at 11200 the first total starts at 11200 - 3800 = 7400, which is also the sum of the
  // five columns before the gross, so the totals stand under their amounts.
  const int brutSol = G - 1350 - 1100 - 1350;
  gf.addLabel(QStringLiteral("lblToplam"), {0, 0, brutSol, 280}, QStringLiteral(" T O P L A M  : "),
              {.size = 9, .bold = true, .hAlign = rpt::HAlign::Right});
  x = brutSol;
  for (const char* ad : {"fldBrutToplami", "fldDamgaToplami", "fldNetToplami"}) {
    // The names are C strings, so qstrcmp compares their text; == would compare addresses.
    const int w = qstrcmp(ad, "fldDamgaToplami") == 0 ? 1100 : 1350;
    cizgili(gf.addText(QString::fromLatin1(ad), {x, 0, w, 280}, {.size = kBordroYazisi, .bold = true, .hAlign = rpt::HAlign::Right}));
    x += w;
  }
  pageFooter().height = 0;

  rpt::Section& rf = reportFooter();
  rf.height = 1300;
  rf.addText(QStringLiteral("TxtTarih"), {G - 2000, 120, 2000, 260}, {.size = 9, .hAlign = rpt::HAlign::Right});
  const int w = G / 4;
  for (int b = 1; b <= 4; ++b)
    for (int s = 1; s <= 3; ++s) {
      rpt::Control& c = rf.addText(QStringLiteral("fldOnay%1%2").arg(b).arg(s), {(b - 1) * w, 480 + (s - 1) * 260, w, 260},
                                   {.size = 9, .bold = s == 1, .hAlign = rpt::HAlign::Center});
      c.wordWrap = false;
    }

  // Each printed line adds its values (a group footer is formatted after the next line is fetched).
  detail().onAfterPrint = [this] {
    brut_ += tutar_.brut;
    damga_ += tutar_.damga;
    net_ += tutar_.net;
  };
  gf.onFormat = [this] {
    ctl(QStringLiteral("fldBrutToplami")).text = TutarMetni(brut_);
    ctl(QStringLiteral("fldDamgaToplami")).text = TutarMetni(damga_);
    ctl(QStringLiteral("fldNetToplami")).text = TutarMetni(net_);
  };
}

void ArOdenekBordrosu::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  // Clearing the totals here keeps a second run from carrying over the sums of the first.
  brut_ = damga_ = net_ = Para();
  ctl(QStringLiteral("fldKurumAdi")).text = baski_.kurumAdi;
  ctl(QStringLiteral("fldAyYil")).text = baski_.ayYil;
  ctl(QStringLiteral("TxtTarih")).text = baski_.tarih;
  for (int b = 1; b <= 4; ++b)
    for (int s = 1; s <= 3; ++s) ctl(QStringLiteral("fldOnay%1%2").arg(b).arg(s)).text = baski_.onaylar.satir(b, s);
  // The designed captions stand where no block replaces them.
  if (baski_.onaylar.satir(1, 1).isEmpty()) ctl(QStringLiteral("fldOnay11")).text = QStringLiteral("Düzenleyen");
  if (baski_.onaylar.satir(2, 1).isEmpty()) ctl(QStringLiteral("fldOnay21")).text = QStringLiteral("Tahakkuk Memuru");
}

// Only the four personal texts are read from row r. The amounts are those of tutar_ on each line,
// so after n printed lines the footer shows n times each of them.
bool ArOdenekBordrosu::satirDoldur(int r) {
  const mvx::grid::Sheet& b = *tablo();
  ctl(QStringLiteral("fldSiraNo")).text = QString::number(r);
  ctl(QStringLiteral("fldVergiNo")).text = b.text(r, pVergiNo);
  ctl(QStringLiteral("fldSaymanlikNo")).text = b.text(r, pSaymanlikNo);
  ctl(QStringLiteral("fldAdiSoyadi")).text = b.text(r, pAdSoyad);
  ctl(QStringLiteral("fldGorevi")).text = b.text(r, pGorev);
  ctl(QStringLiteral("fldBrut")).text = TutarMetni(tutar_.brut);
  ctl(QStringLiteral("fldDamga")).text = TutarMetni(tutar_.damga);
  ctl(QStringLiteral("fldNet")).text = TutarMetni(tutar_.net);
  return true;
}

void ArOdenekBordrosu::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("PersonelOdenekBordrosu"));
}

void ArOdenekBordrosu::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ArOdenekBordrosu::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

}  // namespace Odeme
