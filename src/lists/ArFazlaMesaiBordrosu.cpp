/*
 * Prints the overtime payroll from the grid's ticked rows that carry a wage, copied into a sheet
 * of the report's own. OranlariOku runs on the original grid first and finds out whether the
 * month's premium totals are to be worked out of the wage total, and at which rates. The
 * constructor copies the rows and lays out columns, footers and approval blocks. During the run,
 * satirBasildi replaces the premium totals where needed, toplamlarYazildi writes the combined
 * premium boxes from them, and the report footer adds the closing sentence. All later steps read
 * the running totals by field name, so those names tie the column table to the methods after it.
 */
#include "lists/ArFazlaMesaiBordrosu.h"

#include "common/Metinler.h"
#include "common/OdenenOranlar.h"
#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/SonucSatiri.h"
#include "platform/text/Regional.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

using Listeler::BordroAlani;
using Listeler::BordroKolonu;

namespace {

// The printed lines: the grid's columns kept, the group in column 24.
constexpr int kMesaiGrup = 24;

// A null total name means no sum for the column. Otherwise money columns are summed as amounts and
// the rest as numbers, as with the hours. Headings are read as UTF-8 because they hold Turkish
// letters; field names are plain ASCII.
BordroAlani mesaiAlani(const char* ad, const char* baslik, int kaynak, BordroAlani::Tur tur, const char* toplam) {
  BordroAlani a;
  a.ad = QLatin1String(ad);
  a.baslik = QString::fromUtf8(baslik);
  a.kaynak = kaynak;
  a.tur = tur;
  a.toplam = !toplam                         ? BordroAlani::Toplam::Yok
             : tur == BordroAlani::Tur::Tutar ? BordroAlani::Toplam::Tutar
                                               : BordroAlani::Toplam::Sayi;
  a.toplamAdi = toplam ? QLatin1String(toplam) : QString();
  return a;
}

}  // namespace

