/*
 * Lays out and fills the three printed promotion documents. Each constructor places named controls
 * in the report's sections once; onBasla and satirDoldur later write text into those controls by
 * the same names, onBasla for the heading and signature, satirDoldur for one row of the list's
 * grid. satirDoldur takes the person's number from the grid and gets the rest through
 * OnayKisisiOku, so nearly all values come from the database and not from the grid's cells. The
 * reports hold the list by reference, so it must outlive them. A control renamed in a layout has
 * to be renamed where it is filled.
 */
#include "promotions/TerfiOnayBelgeleri.h"

#include "common/Metinler.h"
#include "promotions/TerfiOnayListesi.h"

using Terfi::OnayKisisi;
using Terfi::TerfiOnayListesi;

namespace {

// Used for the print date. Terfi::EskiKademeTarihi spells out the same pattern in its own file, so
// a change here alone would leave two date styles on one page.
const QString kTarihBicimi = QStringLiteral("dd.MM.yyyy");

// A ruled cell: a framed caption or value, centred unless told otherwise.
rpt::Control& etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& yazi, double boyut,
                     bool kalin = true, rpt::HAlign hiza = rpt::HAlign::Center) {
  return s.addLabel(ad, r, yazi, {.size = boyut, .bold = kalin, .hAlign = hiza, .wordWrap = true, .framed = true});
}
rpt::Control& hucre(rpt::Section& s, const QString& ad, const QRect& r, double boyut,
                    rpt::HAlign hiza = rpt::HAlign::Center) {
  // The cell starts without text and is filled later through ctl(ad).text, so the name given here
  // is the link between the layout and satirDoldur.
  return s.addText(ad, r, {.size = boyut, .hAlign = hiza, .wordWrap = true, .framed = true});
}
// Unframed text and label.
rpt::Control& yazi(rpt::Section& s, const QString& ad, const QRect& r, double boyut, rpt::HAlign hiza, bool kalin = false) {
  return s.addText(ad, r, {.size = boyut, .bold = kalin, .hAlign = hiza});
}
rpt::Control& baslikYazisi(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin, double boyut,
                           rpt::HAlign hiza = rpt::HAlign::Left) {
  return s.addLabel(ad, r, metin, {.size = boyut, .bold = true, .hAlign = hiza});
}

// A column of a ruled table: its value field, its head and width.
struct OnaySutunu {
  // Plain ASCII, read with fromLatin1. With "lbl" in front it also names the column's head, so
  // TxtSicilNo gives lblTxtSicilNo; two columns of one table can't share a name without their
  // heads sharing one too.
  const char* alan;
  // Holds Turkish letters as UTF-8 and has to be decoded with fromUtf8; fromLatin1 would garble
  // them.
  const char* baslik;
  // In twips. It also steers the alignment of the value cell: the constructors set cells wider
  // than 1000 to the left and centre the narrow ones.
  int genislik;
};

QString sayi(int n) { return QString::number(n); }

// The top rows every page of the two ruled documents carries: the title across, then the
// institution, province, district, the month (on the list) and the page number.
void sayfaBasligi(rpt::Section& ust, int genislik, const QString& baslik, bool ayVar) {
  baslikYazisi(ust, QStringLiteral("LblBaslik2"), {0, 0, genislik, 380}, baslik, 13, rpt::HAlign::Center);
  const int y = 450;
  baslikYazisi(ust, QStringLiteral("lblIli"), {0, y, 500, 260}, QStringLiteral("İLİ :"), 8);
  yazi(ust, QStringLiteral("TxtIli"), {520, y, 1800, 260}, 8, rpt::HAlign::Left);
  baslikYazisi(ust, QStringLiteral("lblIlcesi"), {2400, y, 900, 260}, QStringLiteral("İLÇESİ : "), 8);
  yazi(ust, QStringLiteral("TxtIlcesi"), {3300, y, 1800, 260}, 8, rpt::HAlign::Left);
  // The institution takes what is left between the district and the month. For a width of 14840
  // that is 14840 - 5200 - 3600 = 6040 twips, ending 100 before the month's caption. A table much
  // narrower than 8800 would make this width negative.
  yazi(ust, QStringLiteral("fldKurum"), {5200, y, genislik - 5200 - 3600, 260}, 9, rpt::HAlign::Center, true);
  // Without the month, fldTarih doesn't exist on the page, so onBasla of such a report must not
  // write to it.
  if (ayVar) {
    baslikYazisi(ust, QStringLiteral("lblAy"), {genislik - 3500, y, 500, 260}, QStringLiteral("Ay :"), 8);
    yazi(ust, QStringLiteral("fldTarih"), {genislik - 3000, y, 1700, 260}, 8, rpt::HAlign::Left);
  }
  baslikYazisi(ust, QStringLiteral("lblSayfa"), {genislik - 1200, y, 700, 260}, QStringLiteral("Sayfa :"), 8);
  rpt::Control& sayfa = yazi(ust, QStringLiteral("TxtPagecount"), {genislik - 500, y, 500, 260}, 8, rpt::HAlign::Right);
  // The report engine supplies the number; neither onBasla nor satirDoldur writes this control.
  sayfa.summaryType = rpt::SummaryType::PageNumber;
}

