#include "extralessons/EkDersCizelgesi.h"

#include <array>
#include <optional>

#include "common/Metinler.h"
#include "extralessons/EkDersKisi.h"
#include "extralessons/EkDersRaporOrtak.h"
#include "extralessons/EkDersSonuclari.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/ArDigerListelerBos.h"
#include "reporting/SayfaAyarlari.h"

namespace Module_EkDers {

// The chart's own names (a namespace of their own: the folder is compiled in batches).
namespace cizelge {

using rpt::HAlign;

const QString kGrupAlani = QStringLiteral("txtGrup");
constexpr int kGrupBoyu = 35;  // a footer after lines 34, 69, 104 ...
// A line holds two lines of 6-point type (a long name or branch wraps); a group of 35 lines, its
// headings and its footer fit the printable room (300 twips from the top and the bottom).
constexpr int kSatir = 270, kBaslikUstu = 950, kBaslikYuksekligi = 550;
// The chart is laid out in the printable room of A4 landscape (16838 less 300 twips each side,
// less half of the frames' rules), so it is not scaled and no text of it prints under 6 points.
constexpr int kSol = 308, kGenislik = 16222;
// Columns: number, identity number, name, branch or duty, kind, hours, then the days: a day's
// column holds the group's three-digit hours of the day at 6 points (262 twips).
constexpr int kSira = 300, kTc = 860, kAd = 1650, kGorev = 1000, kTur = 1008, kTop = 400;
constexpr int kGunlerX = kSira + kTc + kAd + kGorev + kTur + kTop;
constexpr int kGun = (kGenislik - kGunlerX) / kEnFazlaGunSayisi;
static_assert(kGun >= 262);

QString sayi(int n) { return n == 0 ? QString() : QString::number(n); }
QString gunAdi(const char* onEk, int gun) { return QStringLiteral("%1%2").arg(QLatin1String(onEk)).arg(gun, 2, 10, QLatin1Char('0')); }

class EkDersCizelgesi : public rpt::Report {
 public:
  explicit EkDersCizelgesi(EkDersCizelgeSecimi secim) : rpt::Report(QStringLiteral("ArEkdersCizelgesi")), s_(std::move(secim)) {
    title = QStringLiteral("Ek Ders Çizelgesi");
    Active_Report_Ayar::AR_SetupViewer(*this);
    page().paperSize = rpt::A4;
    page().orientation = rpt::Orientation::Landscape;
    page().margins = {kSol, 500, 300, 300};
    printer().paperSize = rpt::A4;
    printer().orientation = rpt::Orientation::Landscape;
    fields().add(kGrupAlani);
    setDataMode(rpt::DataMode::Unbound);
    tasarla();
  }

