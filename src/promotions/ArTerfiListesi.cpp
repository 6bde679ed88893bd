#include "promotions/ArTerfiListesi.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "promotions/TerfiListesi.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace {

using B = Terfi::TerfiListesi;
constexpr int kSatir = 160;  // a detail line is two of these: the new value above the old

// A field of the detail: its left, width, top and the print-grid column it shows.
struct Alan {
  const char* ad;
  int sol, genislik, ust, sutun;
};
constexpr Alan kAlanlar[] = {{"fldSaymanlıkNo", 408, 770, 0, B::bSaymanlikNo},
                             {"fldVergiNo", 1188, 1040, 0, B::bVergiNo},
                             {"fldPersonelAdi", 2232, 2820, 0, B::bAdSoyad},
                             {"fldKidemTerfiTarihi", 5064, 880, 0, B::bKidemTarih},
                             {"fldYeniKidem", 5955, 710, 0, B::bYeniKidem},
                             {"fldEskiKidem", 5955, 710, kSatir, B::bEskiKidem},
                             {"fldFiiliTerfiTarihi", 6675, 890, 0, B::bFiiliTarih},
                             {"fldYeniFiiliDrKd", 7575, 890, 0, B::bYeniFiili},
                             {"fldEskiFiiliDrKd", 7575, 890, kSatir, B::bEskiFiili},
                             {"fldEmekliTerfiTarihi", 8475, 880, 0, B::bEmekliTarih},
                             {"fldYeniEmekliDrKd", 9360, 1000, 0, B::bYeniEmekli},
                             {"fldEskiEmekliDrKd", 9360, 1000, kSatir, B::bEskiEmekli}};
constexpr int kGenislik = 10360;

}  // namespace

ArTerfiListesi::ArTerfiListesi(const Donem& donem, const mvx::grid::Sheet& vspBilgi, QObject* parent)
    : ListeRaporu(QStringLiteral("ArTerfiListesi"), parent), donem_(donem), bilgi_(vspBilgi) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("TERFİ ALANLAR LİSTESİ");
  page().paperSize = rpt::A4;
  page().margins.left = 500;
  page().margins.top = 500;
  page().margins.right = 100;
  page().margins.bottom = 400;  // a block of 41 lines fits a page
  tabloyuOku(&bilgi_);
  setGrupSutunu(B::bBlok);

  rpt::Section& ust = pageHeader();
  ust.height = 1180;
  const rpt::TextStyle kucuk{.size = 8};
  const rpt::TextStyle baslik{.size = 8, .bold = true, .wordWrap = true};
  ust.addLabel(QStringLiteral("lblYilAy"), {0, 0, 600, 270}, QStringLiteral("Yılı/Ayı"), kucuk);
  ust.addLabel(QStringLiteral("lblYilAy2"), {600, 0, 120, 270}, QStringLiteral(":"), kucuk);
  ust.addText(QStringLiteral("TxtTarih"), {720, 0, 1800, 270}, kucuk);
  ust.addLabel(QStringLiteral("lblListName"), {2520, 0, 6008, 330}, QStringLiteral("TERFİ ALANLAR LİSTESİ"),
               {.size = 12, .bold = true, .hAlign = rpt::HAlign::Center});
  ust.addLabel(QStringLiteral("lblKurum"), {0, 300, 600, 270}, QStringLiteral("Kurum"), kucuk);
  ust.addLabel(QStringLiteral("lblKurum2"), {600, 300, 120, 270}, QStringLiteral(":"), kucuk);
  ust.addText(QStringLiteral("txtKurumAdi"), {720, 300, 4824, 270}, kucuk);
  ust.addLabel(QStringLiteral("lblSayfa"), {9144, 300, 600, 270}, QStringLiteral("Sayfa"), kucuk);
  ust.addLabel(QStringLiteral("lblSayfa2"), {9744, 300, 120, 270}, QStringLiteral(":"), kucuk);
  rpt::Control& sayfa = ust.addText(QStringLiteral("TxtPagecount"), {9864, 300, 500, 270}, kucuk);
  sayfa.summaryType = rpt::SummaryType::PageNumber;
  const struct {
    const char* ad;
    const char* yazi;
    int sol, genislik, ust, yukseklik = 510;  // a head without a pair takes both rows
  } basliklar[] = {{"lblSrNo", "Sr. No.", 0, 400, 650},
                   {"lblSaymanNo", "Sayman. No", 408, 770, 650},
                   {"lblTcKimlikNo", "TC. Kimlik No", 1192, 1030, 650},
                   {"lblPersonelAdi", "Personel Adı Soyadı", 2236, 2800, 650},
                   {"lblKidemTarihi", "Kıdem Terfi Tarihi", 5064, 880, 650},
                   {"lblYKidem", "Y. Kidem", 5952, 720, 650, 250},
                   {"lblEKidem", "E. Kidem", 5952, 720, 910, 250},
                   {"lblMaasTarihi", "Maaş Terfi Tarihi", 6682, 880, 650},
                   {"lblYMaas", "Y. Maaş Dr/Kd", 7570, 900, 650, 250},
                   {"lblEMaas", "E. Maaş Dr/Kd", 7570, 900, 910, 250},
                   {"lblEmekliTarihi", "Emekli Terfi Tarihi", 8470, 880, 650},
                   {"lblYEmekli", " Y. Emekli Dr/Kd", 9358, 1000, 650, 250},
                   {"lblEEmekli", " E. Emekli Dr/Kd", 9358, 1000, 910, 250}};
  const rpt::TextStyle ciftBaslik{.size = 6, .bold = true};  // one line: set smaller rather than wrapped
  for (const auto& b : basliklar)
    ust.addLabel(QString::fromLatin1(b.ad), {b.sol, b.ust, b.genislik, b.yukseklik}, QString::fromUtf8(b.yazi),
                 b.yukseklik < 510 ? ciftBaslik : baslik);
  ust.addLine(QStringLiteral("linUst"), {0, 630}, {kGenislik, 630});
  ust.addLine(QStringLiteral("linAlt"), {0, 1170}, {kGenislik, 1170});

  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 200;
  gh.addText(QStringLiteral("Field39"), {0, 0, 800, 200}, {.size = 6});
  gf.height = 0;

  rpt::Section& d = detail();
  d.height = 2 * kSatir + 5;
  const rpt::TextStyle satirYazisi{.size = 7};
  d.addText(QStringLiteral("Field1"), {0, 0, 400, kSatir}, satirYazisi);
  for (const Alan& a : kAlanlar)
    d.addText(QString::fromUtf8(a.ad), {a.sol, a.ust, a.genislik, kSatir}, satirYazisi);
  d.addLine(QStringLiteral("linSatir"), {0, 2 * kSatir + 2}, {kGenislik, 2 * kSatir + 2});

  rpt::Section& son = reportFooter();
  son.height = 1100;
  son.addLabel(QStringLiteral("lblDuzenleyen"), {276, 200, 2800, 270}, QStringLiteral("Düzenleyen"),
               {.size = 9, .bold = true});
  son.addText(QStringLiteral("TxtMutemetAdi"), {276, 480, 2800, 270}, {.size = 9});
  son.addText(QStringLiteral("TxtMutemetUnvani"), {276, 760, 2800, 270}, {.size = 9});
  son.addLabel(QStringLiteral("lblTahakkuk"), {3264, 200, 2800, 270}, QStringLiteral(" Tahakkuk Memuru"),
               {.size = 9, .bold = true});
  son.addText(QStringLiteral("TxtTahakkukMemuru"), {3264, 480, 2800, 270}, {.size = 9});
  son.addText(QStringLiteral("TxtTahakkukUnvani"), {3264, 760, 2800, 270}, {.size = 9});
}