namespace FazlaMesaiBordrosu {

// Gives back untouched rates when the month has no settings row or its flag is off, and then the
// totals stay the sums of the columns. When the flag is on but no rates can be determined, only
// the explanation is filled and SGKMatrahtanHesapla is not set.
Oranlar OranlariOku(const Donem& donem, const mvx::grid::Sheet& g) {
  Oranlar o;
  const std::optional<SonucSatiri> s = SonucSatiriBul(
      donem.BordroDb, QStringLiteral("SELECT Sb_SGKMatrahtanHesapla FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay});
  if (!s || !MGenel::NullToBoolean(s->deger(QStringLiteral("Sb_SGKMatrahtanHesapla")))) return o;
  Odenen::OdenenSatirlar satirlar{QStringLiteral("Personel_FazlaMesai"), QStringLiteral("Per_No"),
                                  QStringLiteral("toplamUcret"), {donem.Ay}, {}};
  // The same test as in the report's constructor: ticked in column 3 with a wage in column 6. The
  // two must stay alike, or the rates would be taken from other persons than those printed. Column
  // 1 must still hold the person number here; in the report's own copy it is overwritten with the
  // line number.
  for (int r = 1; r <= g.maxRows(); ++r)
    if (g.isTicked(r, 3) && !MGenel::NullToCurrency(g.text(r, 6)).isZero())
      satirlar.kisiler << int(MGenel::NullToCurrency(g.text(r, 1)).toLongBankers());
  const Odenen::OdenenOranlar odenen = Odenen::OdenenOranlariOku(donem.BordroDb, satirlar);
  const std::optional<Odenen::PrimOranlari> r = odenen.oranlar();
  // Without usable rates the explanation travels with the result and is printed in the report
  // footer.
  if (!r) {
    o.aciklama = odenen.aciklama();
    return o;
  }
  // Set only together with the rates below, so satirBasildi can rely on them whenever the flag is
  // true.
  o.SGKMatrahtanHesapla = true;
  o.SskDevOrani = r->sskDevlet;
  o.SskKisiOrani = r->sskKisi;
  o.SGK_YaslilikPrimiDevlet_Oran = r->yaslilikDevlet;
  o.SGK_SaglikPrimiDevlet_Oran = r->saglikDevlet;
  o.SGK_KisaVadeliDevlet_Oran = r->kisaVadeliDevlet;
  o.SGK_YaslilikPrimiKisi_Oran = r->yaslilikKisi;
  o.SGK_SaglikPrimiKisi_Oran = r->saglikKisi;
  return o;
}

// Takes the rates as given and reads nothing from the database itself.
std::unique_ptr<rpt::Report> RaporYap(const Donem& donem, const mvx::grid::Sheet& vspPersonel, const Oranlar& oranlar,
                                      const mvx::liste::OnayMetinleri& onaylar, const QDate& tarih) {
  return std::make_unique<ArFazlaMesaiBordrosu>(donem, vspPersonel, oranlar, onaylar, tarih);
}

}  // namespace FazlaMesaiBordrosu

// The base class receives Tablo::satirlar before this list's rows are in it; the body below fills
// it. The period's texts are copied into members, so the report does not go back to the Donem or
// the grid once it is built. The month is padded to two digits: 3 becomes 03.
ArFazlaMesaiBordrosu::ArFazlaMesaiBordrosu(const Donem& donem, const mvx::grid::Sheet& g,
                                           const FazlaMesaiBordrosu::Oranlar& oranlar,
                                           const mvx::liste::OnayMetinleri& onaylar, const QDate& tarih)
    : CokSatirliBordro(QStringLiteral("ArFazlaMesaiBordrosu"), Tablo::satirlar),
      oranlar_(oranlar),
      onaylar_(onaylar),
      kurumAdi_(donem.KurumAdi),
      yil_(donem.CalismaYili),
      ay_(QStringLiteral("%1").arg(donem.Ay, 2, 10, QLatin1Char('0'))),
      ayAdi_(Module_Ortak::AyAdiGetir(donem.Ay)),
      tarih_(tarih.toString(QStringLiteral("dd.MM.yyyy"))) {
  using T = BordroAlani::Tur;
  title = QStringLiteral("Fazla Mesai Bordrosu");
  // Laid out in the printable room of A4: printed as laid out, at 6 points at the least.
  a4Yatay();
  // The ticked rows with a wage, in grid order: 14 persons to the first group, 15 to the others.
  mvx::grid::Sheet& t = Tablo::satirlar;
  // One column more than the grid's 23, to carry the group number.
  t.setMaxCols(kMesaiGrup);
  int basilan = 0;
  for (int r = 1; r <= g.maxRows(); ++r) {
    if (!g.isTicked(r, 3) || MGenel::NullToCurrency(g.text(r, 6)).isZero()) continue;
    const int yeni = t.appendRow();
    // All columns are copied first and column 1 is then overwritten, so the printed number counts
    // the lines and replaces the person number.
    for (int c = 1; c <= 23; ++c) t.setText(yeni, c, g.text(r, c));
    t.setText(yeni, 1, QString::number(++basilan));
    t.setText(yeni, kMesaiGrup, QString::number(basilan / 15));
  }
  setGrupSutunu(kMesaiGrup);

  rpt::Section& ph = pageHeader();
  ph.height = 1500;
  etiket(ph, QStringLiteral("LblBaslik"), {3500, 0, 9000, 350}, QStringLiteral("4/C SÖZLEŞMELİ FAZLA MESAİ BORDROSU"), 12,
         true, rpt::HAlign::Center);
  const struct {
    const char *etiketAdi, *etiket, *alan;
    int x, y;
  } ust[] = {{"lblOkulAdi", "Kurum Adı", "TxtOkulAdi", 0, 400},
             {"lblDonem", "Bütçe Yılı", "fldDonem", 11500, 200},
             {"lblAy", "Ait Olduğu Ay", "fldAy", 11500, 420}};
  // The institution's box holds a name of 40 capitals in bold at 8 points.
  for (const auto& u : ust) {
    etiket(ph, QLatin1String(u.etiketAdi), {u.x, u.y, 1500, 210}, QString::fromUtf8(u.etiket), 8);
    // The left box runs from 1500 to 6000, the right ones from 13000 to 16000.
    kutu(ph, QLatin1String(u.alan), {u.x + 1500, u.y, u.x == 0 ? 4500 : 3000, 210}, 8, true);
  }
  const QString sigortali = QStringLiteral("S İ G O R T A L I N I N");
  const QString hakedis = QStringLiteral("H A K E D İ Ş L E R");
  const QString kesinti = QStringLiteral("K E S İ N T İ L E R");
  const int a = 665;  // an amount column: a six-digit amount at 6 points
  // The number after each heading is the source column in the copied sheet, which is not in print
  // order. The footer boxes below refer to columns by their position in this list, counted from 0,
  // so inserting or moving a column means adjusting those positions too. The hourly wage has no
  // total because a sum of rates would mean nothing. The signature column names source 0, which is
  // no column of the sheet, as its columns start at 1.
  const QList<BordroKolonu> kolonlar = {
      {350, {mesaiAlani("fldSiraNo", "Sıra No", 1, T::Metin, nullptr)}, sigortali},
      {1953, {mesaiAlani("fldAdiSoyadi", "Adı Soyadı", 2, T::Metin, nullptr)}, sigortali},
      {1300, {mesaiAlani("fldGorevi", "Görevİ", 23, T::Metin, nullptr)}, sigortali},
      {900, {mesaiAlani("fldTCKimlikNo", "T.C. Kimlik No", 22, T::Metin, nullptr)}, sigortali},
      {450, {mesaiAlani("fldSaat", "Top. Saat", 5, T::SayiBos, "fldSaatToplami")}, hakedis},
      {600, {mesaiAlani("fldSaatUcreti", "Saat Ücreti", 4, T::Tutar, nullptr)}, hakedis},
      {a, {mesaiAlani("fldUcret", "Toplam Ücret", 6, T::Tutar, "fldUcretToplami")}, hakedis},
      {a, {mesaiAlani("fldSSKDevlet", "Yaşlılık Krm", 7, T::Tutar, "fldSSKDevletToplami")}, hakedis},
      {a, {mesaiAlani("fldSaglikDevlet", "Sağlık Krm", 8, T::Tutar, "fldSaglikDevletToplami")}, hakedis},
      {a, {mesaiAlani("fldKisaVadeliDevlet", "Kısa Vadeli Krm", 9, T::Tutar, "fldKisaVadeliDevletToplami")}, hakedis},
      {a, {mesaiAlani("fldTahakkuk", "Tahakkuk Toplamı", 10, T::Tutar, "fldTahakkukToplami")}, hakedis},
      {a, {mesaiAlani("FldVergiMatrahi", "Vergi Matrahı", 13, T::Tutar, "FldVergiMatrahiToplami")}, kesinti},
      {a, {mesaiAlani("fldGelirVergisi", "Gelir Vergisi", 14, T::Tutar, "fldGelirVergisiToplami")}, kesinti},
      {a, {mesaiAlani("fldDamgaVergisi", "Damga Vergisi", 15, T::Tutar, "fldDamgaVergisiToplami")}, kesinti},
      {a, {mesaiAlani("fldSSKDevBorc", "Yaşlılık Krm", 16, T::Tutar, "fldSSKDevBorcToplami")}, kesinti},
      {a, {mesaiAlani("fldSaglikDevBorc", "Sağlık Krm", 17, T::Tutar, "fldSaglikDevBorcToplami")}, kesinti},
      {a, {mesaiAlani("fldKisaVadeliDevBorc", "Kısa Vadeli Krm", 18, T::Tutar, "fldKisaVadeliDevBorcToplami")}, kesinti},
      {a, {mesaiAlani("fldSSKKisiBorc", "Yaşlılık Kişi", 19, T::Tutar, "fldSSKKisiBorcToplami")}, kesinti},
      {a, {mesaiAlani("fldSaglikKisiBorc", "Sağlık Kişi", 20, T::Tutar, "fldSaglikKisiBorcToplami")}, kesinti},
      {a, {mesaiAlani("fldKesinti", "Kesinti Toplamı", 11, T::Tutar, "fldKesintiToplami")}, kesinti},
      {a, {mesaiAlani("fldNetTutar", "Ödenecek Net Tutar", 12, T::Tutar, "fldNetTutarToplami")}},
      {700, {mesaiAlani("FldImza", "İmza", 0, T::Metin, nullptr)}},
  };
  Listeler::BordroGeometrisi geo;
  geo.baslikUst = 750;
  geo.grupYuksekligi = 230;
  // The heads start at 750 and keep 20 free at the bottom of the 1500 high section.
  geo.baslikYuksekligi = 1500 - 750 - 20;
  geo.satirYuksekligi = 480;
  geo.toplamSatirYuksekligi = 300;
  geo.yazi = 6.5;
  kolonlariKur(kolonlar, geo, QStringLiteral("txtGrup"), QStringLiteral("txtGrupKutusu"));

  rpt::Section& gf = groupFooter(0);
  // The premium line stands just under the band of column totals; its positions can be asked for
  // only after kolonlariKur has been given the columns.
  const int y = toplamBandi() + 30;
  // Runs from the identity number column up to the first employer's premium, where the first sum
  // box starts.
  etiket(gf, QStringLiteral("lblSgkPrimToplami"), {kolonX(3), y, kolonX(7) - kolonX(3), 240},
         QStringLiteral("S.G.K. Prim Toplamı "), 7, true, rpt::HAlign::Right);
  // Spans columns 7 to 9, the three employer's premiums among the earnings.
  kutu(gf, QStringLiteral("fldSGKDevletToplami"), {kolonX(7), y, kolonX(10) - kolonX(7), 240}, 7, true, rpt::HAlign::Center);
  // Spans columns 14 to 16, the same three premiums among the deductions.
  kutu(gf, QStringLiteral("fldSGKDevBorcToplami"), {kolonX(14), y, kolonX(17) - kolonX(14), 240}, 7, true,
       rpt::HAlign::Center);
  // Spans columns 17 and 18, the insured person's own pension and health premiums.
  kutu(gf, QStringLiteral("fldSGKKisiBorcToplami"), {kolonX(17), y, kolonX(19) - kolonX(17), 240}, 7, true,
       rpt::HAlign::Center);
  gf.height = y + 300;

  rpt::Section& rf = reportFooter();
  rf.height = 1300;
  kutu(rf, QStringLiteral("fldRaporSonuAciklama"), {0, 100, tabloSagi(), 400}, 8).wordWrap = true;
  kutu(rf, QStringLiteral("fldTarih"), {0, 550, 2000, 220}, 8, true);
  // The first two of the four places stay empty, which leaves the left half of the footer to the
  // date and the explanation.
  onayBloklariKur(rf, 550, tabloSagi(), 220,
                  {{{nullptr, nullptr, nullptr},
                    {nullptr, nullptr, nullptr},
                    {"fldOnay31", "fldOnay32", "fldOnay33"},
                    {"fldOnay41", "fldOnay42", "fldOnay43"}}},
                  {"", "", "", ""});
  // Why the premium totals are the premiums paid when the month works them out of the wage total:
  // under the date, left of the approval blocks; printed only then.
  rpt::Control& aciklama = kutu(rf, QStringLiteral("fldPrimAciklamasi"), {0, 800, tabloSagi() / 2 - 100, 440}, 7);
  aciklama.wordWrap = true;
  aciklama.visible = !oranlar_.aciklama.isEmpty();
  // Set while the footer is being formatted, because the closing sentence needs the accrual total,
  // which does not exist yet when the report is built.
  rf.onFormat = [this] {
    ctl(QStringLiteral("fldRaporSonuAciklama")).text = kapanisCumlesi();
    ctl(QStringLiteral("fldPrimAciklamasi")).text = oranlar_.aciklama;
  };
}

// Writes the texts that stay the same for the whole run; everything that depends on totals is
// written later.
void ArFazlaMesaiBordrosu::bordroBasladi() {
  SayfaAyarlariniUygula(*this);
  ctl(QStringLiteral("TxtOkulAdi")).text = kurumAdi_;
  ctl(QStringLiteral("fldDonem")).text = yil_;
  ctl(QStringLiteral("fldAy")).text = ay_;
  ctl(QStringLiteral("fldTarih")).text = tarih_;
  // The first approval block stands in the third place, the second in the fourth.
  for (int i = 0; i < 3; ++i) {
    // The first number picks the approval, the second its line from 1 to 3, matching the last
    // digit of the box name.
    ctl(QStringLiteral("fldOnay3%1").arg(i + 1)).text = onaylar_.satir(1, i + 1);
    ctl(QStringLiteral("fldOnay4%1").arg(i + 1)).text = onaylar_.satir(2, i + 1);
  }
}

// Replaces totals, never the printed amounts of a person. Working from the wage total matters
// because rounded shares drift: three wages of 100.10 at 14 percent, each share rounded to two
// decimals, add up to 42.03, while 300.30 at 14 percent gives 42.04.
void ArFazlaMesaiBordrosu::satirBasildi() {
  if (oranlar_.SGKMatrahtanHesapla) {
    // The premium totals worked out again from the wage total, at the rates the rows were paid by.
    const Para w = toplam(QStringLiteral("fldUcret"));
    const FazlaMesaiBordrosu::Oranlar& o = oranlar_;
    const auto pay = [&w](double oran) { return Odenen::MatrahtanPrim(w, oran); };
    // Before 2015 only one employer's and one personal premium are worked out again, and the
    // health and short-term totals keep their column sums. From 2015 on, all five have their own
    // rate. A year text that is not a number counts as 0 and takes the first branch.
    if (yil_.toInt() < 2015) {
      toplamAyarla(QStringLiteral("fldSSKDevlet"), pay(o.SskDevOrani));
      toplamAyarla(QStringLiteral("fldSSKKisiBorc"), pay(o.SskKisiOrani));
    } else {
      toplamAyarla(QStringLiteral("fldSSKDevlet"), pay(o.SGK_YaslilikPrimiDevlet_Oran));
      toplamAyarla(QStringLiteral("fldSaglikDevlet"), pay(o.SGK_SaglikPrimiDevlet_Oran));
      toplamAyarla(QStringLiteral("fldKisaVadeliDevlet"), pay(o.SGK_KisaVadeliDevlet_Oran));
      toplamAyarla(QStringLiteral("fldSSKKisiBorc"), pay(o.SGK_YaslilikPrimiKisi_Oran));
      toplamAyarla(QStringLiteral("fldSaglikKisiBorc"), pay(o.SGK_SaglikPrimiKisi_Oran));
    }
  }
  // The premiums owed are the employer's premiums.
  toplamAyarla(QStringLiteral("fldSSKDevBorc"), toplam(QStringLiteral("fldSSKDevlet")));
  toplamAyarla(QStringLiteral("fldSaglikDevBorc"), toplam(QStringLiteral("fldSaglikDevlet")));
  toplamAyarla(QStringLiteral("fldKisaVadeliDevBorc"), toplam(QStringLiteral("fldKisaVadeliDevlet")));
}

// Adds the separate premium totals into the three boxes of the premium line. Employer's totals of
// 100, 60 and 20 print as 180 both among the earnings and among the deductions.
void ArFazlaMesaiBordrosu::toplamlarYazildi() {
  const Para devlet = toplam(QStringLiteral("fldSSKDevlet")) + toplam(QStringLiteral("fldSaglikDevlet")) +
                      toplam(QStringLiteral("fldKisaVadeliDevlet"));
  const Para kisi = toplam(QStringLiteral("fldSSKKisiBorc")) + toplam(QStringLiteral("fldSaglikKisiBorc"));
  ctl(QStringLiteral("fldSGKDevletToplami")).text = Listeler::TutarMetni(devlet);
  // The same sum serves again because satirBasildi has set the owed totals equal to the employer's
  // totals.
  ctl(QStringLiteral("fldSGKDevBorcToplami")).text = Listeler::TutarMetni(devlet);
  ctl(QStringLiteral("fldSGKKisiBorcToplami")).text = Listeler::TutarMetni(kisi);
}

// Uses the accrual total as it stands at the moment of the call, so it gives the full amount only
// after the last line has been counted.
QString ArFazlaMesaiBordrosu::kapanisCumlesi() const {
  const Para t = toplam(QStringLiteral("fldTahakkuk"));
  return kurumAdi_ + QStringLiteral(" için ") + Genel_Module_1::TutarYaziylaDiyezli(t, yil_) + QStringLiteral(" tahakkuk ettirilmiştir.");
}

// The month's name leads the document name handed on, so the payrolls of different months get
// different names.
void ArFazlaMesaiBordrosu::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, ayAdi_ + QStringLiteral("FazlaMesaiBordrosu"));
}