 protected:
  void reportStart() override {
    SayfaAyarlariniUygula(*this);
    printer().renderMode = 1;
    printer().printQuality = -2;
    const EkDersBordroSecimi& b = s_.Secim;
    onaylariYaz(*this, b.Onaylar, {QStringLiteral("Label48"), QStringLiteral("Label49")});
    ctl(QStringLiteral("TxtOkulAdi")).text = b.KurumAdi;
    ctl(QStringLiteral("TxtTarih")).text = b.ListeTarihi.toString(QStringLiteral("dd.MM.yyyy"));
    ctl(QStringLiteral("Label3")).text = b.BransCiksin ? QStringLiteral("Branşı") : QStringLiteral("Görevi");
    donem_ = BordroDonemMetni(b.Kurulum, b.AktifAy);
    ctl(QStringLiteral("fldDonem")).text = donem_;
    // The period's days head their columns; the columns after the last day stay empty and unruled.
    const int gunSayisi = std::min(b.Kurulum.GunSayisi, kEnFazlaGunSayisi);
    for (int d = 1; d <= kEnFazlaGunSayisi; ++d) {
      const bool var = d <= gunSayisi;
      QString baslik;
      if (var) {
        const QDate t = b.Kurulum.Gunler[std::size_t(d - 1)];
        baslik = QStringLiteral("%1 %2 %3")
                     .arg(t.day(), 2, 10, QLatin1Char('0'))
                     .arg(t.month(), 2, 10, QLatin1Char('0'))
                     .arg(b.Kurulum.GunAdlari[std::size_t(d - 1)]);
      }
      ctl(QStringLiteral("Label%1").arg(162 + d)).text = baslik;
      for (const QString& ad : {QStringLiteral("Label%1").arg(162 + d), gunAdi("fldSaat", d), gunAdi("fldSaatT", d)}) {
        rpt::Control& c = ctl(ad);
        c.border.left = c.border.top = c.border.bottom = c.border.right = var;
      }
    }
    toplam_ = 0;
    gunToplamlari_.fill(0);
    for (int d = 1; d <= kEnFazlaGunSayisi; ++d) ctl(gunAdi("fldSaatT", d)).text.clear();
    ctl(QStringLiteral("fldTopSaatT")).text.clear();
    aciklama();
    satir_ = 0;
    tur_ = 0;
    basilan_ = kisiSira_ = grup_ = 0;
    kisiBasildi_ = false;
    kayit_.reset();
    ilkTur_ = s_.IslemSirasi > 0 ? s_.IslemSirasi : 1;
    sonTur_ = s_.IslemSirasi > 0 ? s_.IslemSirasi + 1 : int(b.Kurulum.Turler.size()) + 1;
    fields()[kGrupAlani].value = QVariant();
  }
  void fetchData(bool& eof) override {
    const std::vector<BordroKisisi>& kisiler = s_.Secim.Kisiler;
    while (satir_ < int(kisiler.size())) {
      const BordroKisisi& k = kisiler[std::size_t(satir_)];
      if (!k.Secili) {
        ++satir_;
        continue;
      }
      if (!kayit_) {
        kayit_ = s_.Secim.Kurulum;
        EKDERS_HESAPLARI_DOLDUR(s_.Secim.Db, *kayit_, k.No);
        tur_ = ilkTur_;
        kisiBasildi_ = false;
      }
      while (tur_ < sonTur_) {
        const int i = tur_++;
        if (i < 1 || i > int(kayit_->Turler.size())) continue;
        const EkDersTuru& t = kayit_->Turler[std::size_t(i - 1)];
        const bool secili = std::size_t(i - 1) >= s_.TurSecili.size() || s_.TurSecili[std::size_t(i - 1)];
        if (!secili || t.SaatToplami < 1) continue;
        satirYaz(k, t);
        eof = false;
        return;
      }
      kayit_.reset();
      ++satir_;
    }
    eof = true;
  }
  void reportEnd() override { Active_Report_Ayar::AR_MarkFinished(*this); }
  void toolbarClick(rpt::Tool& t) override {
    Active_Report_Ayar::AR_ToolbarClick(*this, t, Module_Ortak::AyAdiGetir(s_.Secim.AktifAy) + QStringLiteral("EkdersCizelgesi"));
  }

