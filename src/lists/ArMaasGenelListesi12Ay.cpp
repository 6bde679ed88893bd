#include "lists/ArMaasGenelListesi12Ay.h"

#include "common/Metinler.h"
#include "lists/OnIkiAyListesi.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

using Listeler::BordroAlani;
using Listeler::BordroKolonu;

namespace {

BordroAlani onIkiAyAlani(const QString& ad, const QString& baslik, int kaynak, BordroAlani::Tur tur,
                         const QString& toplamAdi = {}) {
  BordroAlani a;
  a.ad = ad;
  a.baslik = baslik;
  a.kaynak = kaynak;
  a.tur = tur;
  a.toplam = toplamAdi.isEmpty() ? BordroAlani::Toplam::Yok
             : tur == BordroAlani::Tur::Tutar ? BordroAlani::Toplam::Tutar
                                               : BordroAlani::Toplam::Sayi;
  a.toplamAdi = toplamAdi;
  return a;
}

constexpr int kOnIkiAyGenislik = Listeler::CokSatirliBordro::kA4YatayGenislik;
// A month: a month's total of seven digits at 6 points.
constexpr int kAyGenisligi = 765;

}  // namespace

ArMaasGenelListesi12Ay::ArMaasGenelListesi12Ay(const mvx::grid::Sheet& bilgi, const QString& baslik, bool gunSayisi,
                                               const QString& listeTarihi, const mvx::liste::OnayMetinleri& onaylar,
                                               const QString& kurumAdi, QObject* parent)
    : CokSatirliBordro(QStringLiteral("Ar_Maas_Genel_Listesi_12Ay"), bilgi, parent),
      baslik_(baslik),
      tarih_(listeTarihi),
      kurumAdi_(kurumAdi),
      onaylar_(onaylar) {
  using T = BordroAlani::Tur;
  title = QStringLiteral("Maaş Sonuç Listesi");
  // Laid out in the printable room of A4: printed as laid out, at 6 points at the least.
  a4Yatay();
  setGrupSutunu(OnIkiAy::bGrup);

  rpt::Section& ph = pageHeader();
  ph.height = 1250;
  kutu(ph, QStringLiteral("LblKurumAdi"), {0, 0, 9000, 250}, 9, true);
  etiket(ph, QStringLiteral("LBL_BASLIK"), {3000, 260, 10300, 330}, QStringLiteral("12 AYLIK GENEL LİSTE"), 12, true,
         rpt::HAlign::Center);
  etiket(ph, QStringLiteral("lblListeTarihi"), {12500, 0, 1500, 250}, QStringLiteral("Liste Tarihi :"), 8);
  kutu(ph, QStringLiteral("TxtTarih"), {14000, 0, kOnIkiAyGenislik - 14000, 250}, 8, true);
  etiket(ph, QStringLiteral("lblSayfa"), {12500, 260, 1500, 250}, QStringLiteral("Sayfa :"), 8);
  kutu(ph, QStringLiteral("TxtPagecount"), {14000, 260, kOnIkiAyGenislik - 14000, 250}, 8, true).summaryType = rpt::SummaryType::PageNumber;

  const T ayTuru = gunSayisi ? T::SayiBos : T::Tutar;
  QList<BordroKolonu> kolonlar = {
      {350, {onIkiAyAlani(QStringLiteral("fldSiraNo"), QStringLiteral("Sıra No"), OnIkiAy::bSira, T::Metin)}},
      {0, {onIkiAyAlani(QStringLiteral("fldAdiSoyadi"), QStringLiteral("Adı Soyadı"), OnIkiAy::bAdSoyad, T::Metin)}},
      {1100, {onIkiAyAlani(QStringLiteral("fldTCKimlikNo"), QStringLiteral("T.C. Kimlik Numarası"), OnIkiAy::bTcKimlikNo, T::Metin)}},
      {850, {onIkiAyAlani(QStringLiteral("fldIseGirisTarihi"), QStringLiteral("İşe Girilş Tarihi"), OnIkiAy::bGiris, T::Metin)}},
  };
  for (int m = 1; m <= 12; ++m) {
    QString ad = Module_Ortak::AyMenuBasligi(m);
    kolonlar << BordroKolonu{kAyGenisligi,
                             {onIkiAyAlani(QStringLiteral("Field%1").arg(26 + m), ad, OnIkiAy::bAy1 + m - 1, ayTuru,
                                           QStringLiteral("Field%1").arg(51 + m))}};
  }
  kolonlar << BordroKolonu{1000, {onIkiAyAlani(QStringLiteral("Field39"), QStringLiteral("Toplam"), OnIkiAy::bToplam, ayTuru,
                                               QStringLiteral("Field64"))}}
           << BordroKolonu{850, {onIkiAyAlani(QStringLiteral("fldIstenCikisTarihi"), QStringLiteral("İşten Çıkış Tarihi"),
                                              OnIkiAy::bCikis, T::Metin)}}
           << BordroKolonu{1000, {onIkiAyAlani(QStringLiteral("fldPersonelTuru"), QStringLiteral("Personel Türü"),
                                               OnIkiAy::bTur, T::Metin)}};
  // The name takes the room the others leave.
  int dolu = 0;
  for (const BordroKolonu& k : kolonlar) dolu += k.genislik;
  kolonlar[1].genislik = kOnIkiAyGenislik - dolu;
  Listeler::BordroGeometrisi g;
  g.baslikUst = 700;
  g.baslikYuksekligi = 1250 - 700 - 20;
  g.satirYuksekligi = 300;  // a long name on two lines of 6 points
  g.satirSayisi = 1;
  g.yazi = 6.5;
  kolonlariKur(kolonlar, g, QStringLiteral("GROUP"), QStringLiteral("GROUPKutusu"));

  rpt::Section& gf = groupFooter(0);
  const int onayY = toplamBandi() + 100;
  onayBloklariKur(gf, onayY, kOnIkiAyGenislik, 220,
                  {{{"Field90", "TxtMutemetAdi", "TxtMutemetUnvani"},
                    {"Field91", "TxtTahakkukAdi", "TxtTahakkukUnvani"},
                    {"Field96", "TxtItaAmiriAdi", "TxtItaAmiriUnvani"},
                    {"fldOnay41", "fldOnay42", "fldOnay43"}}},
                  {"DÜZENLEYEN", "TAHAKKUK MEMURU", "İTA AMİRİ", ""});
  gf.height = onayY + 3 * 220 + 100;
}

void ArMaasGenelListesi12Ay::bordroBasladi() {
  SayfaAyarlariniUygula(*this);
  ctl(QStringLiteral("LBL_BASLIK")).text = baslik_;
  ctl(QStringLiteral("TxtTarih")).text = tarih_;
  ctl(QStringLiteral("LblKurumAdi")).text = kurumAdi_;
  onaylariYaz(onaylar_);
}

void ArMaasGenelListesi12Ay::reportEnd() {
  CokSatirliBordro::reportEnd();
  if (!pdfAktar_) return;
  if (rpt::Tool* pdf = toolbar().find(Active_Report_Ayar::kPdf)) toolbarClick(*pdf);
}

void ArMaasGenelListesi12Ay::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Maas_Genel_Listesi_12Ay"));
}
