#include "lists/ArGelirVergisiListesi.h"

#include "common/Metinler.h"
#include "lists/ListeKaynaklari.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Regional.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

using GelirVergisiListesi::Satir;
using Listeler::BordroAlani;
using Listeler::BordroKolonu;

namespace {

enum VergiSutunu { vSira = 1, vVergiNo, vAd, vKumulatif, vMatrah, vDilimMatrah1, vDilimVergi1 = vDilimMatrah1 + 4, vVergi = vDilimVergi1 + 4 };

BordroAlani vergiAlani(const QString& ad, const QString& baslik, int kaynak, BordroAlani::Tur tur) {
  BordroAlani a;
  a.ad = ad;
  a.baslik = baslik;
  a.kaynak = kaynak;
  a.tur = tur;
  a.toplam = BordroAlani::Toplam::Yok;
  return a;
}

// "%1 VERGİ MATRAHI" with the rate: 15 gives "0,15 VERGİ MATRAHI".
QString oranli(const QString& baslik, float oran) {
  return QString(baslik).replace(QStringLiteral("%1"), mvx::text::formatNumber(double(oran) / 100.0, u"0.00"));
}


}  // namespace

namespace GelirVergisiListesi {

std::unique_ptr<rpt::Report> RaporYap(const Donem& donem, const Sonuc& sonuc, const QDate& tarih) {
  return std::make_unique<ArGelirVergisiListesi>(donem, sonuc, tarih);
}

}  // namespace GelirVergisiListesi

