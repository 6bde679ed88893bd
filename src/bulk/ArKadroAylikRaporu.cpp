// ArKadroAylikRaporu: one landscape page per person, the institution block, the person block and
// the month grid of KadroAylikRaporu::Satirlar().
#include "bulk/KadroAylikRaporu.h"

#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace KadroAylikRaporu {

namespace {

// Widths of the block caption, line caption and month columns, then the height of a grid line, in
// twips.
constexpr int kBlok = 1150, kEtiket = 2100, kAy = 885, kSatir = 205;
// The rows of the institution and person block hold two lines of their 6.5 points: an institution's name
// of 40 capitals or a name of 31 wraps instead of shrinking.
constexpr int kUstSatir = 320;
// Thirteen columns are the twelve months and the total: 1150 + 2100 + 13 * 885 = 14755, within the
// 15838 that landscape A4 leaves between side margins of 500.
constexpr int kGenislik = kBlok + kEtiket + 13 * kAy;

// The constructor draws one person's page and records the control names; fetchData() then refills
// those controls for each person. A control's name is also its key in a Sayfa, so renaming one
// cuts it off from its value.
class Rapor : public rpt::Report {
 public:
  Rapor(Sayfa kurum, QList<Sayfa> sayfalar) : rpt::Report(QStringLiteral("ArKadroAylikRaporu")), kurum_(std::move(kurum)), sayfalar_(std::move(sayfalar)) {
    title = kBaslik;
    page().paperSize = rpt::A4;
    page().orientation = rpt::Orientation::Landscape;
    page().margins = {500, 500, 200, 600};
    Active_Report_Ayar::AR_SetupViewer(*this);
    setDataMode(rpt::DataMode::Unbound);
    rpt::Section& d = detail();
    const rpt::TextStyle etiket{.size = 6.5, .bold = true, .framed = true};
    const rpt::TextStyle deger{.size = 6.5, .framed = true};
    d.addLabel(QStringLiteral("lblBaslik"), {0, 0, kGenislik, 330}, kBaslik, {.size = 12, .bold = true, .hAlign = rpt::HAlign::Center});
    // The institution and the person: three columns of caption and value.
    const struct {
      const char16_t* etiket;
      const char* alan;
      int sutun, satir;
    } ust[] = {{u"Saymanlık Kodu", "fldSaymanlikKodu", 0, 0}, {u"Saymanlık Adı", "fldSaymanlikAdi", 0, 1},
               {u"Kurumu/Birimi", "fldKurumAdi", 0, 2},      {u"Adı Soyadı", "fldAdiSoyadi", 1, 0},
               {u"Ünvanı", "fldUnvani", 1, 1},              {u"Öğrenim Durumu", "fldOgrenimDurumu", 1, 2},
               {u"Kurum Sicil No", "fldKurumSicilNo", 1, 3}, {u"Emekli Sicil No", "fldEmekliSicilNo", 2, 0},
               {u"T.C.Kimlik No", "fldTCKimlikNo", 2, 1},    {u"Mem.Baş.Tarihi", "fldMemuriyeteBaslamaTarihi", 2, 2},
               {u"İşe Baş. Tarihi", "fldIseBaslamaTarihi", 2, 3}, {u"Ayrılış Tarihi", "fldAyrilisTarihi", 3, 0}};
    // The block uses four columns, 0 to 3, each 14755 / 4 = 3688 wide. After the caption and a gap
    // of 60, a value has 2328. The heading "MEMURUN" spans the last three.
    const int y0 = 560, sutunGen = kGenislik / 4, etiketGen = 1300;
    d.addLabel(QStringLiteral("lblMemurun"), {sutunGen, y0 - 220, 3 * sutunGen, 210}, QStringLiteral("MEMURUN"),
               {.size = 7, .bold = true, .hAlign = rpt::HAlign::Center});
    for (const auto& u : ust) {
      const int x = u.sutun * sutunGen, y = y0 + u.satir * kUstSatir;
      d.addLabel(QStringLiteral("lbl_%1").arg(QString::fromLatin1(u.alan)), {x, y, etiketGen, kUstSatir}, QString::fromUtf16(u.etiket),
                 etiket);
      d.addText(QString::fromLatin1(u.alan), {x + etiketGen, y, sutunGen - etiketGen - 60, kUstSatir}, deger);
    }
    // The month grid.
    int y = y0 + 4 * kUstSatir + 120;
    static const char16_t* aylar[13] = {u"OCAK", u"ŞUBAT", u"MART", u"NİSAN", u"MAYIS", u"HAZİRAN", u"TEMMUZ",
                                        u"AĞUSTOS", u"EYLÜL", u"EKİM", u"KASIM", u"ARALIK", u"TOPLAM"};
    const rpt::TextStyle ayBasligi{.size = 6.5, .bold = true, .hAlign = rpt::HAlign::Center, .framed = true};
    d.addLabel(QStringLiteral("lblAyBos"), {0, y, kBlok + kEtiket, kSatir}, QString(), ayBasligi);
    for (int i = 0; i < 13; ++i)
      d.addLabel(QStringLiteral("lblAy%1").arg(i + 1), {kBlok + kEtiket + i * kAy, y, kAy, kSatir}, QString::fromUtf16(aylar[i]), ayBasligi);
    y += kSatir;
    const QList<Satir>& satirlar = Satirlar();
    // Each block caption spans its lines.
    for (int i = 0; i < satirlar.size(); ++i) {
      const Satir& s = satirlar[i];
      if (!s.blok.isEmpty()) {
        // A line with an empty blok belongs to the caption above it. A caption followed by two
        // such lines gives n = 3 and a box of 615 twips. The bounds test must come first, as the
        // last block runs to the end of the list.
        int n = 1;
        while (i + n < satirlar.size() && satirlar[i + n].blok.isEmpty()) ++n;
        d.addLabel(QStringLiteral("lblBlok%1").arg(i), {0, y, kBlok, n * kSatir}, s.blok,
                   {.size = 6.5, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true, .framed = true});
      }
      // A caption without lowercase letters marks its whole line as bold, so changing a caption's
      // case also changes the look of its amounts.
      const bool kalin = s.baslik.toUpper() == s.baslik;
      // Names the caption control, which is also the key for replacing its text. fldTazminat1
      // becomes lblTazminat1, the two named allowances take the numbers 3 and 4, and other lines
      // get lbl_ and their field name. The names must stay distinct, since sabitler_ keeps one
      // text per name.
      const QString etiketAdi = s.alan.startsWith(QLatin1String("fldTazminat")) || s.alan == QLatin1String("fldHizmetTazminati") ||
                                        s.alan == QLatin1String("fldOzelHizmetTazminati")
                                    ? QStringLiteral("lblTazminat%1").arg(s.alan == QLatin1String("fldHizmetTazminati")       ? 3
                                                                          : s.alan == QLatin1String("fldOzelHizmetTazminati") ? 4
                                                                                                                              : s.alan.right(1).toInt())
                                    : QStringLiteral("lbl_%1").arg(s.alan);
      rpt::Control& e = d.addText(etiketAdi, {kBlok, y, kEtiket, kSatir}, rpt::TextStyle{.size = 6.5, .bold = kalin, .framed = true});
      e.text = s.baslik;
      sabitler_.insert(etiketAdi, s.baslik);
      const rpt::TextStyle hucre{.size = 6, .bold = kalin, .hAlign = s.tutar ? rpt::HAlign::Right : rpt::HAlign::Center, .framed = true};
      for (int m = 1; m <= 12; ++m) {
        d.addText(s.alan + QString::number(m), {kBlok + kEtiket + (m - 1) * kAy, y, kAy, kSatir}, hucre);
        alanlar_ << s.alan + QString::number(m);
      }
      d.addText(s.alan + QStringLiteral("Toplami"), {kBlok + kEtiket + 12 * kAy, y, kAy, kSatir}, hucre);
      alanlar_ << s.alan + QStringLiteral("Toplami");
      y += kSatir;
    }
    // This gives 10635 + 460 = 11095 twips, and the page has 11906 - 800 = 11106. Raising
    // kUstSatir by just 3 adds 12 and passes that limit. The grid lines start at 2165, which
    // leaves room for 43 of them.
    d.height = 10635 + 4 * (kUstSatir - kSatir);
    for (const auto& u : ust) alanlar_ << QString::fromLatin1(u.alan);
  }

