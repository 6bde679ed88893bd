/*
 * Lays out and fills four printed lists of enforcement (icra) and alimony (nafaka) deductions: one
 * institution's list in two column sets, a list over institutions, an information list and one
 * person's files. Each report hands a design to the shared table base in its constructor, writes
 * the header texts in baslat and copies one sheet row into named fields in doldur. The two lists
 * with totals by kind also keep the row's amount and kind in members from doldur until
 * satirBasildi adds them up. Design and filling meet only through the field names, so a name has
 * to change in both.
 */
#include "deductions/ArIcraNafakaListeleri.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"

using namespace TabloluListe;
using IcraListeleri::IcraNafakaListesi;
using IcraListeleri::KrmIcraNafakaBilgiListesi;
using IcraListeleri::KrmIcraNafakaListesi;

namespace {

constexpr auto Sag = rpt::HAlign::Right;
constexpr auto Orta = rpt::HAlign::Center;

// Month name, a slash and the last four characters of the year. The trim comes first, so that
// blanks at the end do not push digits out: "2024 " gives 2024, where right(4) alone would give
// "024 ".
QString yilAy(const Donem& d) { return Module_Ortak::AyAdiGetir(d.Ay) + u'/' + d.CalismaYili.trimmed().right(4); }

// The two kinds' totals of the report footer, each shown only with its kind.
void turToplamlariEkle(ArTabloluListe& r, rpt::Section& rf, int y, int genislik) {
  // Caption and amount are 2200 and 2000 wide, 4200 together, so the block ends exactly at
  // genislik.
  const int x = genislik - 4200;
  for (int i = 0; i < 2; ++i) {
    // One line is 255 high: with y = 1000 the icra line sits at 1000 and the nafaka line at 1255.
    // The constructors reckon the footer height with the same 255.
    const int yy = y + i * 255;
    // These four control names are looked up again by turToplamlariGoster and by both satirBasildi
    // methods.
    rf.addLabel(i == 0 ? QStringLiteral("lblToplamIcra") : QStringLiteral("lblToplamNafaka"), {x, yy, 2200, 255},
                i == 0 ? QStringLiteral(" Toplam İcra") : QStringLiteral(" Toplam Nafaka"), {.size = 8, .bold = true});
    rpt::Control& c = rf.addText(i == 0 ? QStringLiteral("fldToplamIcra") : QStringLiteral("fldToplamNafaka"),
                                 {x + 2200, yy, 2000, 255}, {.size = 8, .bold = true, .hAlign = Sag});
    c.border = {false, false, false, true, 15};
  }
  (void)r;
}

// Shows or hides caption and amount of a kind together. The positions stay as designed, so with
// icra hidden the nafaka line keeps its place on the second line. Both amounts are emptied here
// and written again only in satirBasildi, so a list without rows prints blanks and not the figures
// of an earlier run.
void turToplamlariGoster(ArTabloluListe& r, bool icra, bool nafaka) {
  for (const char* ad : {"lblToplamIcra", "fldToplamIcra"}) r.ctl(QString::fromLatin1(ad)).visible = icra;
  for (const char* ad : {"lblToplamNafaka", "fldToplamNafaka"}) r.ctl(QString::fromLatin1(ad)).visible = nafaka;
  r.ctl(QStringLiteral("fldToplamIcra")).text.clear();
  r.ctl(QStringLiteral("fldToplamNafaka")).text.clear();
}

// One design for both layouts of the institution's list; tip2 changes the report name and the
// columns, while margins, header, approvals and closing text are shared.
Tasarim kurumListesiTasarimi(bool tip2) {
  Tasarim t;
  t.ad = tip2 ? QStringLiteral("ArIcraNafakaListesi2") : QStringLiteral("ArIcraNafakaListesi");
  t.aktarmaAdi = kIcraNafakaAktarmaAdi;
  t.kenarlar = {500, 100, 500, 0};
  t.ustBilgiler = {{QStringLiteral("lblKurum"), QStringLiteral("Kurum"), QStringLiteral("txtKurumAdi"), 0, 0},
                   {QStringLiteral("lblYilAy"), QStringLiteral("Yılı/Ayı"), QStringLiteral("TxtTarih"), 1, 0},
                   {QStringLiteral("lblDonem"), QStringLiteral("Dönem"), QStringLiteral("fldDonem"), 1, 1}};
  if (!tip2) {
    // The ten widths add up to 11640; with the side margins 500 and 100 that is 12240 twips, the
    // full width of an upright Letter page. A column made wider has to take its room from another.
    t.sutunlar = {{QStringLiteral("Sr. No."), QStringLiteral("Field1"), 450, Sag},
                  {QStringLiteral("Saymanlık No"), QStringLiteral("fldSaymanlıkNo"), 900},
                  {QStringLiteral("T.C. Kimlik No"), QStringLiteral("fldVergiNo"), 1050},
                  {QStringLiteral("Personel Adı Soyadı"), QStringLiteral("fldPersonelAdi"), 1900},
                  {QStringLiteral("Kesinti Türü"), QStringLiteral("fldKesintiTipi"), 650},
                  {QStringLiteral("İcra Dairesi"), QStringLiteral("fldIcraDairesi"), 1600},
                  {QStringLiteral("İcra Dosya No"), QStringLiteral("fldIcraDosyaNo"), 1000},
                  {QStringLiteral("Aidat Tutarı"), QStringLiteral("fldAidatTutari"), 1050, Sag, QStringLiteral("fldTAidatTutari")},
                  {QStringLiteral("İcra Dairesi İban No"), QStringLiteral("fldicraibanno"), 2190},
                  {QStringLiteral("İcra Dairesi Vergi No"), QStringLiteral("fldicravergino"), 850}};
  } else {
    // Without the IBAN and tax number columns the remaining eight are wider, but they add up to
    // the same 11640, so the table is as wide in both layouts.
    t.sutunlar = {{QStringLiteral("Sr. No."), QStringLiteral("Field1"), 500, Sag},
                  {QStringLiteral("Saymanlık No"), QStringLiteral("fldSaymanlıkNo"), 1200},
                  {QStringLiteral("T.C. Kimlik No"), QStringLiteral("fldVergiNo"), 1300},
                  {QStringLiteral("Personel Adı Soyadı"), QStringLiteral("fldPersonelAdi"), 2800},
                  {QStringLiteral("Kesinti Türü"), QStringLiteral("fldKesintiTipi"), 900},
                  {QStringLiteral("İcra Dairesi"), QStringLiteral("fldIcraDairesi"), 2540},
                  {QStringLiteral("İcra Dosya No"), QStringLiteral("fldIcraDosyaNo"), 1300},
                  {QStringLiteral("Aidat Tutarı"), QStringLiteral("fldAidatTutari"), 1100, Sag, QStringLiteral("fldTAidatTutari")}};
  }
  t.onayYeri = Yer::RaporAltligi;
  t.onayAdlari = RaporOnayAdlari();
  t.onayTarihiAdi = QStringLiteral("TxtTarih2");
  t.kapanisYeri = Yer::RaporAltligi;
  t.kapanisMetni = QStringLiteral("Bordro Kayıtları ve ita tutarına uygundur.");
  // The person's name stands for a row here, as the institution is the same for the whole list;
  // the lists over institutions name fldKurumAdi instead.
  t.icindekilerAlani = QStringLiteral("fldPersonelAdi");
  return t;
}

}  // namespace

