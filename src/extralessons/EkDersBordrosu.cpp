#include "extralessons/EkDersBordrosu.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <unordered_map>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "extralessons/EkDersKisi.h"
#include "extralessons/EkDersOrtak.h"
#include "extralessons/EkDersRaporOrtak.h"
#include "extralessons/EkDersSonuclari.h"
#include "platform/report/Painter.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace Module_EkDers {

namespace {

using rpt::HAlign;

constexpr int kIstisnaYili = 2022;
// The eighteen kinds' layout: its left margin and width on A4 landscape (16838 twips), ink 5 mm
// and a little more inside both edges; no text of it prints under 6 points.
constexpr int kOnSekizSol = 340, kOnSekizGenislik = 16158;
constexpr double kOnSekizYazi = 6;
constexpr const char* kEkDersBilgileri = "Ücret Hesabına Giren Ek Ders Bilgileri";
// The duty place's width in the page header of the eighteen and 32 kinds' layouts; the identity
// number's caption takes the rest of the row.
constexpr int kGorevYeriGenisligi = 1150;
// The person's rows in a line of the eighteen and 32 kinds' layouts, and the rows the duty place
// adds when it prints: a whole row across the person's box, a long school's name on two lines.
constexpr int kKisiSatiri = 150, kGorevYeriSatiri = 2 * kKisiSatiri;

// A kind's short name as its heading prints it in a box `genislik` wide at `yazi`: the words wrap
// in the box; a word wider than the box (an abbreviation run together, "Sın.Gr.Yrd.Eng.Gözet") is
// broken after the dot that fills a line most, so no heading is set smaller or runs over its
// neighbour.
QString turBasligi(const QString& ad, const rpt::Font& yazi, int genislik) {
  const QFontMetricsF m(rpt::twipFont(yazi));
  const qreal yer = genislik - 62;  // the box's inner width with a twip to spare
  QStringList kelimeler = ad.simplified().split(u' ', Qt::SkipEmptyParts);
  for (QString& k : kelimeler) {
    if (m.horizontalAdvance(k) <= yer) continue;
    QStringList parcalar;  // the word cut after each dot
    for (qsizetype bas = 0; bas < k.size();) {
      qsizetype nokta = k.indexOf(u'.', bas);
      const qsizetype son = nokta < 0 || nokta == k.size() - 1 ? k.size() : nokta + 1;
      parcalar << k.mid(bas, son - bas);
      bas = son;
    }
    QStringList satirlar{QString()};
    for (const QString& p : parcalar) {
      if (!satirlar.back().isEmpty() && m.horizontalAdvance(satirlar.back() + p) > yer) satirlar << QString();
      satirlar.back() += p;
    }
    k = satirlar.join(u'\n');
  }
  return kelimeler.join(u' ');
}
const QString kGrupAlani = QStringLiteral("txtGrup");

// Where a page's body ends: a group taller than a page runs on to the next one under the page
// header, its totals after its last person. The body ends high enough that a full page, from the
// top margin down (and half a rule), is no taller than the printable room (300 twips inside each
// edge), so the page is never scaled down and no text set under its size.
void govdeninAltiniAyarla(rpt::Report& r) {
  r.page().margins.bottom = std::max(320, 620 - std::max(0, r.page().margins.top));
}

QString tutarYazisi(const Para& p) { return MGenel::FormatAmount2(QVariant::fromValue(p)); }
QString saatYazisi(int n) { return n == 0 ? QString() : QString::number(n); }

// The values of one person's line, by field name, and which of them add up in the totals.
struct BordroSatiri {
  QHash<QString, QString> metin;
  QHash<QString, Para> tutar;
};

// A box of a layout band: its caption (in the page header) and its field (in the detail) share the
// column; `satir` and `yukseklik` count the band's rows.
struct BordroKutusu {
  QString baslikAdi, baslik, alan;
  int x = 0, genislik = 0, satir = 0, yukseklik = 1;
  bool toplam = false;  // the field's running total is printed in the group footer
};

// A run's reads of the persons' rows in one read transaction, on a read-only connection of its
// own to the same file: the file's shared lock is taken once for the run instead of once per
// query. Without a file (or when the file cannot be opened so) the reads go to the selection's
// connection as they are.
class OkumaBirimi {
 public:
  void ac(const mvx::db::Database& db) {
    kapat();
    const QString yol = db.isOpen() ? db.filePath() : QString();
    if (yol.isEmpty() || yol == QLatin1String(":memory:")) return;
    static int sayac = 0;
    try {
      baglanti_.emplace(QStringLiteral("EkDersBordroOkuma%1").arg(++sayac), yol, mvx::db::OpenMode::ReadOnly);
      birim_.emplace(baglanti_->db());
    } catch (const mvx::db::DbError&) {
      kapat();
    }
  }
  void kapat() {
    birim_.reset();
    baglanti_.reset();
  }
  const mvx::db::Database& db(const mvx::db::Database& secimin) const { return baglanti_ ? baglanti_->db() : secimin; }

 private:
  std::optional<mvx::db::ScopedDatabase> baglanti_;
  std::optional<mvx::db::UnitOfWork> birim_;
};

QString yaziCumlesi(const QString& donem, const Para& tahakkuk, bool alti, int yil) {
  const QString calismaYili = QString::number(yil);
  return QStringLiteral("Okulumuzda ücretle ders okutan öğretmenlerin ") + donem +
         (alti ? QStringLiteral(" dönemine ait bu cetvele uygun olarak gerçekleştirilen ders ") + QStringLiteral("ücretleri ")
               : QStringLiteral(" döneminde bu cetvele uygun olarak gerçekleştirilen ders ücretleri ")) +
         Genel_Module_1::TutarYaziylaDiyezli(tahakkuk, calismaYili) +
         QStringLiteral(" tahakkuk ettirilmiştir.");
}

// ---- The 18- and 32-kind layouts ----------------------------------------------------------------

class EkDersBordroRaporu : public rpt::Report {
 public:
  EkDersBordroRaporu(EkDersBordroSecimi secim, bool otuzIki)
      : rpt::Report(otuzIki ? QStringLiteral("Ar_EkdersBordrosu_2") : QStringLiteral("Ar_EkdersBordrosu")),
        s_(std::move(secim)), otuzIki_(otuzIki), turSayisi_(otuzIki ? 32 : 18), grupBoyu_(otuzIki ? 7 : 13) {
    Active_Report_Ayar::AR_SetupViewer(*this);
    title = otuzIki ? QStringLiteral("32 Ek Derslik Bordro") : QStringLiteral("18 Ek Derslik Bordro");
    page().paperSize = rpt::A4;
    page().orientation = rpt::Orientation::Landscape;
    // The eighteen kinds' layout is as wide as A4 landscape allows with 5 mm of paper on both
    // sides, so its texts keep the sizes they were given.
    page().margins = {kOnSekizSol, 500, 0, 0};
    printer().paperSize = rpt::A4;
    printer().orientation = rpt::Orientation::Landscape;
    fields().add(kGrupAlani);
    setDataMode(rpt::DataMode::Unbound);
    tasarla();
  }

 protected:
  void reportStart() override {
    okuma_.ac(s_.Db);
    SayfaAyarlariniUygula(*this);
    govdeninAltiniAyarla(*this);
    printer().renderMode = 1;
    printer().printQuality = -2;
    basligiDoldur();
    toplamlar_.clear();
    toplamSaat_ = 0;
    turToplamlari_.clear();
    sira_ = satir_ = grup_ = 0;
    fields()[kGrupAlani].value = QVariant();
  }
  void fetchData(bool& eof) override {
    while (satir_ < int(s_.Kisiler.size())) {
      const BordroKisisi& k = s_.Kisiler[std::size_t(satir_++)];
      if (!k.Secili) continue;
      if (!kisiyiDoldur(k)) continue;
      eof = false;
      return;
    }
    eof = true;
  }
  void reportEnd() override {
    okuma_.kapat();
    Active_Report_Ayar::AR_MarkFinished(*this);
  }
  void toolbarClick(rpt::Tool& t) override {
    Active_Report_Ayar::AR_ToolbarClick(*this, t, Module_Ortak::AyAdiGetir(s_.AktifAy) + QStringLiteral("EkdersBordrosu"));
  }

 private:
  void kutuEkle(const BordroKutusu& k, int baslikUstu, int alanUstu, int satirYuk) {
    rpt::Section& ph = pageHeader();
    const QRect br(k.x, baslikUstu + k.satir * satirYuk, k.genislik, k.yukseklik * satirYuk);
    bordroEtiketi(ph, k.baslikAdi.isEmpty() ? k.alan + QStringLiteral("_B") : k.baslikAdi, br, k.baslik, kOnSekizYazi);
    const QRect ar(k.x, alanUstu + k.satir * satirYuk, k.genislik, k.yukseklik * satirYuk);
    bordroAlani(detail(), k.alan, ar, 6, k.alan.startsWith(QLatin1String("FLD_ADI")) ||
                                                 k.alan == QLatin1String("FLD_GOREV_YERI") ||
                                                 k.alan == QLatin1String("FLD_GOREVI") ||
                                                 k.alan == QLatin1String("FLD_TCKIMLIK_NO")
                                             ? HAlign::Left
                                             : HAlign::Right);
    if (k.alan.startsWith(QLatin1String("FLD_")) && k.alan != QLatin1String("FLD_SIRA") &&
        k.alan != QLatin1String("FLD_ADI_SOYADI") && k.alan != QLatin1String("FLD_GOREV_YERI") &&
        k.alan != QLatin1String("FLD_TCKIMLIK_NO") && k.alan != QLatin1String("FLD_GOREVI") &&
        k.alan != QLatin1String("FLD_MASTER_DOKTORA")) {
      const QString ad = k.alan == QLatin1String("FLD_YILLIK_VERGI_MATRAHI") ? QStringLiteral("FLD_YVERGI_MATRAHIT")
                                                                             : k.alan + QStringLiteral("T");
      if (!otuzIki_) {
        // A group's total is wider than a line's amount: it starts at its column and takes its
        // right neighbour's room too, neighbouring columns alternating between two rows of the
        // footer (a row of each pair under each of the column's three rows).
        const std::size_t i =
            std::size_t(std::find(toplamSutunlari_.begin(), toplamSutunlari_.end(), k.x) - toplamSutunlari_.begin());
        const int genislik = toplamSutunlari_.at(i + 2) - k.x;
        const int gy = groupFooter(0).height / 6;
        rpt::Control& c = bordroAlani(groupFooter(0), ad, {k.x, (2 * k.satir + int(i % 2)) * gy, genislik, gy}, 6);
        c.hAlign = HAlign::Left;
      } else {
        const int gy = groupFooter(0).height / 2;
        bordroAlani(groupFooter(0), ad, {k.x, (k.satir - 4) * gy, k.genislik, k.yukseklik * gy}, 6);
      }
      if (k.toplam) toplamAlanlari_ << k.alan;
    }
  }

