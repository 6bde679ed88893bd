#include "personnel/HizmetBelgesi.h"

#include <cstdlib>

#include "personnel/RaporYardimci.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace Personel {

using namespace Rapor;

namespace {

struct Kutu {
  int no;
  int sol, ust, genislik, yukseklik;
  const char* baslik;
};

const Kutu kHizmetKutulari[] = {
    {1, 0, 852, 4200, 612, "Kurumu"},
    {2, 4200, 852, 2628, 612, "Emekli Sicil No"},
    {3, 6828, 852, 2472, 612, "Kurum Sc.No/Mebsis No"},
    {4, 9300, 852, 1635, 612, "Sigorta Sicil No"},
    {5, 0, 1464, 4200, 612, "Adı Soyadı"},
    {6, 4200, 1464, 2628, 612, "En Son Görev Ünvanı"},
    {7, 6825, 1464, 4110, 612, "Doğum Yeri ve Tarihi"},
    {8, 0, 2076, 4200, 612, "Öğrenim Durumu(İlk Girişte)"},
    {9, 4200, 2076, 2628, 612, "Görevde Öğr.Değiş.ve Tarihi"},
    {10, 6825, 2076, 4110, 612, "En Son Aylık Ödeme Tarihi"},
    {11, 0, 2688, 4200, 612, "Borçlanmış ise Kanun No. ve Süre"},
    {12, 4200, 2688, 2628, 612, "Kes.İade.veya Toptan Öde.Tr."},
    {13, 6825, 2688, 4110, 612, "Önceden Aylık Bağlanmış ise,Tarihi"},
    {14, 4200, 3300, 2628, 612, "Hizmet İhya Edilmişse,Tarihi"},
    {15, 6825, 3300, 4110, 612, "Toplam Sayfa Adedi"},
};

struct HizmetSutunu {
  int no, sol, genislik;
  const char* baslik;
  bool tamBoy;  // spans both heading rows
};

const HizmetSutunu kSutunlar[] = {{16, 0, 3690, "Görev Yerleri", true},
                           {17, 3705, 312, "Dr.", false},
                           {18, 4017, 312, "Kd.", false},
                           {19, 4335, 570, "İlk Göst", false},
                           {20, 4905, 540, "Yev- miye", true},
                           {21, 5445, 315, "Dr.", false},
                           {22, 5775, 315, "Kd.", false},
                           {23, 6105, 930, "Tutar", false},
                           {24, 7041, 984, "Göreve Fiilen Başladığı Tarih", true},
                           {25, 8025, 984, "Tarih", false},
                           {26, 9009, 1920, "Nedeni", false}};

}  // namespace

int AR_S_HIZMET2::YazilacakSatir(int satir) { return (std::abs(satir - 1) / kSayfaSatiri + 1) * kSayfaSatiri; }

AR_S_HIZMET2::AR_S_HIZMET2(Hizmet::BelgeBasligi baslik, QList<Hizmet::HizmetSatiri> satirlar, QObject* parent)
    : rpt::Report(QStringLiteral("AR_S_HIZMET2"), parent), baslik_(std::move(baslik)), satirlar_(std::move(satirlar)) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("HİZMET BELGESİ");
  tag = QStringLiteral("Hizmet_Belgesi");
  page().paperSize = rpt::A4;
  printer().paperSize = rpt::A4;
  page().margins = {500, 100, 200, 0};

  rpt::Section& b = pageHeader();
  b.height = 4968;
  etiket(b, QStringLiteral("LblBaslik"), {24, 456, 11028, 312}, QStringLiteral("HİZMET BELGESİ"), ortali(12, true, false));
  for (const Kutu& k : kHizmetKutulari) {
    Bicim bc = cerceveli(7.5);
    bc.dikey = rpt::VAlign::Top;
    alan(b, QStringLiteral("txtMadde%1").arg(k.no), {k.sol, k.ust, k.genislik, k.yukseklik}, bc);
  }
  alan(b, QStringLiteral("txtKanunNo"), {0, 3012, 2124, 306}, Bicim{7.5});
  alan(b, QStringLiteral("txtKanunSure"), {2124, 3012, 2076, 306}, Bicim{7.5});
  etiket(b, QStringLiteral("LblKanunNo"), {0, 3312, 2124, 600}, QStringLiteral("   Kanun No."), cerceveli(7));
  etiket(b, QStringLiteral("LblKanunSure"), {2124, 3312, 2076, 600}, QStringLiteral("   Yıl Ay Gün"), cerceveli(7));
  etiket(b, QStringLiteral("LblOdemeyeEsas"), {3705, 3912, 1200, 480}, QStringLiteral("Ödemeye Esas Olan Aylığın"),
         ortali(6.5, true));
  etiket(b, QStringLiteral("LblEmekKes"), {5445, 3912, 1590, 480}, QStringLiteral(" Emek Kes.E.Olan 657 S.K. göre"),
         ortali(6.5, true));
  etiket(b, QStringLiteral("LblDegisiklik"), {8025, 3912, 2904, 480},
         QStringLiteral("Görevindeki Değişiklik,Ayrılışı"), ortali(6.5, true));
  for (const HizmetSutunu& s : kSutunlar) {
    const QRect r = s.tamBoy ? QRect(s.sol, 3912, s.genislik, 768) : QRect(s.sol, 4392, s.genislik, 288);
    etiket(b, QStringLiteral("LblSutun%1").arg(s.no), r, QString::fromUtf8(s.baslik), ortali(6.5, true));
    alan(b, QStringLiteral("txtSutunNo%1").arg(s.no), {s.sol, 4680, s.genislik, 288}, ortali(6.5, true));
  }

  rpt::Section& d = detail();
  d.height = 255;
  for (const HizmetSutunu& s : kSutunlar) {
    Bicim bc = cerceveli(7);
    if (s.no >= 17 && s.no <= 23) bc.yatay = rpt::HAlign::Center;
    alan(d, QStringLiteral("txtHucre%1").arg(s.no), {s.sol, 0, s.genislik, 255}, bc);
  }

  rpt::Section& f = pageFooter();
  f.height = 1150;
  Bicim imza = cerceveli(7.5);
  imza.dikey = rpt::VAlign::Top;
  alan(f, QStringLiteral("txtImza27"), {0, 0, 5576, 1150}, imza);
  alan(f, QStringLiteral("txtImza28"), {5576, 0, 5353, 575}, imza);
  alan(f, QStringLiteral("txtImza29"), {5576, 575, 5353, 575}, imza);
  setDataMode(rpt::DataMode::Unbound);
}

