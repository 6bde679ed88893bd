#include "payments/Act_Gec_Gor_Yol_Bil.h"

#include "payments/OdemeOrtak.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace Odeme {

QString GeciciGorevCumlesi(const QString& aciklama, const QList<GeciciSatir>& satirlar, const Para& genelToplam) {
  const QString bos(15, u' ');
  QString ilk, son;
  for (const GeciciSatir& s : satirlar) {
    const QString t = s.tarihler.trimmed();
    if (t.isEmpty()) continue;
    const int tire = t.indexOf(u'-');
    if (ilk.isEmpty()) ilk = (tire < 0 ? t : t.left(tire)).trimmed();
    son = (tire < 0 ? t : t.mid(tire + 1, 10)).trimmed();
  }
  const QString a = aciklama.trimmed();
  return (a.isEmpty() ? bos : a) + u' ' + (ilk.isEmpty() ? bos : ilk) + QStringLiteral(" tarihinden ") +
         (son.isEmpty() ? bos : son) +
         QStringLiteral(" tarihine kadar süren görev sırasında yolculuk ve oturma gündeliklerimle yolculuk giderleri "
                        "olarak tahakkuk eden  ") +
         TutarMetni(genelToplam) + QStringLiteral(" 'sini gösterir bildirimdir.");
}

namespace {

enum { kTarih = 1, kGuzergah, kGun, kGunluk, kTutar1, kCesit, kTutar2, kToplam, kGidis, kDonus, kSutun = kDonus };

struct YKolon {
  const char* alan;
  int genislik;
  bool tutar;
};
const YKolon kYKolonlar[] = {{"fldTarihler", 1800, false}, {"fldGuzergah", 2900, false}, {"fldGun", 700, false},
                             {"fldGunlugu", 1100, true},   {"fldTutar1", 1200, true},    {"fldCesit", 1900, false},
                             {"fldTutar2", 1100, true},    {"fldGenelToplam", 1300, true}, {"fldGidis", 700, false},
                             {"fldDonus", 700, false},     {"fldDovizCinsi", 800, false}, {"fldDovizKuru", 800, false}};
constexpr double kYYazi = 7.5;

void kenar(rpt::Control& c) { c.border = {true, true, true, true, 10}; }

}  // namespace

