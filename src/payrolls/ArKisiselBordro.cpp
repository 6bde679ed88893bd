#include "payrolls/ArKisiselBordro.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "payrolls/RaporYardimcisi.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

using KisiselBordro::Satir;
using namespace RaporYardimcisi;

namespace {

// Geometry of the band (twips).
constexpr int kKisiselGenislik = 10815;
constexpr int kSatir = 245;
constexpr int kSolX = 60, kSolIkiNokta = 3360, kKisiselSolDeger = 3480, kSolSag = 5340;
constexpr int kSagX = 5460, kSagIkiNokta = 8760, kKisiselSagDeger = 8880, kSagSag = 10740;
constexpr int kUst = 1860;

const double kYazi = 7.5;

}  // namespace

ArKisiselBordro::ArKisiselBordro(const Donem& donem, std::vector<KisiselBordro::Kisi> kisiler,
                                 KisiselBordro::Secenekler secenekler, KisiselBordro::AyBilgisi ay,
                                 mvx::liste::OnayMetinleri onaylar, QObject* parent)
    : rpt::Report(QStringLiteral("ArKisiselBordro"), parent),
      aktarmaAdi_(KisiselBordro::AktarmaAdi(donem)),
      kisiler_(std::move(kisiler)),
      secenekler_(std::move(secenekler)),
      ay_(std::move(ay)),
      onaylar_(std::move(onaylar)) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("KİŞİSEL MAAŞ BORDROSU");
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Portrait;
  page().margins = {500, 0, 1000, 0};
  static_cast<rpt::PageSettings&>(printer()) = page();
  pageHeader().height = 0;
  pageFooter().height = 0;

  rpt::Section& d = detail();
  d.height = 13110;
  d.newPage = rpt::NewPage::Before;  // one payslip per page

  etiket(d, QStringLiteral("lblBaslik"), {0, 0, kKisiselGenislik, 264}, QStringLiteral("MAAŞ BORDROSU"), 11, true,
         rpt::HAlign::Center)
      .text = KisiselBordro::Baslik(secenekler_);
  etiket(d, QStringLiteral("lblKurumAdi"), {0, 264, 1300, 255}, QStringLiteral("Kurum Adı"), 8, true);
  etiket(d, QStringLiteral("lblKurumIkiNokta"), {1300, 264, 120, 255}, QStringLiteral(":"), 8, true);
  alan(d, QStringLiteral("txtKurumAdi"), {1420, 264, 5200, 255}, 8).text = donem.KurumAdi;
  etiket(d, QStringLiteral("lblBordroTarihi"), {7300, 264, 1400, 255}, QStringLiteral("Bordro Tarihi"), 8, true);
  etiket(d, QStringLiteral("lblTarihIkiNokta"), {8700, 264, 120, 255}, QStringLiteral(":"), 8, true);
  alan(d, QStringLiteral("txtBordroTarihi"), {8820, 264, 1995, 255}, 8).text =
      Module_Ortak::AyAdiGetir(donem.Ay) + u'/' + donem.CalismaYili.right(4);

  // Personal data, framed.
  d.addBox(QStringLiteral("shpKisi"), {0, 525, kKisiselGenislik, 1220});
  const struct {
    const char* etiket;
    const char* baslik;
    const char* alan;
    int x, y;
  } kisiAlanlari[] = {
      {"lblAdiSoyadi", "Adı Soyadı", "txtAdiSoyadi", 0, 0},
      {"lblGorevi", "Görevi", "txtGorevi", 0, 1},
      {"lblTCKimlikNo", "T.C.Kimlik No", "txtTCKimlikNo", 0, 2},
      {"lblVergiNo", "Vergi No", "txtVergiNo", 0, 3},
      {"lblMaasDereceKademe", "Maaşa Esas Dr/Kd", "txtMaasDereceKademe", 5460, 0},
      {"lblEmekliDereceKademe", "Emekliye Esas Dr/Kd", "txtEmekliDereceKademe", 5460, 1},
      {"lblKidemYili", "Kıdem Yılı/Gösterge", "txtKidemYili", 5460, 2},
  };
  for (const auto& a : kisiAlanlari) {
    const int y = 575 + a.y * 285;
    etiket(d, QString::fromLatin1(a.etiket), {a.x + 60, y, 1900, 285}, QString::fromUtf8(a.baslik), 8, true);
    etiket(d, QString::fromLatin1(a.etiket) + QStringLiteral("IkiNokta"), {a.x + 1960, y, 120, 285}, QStringLiteral(":"), 8,
           true);
    alan(d, QString::fromLatin1(a.alan), {a.x + 2080, y, 3200, 285}, 8);
  }

  // The two columns, each with its rule between the amounts and the bases or totals.
  d.addBox(QStringLiteral("shpSol"), {0, 1800, 5400, 9360});
  d.addBox(QStringLiteral("shpSag"), {5370, 1800, 5430, 9360});
  d.addLine(QStringLiteral("linSol"), {0, 8505}, {5400, 8505});
  d.addLine(QStringLiteral("linSag"), {5370, 9720}, {10800, 9720});
  rpt::Font baslikYazisi;
  baslikYazisi.size = kYazi;
  // A line another kind of month prints in the same place is laid over it; only the month's own
  // line shows.
  const bool istisna = KisiselBordro::IstisnaDonemi(donem);
  auto sutun = [&](const QList<Satir>& satirlar, int x, int ikiNokta, int deger, int sag, int altY) {
    int y = kUst, alt = altY + 60;
    for (const Satir& s : satirlar) {
      int& satirY = s.altBolum ? alt : y;
      const bool toplam = s.alan.endsWith(QLatin1String("Top")) || s.alan == QLatin1String("TxtNetElegecen");
      const int yukseklik = toplam ? 330 : kSatir;
      if (s.oncekiYerinde) satirY -= yukseklik;
      const bool basilir = KisiselBordro::SatirBasilir(s, istisna);
      if (!s.baslik.isEmpty()) {
        rpt::Font yazi = baslikYazisi;
        yazi.bold = toplam;
        etiket(d, s.etiket, {x, satirY, ikiNokta - x, yukseklik}, noktali(s.baslik, yazi, ikiNokta - x), kYazi, toplam)
            .visible = basilir;
        etiket(d, s.etiket == QLatin1String("lblOzelKesinti") + s.alan.mid(14) ? QStringLiteral("lblOzelNokta") + s.alan.mid(14)
                                                                                : QStringLiteral("lblIkiNokta") + s.alan,
               {ikiNokta, satirY, 110, yukseklik}, QStringLiteral(":"), kYazi, true)
            .visible = basilir;
      }
      rpt::Control& c = alan(d, s.alan, {deger, satirY, sag - deger, yukseklik}, toplam ? 9 : 8, rpt::HAlign::Right);
      c.font.bold = toplam;
      c.visible = basilir;
      satirY += yukseklik;
    }
  };
  sutun(KisiselBordro::SolSatirlar(), kSolX, kSolIkiNokta, kKisiselSolDeger, kSolSag, 8505);
  sutun(KisiselBordro::SagSatirlar(), kSagX, kSagIkiNokta, kKisiselSagDeger, kSagSag, 9720);
  // Kept on the page as it always was, never shown.
  for (rpt::Control* c : {&etiket(d, QStringLiteral("lblBireyselEmeklilikIndirimi"), {kSolX, 10860, kSolIkiNokta - kSolX, kSatir},
                                  QStringLiteral("BİREYSEL EMEKLİLİK İNDİRİMİ"), kYazi),
                          &etiket(d, QStringLiteral("lblBireyselEmeklilikIndirimiIkiNokta"), {kSolIkiNokta, 10860, 110, kSatir},
                                  QStringLiteral(":"), kYazi),
                          &alan(d, QStringLiteral("txtBireyselEmeklilikIndirimi"), {kKisiselSolDeger, 10860, kSolSag - kKisiselSolDeger, kSatir},
                                8, rpt::HAlign::Right)})
    c->visible = false;

  rpt::Control& dipNot = alan(d, QStringLiteral("txtDipNot"), {0, 11217, kKisiselGenislik, 628}, 8);
  dipNot.wordWrap = true;
  dipNot.vAlign = rpt::VAlign::Top;
  dipNot.border = {true, true, true, true, 15};

  const QString imzalar[2][3] = {
      {QStringLiteral("Label146"), QStringLiteral("LblMutemetAdiSoyadi"), QStringLiteral("LblMutemetUnvani")},
      {QStringLiteral("Label147"), QStringLiteral("LblTahakkukAmiri"), QStringLiteral("LblTahakkukAmiriUnvani")},
  };
  const int imzaX[2] = {1560, 6156};
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 3; ++i)
      etiket(d, imzalar[k][i], {imzaX[k], 11931 + i * 365, 3100, 365}, {}, 8.5, i == 0, rpt::HAlign::Center);
  ctl(QStringLiteral("Label146")).text = QStringLiteral("Düzenleyen");
  ctl(QStringLiteral("Label147")).text = QStringLiteral("Tahakkuk Amiri");

  setDataMode(rpt::DataMode::Unbound);
}