 private:
  void tasarla() {
    rpt::Section& ph = pageHeader();
    const int W = kGenislik;
    ph.height = kBaslikUstu + kBaslikYuksekligi;
    ph.addLabel(QStringLiteral("LblKurumAdi"), {0, 0, 1300, 250}, QStringLiteral("Kurum Adı"), {.size = 8, .bold = true});
    ph.addText(QStringLiteral("TxtOkulAdi"), {1300, 0, 5000, 250}, {.size = 8});
    ph.addLabel(QStringLiteral("Label51"), {5000, 0, 6300, 350}, QStringLiteral("EK DERS ÇİZELGESİ"),
                {.size = 12, .bold = true, .hAlign = HAlign::Center});
    ph.addLabel(QStringLiteral("LblSayfa"), {W - 3600, 0, 1000, 250}, QStringLiteral("Sayfa "), {.size = 8, .bold = true});
    rpt::Control& sayfa = ph.addText(QStringLiteral("fldSayfa"), {W - 2600, 0, 2600, 250}, {.size = 8});
    sayfa.summaryType = rpt::SummaryType::PageNumber;
    ph.addLabel(QStringLiteral("lblDonem"), {W - 3600, 260, 1000, 250}, QStringLiteral("Dönem"), {.size = 8, .bold = true});
    ph.addText(QStringLiteral("fldDonem"), {W - 2600, 260, 2600, 250}, {.size = 8});
    bordroEtiketi(ph, QStringLiteral("LblPersonelBilgileri"), {0, 700, kGunlerX, 250}, QStringLiteral("Personel Bilgileri"), 7);
    bordroEtiketi(ph, QStringLiteral("LblGunlukSaatler"), {kGunlerX, 700, W - kGunlerX, 250},
                  QStringLiteral("Günlük Okutulan Ek Ders Saatleri"), 7);

    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
    gh.dataField = kGrupAlani;
    gh.height = 0;
    gh.newPage = rpt::NewPage::Before;  // each group on a page of its own
    gf.height = kSatir;
    detail().height = kSatir;

    int x = 0;
    const auto sutun = [&](const char* bAd, const char* baslik, const char* alan, int g, HAlign h) {
      bordroEtiketi(ph, QString::fromLatin1(bAd), {x, kBaslikUstu, g, kBaslikYuksekligi}, QString::fromUtf8(baslik), 6);
      bordroAlani(detail(), QString::fromLatin1(alan), {x, 0, g, kSatir}, 6.5, h);
      x += g;
    };
    sutun("LblSira", "Sıra No", "FLD_SIRA", kSira, HAlign::Right);
    sutun("LblTc", "TC Kimlik No", "FLD_TCKIMLIK_NO", kTc, HAlign::Left);
    sutun("LblAdiSoyadi", "Adı Soyadı", "FLD_ADI_SOYADI", kAd, HAlign::Left);
    sutun("Label3", "Branşı", "FLD_GOREVI", kGorev, HAlign::Left);
    sutun("LblEkDersTuru", "Ek Ders Türü", "fldEkDersTuru", kTur, HAlign::Left);
    rpt::Control& toplam = bordroAlani(gf, QStringLiteral("Field104"), {0, 0, x, kSatir}, 7);
    toplam.text = QStringLiteral("TOPLAM    ");
    toplam.font.bold = true;
    sutun("LblTopSaat", "Top. Saat", "fldTopSaat", kTop, HAlign::Right);
    bordroAlani(gf, QStringLiteral("fldTopSaatT"), {x - kTop, 0, kTop, kSatir}, 6.5);
    for (int d = 1; d <= kEnFazlaGunSayisi; ++d) {
      const int gx = kGunlerX + (d - 1) * kGun;
      // "21 12 cm": the day, the month and the day's name on three lines.
      bordroEtiketi(ph, QStringLiteral("Label%1").arg(162 + d), {gx, kBaslikUstu, kGun, kBaslikYuksekligi}, QString(), 6,
                    false);
      bordroAlani(detail(), gunAdi("fldSaat", d), {gx, 0, kGun, kSatir}, 6, HAlign::Center);
      bordroAlani(gf, gunAdi("fldSaatT", d), {gx, 0, kGun, kSatir}, 6, HAlign::Center);
    }

    rpt::Section& rf = reportFooter();
    rf.height = 1500;
    rf.addText(QStringLiteral("FLD_ACIKLAMA"), {0, 150, W, 300}, {.size = 9, .wordWrap = true});
    imzaBloklari(rf, 600, 0, W, {QStringLiteral("Label48"), QStringLiteral("Label49")});
    detail().onAfterPrint = [this] { satirdanSonra(); };
  }