  void tasarla() {
    rpt::Section& ph = pageHeader();
    const int W = kOnSekizGenislik;
    ph.height = otuzIki_ ? 2460 : 1860;
    ph.addLabel(QStringLiteral("LblKurumAdi"), {0, 0, 1300, 250}, QStringLiteral("Kurum Adı"), {.size = 8, .bold = true});
    ph.addText(QStringLiteral("TxtOkulAdi"), {1300, 0, 5500, 250}, {.size = 8});
    ph.addLabel(QStringLiteral("LblBaslik"), {5000, 0, 6300, 300}, QStringLiteral("ÇEŞİTLİ ÖDEMELER BORDROSU"),
                {.size = 11, .bold = true, .hAlign = HAlign::Center});
    ph.addLabel(QStringLiteral("LblBaslik2"), {5000, 300, 6300, 260}, QStringLiteral("(EKDERS ÜCRET BORDROSU)"),
                {.size = 9, .bold = true, .hAlign = HAlign::Center});
    ph.addLabel(QStringLiteral("LblSayfa"), {W - 3600, 0, 1000, 250}, QStringLiteral("Sayfa "), {.size = 8, .bold = true});
    rpt::Control& sayfa = ph.addText(QStringLiteral("fldSayfa"), {W - 2600, 0, 2600, 250}, {.size = 8});
    sayfa.summaryType = rpt::SummaryType::PageNumber;
    ph.addLabel(QStringLiteral("lblDonemi"), {W - 3600, 260, 1000, 250}, QStringLiteral("Dönemi"), {.size = 8, .bold = true});
    ph.addText(QStringLiteral("fldDonem"), {W - 2600, 260, 2600, 250}, {.size = 8});

    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
    gh.dataField = kGrupAlani;
    gh.height = 0;
    gh.newPage = rpt::NewPage::Before;  // each group on a page of its own
    gf.height = otuzIki_ ? 990 : 1200;
    detail().height = otuzIki_ ? kOtuzIkiSatiri : kOnSekizSatiri;

    std::vector<BordroKutusu> kutular;
    const auto kutu = [&](const char* bAd, const char* baslik, const char* alan, int x, int g, int satir, int yuk,
                          bool toplam = true) {
      kutular.push_back({QString::fromLatin1(bAd), QString::fromUtf8(baslik), QString::fromLatin1(alan), x, g, satir, yuk,
                         toplam});
    };
    if (!otuzIki_) {
      const int baslikUstu = 900, baslikSatiri = 320;
      // Group titles above the three caption rows.
      const auto grupBasligi = [&](const char* ad, int x, int g, const char* yazi) {
        ph.addLabel(QString::fromLatin1(ad), {x, 600, g, 300}, QString::fromUtf8(yazi),
                    {.size = kOnSekizYazi, .bold = true, .hAlign = HAlign::Center, .wordWrap = true, .framed = true});
      };
      // Columns: number 300, person 2000, six amounts of 600 (the accrual's 650), bases 700
      // (a six-digit yearly base), taxes 820, stamp 650, other deductions 600, totals 650,
      // education 520, hours 520, then the kinds. A line's amounts have five digits; a group's
      // totals take their neighbour's room in the footer. Every caption fits its box at 6 points,
      // "Asg.Dam.İnd" and "Doktora" on a line of their own.
      const int P = 300, A = 2300;
      const auto sx = [&](int i) { return A + i * 600 + (i > 2 ? 50 : 0); };
      const auto sg = [](int i) { return i == 2 ? 650 : 600; };
      grupBasligi("LblSgkDevKatki", sx(1), 600, "SGK Dev. Katkısı");
      grupBasligi("LblSgkDevKesinti", sx(3), 600, "SGK Dev. Kesintisi");
      grupBasligi("LblSgkKisiKesinti", sx(4), 600, "SGK Kişi Kesintisi");
      const int vergi = sx(6), gelir = vergi + 700, damga = gelir + 820, diger = damga + 650, toplamX = diger + 600,
                egitim = toplamX + 650, saat = egitim + 520, turlerX = saat + 520;
      toplamSutunlari_ = {sx(0), sx(1), sx(2), sx(3), sx(4), sx(5), vergi, gelir, damga, diger, toplamX, egitim, saat};
      grupBasligi("LblEkDersBilgileri", turlerX, W - turlerX, kEkDersBilgileri);
      kutu("LblSira", "Sıra No", "FLD_SIRA", 0, P, 0, 3, false);
      // The person: the name, the duty place beside the identity number, the branch on a row of
      // its own as wide as the name.
      kutu("LBL_ADI_SOYADI", "Adı Soyadı", "FLD_ADI_SOYADI", P, A - P, 0, 1, false);
      kutu("LBL_GOREV_YERI", "Görev Yeri", "FLD_GOREV_YERI", P, kGorevYeriGenisligi, 1, 1, false);
      kutu("LblTc", "TC Kimlik No", "FLD_TCKIMLIK_NO", P + kGorevYeriGenisligi, A - P - kGorevYeriGenisligi, 1, 1, false);
      kutu("Label3", "Branşı", "FLD_GOREVI", P, A - P, 2, 1, false);
      kutu("LblUcret", "Ücret Tutarı", "FLD_UCRETI", sx(0), sg(0), 0, 1);
      kutu("LblSgkMatrahi", "SGK Matrahı", "FLD_SGK_MATRAHI", sx(0), sg(0), 1, 1, false);
      kutu("LblSgkGunu", "SGK Günü", "FLD_SGK_GUNU", sx(0), sg(0), 2, 1, false);
      kutu("LblYasDev", "Yaş.Mal Emekli", "FLD_YASLILIK_DEVLET", sx(1), sg(1), 0, 1);
      kutu("LblSagDev", "G.S.S Primi", "FLD_SAGLIK_DEVLET", sx(1), sg(1), 1, 1);
      kutu("LblKisaDev", "Kıs.Vd Sig.Kol", "FLD_KISA_VADELI", sx(1), sg(1), 2, 1);
      kutu("LblIssizDev", "İşsizlik Devlet", "FLD_ISSIZLIK_DEVLET", sx(2), sg(2), 0, 1);
      kutu("LblTahakkuk", "Tahakkuk Tutarı", "FLD_TAHAKKUK_TOPLAMI", sx(2), sg(2), 1, 2);
      kutu("LblYasDev1", "Yaş.Mal Emekli", "FLD_YASLILIK_DEVLET1", sx(3), sg(3), 0, 1);
      kutu("LblSagDev1", "G.S.S Primi", "FLD_SAGLIK_DEVLET1", sx(3), sg(3), 1, 1);
      kutu("LblKisaDev1", "Kıs.Vd Sig.Kol", "FLD_KISA_VADELI1", sx(3), sg(3), 2, 1);
      kutu("LblYasKisi", "Yaş.Mal Emekli", "FLD_YASLILIK_KISI", sx(4), sg(4), 0, 1);
      kutu("LblSagKisi", "G.S.S Primi", "FLD_SAGLIK_KISI", sx(4), sg(4), 1, 2);
      kutu("LblIssizDev1", "İşsizlik Devlet", "FLD_ISSIZLIK_DEVLET1", sx(5), sg(5), 0, 1);
      kutu("LblIssizKisi", "İşsizlik Kişi", "FLD_ISSIZLIK_KISI", sx(5), sg(5), 1, 2);
      kutu("LblOncekiMatrah", "Önceki Ver.Mat", "FLD_YILLIK_VERGI_MATRAHI", vergi, 700, 0, 1, false);
      kutu("LblVergiMatrahi", "Vergi Matrahı", "FLD_VERGI_MATRAHI", vergi, 700, 1, 1);
      kutu("LblVergiIndirimi", "Vergi İndirimi", "FLD_VERGI_INDIRIMI", vergi, 700, 2, 1);
      kutu("LblGelirVergisi", "Gelir Vergisi", "FLD_GELIR_VERGISI", gelir, 820, 0, 1);
      kutu("LBL_ASGARI_DAMGA", "Asg.Dam.İnd", "FLD_AGI", gelir, 820, 1, 1);
      kutu("LBL_ASGARI_VERGI", "Asg.Ver.İnd", "FLD_GELIR_VERGISI_AGI", gelir, 820, 2, 1);
      kutu("LblDamgaMatrahi", "Damga Matrahı", "FLD_DAMGA_MATRAHI", damga, 650, 0, 1);
      kutu("LblDamgaVergisi", "Damga Vergisi", "FLD_DAMGA_VERGISI", damga, 650, 1, 2);
      kutu("LblBes", "BES", "FLD_BES", diger, 600, 0, 1);
      kutu("LblNafaka", "Nafaka", "FLD_NAFAKA", diger, 600, 1, 1);
      kutu("LblIcra", "İcra", "FLD_ICRA", diger, 600, 2, 1);
      kutu("LblKesinti", "Kesinti Toplamı", "FLD_KESINTI_TOPLAMI", toplamX, 650, 0, 1);
      kutu("LblNet", "Net Tutar", "FLD_NET_TUTAR", toplamX, 650, 1, 2);
      kutu("LblMasterDoktora", "Master/ Doktora", "FLD_MASTER_DOKTORA", egitim, 520, 0, 3, false);
      kutu("LblTopSaatB", " Toplam Saat", "lblTopSaat", saat, 520, 0, 3, false);
      for (const BordroKutusu& k : kutular) kutuEkle(k, baslikUstu, 0, baslikSatiri);
      // kutuEkle lays the fields out in rows of the caption height: the detail's rows are 200,
      // the person's four of 150 (the name on two lines over the duty place and the identity
      // number, the branch under them).
      for (const BordroKutusu& k : kutular) {
        rpt::Control& c = ctl(k.alan);
        c.top = k.satir * 200;
        c.height = k.yukseklik * 200;
      }
      // The kinds in three rows of six, as the captions and the lines have three rows: kind i in
      // row (i - 1) / 6, its heading over its rate and its hours side by side; the hours' totals
      // in the same places of the footer.
      const int turG = (W - turlerX) / kTurSutunu, ucretG = turG * 5 / 8;
      turBasligiGenisligi_ = turG;
      for (int i = 1; i <= turSayisi_; ++i) {
        const int x = turlerX + ((i - 1) % kTurSutunu) * turG, satir = (i - 1) / kTurSutunu;
        bordroEtiketi(ph, QStringLiteral("EKD_B_%1").arg(i), {x, baslikUstu + satir * baslikSatiri, turG, baslikSatiri},
                      QString(), kOnSekizYazi);
        bordroAlani(detail(), QStringLiteral("EKD_U_%1").arg(i), {x, satir * 200, ucretG, 200}, kOnSekizYazi);
        bordroAlani(detail(), QStringLiteral("EKD_S_%1").arg(i), {x + ucretG, satir * 200, turG - ucretG, 200},
                    kOnSekizYazi);
        bordroAlani(gf, QStringLiteral("EKD_T_%1").arg(i), {x + ucretG, satir * 400, turG - ucretG, 400}, kOnSekizYazi);
      }
      bordroAlani(gf, QStringLiteral("lblTopSaatT"), {saat, 0, 520, gf.height}, 6);
      gf.addLabel(QStringLiteral("Field104"), {0, 0, A, gf.height}, QStringLiteral("TOPLAM    "),
                  {.size = 8, .bold = true, .hAlign = HAlign::Center, .framed = true});
    } else {
      // The upper band: the person, education, hours and the 32 kinds; the lower band the amounts.
      // Every text at 6 points: a kind's heading has three lines, the person's captions one each.
      const int baslikUstu = 1020, satirYuk = 210, turSatiri = 420, ustBant = 2 * turSatiri, kTurlerX = 3180;
      kutu("LblSira", "Sıra No", "FLD_SIRA", 0, 300, 0, 6, false);
      // The person as in the eighteen kinds' layout: the name on two lines, the duty place beside
      // the identity number, the branch under them; "Doktora" and "Toplam" whole in their columns.
      kutu("LBL_ADI_SOYADI", "Adı Soyadı", "FLD_ADI_SOYADI", 300, 2000, 0, 2, false);
      kutu("LBL_GOREV_YERI", "Görev Yeri", "FLD_GOREV_YERI", 300, kGorevYeriGenisligi, 2, 1, false);
      kutu("LblTc", "TC Kimlik No", "FLD_TCKIMLIK_NO", 300 + kGorevYeriGenisligi, 2000 - kGorevYeriGenisligi, 2, 1, false);
      kutu("Label3", "Branşı", "FLD_GOREVI", 300, 2000, 3, 1, false);
      kutu("LblMasterDoktora", "Master/ Doktora", "FLD_MASTER_DOKTORA", 2300, 520, 0, 4, false);
      // The hours' column as narrow as a four-digit total under its shortened caption, so that
      // the kinds' headings have the room of two words side by side.
      kutu("LblTopSaatB", "Topl. Saat", "lblTopSaat", 2820, 360, 0, 4, false);
      for (const BordroKutusu& k : kutular) kutuEkle(k, baslikUstu, 0, satirYuk);
      // The detail's rows of the upper band stay 150 high; the number's caption spans both bands.
      for (const BordroKutusu& k : kutular) {
        rpt::Control& c = ctl(k.alan);
        c.top = k.satir * 150;
        c.height = k.yukseklik * 150;
      }
      ctl(QStringLiteral("LblSira")).height = ustBant + 600;
      // Over the kinds: the kinds of the "Diğer" column, when there is one.
      ph.addText(QStringLiteral("LblDigerTurler"), {kTurlerX, 660, W - kTurlerX, 300},
                 {.size = 6, .bold = true, .hAlign = HAlign::Left, .wordWrap = true});
      // The kinds in two rows of sixteen: kind i in row (i - 1) / 16, its heading over its rate and
      // its hours side by side, wide enough for a shipped kind's name.
      // The rate ("141,76") beside the hours, whose group total has four digits.
      const int turG = (W - kTurlerX) / 16, ucretG = 460;
      turBasligiGenisligi_ = turG;
      for (int i = 1; i <= turSayisi_; ++i) {
        const int x = kTurlerX + ((i - 1) % 16) * turG, satir = (i - 1) / 16;
        bordroEtiketi(ph, QStringLiteral("EKD_B_%1").arg(i), {x, baslikUstu + satir * turSatiri, turG, turSatiri},
                      QString(), 6);
        bordroAlani(detail(), QStringLiteral("EKD_U_%1").arg(i), {x, satir * 300, ucretG, 300}, 6);
        bordroAlani(detail(), QStringLiteral("EKD_S_%1").arg(i), {x + ucretG, satir * 300, turG - ucretG, 300}, 6);
        bordroAlani(gf, QStringLiteral("EKD_T_%1").arg(i), {x + ucretG, satir * 200, turG - ucretG, 200}, 6);
      }
      kutular.clear();
      const int alt = kOtuzIkiAltBant, g = (W - 300) / 16;
      int x = 300;
      const auto cift = [&](const char* b1, const char* y1, const char* a1, const char* b2, const char* y2, const char* a2,
                            bool t1 = true, bool t2 = true) {
        if (!b2) {
          kutular.push_back({QString::fromLatin1(b1), QString::fromUtf8(y1), QString::fromLatin1(a1), x, g, 4, 2, t1});
        } else {
          kutular.push_back({QString::fromLatin1(b1), QString::fromUtf8(y1), QString::fromLatin1(a1), x, g, 4, 1, t1});
          kutular.push_back({QString::fromLatin1(b2), QString::fromUtf8(y2), QString::fromLatin1(a2), x, g, 5, 1, t2});
        }
        x += g;
      };
      cift("LblUcret", "Ücret Tutarı", "FLD_UCRETI", nullptr, nullptr, nullptr);
      cift("LblSgkMatrahi", "SGK Matrahı", "FLD_SGK_MATRAHI", "LblSgkGunu", "SGK Günü", "FLD_SGK_GUNU", false, false);
      cift("LblYasDev", "Yaş.Mal Emekli", "FLD_YASLILIK_DEVLET", "LblSagDev", "G.S.S Primi", "FLD_SAGLIK_DEVLET");
      cift("LblKisaDev", "Kıs.Vd Sig.Kol", "FLD_KISA_VADELI", "LblIssizDev", "İşsizlik Devlet", "FLD_ISSIZLIK_DEVLET");
      cift("LblTahakkuk", "Tahakkuk Tutarı", "FLD_TAHAKKUK_TOPLAMI", nullptr, nullptr, nullptr);
      cift("LblYasDev1", "Yaş.Mal Emekli", "FLD_YASLILIK_DEVLET1", "LblSagDev1", "G.S.S Primi", "FLD_SAGLIK_DEVLET1");
      cift("LblKisaDev1", "Kıs.Vd Sig.Kol", "FLD_KISA_VADELI1", nullptr, nullptr, nullptr);
      cift("LblYasKisi", "Yaş.Mal Emekli", "FLD_YASLILIK_KISI", "LblSagKisi", "G.S.S Primi", "FLD_SAGLIK_KISI");
      cift("LblIssizDev1", "İşsizlik Devlet", "FLD_ISSIZLIK_DEVLET1", "LblIssizKisi", "İşsizlik Kişi", "FLD_ISSIZLIK_KISI");
      cift("LblOncekiMatrah", "Yıllık Ver.Mat", "FLD_YILLIK_VERGI_MATRAHI", "LblVergiIndirimi", "Vergi İndirimi",
           "FLD_VERGI_INDIRIMI", false, true);
      cift("LblVergiMatrahi", "Vergi Matrahı", "FLD_VERGI_MATRAHI", "LblGelirVergisi", "Gelir Vergisi", "FLD_GELIR_VERGISI");
      cift("LBL_ASGARI_DAMGA", "Asg.Dam.İnd", "FLD_AGI", "LBL_ASGARI_VERGI", "Asg.Ver.İnd", "FLD_GELIR_VERGISI_AGI");
      cift("LblDamgaMatrahi", "Damga Matrahı", "FLD_DAMGA_MATRAHI", "LblDamgaVergisi", "Damga Vergisi", "FLD_DAMGA_VERGISI");
      cift("LblNafaka", "Nafaka", "FLD_NAFAKA", "LblIcra", "İcra", "FLD_ICRA");
      cift("LblBes", "BES", "FLD_BES", "LblKesinti", "Kesinti Toplamı", "FLD_KESINTI_TOPLAMI");
      cift("LblNet", "Net Tutar", "FLD_NET_TUTAR", nullptr, nullptr, nullptr);
      for (BordroKutusu& k : kutular) {
        // Captions of the lower band stand under the upper band's captions; fields under its fields.
        rpt::Section& ph2 = pageHeader();
        const int bs = k.satir - 4;
        bordroEtiketi(ph2, k.baslikAdi, {k.x, baslikUstu + ustBant + bs * 300, k.genislik, k.yukseklik * 300}, k.baslik, 6);
        bordroAlani(detail(), k.alan, {k.x, alt + bs * 200, k.genislik, k.yukseklik * 200}, 6);
        if (!k.baslikAdi.isEmpty()) {
          const QString ad = k.alan == QLatin1String("FLD_YILLIK_VERGI_MATRAHI") ? QStringLiteral("FLD_YVERGI_MATRAHIT")
                                                                                 : k.alan + QStringLiteral("T");
          bordroAlani(gf, ad, {k.x, 400 + bs * 295, k.genislik, k.yukseklik * 295}, 6);
          if (k.toplam) toplamAlanlari_ << k.alan;
        }
      }
      bordroAlani(gf, QStringLiteral("lblTopSaatT"), {2820, 0, 360, 400}, 6);
      gf.addLabel(QStringLiteral("Field104"), {0, 0, 2300, 400}, QStringLiteral("TOPLAM    "),
                  {.size = 8, .bold = true, .hAlign = HAlign::Center, .framed = true});
    }

    // The report footer: the summary boxes, the sentence, the signatures.
    rpt::Section& rf = reportFooter();
    // The captions of the summary boxes take three lines at 6 points.
    const int ozetBasligi = otuzIki_ ? 360 : 450;
    rf.height = 2040 + ozetBasligi - 360;
    const QStringList basliklar{QStringLiteral("Ücret Toplamı"),
                                QStringLiteral("SGK Devlet Katkı Toplamı"),
                                QStringLiteral("İşsizlik Devlet Katkı Toplamı"),
                                QStringLiteral("Tahakkuk Toplamı"),
                                QStringLiteral("SGK Devlet Kesinti Toplamı"),
                                QStringLiteral("SGK Kişi Kesinti Toplamı"),
                                QStringLiteral("SGK Kesinti  Toplamı"),
                                QStringLiteral("İşsizlik Devlet Kesinti Toplamı"),
                                QStringLiteral("İşsizlik Kişi Kesinti Toplamı"),
                                QStringLiteral("İşsizlik Kesinti  Toplamı"),
                                QStringLiteral("Diğer Kesintiler Toplamı"),
                                QStringLiteral("Kesinti Toplamı"),
                                QStringLiteral("Net Tutar  Toplamı")};
    const int g = W / int(basliklar.size()), fark = ozetBasligi - 360;
    for (int i = 0; i < basliklar.size(); ++i) {
      bordroEtiketi(rf, QStringLiteral("LblToplam%1").arg(i + 1), {i * g, 100, g, ozetBasligi}, basliklar[i], 6);
      bordroAlani(rf, ozetAlanlari()[i], {i * g, 460 + fark, g, 230}, 6.5);
    }
    rf.addText(QStringLiteral("FLD_YAZI"), {0, 760 + fark, W, 300}, {.size = 8, .wordWrap = true});
    imzaBloklari(rf, 1100 + fark, 0, W);
    detail().onAfterPrint = [this] { satirdanSonra(); };
  }

