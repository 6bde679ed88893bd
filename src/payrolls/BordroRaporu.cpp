/*
 * Builds and fills the printed monthly payroll table: heading block, columns, running totals, an
 * optional minus row, and signatures. UstBilgileriOku gathers the heading texts and names first;
 * kolonlariKur then turns column descriptions into controls and records one AlanDurumu per field
 * in alanlar_, the state that the later steps share. During a run listeBasladi clears that state,
 * satirDoldur computes and prints a line's values, satirToplamlari adds them up after the line is
 * printed, and toplamlariYaz writes the sums when the group footer is formatted. The layout must
 * exist before the run, and kolonlariKur must come before imzaBloklariKur, which extends the
 * footer it creates.
 */
#include "payrolls/BordroRaporu.h"

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "platform/report/Format.h"
#include "platform/report/Painter.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Regional.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

#include <QFontMetricsF>
#include <algorithm>
#include <exception>

using mvx::grid::Sheet;

namespace MaasBordrosu {

namespace {

// A coefficient as the run reads it (a real number, not an amount of four decimals), with its
// six decimals.
QString katsayi(const QVariant& v) {
  // A value that does not read as a number prints as zero with its decimals, not as a blank.
  return mvx::text::formatNumber(mvx::common::degerSayi(v).value_or(0.0), u"0.000000");
}
QString metin(const QVariant& v) { return MGenel::NullToTrimmedString(v); }
// The outer trim removes the joining space when either part is empty, so a lone surname prints
// without a leading blank.
QString adSoyad(const QVariant& ad, const QVariant& soyad) { return (metin(ad) + u' ' + metin(soyad)).trimmed(); }
QString tutarMetni(const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); }

constexpr int kCizgi = 10;  // weight of the table's rules

// The four approval blocks of the payroll layouts: caption line and the two lines below it.
const char* const kOnayAlanlari[4][3] = {{"Field90", "TxtMutemetAdi", "TxtMutemetUnvani"},
                                         {"Field91", "TxtTahakkukAdi", "TxtTahakkukUnvani"},
                                         {"Field96", "TxtItaAmiriAdi", "TxtItaAmiriUnvani"},
                                         {"fldOnay41", "fldOnay42", "fldOnay43"}};

}  // namespace

