#include "bulk/YukKadroFormu.h"

#include <numeric>

#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace YukKadroFormu {

namespace {

constexpr int kYarim = 5350;  // each half of the page
constexpr int kBolum = 1900, kOran = 1150, kSerbest = 1150, kDolu = 1150;
constexpr int kSatir = 205;

const rpt::TextStyle kHucre{.size = 6.5, .framed = true};
const rpt::TextStyle kSayi{.size = 6.5, .hAlign = rpt::HAlign::Center, .framed = true};
const rpt::TextStyle kBaslik{.size = 6.5, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true, .framed = true};
const rpt::TextStyle kBolumBasligi{.size = 6.5, .bold = true, .framed = true};

// A line of a table: its caption (a serial number or line name), the printed rate, and the name of
// its "Dolu Kadro" field (empty: a blank cell).
struct Satir {
  QString bolum, oran, dolu;
};

class Form : public rpt::Report {
 public:
  Form(const Donem& donem, const Sayilar& sayilar, const mvx::liste::OnayMetinleri& onaylar, const QDate& tarih)
      : rpt::Report(QStringLiteral("arYukveKadroFormu1")), donem_(donem), sayilar_(sayilar), onaylar_(onaylar), tarih_(tarih) {
    title = QStringLiteral("Yük ve Kadro Formu 1");
    page().paperSize = rpt::A4;
    page().margins = {500, 800, 500, 200};
    Active_Report_Ayar::AR_SetupViewer(*this);
    setDataMode(rpt::DataMode::Unbound);
    rpt::Section& ph = pageHeader();
    ph.addLabel(QStringLiteral("lblBaslik"), {0, 0, 2 * kYarim + 200, 330}, QStringLiteral("YÜK VE KADRO FORMU 1"),
                {.size = 12, .bold = true, .hAlign = rpt::HAlign::Center});
    ph.addLabel(QStringLiteral("lblKurumAdi"), {0, 400, 1300, 255}, QStringLiteral("Kurum Adı : "), {.size = 8, .bold = true});
    ph.addText(QStringLiteral("fldKurumAdi"), {1300, 400, 2 * kYarim - 1100, 255}, rpt::TextStyle{.size = 8});
    ph.height = 750;

    rpt::Section& d = detail();
    int y = 0;
    // ---- left half: tables I and II ----
    y = tablo(d, 0, y, QStringLiteral("I. SAYILI CETVEL / ZAMLAR"), QStringLiteral("Aylık Zam Yükü"), 1);
    const QStringList siniflar{QStringLiteral(" (A) Genel İdare Hiz."), QStringLiteral(" (B) Teknik Hiz."), QStringLiteral(" (C) Sağlık Hiz."),
                               QStringLiteral(" (D) Eğitim Öğr. Hiz."), QStringLiteral(" (E) Yardımcı Hiz."), QStringLiteral(" (H) Kurumsal"),
                               QStringLiteral(" Toplam")};
    const QStringList dolular{QStringLiteral("fldGenelIdare"), QStringLiteral("fldTeknik"), QStringLiteral("fldSaglik"),
                              QStringLiteral("fldEgitim"),     QStringLiteral("fldYardimci"), QStringLiteral("fldZamDolu6"),
                              QStringLiteral("fldZamToplam")};
    for (int i = 0; i < siniflar.size(); ++i) {
      const bool toplam = i == siniflar.size() - 1;
      satirEkle(d, 0, y, {siniflar[i], QString(), dolular[i]},
                toplam ? QStringLiteral("fldZamYuku") : QStringLiteral("fldZamYuku%1").arg(i + 1),
                toplam ? QStringLiteral("fldZamSerbest") : QStringLiteral("fldZamSerbest%1").arg(i + 1));
      y += kSatir;
    }
    y += 120;
    y = tablo(d, 0, y, QStringLiteral("II. SAYILI CETVEL / ÖZEL HİZMET TAZMİNATI"), QStringLiteral("Tazminat Oranı"), 2);
    auto bolum = [&](int x, int& yy, const QString& baslik, const QList<Satir>& satirlar) {
      d.addLabel(QStringLiteral("lblBolum_%1_%2").arg(x).arg(yy), {x, yy, kYarim, kSatir}, baslik, kBolumBasligi);
      yy += kSatir;
      for (const Satir& s : satirlar) {
        satirEkle(d, x, yy, s, {}, {});
        yy += kSatir;
      }
    };
    auto sirali = [](const QList<int>& oranlar) {
      QList<Satir> l;
      for (int i = 0; i < oranlar.size(); ++i) l << Satir{QString::number(i + 1), QString::number(oranlar[i]), {}};
      l << Satir{QStringLiteral("Toplam"), {}, {}};
      return l;
    };
    bolum(0, y, QStringLiteral("(A) ÜST YÖNETİM VE GENEL İDARE HİZMETLERİ"),
          sirali({345, 340, 335, 330, 210, 200, 175, 155, 145, 135, 125, 100, 80, 75, 68, 60, 55}));
    QList<Satir> denetim;
    const int uclu[7][3] = {{230, 220, 150}, {210, 200, 140}, {195, 185, 125}, {130, 125, 92}, {120, 115, 85}, {100, 95, 70}, {75, 70, 60}};
    for (int i = 0; i < 7; ++i)
      for (int j = 0; j < 3; ++j) denetim << Satir{j == 0 ? QString::number(i + 1) : QString(), QString::number(uclu[i][j]), {}};
    denetim << Satir{QStringLiteral("Toplam"), {}, {}};
    bolum(0, y, QStringLiteral("(B) DENETİM HİZMETLERİ"), denetim);
    bolum(0, y, QStringLiteral("(C) AV. HİZM."), {{QString(), QStringLiteral("135"), {}}, {QString(), QStringLiteral("130"), {}},
                                                  {QStringLiteral("Toplam"), {}, {}}});
    bolum(0, y, QStringLiteral("(D) DIŞİŞLERİ MESLEK"), {{QString(), QStringLiteral("140"), {}}, {QString(), QStringLiteral("125"), {}},
                                                         {QString(), QStringLiteral("105"), {}}, {QStringLiteral("Toplam"), {}, {}}});
    const int solY = y;

    // ---- right half: table III ----
    const int x = kYarim + 200;
    int yr = tablo(d, x, 0, QStringLiteral("III. SAYILI CETVEL / DİĞER TAZMİNATLAR"), QStringLiteral("Tazminat Oranı"), 3);
    // Line groups: a name on the first line of the group, the rates, and the fields numbered in
    // line order.
    struct Grup {
      QString ad;
      QList<int> oranlar;
    };
    auto gruplu = [](const QList<Grup>& gruplar, const QString& onek, int toplamSonra, const QString& toplamAlani, bool sonToplam) {
      QList<Satir> l;
      int n = 0;
      for (int g = 0; g < gruplar.size(); ++g) {
        for (int i = 0; i < gruplar[g].oranlar.size(); ++i)
          l << Satir{i == 0 ? gruplar[g].ad : QString(), QString::number(gruplar[g].oranlar[i]),
                     onek.isEmpty() ? QString() : QStringLiteral("%1%2").arg(onek).arg(++n)};
        if (g == toplamSonra) l << Satir{QStringLiteral("Toplam"), {}, toplamAlani};
      }
      if (sonToplam) l << Satir{QStringLiteral("Toplam"), {}, toplamAlani};
      return l;
    };
    bolum(x, yr, QStringLiteral("A. EĞİTİM ÖĞRETİM TAZMİNATI"),
          gruplu({{QStringLiteral("Ia"), {100, 95, 85}}, {QStringLiteral("Ib"), {20, 15}}, {QStringLiteral("Ic"), {40, 30}},
                  {QStringLiteral("II"), {15, 12, 10, 9, 8, 7, 6, 4}}},
                 QStringLiteral("fldEgitim"), 0, QStringLiteral("fldToplam1"), false));
    bolum(x, yr, QStringLiteral("B. DİN HİZMETLERİ TAZMİNATI"),
          gruplu({{QStringLiteral("a"), {160, 145, 130, 120, 95}}, {QStringLiteral("b"), {115, 111, 109, 105, 90}},
                  {QStringLiteral("c1"), {80, 79}}, {QStringLiteral("c2"), {78, 77, 76}}, {QStringLiteral("c3"), {73, 74}},
                  {QStringLiteral("d"), {25}}},
                 QStringLiteral("fldDin"), 4, QStringLiteral("fldToplam2"), false));
    bolum(x, yr, QStringLiteral("D. MÜLKİ İDARE AMİRLİĞİ ÖZEL HİZM. TAZMİNATI"),
          gruplu({{QStringLiteral("a"), {345}}, {QStringLiteral("b"), {335}}, {QStringLiteral("c"), {325}}, {QStringLiteral("d"), {290}},
                  {QStringLiteral("e"), {270, 230, 180, 145}}},
                 QStringLiteral("fldMulki"), -1, QStringLiteral("fldToplam3"), true));
    bolum(x, yr, QStringLiteral("E. DEN. TAZM."), gruplu({{QStringLiteral("a"), {30}}, {QStringLiteral("b"), {20}}}, {}, -1, {}, true));
    bolum(x, yr, QStringLiteral("G. DİĞERLERİ"),
          gruplu({{QStringLiteral("a"), {44, 45}}, {QStringLiteral("b1"), {50}}, {QStringLiteral("b2"), {48, 49}}}, {}, -1, {}, true));
    yr += 120;
    // The bottom block: the two counts of the staff, to be filled by hand.
    d.addLabel(QStringLiteral("lblAltBos"), {x, yr, kBolum + kOran, kSatir}, QString(), kBaslik);
    d.addLabel(QStringLiteral("lblAltSerbest"), {x + kBolum + kOran, yr, kSerbest, kSatir}, QStringLiteral("Serbest Kadro"), kBaslik);
    d.addLabel(QStringLiteral("lblAltDolu"), {x + kBolum + kOran + kSerbest, yr, kDolu, kSatir}, QStringLiteral("Dolu Kadro"), kBaslik);
    yr += kSatir;
    for (const QString& s : {QStringLiteral("Zamlardan Yararl. Personel Sayısı"), QStringLiteral("Tazminat Alan Personel Sayısı")}) {
      d.addLabel(QStringLiteral("lblAlt_%1").arg(yr), {x, yr, kBolum + kOran, kSatir}, s, kHucre);
      d.addLabel(QStringLiteral("lblAltS_%1").arg(yr), {x + kBolum + kOran, yr, kSerbest, kSatir}, QString(), kHucre);
      d.addLabel(QStringLiteral("lblAltD_%1").arg(yr), {x + kBolum + kOran + kSerbest, yr, kDolu, kSatir}, QString(), kHucre);
      yr += kSatir;
    }
    d.height = std::max(solY, yr) + 100;

    rpt::Section& pf = pageFooter();
    pf.addText(QStringLiteral("LblTarih"), {0, 0, 2000, 255}, rpt::TextStyle{.size = 8});
    const char* adlar[2][3] = {{"Label4", "LblMutemetAdiSoyadi", "LblMutemetUnvani"},
                               {"Label5", "LblTahakkukAmiri", "LblTahakkukAmiriUnvani"}};
    const char* tasarim[2] = {"DÜZENLEYEN", "TAHAKKUK AMİRİ"};
    for (int b = 0; b < 2; ++b) {
      const int bx = 2500 + b * 4300;
      pf.addLabel(QString::fromLatin1(adlar[b][0]), {bx, 0, 3800, 255}, QString::fromUtf8(tasarim[b]),
                  {.size = 8, .bold = true, .hAlign = rpt::HAlign::Center});
      pf.addText(QString::fromLatin1(adlar[b][1]), {bx, 300, 3800, 255}, rpt::TextStyle{.size = 8, .hAlign = rpt::HAlign::Center});
      pf.addText(QString::fromLatin1(adlar[b][2]), {bx, 560, 3800, 255}, rpt::TextStyle{.size = 8, .hAlign = rpt::HAlign::Center});
    }
    pf.height = 900;
  }