  static const QStringList& ozetAlanlari() {
    static const QStringList l{QStringLiteral("FLD_TOPLAM_UCRET"),
                               QStringLiteral("FLD_TOPLAM_SGK_DEVLET"),
                               QStringLiteral("FLD_TOPLAM_ISSIZLIK_DEVLET"),
                               QStringLiteral("FLD_TOPLAM_TAHAKKUK"),
                               QStringLiteral("FLD_TOPLAM_SGK_DEVLET1"),
                               QStringLiteral("FLD_TOPLAM_SGK_KISI"),
                               QStringLiteral("FLD_TOPLAM_SGK"),
                               QStringLiteral("FLD_TOPLAM_ISSIZLIK_DEVLET1"),
                               QStringLiteral("FLD_TOPLAM_ISSIZLIK_KISI"),
                               QStringLiteral("FLD_TOPLAM_ISSIZLIK"),
                               QStringLiteral("FLD_TOPLAM_DIGER_KESINTILER"),
                               QStringLiteral("FLD_TOPLAM_KESINTI"),
                               QStringLiteral("FLD_TOPLAM_NET_TUTAR")};
    return l;
  }

  void basligiDoldur() {
    onaylariYaz(*this, s_.Onaylar);
    ctl(QStringLiteral("TxtOkulAdi")).text = s_.KurumAdi;
    ctl(QStringLiteral("TxtTarih")).text = s_.ListeTarihi.toString(QStringLiteral("dd.MM.yyyy"));
    ctl(QStringLiteral("Label3")).text = s_.BransCiksin ? QStringLiteral("Branşı") : QStringLiteral("Görevi");
    if (EskiDuzenMi(s_.Yil, s_.AktifAy, s_.Kurulum.Ay)) {
      ctl(QStringLiteral("LBL_ASGARI_VERGI")).text = QStringLiteral("AGİ+ G.Vergi");
      ctl(QStringLiteral("LBL_ASGARI_DAMGA")).text = QStringLiteral("AGİ");
    }
    donem_ = BordroDonemMetni(s_.Kurulum, s_.AktifAy);
    ctl(QStringLiteral("fldDonem")).text = donem_;
    const int turlerinSayisi = int(s_.Kurulum.Turler.size());
    const int gosterilen = std::min(turSayisi_, turlerinSayisi);
    // More kinds in use than columns: the last column takes the rest, headed "Diğer", and the
    // kinds it holds are named above the kinds' headings.
    digerTurler_ = turlerinSayisi > turSayisi_;
    QStringList digerAdlari;
    for (int i = turSayisi_; digerTurler_ && i <= turlerinSayisi; ++i)
      digerAdlari << s_.Kurulum.Turler[std::size_t(i - 1)].KisaTanimi.simplified();
    const QString digerler = digerTurler_ ? QStringLiteral("Diğer: ") + digerAdlari.join(QStringLiteral(", ")) : QString();
    if (otuzIki_)
      ctl(QStringLiteral("LblDigerTurler")).text = digerler;
    else  // in the kinds' title
      ctl(QStringLiteral("LblEkDersBilgileri")).text =
          QString::fromUtf8(kEkDersBilgileri) + (digerler.isEmpty() ? QString() : QStringLiteral(" (") + digerler + u')');
    for (int i = 1; i <= turSayisi_; ++i) {
      rpt::Control& b = ctl(QStringLiteral("EKD_B_%1").arg(i));
      const bool var = i <= gosterilen;
      b.text = !var ? QString()
               : digerTurler_ && i == turSayisi_
                   ? QStringLiteral("Diğer")
                   : turBasligi(s_.Kurulum.Turler[std::size_t(i - 1)].KisaTanimi, b.font, turBasligiGenisligi_);
      for (const QString& ad : {QStringLiteral("EKD_B_%1"), QStringLiteral("EKD_U_%1"), QStringLiteral("EKD_S_%1"),
                                QStringLiteral("EKD_T_%1")}) {
        rpt::Control& c = ctl(ad.arg(i));
        c.border.left = c.border.top = c.border.bottom = var;
        c.border.right = var;
      }
    }
    // Without the duty place the name takes its room.
    const bool yer = s_.GorevYeriCiksin;
    for (const char* ad : {"LBL_GOREV_YERI", "FLD_GOREV_YERI"}) ctl(QString::fromLatin1(ad)).visible = yer;
    kisiSatirlari();
  }