// The signature block of the authority at the right end: the date, the name and the title.
void imzaBlogu(rpt::Section& s, int sol) {
  // Callers pass the table's width less 3800 as sol. The block is 3600 wide, so it ends 200 twips
  // short of the table's right edge.
  s.height = 1200;
  const rpt::HAlign o = rpt::HAlign::Center;
  yazi(s, QStringLiteral("TxtTarih"), {sol, 250, 3600, 270}, 9, o);
  yazi(s, QStringLiteral("TxtMudurAdi"), {sol, 550, 3600, 270}, 9, o, true);
  // The caption is a starting text only. onBasla replaces it with the title from the list's
  // header, also when that title is empty.
  s.addLabel(QStringLiteral("Label21"), {sol, 850, 3600, 270}, QStringLiteral("Okul Müdürü"),
             {.size = 9, .bold = true, .hAlign = o});
}

// ArTerfiOnayList's columns, left to right: nine of the person, then the old and the new state.
constexpr OnaySutunu kListeKisi[] = {{"TxtSicilNo", "Sicil No.", 850},
                                {"fldKimlikNo", "T.C. Kimlik No.", 1100},
                                {"TxtAdiSoyadi", "Adı , Soyadı", 1790},
                                {"TxtBransi", "BRANŞI", 1100},
                                {"TxtGorevYeri", "Görev Yeri", 1500},
                                {"TxtMezunOldOkul", "MEZUN OLDUĞU OKUL", 1200},
                                {"TxtSinifi", "Sınıfı", 750},
                                {"TxtUnvani", "Ünvanı", 1100},
                                {"TxtKdrDerece", "Kadro Derecesi", 700}};
constexpr OnaySutunu kListeEski[] = {{"TxtMaasDerece", "Maaş Derecesi", 650},
                                {"TxtMaasKademe", "Kademesi", 700},
                                {"TxtEskiKdTarih", "Bu Kademeyi Aldığı Tarih", 1000}};
// These widths must add up to the same sum as the old state's, 650 + 700 + 1000 = 2350, because
// the constructor measures only kListeEski and uses that sum for both group heads.
constexpr OnaySutunu kListeYeni[] = {{"TxtYeniDerece", "Maaş Derecesi", 650},
                                {"TxtYeniKademe", "Kademesi", 700},
                                {"TxtYeniKdTarihi", "Bu Kademeyi Aldığı Tarih", 1000}};
// Places the title, the page number and the signature block. It is a fixed number, not a sum of
// the columns, so it has to be looked at again when a column's width changes.
constexpr int kListeGenislik = 14840;
// A line holds an institution's name of 40 capitals as a duty place on three lines of its 1500
// twips at 6.5 points.
constexpr int kListeSatir = 460;

}  // namespace

// ---------------------------------------------------------------------------------------------
// ArTerfiOnayList