// ---- ArIcraNafakaListesi ----------------------------------------------------------------------

ArIcraNafakaListesi::ArIcraNafakaListesi(const Donem& donem, const mvx::grid::Sheet& bilgi,
                                         const mvx::liste::OnayMetinleri& onaylar,
                                         const IcraListeleri::Secenekler& secenekler, const QString& donemMetni)
    : ArTabloluListe(kurumListesiTasarimi(secenekler.tip2), donem, bilgi, onaylar),
      icra_(secenekler.icra),
      nafaka_(secenekler.nafaka),
      tip2_(secenekler.tip2),
      donemMetni_(donemMetni) {
  // The base is constructed before the members, which is why the design above is chosen from
  // secenekler.tip2 and not from tip2_, which has no value at that point.
  setGrupSutunu(IcraNafakaListesi::bGrup);
  sarilanSutunlar({"fldPersonelAdi", "fldIcraDairesi", "fldIcraDosyaNo"});
  // The totals start 200 below the place the base gives for its own footer content, so they have
  // to be added with the same offset that the height below uses.
  turToplamlariEkle(*this, reportFooter(), raporAltligiY() + 200, genislik());
  // Gap 200, two lines of 255 and 60 of room below make 770 beyond raporAltligiY(). A third line
  // or a higher one has to be added here too, or the footer is too short for it.
  reportFooter().height = raporAltligiY() + 200 + 2 * 255 + 60;
}

