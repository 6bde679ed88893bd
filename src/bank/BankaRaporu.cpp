/*
 * Collects the values a bank list prints and supplies the parts its report layouts are built from:
 * framed column headings with their detail fields, totals, the closing section and the approval
 * blocks. One vector of Kolon drives headings, fields and totals alike, so they line up only while
 * the same vector and the same starting x are used for each. Controls are created under composed
 * names first, and onaylariYaz finds them again by those names to fill in the texts.
 */
#include "bank/BankaRaporu.h"

#include "bank/BankaListesi.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "engine/KesintiSabitleri.h"
#include "reporting/Active_Report_Ayar.h"

namespace Banka {

// Fills only what the period and the list itself know. Payment type, date, approvals and the other
// print choices keep their initial values here; the longer overload adds them.
BankaListesiBaskisi BankaListesiBaskisi::listeden(const Donem& donem, const BankaListesi& liste) {
  BankaListesiBaskisi b;
  b.kurumAdi = donem.KurumAdi;
  // The period may come without general parameters; saymanlikKurumNo then keeps its initial value.
  if (donem.GenelParametreler) b.saymanlikKurumNo = donem.GenelParametreler->txtSaymanlikKurumNo;
  b.ay = donem.Ay;
  b.yil = donem.yil();
  const BankaListesiSecenekleri& s = liste.secenekler();
  b.ozelKesintiDahil = s.ozelKesinti;
  // agiDonemi() reads b.yil, so the year has to be assigned before this line. The option counts
  // only for years before kAgiKalkisYili; in that year itself the result is already false, even
  // when s.agi is ticked.
  b.agiDahil = s.agi && b.agiDonemi();
  b.soyadiBasta = s.siralama == Siralama::SoyadiBasta;
  b.ekDersDahil = s.ekDers;
  b.basliklar = liste.basliklar().paketli();
  for (const OzelKesintiSecimi& k : s.ozelKesintiler) b.ozelKesintiAdlari << k.ad;
  b.banka = liste.banka();
  return b;
}

BankaListesiBaskisi BankaListesiBaskisi::listeden(const Donem& donem, const BankaListesi& liste,
                                                  const BaskiSecimi& secim, const mvx::liste::OnayMetinleri& onaylar) {
  // Starting from the shorter overload keeps the list's own values the same for both ways of
  // calling.
  BankaListesiBaskisi b = listeden(donem, liste);
  b.odemeTuru = secim.odemeTuru.trimmed();
  b.tarih = secim.tarih;
  b.oncekiDonem = secim.oncekiDonem;
  b.gizli = secim.gizli;
  b.maliye = secim.maliye;
  b.onaylar = onaylar;
  return b;
}

bool BankaListesiBaskisi::agiDonemi() const { return yil < Hesaplama::kAgiKalkisYili; }

QString BankaListesiBaskisi::listeBasligi() const {
  return maliye ? QStringLiteral("MALİYE LİSTESİ") : QStringLiteral("BANKA LİSTESİ");
}

QString tutarMetni(const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); }

BankaRaporu::BankaRaporu(const QString& ad, const QString& aktarimAdi)
    : mvx::liste::ListeRaporu(ad), aktarimAdi_(aktarimAdi) {
  Active_Report_Ayar::AR_SetupViewer(*this);
}

void BankaRaporu::toolbarClick(rpt::Tool& tool) { Active_Report_Ayar::AR_ToolbarClick(*this, tool, aktarimAdi_); }

void BankaRaporu::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void BankaRaporu::viewerResized() { requestMaximized(); }

void BankaRaporu::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

rpt::Control& BankaRaporu::etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& yazi,
                                  double punto, bool kalin, rpt::HAlign hiza) {
  return s.addLabel(ad, r, yazi,
                    {.size = punto, .bold = kalin, .hAlign = hiza, .vAlign = rpt::VAlign::Top, .wordWrap = true});
}

rpt::Control& BankaRaporu::alan(rpt::Section& s, const QString& ad, const QRect& r, double punto, rpt::HAlign hiza) {
  return s.addText(ad, r, {.size = punto, .hAlign = hiza, .vAlign = rpt::VAlign::Top, .wordWrap = true});
}

namespace {
void cerceve(rpt::Control& c) { c.border = {true, true, true, true, 10}; }
}  // namespace

// Places each heading and its detail field at the same x and width, and returns the right edge of
// the last column. With x0 100 and widths 500 and 2000 the columns start at 100 and 600 and the
// result is 2600. The y applies to the headings only; detail fields start at the top of their
// section.
int BankaRaporu::kolonlariEkle(rpt::Section& baslik, int x0, int y, int h, rpt::Section& detay, int detayH,
                               const std::vector<Kolon>& kolonlar) {
  int x = x0;
  for (const Kolon& k : kolonlar) {
    cerceve(baslik.addLabel(k.baslikAdi, {x, y, k.genislik, h}, k.baslik,
                            {.size = kYazi, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true}));
    rpt::Control& c = detay.addText(k.alanAdi, {x, 0, k.genislik, detayH},
                                    {.size = kYazi, .hAlign = k.tutar ? rpt::HAlign::Right : rpt::HAlign::Left});
    cerceve(c);
    // A row's frames take its height when a text of it wraps (a long name on two lines).
    c.canGrow = true;
    x += k.genislik;
  }
  return x;
}