Act_Gec_Gor_Yol_Bil::Act_Gec_Gor_Yol_Bil(const YollukBildirimi& b)
    : mvx::liste::ListeRaporu(QStringLiteral("Act_Gec_Gor_Yol_Bil")), b_(b) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("GEÇİCİ GÖREV YOLLUĞU BİLDİRİMİ");
  satirlar_.setMaxCols(kSutun);
  tabloyuOku(&satirlar_);
  for (rpt::PageSettings* p : {&page(), static_cast<rpt::PageSettings*>(&printer())}) {
    p->paperSize = rpt::Letter;
    p->orientation = rpt::Orientation::Landscape;
    p->margins = {700, 0, 700, 0};
  }
  int G = 0;
  for (const YKolon& k : kYKolonlar) G += k.genislik;

  rpt::Section& ph = pageHeader();
  const rpt::TextStyle baslik{.size = 12, .bold = true, .hAlign = rpt::HAlign::Center};
  ph.addLabel(QStringLiteral("lblBaslik1"), {0, 0, G, 280}, QStringLiteral("YURTİÇİ"), baslik);
  ph.addLabel(QStringLiteral("lblBaslik2"), {0, 280, G, 280}, QStringLiteral("GEÇİCİ GÖREV"), baslik);
  ph.addLabel(QStringLiteral("lblBaslik3"), {0, 560, G, 280}, QStringLiteral("YOLLUĞU BİLDİRİMİ"), baslik);
  const struct {
    const char* etiket;
    const char* alan;
  } kisi[] = {{"Adı Soyadı", "fldAdSoyad"}, {"T.C. Kimlik No", "fldTcKimlikNo"}, {"İban No", "fldIbanNo"},
              {"Ünvanı", "fldUnvan"}, {"Aylık Kadro Derecesi ve Ek Göstergesi", "fldDerece"}, {"Gündeliği", "fldGundelik"},
              {"Dairesi", "fldDairesi"}, {"Bütçe Yılı", "fldButceYili"}};
  for (int i = 0; i < 8; ++i) {
    const int x = (i % 2) * (G / 2), y = 960 + (i / 2) * 260;
    ph.addLabel(QStringLiteral("lbl%1").arg(QString::fromLatin1(kisi[i].alan).mid(3)), {x, y, 3300, 260},
                QString::fromUtf8(kisi[i].etiket) + QStringLiteral(" :"), {.size = 8, .bold = true});
    ph.addText(QString::fromLatin1(kisi[i].alan), {x + 3300, y, G / 2 - 3400, 260}, {.size = 8});
  }
  // Column headings: a group caption over some columns, then each column's caption and currency.
  const int yb = 2100;
  const QStringList basliklar{QStringLiteral("Oturma ve Yolculuk Tarihleri"),
                              QStringLiteral(" Nereden Nereye Yolculuk Edildiği veya Nerede Oturduğu"),
                              QStringLiteral("GÜN SAYI"), QStringLiteral("Bir Günlüğü"), QStringLiteral("TUTARI [1]"),
                              QStringLiteral("Çeşidi ve Mevkii"), QStringLiteral("TUTARI [2]"),
                              QStringLiteral("GENEL TOPLAM [1+2]"), QStringLiteral("GİDİŞ"), QStringLiteral("DÖNÜŞ"),
                              QStringLiteral("Cinsi"), QStringLiteral("Kuru")};
  int x = 0;
  QList<int> sol;
  for (int i = 0; i < 12; ++i) {
    sol << x;
    const bool grupta = (i >= 2 && i <= 4) || (i >= 5 && i <= 6) || i >= 8;
    kenar(ph.addLabel(QStringLiteral("lblSutun%1").arg(i + 1), {x, grupta ? yb + 300 : yb, kYKolonlar[i].genislik, grupta ? 500 : 800},
                      basliklar[i], {.size = kYYazi, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true}));
    kenar(detail().addText(QString::fromLatin1(kYKolonlar[i].alan), {x, 0, kYKolonlar[i].genislik, 280},
                           {.size = kYYazi, .hAlign = kYKolonlar[i].tutar ? rpt::HAlign::Right : rpt::HAlign::Left}));
    x += kYKolonlar[i].genislik;
  }
  const auto grup = [&](const char* ad, const QString& yazi, int ilk, int son) {
    kenar(ph.addLabel(QString::fromLatin1(ad), {sol[ilk], yb, sol[son] + kYKolonlar[son].genislik - sol[ilk], 300}, yazi,
                      {.size = kYYazi, .bold = true, .hAlign = rpt::HAlign::Center}));
  };
  grup("lblGundelikler", QStringLiteral("Gündelikler"), 2, 4);
  grup("lblTasit", QStringLiteral("Taşıt Ve Zorunlu Giderler"), 5, 6);
  grup("lblHareket", QStringLiteral("Hareket Saatleri"), 8, 9);
  grup("lblDoviz", QStringLiteral("Dövizin"), 10, 11);
  // The currency under the money columns.
  for (const int i : {3, 4, 6, 7}) {
    const bool yabanci = i != 7 && i != 6;
    kenar(ph.addLabel(QStringLiteral("lblPara%1").arg(i + 1), {sol[i], yb + 800, kYKolonlar[i].genislik, 260},
                      yabanci ? b_.paraBirimi + QStringLiteral("/Yabancı Para") : b_.paraBirimi,
                      {.size = 6.5, .hAlign = rpt::HAlign::Center}));
  }
  ph.height = yb + 1060;
  detail().height = 280;

  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 0;
  gf.height = 3000;
  kenar(gf.addLabel(QStringLiteral("lblGenelToplam"), {0, 0, sol[2], 280}, QStringLiteral("GENEL TOPLAM"),
                    {.size = 8, .bold = true, .hAlign = rpt::HAlign::Right}));
  const char* toplamlar[] = {"fldGunToplami", "fldGunlukToplami", "fldTutar1Toplami", nullptr, "fldTutar2Toplami",
                             "fldGenelToplamToplami", nullptr, nullptr, nullptr, nullptr};
  for (int i = 2; i < 12; ++i) {
    const char* ad = toplamlar[i - 2];
    kenar(gf.addText(ad ? QString::fromLatin1(ad) : QStringLiteral("fldBosToplam%1").arg(i + 1),
                     {sol[i], 0, kYKolonlar[i].genislik, 280},
                     {.size = kYYazi, .bold = true, .hAlign = rpt::HAlign::Right}));
  }
  gf.addText(QStringLiteral("fldCumle"), {0, 420, G, 520}, {.size = 8.5, .vAlign = rpt::VAlign::Top, .wordWrap = true});
  gf.addLabel(QStringLiteral("lblBirimYetkilisi"), {0, 1050, 5000, 260}, QStringLiteral("Birim Yetkilisi [*]"),
              {.size = 8.5, .bold = true, .hAlign = rpt::HAlign::Center});
  gf.addLabel(QStringLiteral("lblYetkiliAd"), {0, 1330, 1300, 260}, QStringLiteral("ADI SOYADI :"), {.size = 8, .bold = true});
  gf.addText(QStringLiteral("fldYetkiliAd"), {1300, 1330, 3700, 260}, {.size = 8});
  gf.addLabel(QStringLiteral("lblYetkiliUnvan"), {0, 1600, 1300, 260}, QStringLiteral("ÜNVANI :"), {.size = 8, .bold = true});
  gf.addText(QStringLiteral("fldYetkiliUnvan"), {1300, 1600, 3700, 260}, {.size = 8});
  gf.addLabel(QStringLiteral("lblBildirimSahibi"), {G - 5000, 1050, 5000, 260}, QStringLiteral("Bildirim Sahibi"),
              {.size = 8.5, .bold = true, .hAlign = rpt::HAlign::Center});
  gf.addLabel(QStringLiteral("lblDipnot"), {0, 2300, G, 260},
              QStringLiteral("[*] Bu kısım bildirim sahibinin atama işlerinden bilgisi olan amir tarafından "
                             "imzalanacaktır."),
              {.size = 7.5});
  pageFooter().height = 0;
}