// Prepares a run: header texts from the period and the options, then the totals. The title and the
// visible totals come from the same two flags, so they name the same kinds.
void ArIcraNafakaListesi::baslat() {
  ctl(QStringLiteral("lblListName")).text = IcraListeleri::Baslik(icra_, nafaka_);
  ctl(QStringLiteral("txtKurumAdi")).text = donem().KurumAdi;
  ctl(QStringLiteral("TxtTarih")).text = yilAy(donem());
  ctl(QStringLiteral("fldDonem")).text = donemMetni_;
  turToplamlariGoster(*this, icra_, nafaka_);
  // The sums live in members and outlast a run; without the reset a second run over a row of 100
  // would show 200.
  icraToplami_ = nafakaToplami_ = Para();
}

// Fills the detail fields from one row of the sheet and leaves the row's amount and kind in
// satirTutari_ and satirIcra_ for satirBasildi, which is not told the row.
bool ArIcraNafakaListesi::doldur(int satir) {
  const mvx::grid::Sheet& b = tablo();
  // The number follows the rows printed so far and not the sheet row: after four printed rows the
  // next one is 5, wherever it stands in the sheet.
  yaz(QStringLiteral("Field1"), QString::number(basilanSayisi() + 1));
  yaz(QStringLiteral("fldSaymanlıkNo"), b.text(satir, IcraNafakaListesi::bSaymanlikNo).trimmed());
  yaz(QStringLiteral("fldVergiNo"), b.text(satir, IcraNafakaListesi::bTcKimlikNo).trimmed());
  yaz(QStringLiteral("fldPersonelAdi"), b.text(satir, IcraNafakaListesi::bAdSoyad).trimmed());
  yaz(QStringLiteral("fldKesintiTipi"), b.text(satir, IcraNafakaListesi::bTur).trimmed());
  yaz(QStringLiteral("fldIcraDairesi"), b.text(satir, IcraNafakaListesi::bDaire).trimmed());
  yaz(QStringLiteral("fldIcraDosyaNo"), b.text(satir, IcraNafakaListesi::bDosyaNo).trimmed());
  satirTutari_ = MGenel::NullToCurrency(b.text(satir, IcraNafakaListesi::bTutar));
  // A two-way choice: a kind text other than Icra::kIcra, an empty one included, is added to the
  // nafaka total.
  satirIcra_ = b.text(satir, IcraNafakaListesi::bTur).trimmed() == Icra::kIcra;
  // tutarYaz is given the amount itself, not a text, unlike the yaz calls around it.
  tutarYaz(QStringLiteral("fldAidatTutari"), satirTutari_);
  // Only the ten-column design has these two fields; the tip2 design leaves them out, so they must
  // not be written there.
  if (!tip2_) {
    // The IBAN as stored: in its one form, its "TR" with it.
    yaz(QStringLiteral("fldicraibanno"), b.text(satir, IcraNafakaListesi::bIban).trimmed());
    yaz(QStringLiteral("fldicravergino"), b.text(satir, IcraNafakaListesi::bVergiNo).trimmed());
  }
  return true;
}

