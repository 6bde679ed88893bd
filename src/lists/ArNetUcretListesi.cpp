#include "lists/ArNetUcretListesi.h"

#include "lists/NetUcretListesi.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace {

// One month's line: a name of 31 capitals on two lines at the line's 8.5 points, off its rules.
constexpr int kNetSatir = 480;
constexpr int kNetIc = 40;  // the text kept off the line's upper and lower rules

struct NetKolonu {
  const char* baslik;
  const char* alan;
  int kaynak;
  int genislik;
  rpt::HAlign hiza;
};

// The columns of the statement, 10900 twips wide.
constexpr NetKolonu kNetKolonlari[] = {
    {"Adı Soyadı", "FLD_ADI_SOYADI", NetUcret::bAdSoyad, 2700, rpt::HAlign::Left},
    {"İşe Giriş Tarihi", "FLD_GIRIS_TARIHI", NetUcret::bGiris, 1450, rpt::HAlign::Center},
    {"TC Kimlik No", "FLD_TCKIMLIK_NO", NetUcret::bTcKimlikNo, 1550, rpt::HAlign::Center},
    {"İşten Çıkıiş Tarihi", "FLD_CIKIS_TARIHI", NetUcret::bCikis, 1450, rpt::HAlign::Center},
    {"Bordro Ayı Yılı", "FLD_AYI_YILI", NetUcret::bAyYil, 1650, rpt::HAlign::Center},
    {"NET ÜCRET (AGİ DAHİL)", "FLD_NET", NetUcret::bNet, 2100, rpt::HAlign::Right},
};

}  // namespace

Ar_NetUcretListesi::Ar_NetUcretListesi(const mvx::grid::Sheet& bilgi, const Ust& ust, QObject* parent)
    : ListeRaporu(QStringLiteral("Ar_NetUcretListesi"), parent), ust_(ust) {
  tabloyuOku(&bilgi, 0);
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("Net Ücret Listesi");
  page().paperSize = printer().paperSize = rpt::A4;
  page().orientation = printer().orientation = rpt::Orientation::Portrait;
  page().margins = {700, 200, 1000, 1000};
  // A group per person, keyed by the person number.
  setGrupSutunu(NetUcret::bNo);
  auto [gh, gf] = sayfaGrubuEkle(QStringLiteral("FLD_PERSONEL_NO"));

  gh.height = 2800;
  gh.addText(QStringLiteral("FLD_PER_NO"), {9400, 0, 1500, 250}, {.size = 8, .hAlign = rpt::HAlign::Right});
  const std::pair<const char*, const char*> isyeri[] = {
      {"İşyeri Adı", "LBL_OKUL_ADI"},
      {"İşyeri SGK Sicil No", "LBL_SICIL_NO"},
      {"İşyeri Vergi No", "LBL_VERGI_NO"},
      {"İşyeri Vergi Dairesi", "LBL_VERGI_DAIRESI"},
      {"İşyeri Adresi", "LBL_ADRESI"},
  };
  int y = 350;
  int no = 0;
  for (const auto& [baslik, alan] : isyeri) {
    ++no;
    gh.addLabel(QStringLiteral("lblIsyeri%1").arg(no), {0, y, 2400, 280}, QString::fromUtf8(baslik),
                {.size = 9, .bold = true, .vAlign = rpt::VAlign::Top});
    gh.addLabel(QStringLiteral("lblIki%1").arg(no), {2400, y, 150, 280}, QStringLiteral(":"),
                {.size = 9, .bold = true, .vAlign = rpt::VAlign::Top});
    const bool adres = no == 5;
    gh.addText(QString::fromLatin1(alan), {2600, y, 8300, adres ? 560 : 280},
               {.size = 9, .vAlign = rpt::VAlign::Top, .wordWrap = adres});
    y += 320;
  }
  int x = 0;
  no = 0;
  for (const NetKolonu& k : kNetKolonlari) {
    ++no;
    // The allowance is named only for the years that paid it.
    const QString baslik = k.kaynak == NetUcret::bNet && !ust.agiDonemi ? QStringLiteral("NET ÜCRET")
                                                                         : QString::fromUtf8(k.baslik);
    gh.addLabel(QStringLiteral("lblBaslik%1").arg(no), {x, 2250, k.genislik, 550}, baslik,
                {.size = 8, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true, .framed = true});
    // The cell's frame, and its text kept off the rules.
    detail().addBox(QStringLiteral("kutuNet%1").arg(no), {x, 0, k.genislik, kNetSatir});
    detail().addText(QString::fromLatin1(k.alan), {x + 60, kNetIc, k.genislik - 120, kNetSatir - 2 * kNetIc},
                     {.size = 8.5, .hAlign = k.hiza});
    x += k.genislik;
  }
  detail().height = kNetSatir;

  gf.height = 2300;
  gf.addText(QStringLiteral("TxtTarih"), {6900, 250, 4000, 280}, {.size = 9, .hAlign = rpt::HAlign::Center});
  gf.addText(QStringLiteral("fldOnay1"), {6900, 600, 4000, 280}, {.size = 9, .bold = true, .hAlign = rpt::HAlign::Center});
  gf.addText(QStringLiteral("fldOnay2"), {6900, 900, 4000, 280}, {.size = 9, .hAlign = rpt::HAlign::Center});
  gf.addText(QStringLiteral("fldOnay3"), {6900, 1180, 4000, 280}, {.size = 9, .hAlign = rpt::HAlign::Center});
  gf.addText(QStringLiteral("FLD_ACIKLAMA"), {0, 1650, 10900, 560},
             {.size = 9, .vAlign = rpt::VAlign::Top, .wordWrap = true});
}

void Ar_NetUcretListesi::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  ctl(QStringLiteral("LBL_OKUL_ADI")).text = ust_.isyeriAdi;
  ctl(QStringLiteral("LBL_SICIL_NO")).text = ust_.sicilNo;
  ctl(QStringLiteral("LBL_VERGI_NO")).text = ust_.vergiNo;
  ctl(QStringLiteral("LBL_VERGI_DAIRESI")).text = ust_.vergiDairesi;
  ctl(QStringLiteral("LBL_ADRESI")).text = ust_.adres;
  ctl(QStringLiteral("TxtTarih")).text = ust_.tarih.toString(QStringLiteral("dd.MM.yyyy"));
  for (int i = 0; i < 3; ++i) ctl(QStringLiteral("fldOnay%1").arg(i + 1)).text = ust_.onay[size_t(i)];
  ctl(QStringLiteral("FLD_ACIKLAMA")).text = ust_.aciklama;
}

bool Ar_NetUcretListesi::satirDoldur(int satir) {
  const mvx::grid::Sheet& b = *tablo();
  ctl(QStringLiteral("FLD_PER_NO")).text = b.text(satir, NetUcret::bNo);
  for (const NetKolonu& k : kNetKolonlari) ctl(QString::fromLatin1(k.alan)).text = b.text(satir, k.kaynak);
  return true;
}

void Ar_NetUcretListesi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void Ar_NetUcretListesi::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void Ar_NetUcretListesi::viewerResized() { requestMaximized(); }

void Ar_NetUcretListesi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Net_Ucret_Listesi"));
}
