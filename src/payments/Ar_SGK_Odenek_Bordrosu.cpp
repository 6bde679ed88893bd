/*
 * Prints allowance lines from a grid owned by the caller, after copying those that qualify into
 * the report's own sheet. listeBasladi makes that copy and adds a group number as an extra last
 * column, on which the report breaks its groups. For a copied row satirDoldur parses the amounts
 * into satir_ and writes them out, the detail's print event adds satir_ to toplam_, and
 * toplamlariYaz puts toplam_ into the group footer. The closing sentence takes its accrual total
 * from the same toplam_.
 */
#include "payments/Ar_SGK_Odenek_Bordrosu.h"

#include <QDate>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "payments/EgitimOdenegi.h"
#include "payments/OdemeOrtak.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace Odeme {

using mvx::grid::Sheet;

// Only the first four characters of the trimmed working year are kept, so " 2024 " becomes "2024".
// The date is the clock's at the moment of the call, not one taken from the period.
OdenekBordrosuBaskisi OdenekBordrosuBaskisi::donemden(const Donem& donem, const QString& ekranAdi) {
  OdenekBordrosuBaskisi b;
  b.kurumAdi = donem.KurumAdi;
  b.yil = donem.CalismaYili.trimmed().left(4);
  b.ay = donem.Ay;
  b.tarih = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
  b.onaylar = mvx::liste::ListeBilgisi::onaylariYukle(donem.SabitDb, donem.BordroDb, ekranAdi, donem.Ay);
  return b;
}

namespace {

constexpr double kYazi = 7;
// The group number sits one column past the grid's own, so the copied columns keep their numbers
// and the same column constants work on the grid and on the copy.
constexpr int kGrupSutunu = kEgitimSutunSayisi + 1;

struct Kolon {
  const char* baslikAdi;
  const char* baslik;
  const char* alan;
  const char* toplam;  // nullptr: no total
  int genislik;
};

// Left to right; the amount columns carry their total field.
// A line holds a name of 31 capitals on two lines at its type size.
constexpr int kSatirYuksekligi = 300;

// Array order is the print order. The table drives the headings, the detail cells and the total
// cells, and a row with a total name also gets a right-aligned detail cell. The employer premiums
// have two sets of columns, the second with K at the end of the field names, because they count
// among the accruals and again among the deductions. The widths add up to 16355.
const Kolon kKolonlar[] = {
    {"lblSiraNo", "Sıra No", "fldSiraNo", nullptr, 465},
    {"lblTcKimlikNo", "T.C. Kimlik No", "fldTcKimlikNo", nullptr, 1150},
    {"lblAdiSoyadi", "Adı Soyadı", "fldAdiSoyadi", nullptr, 2100},
    {"lblToplamUcret", "Toplam Ücret", "fldBrut", "fldBrutToplami", 1000},
    {"lblYaslilikKrm", "Yaşlılık Krm", "fldYaslilikDevlet", "fldYaslilikDevletToplami", 880},
    {"lblSaglikKrm", "Sağlık Krm", "fldSaglikDevlet", "fldSaglikDevletToplami", 880},
    {"lblKisaVadeliKrm", "Kısa Vadeli Krm", "fldKisaVadeliDevlet", "fldKisaVadeliDevletToplami", 880},
    {"lblTahakkukToplami", "Tahakkuk Toplamı", "fldGelirToplami", "fldGelirToplamiToplami", 1000},
    {"lblDamgaVergisi", "Damga Vergisi", "fldDamga", "fldDamgaToplami", 800},
    {"lblYaslilikKrmK", "Yaşlılık Krm", "fldYaslilikDevletK", "fldYaslilikDevletKToplami", 880},
    {"lblSaglikKrmK", "Sağlık Krm", "fldSaglikDevletK", "fldSaglikDevletKToplami", 880},
    {"lblKisaVadeliKrmK", "Kısa Vadeli Krm", "fldKisaVadeliDevletK", "fldKisaVadeliDevletKToplami", 880},
    {"lblYaslilikKisi", "Yaşlılık Kişi", "fldYaslilikKisi", "fldYaslilikKisiToplami", 880},
    {"lblSaglikKisi", "Sağlık Kişi", "fldSaglikKisi", "fldSaglikKisiToplami", 880},
    {"lblBes", "BES Kes.", "fldBes", "fldBesToplami", 700},
    {"lblKesintiToplami", "Kesinti Toplamı", "fldKesintiToplami", "fldKesintiToplamiToplami", 1000},
    {"lblNet", "Ödenecek Net Tutar", "fldNet", "fldNetToplami", 1100},
};

int genislik() {
  int g = 0;
  for (const Kolon& k : kKolonlar) g += k.genislik;
  return g;
}
// Adds the widths before the named column: fldBrut starts at 465 + 1150 + 2100 = 3715. An unknown
// name gives the full table width, so its control would land past the right edge.
int solu(const char* alan) {
  int x = 0;
  for (const Kolon& k : kKolonlar) {
    if (qstrcmp(k.alan, alan) == 0) return x;
    x += k.genislik;
  }
  return x;
}
int genisligi(const char* alan) {
  for (const Kolon& k : kKolonlar)
    if (qstrcmp(k.alan, alan) == 0) return k.genislik;
  return 0;
}

void cerceve(rpt::Control& c) { c.border = {true, true, true, true, 10}; }

rpt::Control& etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& yazi, double punto = 9,
                     bool kalin = true, rpt::HAlign hiza = rpt::HAlign::Left) {
  return s.addLabel(ad, r, yazi, {.size = punto, .bold = kalin, .hAlign = hiza, .wordWrap = true});
}
rpt::Control& alan(rpt::Section& s, const QString& ad, const QRect& r, double punto = 9,
                   rpt::HAlign hiza = rpt::HAlign::Left, bool kalin = false) {
  return s.addText(ad, r, {.size = punto, .bold = kalin, .hAlign = hiza});
}