// Adds the amount that doldur left to the total of its kind, so it relies on doldur having run for
// the same row just before. Rows of icra 100, nafaka 50 and icra 30 leave 130 and 50. Both footer
// texts are rewritten after every row, so they are complete after the last one without a closing
// step.
void ArIcraNafakaListesi::satirBasildi() {
  (satirIcra_ ? icraToplami_ : nafakaToplami_) += satirTutari_;
  ctl(QStringLiteral("fldToplamIcra")).text = MGenel::FormatAmount(QVariant::fromValue(icraToplami_));
  ctl(QStringLiteral("fldToplamNafaka")).text = MGenel::FormatAmount(QVariant::fromValue(nafakaToplami_));
}

// ---- ArKrmIcraNafakaListesi -------------------------------------------------------------------

namespace {

// Design of the list over institutions. The institution is a column here and not a header line,
// because it can change from row to row; the header keeps only the period.
Tasarim krmListesiTasarimi() {
  Tasarim t;
  t.ad = QStringLiteral("ArKrmIcraNafakaListesi");
  t.aktarmaAdi = kIcraNafakaAktarmaAdi;
  t.kenarlar = {500, 100, 500, 0};
  t.ustBilgiler = {{QStringLiteral("lblYilAy"), QStringLiteral("Yılı/Ayı"), QStringLiteral("TxtTarih"), 0, 0}};
  // These nine widths also add up to 11640, which with the side margins 500 and 100 fills the
  // 12240 twips of an upright Letter page.
  t.sutunlar = {{QStringLiteral("Sr. No."), QStringLiteral("Field1"), 450, Sag},
                {QStringLiteral("Kurum Adı"), QStringLiteral("fldKurumAdi"), 2200},
                {QStringLiteral("Sayman. No"), QStringLiteral("fldSaymanlıkNo"), 900},
                {QStringLiteral("T.C.Kimlik No"), QStringLiteral("fldVergiNo"), 1050},
                {QStringLiteral("Personel Adı Soyadı"), QStringLiteral("fldPersonelAdi"), 2000},
                {QStringLiteral("Kesinti Türü"), QStringLiteral("fldKesintiTipi"), 650},
                {QStringLiteral("İcra Dairesi"), QStringLiteral("fldIcraDairesi"), 2040},
                {QStringLiteral("İcra Dosya No"), QStringLiteral("fldIcraDosyaNo"), 1250},
                {QStringLiteral("Aidat Tutarı"), QStringLiteral("fldAidatTutari"), 1100, Sag, QStringLiteral("fldTAidatTutari")}};
  t.onayYeri = Yer::RaporAltligi;
  // Only the first two approval blocks are taken over; the institution's own list uses the whole
  // set.
  t.onayAdlari = RaporOnayAdlari().mid(0, 2);
  t.onayTarihiAdi = QStringLiteral("TxtTarih2");
  t.kapanisYeri = Yer::RaporAltligi;
  t.kapanisMetni = QStringLiteral("Bordro Kayıtları ve ita tutarına uygundur.");
  t.icindekilerAlani = QStringLiteral("fldKurumAdi");
  return t;
}

}  // namespace

ArKrmIcraNafakaListesi::ArKrmIcraNafakaListesi(const Donem& donem, const mvx::grid::Sheet& bilgi,
                                               const mvx::liste::OnayMetinleri& onaylar, bool icra, bool nafaka)
    : ArTabloluListe(krmListesiTasarimi(), donem, bilgi, onaylar), icra_(icra), nafaka_(nafaka) {
  setGrupSutunu(KrmIcraNafakaListesi::aGrup);
  // The institution's name wraps as well, since it has to fit a column of 2200 here.
  sarilanSutunlar({"fldKurumAdi", "fldPersonelAdi", "fldIcraDairesi", "fldIcraDosyaNo"});
  turToplamlariEkle(*this, reportFooter(), raporAltligiY() + 200, genislik());
  // The same 770 as in the institution's list: gap 200, two lines of 255 and 60 below. It has to
  // follow any change in turToplamlariEkle.
  reportFooter().height = raporAltligiY() + 200 + 2 * 255 + 60;
}