  void satirYaz(const BordroKisisi& k, const EkDersTuru& t) {
    ++basilan_;
    if (basilan_ % kGrupBoyu == 0) ++grup_;
    fields()[kGrupAlani].value = grup_ == 0 ? QVariant() : QVariant(grup_);
    const bool ilk = !kisiBasildi_;
    if (ilk) ++kisiSira_;
    kisiBasildi_ = true;
    const auto yaz = [this](const QString& ad, const QString& metin) { ctl(ad).text = metin; };
    yaz(QStringLiteral("FLD_SIRA"), ilk ? QString::number(kisiSira_) : QString());
    yaz(QStringLiteral("FLD_TCKIMLIK_NO"), ilk ? k.TcKimlikNo : QString());
    yaz(QStringLiteral("FLD_ADI_SOYADI"), ilk ? k.AdSoyad : QString());
    yaz(QStringLiteral("FLD_GOREVI"), ilk ? (s_.Secim.BransCiksin ? k.Bransi : k.Gorevi) : QString());
    yaz(QStringLiteral("fldEkDersTuru"), t.KisaTanimi);
    yaz(QStringLiteral("fldTopSaat"), sayi(t.SaatToplami));
    satirSaati_ = t.SaatToplami;
    for (int d = 1; d <= kEnFazlaGunSayisi; ++d) {
      const int h = d <= int(t.GunSaatleri.size()) ? t.GunSaatleri[std::size_t(d - 1)] : 0;
      satirGunleri_[std::size_t(d - 1)] = h;
      yaz(gunAdi("fldSaat", d), sayi(h));
    }
  }

  void satirdanSonra() {
    toplam_ += satirSaati_;
    ctl(QStringLiteral("fldTopSaatT")).text = sayi(toplam_);
    for (int d = 1; d <= kEnFazlaGunSayisi; ++d) {
      gunToplamlari_[std::size_t(d - 1)] += satirGunleri_[std::size_t(d - 1)];
      ctl(gunAdi("fldSaatT", d)).text = sayi(gunToplamlari_[std::size_t(d - 1)]);
    }
    aciklama();
  }

  void aciklama() {
    ctl(QStringLiteral("FLD_ACIKLAMA")).text = QStringLiteral("Yukarıda belirtilen görevlilerce ") + donem_ +
                                               QStringLiteral(" döneminde ") + sayi(toplam_) +
                                               QStringLiteral(" saat ekders okutulmuştur.");
  }

  EkDersCizelgeSecimi s_;
  QString donem_;
  int satir_ = 0, tur_ = 0, ilkTur_ = 1, sonTur_ = 1;
  int basilan_ = 0, kisiSira_ = 0, grup_ = 0;
  bool kisiBasildi_ = false;
  std::optional<EkDersDonemBilgisi> kayit_;  // the current person's figures
  int satirSaati_ = 0, toplam_ = 0;
  std::array<int, kEnFazlaGunSayisi> satirGunleri_{}, gunToplamlari_{};
};

}  // namespace cizelge

using cizelge::EkDersCizelgesi;

std::unique_ptr<rpt::Report> CizelgeRaporu(EkDersCizelgeSecimi secim) {
  return std::make_unique<EkDersCizelgesi>(std::move(secim));
}

std::vector<int> TurBazindaCizelgeTurleri(const EkDersCizelgeSecimi& secim) {
  std::vector<int> l;
  const EkDersDonemBilgisi& k = secim.Secim.Kurulum;
  for (std::size_t i = 0; i < k.Turler.size(); ++i) {
    if (i < secim.TurSecili.size() && !secim.TurSecili[i]) continue;
    if (EkdersSaatToplamiBul(secim.Secim.Db, k.Ay, 0, k.Turler[i].Kodu) != 0) l.push_back(int(i) + 1);
  }
  return l;
}

std::unique_ptr<rpt::Report> TurBazindaCizelgeler(const EkDersCizelgeSecimi& secim) {
  auto toplu = std::make_unique<ArDigerListelerBos>(QStringLiteral("EK DERS ÇİZELGESİ"));
  for (int i : TurBazindaCizelgeTurleri(secim)) {
    EkDersCizelgeSecimi tek = secim;
    tek.IslemSirasi = i;
    EkDersCizelgesi r(std::move(tek));
    r.run();
    for (int p = 0; p < r.document().count(); ++p) toplu->document().append(r.document().page(p));
  }
  toplu->document().commit();
  return toplu;
}

}  // namespace Module_EkDers