// The plain number of the private pension ("0" for none): whole units.
QString besMetni(const Para& p) { return QString::number(p.wholePart()); }

}  // namespace

// personel_ is a reference to the caller's grid, and listeBasladi reads it at the start of a run,
// so the grid must outlive the runs of the report.
Ar_SGK_Odenek_Bordrosu::Ar_SGK_Odenek_Bordrosu(const Sheet& vspPersonel, const OdenekBordrosuBaskisi& baski)
    : mvx::liste::ListeRaporu(QStringLiteral("Ar_SGK_Odenek_Bordrosu")), personel_(vspPersonel), baski_(baski) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("ÖDENEK BORDROSU");
  satirlar_.setMaxCols(kGrupSutunu);
  // The sheet is still empty when it is handed to the base; its rows come in listeBasladi.
  tabloyuOku(&satirlar_);
  setGrupSutunu(kGrupSutunu);
  for (rpt::PageSettings* p : {&page(), static_cast<rpt::PageSettings*>(&printer())}) {
    p->paperSize = rpt::A4;
    p->orientation = rpt::Orientation::Landscape;
    p->margins = {450, 0, 500, 0};
  }
  const int G = genislik();

  rpt::Section& ph = pageHeader();
  etiket(ph, QStringLiteral("lblKurumAdi"), {0, 0, 1300, 260}, QStringLiteral("Kurum Adı"));
  alan(ph, QStringLiteral("fldKurumAdi"), {1300, 0, 8000, 260});
  etiket(ph, QStringLiteral("lblBaslik"), {3000, 380, G - 6000, 380}, QStringLiteral("ÖDENEK BORDROSU"), 13, true,
         rpt::HAlign::Center);
  etiket(ph, QStringLiteral("lblAy"), {G - 3200, 0, 1800, 260}, QStringLiteral("Ait Olduğu Ay"));
  alan(ph, QStringLiteral("fldAy"), {G - 1400, 0, 1400, 260});
  etiket(ph, QStringLiteral("lblYil"), {G - 3200, 280, 1800, 260}, QStringLiteral("Bütçe Yılı"));
  alan(ph, QStringLiteral("fldYil"), {G - 1400, 280, 1400, 260});
  int x = 0;
  for (const Kolon& k : kKolonlar) {
    cerceve(ph.addLabel(QString::fromLatin1(k.baslikAdi), {x, 900, k.genislik, 560}, QString::fromUtf8(k.baslik),
                        {.size = kYazi, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true}));
    cerceve(detail().addText(QString::fromLatin1(k.alan), {x, 0, k.genislik, kSatirYuksekligi},
                             {.size = kYazi, .hAlign = k.toplam ? rpt::HAlign::Right : rpt::HAlign::Left}));
    x += k.genislik;
  }
  ph.height = 1460;
  detail().height = kSatirYuksekligi;

  auto [gh, gf] = sayfaGrubuEkle(QStringLiteral("txtGrup"));
  gh.height = 0;
  gf.height = 520;
  const int brutSol = solu("fldBrut");
  etiket(gf, QStringLiteral("lblToplam"), {0, 0, brutSol, 260}, QStringLiteral("TOPLAM"), kYazi + 1, true,
         rpt::HAlign::Right);
  etiket(gf, QStringLiteral("lblSgkToplam"), {0, 260, brutSol, 260}, QStringLiteral("S.G.K. Prim Toplamı"),
         kYazi + 1, true, rpt::HAlign::Right);
  x = 0;
  for (const Kolon& k : kKolonlar) {
    if (k.toplam)
      cerceve(gf.addText(QString::fromLatin1(k.toplam), {x, 0, k.genislik, 260},
                         {.size = kYazi, .bold = true, .hAlign = rpt::HAlign::Right}));
    x += k.genislik;
  }
  // The employer premiums together under both sides, the employee premiums together.
  const auto sgk = [&](const char* ad, const char* ilk, const char* son) {
    // The merged cell runs from the left edge of the first column to the right edge of the last.
    // For the first employer set that is 4715 to 6475 + 880 = 7355, a width of 2640.
    const int sol = solu(ilk);
    cerceve(gf.addText(QString::fromLatin1(ad), {sol, 260, solu(son) + genisligi(son) - sol, 260},
                       {.size = kYazi, .bold = true, .hAlign = rpt::HAlign::Center}));
  };
  sgk("fldSgkDevletToplami", "fldYaslilikDevlet", "fldKisaVadeliDevlet");
  sgk("fldSgkDevletKToplami", "fldYaslilikDevletK", "fldKisaVadeliDevletK");
  sgk("fldSgkKisiToplami", "fldYaslilikKisi", "fldSaglikKisi");
  pageFooter().height = 0;

  rpt::Section& rf = reportFooter();
  rf.height = 1900;
  rf.addText(QStringLiteral("fldCumle"), {0, 120, G, 500}, {.size = 9, .vAlign = rpt::VAlign::Top, .wordWrap = true});
  alan(rf, QStringLiteral("fldTarih"), {G - 2000, 660, 2000, 260}, 9, rpt::HAlign::Right);
  etiket(rf, QStringLiteral("lblImzaAdiSoyadi"), {0, 1000, 1800, 260}, QStringLiteral("Adı Soyadı :"));
  etiket(rf, QStringLiteral("lblUnvani"), {0, 1260, 1800, 260}, QStringLiteral("Ünvani :"));
  etiket(rf, QStringLiteral("lblImzasi"), {0, 1520, 1800, 260}, QStringLiteral("İmzası :"));
  // The first 2400 stay free for the row labels; each block then gets (16355 - 2400) / 2 = 6977.
  const int blokSol = 2400, blokGenisligi = (G - blokSol) / 2;
  for (int b = 1; b <= 2; ++b)
    for (int s = 1; s <= 3; ++s) {
      rpt::Control& c = alan(rf, QStringLiteral("fldOnay%1%2").arg(b).arg(s),
                             {blokSol + (b - 1) * blokGenisligi, 1000 + (s - 1) * 260, blokGenisligi, 260}, 9,
                             rpt::HAlign::Center, s == 1);
      c.wordWrap = false;
    }

  detail().onAfterPrint = [this] {
    toplam_.brut += satir_.brut;
    toplam_.yaslilikDevlet += satir_.yaslilikDevlet;
    toplam_.saglikDevlet += satir_.saglikDevlet;
    toplam_.kisaVadeliDevlet += satir_.kisaVadeliDevlet;
    toplam_.gelir += satir_.gelir;
    toplam_.damga += satir_.damga;
    toplam_.yaslilikKisi += satir_.yaslilikKisi;
    toplam_.saglikKisi += satir_.saglikKisi;
    toplam_.bes += satir_.bes;
    toplam_.kesinti += satir_.kesinti;
    toplam_.net += satir_.net;
  };
  gf.onFormat = [this] { toplamlariYaz(); };
  // The sentence is built when the footer is formatted, because in listeBasladi the accrual total
  // is still 0.
  rf.onFormat = [this] {
    ctl(QStringLiteral("fldCumle")).text = baski_.kurumAdi + QStringLiteral(" için ") +
                                           Genel_Module_1::TutarYaziylaDiyezli(toplam_.gelir, baski_.yil) +
                                           QStringLiteral(" tahakkuk ettirilmiştir.");
  };
}