// Writes only the title and the period, as this design has no controls for an institution or a
// period text in its header. The sums are set back to zero for the same reason as in the
// institution's list.
void ArKrmIcraNafakaListesi::baslat() {
  ctl(QStringLiteral("lblListName")).text = IcraListeleri::Baslik(icra_, nafaka_);
  ctl(QStringLiteral("TxtTarih")).text = yilAy(donem());
  turToplamlariGoster(*this, icra_, nafaka_);
  icraToplami_ = nafakaToplami_ = Para();
}

// Works like the institution's doldur, but reads the sheet through the column constants of
// KrmIcraNafakaListesi. The two sheets have their own constants, which must not be mixed.
bool ArKrmIcraNafakaListesi::doldur(int satir) {
  const mvx::grid::Sheet& b = tablo();
  yaz(QStringLiteral("Field1"), QString::number(basilanSayisi() + 1));
  yaz(QStringLiteral("fldKurumAdi"), b.text(satir, KrmIcraNafakaListesi::aKurum).trimmed());
  yaz(QStringLiteral("fldSaymanlıkNo"), b.text(satir, KrmIcraNafakaListesi::aSaymanlikNo).trimmed());
  yaz(QStringLiteral("fldVergiNo"), b.text(satir, KrmIcraNafakaListesi::aTcKimlikNo).trimmed());
  yaz(QStringLiteral("fldPersonelAdi"), b.text(satir, KrmIcraNafakaListesi::aAdSoyad).trimmed());
  yaz(QStringLiteral("fldKesintiTipi"), b.text(satir, KrmIcraNafakaListesi::aTur).trimmed());
  yaz(QStringLiteral("fldIcraDairesi"), b.text(satir, KrmIcraNafakaListesi::aDaire).trimmed());
  yaz(QStringLiteral("fldIcraDosyaNo"), b.text(satir, KrmIcraNafakaListesi::aDosyaNo).trimmed());
  // Kept in a member with the flag below until satirBasildi adds it to a total.
  satirTutari_ = MGenel::NullToCurrency(b.text(satir, KrmIcraNafakaListesi::aTutar));
  satirIcra_ = b.text(satir, KrmIcraNafakaListesi::aTur).trimmed() == Icra::kIcra;
  tutarYaz(QStringLiteral("fldAidatTutari"), satirTutari_);
  return true;
}

// Books the row filled last under its kind and refreshes both footer texts; a hidden kind's total
// is reckoned too, it is just not shown.
void ArKrmIcraNafakaListesi::satirBasildi() {
  (satirIcra_ ? icraToplami_ : nafakaToplami_) += satirTutari_;
  ctl(QStringLiteral("fldToplamIcra")).text = MGenel::FormatAmount(QVariant::fromValue(icraToplami_));
  ctl(QStringLiteral("fldToplamNafaka")).text = MGenel::FormatAmount(QVariant::fromValue(nafakaToplami_));
}

// ---- ArKrmIcraNafakaBilgiListesi --------------------------------------------------------------