// Adds up the widths before the named column, ignoring case: with widths 400 and 2600 ahead of it
// the answer is 3000. A name that is not found gives the full width of the table. Counting starts
// at 0, so a table drawn from another x0 needs that offset added.
int BankaRaporu::kolonSolu(const std::vector<Kolon>& kolonlar, const QString& alanAdi) {
  int x = 0;
  for (const Kolon& k : kolonlar) {
    if (k.alanAdi.compare(alanAdi, Qt::CaseInsensitive) == 0) return x;
    x += k.genislik;
  }
  return x;
}

rpt::Section& BankaRaporu::toplamGrubuKur(const std::vector<Kolon>& kolonlar, const std::vector<QString>& alanAdlari) {
  auto [gh, gf] = sayfaGrubuEkle();
  // The group header takes no room; only the footer with the totals shows.
  gh.height = 0;
  gf.height = 260;
  // The label fills the space up to the first salary column, so its right-aligned text ends just
  // before the amounts. etiket aligns to the top, hence the change to Middle afterwards.
  etiket(gf, QStringLiteral("Field38"), {0, 0, kolonSolu(kolonlar, QStringLiteral("fldMaas1")), 260},
         QStringLiteral("TOPLAM"), 8, true, rpt::HAlign::Right)
      .vAlign = rpt::VAlign::Middle;
  toplamAlanlari(gf, 0, 260, kolonlar, alanAdlari);
  return gf;
}

void BankaRaporu::toplamAlanlari(rpt::Section& s, int y, int h, const std::vector<Kolon>& kolonlar,
                                 const std::vector<QString>& alanAdlari, int x0) {
  size_t i = 0;
  int x = x0;
  for (const Kolon& k : kolonlar) {
    // Names are used up by amount columns only, while x advances for every column. With the
    // columns name, amount, amount and the names A and B, A lands under the second column and B
    // under the third. Once the names run out, further amount columns get no total.
    if (k.tutar && i < alanAdlari.size()) {
      cerceve(s.addText(alanAdlari[i++], {x, y, k.genislik, h},
                        {.size = kYazi, .bold = true, .hAlign = rpt::HAlign::Right}));
    }
    x += k.genislik;
  }
}

void BankaRaporu::listeSonuKur(rpt::Section& rf, const QString& sayiYazisi, int genislik) {
  rf.height = 1800;
  etiket(rf, QStringLiteral("Label3"), {0, 120, 1800, 240}, sayiYazisi, 8, true);
  alan(rf, QStringLiteral("TxtPerSayi"), {1800, 120, 900, 240}, 8);
  etiket(rf, QStringLiteral("lblTutari"), {7000, 120, 1000, 240}, QStringLiteral("Tutari :"), 8, true,
         rpt::HAlign::Right);
  // alan has no parameter for bold, so it is set on the control it returns.
  alan(rf, QStringLiteral("fldSonTutar"), {8000, 120, 1800, 240}, 8, rpt::HAlign::Right).font.bold = true;
  etiket(rf, QStringLiteral("Field24"), {0, 420, 6000, 240}, QStringLiteral("Bordro Kayıtları ve ita tutarına uygundur."), 8);
  alan(rf, QStringLiteral("TxtTarih2"), {8000, 420, 1800, 240}, 8, rpt::HAlign::Right);
  // Three lines of 200 starting at 760 end at 1360, just above the rule at 1420. A further line,
  // or a lower start, would run into it.
  onayBloklari(rf, QStringLiteral("LblOnay"), 4, 760, genislik);
  rf.addLine(QStringLiteral("Line1"), {0, 1420}, {genislik, 1420});
  etiket(rf, QStringLiteral("lblgonderiemri"), {0, 1480, 1400, 240}, QStringLiteral("Gönderi Emri"), 8, true);
  alan(rf, QStringLiteral("TxtGonderiEmri"), {1400, 1480, 3000, 240}, 8);
  etiket(rf, QStringLiteral("lbltarihsayi"), {5000, 1480, 1500, 240}, QStringLiteral("Tarih - Sayı : "), 8, true);
  alan(rf, QStringLiteral("Field25"), {6500, 1480, 3000, 240}, 8);
}

void BankaRaporu::onayBloklari(rpt::Section& s, const QString& onek, int bloklar, int y, int genislik, int x0) {
  const int w = genislik / bloklar;
  for (int b = 1; b <= bloklar; ++b)
    for (int satir = 1; satir <= 3; ++satir) {
      rpt::Control& c = alan(s, QStringLiteral("%1%2%3").arg(onek).arg(b).arg(satir),
                             {x0 + (b - 1) * w, y + (satir - 1) * 200, w, 200}, kYazi + 1, rpt::HAlign::Center);
      c.font.bold = satir == 1;
      // alan turns wrapping on; here each text has to stay on its own line, as the next one starts
      // 200 below.
      c.wordWrap = false;
    }
}

// The prefix and the number of blocks have to match the onayBloklari call that made the controls,
// because the names are composed again in the same way.
void BankaRaporu::onaylariYaz(const mvx::liste::OnayMetinleri& onaylar, const QString& onek, int bloklar) {
  for (int b = 1; b <= bloklar; ++b)
    for (int satir = 1; satir <= 3; ++satir)
      ctl(QStringLiteral("%1%2%3").arg(onek).arg(b).arg(satir)).text = onaylar.satir(b, satir);
}

}  // namespace Banka
