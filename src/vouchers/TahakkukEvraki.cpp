/*
 * Builds the delivery list of accrual papers: a sheet of persons to tick, the amounts of the
 * ticked persons summed per personnel kind, and the printed form with its signature block.
 * PersonelYukle fills the sheet, TeslimListesi reads its ticks and kinds back and returns the rows
 * ending in a total, and Act_Tahakkuk_Ev_Tes prints such rows. The number and name that head and
 * sign the form come from SaymanlikKurumNo and TeslimEden, passed in by the caller. The texts of
 * the expense items live in a small file beside the program, with built-in defaults behind them.
 */
#include "vouchers/TahakkukEvraki.h"

#include <QDir>
#include <QHash>
#include <map>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "platform/db/Schema.h"
#include "platform/grid/Sheet.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"
#include "vouchers/DigerMasraflarFisi.h"
#include "vouchers/FisDuzeni.h"
#include "vouchers/NakitFisiDosyalari.h"

namespace TahakkukEvraki {

using mvx::grid::Sheet;

// Reloads the sheet from scratch with the month's persons in number order, all ticked. Earlier
// ticks are lost, because the rows are dropped first; columns are only ever added, so a wider
// sheet keeps its extra ones.
void PersonelYukle(const Donem& donem, Sheet& p) {
  Sheet::UpdateBatch toplu(p);
  p.setMaxRows(0);
  if (p.maxCols() < sUcretli) p.setMaxCols(sUcretli);
  for (auto c = donem.BordroDb.query(QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Vergi_No, "
                                                    "Per_Gorev_Yeri_Okul, Per_Banka_Hesap_No, Per_Ucretli "
                                                    "FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
                                     {donem.Ay});
       c.next();) {
    const int r = p.appendRow();
    const QString ad = MGenel::NullToTrimmedString(c.value(1)), soyad = MGenel::NullToTrimmedString(c.value(2));
    p.setText(r, sNo, MGenel::NullToTrimmedString(c.value(0)));
    p.setText(r, sAdSoyad, ad + u' ' + soyad);
    p.setText(r, sSec, QStringLiteral("1"));
    p.setText(r, sNoSayi, MGenel::NullToTrimmedString(c.value(0)));
    p.setText(r, sVergiNo, MGenel::NullToTrimmedString(c.value(3)));
    p.setText(r, sSoyadAd, soyad + u' ' + ad);
    p.setText(r, sGorevYeri, MGenel::NullToTrimmedString(c.value(4)));
    p.setText(r, sHesapNo, MGenel::NullToTrimmedString(c.value(5)));
    // The kind is stored as plain digits because TeslimListesi parses this cell back into its
    // group key; a NULL in the database becomes 0.
    p.setText(r, sUcretli, QString::number(c.value(6).toInt()));
  }
}

namespace {
// The position is the meaning: entry i stands for line i of the file, and both the reader and the
// writer count to five, so the list must keep exactly five entries.
const QStringList kVarsayilanGiderler{QStringLiteral("MAAŞ"), QStringLiteral("EKDERS"), QStringLiteral("TERFİİ"),
                                      QStringLiteral("FARK"), QStringLiteral("DİĞER HARCAMALAR")};
const QString kGiderTer = QStringLiteral("GIDERTER");
}  // namespace

// Starts from the defaults and lets the file replace them one by one. A missing or unreadable file
// leaves all five as they are, a short file leaves the later ones, and a blank line keeps the
// default at its place.
QStringList GiderTerleriOku(const QString& programYolu) {
  QStringList m = kVarsayilanGiderler;
  if (const auto yol = mvx::io::findNoCase(programYolu, kGiderTer)) {
    const QStringList okunan = NakitFisi::SiraliDosyaOku(*yol).value_or(QStringList());
    for (int i = 0; i < 5 && i < okunan.size(); ++i)
      if (!okunan.at(i).trimmed().isEmpty()) m[i] = okunan.at(i);
  }
  return m;
}

// Writes five lines whatever the length of the list: a missing text becomes an empty line, so the
// later ones keep their positions. The values are checked before the writer is created, and a
// failed save is raised as IsHatasi.
void GiderTerleriYaz(const QString& programYolu, const QStringList& metinler) {
  const QString yol = mvx::io::resolveNoCase(programYolu, kGiderTer);
  QList<NakitFisi::DosyaDegeri> degerler;
  for (int i = 0; i < 5; ++i) degerler.append({QStringLiteral("%1. gider kalemi").arg(i + 1), metinler.value(i)});
  NakitFisi::DegerleriDenetle(yol, degerler, QStringLiteral("Form_Tahakkuk_Evraki_Teslim_Ayrinti:GiderTerYaz"));
  mvx::io::LineFileWriter f(yol, mvx::io::TextEncoding::Utf8);
  for (const NakitFisi::DosyaDegeri& d : degerler) f.write({d.deger});
  if (!f.save()) throw IsHatasi(f.errorString(), QStringLiteral("Form_Tahakkuk_Evraki_Teslim_Ayrinti:GiderTerYaz"));
}

// An empty optional means there is no amount to list; TeslimListesi then leaves the line out.
std::optional<Para> DigerHarcamaTutari(const QString& programYolu, int kurumNo) {
  return DigerMasraflar::KayitliButceGideri(programYolu, kurumNo);
}

namespace {

// Running totals of one personnel kind. The refunds of salary, partial month, differences and
// extra lessons all meet in ogi, while the other fields hold the gross amounts of one source each.
struct Grup {
  Para maas, ogi, ekDers, terfi, kistel, fark;
};

using Tutarlar = QHash<qint32, std::pair<Para, Para>>;  // amount, income-tax refund

// Reads one month of a result table into a map by person number. A table the database does not
// have gives an empty map, so that source simply adds nothing. Table and column names are spliced
// into the SQL, since only values can be bound; they must stay fixed names from the code, never
// input.
Tutarlar oku(const Donem& d, const QString& tablo, int ay, const char* tutar, const char* iade) {
  Tutarlar t;
  if (!mvx::db::tableExists(d.BordroDb, tablo)) return t;
  for (auto c = d.BordroDb.query(QStringLiteral("SELECT Per_Sira_No, %1, %2 FROM %3 WHERE Per_Ay = ?")
                                     .arg(QLatin1String(tutar), QLatin1String(iade), tablo),
                                 {ay});
       c.next();) {
    const qint32 no = c.value(0).toInt();
    // The first row of a person wins; a second row for the same month is ignored, not added.
    if (!t.contains(no)) t.insert(no, {MGenel::NullToCurrency(c.value(1)), MGenel::NullToCurrency(c.value(2))});
  }
  return t;
}

}  // namespace

// Loads only the chosen sources, sums them over the ticked persons by kind, then turns the sums
// into rows. For one ticked person of kind 0 with salary 1000, refund 50 and both options on, the
// rows are the salary text with 1000, OGİ with 50 and TOPLAM with 1050.
QList<Satir> TeslimListesi(const Donem& donem, const Sheet& p, const Secenekler& s) {
  const int ay = donem.Ay;
  Tutarlar maas, kistel, ekDers;
  QList<Tutarlar> farklar;
  QHash<qint32, Para> terfi;
  if (s.maas) maas = oku(donem, QStringLiteral("Personel_Aylik_Hesap"), ay, "Per_GelirlerToplami", "Per_VergiIadesi");
  if (s.kistel) kistel = oku(donem, QStringLiteral("Personel_Kistel"), ay, "Per_GelirlerToplami", "Per_VergiIadesi");
  // Difference periods sit in the salary table as months above 12: period 3 is read as month 15.
  // Each period keeps its own map, because a person may have a row in several of them and all must
  // count.
  if (s.fark)
    for (int no : s.farkNolari)
      farklar << oku(donem, QStringLiteral("Personel_Aylik_Hesap"), 12 + no, "Per_GelirlerToplami", "Per_VergiIadesi");
  if (s.ekDers) ekDers = oku(donem, QStringLiteral("Ekders_Hesaplari"), ay, "TahakkukToplami", "AsgariGecimIndirimi");
  if (s.terfi) {
    // Promotions of the working year only.
    const bool yilVar = mvx::db::columnExists(donem.BordroDb, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_Yil"));
    mvx::db::Params prm{ay};
    // The second value is bound only when the query below also gets its second placeholder; the
    // two conditions must change together.
    if (yilVar) prm.add(donem.CalismaYili);
    for (auto c = donem.BordroDb.query(QStringLiteral("SELECT Per_Sira_No, TOTAL(Per_Toplam) FROM Personel_Terfii "
                                                      "WHERE Per_Ay = ?%1 GROUP BY Per_Sira_No")
                                           .arg(yilVar ? QStringLiteral(" AND Per_Yil = ?") : QString()),
                                       prm);
         c.next();)
      terfi.insert(c.value(0).toInt(), Para::fromDoubleBankers(c.value(1).toDouble()));
  }

  // The ticked persons grouped by kind, in ascending order.
  std::map<int, Grup> gruplar;
  // Sheet rows count from 1. Unticked persons are skipped before their group is touched, so a kind
  // with nobody ticked gets no entry.
  for (int r = 1; r <= p.maxRows(); ++r) {
    if (!p.isTicked(r, sSec)) continue;
    const qint32 no = p.text(r, sNo).trimmed().toInt();
    // Creates the group on first use, even when the person has no amounts at all. An empty map
    // therefore means nobody was ticked, which the other-expenses line tests further down.
    Grup& g = gruplar[p.text(r, sUcretli).trimmed().toInt()];
    // Adds one source's gross amount to its own field and, if wanted, the refund to the shared
    // one. A person absent from the source changes nothing.
    auto ekle = [&](const Tutarlar& t, Para& hedef) {
      const auto it = t.find(no);
      if (it == t.end()) return;
      hedef += it->first;
      if (s.ogi) g.ogi += it->second;
    };
    ekle(maas, g.maas);
    ekle(kistel, g.kistel);
    for (const Tutarlar& f : farklar) ekle(f, g.fark);
    ekle(ekDers, g.ekDers);
    // Promotions carry no refund, so they bypass the lambda; a person without any yields a zero
    // amount.
    g.terfi += terfi.value(no);
  }

  QList<Satir> l;
  Para toplam;
  // Adds the amount to the grand total and appends a row unless it is zero. Negative amounts are
  // listed too, so the printed rows still add up to the total.
  auto satir = [&](const QString& metin, const Para& tutar, int tur) {
    toplam += tutar;
    if (tutar.isZero()) return;
    l << Satir{{}, s.ekiBelgeAdedi, metin, donem.KurumAdi, MGenel::FormatAmount(QVariant::fromValue(tutar)), tur};
  };
  // The map iterates by ascending kind, so all rows of one kind stand together, in the fixed order
  // below.
  for (const auto& [tur, g] : gruplar) {
    if (s.maas) satir(s.giderinTertibi, g.maas, tur);
    if (s.ogi) satir(QStringLiteral("OGİ"), g.ogi, tur);
    if (s.ekDers) satir(QStringLiteral("EKDERS"), g.ekDers, tur);
    if (s.terfi) satir(QStringLiteral("TERFİ"), g.terfi, tur);
    if (s.kistel) satir(QStringLiteral("KISTEL"), g.kistel, tur);
    if (s.fark) satir(QStringLiteral("FARK"), g.fark, tur);
  }
  // The other-expenses voucher's amount counts once, on its own line.
  if (s.diger && !gruplar.empty())
    if (const std::optional<Para> diger = DigerHarcamaTutari(donem.ProgramYolu, donem.KurumNo))
      satir(QStringLiteral("DİĞER HARCAMALAR"), *diger, -1);
  // Always appended, even if no other row exists. The report recognises this row by its text
  // TOPLAM, and the kind -1 prints as an empty name.
  l << Satir{{}, {}, QStringLiteral("TOPLAM"), {}, MGenel::FormatAmount(QVariant::fromValue(toplam)), -1};
  return l;
}

// Totals a hand-filled sheet: column 5 of rows 1 to 19 goes into row 20, whose first six cells are
// overwritten. Row 20 is outside the sum, so running it again does not count the old total.
void SerbestToplam(Sheet& b) {
  b.ensureMinRows(20);
  Para toplam;
  for (int r = 1; r <= 19; ++r) toplam += MGenel::NullToCurrency(b.text(r, 5));
  b.setTexts(20, 1, {QString(), QString(), QStringLiteral("TOPLAM"), QString(),
                     MGenel::FormatAmount(QVariant::fromValue(toplam)), QStringLiteral("-1")});
}

// The kind number is the index into this list, so the order must not change. Anything outside 0 to
// 11, such as the -1 of the total row, gives an empty text.
QString PersonelTuruAdi(int tur) {
  static const QStringList adlar{QStringLiteral("Normal Memur"),
                                 QStringLiteral("Ücretli Memur"),
                                 QStringLiteral("Ücretli Per(Normal SSK)"),
                                 QStringLiteral("Ücretli Per(Emekli SSK)"),
                                 QStringLiteral("Sözleşmeli Memur(Sağlık Bakanlığı)"),
                                 QStringLiteral("Sözleşmeli Per(Normal SSK)"),
                                 QStringLiteral("Sözleşmeli Per(Emekli SSK)"),
                                 QStringLiteral("Sözleşmeli Personel(Geçici-SSK)"),
                                 QStringLiteral("Sözleşmeli Memur(Diğer)"),
                                 QStringLiteral("Kısmi Zamanlı Geçici Öğretici"),
                                 QStringLiteral("657 4/B Sözleşmeli Personel"),
                                 QStringLiteral("İşkur Geçici Personel")};
  return tur >= 0 && tur < adlar.size() ? adlar.at(tur) : QString();
}

// The outer trim removes the joining space when one of the two names is blank; without a record
// for the month the result is empty.
QString TeslimEden(const Donem& donem) {
  const auto s = Sabitler::SabitBilgileriOku(donem.BordroDb, donem.Ay);
  if (!s) return {};
  return (s->Sb_Mutemet_Adi.trimmed() + u' ' + s->Sb_Mutemet_Soyadi.trimmed()).trimmed();
}

QString SaymanlikKurumNo(const Donem& donem) {
  const auto s = Sabitler::SabitBilgileriOku(donem.BordroDb, donem.Ay);
  return s ? s->Sb_Saymanlik_Kurum_No.trimmed() : QString();
}

// ---- the layout ---------------------------------------------------------------------------------

using namespace FisDuzeni;

namespace {

// Width shared by the header, the table and the footer box. The column widths below add up to it:
// 600 + 1300 + 1000 + 2100 + 2600 + 1900 + 1500 = 11000. Widening one column means narrowing
// another.
constexpr int kEn = 11000;
struct Kolon {
  const char* baslik;
  const char* alan;
  int genislik;
  rpt::HAlign hiza;
};
// Drives both the heading cells and the detail fields, which keeps them aligned. The second entry
// is the control name that fetchData looks up, so a rename has to be made in both places.
const Kolon kKolonlar[] = {
    {"Sıra", "fldSira", 600, rpt::HAlign::Center},
    {"Verile Emri No.", "fldVerileEmriNo", 1300, rpt::HAlign::Center},
    {"Ek Belge Adedi", "fldEkBelgeAdedi", 1000, rpt::HAlign::Center},
    {"Giderin Tertibi", "fldGiderinTertibi", 2100, rpt::HAlign::Left},
    {"Alacaklının Adı Soyadı", "fldAlacakli", 2600, rpt::HAlign::Left},
    {"Personel Türü", "fldPersonelTuru", 1900, rpt::HAlign::Left},
    {"Tahakkuk Tutarı", "fldTutar", 1500, rpt::HAlign::Right},
};

}  // namespace

// Builds the whole layout once; the texts that depend on the run are filled in later by
// reportStart, fetchData and the section handlers.
Act_Tahakkuk_Ev_Tes::Act_Tahakkuk_Ev_Tes(QList<Satir> satirlar, QString saymanlikKurumNo, QString teslimEden,
                                         QString tarih, QObject* parent)
    : rpt::Report(QStringLiteral("Act_Tahakkuk_Ev_Tes"), parent),
      satirlar_(std::move(satirlar)),
      saymanlikKurumNo_(std::move(saymanlikKurumNo)),
      teslimEden_(std::move(teslimEden)),
      tarih_(std::move(tarih)) {
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Portrait;
  page().margins = {800, 0, 800, 0};
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("TAHAKKUK EVRAKI TESLİM LİSTESİ");
  setDataMode(rpt::DataMode::Unbound);
  // Supplies names for labels and lines that no code looks up again; controls that are filled
  // later get explicit names instead.
  Adlar a(QStringLiteral("E"));

  reportHeader().height = 0;
  rpt::Section& ph = pageHeader();
  Etiket(ph, a.etiket(), {kEn - 1500, 0, 1500, 260}, QStringLiteral("EK-1"), 9, true, rpt::HAlign::Right);
  Etiket(ph, QStringLiteral("lblBaslik"), {0, 250, kEn, 400}, QStringLiteral("TAHAKKUK EVRAKI TESLİM LİSTESİ"), 13, true,
         rpt::HAlign::Center);
  Etiket(ph, a.etiket(), {0, 750, 3500, 280}, QStringLiteral("FORM SIRA NO:......."), 9);
  Etiket(ph, a.etiket(), {kEn - 4500, 750, 2300, 280}, QStringLiteral("Kurum Saymanlık No :"), 9, false, rpt::HAlign::Right);
  Alan(ph, QStringLiteral("fldSaymanlikKurumNo"), {kEn - 2200, 750, 2200, 280}, 9);
  int x = 0;
  const int y = 1150, h = 520;
  for (int i = 0; i < int(std::size(kKolonlar)); ++i) {
    rpt::Control& c = Etiket(ph, a.etiket(), {x, y, kKolonlar[i].genislik, h}, QString::fromUtf8(kKolonlar[i].baslik), 8,
                             true, rpt::HAlign::Center);
    c.wordWrap = true;
    // Only the last column sets the third edge; the other cells leave it to their right-hand
    // neighbour, so a shared line is not drawn twice.
    c.border = {true, true, i == int(std::size(kKolonlar)) - 1, true, 10};
    x += kKolonlar[i].genislik;
  }
  ph.height = y + h;

  rpt::Section& d = detail();
  d.height = 300;
  x = 0;
  for (int i = 0; i < int(std::size(kKolonlar)); ++i) {
    rpt::Control& c = Alan(d, QString::fromLatin1(kKolonlar[i].alan), {x, 0, kKolonlar[i].genislik, 300}, 8, kKolonlar[i].hiza);
    c.border = {true, false, i == int(std::size(kKolonlar)) - 1, true, 8};
    x += kKolonlar[i].genislik;
  }
  d.onFormat = [this] {
    // The same controls serve every row, so bold must be switched off again as well as on.
    const bool toplam = ctl(QStringLiteral("fldGiderinTertibi")).text == u"TOPLAM";
    for (const Kolon& k : kKolonlar) ctl(QString::fromLatin1(k.alan)).font.bold = toplam;
  };
  // The footer counts the numbered lines placed so far.
  d.onAfterPrint = [this] {
    // Counted after printing, not at fetch, so a row already fetched but not yet placed is left
    // out of the footer's figure. The total row has no number and does not count.
    if (!ctl(QStringLiteral("fldSira")).text.isEmpty()) ++yerlesen_;
  };

  rpt::Section& pf = pageFooter();
  Alan(pf, QStringLiteral("fldTeslimCumlesi"), {0, 150, kEn, 520}, 9).wordWrap = true;
  // Top of the signature box; the rest of the footer hangs from it. The box runs from 800 to 2000,
  // the note from 2100 to 2580, and the section ends at 2600, so moving this value shifts all of
  // them together.
  const int imzaY = 800;
  Kutu(pf, a.cizgi(), {0, imzaY, kEn, 1200});
  Cizgi(pf, a.cizgi(), {kEn / 2, imzaY}, {kEn / 2, imzaY + 1200});
  Etiket(pf, a.etiket(), {0, imzaY, kEn / 2, 300}, QStringLiteral("TESLİM ALAN"), 9, true, rpt::HAlign::Center);
  Etiket(pf, a.etiket(), {kEn / 2, imzaY, kEn / 2, 300}, QStringLiteral("TESLİM EDEN"), 9, true, rpt::HAlign::Center);
  Etiket(pf, a.etiket(), {200, imzaY + 400, 1400, 300}, QStringLiteral("Adı Soyadı"), 9);
  Etiket(pf, a.etiket(), {200, imzaY + 750, 1400, 300}, QStringLiteral("İmza"), 9);
  Etiket(pf, a.etiket(), {kEn / 2 + 200, imzaY + 400, 1400, 300}, QStringLiteral("Adı Soyadı"), 9);
  Alan(pf, QStringLiteral("fldTeslimEden"), {kEn / 2 + 1600, imzaY + 400, kEn / 2 - 1700, 300}, 9);
  Etiket(pf, a.etiket(), {kEn / 2 + 200, imzaY + 750, 1400, 300}, QStringLiteral("İmza"), 9);
  // The trailing underscore is needed: `not` is a reserved word in C++.
  rpt::Control& not_ = Etiket(pf, a.etiket(), {0, imzaY + 1300, kEn, 480},
                              QStringLiteral("Not:  \"Verile Emri No.\" sütunu, bu form bütçe dairesi başkanlıklarınca "
                                             "düzenlendiğinde doldurulur."),
                              8);
  not_.wordWrap = true;
  pf.height = imzaY + 1800;
  pf.onFormat = [this] {
    // Rebuilt for each page, so the count is cumulative: with 20 numbered lines on the first page
    // and 5 on the second, the footers say 20 and 25. arg() fills the lowest marker left, so the
    // count must come before the date.
    ctl(QStringLiteral("fldTeslimCumlesi")).text =
        QStringLiteral("  Yukarıda alacaklıları ile alacakları tutarlar gösterilen toplam ....%1.... adet tahakkuk "
                       "evrakı ve ekleri teslim alınmıştır.  %2")
            .arg(yerlesen_)
            .arg(tarih_);
  };
  reportFooter().height = 0;
}

void Act_Tahakkuk_Ev_Tes::reportStart() {
  SayfaAyarlariniUygula(*this);
  ctl(QStringLiteral("fldSaymanlikKurumNo")).text = saymanlikKurumNo_;
  ctl(QStringLiteral("fldTeslimEden")).text = teslimEden_;
  // All three counters restart here, so that running the same report again begins at the first row
  // with number 1.
  sayac_ = 0;
  numarali_ = 0;
  yerlesen_ = 0;
}

// Hands over one row per call and reports the end once the list is used up, without touching the
// fields.
void Act_Tahakkuk_Ev_Tes::fetchData(bool& eof) {
  if (sayac_ >= satirlar_.size()) {
    eof = true;
    return;
  }
  const Satir& s = satirlar_.at(sayac_++);
  // Rows with a blank item text and the total row get no number and do not use one up: MAAŞ, OGİ,
  // TOPLAM print as 1, 2 and blank.
  const bool numarali = !s.giderinTertibi.trimmed().isEmpty() && s.giderinTertibi.trimmed() != u"TOPLAM";
  if (numarali) ++numarali_;
  ctl(QStringLiteral("fldSira")).text = numarali ? QString::number(numarali_) : QString();
  ctl(QStringLiteral("fldVerileEmriNo")).text = s.verileEmriNo;
  ctl(QStringLiteral("fldEkBelgeAdedi")).text = s.ekiBelgeAdedi;
  ctl(QStringLiteral("fldGiderinTertibi")).text = s.giderinTertibi;
  ctl(QStringLiteral("fldAlacakli")).text = s.alacakli;
  ctl(QStringLiteral("fldPersonelTuru")).text = PersonelTuruAdi(s.tur);
  ctl(QStringLiteral("fldTutar")).text = s.tutar;
}

void Act_Tahakkuk_Ev_Tes::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void Act_Tahakkuk_Ev_Tes::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("PersonelTahakkukEvrak"));
}

}  // namespace TahakkukEvraki