namespace {

// Design of the information list, the only one here set on A4. It has no totals, so no column
// names a second field as the amount column of the other institution lists does.
Tasarim bilgiListesiTasarimi() {
  Tasarim t;
  t.ad = QStringLiteral("ArKrmIcraNafakaBilgiListesi");
  t.aktarmaAdi = kIcraNafakaAktarmaAdi;
  t.kagit = rpt::A4;
  t.yon = rpt::Orientation::Landscape;
  // The designed right margin 0 leaves the last column at the paper's edge: 300 twips keep it
  // printable.
  t.kenarlar = {450, 300, 500, 0};
  t.baslik = QStringLiteral("İCRA VE NAFAKA BİLGİ LİSTESİ");
  t.ustBilgiler = {{QStringLiteral("lblYilAy"), QStringLiteral("Yılı/Ayı"), QStringLiteral("TxtTarih"), 0, 0}};
  // The twelve widths add up to 16050; with 450 and 300 at the sides that is 16800 of the 16838
  // twips of a landscape A4 page. Only 38 are left, so a column can hardly grow without another
  // shrinking.
  t.sutunlar = {{QStringLiteral("Sr. No."), QStringLiteral("fldSiraNo"), 500, Sag},
                {QStringLiteral("Kurum Adı"), QStringLiteral("fldKurumAdi"), 2300},
                {QStringLiteral("Sayman. Kişi No"), QStringLiteral("fldSaymanlıkNo"), 1000},
                {QStringLiteral("T.C. Kimlik No"), QStringLiteral("fldVergiNo"), 1100},
                {QStringLiteral("Personel Adı Soyadı"), QStringLiteral("fldPersonelAdi"), 2400},
                {QStringLiteral("Kesinti Türü"), QStringLiteral("fldKesintiTipi"), 700},
                {QStringLiteral("İcra Dairesi"), QStringLiteral("fldIcraDairesi"), 2250},
                {QStringLiteral("İcra Dosya No"), QStringLiteral("fldIcraDosyaNo"), 1300},
                {QStringLiteral("Daire Kodu"), QStringLiteral("fldDaireKodu"), 900},
                {QStringLiteral("Kesinti"), QStringLiteral("fldKesinti"), 1050, Sag},
                {QStringLiteral("Toplam İcra Borcu"), QStringLiteral("fldToplamBorc"), 1250, Sag},
                {QStringLiteral("Toplam Ödenmiş Miktar"), QStringLiteral("fldToplamOdenen"), 1300, Sag}};
  // The approvals stand in the group footer here, whereas the other three designs put them in the
  // report footer.
  t.onayYeri = Yer::GrupAltligi;
  // The first name of each block is its caption control; the constructor looks up Field90 and
  // Field91 to give them their first texts, so the names must agree.
  t.onayAdlari = {{QStringLiteral("Field90"), QStringLiteral("TxtMutemetAdi"), QStringLiteral("TxtMutemetUnvani")},
                  {QStringLiteral("Field91"), QStringLiteral("TxtTahakkukAdi"), QStringLiteral("TxtTahakkukUnvani")}};
  t.icindekilerAlani = QStringLiteral("fldKurumAdi");
  return t;
}

}  // namespace

ArKrmIcraNafakaBilgiListesi::ArKrmIcraNafakaBilgiListesi(const Donem& donem, const mvx::grid::Sheet& bilgi,
                                                         const mvx::liste::OnayMetinleri& onaylar, bool icra,
                                                         bool nafaka)
    : ArTabloluListe(bilgiListesiTasarimi(), donem, bilgi, onaylar), icra_(icra), nafaka_(nafaka) {
  setGrupSutunu(KrmIcraNafakaBilgiListesi::bGrup);
  sarilanSutunlar({"fldKurumAdi", "fldPersonelAdi", "fldIcraDairesi", "fldIcraDosyaNo"});
  // The designed captions of the two blocks, replaced by the approvals at every run.
  ctl(QStringLiteral("Field90")).text = QStringLiteral("DÜZENLEYEN");
  ctl(QStringLiteral("Field91")).text = QStringLiteral("TAHAKKUK MEMURU");
}

// Sets header texts only. This report keeps no sums, so there is nothing to reset between runs.
void ArKrmIcraNafakaBilgiListesi::baslat() {
  ctl(QStringLiteral("TxtTarih")).text = yilAy(donem());
  const QString baslik = IcraListeleri::Baslik(icra_, nafaka_);
  ctl(QStringLiteral("lblListName")).text = baslik;
}

