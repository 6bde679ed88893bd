/*
 * Turns the month's tax result into a printed table. The constructor copies each printed person's
 * amounts into the sheet the layout base reads, adds up toplamlar_, and builds the columns, their
 * headings and the end section from the same bracket count. bordroBasladi then writes the
 * institution, the date and the ready totals into the named boxes. Three sequences have to stay in
 * step: the values of a row, the source numbers of the columns, and the boxes from Field4 onwards.
 * An amount added to one needs its place in the other two.
 */
#include "lists/ArGelirVergisiListesi.h"

#include "common/Metinler.h"
#include "lists/ListeKaynaklari.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Regional.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

using GelirVergisiListesi::Satir;
using Listeler::BordroAlani;
using Listeler::BordroKolonu;

namespace {

// The print grid: sequence, tax number, name, then the amounts in the order of the columns.
enum VergiSutunu { vSira = 1, vVergiNo, vAd, vKumulatif };

// Widths: an amount column holds "9.999.999,99" at 6 points; five brackets with the exemption
// (fourteen amounts) fit A4 landscape.
constexpr int kSiraGenisligi = 400, kVergiNoGenisligi = 950, kAdGenisligi = 1800, kTutarGenisligi = 900;
// The ink of the table keeps 5 mm from both edges of the paper, with a little to spare.
constexpr int kSolKenar = 500, kSagKenar = 350;

// Fields are made without a layout total, because one worked out from the sheet would leave out
// the ticked persons who are not printed; toplamlar_ includes them.
BordroAlani vergiAlani(const QString& ad, const QString& baslik, int kaynak, BordroAlani::Tur tur) {
  BordroAlani a;
  a.ad = ad;
  a.baslik = baslik;
  a.kaynak = kaynak;
  a.tur = tur;
  a.toplam = BordroAlani::Toplam::Yok;
  return a;
}

// "%1 VERGİ MATRAHI" with the rate: 15 gives "0,15 VERGİ MATRAHI".
QString oranli(const QString& baslik, float oran) {
  // The mark is replaced as plain text, so oranYazisi can pass a bare "%1" and get the rate alone:
  // 27 gives "0,27".
  return QString(baslik).replace(QStringLiteral("%1"), mvx::text::formatNumber(double(oran) / 100.0, u"0.00"));
}


}  // namespace

namespace GelirVergisiListesi {

// No parent is given, so the caller's pointer is the sole owner.
std::unique_ptr<rpt::Report> RaporYap(const Donem& donem, const Sonuc& sonuc, const QDate& tarih) {
  return std::make_unique<ArGelirVergisiListesi>(donem, sonuc, tarih);
}

}  // namespace GelirVergisiListesi