  // The person's fields from the top of the line, x from 300 to 2300: the name on two lines,
  // the duty place (when it prints) on two whole rows under it, then the identity number and
  // the branch on a row each (a branch of three words on one line). The line takes the height
  // the person needs; the rows of the amounts and the kinds stay where they are, and the 32
  // kinds' lower band moves down under the person.
  void kisiSatirlari() {
    // The lower band as laid out, before the person's fields move into its rows.
    if (otuzIki_ && altBant_.empty())
      for (int i = 0; i < detail().count(); ++i)
        if (rpt::Control& c = detail().at(i); c.top >= kOtuzIkiAltBant) altBant_.push_back({&c, c.top});
    const bool gy = s_.GorevYeriCiksin;
    const int ek = gy ? kGorevYeriSatiri : 0;
    const int satir = kKisiSatiri;
    const auto yer = [this](const char* ad, const QRect& r, bool sar = false) {
      rpt::Control& c = ctl(QString::fromLatin1(ad));
      c.left = r.left();
      c.top = r.top();
      c.width = r.width();
      c.height = r.height();
      c.wordWrap = sar;
    };
    yer("FLD_ADI_SOYADI", {300, 0, 2000, 2 * satir}, true);
    yer("FLD_GOREV_YERI", {300, 2 * satir, 2000, kGorevYeriSatiri}, true);
    yer("FLD_TCKIMLIK_NO", {300, 2 * satir + ek, 2000, satir});
    yer("FLD_GOREVI", {300, 3 * satir + ek, 2000, satir}, true);
    yer("FLD_SIRA", {0, 0, 300, (otuzIki_ ? 900 : 600) + ek});  // the number's box as tall as the person
    for (const auto& [c, ust] : altBant_) c->top = ust + ek;
    detail().height = (otuzIki_ ? kOtuzIkiSatiri : kOnSekizSatiri) + ek;
  }

  bool kisiyiDoldur(const BordroKisisi& k) {
    EkDersDonemBilgisi kayit = s_.Kurulum;
    const std::optional<EkDersSonucu> r = EKDERS_HESAPLARI_DOLDUR(okuma_.db(s_.Db), kayit, k.No);
    if (!r || r->SaatToplami < 1) return false;
    ++sira_;
    if (sira_ % grupBoyu_ == 0) ++grup_;
    fields()[kGrupAlani].value = grup_ == 0 ? QVariant() : QVariant(grup_);
    satirToplamlari_.clear();
    const auto yaz = [this](const char* ad, const QString& t) { adiyla(ad).text = t; };
    const auto tutar = [&](const char* ad, const Para& p) {
      yaz(ad, tutarYazisi(p));
      satirToplamlari_.insert(QString::fromLatin1(ad), p);
    };
    yaz("FLD_SIRA", QString::number(sira_));
    yaz("FLD_ADI_SOYADI", k.AdSoyad);
    yaz("FLD_GOREV_YERI", s_.GorevYeriCiksin ? k.GorevYeri : QString());
    yaz("FLD_TCKIMLIK_NO", k.TcKimlikNo);
    yaz("FLD_GOREVI", s_.BransCiksin ? k.Bransi : k.Gorevi);
    yaz("FLD_MASTER_DOKTORA", QString());
    tutar("FLD_UCRETI", r->UcretToplami);
    yaz("FLD_SGK_MATRAHI", tutarYazisi(r->SGK_Matrahi));
    yaz("FLD_SGK_GUNU", tutarYazisi(Para(r->SGK_Gunu)));
    tutar("FLD_YASLILIK_DEVLET", r->SGK_YaslilikPrimiDevlet);
    tutar("FLD_SAGLIK_DEVLET", r->SGK_SaglikPrimiDevlet);
    tutar("FLD_KISA_VADELI", r->SGK_KisaVadeliDevlet);
    tutar("FLD_ISSIZLIK_DEVLET", r->SGK_IssizlikDevlet);
    tutar("FLD_TAHAKKUK_TOPLAMI", r->TahakkukToplami);
    tutar("FLD_YASLILIK_DEVLET1", r->SGK_YaslilikPrimiDevlet);
    tutar("FLD_SAGLIK_DEVLET1", r->SGK_SaglikPrimiDevlet);
    tutar("FLD_KISA_VADELI1", r->SGK_KisaVadeliDevlet);
    tutar("FLD_YASLILIK_KISI", r->SGK_YaslilikPrimiKisi);
    tutar("FLD_SAGLIK_KISI", r->SGK_SaglikPrimiKisi);
    tutar("FLD_ISSIZLIK_DEVLET1", r->SGK_IssizlikDevlet);
    tutar("FLD_ISSIZLIK_KISI", r->SGK_IssizlikKisi);
    yaz("FLD_YILLIK_VERGI_MATRAHI", tutarYazisi(r->YillikGelirVergisiMatrahi));
    tutar("FLD_VERGI_MATRAHI", r->GelirVergisiMatrahi[0]);
    tutar("FLD_VERGI_INDIRIMI", r->SakatlikIndirimi + r->OzelSigortaIndirimi);
    tutar("FLD_GELIR_VERGISI", r->GelirVergisi[0]);
    const bool eski = EskiDuzenMi(s_.Yil, s_.AktifAy, s_.Kurulum.Ay);
    // Under the exemption's rules the stamp duty and the income tax the exemption took, as every
    // payroll prints them.
    tutar("FLD_AGI", eski ? r->AsgariGecimIndirimi : r->AsgariDamgaIstisnasi_DV);
    tutar("FLD_GELIR_VERGISI_AGI", eski ? r->GelirVergisi[0] + r->AsgariGecimIndirimi : r->AsgariVergiIstisnasi_GV);
    tutar("FLD_DAMGA_MATRAHI", r->DamgaVergisiMatrahi);
    tutar("FLD_DAMGA_VERGISI", r->DamgaVergisi);
    tutar("FLD_BES", r->BireyselEmeklilikKesintisi);
    tutar("FLD_NAFAKA", r->NafakaKesintisi);
    tutar("FLD_ICRA", r->IcraKesintisi[0]);
    tutar("FLD_KESINTI_TOPLAMI", r->KesintiToplami);
    tutar("FLD_NET_TUTAR", r->NetTutar);
    yaz("lblTopSaat", QString::number(r->SaatToplami));
    satirSaati_ = r->SaatToplami;
    turSaatleri_.assign(std::size_t(turSayisi_), 0);
    for (int i = 1; i <= turSayisi_; ++i) {
      const bool var = i <= int(kayit.Turler.size());
      const EkDersTuru* t = var ? &kayit.Turler[std::size_t(i - 1)] : nullptr;
      if (digerTurler_ && i == turSayisi_) {
        // The rest of the kinds: their hours together, no rate (each has its own).
        int saat = 0;
        for (std::size_t j = std::size_t(i - 1); j < kayit.Turler.size(); ++j) saat += std::max(kayit.Turler[j].SaatToplami, 0);
        turKontrolu(ucretKontrolleri_, u"EKD_U_", i).text.clear();
        turKontrolu(saatKontrolleri_, u"EKD_S_", i).text = saatYazisi(saat);
        turSaatleri_[std::size_t(i - 1)] = saat;
        continue;
      }
      const bool saatli = t && t->SaatToplami > 0;
      turKontrolu(ucretKontrolleri_, u"EKD_U_", i).text = saatli ? t->SaatUcreti.dortBasamakli().toRegionalText(2, false) : QString();
      turKontrolu(saatKontrolleri_, u"EKD_S_", i).text = saatli ? QString::number(t->SaatToplami) : QString();
      turSaatleri_[std::size_t(i - 1)] = saatli ? t->SaatToplami : 0;
    }
    return true;
  }

  void satirdanSonra() {
    for (auto it = satirToplamlari_.begin(); it != satirToplamlari_.end(); ++it) toplamlar_[it.key()] += it.value();
    if (toplamKontrolleriAlanlari_.empty())
      for (const QString& a : toplamAlanlari_)
        toplamKontrolleriAlanlari_.push_back(&ctl(a == QLatin1String("FLD_YILLIK_VERGI_MATRAHI")
                                                      ? QStringLiteral("FLD_YVERGI_MATRAHIT")
                                                      : a + QStringLiteral("T")));
    for (qsizetype i = 0; i < toplamAlanlari_.size(); ++i)
      toplamKontrolleriAlanlari_[std::size_t(i)]->text = tutarYazisi(toplamlar_.value(toplamAlanlari_[i]));
    toplamSaat_ += satirSaati_;
    ctl(QStringLiteral("lblTopSaatT")).text = saatYazisi(toplamSaat_);
    turToplamlari_.resize(std::size_t(turSayisi_), 0);
    for (int i = 0; i < turSayisi_; ++i) {
      turToplamlari_[std::size_t(i)] += turSaatleri_[std::size_t(i)];
      turKontrolu(toplamKontrolleri_, u"EKD_T_", i + 1).text = saatYazisi(turToplamlari_[std::size_t(i)]);
    }
    const auto t = [this](const char* a) { return toplamlar_.value(QString::fromLatin1(a)); };
    const Para sgkDevlet = t("FLD_YASLILIK_DEVLET") + t("FLD_SAGLIK_DEVLET") + t("FLD_KISA_VADELI");
    const Para sgkKisi = t("FLD_YASLILIK_KISI") + t("FLD_SAGLIK_KISI");
    const Para degerler[] = {t("FLD_UCRETI"),
                             sgkDevlet,
                             t("FLD_ISSIZLIK_DEVLET"),
                             t("FLD_TAHAKKUK_TOPLAMI"),
                             sgkDevlet,
                             sgkKisi,
                             sgkDevlet + sgkKisi,
                             t("FLD_ISSIZLIK_DEVLET"),
                             t("FLD_ISSIZLIK_KISI"),
                             t("FLD_ISSIZLIK_DEVLET") + t("FLD_ISSIZLIK_KISI"),
                             t("FLD_GELIR_VERGISI") + t("FLD_DAMGA_VERGISI") + t("FLD_BES") + t("FLD_NAFAKA") + t("FLD_ICRA"),
                             t("FLD_KESINTI_TOPLAMI"),
                             t("FLD_NET_TUTAR")};
    for (int i = 0; i < ozetAlanlari().size(); ++i) ctl(ozetAlanlari()[i]).text = tutarYazisi(degerler[i]);
    ctl(QStringLiteral("FLD_YAZI")).text = yaziCumlesi(donem_, t("FLD_TAHAKKUK_TOPLAMI"), false, s_.Yil);
  }