ArTerfiOnayList::ArTerfiOnayList(const TerfiOnayListesi& liste, QObject* parent)
    : TerfiOnayRaporu(QStringLiteral("ArTerfiOnayList"), liste.personel(), TerfiOnayListesi::kSec,
                      QStringLiteral("TerfiOnayListesi"), QStringLiteral("TxtAdiSoyadi"), parent),
      liste_(liste) {
  title = QStringLiteral("TERFİ İŞLEMLERİ / Terfi Onay Listesi");
  printer().documentName = QStringLiteral("Terfi Onay Listesi");
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {500, 500, 600, 600};

  rpt::Section& ust = pageHeader();
  // The heads start at 900 and are 2 * 400 high, so they end at 1700, the section's bottom edge,
  // and their frames meet those of the first row below.
  ust.height = 1700;
  sayfaBasligi(ust, kListeGenislik, QStringLiteral("KADEME TERFİSİ GELENLER LİSTESİ"), true);
  const int y = 900, h = 400;
  int x = 0;
  rpt::Section& d = detail();
  d.height = kListeSatir;
  // Puts each column's head in the page header and its value cell in the detail at the same x,
  // which keeps the two lined up across sections. x is captured by reference and runs on from call
  // to call, so the calls must go from left to right.
  const auto sutunlar = [&](const auto& liste, int ust_, int yukseklik) {
    for (const OnaySutunu& s : liste) {
      // The person's heads are 800 high and get 7 points; the heads under a group caption are 400
      // high and get 6.5 so that their longer texts fit.
      etiket(ust, QStringLiteral("lbl") + QString::fromLatin1(s.alan), {x, ust_, s.genislik, yukseklik},
             QString::fromUtf8(s.baslik), yukseklik < 2 * h ? 6.5 : 7);
      // Wide text columns are set to the left: fldKimlikNo, at x 850 and 1100 wide, is one.
      // TxtSinifi with 750 is centred, and so are the date columns, whose 1000 is not above the
      // limit.
      hucre(d, QString::fromLatin1(s.alan), {x, 0, s.genislik, kListeSatir}, 7,
            x < 9000 && s.genislik > 1000 ? rpt::HAlign::Left : rpt::HAlign::Center);
      x += s.genislik;
    }
  };
  sutunlar(kListeKisi, y, 2 * h);
  int durumGenisligi = 0;
  for (const OnaySutunu& s : kListeEski) durumGenisligi += s.genislik;
  // Must come before the columns it spans, since sutunlar moves x on. Here x is 10090, the sum of
  // the person's columns; after the three old columns it is 12440, where the new state's head
  // starts.
  etiket(ust, QStringLiteral("lblEskiDurumu"), {x, y, durumGenisligi, h}, QStringLiteral("ESKİ DURUMU"), 8);
  sutunlar(kListeEski, y + h, h);
  etiket(ust, QStringLiteral("lblYeniDurumu"), {x, y, durumGenisligi, h}, QStringLiteral("YENİ DURUMU"), 8);
  sutunlar(kListeYeni, y + h, h);

  // The signature goes into the footer of this group rather than the page footer; the group's
  // header is needed only as the other half of the pair and takes no height.
  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 0;
  imzaBlogu(gf, kListeGenislik - 3800);
}

// Reads the header, the month and the print date from the list at this point and not in the
// constructor, so changes made to them after the report was created still reach the paper.
void ArTerfiOnayList::onBasla() {
  const Terfi::OnayBasligi& b = liste_.baslik();
  const Donem& donem = liste_.donem();
  ctl(QStringLiteral("fldKurum")).text = donem.KurumAdi;
  ctl(QStringLiteral("TxtIli")).text = b.Il;
  ctl(QStringLiteral("TxtIlcesi")).text = b.Ilce;
  ctl(QStringLiteral("fldTarih")).text = Module_Ortak::AyAdiGetir(donem.Ay) + u' ' + donem.CalismaYili.trimmed();
  ctl(QStringLiteral("TxtTarih")).text = liste_.basimTarihi.toString(kTarihBicimi);
  ctl(QStringLiteral("TxtMudurAdi")).text = b.Mudur;
  ctl(QStringLiteral("Label21")).text = b.Unvan;
}