// Takes the month and institution from the period, the approving officer from the general
// parameters and the other officers and coefficients from the month's constants. Without
// parameters, or without a constants row for the month, the texts concerned stay empty and nothing
// is thrown. Any std::exception from the two queries is rethrown through IsHatasinaCevir with
// `rutin`.
BordroUstBilgisi UstBilgileriOku(const Donem& donem, const mvx::liste::OnayMetinleri& onaylar, const QString& rutin) {
  BordroUstBilgisi u;
  u.kurumAdi = donem.KurumAdi;
  u.ay = donem.Ay;
  u.ayAdi = Module_Ortak::AyAdiGetir(donem.Ay);
  u.yil = donem.CalismaYili;
  u.onaylar = onaylar;
  if (donem.GenelParametreler) {
    u.itaAmiriAdi = donem.GenelParametreler->TxtItaAmiriAdi.trimmed();
    u.itaAmiriUnvani = donem.GenelParametreler->txtItaAmiriUnv.trimmed();
  }
  try {
    mvx::db::Cursor c = donem.BordroDb.query(
        QStringLiteral("SELECT Sb_Taban_Aylik_Katsayi, Sb_Maas_Katsayisi, Sb_Gucluk_Katsayisi, Sb_Mutemet_Adi, "
                       "Sb_Mutemet_Soyadi, Sb_Mutemet_Unvani, Sb_Tahakkuk_Adi, Sb_Tahakkuk_Soyadi, Sb_Tahakkuk_Unvani "
                       "FROM Sabit_Bilgiler WHERE Sb_Ay = ?"),
        {donem.Ay});
    if (c.next()) {
      u.tabanAylikKatsayisi = katsayi(c.value(0));
      u.maasKatsayisi = katsayi(c.value(1));
      u.yanOdemeKatsayisi = katsayi(c.value(2));
      u.mutemetAdi = adSoyad(c.value(3), c.value(4));
      u.mutemetUnvani = metin(c.value(5));
      u.tahakkukAdi = adSoyad(c.value(6), c.value(7));
      u.tahakkukUnvani = metin(c.value(8));
    }
    for (mvx::db::Cursor t = donem.BordroDb.query(
             QStringLiteral("SELECT Sb_Taz_Sira, Sb_Tazminat_Adi FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? "
                            "AND Sb_Taz_Sira IN (3, 4) ORDER BY Sb_Taz_Sira"),
             {donem.Ay});
         t.next();) {
      QString& ad = t.value(0).toInt() == 3 ? u.tazminat3Adi : u.tazminat4Adi;
      // Only an empty name is filled, so with several non-empty rows for one rank in the month the
      // first one read stands.
      if (ad.isEmpty()) ad = metin(t.value(1));
    }
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
  return u;
}

// The month's name comes first: a month named MART gives "MARTGenelMaasBordrosu".
QString DisaAktarmaAdi(int ay) { return Module_Ortak::AyAdiGetir(ay) + QStringLiteral("GenelMaasBordrosu"); }

BordroRaporu::BordroRaporu(const QString& ad, const Sheet& tablo, BordroUstBilgisi ust, QObject* parent)
    : ListeRaporu(ad, parent), ust_(std::move(ust)) {
  title = QStringLiteral("Genel Maaş Bordrosu");
  tabloyuOku(&tablo, 3);  // column 3: the printable flag
  Active_Report_Ayar::AR_SetupViewer(*this);
}

// Puts the heading in brackets after the design's name and drops one trailing plus sign: "A" with
// "B+" gives "A (B)", and "B++" would keep one plus.
QString BordroRaporu::baslikMetni(const QString& tasarim, QString baslik) {
  if (baslik.endsWith(u'+')) baslik.chop(1);
  return tasarim + QStringLiteral(" (") + baslik + u')';
}

// The sum accumulated so far for the first field of this name, compared without regard to case. It
// is complete only after the last line has been printed; an unknown name gives zero, not an error.
Para BordroRaporu::toplam(const QString& alan) const {
  for (const AlanDurumu& a : alanlar_)
    if (a.alan.ad.compare(alan, Qt::CaseInsensitive) == 0) return a.toplamDeger;
  return {};
}

// Lays out three coefficient rows at the left, four value rows flush with the right edge and the
// title between them. The controls get names only; most of their texts are written when the run
// starts, so the names must match those used in listeBasladi.
void BordroRaporu::ustBlokKur(int genislik, bool kurumAdiYaz) {
  rpt::Section& u = pageHeader();
  const rpt::Font yazi{QStringLiteral("Arial"), 7};
  const rpt::Font kalin{QStringLiteral("Arial"), 7, true};
  constexpr int h = 230;
  struct Satir {
    const char* etiketAdi;
    QString etiket;
    const char* alanAdi;
  };
  const Satir sol[] = {{"lblTabanAylikKatsayisi", QStringLiteral(" Taban Aylık Katsayısı"), "fldTabanAylikKatsayisi"},
                       {"lblMaasKatsayisi", QStringLiteral(" Maaş Katsayısı"), "fldMaasKatsayisi"},
                       {"lblYanOdemeKatsayisi", QStringLiteral(" Yan Ödeme Katsayısı"), "fldYanOdemeKatsayisi"}};
  for (int i = 0; i < 3; ++i) {
    u.addLabel(QLatin1String(sol[i].etiketAdi), {0, i * h, 1800, h}, sol[i].etiket).font = yazi;
    rpt::Control& f = u.addText(QLatin1String(sol[i].alanAdi), {1800, i * h, 1000, h});
    f.font = kalin;
  }
  const Satir sag[] = {{"lblSayfa", QStringLiteral(" Sayfa"), "fldPageCount"},
                       {"lblDairesi", QStringLiteral("Dairesi"), "TxtKurumAdi"},
                       {"lblAitOlduguAy", QStringLiteral(" Ait Olduğu Ay"), "fldAy"},
                       {"lblButceYili", QStringLiteral(" Bütçe Yılı"), "fldYil"}};
  // The values' boxes hold an institution's name of 40 capitals in bold at 6.5 points.
  constexpr int etiketGenisligi = 1050, degerGenisligi = 3450;
  // The title keeps 100 twips clear on both sides. At a width of 15000, sagX is 10500 and the
  // title runs from 2900 to 10400, between the left block ending at 2800 and the right one. Widths
  // of 7500 or less leave the title no room.
  const int sagX = genislik - etiketGenisligi - degerGenisligi;
  for (int i = 0; i < 4; ++i) {
    u.addLabel(QLatin1String(sag[i].etiketAdi), {sagX, i * h, etiketGenisligi, h}, sag[i].etiket).font = yazi;
    rpt::Control& f = u.addText(QLatin1String(sag[i].alanAdi), {sagX + etiketGenisligi, i * h, degerGenisligi, h});
    f.font = kalin;
  }
  ctl(QStringLiteral("fldPageCount")).summaryType = rpt::SummaryType::PageNumber;
  rpt::Control& baslik =
      u.addLabel(QStringLiteral("LblBaslik"), {2900, 60, sagX - 3000, 420}, QStringLiteral("MAAŞ BORDROSU"));
  baslik.font = {QStringLiteral("Arial"), 13, true};
  baslik.hAlign = rpt::HAlign::Center;
  if (!kurumAdiYaz) ctl(QStringLiteral("TxtKurumAdi")).text.clear();
}

// Puts the closing sentence and four approval blocks, each a quarter of the width, into the report
// footer. The three lines of a block start at 560, 800 and 1040 and end at 1280, just inside the
// height of 1300, so a further line needs a taller footer.
void BordroRaporu::onayVeKapanisKur(int genislik) {
  rpt::Section& alt = reportFooter();
  alt.height = 1300;
  // The closing sentence states what the signatures below it approve.
  rpt::Control& cumle = alt.addText(QStringLiteral("Field103"), {0, 80, genislik, 400});
  cumle.font = {QStringLiteral("Arial"), 8};
  cumle.wordWrap = true;
  static const char* const tasarim[4] = {"DÜZENLEYEN", "TAHAKKUK MEMURU", "İTA AMİRİ", ""};
  const int blok = genislik / 4;
  for (int b = 0; b < 4; ++b)
    for (int s = 0; s < 3; ++s) {
      const QString ad = QLatin1String(kOnayAlanlari[b][s]);
      rpt::Control& c = s == 0 ? alt.addLabel(ad, {b * blok, 560 + s * 240, blok, 240}, QString::fromUtf8(tasarim[b]))
                               : alt.addText(ad, {b * blok, 560 + s * 240, blok, 240});
      c.font = {QStringLiteral("Arial"), 8, s == 0};
      c.hAlign = rpt::HAlign::Center;
      c.wordWrap = false;
    }
  // The sentence is composed when the footer is formatted, because the person count and the gross
  // total are not known until the lines have been printed.
  alt.onFormat = [this] { ctl(QStringLiteral("Field103")).text = kapanisCumlesi(); };
}

// Appends three signature blocks below the totals in the group footer, so they come with each
// printing of that footer. They have no Field90, hence listeBasladi does not fill them;
// imzalariDoldur does.
void BordroRaporu::imzaBloklariKur(const QString& ilkBaslik, int genislik) {
  rpt::Section& grupSonu = groupFooter(0);
  const int y = grupSonu.height + 150;
  const QString basliklar[3] = {ilkBaslik, QStringLiteral("TAHAKKUK MEMURU"), QStringLiteral("İTA AMİRİ")};
  static const char* const adlar[3][2] = {{"TxtMutemetAdi", "TxtMutemetUnvani"},
                                          {"TxtTahakkukAdi", "TxtTahakkukUnvani"},
                                          {"TxtItaAmiriAdi", "TxtItaAmiriUnvani"}};
  const int blok = genislik / 3;
  for (int b = 0; b < 3; ++b) {
    rpt::Control& l = grupSonu.addLabel(QStringLiteral("lblImza%1").arg(b + 1), {b * blok, y, blok, 240}, basliklar[b]);
    l.font = {QStringLiteral("Arial"), 8, true};
    l.hAlign = rpt::HAlign::Center;
    for (int s = 0; s < 2; ++s) {
      rpt::Control& c = grupSonu.addText(QLatin1String(adlar[b][s]), {b * blok, y + 240 * (s + 1), blok, 240});
      c.font = {QStringLiteral("Arial"), 8};
      c.hAlign = rpt::HAlign::Center;
      c.wordWrap = false;
    }
  }
  grupSonu.height = y + 3 * 240 + 60;
  // The enlarged height becomes the new base height. Without this, the next setEksiTerfiSatiri
  // call would shrink the footer back to the totals alone and cut the signatures off. A footer of
  // 400 puts the blocks at 550 and grows to 1330.
  toplamYuksekligi_ = grupSonu.height;
}

// Writes the officers read by UstBilgileriOku into controls found by name, so the signature
// controls must have been added before.
void BordroRaporu::imzalariDoldur() {
  ctl(QStringLiteral("TxtMutemetAdi")).text = ust_.mutemetAdi;
  ctl(QStringLiteral("TxtMutemetUnvani")).text = ust_.mutemetUnvani;
  ctl(QStringLiteral("TxtTahakkukAdi")).text = ust_.tahakkukAdi;
  ctl(QStringLiteral("TxtTahakkukUnvani")).text = ust_.tahakkukUnvani;
  ctl(QStringLiteral("TxtItaAmiriAdi")).text = ust_.itaAmiriAdi;
  ctl(QStringLiteral("TxtItaAmiriUnvani")).text = ust_.itaAmiriUnvani;
}

// The amount in words is the total of fldGelirlerToplami. A layout without a field of that name
// would state zero here, so renaming the field affects this sentence too.
QString BordroRaporu::kapanisCumlesi() const {
  const Para brut = toplam(QStringLiteral("fldGelirlerToplami"));
  return QStringLiteral("Kurumumuzda     ") + QString::number(kisiSayisi()) + QStringLiteral("     adet personelin     ") +
         ust_.yil + QStringLiteral("     ") + ust_.ayAdi + QStringLiteral("    ") +
         QStringLiteral(" ayına ait istihkaklarının toplamı yukarda gösterildiği üzere   ") +
         Genel_Module_1::TutarYaziylaDiyezli(brut, ust_.yil) +
         QStringLiteral("   tahakkuk ettirilmiştir.");
}

// Shrinks a heading's font in half-point steps until it fits its box. Both tests are needed:
// wrapping at spaces cannot narrow a single long word, so each word is measured against the inner
// width, and the wrapped text is measured against the height.
void BordroRaporu::baslikSigdir(rpt::Control& c) {
  const QStringList kelimeler = c.text.split(u' ', Qt::SkipEmptyParts);
  const double ilk = c.font.size;
  for (double boyut = ilk; boyut >= rpt::kSmallestNumberSize; boyut -= 0.5) {
    rpt::Font f = c.font;
    f.size = boyut;
    rpt::TextItem alan;
    alan.rect = c.rect();
    alan.hAlign = c.hAlign;
    const int genislik = rpt::textArea(alan).width();
    const QFontMetricsF olcu(rpt::twipFont(f));
    const bool sigar = std::all_of(kelimeler.begin(), kelimeler.end(),
                                   [&](const QString& k) { return olcu.horizontalAdvance(k) <= genislik; }) &&
                       rpt::textHeight(f, c.text, c.width, true) <= c.height;
    // The last size tried is taken even when the text still does not fit, so a heading never goes
    // below the smallest size. A font that starts below that size is left unchanged, as the loop
    // does not run.
    if (sigar || boyut - 0.5 < rpt::kSmallestNumberSize) {
      c.font = f;
      return;
    }
  }
}

// Returns the column with an amount field, totalled as an amount, set in its lower half. The
// field's value is the sum of the `kaynak` columns less the fields named in `dusulenler`; a lower
// field already present is replaced.
BordroRaporu::Kolon BordroRaporu::altinda(Kolon k, const char* ad, const QString& baslik, QList<int> kaynak,
                                          QStringList dusulenler) {
  k.alt = Alan{QString::fromUtf8(ad), baslik, Tur::Tutar, std::move(kaynak), Toplam::Tutar};
  k.alt->dusulenler = std::move(dusulenler);
  return k;
}

// Built at the first call and returned by reference afterwards. The entries are field names, so
// renaming a field in a layout means renaming it here too.
const QStringList& BordroRaporu::a3Kazanclari() {
  static const QStringList l = {
      QStringLiteral("fldTabanAylik"),          QStringLiteral("fldGostergeTutari"),    QStringLiteral("fldEkGostergeTutari"),
      QStringLiteral("fldKidemAylik"),          QStringLiteral("fldEmekliDevletKurum"), QStringLiteral("fldSaglikPrimiDevlet"),
      QStringLiteral("fldGirisArtis"),          QStringLiteral("fldYanOdeme"),          QStringLiteral("fldHizmetTazminati"),
      QStringLiteral("fldOzelHizmetTazminati"), QStringLiteral("fldOzellestirmeFarki"), QStringLiteral("fldYabanciDilMakamTayin"),
      QStringLiteral("fldLojmanTazminati"),     QStringLiteral("fldAileCocukYardimi")};
  return l;
}

const QStringList& BordroRaporu::a3Kesintileri() {
  static const QStringList l = {
      QStringLiteral("fldGelirVergisi"),        QStringLiteral("fldDamgaVergisi"),        QStringLiteral("fldEmekliDevletKesintisi"),
      QStringLiteral("fldSaglikPrimiKurum"),    QStringLiteral("fldEmekliKisiKesintisi"), QStringLiteral("fldSaglikPrimiKişi"),
      QStringLiteral("fldGirisArtisKesintisi"), QStringLiteral("fldLojmanKesintisi"),     QStringLiteral("fldSendikaAidati"),
      QStringLiteral("fldIlksanAidati"),        QStringLiteral("fldAskerlikKesintisi"),   QStringLiteral("fldIcraKesintisi"),
      QStringLiteral("fldNafakaKesintisi"),     QStringLiteral("fldİlacKefaletDiğer")};
  return l;
}

// Turns the column descriptions into headings, line fields, total cells and rules, working from
// left to right. The order matters: positions come first because group headings, cells and rules
// all measure from them, and the caption of the totals comes last because its width depends on
// where the first total was found.
void BordroRaporu::kolonlariKur(const std::vector<Kolon>& kolonlar, const Geometri& g, bool eksiSatiri) {
  eksiVar_ = eksiSatiri;
  rpt::Section& ust = pageHeader();
  const rpt::Font baslikYazisi{QStringLiteral("Arial"), g.baslikYazisi, true};
  const rpt::Font yazi{QStringLiteral("Arial"), g.yazi};

  auto [grupBasi, grupSonu] = sayfaGrubuEkle();
  grupBasi.height = 0;
  grupBasi.addText(QStringLiteral("GROUP"), {0, 0, 0, 0}, kGrupAlani).visible = false;
  detail().height = g.detayYuksekligi;

  // Positions.
  std::vector<int> x;
  int sag = g.sol;
  for (const Kolon& k : kolonlar) {
    // x holds each column's left edge, and `sag` ends as the right edge of the table. Widths of
    // 300, 500 and 400 from 0 give edges 0, 300 and 800 and a right edge of 1200.
    x.push_back(sag);
    sag += k.genislik;
  }
  // The rules of the table: one line per edge, so that neighbouring cells never draw theirs twice.
  int cizgiNo = 0;
  // The counter runs over all sections, so every rule gets a name of its own. The control is
  // returned so that the rules of the minus row can be hidden later.
  auto cizgi = [&](rpt::Section& bolum, int x1, int y1, int x2, int y2) -> rpt::Control& {
    rpt::Control& c = bolum.addLine(QStringLiteral("cizgi%1").arg(++cizgiNo), {x1, y1}, {x2, y2});
    c.lineWeight = kCizgi;
    return c;
  };

  // Group headings over consecutive columns.
  for (size_t i = 0; i < kolonlar.size();) {
    if (kolonlar[i].grup.isEmpty()) {
      ++i;
      continue;
    }
    // Only adjacent columns with the same group text are joined; the same text further right
    // starts a second heading. The label is numbered by its first column, so a group starting at
    // the third column is lblGrup3.
    size_t j = i;
    while (j + 1 < kolonlar.size() && kolonlar[j + 1].grup == kolonlar[i].grup) ++j;
    rpt::Control& l = ust.addLabel(QStringLiteral("lblGrup%1").arg(i + 1),
                                   {x[i], g.baslikUst, x[j] + kolonlar[j].genislik - x[i], g.grupYuksekligi},
                                   kolonlar[i].grup);
    l.font = baslikYazisi;
    l.hAlign = rpt::HAlign::Center;
    l.vAlign = rpt::VAlign::Middle;
    baslikSigdir(l);
    cizgi(ust, x[i], g.baslikUst + g.grupYuksekligi, x[j] + kolonlar[j].genislik, g.baslikUst + g.grupYuksekligi);
    i = j + 1;
  }

  const int baslikAlti = g.baslikUst + g.baslikYuksekligi;
  const int detayYarim = g.detayYuksekligi / 2;
  const int eksiY = g.toplamYuksekligi;  // top of the "EKSİ TERFİ TOPLAMI" row
  int toplamBaslangici = -1;             // first column with a total
  int kaydirmaBaslangici = -1;           // first column whose amount totals are staggered
  int tutarSirasi = 0;                   // columns with amount totals so far
  for (size_t i = 0; i < kolonlar.size(); ++i) {
    const Kolon& k = kolonlar[i];
    // Inside a group the column's own heading starts under the group heading. With a heading
    // height of 900 and a group height of 300, 600 remain, and stacked headings get 300 each.
    const int ustY = k.grup.isEmpty() ? g.baslikUst : g.baslikUst + g.grupYuksekligi;
    const bool yigin = k.ust && k.alt;
    const int yarim = (baslikAlti - ustY) / 2;
    auto baslikEkle = [&](const Alan* a, int y, int h) {
      if (!a) return;
      // Without a name of its own the heading takes the field's, with "fld" replaced by "lbl":
      // fldGelirVergisi gives lblGelirVergisi.
      const QString ad = !a->baslikAdi.isEmpty()
                             ? a->baslikAdi
                             : QStringLiteral("lbl") + a->ad.mid(a->ad.startsWith(QLatin1String("fld")) ? 3 : 0);
      rpt::Control& l = ust.addLabel(ad, {x[i], y, k.genislik, h}, a->baslik);
      l.font = baslikYazisi;
      l.hAlign = rpt::HAlign::Center;
      l.vAlign = rpt::VAlign::Middle;
      baslikSigdir(l);
    };
    auto kayar = [&](const Alan& a) {
      return a.toplam == Toplam::Tutar || (g.kaydirmaliGosterge && a.toplam == Toplam::Gosterge);
    };
    // Staggering is decided for the whole column: one amount total in either half is enough.
    // Inside such a column, a total that is not of a staggered kind still gets an ordinary cell.
    const bool kaydir = g.kaydirmaliToplam && ((k.ust && kayar(*k.ust)) || (k.alt && kayar(*k.alt)));
    if (kaydir && kaydirmaBaslangici < 0) kaydirmaBaslangici = int(i);
    // katman: 0 the upper (or only) field, 1 the lower one.
    auto alanEkle = [&](const Alan& a, int katman) {
      // A column with only a lower field is treated as half-height too, so its upper half stays
      // empty and the field lines up with the lower fields of stacked columns. Only a lone upper
      // field takes the full height.
      const bool yarimSatir = yigin || !k.ust;
      AlanDurumu d;
      d.alan = a;
      const int ustH = yigin && k.ustYuksekligi > 0 ? k.ustYuksekligi : detayYarim;
      const int detayY = yarimSatir && katman == 1 ? ustH : 0;
      const int detayH = !yarimSatir ? g.detayYuksekligi : katman == 0 ? ustH : g.detayYuksekligi - ustH;
      d.detay = &detail().addText(a.ad, {x[i], detayY, k.genislik, detayH});
      d.detay->font = yazi;
      d.detay->vAlign = rpt::VAlign::Middle;
      d.detay->wordWrap = false;
      d.detay->hAlign = a.tur == Tur::Metin ? rpt::HAlign::Left : rpt::HAlign::Right;
      if (a.tur == Tur::SiraNo || a.tur == Tur::Sayi) d.detay->hAlign = rpt::HAlign::Center;
      if (a.toplam != Toplam::Yok) {
        const QString toplamAdi = a.toplamAdi.isEmpty() ? a.ad + QStringLiteral("Toplami") : a.toplamAdi;
        QRect kutu;
        rpt::HAlign hiza = a.toplam == Toplam::Tutar ? rpt::HAlign::Right : rpt::HAlign::Center;
        if (kaydir && kayar(a)) {
          // Totals are wider than a line's amounts: each starts at its column and takes the
          // width of two, neighbouring columns alternating between two rows. The last column
          // keeps its own width.
          const int katmanlar = yigin || g.dortSatirliToplam ? 2 : 1;
          const int h = g.toplamYuksekligi / (2 * katmanlar);
          // With a total height of 800 and two layers, h is 200: the upper field goes to row 0 or
          // 1 and the lower one to row 2 or 3, the odd rows for every second staggered column. A
          // box stays clear of the next one in its row as long as the column to its right is at
          // least as wide.
          const int satir = katman * 2 + tutarSirasi % 2;
          int genislik = 2 * k.genislik;
          hiza = rpt::HAlign::Left;
          // The test is on the table's right edge, not on the column's index, so a column before a
          // narrower last one is cut short and right-aligned as well.
          if (x[i] + genislik > sag) {
            genislik = sag - x[i];
            hiza = rpt::HAlign::Right;
          }
          kutu = {x[i], satir * h, genislik, h};
        } else {
          const int toplamYarim = g.toplamYuksekligi / 2;
          kutu = !yarimSatir ? QRect(x[i], 0, k.genislik, g.toplamYuksekligi)
                 : katman == 0 ? QRect(x[i], 0, k.genislik, toplamYarim)
                               : QRect(x[i], toplamYarim, k.genislik, g.toplamYuksekligi - toplamYarim);
        }
        d.toplam = &grupSonu.addText(toplamAdi, kutu);
        d.toplam->font = yazi;
        d.toplam->vAlign = rpt::VAlign::Middle;
        d.toplam->wordWrap = false;
        d.toplam->hAlign = hiza;
        // The cells of the minus row are never staggered: each keeps its column's width. Their
        // names are those of the totals plus "T", and each is registered in eksiKontrolleri_ so
        // that the row can be shown or hidden as a whole.
        if (eksiSatiri) {
          const int eksiYarim = g.eksiYuksekligi / 2;
          const QRect eksiKutu = !yarimSatir ? QRect(x[i], eksiY, k.genislik, g.eksiYuksekligi)
                                 : katman == 0 ? QRect(x[i], eksiY, k.genislik, eksiYarim)
                                               : QRect(x[i], eksiY + eksiYarim, k.genislik, g.eksiYuksekligi - eksiYarim);
          d.eksi = &grupSonu.addText(toplamAdi + u'T', eksiKutu);
          d.eksi->font = yazi;
          d.eksi->vAlign = rpt::VAlign::Middle;
          d.eksi->wordWrap = false;
          d.eksi->hAlign = rpt::HAlign::Right;
          eksiKontrolleri_.push_back(d.eksi);
        }
        if (toplamBaslangici < 0) toplamBaslangici = int(i);
      }
      // Fields are kept in printing order, the upper one before the lower. The entry holds plain
      // pointers to controls that the sections own, so those controls must outlive alanlar_ and
      // must not move.
      alanlar_.push_back(std::move(d));
    };
    if (yigin) {
      baslikEkle(&*k.ust, ustY, yarim);
      baslikEkle(&*k.alt, ustY + yarim, baslikAlti - ustY - yarim);
      alanEkle(*k.ust, 0);
      alanEkle(*k.alt, 1);
    } else if (k.ust) {
      baslikEkle(&*k.ust, ustY, baslikAlti - ustY);
      alanEkle(*k.ust, 0);
    } else if (k.alt) {
      baslikEkle(&*k.alt, ustY + yarim, baslikAlti - ustY - yarim);
      alanEkle(*k.alt, 1);
    }
    // Counted once per column, not per field, so both layers of a stacked column shift alike.
    // Columns without staggered totals do not disturb the alternation.
    if (kaydir) ++tutarSirasi;
    if (k.alt) cizgi(ust, x[i], ustY + yarim, x[i] + k.genislik, ustY + yarim);
    // The left edge of the column: from the top of its group, or under its group's heading.
    const bool grupIci = i > 0 && !k.grup.isEmpty() && kolonlar[i - 1].grup == k.grup;
    cizgi(ust, x[i], grupIci ? ustY : g.baslikUst, x[i], baslikAlti);
    cizgi(detail(), x[i], 0, x[i], g.detayYuksekligi);
  }
  // Outer rules of the headings and the lines.
  cizgi(ust, g.sol, g.baslikUst, sag, g.baslikUst);
  cizgi(ust, g.sol, baslikAlti, sag, baslikAlti);
  cizgi(ust, sag, g.baslikUst, sag, baslikAlti);
  cizgi(detail(), sag, 0, sag, g.detayYuksekligi);
  cizgi(detail(), g.sol, g.detayYuksekligi, sag, g.detayYuksekligi);

  // The totals: the caption over the columns without a total, then the cells; staggered totals
  // share one open area.
  const int ilkToplam = toplamBaslangici < 0 ? int(kolonlar.size()) : toplamBaslangici;
  // In the ordinary totals row the inner rules stop at the first staggered column, since the
  // double-width boxes beyond it cross the column edges. With ten columns, a first total at index
  // 4 and staggering from 6, rules stand at 4, 5 and 6 and then only at the right edge; the minus
  // row has them at 4 to 9.
  const int sonHucre = kaydirmaBaslangici < 0 ? int(kolonlar.size()) : kaydirmaBaslangici;
  // Without any total the caption spans the whole table.
  const int etiketSagi = ilkToplam < int(kolonlar.size()) ? x[size_t(ilkToplam)] : sag;
  rpt::Control& t = grupSonu.addLabel(QStringLiteral("Field101"), {g.sol, 0, etiketSagi - g.sol, g.toplamYuksekligi},
                                      QStringLiteral("T O P L A M"));
  t.font = {QStringLiteral("Arial"), g.yazi + 1, true};
  t.hAlign = rpt::HAlign::Center;
  t.vAlign = rpt::VAlign::Middle;
  auto toplamCizgileri = [&](int y, int h, bool eksi) {
    auto ekle = [&](int x1, int y1, int x2, int y2) {
      rpt::Control& c = cizgi(grupSonu, x1, y1, x2, y2);
      if (eksi) eksiKontrolleri_.push_back(&c);
    };
    ekle(g.sol, y, g.sol, y + h);
    for (int i = ilkToplam; i < int(kolonlar.size()); ++i)
      if (eksi || i <= sonHucre) ekle(x[size_t(i)], y, x[size_t(i)], y + h);
    ekle(sag, y, sag, y + h);
    ekle(g.sol, y + h, sag, y + h);
  };
  toplamCizgileri(0, g.toplamYuksekligi, false);
  if (eksiSatiri) {
    rpt::Control& e = grupSonu.addLabel(QStringLiteral("lblEksiTerfiToplami"),
                                        {g.sol, eksiY, etiketSagi - g.sol, g.eksiYuksekligi},
                                        QStringLiteral("EKSİ TERFİ TOPLAMI"));
    e.font = t.font;
    e.hAlign = rpt::HAlign::Center;
    e.vAlign = rpt::VAlign::Middle;
    // The font was copied from the totals caption, so shrinking it here to fit the narrower or
    // lower box leaves that caption as it is.
    baslikSigdir(e);
    eksiKontrolleri_.push_back(&e);
    toplamCizgileri(eksiY, g.eksiYuksekligi, true);
  }
  toplamYuksekligi_ = g.toplamYuksekligi;
  eksiYuksekligi_ = eksiSatiri ? g.eksiYuksekligi : 0;
  grupSonu.height = g.toplamYuksekligi;
  // Sums grow only after a line has been printed, and the footer reads them when it is formatted.
  // Nothing resets them between footers, so each footer shows the running total of the document so
  // far.
  detail().onAfterPrint = [this] { satirToplamlari(); };
  grupSonu.onFormat = [this] { toplamlariYaz(); };
  // Must stay last: it sets the footer's height and hides the minus row using the heights and
  // control lists filled above.
  setEksiTerfiSatiri(false);
}

// Shows or hides the minus row by changing the footer's height together with the visibility of its
// controls: 400 for the totals and 250 for the row give 650 when shown. In a layout built without
// the row a request to show it has no effect.
void BordroRaporu::setEksiTerfiSatiri(bool goster) {
  eksiGoster_ = eksiVar_ && goster;
  if (!eksiVar_) return;
  rpt::Section& grupSonu = groupFooter(0);
  grupSonu.height = toplamYuksekligi_ + (eksiGoster_ ? eksiYuksekligi_ : 0);
  for (rpt::Control* c : eksiKontrolleri_) c->visible = eksiGoster_;
  for (AlanDurumu& a : alanlar_)
    if (a.eksi) a.eksi->text.clear();
}

// Clears the sums, the set of persons and the total texts, so that running the same report again
// does not add to the previous result, and then writes the texts that stay the same for the whole
// run.
void BordroRaporu::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  printer().renderMode = 1;
  printer().printQuality = -2;
  kisiler_.clear();
  for (AlanDurumu& a : alanlar_) {
    a.deger = a.toplamDeger = a.eksiDeger = a.gosterge1 = a.gosterge2 = Para();
    a.gostergeToplami1 = a.gostergeToplami2 = Para();
    if (a.toplam) a.toplam->text.clear();
    if (a.eksi) a.eksi->text.clear();
  }
  ctl(QStringLiteral("fldTabanAylikKatsayisi")).text = ust_.tabanAylikKatsayisi;
  ctl(QStringLiteral("fldMaasKatsayisi")).text = ust_.maasKatsayisi;
  ctl(QStringLiteral("fldYanOdemeKatsayisi")).text = ust_.yanOdemeKatsayisi;
  ctl(QStringLiteral("fldAy")).text = ust_.ayAdi;
  // Field90 stands for the whole set of approval controls: a layout that has it must have all
  // twelve. The array counts from 0, the approval texts from 1.
  if (control(QStringLiteral("Field90"))) {
    // Every approval line is written, also with an empty text.
    for (int b = 0; b < 4; ++b)
      for (int s = 0; s < 3; ++s) ctl(QLatin1String(kOnayAlanlari[b][s])).text = ust_.onaylar.satir(b + 1, s + 1);
  }
  ctl(QStringLiteral("fldYil")).text = ust_.yil;
  bordroBasladi();
}