void Act_Gec_Gor_Yol_Bil::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  const auto yaz = [this](const char* ad, const QString& m) { ctl(QString::fromLatin1(ad)).text = m; };
  yaz("fldAdSoyad", b_.adSoyad);
  yaz("fldTcKimlikNo", b_.tcKimlikNo);
  yaz("fldIbanNo", b_.ibanNo);
  yaz("fldUnvan", b_.unvan);
  yaz("fldDerece", b_.dereceGosterge);
  yaz("fldGundelik", TutarMetni(b_.gundelik));
  yaz("fldDairesi", b_.daire);
  yaz("fldButceYili", b_.butceYili);
  // Ten lines always.
  mvx::grid::Sheet::UpdateBatch toplu(satirlar_);
  satirlar_.setMaxRows(kSatir);
  for (int r = 1; r <= kSatir; ++r) {
    const GeciciSatir s = r <= b_.satirlar.size() ? b_.satirlar[r - 1] : GeciciSatir();
    const QString cesit = s.cesit.trimmed(), mevki = s.mevki.trimmed();
    const QString cm = !cesit.isEmpty() && !mevki.isEmpty() ? cesit + u'/' + mevki : cesit + mevki;
    QString m[kSutun] = {s.tarihler, s.guzergah, s.gun, TutarMetni(s.gunluk), TutarMetni(s.tutar1), cm,
                         TutarMetni(s.tutar2), TutarMetni(s.toplam), s.gidis, s.donus};
    satirlar_.takeTexts(r, 1, std::span<QString>(m, kSutun));
  }
  const GeciciToplam t = GeciciToplamAl(b_.satirlar);
  yaz("fldGunToplami", t.gun.isZero() ? QString() : t.gun.toRegionalText(2, true));
  yaz("fldGunlukToplami", TutarMetni(t.gunluk));
  yaz("fldTutar1Toplami", TutarMetni(t.tutar1));
  yaz("fldTutar2Toplami", TutarMetni(t.tutar2));
  yaz("fldGenelToplamToplami", TutarMetni(t.toplam));
  yaz("fldCumle", GeciciGorevCumlesi(b_.aciklama, b_.satirlar, t.toplam));
  yaz("fldYetkiliAd", b_.yetkiliAdSoyad);
  yaz("fldYetkiliUnvan", b_.yetkiliUnvan);
}

bool Act_Gec_Gor_Yol_Bil::satirDoldur(int r) {
  for (int c = 1; c <= kSutun; ++c) ctl(QString::fromLatin1(kYKolonlar[c - 1].alan)).text = satirlar_.text(r, c);
  return true;
}

void Act_Gec_Gor_Yol_Bil::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("GeciciGorevYollugu"));
}

void Act_Gec_Gor_Yol_Bil::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void Act_Gec_Gor_Yol_Bil::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

}  // namespace Odeme