// Fetches the person anew for every row, using the number in the grid's kNo column. Each control
// is written on every call, with an empty text where a value is missing, because the same controls
// serve all rows and would otherwise keep the previous person's values.
bool ArTerfiOnayList::satirDoldur(int satir) {
  const OnayKisisi k = Terfi::OnayKisisiOku(liste_.donem(), liste_.personel().text(satir, TerfiOnayListesi::kNo).toInt());
  const auto yaz = [this](const char* alan, const QString& metin) { ctl(QString::fromLatin1(alan)).text = metin; };
  // The grades and steps are plain integers that can't show that a record is missing. These flags
  // make such cells blank instead of 0; the text fields need no test, as they are simply empty.
  const bool p = k.personelVar, t = k.planVar;
  yaz("TxtSicilNo", k.sicilNo());
  yaz("fldKimlikNo", k.TcKimlikNo);
  yaz("TxtAdiSoyadi", k.AdSoyad);
  yaz("TxtBransi", k.Brans);
  yaz("TxtGorevYeri", k.GorevYeri);
  yaz("TxtMezunOldOkul", k.MezunOkul);
  yaz("TxtSinifi", k.Sinifi);
  yaz("TxtUnvani", k.Unvani);
  yaz("TxtKdrDerece", k.Kadro);
  yaz("TxtMaasDerece", p ? sayi(k.Derece) : QString());
  yaz("TxtMaasKademe", p ? sayi(k.Kademe) : QString());
  // The old date is worked out from the new one, not read: a new date of 15.03.2024 gives
  // 15.03.2023 here.
  yaz("TxtEskiKdTarih", t ? Terfi::EskiKademeTarihi(k.TarFiili) : QString());
  yaz("TxtYeniDerece", t ? sayi(k.YDerece) : QString());
  yaz("TxtYeniKademe", t ? sayi(k.YKademe) : QString());
  yaz("TxtYeniKdTarihi", k.TarFiili);
  return true;
}

// ---------------------------------------------------------------------------------------------
// arKademeOnayFormuTekKisi

namespace {

constexpr int kFormEtiket = 2600;    // the label column
constexpr int kFormDeger = 8300;     // the value column
constexpr int kFormSatir = 420;
// The four columns of the old and the new state.
constexpr const char* kDurumBasliklari[] = {"KADRO DERECESİ", "MAAŞ DERECESİ", "KADEMESİ", "TERFİ TARİHİ"};

}  // namespace