  // A control named by a text that lives as long as the program (a literal), found once.
  rpt::Control& adiyla(const char* ad) {
    rpt::Control*& c = adlar_[ad];
    if (!c) c = &ctl(QString::fromLatin1(ad));
    return *c;
  }

  // The control of kind `i` (from 1) of a column ("EKD_U_" and the number), found by its name
  // once per report: every person's line fills them all.
  rpt::Control& turKontrolu(std::vector<rpt::Control*>& kontroller, QStringView onEk, int i) {
    if (kontroller.empty())
      for (int n = 1; n <= turSayisi_; ++n) kontroller.push_back(&ctl(onEk.toString() + QString::number(n)));
    return *kontroller[std::size_t(i - 1)];
  }

  static constexpr int kTurSutunu = 6;  // kinds side by side in a row of the eighteen kinds' layout
  // A line's height without the duty place; where the 32 kinds' lower band (the amounts) starts.
  static constexpr int kOnSekizSatiri = 600, kOtuzIkiSatiri = 1005, kOtuzIkiAltBant = 600;

  EkDersBordroSecimi s_;
  OkumaBirimi okuma_;
  bool otuzIki_;
  int turSayisi_, grupBoyu_;
  int turBasligiGenisligi_ = 0;  // a kind's heading box in the eighteen kinds' layout
  // The eighteen kinds' layout: the left edges of the columns with totals, then the right edge of
  // the last and of the column after it (a total spans its column and the next).
  std::vector<int> toplamSutunlari_;
  bool digerTurler_ = false;     // the last column holds the kinds that have no column of their own
  int sira_ = 0, satir_ = 0, grup_ = 0;
  QString donem_;
  QStringList toplamAlanlari_;
  std::vector<rpt::Control*> ucretKontrolleri_, saatKontrolleri_, toplamKontrolleri_;
  std::vector<rpt::Control*> toplamKontrolleriAlanlari_;  // the total of each of toplamAlanlari_
  std::unordered_map<const char*, rpt::Control*> adlar_;
  std::vector<std::pair<rpt::Control*, int>> altBant_;  // the 32 kinds' lower band, with its top as laid out
  QHash<QString, Para> toplamlar_, satirToplamlari_;
  int satirSaati_ = 0, toplamSaat_ = 0;
  std::vector<int> turSaatleri_, turToplamlari_;
};

// ---- The six-kind layouts -------------------------------------------------------------------------

// A rate as the six-kind layouts show it: "##0.00##".
QString oranYazisi(const Para& p) {
  QString t = p.toRegionalText(4, false);
  while (t.endsWith(u'0') && t.indexOf(u',') >= 0 && t.size() - t.indexOf(u',') > 3) t.chop(1);
  return t;
}
QString oranYazisi(const TamTutar& ucret) { return oranYazisi(ucret.dortBasamakli()); }

// The six-kind layouts' captions: two rows of three lines at 6 points under the page's top part.
constexpr int kAltiBaslikUstu = 2055, kAltiBaslikSatiri = 420;
// The six kinds' layout: laid out in the printable room of A4 landscape (16838 less 300 twips each
// side, less half of the frames' rules), so no text of it is scaled under 6 points.
constexpr int kAltiSol = 310, kAltiGenislik = 16218;

// How a six-kind box adds up in the group footer.
enum class AltiToplam { Yok, Tutar, Duz, Bos };

struct AltiKutu {
  QString baslikAdi, baslik, alan;
  AltiToplam toplam = AltiToplam::Tutar;
};

class AltiEkDersBordrosu : public rpt::Report {
 public:
  AltiEkDersBordrosu(EkDersBordroSecimi secim, bool ucretli)
      : rpt::Report(ucretli ? QStringLiteral("Ar_EkdersBordrosu_6Ekders_2") : QStringLiteral("Ar_EkdersBordrosu_6Ekders")),
        s_(std::move(secim)), ucretli_(ucretli) {
    Active_Report_Ayar::AR_SetupViewer(*this);
    title = ucretli ? QStringLiteral("6 Ek Derslik Bordro (Ücretler Dahil)") : QStringLiteral("6 Ek Derslik Bordro");
    page().paperSize = rpt::A4;
    page().orientation = rpt::Orientation::Landscape;
    // Laid out in the printable room itself, so its texts keep their sizes.
    page().margins = {kAltiSol, 500, 0, 0};
    printer().paperSize = rpt::A4;
    printer().orientation = rpt::Orientation::Landscape;
    printer().renderMode = 1;
    printer().printQuality = -2;
    fields().add(kGrupAlani);
    setDataMode(rpt::DataMode::Unbound);
    tasarla();
  }

 protected:
  void reportStart() override {
    okuma_.ac(s_.Db);
    govdeninAltiniAyarla(*this);
    toplamlar_.clear();
    duzToplamlar_.clear();
    sira_ = satir_ = grup_ = teslim_ = 0;
    raporAyi_ = s_.AktifAy;
    basligiDoldur();
  }
  void fetchData(bool& eof) override {
    while (satir_ < int(s_.Kisiler.size())) {
      const BordroKisisi& k = s_.Kisiler[std::size_t(satir_++)];
      if (!k.Secili || !kisiyiDoldur(k)) continue;
      eof = false;
      return;
    }
    eof = true;
  }
  void reportEnd() override {
    okuma_.kapat();
    Active_Report_Ayar::AR_MarkFinished(*this);
  }
  void toolbarClick(rpt::Tool& t) override {
    Active_Report_Ayar::AR_ToolbarClick(*this, t, Module_Ortak::AyAdiGetir(raporAyi_) +
                                                      (ucretli_ ? QStringLiteral("EkdersBordrosu6Ucretli")
                                                                : QStringLiteral("EkdersBordrosu6")));
  }

 private:
  void sutun(int& x, int g, const std::vector<AltiKutu>& ustAlt) {
    rpt::Section& ph = pageHeader();
    const int baslikUstu = kAltiBaslikUstu, satirB = kAltiBaslikSatiri;
    const int satirD = 172;
    const bool tek = ustAlt.size() == 1;
    for (std::size_t i = 0; i < ustAlt.size(); ++i) {
      const AltiKutu& k = ustAlt[i];
      const int y = tek ? 0 : int(i);
      const int h = tek ? 2 : 1;
      bordroEtiketi(ph, k.baslikAdi, {x, baslikUstu + y * satirB, g, h * satirB}, k.baslik, 6);
      if (!k.alan.isEmpty()) {
        const bool metin = k.toplam == AltiToplam::Yok && k.alan != QLatin1String("FLD_SIRA") &&
                           k.alan != QLatin1String("FLD_MASTER_DOKTORA");
        bordroAlani(detail(), k.alan, {x, y * satirD, g, h * satirD}, 6, metin ? HAlign::Left : HAlign::Right);
        if (k.toplam != AltiToplam::Yok) {
          toplamKutulari_.push_back({k.alan + QStringLiteral("_TOP"), int(sutunlar_.size()), y});
          alanlar_.push_back({k.alan, k.toplam});
        }
      }
    }
    sutunlar_.push_back({x, g});
    x += g;
  }

  // The group's totals: wider than a line's amounts, each starts at its column and takes the
  // next column's room too, neighbouring columns alternating between two rows of the footer (a
  // pair of rows under each of the line's two rows); the last column keeps its own width.
  void toplamlariYerlestir() {
    rpt::Section& gf = groupFooter(0);
    const int h = gf.height / 4;
    for (const ToplamKutusu& t : toplamKutulari_) {
      const auto [x, g] = sutunlar_[std::size_t(t.sutun)];
      const int genislik = std::size_t(t.sutun + 1) < sutunlar_.size() ? g + sutunlar_[std::size_t(t.sutun + 1)].second : g;
      bordroAlani(gf, t.ad, {x, (2 * t.satir + t.sutun % 2) * h, genislik, h}, 6,
                  genislik > g ? HAlign::Left : HAlign::Right);
    }
  }