void ArKisiselBordro::reportStart() {
  SayfaAyarlariniUygula(*this);
  printer().renderMode = 1;
  printer().printQuality = -2;
  sira_ = 0;
  // The signature blocks: approval slots 1 and 2, the designed captions always replaced.
  const char* const imzalar[2][3] = {{"Label146", "LblMutemetAdiSoyadi", "LblMutemetUnvani"},
                                     {"Label147", "LblTahakkukAmiri", "LblTahakkukAmiriUnvani"}};
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 3; ++i) ctl(QString::fromLatin1(imzalar[k][i])).text = onaylar_.satir(k + 1, i + 1);
  rpt::Font yazi;
  yazi.size = kYazi;
  for (int k = 6; k <= 10; ++k) {
    const QString ad = ay_.tazminatAdlari.value(k);
    rpt::Control& c = ctl(QStringLiteral("lblTazminat%1").arg(k));
    c.text = noktali(ad.isEmpty() ? QStringLiteral("TAZMİNAT (%1)").arg(k) : ad, yazi, c.width);
  }
  for (int k = 1; k <= 11; ++k) {
    const QString no = QString::number(k);
    for (const QString& ad : {QStringLiteral("txtOzelKesinti"), QStringLiteral("lblOzelKesinti"), QStringLiteral("lblOzelNokta")})
      ctl(ad + no).visible = secenekler_.ozelKesinti;
    if (k <= 10) {
      const QString kesinti = ay_.ozelKesintiAdlari.value(k);
      rpt::Control& c = ctl(QStringLiteral("lblOzelKesinti") + no);
      c.text = noktali(kesinti.isEmpty() ? QStringLiteral("ÖZEL KESİNTİ (%1)").arg(k) : kesinti, yazi, c.width);
    }
  }
}