arKademeOnayFormuTekKisi::arKademeOnayFormuTekKisi(const TerfiOnayListesi& liste, QObject* parent)
    : TerfiOnayRaporu(QStringLiteral("arKademeOnayFormuTekKisi"), liste.personel(), TerfiOnayListesi::kSec,
                      QStringLiteral("KademeOnayFormu"), QString(), parent),
      liste_(liste) {
  title = QStringLiteral("KADEME TERFİ ONAY FORMU");
  page().margins = {500, 100, 1000, 0};
  pageHeader().height = 0;
  pageFooter().height = 0;

  rpt::Section& d = detail();
  // One detail holds the whole form. Two of them would need 23250 twips, about 41 cm, more than
  // the height of an A4 sheet, so two whole forms can't share one. The last signature line ends at
  // 9280, well inside.
  d.height = 11625;
  const int x = kFormEtiket;
  baslikYazisi(d, QStringLiteral("lblListName"), {0, 300, x + kFormDeger, 400},
               QStringLiteral("PERSONELE AİT KADEME TERFİ ONAY FORMU"), 13, rpt::HAlign::Center);
  int y = 1200;
  // Adds one ruled row, caption on the left and value on the right, and moves y down by
  // kFormSatir. The order of the calls below is therefore the order on paper: nine rows take y
  // from 1200 to 4980.
  const auto satir = [&](const QString& etiketAdi, const QString& metin, const QString& alan) {
    etiket(d, etiketAdi, {0, y, x, kFormSatir}, metin, 9, true, rpt::HAlign::Left);
    hucre(d, alan, {x, y, kFormDeger, kFormSatir}, 9, rpt::HAlign::Left);
    y += kFormSatir;
  };
  satir(QStringLiteral("lblIli"), QStringLiteral(" İLİ"), QStringLiteral("fldIli"));
  satir(QStringLiteral("lblIlcesi"), QStringLiteral(" İLÇESİ"), QStringLiteral("fldIlcesi"));
  satir(QStringLiteral("lblTCKimlikNo"), QStringLiteral(" T.C. KİMLİK NO"), QStringLiteral("fldTCKimlikNo"));
  satir(QStringLiteral("lblSicilNo"), QStringLiteral(" SİCİL NO"), QStringLiteral("fldSicilNo"));
  satir(QStringLiteral("lblDosyaNo"), QStringLiteral(" DOSYA NO"), QStringLiteral("fldDosyaNo"));
  satir(QStringLiteral("lblAdiSoyadi"), QStringLiteral(" ADI VE SOYADI"), QStringLiteral("fldAdiSoyadi"));
  satir(QStringLiteral("lblGorevYeri"), QStringLiteral(" GÖREV YERİ"), QStringLiteral("fldGorevYeri"));
  satir(QStringLiteral("lblBrans"), QStringLiteral(" BRANŞI"), QStringLiteral("fldBrans"));
  satir(QStringLiteral("lblUnvani"), QStringLiteral(" ÜNVANI"), QStringLiteral("fldUnvani"));
  // 8300 / 4 = 2075 without remainder, so the four cells end flush with the value column. A
  // kFormDeger not divisible by 4 would leave a small gap at the right.
  const int dort = kFormDeger / 4;
  // Builds a block two rows high: captions above, values below. The prefix goes into the names, so
  // "Eski" with "MaasDerecesi" gives fldEskiMaasDerecesi, the name satirDoldur writes. alanlar and
  // kDurumBasliklari are paired by index and must keep the same order.
  const auto durum = [&](const QString& on, const QString& metin) {
    etiket(d, QStringLiteral("lbl%1Durum").arg(on), {0, y, x, 2 * kFormSatir}, metin, 9, true, rpt::HAlign::Left);
    const char* alanlar[] = {"KadroDerecesi", "MaasDerecesi", "MaasKademesi", "TerfiTarihi"};
    for (int i = 0; i < 4; ++i) {
      etiket(d, QStringLiteral("lbl%1%2").arg(on, QLatin1String(alanlar[i])), {x + i * dort, y, dort, kFormSatir},
             QString::fromUtf8(kDurumBasliklari[i]), 8);
      hucre(d, QStringLiteral("fld%1%2").arg(on, QLatin1String(alanlar[i])), {x + i * dort, y + kFormSatir, dort, kFormSatir},
            9);
    }
    y += 2 * kFormSatir;
  };
  durum(QStringLiteral("Eski"), QStringLiteral(" ESKİ DURUM"));
  durum(QStringLiteral("Yeni"), QStringLiteral(" YENİ DURUM"));
  etiket(d, QStringLiteral("lblAciklamalar"), {0, y, x, 2 * kFormSatir}, QStringLiteral(" AÇIKLAMALAR"), 9, true,
         rpt::HAlign::Left);
  hucre(d, QStringLiteral("Field2"), {x, y, kFormDeger, 2 * kFormSatir}, 9, rpt::HAlign::Left);
  y += 2 * kFormSatir + 600;
  // Sets the block flush with the table's right edge: 2600 + 8300 - 4200 = 6700.
  const int imza = x + kFormDeger - 4200;
  const rpt::HAlign o = rpt::HAlign::Center;
  d.addLabel(QStringLiteral("lblUygundur"), {imza, y, 4200, 280}, QStringLiteral("Kayıtlarımıza Uygundur."),
             {.size = 9, .hAlign = o});
  yazi(d, QStringLiteral("fldRaporTarihi"), {imza, y + 300, 4200, 280}, 9, o);
  yazi(d, QStringLiteral("fldItaAmiriAdi"), {imza, y + 600, 4200, 280}, 9, o, true);
  yazi(d, QStringLiteral("fldItaAmiriUnvani"), {imza, y + 900, 4200, 280}, 9, o, true);
}

void arKademeOnayFormuTekKisi::onBasla() {
  const Terfi::OnayBasligi& b = liste_.baslik();
  ctl(QStringLiteral("fldIli")).text = b.Il;
  ctl(QStringLiteral("fldIlcesi")).text = b.Ilce;
  ctl(QStringLiteral("fldRaporTarihi")).text = liste_.basimTarihi.toString(kTarihBicimi);
  ctl(QStringLiteral("fldItaAmiriAdi")).text = b.Mudur;
  ctl(QStringLiteral("fldItaAmiriUnvani")).text = b.Unvan;
}