// Fills the row by field name, so the order of the calls is free: the deduction is written before
// the office code, although the design places it after. No member is kept, as nothing is added up
// afterwards.
bool ArKrmIcraNafakaBilgiListesi::doldur(int satir) {
  const mvx::grid::Sheet& b = tablo();
  using K = KrmIcraNafakaBilgiListesi;
  yaz(QStringLiteral("fldSiraNo"), QString::number(basilanSayisi() + 1));
  yaz(QStringLiteral("fldKurumAdi"), b.text(satir, K::bKurum).trimmed());
  yaz(QStringLiteral("fldSaymanlıkNo"), b.text(satir, K::bSaymanlikNo).trimmed());
  yaz(QStringLiteral("fldVergiNo"), b.text(satir, K::bTcKimlikNo).trimmed());
  yaz(QStringLiteral("fldPersonelAdi"), b.text(satir, K::bAdSoyad).trimmed());
  yaz(QStringLiteral("fldKesintiTipi"), b.text(satir, K::bTur).trimmed());
  yaz(QStringLiteral("fldIcraDairesi"), b.text(satir, K::bDaire).trimmed());
  yaz(QStringLiteral("fldIcraDosyaNo"), b.text(satir, K::bDosyaNo).trimmed());
  // The deduction, like the debt and the paid amount below, is copied as the sheet's text and not
  // converted to an amount, so it prints in whatever form the sheet holds.
  yaz(QStringLiteral("fldKesinti"), b.text(satir, K::bKesinti).trimmed());
  yaz(QStringLiteral("fldDaireKodu"), b.text(satir, K::bDaireKodu).trimmed());
  yaz(QStringLiteral("fldToplamBorc"), b.text(satir, K::bBorc).trimmed());
  yaz(QStringLiteral("fldToplamOdenen"), b.text(satir, K::bOdenen).trimmed());
  return true;
}

// ---- ArIcraNafakaListesiKisisel ---------------------------------------------------------------

namespace {

// Design of one person's list. The identity number and the name are header fields and not columns,
// since they are the same for every row.
Tasarim kisiselTasarim() {
  Tasarim t;
  t.ad = QStringLiteral("ArIcraNafakaListesiKisisel");
  t.aktarmaAdi = kIcraNafakaAktarmaAdi;
  // Fifteen columns of a person's files: the Letter page laid landscape, so that none is cut.
  t.yon = rpt::Orientation::Landscape;
  t.kenarlar = {500, 100, 500, 0};
  t.baslik = QStringLiteral("İCRA VE NAFAKA BİLGİLERİ");
  t.ustBilgiler = {{QStringLiteral("Label14"), QStringLiteral("Kurum"), QStringLiteral("txtKurumAdi"), 0, 0},
                   {QStringLiteral("Label24"), QStringLiteral("Yılı/Ayı"), QStringLiteral("TxtTarih"), 0, 1},
                   {QStringLiteral("Label26"), QStringLiteral("T.C. Kimlik No"), QStringLiteral("fldVergiNo"), 1, 0},
                   {QStringLiteral("Label28"), QStringLiteral("Adı Soyadı"), QStringLiteral("fldPersonelAdi"), 1, 1}};
  t.sayfaAdi.clear();
  // The fifteen widths add up to 15220; with 500 and 100 at the sides that is 15820 of the 15840
  // twips of a landscape Letter page, which leaves 20 to spare.
  t.sutunlar = {{QStringLiteral("Sr. No."), QStringLiteral("Field1"), 380, Sag},
                {QStringLiteral("Kesinti Türü"), QStringLiteral("fldKesintiTipi"), 650},
                {QStringLiteral("İcra Dairesi"), QStringLiteral("fldIcraDairesi"), 2100},
                {QStringLiteral("İcra Dosya No"), QStringLiteral("fldIcraDosyaNo"), 1000},
                {QStringLiteral("İcra Daire Kodu"), QStringLiteral("fldIcraDaireKodu"), 750},
                {QStringLiteral("Karşı Saymanlık No"), QStringLiteral("fldKarsiSaymanlikNo"), 950},
                {QStringLiteral("Toplam Tutar"), QStringLiteral("fldToplamTutar"), 1000, Sag},
                {QStringLiteral("Kesinti Oranı"), QStringLiteral("fldKesintiOrani"), 650, Orta},
                {QStringLiteral("Aylık Kes.Tutar"), QStringLiteral("fldAylikKesilecekTutar"), 1000, Sag},
                {QStringLiteral("Toplam Kesilen"), QStringLiteral("fldToplamKesilen"), 1000, Sag},
                {QStringLiteral("Bu Ay Kesilen"), QStringLiteral("fldBuAyKesilen"), 1000, Sag},
                {QStringLiteral("Kalan Tutar"), QStringLiteral("fldKalanTutar"), 1000, Sag},
                {QStringLiteral("Durumu"), QStringLiteral("fldDurumu"), 700, Orta},
                {QStringLiteral("İcra Dairesi İban No"), QStringLiteral("fldicraiban"), 2190},
                {QStringLiteral("İcra Dairesi Vergi No"), QStringLiteral("fldicravergino"), 850}};
  t.onayYeri = Yer::RaporAltligi;
  t.onayAdlari = RaporOnayAdlari();
  return t;
}

}  // namespace