void ArKisiselBordro::fetchData(bool& eof) {
  if (sira_ >= kisiler_.size()) {
    eof = true;
    return;
  }
  const KisiselBordro::Kisi& k = kisiler_[sira_++];
  ctl(QStringLiteral("txtAdiSoyadi")).text = k.adSoyad.trimmed();
  ctl(QStringLiteral("txtTCKimlikNo")).text = k.tcKimlikNo.trimmed();
  ctl(QStringLiteral("txtVergiNo")).text = k.vergiNo.trimmed();
  ctl(QStringLiteral("txtGorevi")).text = k.gorev.trimmed();
  ctl(QStringLiteral("txtDipNot")).text = secenekler_.dipNot.trimmed();
  ctl(QStringLiteral("txtMaasDereceKademe")).text = k.maasDereceKademe;
  ctl(QStringLiteral("txtEmekliDereceKademe")).text = k.emekliDereceKademe;
  ctl(QStringLiteral("txtKidemYili")).text = k.kidemYili;
  for (const QList<Satir>* l : {&KisiselBordro::SolSatirlar(), &KisiselBordro::SagSatirlar()})
    for (const Satir& s : *l) ctl(s.alan).text = MGenel::FormatAmount(QVariant::fromValue(k.tutarlar.value(s.alan)));
}

void ArKisiselBordro::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArKisiselBordro::toolbarClick(rpt::Tool& tool) { Active_Report_Ayar::AR_ToolbarClick(*this, tool, aktarmaAdi_); }

void ArKisiselBordro::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ArKisiselBordro::viewerResized() { requestMaximized(); }