// Works in two passes over the fields. The first stores each field's own amount and prints it; the
// stored amounts serve the second pass here and satirToplamlari after printing.
bool BordroRaporu::satirDoldur(int satir) {
  const Sheet& t = *tablo();
  for (AlanDurumu& a : alanlar_) {
    const Alan& alan = a.alan;
    Para toplamDeger;
    for (int k : alan.kaynak) toplamDeger += MGenel::NullToCurrency(t.text(satir, k));
    a.deger = toplamDeger;
    switch (alan.tur) {
      case Tur::SiraNo:
        // Numbered from the count of printed lines, not from the table row, so rows that are
        // passed over leave no gap in the sequence.
        a.detay->text = QString::number(basilanSayisi() + 1);
        break;
      case Tur::Metin:
        a.detay->text = alan.kaynak.isEmpty() ? QString() : MGenel::NullToTrimmedString(t.text(satir, alan.kaynak.front()));
        break;
      case Tur::Sayi:
      case Tur::Duz:
        a.detay->text = mvx::text::formatGeneral(toplamDeger);
        break;
      case Tur::Tutar:
        a.detay->text = tutarMetni(toplamDeger);
        break;
    }
    // The two indicators are kept apart because they are totalled separately. Without exactly two
    // source columns they stay zero.
    if (alan.toplam == Toplam::Gosterge && alan.toplamKaynagi.size() == 2) {
      a.gosterge1 = MGenel::NullToCurrency(t.text(satir, alan.toplamKaynagi[0]));
      a.gosterge2 = MGenel::NullToCurrency(t.text(satir, alan.toplamKaynagi[1]));
    }
  }
  // The remainders, from what the other fields print on this line.
  for (AlanDurumu& a : alanlar_) {
    // This needs a pass of its own, because a subtracted field may stand later in the list than
    // the remainder. A value of 1000 less fields of 300 and 250 prints 450. Names that match no
    // field subtract nothing, and if a subtracted field is itself a remainder, its place in the
    // list decides which of its values is used.
    if (a.alan.dusulenler.isEmpty()) continue;
    for (const QString& ad : a.alan.dusulenler)
      for (const AlanDurumu& d : alanlar_)
        if (d.alan.ad.compare(ad, Qt::CaseInsensitive) == 0) a.deger -= d.deger;
    a.detay->text = tutarMetni(a.deger);
  }
  return true;
}