 protected:
  void reportStart() override {
    SayfaAyarlariniUygula(*this);
    ctl(QStringLiteral("LblTarih")).text = tarih_.toString(QStringLiteral("dd.MM.yyyy"));
    ctl(QStringLiteral("fldKurumAdi")).text = donem_.KurumAdi;
    const char* adlar[2][3] = {{"Label4", "LblMutemetAdiSoyadi", "LblMutemetUnvani"},
                               {"Label5", "LblTahakkukAmiri", "LblTahakkukAmiriUnvani"}};
    for (int b = 0; b < 2; ++b)
      for (int s = 0; s < 3; ++s) {
        const QString t = onaylar_.satir(b + 1, s + 1);
        if (s == 0 && t.isEmpty()) continue;  // the designed caption stays
        ctl(QString::fromLatin1(adlar[b][s])).text = t;
      }
    const Sayilar& n = sayilar_;
    const char* siniflar[5] = {"fldGenelIdare", "fldTeknik", "fldSaglik", "fldEgitim", "fldYardimci"};
    for (int i = 0; i < 5; ++i) ctl(QString::fromLatin1(siniflar[i])).text = QString::number(n.sinif[size_t(i)]);
    auto varsa = [this](const QString& alan, int sayi) {
      if (sayi > 0) ctl(alan).text = QString::number(sayi);
    };
    varsa(QStringLiteral("fldZamToplam"), std::accumulate(n.sinif.begin(), n.sinif.end(), 0));
    for (int i = 0; i < 15; ++i) varsa(QStringLiteral("fldEgitim%1").arg(i + 1), n.egitim[size_t(i)]);
    varsa(QStringLiteral("fldToplam1"), n.egitim[0] + n.egitim[1] + n.egitim[2]);
    for (int i = 0; i < 18; ++i) varsa(QStringLiteral("fldDin%1").arg(i + 1), n.din[size_t(i)]);
    // As the form has always summed them: the education lines after "Ia" with the religious lines
    // up to "c3", and line "d" with section D.
    varsa(QStringLiteral("fldToplam2"),
          std::accumulate(n.egitim.begin() + 3, n.egitim.end(), 0) + std::accumulate(n.din.begin(), n.din.begin() + 17, 0));
    for (int i = 0; i < 8; ++i) varsa(QStringLiteral("fldMulki%1").arg(i + 1), n.mulki[size_t(i)]);
    varsa(QStringLiteral("fldToplam3"), n.din[17] + std::accumulate(n.mulki.begin(), n.mulki.end(), 0));
    bitti_ = false;
  }
  void fetchData(bool& eof) override {
    eof = bitti_;
    bitti_ = true;
  }
  void reportEnd() override { Active_Report_Ayar::AR_MarkFinished(*this); }
  void toolbarClick(rpt::Tool& tool) override { Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Tablo_1")); }

 private:
  // A table's title and its four column headings; returns the y under them.
  int tablo(rpt::Section& d, int x, int y, const QString& baslik, const QString& ikinci, int no) {
    d.addLabel(QStringLiteral("lblTablo%1").arg(no), {x, y, kYarim, 255}, baslik, {.size = 7.5, .bold = true, .hAlign = rpt::HAlign::Center});
    y += 255;
    const int h = 330;
    d.addLabel(QStringLiteral("lblBolum%1").arg(no), {x, y, kBolum, h}, QStringLiteral("Bölüm"), kBaslik);
    d.addLabel(QStringLiteral("lblOran%1").arg(no), {x + kBolum, y, kOran, h}, ikinci, kBaslik);
    d.addLabel(QStringLiteral("lblSerbest%1").arg(no), {x + kBolum + kOran, y, kSerbest, h}, QStringLiteral("Serbest Kadro"), kBaslik);
    d.addLabel(QStringLiteral("lblDolu%1").arg(no), {x + kBolum + kOran + kSerbest, y, kDolu, h}, QStringLiteral("Dolu Kadro"), kBaslik);
    return y + h;
  }
  // One line: its caption and rate as printed texts, the two count cells as fields (named when the
  // program fills or the form names them, else blank cells).
  void satirEkle(rpt::Section& d, int x, int y, const Satir& s, const QString& ikinciAlan, const QString& serbestAlan) {
    const QString k = QStringLiteral("_%1_%2").arg(x).arg(y);
    d.addLabel(QStringLiteral("lblB") + k, {x, y, kBolum, kSatir}, s.bolum, kHucre);
    if (ikinciAlan.isEmpty())
      d.addLabel(QStringLiteral("lblO") + k, {x + kBolum, y, kOran, kSatir}, s.oran, kSayi);
    else
      d.addText(ikinciAlan, {x + kBolum, y, kOran, kSatir}, kSayi);
    d.addText(serbestAlan.isEmpty() ? QStringLiteral("fldS") + k : serbestAlan, {x + kBolum + kOran, y, kSerbest, kSatir}, kSayi);
    d.addText(s.dolu.isEmpty() ? QStringLiteral("fldD") + k : s.dolu, {x + kBolum + kOran + kSerbest, y, kDolu, kSatir}, kSayi);
  }

  Donem donem_;
  Sayilar sayilar_;
  mvx::liste::OnayMetinleri onaylar_;
  QDate tarih_;
  bool bitti_ = false;
};

}  // namespace

std::unique_ptr<rpt::Report> arYukveKadroFormu1(const Donem& donem, const Sayilar& sayilar, const mvx::liste::OnayMetinleri& onaylar,
                                                const QDate& tarih) {
  return std::make_unique<Form>(donem, sayilar, onaylar, tarih);
}

}  // namespace YukKadroFormu