// The K columns get the same employer sums as the first set, since a line shows the same premium
// on both sides. The private pension goes through besMetni and so prints in whole units, unlike
// the other amounts.
void Ar_SGK_Odenek_Bordrosu::toplamlariYaz() {
  const Toplamlar& t = toplam_;
  const auto yaz = [this](const char* ad, const QString& metin) { ctl(QString::fromLatin1(ad)).text = metin; };
  yaz("fldBrutToplami", TutarMetni(t.brut));
  yaz("fldYaslilikDevletToplami", TutarMetni(t.yaslilikDevlet));
  yaz("fldSaglikDevletToplami", TutarMetni(t.saglikDevlet));
  yaz("fldKisaVadeliDevletToplami", TutarMetni(t.kisaVadeliDevlet));
  yaz("fldGelirToplamiToplami", TutarMetni(t.gelir));
  yaz("fldDamgaToplami", TutarMetni(t.damga));
  yaz("fldYaslilikDevletKToplami", TutarMetni(t.yaslilikDevlet));
  yaz("fldSaglikDevletKToplami", TutarMetni(t.saglikDevlet));
  yaz("fldKisaVadeliDevletKToplami", TutarMetni(t.kisaVadeliDevlet));
  yaz("fldYaslilikKisiToplami", TutarMetni(t.yaslilikKisi));
  yaz("fldSaglikKisiToplami", TutarMetni(t.saglikKisi));
  yaz("fldBesToplami", besMetni(t.bes));
  yaz("fldKesintiToplamiToplami", TutarMetni(t.kesinti));
  yaz("fldNetToplami", TutarMetni(t.net));
  // With employer sums of 110, 75 and 20, both joined cells show 205.
  const Para devlet = t.yaslilikDevlet + t.saglikDevlet + t.kisaVadeliDevlet;
  yaz("fldSgkDevletToplami", TutarMetni(devlet));
  yaz("fldSgkDevletKToplami", TutarMetni(devlet));
  yaz("fldSgkKisiToplami", TutarMetni(t.yaslilikKisi + t.saglikKisi));
}