 protected:
  // Rewinding here lets the same report run again from the first person.
  void reportStart() override {
    SayfaAyarlariniUygula(*this);
    sira_ = 0;
  }
  // Delivers one person per call. The end is tested before the list is accessed, so an empty list
  // finishes without a record.
  void fetchData(bool& eof) override {
    if (sira_ >= sayfalar_.size()) {
      eof = true;
      return;
    }
    const Sayfa& p = sayfalar_[sira_++];
    // The person's value wins whenever the key is present, even if it is empty; otherwise the
    // institution's value is used. Fields found in neither are set too, so nothing remains from
    // the previous person.
    for (const QString& a : alanlar_) ctl(a).text = p.contains(a) ? p.value(a) : kurum_.value(a);
    // Captions can be replaced by the institution's data only; without an entry there the caption
    // from Satirlar() stands.
    for (auto it = sabitler_.begin(); it != sabitler_.end(); ++it) ctl(it.key()).text = kurum_.value(it.key(), it.value());
    eof = false;
  }
  void reportEnd() override { Active_Report_Ayar::AR_MarkFinished(*this); }
  void toolbarClick(rpt::Tool& tool) override { Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("KadroAylikRaporu")); }

 private:
  Sayfa kurum_;
  QList<Sayfa> sayfalar_;
  // Controls refilled for each person: the month cells, the totals and the upper block.
  QStringList alanlar_;
  // Caption control name to default text, filled once by the constructor.
  QMap<QString, QString> sabitler_;
  int sira_ = 0;
};

}  // namespace

// Both arguments are copied into the report, so the caller need not keep them.
std::unique_ptr<rpt::Report> ArKadroAylikRaporu(const Sayfa& kurum, const QList<Sayfa>& sayfalar) {
  return std::make_unique<Rapor>(kurum, sayfalar);
}

}  // namespace KadroAylikRaporu