bool arKademeOnayFormuTekKisi::satirDoldur(int satir) {
  const mvx::grid::Sheet& s = liste_.personel();
  const OnayKisisi k = Terfi::OnayKisisiOku(liste_.donem(), s.text(satir, TerfiOnayListesi::kNo).toInt());
  const auto yaz = [this](const char* alan, const QString& metin) { ctl(QString::fromLatin1(alan)).text = metin; };
  const bool p = k.personelVar, t = k.planVar;
  // The caption follows the person: it names the MEBSİS number when there is one. It is set in
  // both cases because the label is shared by all pages and would otherwise keep the last person's
  // wording.
  ctl(QStringLiteral("lblSicilNo")).text = k.MebsisNo.isEmpty() ? QStringLiteral(" SİCİL NO") : QStringLiteral(" MEBSİS NO");
  yaz("fldTCKimlikNo", k.TcKimlikNo);
  yaz("fldSicilNo", k.sicilNo());
  // Taken from the grid's own cell and not from the database, so the form prints what that cell
  // holds at printing time.
  yaz("fldDosyaNo", s.text(satir, TerfiOnayListesi::kDosyaNo).trimmed());
  yaz("fldAdiSoyadi", k.AdSoyad);
  yaz("fldGorevYeri", k.GorevYeri);
  yaz("fldBrans", k.Brans);
  yaz("fldUnvani", k.Unvani);
  yaz("fldEskiKadroDerecesi", k.Kadro);
  yaz("fldEskiMaasDerecesi", p ? sayi(k.Derece) : QString());
  yaz("fldEskiMaasKademesi", p ? sayi(k.Kademe) : QString());
  yaz("fldEskiTerfiTarihi", t ? Terfi::EskiKademeTarihi(k.TarFiili) : QString());
  // The person has a single cadre value, which is printed in both states; only grade, step and
  // date differ between old and new.
  yaz("fldYeniKadroDerecesi", k.Kadro);
  yaz("fldYeniMaasDerecesi", t ? sayi(k.YDerece) : QString());
  yaz("fldYeniMaasKademesi", t ? sayi(k.YKademe) : QString());
  yaz("fldYeniTerfiTarihi", k.TarFiili);
  return true;
}

// ---------------------------------------------------------------------------------------------
// actDereceYukselmeOnayFormu

namespace {

// The columns of the person, spanning both lines.
constexpr OnaySutunu kDereceKisi[] = {{"fldSiraNo", "Sıra No", 450},
                                 {"TxtAdiSoyadi", "Adı Soyadı", 1500},
                                 {"fldKimlikNo", "T.C. Kimlik No.", 1100},
                                 {"TxtSicilNo", "Emekli Sicil No", 900},
                                 {"fldOgrenimDurumu", "Öğrenim Durumu", 950},
                                 {"TxtSinifi", "Sınıfı", 750},
                                 {"TxtBransi", "Branşı", 850},
                                 {"TxtGorevYeri", "Görev Yeri", 1200}};
constexpr int kDereceSatir = 300;
// The value cells of one line: old cadre, grade, step, date, new cadre, grade, step, date.
struct DereceSatiri {
  // The order is a contract: the constructor finds a cell as yan * 4 + i, and satirDoldur lines
  // its values up by the same index. The new step is 1 * 4 + 2 = 6, which is TxtYeniKademe on the
  // first line and TxtYeniKademe2 on the second.
  const char* alanlar[8];
};
constexpr DereceSatiri kDereceSatirlari[] = {
    {{"TxtKdrDerece", "TxtMaasDerece", "TxtMaasKademe", "TxtEskiKdTarih", "TxtKdrDerece2", "TxtYeniDerece",
      "TxtYeniKademe", "TxtYeniKdTarihi"}},
    {{"TxtKdrDerece3", "TxtMaasDerece2", "TxtMaasKademe2", "TxtEskiKdTarih2", "TxtKdrDerece4", "TxtYeniDerece2",
      "TxtYeniKademe2", "TxtYeniKdTarihi2"}}};
// Widths: the kind label, then old and new cadre, grade, step and date, then "Ay" and "Gün" (wide
// enough for "Gün" at 6 points; the page has the room).
constexpr int kTurGenislik = 900, kKadroGenislik = 620, kDereceGen = 620, kKademeGen = 650, kTarihGen = 950,
              kKidemGen = 400;
// Summed from the same widths the constructor uses, so the heading and signature follow a changed
// column: 900 + 2 * 2840 + 2 * 400 = 7380 for the states, plus 7700 for the person, gives 15080.
constexpr int kDereceGenislik = [] {
  int w = kTurGenislik + 2 * (kKadroGenislik + kDereceGen + kKademeGen + kTarihGen) + 2 * kKidemGen;
  for (const OnaySutunu& s : kDereceKisi) w += s.genislik;
  return w;
}();

}  // namespace