void BordroRaporu::satirToplamlari() {
  const Sheet& t = *tablo();
  // A line counts as a minus line when column 57 holds an amount other than zero, and only in a
  // layout built with the minus row.
  const bool eksi = eksiVar_ && !MGenel::NullToCurrency(t.text(satir(), 57)).isZero();
  Para damga;
  for (const AlanDurumu& a : alanlar_)
    if (a.alan.rol == Rol::Damga) damga = a.deger;
  for (AlanDurumu& a : alanlar_) {
    switch (a.alan.toplam) {
      case Toplam::Yok:
      case Toplam::Bos:
        break;
      case Toplam::Gosterge:
        a.gostergeToplami1 += a.gosterge1;
        a.gostergeToplami2 += a.gosterge2;
        break;
      default:
        // On a minus line the Damga and Net amounts go to the minus row alone and leave the
        // ordinary totals untouched.
        if (eksi && (a.alan.rol == Rol::Damga || a.alan.rol == Rol::Net)) {
          a.eksiDeger += a.deger;
        } else if (eksi && a.alan.rol == Rol::Kesinti) {
          // The Kesinti amount is split so that it agrees with the Damga column, whose amount went
          // to the minus row. With 110 in the field and a Damga of 10, the total grows by 100 and
          // the minus row by 10. If no field has the Damga role, the whole 110 goes to the total.
          a.toplamDeger += a.deger - damga;
          a.eksiDeger += damga;
        } else {
          a.toplamDeger += a.deger;
        }
    }
  }
  // A set, so a person with several lines is held once; the key is the trimmed text of column 1.
  kisiler_.insert(t.text(satir(), 1).trimmed());
}