ArGelirVergisiListesi::ArGelirVergisiListesi(const Donem& donem, const GelirVergisiListesi::Sonuc& sonuc,
                                             const QDate& tarih, QObject* parent)
    : CokSatirliBordro(QStringLiteral("ArGelirVergisiListesi"), Tablo::satirlar, parent),
      kurumAdi_(donem.KurumAdi),
      saymanlikNo_(Listeler::SaymanlikKurumNo(donem)),
      ayAdi_(Module_Ortak::AyAdiGetir(donem.Ay)),
      tarih_(tarih.toString(QStringLiteral("dd.MM.yyyy"))) {
  using T = BordroAlani::Tur;
  title = QStringLiteral("Vergi Listesi");
  page().paperSize = printer().paperSize = rpt::A4;  // unless the list's page settings say otherwise
  page().margins = {500, 10, 730, 0};
  // The lines printed and the totals of every ticked person.
  mvx::grid::Sheet& t = Tablo::satirlar;
  t.setMaxCols(vVergi);
  for (const Satir& s : sonuc.satirlar) {
    const Para degerler[11] = {s.kumulatif,         s.matrah,           s.dilimMatrahi[0], s.dilimMatrahi[1],
                               s.dilimMatrahi[2],   s.dilimMatrahi[3],  s.dilimVergisi[0], s.dilimVergisi[1],
                               s.dilimVergisi[2],   s.dilimVergisi[3],  s.vergi};
    for (int i = 0; i < 11; ++i) toplamlar_[size_t(i)] += degerler[i];
    if (!s.basilir()) continue;
    const int r = t.appendRow();
    t.setText(r, vSira, QString::number(++basilan_));
    t.setText(r, vVergiNo, s.vergiNo);
    t.setText(r, vAd, s.ad);
    for (int i = 0; i < 11; ++i) t.setText(r, vKumulatif + i, mvx::text::formatGeneral(degerler[i]));
  }

  rpt::Section& ph = pageHeader();
  ph.height = 1500;
  etiket(ph, QStringLiteral("Label1"), {3000, 0, 5700, 350}, QStringLiteral("VERGİ LİSTESİ"), 12, true, rpt::HAlign::Center);
  kutu(ph, QStringLiteral("LblOkulAdi"), {0, 380, 7000, 220}, 8, true);
  etiket(ph, QStringLiteral("Label22"), {0, 620, 2000, 220}, QStringLiteral("Kurum Saymanlık No :"), 8);
  kutu(ph, QStringLiteral("fld_kurumsaymanlik_no"), {2000, 620, 2500, 220}, 8, true);
  const struct {
    const char *etiket, *iki, *alan, *yazi;
    int y;
  } sag[] = {{"Label2", "Label4", "TxtSayfa", "Sayfa", 380}, {"Label3", "Label5", "TxtTarih", "Tarih", 620}};
  for (const auto& c : sag) {
    etiket(ph, QLatin1String(c.etiket), {8500, c.y, 900, 220}, QString::fromLatin1(c.yazi), 8);
    etiket(ph, QLatin1String(c.iki), {9400, c.y, 150, 220}, QStringLiteral(":"), 8);
    kutu(ph, QLatin1String(c.alan), {9600, c.y, 2100, 220}, 8, true);
  }
  ctl(QStringLiteral("TxtSayfa")).summaryType = rpt::SummaryType::PageNumber;

  QList<BordroKolonu> kolonlar = {
      {400, {vergiAlani(QStringLiteral("TxtSiraNo"), QStringLiteral("SR NO"), vSira, T::Metin)}},
      {900, {vergiAlani(QStringLiteral("TxtsaymanlikNo"), QStringLiteral("VERGİ NO"), vVergiNo, T::Metin)}},
      {1800, {vergiAlani(QStringLiteral("TxtAdiSoyadi"), QStringLiteral("ADI SOYADI"), vAd, T::Metin)}},
      {784, {vergiAlani(QStringLiteral("TxtTopMatrah"), QStringLiteral("TOPLAM MATRAH"), vKumulatif, T::Tutar)}},
      {784, {vergiAlani(QStringLiteral("TxtKesMatrah"), QStringLiteral("KESİNTİ. ESAS MATRAH"), vMatrah, T::Tutar)}},
  };
  for (int k = 1; k <= 4; ++k) {
    BordroAlani a = vergiAlani(QStringLiteral("TxtDilim%1Matrah").arg(k), oranli(QStringLiteral("%1 VERGİ MATRAHI"), sonuc.oranlar[size_t(k - 1)]),
                               vDilimMatrah1 + k - 1, T::Tutar);
    a.baslikAdi = QStringLiteral("Label%1").arg(10 + k);
    kolonlar << BordroKolonu{784, {a}};
  }
  for (int k = 1; k <= 4; ++k) {
    BordroAlani a = vergiAlani(QStringLiteral("TxtDilim%1Kes").arg(k), oranli(QStringLiteral("%1 VERGİ KES."), sonuc.oranlar[size_t(k - 1)]),
                               vDilimVergi1 + k - 1, T::Tutar);
    a.baslikAdi = QStringLiteral("Label%1").arg(14 + k);
    kolonlar << BordroKolonu{784, {a}};
  }
  kolonlar << BordroKolonu{784, {vergiAlani(QStringLiteral("TxtTopKesGV"), QStringLiteral("TOPLAM KES. GELİR V."), vVergi, T::Tutar)}};
  Listeler::BordroGeometrisi g;
  g.baslikUst = 900;
  g.baslikYuksekligi = 1500 - 900 - 20;
  g.satirYuksekligi = 255;
  g.yazi = 6;
  kolonlariKur(kolonlar, g, QStringLiteral("GROUP"), QStringLiteral("GROUPKutusu"));
  groupFooter(0).visible = false;

  rpt::Section& rf = reportFooter();
  rf.height = 650;
  etiket(rf, QStringLiteral("Field3"), {0, 0, kolonX(3), 255}, QStringLiteral("TOPLAM "), 7, true, rpt::HAlign::Right);
  for (int i = 0; i < 11; ++i)
    kutu(rf, QStringLiteral("Field%1").arg(4 + i), {kolonX(3 + i), 0, kolonGenisligi(3 + i), 255}, 6, true,
         rpt::HAlign::Right);
  etiket(rf, QStringLiteral("Label20"), {0, 350, 1800, 255}, QStringLiteral("PERSONEL SAYISI"), 8, true);
  etiket(rf, QStringLiteral("Label21"), {1800, 350, 150, 255}, QStringLiteral(":"), 8, true);
  kutu(rf, QStringLiteral("TxtPerSay"), {2000, 350, 1500, 255}, 8, true);
  cizgi(rf, 0, 0, tabloSagi(), 0);
  cizgi(rf, 0, 255, tabloSagi(), 255);
}

void ArGelirVergisiListesi::bordroBasladi() {
  SayfaAyarlariniUygula(*this);
  ctl(QStringLiteral("LblOkulAdi")).text = kurumAdi_;
  ctl(QStringLiteral("fld_kurumsaymanlik_no")).text = saymanlikNo_;
  ctl(QStringLiteral("TxtTarih")).text = tarih_;
  for (int i = 0; i < 11; ++i) ctl(QStringLiteral("Field%1").arg(4 + i)).text = Listeler::TutarMetni(toplamlar_[size_t(i)]);
  ctl(QStringLiteral("TxtPerSay")).text = QString::number(basilan_);
}

void ArGelirVergisiListesi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, ayAdi_ + QStringLiteral(" Vergi_Listesi"));
}