actDereceYukselmeOnayFormu::actDereceYukselmeOnayFormu(const TerfiOnayListesi& liste, QObject* parent)
    : TerfiOnayRaporu(QStringLiteral("actDereceYukselmeOnayFormu"), liste.personel(), TerfiOnayListesi::kSec,
                      QStringLiteral("Derece Yükselme Onayı"), QStringLiteral("TxtAdiSoyadi"), parent),
      liste_(liste) {
  title = QStringLiteral("DERECE YÜKSELME ONAYI");
  printer().documentName = QStringLiteral("Terfi Onay Listesi");
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {500, 500, 720, 600};

  rpt::Section& ust = pageHeader();
  ust.height = 1900;
  // The month is left out here, which also keeps the name lblAy free for the head of the "Ay"
  // column further down.
  sayfaBasligi(ust, kDereceGenislik, QStringLiteral("DERECE YÜKSELME ONAYI"), false);
  const int y = 850, h = 350;  // three rows of heads
  rpt::Section& d = detail();
  // One detail carries both lines of a person, each kDereceSatir high. The person's cells span the
  // two, while the value cells are placed at 0 and 300.
  d.height = 2 * kDereceSatir;
  int x = 0;
  for (const OnaySutunu& s : kDereceKisi) {
    etiket(ust, QStringLiteral("lbl") + QString::fromLatin1(s.alan), {x, y, s.genislik, 3 * h}, QString::fromUtf8(s.baslik), 7);
    hucre(d, QString::fromLatin1(s.alan), {x, 0, s.genislik, 2 * kDereceSatir}, 7,
          s.genislik > 1000 ? rpt::HAlign::Left : rpt::HAlign::Center);
    x += s.genislik;
  }
  // The line number's column counts as part of the old state and the two "Artan Kıdemi" columns as
  // part of the new, so the group heads are 3740 and 3640 wide and together cover the 7380 twips
  // after the person.
  const int eskiGen = kTurGenislik + kKadroGenislik + kDereceGen + kKademeGen + kTarihGen;
  const int yeniGen = kKadroGenislik + kDereceGen + kKademeGen + kTarihGen + 2 * kKidemGen;
  etiket(ust, QStringLiteral("lblEskiDurumu"), {x, y, eskiGen, h}, QStringLiteral("ESKİ DURUMU"), 8);
  etiket(ust, QStringLiteral("lblYeniDurumu"), {x + eskiGen, y, yeniGen, h}, QStringLiteral("YENİ DURUMU"), 8);
  const int gen[] = {kKadroGenislik, kDereceGen, kKademeGen, kTarihGen};
  const char* basliklar[] = {"Kadro Derecesi", "Maaş Derecesi", "Kademesi", "Bu Derece ve Kademeye Yükseldiği Tarih"};
  etiket(ust, QStringLiteral("lblTur"), {x, y + h, kTurGenislik, 2 * h},
         QStringLiteral("1-Ödenen Ay.Esas 2-Emekli Kes.Esas"), 6);
  for (int satir = 0; satir < 2; ++satir)
    etiket(d, QStringLiteral("lblTur%1").arg(satir + 1), {x, satir * kDereceSatir, kTurGenislik, kDereceSatir},
           QString::number(satir + 1), 7, false);
  int sx = x + kTurGenislik;
  // sx starts behind the line number at 7700 + 900 = 8600 and passes through both halves without a
  // reset, reaching 11440 after the old and 14280 after the new. The columns placed after the loop
  // rely on that end value.
  for (int yan = 0; yan < 2; ++yan) {  // old, then new
    for (int i = 0; i < 4; ++i) {
      etiket(ust, QStringLiteral("lbl%1%2").arg(yan == 0 ? "Eski" : "Yeni").arg(i + 1), {sx, y + h, gen[i], 2 * h},
             QString::fromUtf8(basliklar[i]), 6);
      for (int satir = 0; satir < 2; ++satir)
        hucre(d, QString::fromLatin1(kDereceSatirlari[satir].alanlar[yan * 4 + i]),
              {sx, satir * kDereceSatir, gen[i], kDereceSatir}, 7);
      sx += gen[i];
    }
  }
  etiket(ust, QStringLiteral("lblArtanKidemi"), {sx, y + h, 2 * kKidemGen, h}, QStringLiteral("Artan Kıdemi"), 6);
  etiket(ust, QStringLiteral("lblAy"), {sx, y + 2 * h, kKidemGen, h}, QStringLiteral("Ay"), 6);
  etiket(ust, QStringLiteral("lblGun"), {sx + kKidemGen, y + 2 * h, kKidemGen, h}, QStringLiteral("Gün"), 6);
  for (int satir = 0; satir < 2; ++satir) {
    hucre(d, QStringLiteral("fldAy%1").arg(satir + 1), {sx, satir * kDereceSatir, kKidemGen, kDereceSatir}, 7);
    hucre(d, QStringLiteral("fldGun%1").arg(satir + 1), {sx + kKidemGen, satir * kDereceSatir, kKidemGen, kDereceSatir},
          7);
  }

  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 0;
  imzaBlogu(gf, kDereceGenislik - 3800);
}