ArIcraNafakaListesiKisisel::ArIcraNafakaListesiKisisel(const Donem& donem, const mvx::grid::Sheet& bilgi,
                                                       const mvx::liste::OnayMetinleri& onaylar, const QString& adSoyad,
                                                       const QString& tcKimlikNo)
    : ArTabloluListe(kisiselTasarim(), donem, bilgi, onaylar), adSoyad_(adSoyad), tcKimlikNo_(tcKimlikNo) {
  // No group column is set, unlike in the other three reports: the rows all belong to one person.
  sarilanSutunlar({"fldIcraDairesi", "fldIcraDosyaNo"});
}

// Name and identity number come from the constructor's arguments and not from the sheet, so the
// header is filled even when the sheet has no rows.
void ArIcraNafakaListesiKisisel::baslat() {
  ctl(QStringLiteral("txtKurumAdi")).text = donem().KurumAdi;
  ctl(QStringLiteral("TxtTarih")).text = yilAy(donem());
  ctl(QStringLiteral("fldVergiNo")).text = tcKimlikNo_;
  ctl(QStringLiteral("fldPersonelAdi")).text = adSoyad_;
}

// Reads the person's sheet by plain column numbers, so a column moved there has to be moved here
// by hand. The printed order is not the sheet's: column 13, the kind, comes first, and column 1,
// the state, near the end. Column 9 is not printed.
bool ArIcraNafakaListesiKisisel::doldur(int satir) {
  const mvx::grid::Sheet& b = tablo();
  // Takes a cell's text through a currency value and back to text, so that all the amounts print
  // in one form however the cells are written.
  auto tutar = [&](int sutun) { return MGenel::FormatAmount(QVariant::fromValue(MGenel::NullToCurrency(b.text(satir, sutun)))); };
  yaz(QStringLiteral("Field1"), QString::number(basilanSayisi() + 1));
  yaz(QStringLiteral("fldKesintiTipi"), b.text(satir, 13).trimmed());
  yaz(QStringLiteral("fldIcraDaireKodu"), b.text(satir, 2).trimmed());
  yaz(QStringLiteral("fldIcraDairesi"), b.text(satir, 3).trimmed());
  yaz(QStringLiteral("fldIcraDosyaNo"), b.text(satir, 4).trimmed());
  yaz(QStringLiteral("fldKarsiSaymanlikNo"), b.text(satir, 5).trimmed());
  yaz(QStringLiteral("fldToplamTutar"), tutar(6));
  const QString oran = b.text(satir, 7).trimmed();
  // A rate of "0/0" prints as blank; another one, such as "1/4", prints as it stands. The trim
  // before makes " 0/0 " count as "0/0" too.
  yaz(QStringLiteral("fldKesintiOrani"), oran == QLatin1String("0/0") ? QString() : oran);
  yaz(QStringLiteral("fldAylikKesilecekTutar"), tutar(8));
  yaz(QStringLiteral("fldToplamKesilen"), tutar(10));
  yaz(QStringLiteral("fldBuAyKesilen"), tutar(11));
  yaz(QStringLiteral("fldKalanTutar"), tutar(12));
  // The state is a flag in the sheet: "1" prints the word, anything else leaves the field empty.
  yaz(QStringLiteral("fldDurumu"), b.text(satir, 1).trimmed() == QLatin1String("1") ? QStringLiteral("Kesiliyor") : QString());
  yaz(QStringLiteral("fldicraiban"), b.text(satir, 14).trimmed());  // the IBAN in its one form
  yaz(QStringLiteral("fldicravergino"), b.text(satir, 15).trimmed());
  return true;
}