  void tasarla() {
    rpt::Section& ph = pageHeader();
    ph.height = kAltiBaslikUstu + 2 * kAltiBaslikSatiri;
    detail().height = 345;
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
    gh.dataField = kGrupAlani;
    gh.height = 0;
    gh.newPage = rpt::NewPage::Before;
    gf.height = 690;
    pageFooter().visible = false;
    // The rate table of the kinds.
    ph.addLabel(QStringLiteral("LblUcretler"), {0, 0, 1500, 250}, QStringLiteral("Ücretler"),
                {.size = 6, .bold = true, .hAlign = HAlign::Center, .framed = true});
    const char* const duzeyler[3] = {"Normal", "Master", "Doktora"};
    const char harfler[3] = {'N', 'M', 'D'};
    for (int d = 0; d < 3; ++d)
      ph.addLabel(QStringLiteral("LblDuzey%1").arg(d + 1), {1500 + d * 700, 0, 700, 250}, QString::fromLatin1(duzeyler[d]),
                  {.size = 6, .bold = true, .hAlign = HAlign::Center, .framed = true});
    for (int j = 1; j <= 6; ++j) {
      ph.addText(QStringLiteral("LblUcretSatiri%1").arg(j), {0, 250 * j, 1500, 250}, {.size = 6, .framed = true});
      for (int d = 0; d < 3; ++d)
        ph.addText(QStringLiteral("fldEkdersUcreti%1%2").arg(j).arg(QLatin1Char(harfler[d])),
                   {1500 + d * 700, 250 * j, 700, 250}, {.size = 6, .hAlign = HAlign::Right, .framed = true});
    }
    // Under the title, between the rate table and the page block: the kinds of the "Diğer"
    // column with their rates, when there is one.
    ph.addText(QStringLiteral("LblDigerTurler"), {3700, 1000, kAltiGenislik - 4400 - 3700, 700},
               {.size = 6, .wordWrap = true});
    ph.addLabel(QStringLiteral("LblSicil"), {0, 1800, 1500, 220}, QStringLiteral(" İşyeri Sicil No"), {.size = 6, .bold = true});
    ph.addText(QStringLiteral("FldSicilNo"), {1500, 1800, 3500, 220}, {.size = 6});
    ph.addLabel(QStringLiteral("LblBaslik"), {5500, 200, 5500, 300}, QStringLiteral("ÇEŞİTLİ ÖDEMELER BORDROSU"),
                {.size = 11, .bold = true, .hAlign = HAlign::Center});
    ph.addLabel(QStringLiteral("LblBaslik2"), {5500, 500, 5500, 260}, QStringLiteral("(EKDERS ÜCRET BORDROSU)"),
                {.size = 9, .bold = true, .hAlign = HAlign::Center});
    const int sag = kAltiGenislik - 4000;
    ph.addLabel(QStringLiteral("LblSayfa"), {sag, 200, 1400, 250}, QStringLiteral("Sayfa "), {.size = 8, .bold = true});
    ph.addText(QStringLiteral("fldSayfa"), {sag + 1400, 200, 2600, 250}, {.size = 8}).summaryType = rpt::SummaryType::PageNumber;
    ph.addLabel(QStringLiteral("lblDonemi"), {sag - 400, 460, 1800, 250}, QStringLiteral("Ait olduğu Dönem"), {.size = 8, .bold = true});
    ph.addText(QStringLiteral("fldDonem"), {sag + 1400, 460, 2600, 250}, {.size = 8});
    ph.addLabel(QStringLiteral("LblDairesi"), {sag, 720, 1400, 250}, QStringLiteral("Dairesi "), {.size = 8, .bold = true});
    ph.addText(QStringLiteral("TxtOkulAdi"), {sag + 1400, 720, 2600, 500}, {.size = 8, .wordWrap = true});

    int x = 0;
    const auto k = [](const char* b, const char* y, const char* a, AltiToplam t = AltiToplam::Tutar) {
      return AltiKutu{QString::fromLatin1(b), QString::fromUtf8(y), QString::fromLatin1(a), t};
    };
    // A three-digit number; a name of two lines across the name's and the identity number's
    // columns, a three-word branch on two lines; an identity number. The pay's layout gives its
    // kinds' pay captions the room of a 12-letter kind ("Belleticilik") from the name's column.
    sutun(x, 300, {k("LblSira", "Sıra", "FLD_SIRA", AltiToplam::Yok)});
    sutun(x, ucretli_ ? 1070 : 1250, {k("LBL_ADI_SOYADI", "ADI SOYADI", "FLD_ADI_SOYADI", AltiToplam::Yok),
                    k("LBL_GOREV_YERI", "GÖREV YERİ", "FLD_GOREV_YERI", AltiToplam::Yok)});
    sutun(x, 800, {k("LblTc", "T.C. Kimlik No", "FLD_TCKimlikNo", AltiToplam::Yok),
                    k("Label3", "Branşı", "FLD_GOREVI", AltiToplam::Yok)});
    // Wide enough for "Doktora" and its two-line heading.
    sutun(x, 520, {k("LblMasterDoktora", "Master/ Doktora", "FLD_MASTER_DOKTORA", AltiToplam::Yok)});
    // The kinds: 1..3 on the top row, 4..6 on the bottom one, rate and hours side by side.
    // A rate of four decimals ("141,7578") and two digits of hours at 6 points; the pay's layout
    // gives the kinds' pay the room of their thousands points from the hours.
    const int turG = ucretli_ ? 750 : 770, ucretG = 565;
    for (int i = 1; i <= 6; ++i) {
      const int kx = x + ((i - 1) % 3) * turG;
      const int y = (i - 1) / 3;
      bordroEtiketi(ph, QStringLiteral("lblEkDersAdi%1").arg(i),
                    {kx, kAltiBaslikUstu + y * kAltiBaslikSatiri, turG, kAltiBaslikSatiri}, QString(), 6);
      bordroAlani(detail(), QStringLiteral("Fld_SaatUcreti%1").arg(i), {kx, y * 172, ucretG, 172}, 6);
      bordroAlani(detail(), QStringLiteral("Fld_Saati%1").arg(i), {kx + ucretG, y * 172, turG - ucretG, 172}, 6);
      // The footer has no rate: the kind's hours of the group (four digits) take its whole box.
      bordroAlani(gf, QStringLiteral("Fld_TopSaati%1").arg(i), {kx, y * 345, turG, 345}, 6);
    }
    for (int i = 0; i < 3; ++i) sutunlar_.push_back({x + i * turG, turG});
    x += 3 * turG;
    sutun(x, 340, {k("LblTopSaat", "Topl. Saat", "FLD_TOPLAM_SAAT", AltiToplam::Duz),
                   k("LblSskGun", "SSK Gün", "FLD_SSK_GUN", AltiToplam::Duz)});
    if (ucretli_) {
      // A kind's pay of a line: five digits with their thousands point; the group's pay takes the
      // next column's room too. Its caption, the kind's name, holds 12 letters in bold at 6 points.
      const int ucretG = 660;
      for (int i = 1; i <= 6; ++i) {
        const int kx = x + ((i - 1) % 3) * ucretG;
        const int y = (i - 1) / 3;
        bordroEtiketi(ph, QStringLiteral("lblEkDersAdi_%1").arg(i),
                      {kx, kAltiBaslikUstu + y * kAltiBaslikSatiri, ucretG, kAltiBaslikSatiri}, QString(), 6);
        bordroAlani(detail(), QStringLiteral("Fld_Ucret%1").arg(i), {kx, y * 172, ucretG, 172}, 6);
        toplamKutulari_.push_back({QStringLiteral("Fld_TopUcret%1").arg(i), int(sutunlar_.size()) + (i - 1) % 3, y});
      }
      for (int i = 0; i < 3; ++i) sutunlar_.push_back({x + i * ucretG, ucretG});
      x += 3 * ucretG;
      sutun(x, 600, {k("LblAylik", "Toplam Ücret", "FLD_UCRET"), k("LblAylikDyk", "Toplam Ücret DYK", "FLD_UCRET_DYK")});
    } else {
      sutun(x, 600, {k("LblAylik", "Aylık Tutar", "FLD_UCRET"), k("LblAylikDyk", "Aylık Tutar DYK", "FLD_UCRET_DYK")});
    }
    ph.addLabel(QStringLiteral("LblSgkDevletKatki"), {x, kAltiBaslikUstu - 350, 1200, 350}, QStringLiteral("SGK Devlet Katkıları"),
                {.size = 6, .bold = true, .hAlign = HAlign::Center, .wordWrap = true, .framed = true});
    sutun(x, 600, {k("LblYasDev", "Yaş.Mal Emekli", "FLD_YASLILIK_DEVLET"), k("LblSagDev", "G.S.S Primi", "FLD_SAGLIK_DEVLET")});
    sutun(x, 600, {k("LblKisaDev", "Kıs.Vd Sig.Kol", "FLD_KISA_VADELI"), k("LblIssizDev", "İşsizlik", "FLD_ISSIZLIK_DEVLET")});
    if (ucretli_) {
      sutun(x, 650, {k("LblSgkMatrahi", "SGK Matrahı", "FLD_SGK_MATRAHI"),
                     k("LblTahakkuk", "Tahakkuk Tutarı", "FLD_TAHAKKUK")});
    } else {
      sutun(x, 650, {k("LblTahakkuk", "Tahakkuk Tutarı", "FLD_TAHAKKUK")});
      sutun(x, 650, {k("LblSgkMatrahi", "SGK Matrahı", "FLD_SGK_MATRAHI")});
    }
    ph.addLabel(QStringLiteral("LblSgkDevletKesinti"), {x, kAltiBaslikUstu - 350, 1200, 350}, QStringLiteral("SGK Devlet Kesintileri"),
                {.size = 6, .bold = true, .hAlign = HAlign::Center, .wordWrap = true, .framed = true});
    sutun(x, 600, {k("LblYasDev1", "Yaş.Mal Emekli", "FLD_YASLILIK_DEVLET1"), k("LblSagDev1", "G.S.S Primi", "FLD_SAGLIK_DEVLET1")});
    sutun(x, 600, {k("LblKisaDev1", "Kıs.Vd. Sig.Kol", "FLD_KISA_VADELI1"), k("LblIssizDev1", "İşsizlik", "FLD_ISSIZLIK_DEVLET1")});
    ph.addLabel(QStringLiteral("LblSgkKisiKesinti"), {x, kAltiBaslikUstu - 350, 1150, 350}, QStringLiteral("SGK Kişi Kesintileri"),
                {.size = 6, .bold = true, .hAlign = HAlign::Center, .wordWrap = true, .framed = true});
    sutun(x, 600, {k("LblYasKisi", "Yaş.Mal Emekli", "FLD_YASLILIK_KISI"), k("LblSagKisi", "G.S.S Primi", "FLD_SAGLIK_KISI")});
    sutun(x, 483, {k("LblIssizKisi", "İşsizlik", "FLD_ISSIZLIK_KISI")});
    sutun(x, 665, {k("LblYillik", ucretli_ ? "Yıllık Vergi Matrahı" : "Yıllık Vergi Mat", "FLD_YILLIK_VERGI_MATRAHI", AltiToplam::Bos),
                   k("LblYillikAsg", ucretli_ ? "Yıllık Asg.Ver. Mat" : "Yıllık Asg. Ver.İnd. Mat.", "FLD_KES_VERGI_MATRAHI",
                     AltiToplam::Bos)});
    sutun(x, 600, {k("LBL_ASGARI_DAMGA", "Asgari Damga İnd", "FLD_ASGARI_DAMGA"),
                   k("LBL_ASGARI_VERGI", "Asgari Vergi İnd", "FLD_ASGARI_VERGI")});
    sutun(x, 600, {k("LblVergiMatrahi", "Vergi Matrahı", "FLD_VERGI_MATRAHI", AltiToplam::Bos),
                   k("LblVergiIndTop", "Vergi İnd.Top", "FLD_VERGI_IND_TOP")});
    if (!ucretli_)
      sutun(x, 650, {k("LblDamgaMatrahi", "Damga Matrahı", "FLD_DAMGA_MATRAHI"),
                     k("LblKesDamgaMatrahi", "Asgari Damga İnd. Mat", "FLD_KES_DAMGA_MATRAHI")});
    sutun(x, 550, {k("LblDamga", "Damga Vergisi", "FLD_DAMGA_VERGISI"), k("LblGelir", "Gelir Vergisi", "FLD_GELIR_VERGISI")});
    sutun(x, 550, {k("LblNafaka", "Nafaka", "FLD_NAFAKA"), k("LblBes", "BES", "fldBES")});
    sutun(x, 550, {k("LblIcra", "İcra Kesinisi", "FldIcra"), k("LblSendika", "Sendika Aidatı", "fldSendika", AltiToplam::Bos)});
    // The last column of the pay's layout holds a six-digit net of the group in its own width.
    sutun(x, ucretli_ ? 700 : 650, {k("LblKesinti", "Kesinti Toplamı", "FLD_KESINTI"), k("LblNet", "Net Tutar", "FLD_NET")});
    if (!ucretli_) sutun(x, 340, {k("LblImza", "İmza", "", AltiToplam::Yok)});
    toplamlariYerlestir();
    genislik_ = x;
    gf.addLabel(QStringLiteral("LblGrupToplam"), {0, 0, 2700, gf.height}, QStringLiteral("TOPLAM"),
                {.size = 8, .bold = true, .hAlign = HAlign::Center, .framed = true});

    rpt::Section& rf = reportFooter();
    rf.height = 1800;
    rf.addLabel(QStringLiteral("LblRaporToplam"), {0, 0, 3000, 250}, QStringLiteral("Toplam"),
                {.size = 8, .bold = true, .hAlign = HAlign::Center, .framed = true});
    const char* const ozet[][2] = {{"LblTopTahakkuk", "Tahakkuk"}, {"LblTopKesinti", "Kesinti"}, {"LblTopNet", "Net Tutar"},
                                   {"LblTopSgk", "Toplam SGK primi"}, {"LblTopIssizlik", "Toplam İşsizlik primi"},
                                   {"LblTopSgkIssizlik", "Toplam SGK+İşsizlik"}};
    const char* const ozetAlanlari[] = {"FLD_RAPOR_TAHAKKUK", "FLD_RAPOR_KESINTI", "FLD_RAPOR_NET",
                                        "FLD_TOP_SGK",        "FLD_TOP_ISSIZLIK",  "FLD_TOP_SGK_ISSIZLIK"};
    for (int i = 0; i < 6; ++i) {
      bordroEtiketi(rf, QString::fromLatin1(ozet[i][0]), {3000 + i * 1500, 0, 1500, 250}, QString::fromUtf8(ozet[i][1]), 6);
      bordroAlani(rf, QString::fromLatin1(ozetAlanlari[i]), {3000 + i * 1500, 250, 1500, 230}, 6.5);
    }
    rf.addText(QStringLiteral("FLD_YAZI"), {0, 520, kAltiGenislik, 300}, {.size = 8, .wordWrap = true});
    imzaBloklari(rf, 830, 0, kAltiGenislik);
    detail().onAfterPrint = [this] { satirdanSonra(); };
  }