void actDereceYukselmeOnayFormu::onBasla() {
  // Restarts the numbering, so that printing the same report object again begins at 1.
  sira_ = 0;
  const Terfi::OnayBasligi& b = liste_.baslik();
  ctl(QStringLiteral("fldKurum")).text = liste_.donem().KurumAdi;
  ctl(QStringLiteral("TxtIli")).text = b.Il;
  ctl(QStringLiteral("TxtIlcesi")).text = b.Ilce;
  ctl(QStringLiteral("TxtTarih")).text = liste_.basimTarihi.toString(kTarihBicimi);
  ctl(QStringLiteral("TxtMudurAdi")).text = b.Mudur;
  ctl(QStringLiteral("Label21")).text = b.Unvan;
}

bool actDereceYukselmeOnayFormu::satirDoldur(int satir) {
  const OnayKisisi k = Terfi::OnayKisisiOku(liste_.donem(), liste_.personel().text(satir, TerfiOnayListesi::kNo).toInt());
  const auto yaz = [this](const char* alan, const QString& metin) { ctl(QString::fromLatin1(alan)).text = metin; };
  const bool p = k.personelVar, t = k.planVar;
  // Only people with a personnel record for the month take a number; a row without one stays
  // unnumbered and leaves no gap. The count goes up with each call, so filling a row twice would
  // shift the numbers after it.
  if (p) ++sira_;
  yaz("fldSiraNo", p ? sayi(sira_) : QString());
  yaz("TxtAdiSoyadi", k.AdSoyad);
  yaz("fldKimlikNo", k.TcKimlikNo);
  yaz("TxtSicilNo", k.EmekliSicilNo);
  yaz("fldOgrenimDurumu", k.OgrenimDurumu);
  yaz("TxtSinifi", k.Sinifi);
  yaz("TxtBransi", k.Brans);
  yaz("TxtGorevYeri", k.GorevYeri);
  // Old and new values of the two lines, in the cells' order.
  const QString degerler[2][8] = {
      {k.Kadro, p ? sayi(k.Derece) : QString(), p ? sayi(k.Kademe) : QString(),
       t ? Terfi::EskiKademeTarihi(k.TarFiili) : QString(), k.Kadro, t ? sayi(k.YDerece) : QString(),
       t ? sayi(k.YKademe) : QString(), k.TarFiili},
      {k.Kadro, p ? sayi(k.MuktesepDerece) : QString(), p ? sayi(k.MuktesepKademe) : QString(),
       t ? Terfi::EskiKademeTarihi(k.TarEmekli) : QString(), k.Kadro, t ? sayi(k.YEmekliDerece) : QString(),
       t ? sayi(k.YEmekliKademe) : QString(), k.TarEmekli}};
  // The test compares the printed texts. Grade 5 step 2 rising to 5 and 3 is printed; 5 and 2
  // staying 5 and 2 is blanked, dates and cadre included. With no plan the new texts are empty and
  // differ from the old ones, so the old state is still shown. The line's own number is a fixed
  // label and stays.
  for (int s = 0; s < 2; ++s) {
    const QString* v = degerler[s];
    // A line without a rise (old grade and step as the new ones) is left blank.
    const bool artisYok = v[1] == v[5] && v[2] == v[6];
    for (int i = 0; i < 8; ++i) yaz(kDereceSatirlari[s].alanlar[i], artisYok ? QString() : v[i]);
    yaz(s == 0 ? "fldAy1" : "fldAy2", QString());
    yaz(s == 0 ? "fldGun1" : "fldGun2", QString());
  }
  return true;
}