// The base class is handed the sheet while it is still empty; the body fills it, chooses the paper
// and then lays out the sections. Texts needed later are taken into members, so donem and sonuc
// need not outlive the constructor.
ArGelirVergisiListesi::ArGelirVergisiListesi(const Donem& donem, const GelirVergisiListesi::Sonuc& sonuc,
                                             const QDate& tarih, QObject* parent)
    : CokSatirliBordro(QStringLiteral("ArGelirVergisiListesi"), Tablo::satirlar, parent),
      kurumAdi_(donem.KurumAdi),
      saymanlikNo_(Listeler::SaymanlikKurumNo(donem)),
      ayAdi_(Module_Ortak::AyAdiGetir(donem.Ay)),
      tarih_(tarih.toString(QStringLiteral("dd.MM.yyyy"))) {
  using T = BordroAlani::Tur;
  title = QStringLiteral("Vergi Listesi");
  // The amount columns: the two bases, a base and a tax per bracket, the exemption, the tax.
  const int dilimSayisi = std::max(1, int(sonuc.oranlar.size()));
  const bool istisna = sonuc.istisnali;
  // One bracket is laid out even when the month has no rates. Two rates with the exemption give 2
  // + 4 + 1 + 1 = 8 amounts.
  const int tutarSayisi = 2 + 2 * dilimSayisi + (istisna ? 1 : 0) + 1;
  const int tabloGenisligi = kSiraGenisligi + kVergiNoGenisligi + kAdGenisligi + tutarSayisi * kTutarGenisligi;
  // Eight amounts need 500 + 10350 + 350 = 11200 twips and fit the 11906 of portrait A4; nine need
  // 12100 and turn the paper.
  const bool yatay = kSolKenar + tabloGenisligi + kSagKenar > rpt::paperSizeTwips(rpt::A4).width();
  page().paperSize = printer().paperSize = rpt::A4;  // unless the list's page settings say otherwise
  page().orientation = printer().orientation = yatay ? rpt::Orientation::Landscape : rpt::Orientation::Portrait;
  page().margins = {kSolKenar, 10, 730, 0};
  // Headings are placed against the table's width, not the paper's, so they stay over the table in
  // either orientation.
  const int sayfaGenisligi = tabloGenisligi;
  // The lines printed and the totals of every ticked person.
  mvx::grid::Sheet& t = Tablo::satirlar;
  // Amounts start at column 4, so eight of them end at column 11.
  t.setMaxCols(vKumulatif + tutarSayisi - 1);
  toplamlar_.assign(size_t(tutarSayisi), Para());
  for (const Satir& s : sonuc.satirlar) {
    std::vector<Para> degerler{s.kumulatif, s.matrah};
    // Each row must hold dilimSayisi entries in dilimMatrahi and dilimVergisi, one at the least
    // when the month has no rates.
    for (int k = 0; k < dilimSayisi; ++k) degerler.push_back(s.dilimMatrahi[size_t(k)]);
    for (int k = 0; k < dilimSayisi; ++k) degerler.push_back(s.dilimVergisi[size_t(k)]);
    if (istisna) degerler.push_back(s.istisna);
    degerler.push_back(s.vergi);
    // Has to stand above the basilir test: below it, the totals would lose the persons left off
    // the paper.
    for (int i = 0; i < tutarSayisi; ++i) toplamlar_[size_t(i)] += degerler[size_t(i)];
    if (!s.basilir()) continue;
    const int r = t.appendRow();
    // Counting here keeps the printed sequence without gaps and leaves basilan_ at the number of
    // lines, which TxtPerSay shows.
    t.setText(r, vSira, QString::number(++basilan_));
    t.setText(r, vVergiNo, s.vergiNo);
    t.setText(r, vAd, s.ad);
    for (int i = 0; i < tutarSayisi; ++i) t.setText(r, vKumulatif + i, mvx::text::formatGeneral(degerler[size_t(i)]));
  }

  rpt::Section& ph = pageHeader();
  ph.height = 1500;
  const int orta = sayfaGenisligi / 2;
  etiket(ph, QStringLiteral("Label1"), {orta - 2850, 0, 5700, 350}, QStringLiteral("VERGİ LİSTESİ"), 12, true,
         rpt::HAlign::Center);
  kutu(ph, QStringLiteral("LblOkulAdi"), {0, 380, 7000, 220}, 8, true);
  etiket(ph, QStringLiteral("Label22"), {0, 620, 2000, 220}, QStringLiteral("Kurum Saymanlık No :"), 8);
  kutu(ph, QStringLiteral("fld_kurumsaymanlik_no"), {2000, 620, 2500, 220}, 8, true);
  const struct {
    const char *etiket, *iki, *alan, *yazi;
    int y;
  } sag[] = {{"Label2", "Label4", "TxtSayfa", "Sayfa", 380}, {"Label3", "Label5", "TxtTarih", "Tarih", 620}};
  // The box begins 1100 in and is 2050 wide, 3150 together, so each pair ends at the table's right
  // edge.
  const int sagX = sayfaGenisligi - 3150;
  for (const auto& c : sag) {
    etiket(ph, QLatin1String(c.etiket), {sagX, c.y, 900, 220}, QString::fromLatin1(c.yazi), 8);
    etiket(ph, QLatin1String(c.iki), {sagX + 900, c.y, 150, 220}, QStringLiteral(":"), 8);
    kutu(ph, QLatin1String(c.alan), {sagX + 1100, c.y, 2050, 220}, 8, true);
  }
  // The report engine numbers the pages, so bordroBasladi writes no text into this box.
  ctl(QStringLiteral("TxtSayfa")).summaryType = rpt::SummaryType::PageNumber;

  QList<BordroKolonu> kolonlar = {
      {kSiraGenisligi, {vergiAlani(QStringLiteral("TxtSiraNo"), QStringLiteral("SR NO"), vSira, T::Metin)}},
      {kVergiNoGenisligi, {vergiAlani(QStringLiteral("TxtsaymanlikNo"), QStringLiteral("VERGİ NO"), vVergiNo, T::Metin)}},
      {kAdGenisligi, {vergiAlani(QStringLiteral("TxtAdiSoyadi"), QStringLiteral("ADI SOYADI"), vAd, T::Metin)}},
      {kTutarGenisligi,
       {vergiAlani(QStringLiteral("TxtTopMatrah"), QStringLiteral("TOPLAM MATRAH"), vKumulatif, T::Tutar)}},
      {kTutarGenisligi,
       {vergiAlani(QStringLiteral("TxtKesMatrah"), QStringLiteral("KESİNTİ. ESAS MATRAH"), vKumulatif + 1, T::Tutar)}},
  };
  // A bracket without a rate gets an empty text; trimmed then drops the blank left in front of its
  // heading.
  const auto oranYazisi = [&](int k) {
    return k < int(sonuc.oranlar.size()) ? oranli(QStringLiteral("%1"), sonuc.oranlar[size_t(k)]) : QString();
  };
  // Follows the order of degerler: bracket bases, bracket taxes, exemption, tax. Two rates with
  // the exemption take columns 6-7, 8-9, 10 and 11.
  int kaynak = vKumulatif + 2;
  for (int k = 1; k <= dilimSayisi; ++k) {
    BordroAlani a = vergiAlani(QStringLiteral("TxtDilim%1Matrah").arg(k),
                               (oranYazisi(k - 1) + QStringLiteral(" VERGİ MATRAHI")).trimmed(), kaynak++, T::Tutar);
    a.baslikAdi = QStringLiteral("LblDilim%1Matrah").arg(k);
    kolonlar << BordroKolonu{kTutarGenisligi, {a}};
  }
  for (int k = 1; k <= dilimSayisi; ++k) {
    BordroAlani a = vergiAlani(QStringLiteral("TxtDilim%1Kes").arg(k),
                               (oranYazisi(k - 1) + QStringLiteral(" VERGİ KES.")).trimmed(), kaynak++, T::Tutar);
    a.baslikAdi = QStringLiteral("LblDilim%1Kes").arg(k);
    kolonlar << BordroKolonu{kTutarGenisligi, {a}};
  }
  if (istisna) {
    BordroAlani a = vergiAlani(QStringLiteral("TxtAsgariIstisna"), QStringLiteral("ASGARİ ÜCRET İSTİSNASI"), kaynak++,
                               T::Tutar);
    a.baslikAdi = QStringLiteral("LblAsgariIstisna");
    kolonlar << BordroKolonu{kTutarGenisligi, {a}};
  }
  kolonlar << BordroKolonu{kTutarGenisligi,
                           {vergiAlani(QStringLiteral("TxtTopKesGV"), QStringLiteral("TOPLAM KES. GELİR V."), kaynak, T::Tutar)}};
  Listeler::BordroGeometrisi g;
  g.baslikUst = 900;
  g.baslikYuksekligi = 1500 - 900 - 20;
  // A line holds a name of 31 capitals on two lines at 6 points.
  g.satirYuksekligi = 285;
  g.yazi = 6;
  kolonlariKur(kolonlar, g, QStringLiteral("GROUP"), QStringLiteral("GROUPKutusu"));
  // With no layout totals this footer has nothing to show.
  groupFooter(0).visible = false;

  rpt::Section& rf = reportFooter();
  rf.height = 650;
  etiket(rf, QStringLiteral("Field3"), {0, 0, kolonX(3), 255}, QStringLiteral("TOPLAM "), 7, true, rpt::HAlign::Right);
  // kolonX counts from 0 and column 3 is the first amount, so Field4 stands under the cumulative
  // base; with eight amounts, Field11 stands under the tax.
  for (int i = 0; i < tutarSayisi; ++i)
    kutu(rf, QStringLiteral("Field%1").arg(4 + i), {kolonX(3 + i), 0, kolonGenisligi(3 + i), 255}, 6, true,
         rpt::HAlign::Right);
  etiket(rf, QStringLiteral("Label20"), {0, 350, 1800, 255}, QStringLiteral("PERSONEL SAYISI"), 8, true);
  etiket(rf, QStringLiteral("Label21"), {1800, 350, 150, 255}, QStringLiteral(":"), 8, true);
  kutu(rf, QStringLiteral("TxtPerSay"), {2000, 350, 1500, 255}, 8, true);
  cizgi(rf, 0, 0, tabloSagi(), 0);
  cizgi(rf, 0, 255, tabloSagi(), 255);
}

void ArGelirVergisiListesi::bordroBasladi() {
  // Applied first, over the paper chosen in the constructor.
  SayfaAyarlariniUygula(*this);
  ctl(QStringLiteral("LblOkulAdi")).text = kurumAdi_;
  ctl(QStringLiteral("fld_kurumsaymanlik_no")).text = saymanlikNo_;
  ctl(QStringLiteral("TxtTarih")).text = tarih_;
  // The totals were finished in the constructor, so the end section can be filled before a line is
  // printed.
  for (size_t i = 0; i < toplamlar_.size(); ++i)
    ctl(QStringLiteral("Field%1").arg(4 + int(i))).text = Listeler::TutarMetni(toplamlar_[i]);
  ctl(QStringLiteral("TxtPerSay")).text = QString::number(basilan_);
}

void ArGelirVergisiListesi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, ayAdi_ + QStringLiteral(" Vergi_Listesi"));
}