  void basligiDoldur() {
    onaylariYaz(*this, s_.Onaylar);
    ctl(QStringLiteral("TxtOkulAdi")).text = s_.KurumAdi;
    ctl(QStringLiteral("TxtTarih")).text = s_.ListeTarihi.toString(QStringLiteral("dd.MM.yyyy"));
    ctl(QStringLiteral("Label3")).text = s_.BransCiksin ? QStringLiteral("Branşı") : QStringLiteral("Görevi");
    ctl(QStringLiteral("FldSicilNo")).text = s_.IsyeriSicilNo;
    eski_ = EskiDuzenMi(s_.Yil, s_.AktifAy, s_.Kurulum.Ay);
    if (eski_) {
      ctl(QStringLiteral("LBL_ASGARI_VERGI")).text = QStringLiteral("AGİ+ G.Vergi");
      ctl(QStringLiteral("LBL_ASGARI_DAMGA")).text = QStringLiteral("Asgari Geçim İndirimi");
    }
    donem_ = BordroDonemMetni(s_.Kurulum, s_.AktifAy);
    ctl(QStringLiteral("fldDonem")).text = donem_;
    // The captions and the rate table, computed on a copy of the month's kinds at the coefficient
    // the printed persons were paid by (kept on their rows); a kind paid by the points is left out
    // when they keep none or differ, and the table says why.
    EkDersDonemBilgisi kopya = s_.Kurulum;
    QList<qint32> basilanlar;
    for (const BordroKisisi& k : s_.Kisiler)
      if (k.Secili) basilanlar << k.No;
    QString katsayiAciklamasi;
    const std::optional<double> katsayi =
        OdenenMaasKatsayisi(okuma_.db(s_.Db), kopya.Ay, basilanlar, &katsayiAciklamasi);
    const auto ucret = [&katsayi](const EkDersTuru& t, const QString& o) -> QString {
      if (t.Tipi != QLatin1String("T") && !katsayi) return {};
      return oranYazisi(SaatUcreti(t, katsayi.value_or(0), o));
    };
    const char harfler[3] = {'N', 'M', 'D'};
    const QString ogrenim[3] = {QString(), QStringLiteral("M"), QStringLiteral("D")};
    // More than six kinds in use: the sixth column takes the rest, headed "Diğer", and they are
    // named under the title, each with its hourly rates (normal, master, doctorate), which the
    // rate table cannot give for the column.
    digerTurler_ = kopya.Turler.size() > 6;
    QStringList digerAdlari;
    for (std::size_t j = 5; digerTurler_ && j < kopya.Turler.size(); ++j) {
      QStringList oranlar;
      for (const QString& o : ogrenim) oranlar << ucret(kopya.Turler[j], o);
      // One rate where the three levels are paid alike.
      if (oranlar.count(oranlar.front()) == oranlar.size()) oranlar = {oranlar.front()};
      digerAdlari << kopya.Turler[j].KisaTanimi.simplified() + u' ' + oranlar.join(u'/');
    }
    QStringList notlar;
    if (digerTurler_)
      notlar << QStringLiteral("Diğer (saat ücreti; düzeye göre farklıysa Normal/Master/Doktora): ") +
                    digerAdlari.join(QStringLiteral("; "));
    if (!katsayiAciklamasi.isEmpty()) notlar << katsayiAciklamasi;
    ctl(QStringLiteral("LblDigerTurler")).text = notlar.join(u'\n');
    for (int j = 1; j <= 6; ++j) {
      const bool var = j <= int(kopya.Turler.size());
      const bool diger = digerTurler_ && j == 6;
      const QString ad = diger ? QStringLiteral("Diğer") : var ? kopya.Turler[std::size_t(j - 1)].KisaTanimi : QString();
      // A name run together breaks after a dot rather than print past its heading.
      for (const QString& onEk : {QStringLiteral("lblEkDersAdi%1"), QStringLiteral("lblEkDersAdi_%1")}) {
        if (onEk.contains(u'_') && !ucretli_) continue;
        rpt::Control& baslik = ctl(onEk.arg(j));
        baslik.text = turBasligi(ad, baslik.font, baslik.width);
      }
      ctl(QStringLiteral("LblUcretSatiri%1").arg(j)).text = ad;
      for (int d = 0; d < 3; ++d)
        ctl(QStringLiteral("fldEkdersUcreti%1%2").arg(j).arg(QLatin1Char(harfler[d]))).text =
            var && !diger ? ucret(kopya.Turler[std::size_t(j - 1)], ogrenim[d]) : QString();
    }
    const bool yer = s_.GorevYeriCiksin;
    ctl(QStringLiteral("LBL_GOREV_YERI")).visible = yer;
    ctl(QStringLiteral("FLD_GOREV_YERI")).visible = yer;
    kisiSatirlari(yer);
  }

  // The person's texts in the line, each on the lines it needs at 6 points: the name on two
  // lines across the name's and the identity number's columns, under it the branch on two lines
  // of the name's column beside the identity number, and the duty place, when it prints, on two
  // lines under them across both columns and the degree's (empty under the amounts' rows), so a
  // school's name of 40 capitals holds. The line is as tall as the person; the amounts keep
  // their two rows at its top.
  void kisiSatirlari(bool yer) {
    const auto [adX, adG] = sutunlar_[1];
    const auto [tcX, tcG] = sutunlar_[2];
    const auto koy = [this](const char* ad, const QRect& r) {
      rpt::Control& c = ctl(QString::fromLatin1(ad));
      c.left = r.left();
      c.top = r.top();
      c.width = r.width();
      c.height = r.height();
      c.wordWrap = true;
    };
    const int iki = 2 * 150;  // two lines at 6 points
    koy("FLD_ADI_SOYADI", {adX, 0, adG + tcG, iki});
    koy("FLD_GOREVI", {adX, iki, adG, iki});
    koy("FLD_TCKimlikNo", {tcX, iki, tcG, 172});
    const auto [mdX, mdG] = sutunlar_[3];
    koy("FLD_GOREV_YERI", {adX, 2 * iki, mdX + mdG - adX, iki});
    detail().height = yer ? 3 * iki : 2 * iki;
    ctl(QStringLiteral("FLD_SIRA")).height = detail().height;  // the number's box as tall as the person
    // The captions in the same order: the name's (beside the duty place's, when it prints) over
    // the branch's and the identity number's.
    const auto baslik = [this](const char* ad, int x, int satir, int g) {
      rpt::Control& c = ctl(QString::fromLatin1(ad));
      c.left = x;
      c.top = kAltiBaslikUstu + satir * kAltiBaslikSatiri;
      c.width = g;
      c.height = kAltiBaslikSatiri;
      c.wordWrap = true;
    };
    baslik("LBL_ADI_SOYADI", adX, 0, yer ? adG : adG + tcG);
    baslik("LBL_GOREV_YERI", tcX, 0, tcG);
    baslik("Label3", adX, 1, adG);
    baslik("LblTc", tcX, 1, tcG);
  }

  bool kisiyiDoldur(const BordroKisisi& k) {
    EkDersDonemBilgisi kayit = s_.Kurulum;
    const std::optional<EkDersSonucu> r = EKDERS_HESAPLARI_DOLDUR(okuma_.db(s_.Db), kayit, k.No);
    if (!r || r->SaatToplami < 1) return false;
    ++sira_;
    fields()[kGrupAlani].value = grup_;
    satir_t_.clear();
    satir_d_.clear();
    const auto yaz = [this](const QString& ad, const QString& t) { ctl(ad).text = t; };
    const auto tutar = [&](const char* ad, const Para& p) {
      yaz(QString::fromLatin1(ad), MGenel::FormatAmount(QVariant::fromValue(p)));
      satir_t_.insert(QString::fromLatin1(ad), p);
    };
    yaz(QStringLiteral("FLD_SIRA"), QString::number(sira_));
    yaz(QStringLiteral("FLD_ADI_SOYADI"), k.AdSoyad);
    yaz(QStringLiteral("FLD_GOREV_YERI"), s_.GorevYeriCiksin ? k.GorevYeri : QString());
    yaz(QStringLiteral("FLD_TCKimlikNo"), k.TcKimlikNo);
    yaz(QStringLiteral("FLD_GOREVI"), s_.BransCiksin ? k.Bransi : k.Gorevi);
    yaz(QStringLiteral("FLD_MASTER_DOKTORA"), k.MasterDoktora.left(1));
    turSaatleri_.fill(0);
    turUcretleri_.fill(Para());
    for (int i = 1; i <= 6; ++i) {
      if (digerTurler_ && i == 6) {
        // The rest of the kinds: their hours and pay together, no rate (each has its own).
        int saat = 0;
        Para ucret;
        for (std::size_t j = 5; j < kayit.Turler.size(); ++j) {
          if (kayit.Turler[j].SaatUcreti.isZero()) continue;
          saat += kayit.Turler[j].SaatToplami;
          ucret += kayit.Turler[j].UcretToplami;
        }
        yaz(QStringLiteral("Fld_SaatUcreti%1").arg(i), QString());
        yaz(QStringLiteral("Fld_Saati%1").arg(i), saat ? QString::number(saat) : QString());
        turSaatleri_[std::size_t(i - 1)] = saat;
        if (ucretli_) {
          yaz(QStringLiteral("Fld_Ucret%1").arg(i), saat ? ucret.toRegionalText(2) : QString());
          turUcretleri_[std::size_t(i - 1)] = ucret;
        }
        continue;
      }
      const EkDersTuru* t = i <= int(kayit.Turler.size()) ? &kayit.Turler[std::size_t(i - 1)] : nullptr;
      const bool var = t && !t->SaatUcreti.isZero();
      yaz(QStringLiteral("Fld_SaatUcreti%1").arg(i), var ? oranYazisi(t->SaatUcreti) : QString());
      yaz(QStringLiteral("Fld_Saati%1").arg(i), var ? QString::number(t->SaatToplami) : QString());
      if (var) turSaatleri_[std::size_t(i - 1)] = t->SaatToplami;
      if (ucretli_) {
        yaz(QStringLiteral("Fld_Ucret%1").arg(i), var ? t->UcretToplami.toRegionalText(2) : QString());
        if (var) turUcretleri_[std::size_t(i - 1)] = t->UcretToplami;
      }
    }
    yaz(QStringLiteral("FLD_TOPLAM_SAAT"), QString::number(r->SaatToplami));
    yaz(QStringLiteral("FLD_SSK_GUN"), QString::number(r->SGK_Gunu));
    satir_d_.insert(QStringLiteral("FLD_TOPLAM_SAAT"), r->SaatToplami);
    satir_d_.insert(QStringLiteral("FLD_SSK_GUN"), r->SGK_Gunu);
    tutar("FLD_UCRET", r->UcretToplami - r->UcretToplami_DYK);
    tutar("FLD_UCRET_DYK", r->UcretToplami_DYK);
    tutar("FLD_YASLILIK_DEVLET", r->SGK_YaslilikPrimiDevlet);
    tutar("FLD_SAGLIK_DEVLET", r->SGK_SaglikPrimiDevlet);
    tutar("FLD_KISA_VADELI", r->SGK_KisaVadeliDevlet);
    tutar("FLD_ISSIZLIK_DEVLET", r->SGK_IssizlikDevlet);
    tutar("FLD_TAHAKKUK", r->TahakkukToplami);
    tutar("FLD_SGK_MATRAHI", r->SGK_Matrahi);
    tutar("FLD_YASLILIK_DEVLET1", r->SGK_YaslilikPrimiDevlet);
    tutar("FLD_SAGLIK_DEVLET1", r->SGK_SaglikPrimiDevlet);
    tutar("FLD_KISA_VADELI1", r->SGK_KisaVadeliDevlet);
    tutar("FLD_ISSIZLIK_DEVLET1", r->SGK_IssizlikDevlet);
    tutar("FLD_YASLILIK_KISI", r->SGK_YaslilikPrimiKisi);
    tutar("FLD_SAGLIK_KISI", r->SGK_SaglikPrimiKisi);
    tutar("FLD_ISSIZLIK_KISI", r->SGK_IssizlikKisi);
    tutar("FLD_YILLIK_VERGI_MATRAHI", r->YillikGelirVergisiMatrahi);
    tutar("FLD_KES_VERGI_MATRAHI", r->AsgariVergiIstisnasi_Yillik);
    tutar("FLD_ASGARI_DAMGA", eski_ ? r->AsgariGecimIndirimi : r->AsgariDamgaIstisnasi_DV);
    tutar("FLD_ASGARI_VERGI", eski_ ? r->GelirVergisi[0] + r->AsgariGecimIndirimi : r->AsgariVergiIstisnasi_GV);
    tutar("FLD_VERGI_MATRAHI", r->GelirVergisiMatrahi[0]);
    if (!eski_)
      tutar("FLD_VERGI_IND_TOP", r->SakatlikIndirimi + r->OzelSigortaIndirimi + r->AsgariVergiIstisnasi +
                                     r->SGK_YaslilikPrimiKisi + r->SGK_SaglikPrimiKisi + r->SGK_IssizlikKisi);
    else if (ucretli_)
      tutar("FLD_VERGI_IND_TOP", r->SakatlikIndirimi + r->OzelSigortaIndirimi);
    else
      yaz(QStringLiteral("FLD_VERGI_IND_TOP"), QString());
    if (!ucretli_) {
      tutar("FLD_DAMGA_MATRAHI", r->DamgaVergisiMatrahi);
      tutar("FLD_KES_DAMGA_MATRAHI", r->AsgariDamgaIstisnasi);
    }
    tutar("FLD_DAMGA_VERGISI", r->DamgaVergisi);
    tutar("FLD_GELIR_VERGISI", r->GelirVergisi[0]);
    tutar("FLD_NAFAKA", r->NafakaKesintisi);
    tutar("fldBES", r->BireyselEmeklilikKesintisi);
    tutar("FldIcra", r->IcraKesintisi[0]);
    yaz(QStringLiteral("fldSendika"), QString());
    tutar("FLD_KESINTI", r->KesintiToplami);
    tutar("FLD_NET", r->NetTutar);
    // The group closes after its 20th person.
    ++teslim_;
    if (teslim_ % 20 == 0) ++grup_;
    return true;
  }