void ArTerfiListesi::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  ctl(QStringLiteral("TxtTarih")).text =
      Module_Ortak::AyAdiGetir(donem_.Ay) + u'/' + donem_.CalismaYili.trimmed();
  ctl(QStringLiteral("txtKurumAdi")).text = donem_.KurumAdi;
  for (const char* ad : {"TxtMutemetAdi", "TxtMutemetUnvani", "TxtTahakkukMemuru", "TxtTahakkukUnvani"})
    ctl(QString::fromLatin1(ad)).text.clear();
  if (const std::optional<Sabitler::SabitBilgileri> s = Sabitler::SabitBilgileriOku(donem_.BordroDb, donem_.Ay)) {
    ctl(QStringLiteral("TxtMutemetAdi")).text = (s->Sb_Mutemet_Adi.trimmed() + u' ' + s->Sb_Mutemet_Soyadi.trimmed()).trimmed();
    ctl(QStringLiteral("TxtMutemetUnvani")).text = s->Sb_Mutemet_Unvani.trimmed();
    ctl(QStringLiteral("TxtTahakkukMemuru")).text =
        (s->Sb_Tahakkuk_Adi.trimmed() + u' ' + s->Sb_Tahakkuk_Soyadi.trimmed()).trimmed();
    ctl(QStringLiteral("TxtTahakkukUnvani")).text = s->Sb_Tahakkuk_Unvani.trimmed();
  }
}

bool ArTerfiListesi::satirDoldur(int satir) {
  ctl(QStringLiteral("Field1")).text = QString::number(basilanSayisi() + 1);
  ctl(QStringLiteral("Field39")).text = bilgi_.text(satir, B::bBlok);
  for (const Alan& a : kAlanlar) ctl(QString::fromUtf8(a.ad)).text = bilgi_.text(satir, a.sutun);
  return true;
}

void ArTerfiListesi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArTerfiListesi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("TerfiListesi"));
}

void ArTerfiListesi::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}