// A run starts from zero: the totals, the held line and the footer texts of an earlier run are
// cleared, then the lines are picked anew, so ticks changed in the grid since the last run take
// effect.
void Ar_SGK_Odenek_Bordrosu::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  toplam_ = {};
  satir_ = {};
  for (const Kolon& k : kKolonlar)
    if (k.toplam) ctl(QString::fromLatin1(k.toplam)).text.clear();
  for (const char* ad : {"fldSgkDevletToplami", "fldSgkDevletKToplami", "fldSgkKisiToplami"})
    ctl(QString::fromLatin1(ad)).text.clear();
  ctl(QStringLiteral("fldKurumAdi")).text = baski_.kurumAdi;
  ctl(QStringLiteral("fldYil")).text = baski_.yil;
  // Two digits with a leading zero: month 3 prints as "03".
  ctl(QStringLiteral("fldAy")).text = QStringLiteral("%1").arg(baski_.ay, 2, 10, QLatin1Char('0'));
  ctl(QStringLiteral("fldTarih")).text = baski_.tarih;
  for (int b = 1; b <= 2; ++b)
    for (int s = 1; s <= 3; ++s) ctl(QStringLiteral("fldOnay%1%2").arg(b).arg(s)).text = baski_.onaylar.satir(b, s);

  // The lines: ticked persons with a gross; a new group at printed line 25, 50, 75, ...
  Sheet::UpdateBatch toplu(satirlar_);
  // Drops the lines of the previous run; without this appendRow would add to them.
  satirlar_.setMaxRows(0);
  int basilan = 0;
  for (int r = 1; r <= personel_.maxRows(); ++r) {
    // A row needs both the tick and a gross other than zero. A skipped row does not raise basilan,
    // so it takes no place in a group.
    if (personel_.text(r, eSecim).trimmed() != QLatin1String("1") ||
        MGenel::NullToCurrency(personel_.text(r, eBrut)).isZero())
      continue;
    ++basilan;
    const int l = satirlar_.appendRow();
    for (int c = 1; c <= kEgitimSutunSayisi; ++c) satirlar_.setText(l, c, personel_.text(r, c));
    satirlar_.setText(l, kGrupSutunu, QString::number(basilan / kGrupSatiri));
  }
}