void AR_S_HIZMET2::reportStart() {
  SayfaAyarlariniUygula(*this);
  satir_ = 0;
  toplam_ = YazilacakSatir(int(satirlar_.size()));
  const QString sb = QStringLiteral("\r\n\r\n");
  for (const Kutu& k : kHizmetKutulari)
    ctl(QStringLiteral("txtMadde%1").arg(k.no)).text = QStringLiteral("  %1.%2").arg(k.no).arg(QString::fromUtf8(k.baslik)) +
                                                        sb + QStringLiteral("  ") + baslik_[size_t(k.no - 1)];
  ctl(QStringLiteral("txtImza27")).text = baslik_[15];
  ctl(QStringLiteral("txtImza28")).text = baslik_[16];
  ctl(QStringLiteral("txtImza29")).text = baslik_[17];
  ctl(QStringLiteral("txtKanunNo")).text = QStringLiteral("     ") + baslik_[18].trimmed();
  ctl(QStringLiteral("txtKanunSure")).text = QStringLiteral("   ") + baslik_[19].trimmed();
  for (const HizmetSutunu& s : kSutunlar) ctl(QStringLiteral("txtSutunNo%1").arg(s.no)).text = QString::number(s.no);
}

void AR_S_HIZMET2::fetchData(bool& eof) {
  if (satir_ >= toplam_) {
    eof = true;
    return;
  }
  const int i = satir_++;
  const Hizmet::HizmetSatiri s = i < satirlar_.size() ? satirlar_.at(i) : Hizmet::HizmetSatiri{};
  const QString il = s.il.trimmed(), ilce = s.ilce.trimmed(), yer = s.gorevYeri.trimmed();
  ctl(QStringLiteral("txtHucre16")).text =
      il.isEmpty() && ilce.isEmpty() ? yer : il + u'/' + ilce + u' ' + yer;
  ctl(QStringLiteral("txtHucre17")).text = s.derece;
  ctl(QStringLiteral("txtHucre18")).text = s.kademe;
  ctl(QStringLiteral("txtHucre19")).text = s.gosterge;
  ctl(QStringLiteral("txtHucre20")).text = s.yevmiye;
  ctl(QStringLiteral("txtHucre21")).text = s.emDerece;
  ctl(QStringLiteral("txtHucre22")).text = s.emKademe;
  ctl(QStringLiteral("txtHucre23")).text = s.tutar == QLatin1String("0") ? QString() : s.tutar;
  ctl(QStringLiteral("txtHucre24")).text = s.baslama;
  ctl(QStringLiteral("txtHucre25")).text = s.bitis;
  ctl(QStringLiteral("txtHucre26")).text = s.ayrilis;
  // A page holds 35 rows: the 35th row of a page closes it.
  detail().newPage = (satir_ % kSayfaSatiri == 0 && satir_ < toplam_) ? rpt::NewPage::After : rpt::NewPage::None;
}

void AR_S_HIZMET2::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void AR_S_HIZMET2::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, tag.toString());
}

void AR_S_HIZMET2::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

}  // namespace Personel