  void satirdanSonra() {
    addTocEntry(ctl(QStringLiteral("FLD_ADI_SOYADI")).text);
    for (const auto& [alan, tur] : alanlar_) {
      const QString top = alan + QStringLiteral("_TOP");
      switch (tur) {
        case AltiToplam::Tutar:
          toplamlar_[alan] += satir_t_.value(alan);
          ctl(top).text = MGenel::FormatAmount(QVariant::fromValue(toplamlar_.value(alan)));
          break;
        case AltiToplam::Duz:
          duzToplamlar_[alan] += satir_d_.value(alan);
          ctl(top).text = QString::number(duzToplamlar_.value(alan));
          break;
        case AltiToplam::Bos:
          ctl(top).text.clear();
          break;
        case AltiToplam::Yok:
          break;
      }
    }
    for (int i = 0; i < 6; ++i) {
      turToplamSaat_[std::size_t(i)] += turSaatleri_[std::size_t(i)];
      ctl(QStringLiteral("Fld_TopSaati%1").arg(i + 1)).text = QString::number(turToplamSaat_[std::size_t(i)]);
      if (ucretli_) {
        turToplamUcret_[std::size_t(i)] += turUcretleri_[std::size_t(i)];
        ctl(QStringLiteral("Fld_TopUcret%1").arg(i + 1)).text = turToplamUcret_[std::size_t(i)].toRegionalText(2);
      }
    }
    const auto t = [this](const char* a) { return toplamlar_.value(QString::fromLatin1(a)); };
    const auto yaz = [this](const char* ad, const Para& p) {
      ctl(QString::fromLatin1(ad)).text = MGenel::FormatAmount(QVariant::fromValue(p));
    };
    yaz("FLD_RAPOR_TAHAKKUK", t("FLD_TAHAKKUK"));
    yaz("FLD_RAPOR_KESINTI", t("FLD_KESINTI"));
    yaz("FLD_RAPOR_NET", t("FLD_NET"));
    const Para sgk = t("FLD_YASLILIK_DEVLET") + t("FLD_SAGLIK_DEVLET") + t("FLD_KISA_VADELI") + t("FLD_YASLILIK_KISI") +
                     t("FLD_SAGLIK_KISI");
    const Para issizlik = t("FLD_ISSIZLIK_DEVLET") + t("FLD_ISSIZLIK_KISI");
    yaz("FLD_TOP_SGK", sgk);
    yaz("FLD_TOP_ISSIZLIK", issizlik);
    yaz("FLD_TOP_SGK_ISSIZLIK", sgk + issizlik);
    ctl(QStringLiteral("FLD_YAZI")).text = yaziCumlesi(donem_, t("FLD_TAHAKKUK"), true, s_.Yil);
  }

  EkDersBordroSecimi s_;
  OkumaBirimi okuma_;
  bool ucretli_;
  bool eski_ = false;
  bool digerTurler_ = false;  // the sixth column holds the kinds that have no column of their own
  int sira_ = 0, satir_ = 0, grup_ = 0, teslim_ = 0, raporAyi_ = 1, genislik_ = 0;
  QString donem_;
  std::vector<std::pair<QString, AltiToplam>> alanlar_;
  QHash<QString, Para> toplamlar_, satir_t_;
  QHash<QString, int> duzToplamlar_, satir_d_;
  std::array<int, 6> turSaatleri_{}, turToplamSaat_{};
  std::array<Para, 6> turUcretleri_{}, turToplamUcret_{};
  // The columns left to right (left edge, width) and the totals to place under them.
  struct ToplamKutusu {
    QString ad;
    int sutun, satir;
  };
  std::vector<std::pair<int, int>> sutunlar_;
  std::vector<ToplamKutusu> toplamKutulari_;
};

}  // namespace

std::set<int> BordroTurleri(bool memur, bool normalUcretli, bool emekliUcretli, bool sozlesmeli) {
  std::set<int> t;
  if (!memur && !normalUcretli && !emekliUcretli && !sozlesmeli) return t;
  t.insert(12);
  if (memur) t.insert({0, 1});
  if (normalUcretli) t.insert({2, 5, 9});
  if (emekliUcretli) t.insert({3, 6});
  if (sozlesmeli) t.insert({7, 10});
  return t;
}

std::vector<BordroKisisi> BordroKisileri(const mvx::db::Database& db, int aktifAy, int sonucAyi,
                                         const std::set<int>& turler) {
  std::vector<BordroKisisi> l;
  if (turler.empty()) return l;
  QStringList yerler;
  mvx::db::Params p{aktifAy, sonucAyi};
  for (int t : turler) {
    yerler << QStringLiteral("?");
    p.add(t);
  }
  for (mvx::db::Cursor c = db.query(
           QStringLiteral("SELECT p.Per_Sira_No, p.Per_TckimlikNo, p.Per_Ad, p.Per_Soyad, p.Per_OgrenimDurumu, p.Per_Gorev, "
                          "p.Per_Brans, p.Per_Ucretli, p.Per_Gorev_Yeri_Okul, h.SaatToplami FROM Personel_Genel p "
                          "JOIN Ekders_Hesaplari h ON h.Per_Sira_No = p.Per_Sira_No AND h.Per_Ay = ?2 "
                          "WHERE p.Per_Ay = ?1 AND h.SaatToplami > 0 AND COALESCE(p.Per_Ucretli, 0) IN (%1) "
                          "ORDER BY p.Per_Sira_No")
               .arg(yerler.join(u',')),
           p);
       c.next();) {
    BordroKisisi k;
    k.No = qint32(TamSayi(c.value(0)));
    k.TcKimlikNo = MGenel::NullToTrimmedString(c.value(1));
    k.AdSoyad = MGenel::NullToTrimmedString(c.value(2)) + u' ' + MGenel::NullToTrimmedString(c.value(3));
    const QString o = OgrenimKodu(MGenel::NullToTrimmedString(c.value(4)));
    k.MasterDoktora = o == QLatin1String("M") ? QStringLiteral("Master") : o == QLatin1String("D") ? QStringLiteral("Doktora") : QString();
    k.Gorevi = MGenel::NullToTrimmedString(c.value(5));
    k.Bransi = MGenel::NullToTrimmedString(c.value(6));
    const int tur = TamSayi(c.value(7));
    k.PersonelTuruAdi = Module_Ortak::PersonelTuruAdi(tur);
    k.GorevYeri = MGenel::NullToTrimmedString(c.value(8));
    k.SaatToplami = KayitliSaat(c.value(9));
    l.push_back(std::move(k));
  }
  return l;
}

BordroDuzeni VarsayilanDuzen(int turSayisi) {
  // The smallest layout with a column for every kind in use.
  if (turSayisi < 7) return BordroDuzeni::AltiEkDers;
  return turSayisi <= 18 ? BordroDuzeni::OnSekizEkDers : BordroDuzeni::OtuzIkiEkDers;
}

EkDersBordroSecimi BordroSecimiHazirla(const Donem& donem, EkDersDonemBilgisi kurulum, const QString& listeAdi) {
  EkDersBordroSecimi s;
  s.Kurulum = std::move(kurulum);
  s.Db = donem.BordroDb;
  s.Yil = donem.yil();
  s.AktifAy = donem.Ay;
  s.KurumAdi = donem.KurumAdi;
  s.ListeTarihi = QDate::currentDate();
  s.Onaylar = genelmodule::OnayBilgileriniYukle(donem, listeAdi);
  try {
    s.IsyeriSicilNo = MGenel::NullToTrimmedString(
        donem.BordroDb.lookup(QStringLiteral("SELECT Sb_SSK_Isyeri_Sicil_No FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay}));
  } catch (const std::exception&) {
    // The number is printed when it can be read.
  }
  return s;
}

QString BordroDonemMetni(const EkDersDonemBilgisi& k, int aktifAy) {
  const QString f = QStringLiteral("dd.MM.yyyy");
  const QDate& bas = k.DonemBaslangici;
  const QDate& bit = k.DonemBitisi;
  if (!bas.isValid()) return {};
  if (k.Ay == kAralikKismi) return bas.toString(f) + QStringLiteral("-31.12.") + QString::number(bas.year());
  if (k.Ay == kHaziranKismi) return bas.toString(f) + QStringLiteral("-30.06.") + QString::number(bas.year());
  if ((k.Ay == 1 || k.Ay == 7) && k.HesaplamaAyriAyri == 1 && (aktifAy == 1 || aktifAy == 7))
    return (k.Ay == 1 ? QStringLiteral("01.01.") : QStringLiteral("01.07.")) + QString::number(bit.year()) + u'-' +
           bit.toString(f);
  return bas.toString(f) + u'-' + bit.toString(f);
}

bool EskiDuzenMi(int yil, int aktifAy, int sonucAyi) {
  return yil < kIstisnaYili || (yil == kIstisnaYili && aktifAy == 1 && sonucAyi == kAralikKismi);
}

std::unique_ptr<rpt::Report> BordroRaporu(BordroDuzeni duzen, EkDersBordroSecimi secim) {
  switch (duzen) {
    case BordroDuzeni::OnSekizEkDers: return std::make_unique<EkDersBordroRaporu>(std::move(secim), false);
    case BordroDuzeni::OtuzIkiEkDers: return std::make_unique<EkDersBordroRaporu>(std::move(secim), true);
    case BordroDuzeni::AltiEkDers: return std::make_unique<AltiEkDersBordrosu>(std::move(secim), false);
    case BordroDuzeni::AltiEkDersUcretli: return std::make_unique<AltiEkDersBordrosu>(std::move(secim), true);
  }
  return nullptr;
}

}  // namespace Module_EkDers