// r is a row of satirlar_, so the printed numbers run without gaps whichever grid rows were
// skipped. The amounts are printed from satir_, the same values that the print event adds
// afterwards, so lines and totals cannot differ in how a text was parsed.
bool Ar_SGK_Odenek_Bordrosu::satirDoldur(int r) {
  const auto a = [&](int c) { return MGenel::NullToCurrency(satirlar_.text(r, c)); };
  Toplamlar& s = satir_;
  s.brut = a(eBrut);
  s.yaslilikDevlet = a(eYaslilikDevlet);
  s.saglikDevlet = a(eSaglikDevlet);
  s.kisaVadeliDevlet = a(eKisaVadeliDevlet);
  s.gelir = a(eGelirToplami);
  s.damga = a(eDamga);
  s.yaslilikKisi = a(eYaslilikKisi);
  s.saglikKisi = a(eSaglikKisi);
  s.bes = a(eBes);
  s.kesinti = a(eKesintiToplami);
  s.net = a(eNet);
  const auto yaz = [this](const char* ad, const QString& metin) { ctl(QString::fromLatin1(ad)).text = metin; };
  yaz("fldSiraNo", QString::number(r));
  yaz("fldTcKimlikNo", satirlar_.text(r, eTcKimlikNo).trimmed());
  yaz("fldAdiSoyadi", satirlar_.text(r, eAdSoyad).trimmed());
  yaz("fldBrut", TutarMetni(s.brut));
  yaz("fldYaslilikDevlet", TutarMetni(s.yaslilikDevlet));
  yaz("fldSaglikDevlet", TutarMetni(s.saglikDevlet));
  yaz("fldKisaVadeliDevlet", TutarMetni(s.kisaVadeliDevlet));
  yaz("fldGelirToplami", TutarMetni(s.gelir));
  yaz("fldDamga", TutarMetni(s.damga));
  yaz("fldYaslilikDevletK", TutarMetni(s.yaslilikDevlet));
  yaz("fldSaglikDevletK", TutarMetni(s.saglikDevlet));
  yaz("fldKisaVadeliDevletK", TutarMetni(s.kisaVadeliDevlet));
  yaz("fldYaslilikKisi", TutarMetni(s.yaslilikKisi));
  yaz("fldSaglikKisi", TutarMetni(s.saglikKisi));
  yaz("fldBes", besMetni(s.bes));
  yaz("fldKesintiToplami", TutarMetni(s.kesinti));
  yaz("fldNet", TutarMetni(s.net));
  return true;
}

void Ar_SGK_Odenek_Bordrosu::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool,
                                      QStringLiteral("EgitimOdenegiBordrosu") + Module_Ortak::AyAdiGetir(baski_.ay));
}

void Ar_SGK_Odenek_Bordrosu::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void Ar_SGK_Odenek_Bordrosu::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

}  // namespace Odeme