// Only writes texts and leaves the sums alone, so formatting the footer repeatedly is harmless to
// them.
void BordroRaporu::toplamlariYaz() {
  for (AlanDurumu& a : alanlar_) {
    if (!a.toplam) continue;
    switch (a.alan.toplam) {
      case Toplam::Yok:
      case Toplam::Bos:
        a.toplam->text.clear();
        break;
      case Toplam::Sayi:
        a.toplam->text = mvx::text::formatGeneral(a.toplamDeger);
        break;
      case Toplam::Tutar:
        a.toplam->text = tutarMetni(a.toplamDeger);
        break;
      case Toplam::Gosterge:
        // The two sums are joined by a hyphen, not subtracted: 1500 and 3600 print as "1500-3600".
        a.toplam->text =
            mvx::text::formatGeneral(a.gostergeToplami1) + u'-' + mvx::text::formatGeneral(a.gostergeToplami2);
        break;
    }
    // Only amount totals of fields with a role print in the minus row; its other cells are blank,
    // as are all of them while the row is hidden.
    if (a.eksi)
      a.eksi->text = eksiGoster_ && a.alan.rol != Rol::Yok && a.alan.toplam == Toplam::Tutar ? tutarMetni(a.eksiDeger)
                                                                                             : QString();
  }
}

void BordroRaporu::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void BordroRaporu::toolbarClick(rpt::Tool& tool) {
  // The export name is formed at the click from the month in the heading data, not from the
  // report's title.
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, DisaAktarmaAdi(ust_.ay));
}

void BordroRaporu::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void BordroRaporu::viewerResized() { requestMaximized(); }

}  // namespace MaasBordrosu
