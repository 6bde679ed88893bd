#include "declarations/AylikPrimBelgesi.h"

#include "common/Okuyucular.h"
#include "declarations/Hucreler.h"
#include "declarations/SgkListesi.h"
#include "platform/text/NumberFormat.h"
#include "reporting/Active_Report_Ayar.h"

namespace Bildirge {

namespace {

// Landscape A4 inside the 300 twips every printer prints (16838 less twice 300), so the form is
// printed as laid out and its least type is 6 points.
constexpr int kGenislik = 16238;
constexpr int kEnKucuk = 6;  // points: the captions of the boxes
constexpr int kBaslikSatiri = 300;  // a caption over its boxes: two lines at 6 points

rpt::TextStyle stil(double punto, bool kalin = false, rpt::HAlign yatay = rpt::HAlign::Left, bool cerceve = true,
                    bool sar = true) {
  return {.size = punto, .bold = kalin, .hAlign = yatay, .vAlign = rpt::VAlign::Middle, .wordWrap = sar, .framed = cerceve};
}
rpt::Control& etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin, const rpt::TextStyle& st) {
  return s.addLabel(ad, r, metin, st);
}
rpt::Control& alan(rpt::Section& s, const QString& ad, const QRect& r, const rpt::TextStyle& st) {
  return s.addText(ad, r, st);
}
// A caption over its value box.
void baslikliAlan(rpt::Section& s, const QString& ad, int x, int y, int w, const QString& baslik, int h = 230,
                  rpt::HAlign hiza = rpt::HAlign::Left) {
  etiket(s, QStringLiteral("lbl") + ad, {x, y, w, h}, baslik, stil(kEnKucuk, true, rpt::HAlign::Center));
  alan(s, ad, {x, y + h, w, 260}, stil(7.5, false, hiza));
}

QString tutar(const Para& p) { return mvx::text::formatNumber(p, u"###,###,###,###.00"); }
QString gun(qint64 n) { return mvx::text::formatNumber(double(n), u"###,###"); }
QString kisi(int n) { return mvx::text::formatNumber(double(n), u"#,###"); }

struct BelgeSutunu {
  const char* alan;
  int sol, genislik;
  const char* baslik;
  rpt::HAlign hiza;
  double punto;
};
// The person lines, across the form.
const BelgeSutunu kSutunlar[] = {
    {"Field35", 0, 450, "SIRA NO", rpt::HAlign::Center, 7},
    {"Field37", 450, 1500, "SOSYAL GÜVENLİK SİCİL NO (T.C. KİMLİK NO)", rpt::HAlign::Center, 7},
    {"Field39", 1950, 1900, "ADI", rpt::HAlign::Left, 7},
    {"Field40", 3850, 1900, "SOYADI", rpt::HAlign::Left, 7},
    {"Field41", 5750, 1500, "İLK SOYADI", rpt::HAlign::Left, 7},
    {"Field42", 7250, 1400, "PRİME ESAS KAZANÇ", rpt::HAlign::Right, 7},
    {"Field43", 8650, 700, "PRİM ÖDEME GÜNÜ", rpt::HAlign::Right, 7},
    {"Field45", 9350, 800, "İŞE GİRİŞ GÜN/AY", rpt::HAlign::Center, 7},
    {"Field46", 10150, 800, "İŞTEN ÇIKIŞ GÜN/AY", rpt::HAlign::Center, 7},
    {"Field47", 10950, 2200, "EKSİK GÜN NEDENİ", rpt::HAlign::Left, 6},
    {"Field48", 13150, kGenislik - 13150, "İŞTEN ÇIKIŞ NEDENİ", rpt::HAlign::Left, 6},
};

}  // namespace

int arAylikPrimVeHizmet9::IlkSayfaKisi(const QString& metin) {
  const qint64 n = MGenel::NullToCurrency(metin.trimmed()).toLongBankers();
  return n > 0 && n < 1000 ? int(n) : kVarsayilanIlkSayfa;
}

int arAylikPrimVeHizmet9::SayfaSayisi(int kisi, int ilkSayfa) {
  if (kisi <= ilkSayfa) return 1;
  return 1 + (kisi - ilkSayfa + kSonrakiSayfa - 1) / kSonrakiSayfa;
}

arAylikPrimVeHizmet9::arAylikPrimVeHizmet9(BelgeGirdisi girdi, QObject* parent)
    : rpt::Report(QStringLiteral("arAylikPrimVeHizmet9"), parent), g_(std::move(girdi)) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("AYLIK PRİM VE HİZMET BELGESİ");
  tag = QStringLiteral("Aylik Prim ve Hizmet Belgesi");
  fields().add(QStringLiteral("sayfano"));

  // ---- the form's head, on every page --------------------------------------------------------
  rpt::Section& b = pageHeader();
  b.height = 1520;
  etiket(b, QStringLiteral("lblKurum"), {0, 0, 3000, 480}, QStringLiteral("T.C.\nSOSYAL GÜVENLİK KURUMU"),
         stil(8, true, rpt::HAlign::Center, false));
  etiket(b, QStringLiteral("lblBaslik"), {3000, 0, 8400, 300}, QStringLiteral("AYLIK PRİM VE HİZMET BELGESİ"),
         stil(12, true, rpt::HAlign::Center, false));
  etiket(b, QStringLiteral("lblKanunMaddesi"), {3000, 300, 8400, 200},
         QStringLiteral("(5510 sayılı Kanunun 86 ncı maddesi gereğince düzenlenir)"), stil(7, false, rpt::HAlign::Center, false));
  etiket(b, QStringLiteral("lblDevamSayfasi"), {11400, 0, 1900, 260}, QStringLiteral("DEVAM SAYFASI"),
         stil(8, true, rpt::HAlign::Center));
  alan(b, QStringLiteral("Field128"), {13300, 0, 700, 260}, stil(8, true, rpt::HAlign::Center));
  etiket(b, QStringLiteral("lblToplamSayfa"), {kGenislik - 1888, 0, 1300, 260}, QStringLiteral("TOPLAM SAYFA"),
         stil(6.5, true, rpt::HAlign::Center));
  alan(b, QStringLiteral("Field78"), {kGenislik - 588, 0, 588, 260}, stil(8, true, rpt::HAlign::Center));

  // The registration number: 23 boxes of 300 twips under the captions of their parts, then the
  // intermediary's three boxes, which the document leaves empty.
  const int sicilX = 1600, kutu = 300, ustY = 560, bh = kBaslikSatiri;
  etiket(b, QStringLiteral("lblSicil"), {0, ustY, sicilX, bh + 260}, QStringLiteral("İŞYERİ SİCİL\nNUMARASI"),
         stil(6.5, true, rpt::HAlign::Center));
  struct Parca {
    const char* ad;
    int kutu;
  };
  // A part of two boxes carries its caption on two lines (at 6 points it is as wide as the boxes).
  const Parca parcalar[] = {{"M", 1},        {"İş Kolu Kodu", 4}, {"Eski", 2},    {"Yeni", 2}, {"İşyeri Sıra Numarası", 7},
                            {"İL Kodu", 3}, {"İlçe\nKodu", 2},  {"Kont\nKodu", 2}, {"Aracı Kodu", 3}};
  int x = sicilX, no = 1;
  for (const Parca& p : parcalar) {
    etiket(b, QStringLiteral("lblSicilParca%1").arg(x), {x, ustY, p.kutu * kutu, bh}, QString::fromUtf8(p.ad),
           stil(kEnKucuk, true, rpt::HAlign::Center));
    for (int i = 0; i < p.kutu; ++i, x += kutu)
      alan(b, no <= 23 ? QStringLiteral("Field%1").arg(no++) : QStringLiteral("FieldAraci%1").arg(x), {x, ustY + bh, kutu, 260},
           stil(8, true, rpt::HAlign::Center));
  }
  // "Ünite Kodu" over its old and new parts.
  etiket(b, QStringLiteral("lblUnite"), {sicilX + 5 * kutu, ustY - 200, 4 * kutu, 200}, QStringLiteral("Ünite Kodu"),
         stil(kEnKucuk, true, rpt::HAlign::Center));

  const int sagX = x + 200;  // 9600
  etiket(b, QStringLiteral("lblMahiyet"), {sagX, ustY, 2400, bh}, QStringLiteral("BELGENİN MAHİYETİ"),
         stil(6.5, true, rpt::HAlign::Center));
  const char* mahiyetler[] = {"ASIL", "EK", "İPTAL"};
  const char* isaretler[] = {"Field76", "Field80", "Field81"};
  for (int i = 0; i < 3; ++i) {
    etiket(b, QStringLiteral("lblMahiyet%1").arg(i), {sagX + i * 800, ustY + bh, 500, 260},
           QString::fromUtf8(mahiyetler[i]), stil(6, true, rpt::HAlign::Center));
    alan(b, QString::fromLatin1(isaretler[i]), {sagX + i * 800 + 500, ustY + bh, 300, 260},
         stil(8, true, rpt::HAlign::Center));
  }
  baslikliAlan(b, QStringLiteral("FldBelgeTuru"), sagX + 2500, ustY, 1100, QStringLiteral("BELGE TÜRÜ"), bh,
               rpt::HAlign::Center);
  baslikliAlan(b, QStringLiteral("FldKanunNo"), sagX + 3600, ustY, 1100, QStringLiteral("KANUN NO"), bh,
               rpt::HAlign::Center);
  etiket(b, QStringLiteral("lblDonem"), {sagX + 4700, ustY, kGenislik - sagX - 4700, bh}, QStringLiteral("AİT OLDUĞU YIL / AY"),
         stil(6, true, rpt::HAlign::Center));
  alan(b, QStringLiteral("Field73"), {sagX + 4700, ustY + bh, 1000, 260}, stil(8, true, rpt::HAlign::Center));
  alan(b, QStringLiteral("Field74"), {sagX + 5700, ustY + bh, kGenislik - sagX - 5700, 260}, stil(8, true, rpt::HAlign::Center));

  const int isverenY = ustY + bh + 260 + 60;
  etiket(b, QStringLiteral("lblIsveren"), {0, isverenY, sicilX, 300}, QStringLiteral("İŞVERENİN ADI SOYADI / ÜNVANI"),
         stil(kEnKucuk, true, rpt::HAlign::Center));
  alan(b, QStringLiteral("Field49"), {sicilX, isverenY, 6000, 300}, stil(7.5));
  alan(b, QStringLiteral("Field50"), {sicilX + 6000, isverenY, kGenislik - sicilX - 6000, 300}, stil(7.5));

  // ---- the first page: address and the totals of all pages -----------------------------------------
  auto [ilk, ilkSonu] = addGroup(QStringLiteral("GroupHeader2"), QStringLiteral("GroupFooter2"));
  ilk.height = 2400;
  ilkSonu.height = 0;
  ilkSonu.visible = false;
  etiket(ilk, QStringLiteral("lblAdres"), {0, 80, 6800, 240}, QStringLiteral("İŞYERİNİN ADRESİ VE İLETİŞİM BİLGİLERİ"),
         stil(7, true, rpt::HAlign::Center));
  alan(ilk, QStringLiteral("Field51"), {0, 320, 6800, 260}, stil(7.5));
  alan(ilk, QStringLiteral("Field52"), {0, 580, 6800, 260}, stil(7.5));
  struct AdresAlani {
    const char* alan;
    const char* baslik;
    int sol, ust, genislik;
  };
  const AdresAlani adres[] = {{"Field53", "SEMT", 0, 880, 2200},          {"Field59", "İLÇE", 2300, 880, 2200},
                              {"Field54", "İL", 4600, 880, 2200},         {"Field60", "POSTA KODU", 0, 1380, 1300},
                              {"Field55", "TELEFON", 1400, 1380, 2000},   {"Field56", "E-POSTA", 3500, 1380, 3300},
                              {"Field57", "T.C. KİMLİK NO", 0, 1880, 3400}, {"Field58", "VERGİ NO", 3500, 1880, 3300}};
  for (const AdresAlani& a : adres) {
    etiket(ilk, QStringLiteral("lbl%1").arg(QLatin1String(a.alan)), {a.sol, a.ust, a.genislik, 200},
           QString::fromUtf8(a.baslik), stil(kEnKucuk, true, rpt::HAlign::Left));
    alan(ilk, QString::fromLatin1(a.alan), {a.sol, a.ust + 200, a.genislik, 260}, stil(7.5));
  }

  const int tx = 7200, kolon0 = 3100, kolon = (kGenislik - tx - kolon0) / 3;  // to the right edge
  const char* basliklar[] = {"SİGORTA KOLU", "PRİME ESAS KAZANÇ", "PRİM ORANI (%)", "PRİM TUTARI"};
  for (int i = 0; i < 4; ++i)
    etiket(ilk, QStringLiteral("lblKol%1").arg(i), {i == 0 ? tx : tx + kolon0 + (i - 1) * kolon, 80, i == 0 ? kolon0 : kolon, 240},
           QString::fromUtf8(basliklar[i]), stil(6.5, true, rpt::HAlign::Center));
  struct Kol {
    int satir;
    const char* ad;
  };
  const Kol kollar[] = {{1, "Kısa Vadeli Sigorta Kolları"}, {2, "Malullük, Yaşlılık ve Ölüm Sigortası"},
                        {3, "Genel Sağlık Sigortası"},      {4, "Sosyal Güvenlik Destek Primi"},
                        {6, "İşsizlik Sigortası"},          {7, "TOPLAM"}};
  int y = 320;
  for (const Kol& k : kollar) {
    etiket(ilk, QStringLiteral("lblKolAdi%1").arg(k.satir), {tx, y, kolon0, 240}, QString::fromUtf8(k.ad),
           stil(6.5, k.satir == 7));
    const QString matrah = k.satir == 6 ? QStringLiteral("Field104") : k.satir == 7 ? QStringLiteral("Field105")
                                                                                     : QStringLiteral("Field%1").arg(k.satir + 98);
    const QString oran = k.satir == 6 ? QStringLiteral("Field111") : k.satir == 7 ? QStringLiteral("FieldToplamOran")
                                                                                   : QStringLiteral("Field%1").arg(k.satir + 105);
    const QString prim = k.satir == 6 ? QStringLiteral("Field118") : k.satir == 7 ? QStringLiteral("Field119")
                                                                                   : QStringLiteral("Field%1").arg(k.satir + 112);
    alan(ilk, matrah, {tx + kolon0, y, kolon, 240}, stil(7, k.satir == 7, rpt::HAlign::Right));
    alan(ilk, oran, {tx + kolon0 + kolon, y, kolon, 240}, stil(7, false, rpt::HAlign::Right));
    alan(ilk, prim, {tx + kolon0 + 2 * kolon, y, kolon, 240}, stil(7, k.satir == 7, rpt::HAlign::Right));
    y += 240;
  }
  const char* sayilar[][2] = {{"Field83", "PRİM ÖDEME GÜN SAYISI"},
                              {"Field82", "SİGORTALI SAYISI"},
                              {"Field84", "İŞE GİREN SAYISI"},
                              {"Field85", "İŞTEN ÇIKAN SAYISI"}};
  for (int i = 0; i < 4; ++i) {
    const int sx = tx + i * ((kGenislik - tx) / 4);
    const int sw = (kGenislik - tx) / 4;
    etiket(ilk, QStringLiteral("lbl%1").arg(QLatin1String(sayilar[i][0])), {sx, 1880, sw, 200},
           QString::fromUtf8(sayilar[i][1]), stil(kEnKucuk, true, rpt::HAlign::Center));
    alan(ilk, QString::fromLatin1(sayilar[i][0]), {sx, 2080, sw, 260}, stil(7.5, true, rpt::HAlign::Center));
  }

  // ---- one group per printed page: the headings, the lines, the page's totals ----------------------
  auto [sayfaBasi, sayfaSonu] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
  sayfaBasi.dataField = QStringLiteral("sayfano");
  sayfaBasi.newPage = rpt::NewPage::Before;
  sayfaBasi.height = 440;
  for (const BelgeSutunu& s : kSutunlar)
    etiket(sayfaBasi, QStringLiteral("lbl%1").arg(QLatin1String(s.alan)), {s.sol, 0, s.genislik, 440},
           QString::fromUtf8(s.baslik), stil(6, true, rpt::HAlign::Center));

  rpt::Section& d = detail();
  d.height = 280;
  for (const BelgeSutunu& s : kSutunlar) alan(d, QString::fromLatin1(s.alan), {s.sol, 0, s.genislik, 280}, stil(s.punto, false, s.hiza));

  sayfaSonu.height = 720;
  const int toplamX = 7250;
  const auto toplamSatiri = [&](const QString& etiketAdi, const QString& baslik, int ust, const char* kisiAlani,
                                const char* pekAlani, const char* gunAlani) {
    etiket(sayfaSonu, etiketAdi, {0, ust, toplamX - 1500, 240}, baslik, stil(6.5, true, rpt::HAlign::Right));
    alan(sayfaSonu, QString::fromLatin1(kisiAlani), {toplamX - 1500, ust, 1500, 240}, stil(7, true, rpt::HAlign::Right));
    alan(sayfaSonu, QString::fromLatin1(pekAlani), {toplamX, ust, 1400, 240}, stil(7, true, rpt::HAlign::Right));
    alan(sayfaSonu, QString::fromLatin1(gunAlani), {toplamX + 1400, ust, 700, 240}, stil(7, true, rpt::HAlign::Right));
  };
  toplamSatiri(QStringLiteral("lblSayfaToplami"), QStringLiteral("BU SAYFANIN TOPLAMI (KİŞİ / KAZANÇ / GÜN)"), 0,
               "Field140", "Field28", "Field29");
  toplamSatiri(QStringLiteral("Label110"), QStringLiteral("ÖNCEKİ SAYFALARDAN DEVREDEN"), 240, "Field141", "Field129",
               "Field130");
  toplamSatiri(QStringLiteral("Label108"), QStringLiteral("DEVREDEN DAHİL GENEL TOPLAM"), 480, "Field142", "Field120",
               "Field121");
  etiket(sayfaSonu, QStringLiteral("Label113"), {toplamX + 2200, 240, kGenislik - toplamX - 2200, 480},
         QStringLiteral("Devreden toplamlar önceki sayfaların toplamıdır; genel toplam bu sayfayı da içerir."),
         stil(6, false, rpt::HAlign::Left, false));
  etiket(sayfaSonu, QStringLiteral("Field143"), {0, 240, toplamX + 2100, 480},
         QStringLiteral("İlk sayfa: önceki sayfalardan devreden toplam yoktur."), stil(6.5, false, rpt::HAlign::Left, false));

  // ---- the declaration and signatures, on every page --------------------------------------------
  rpt::Section& f = pageFooter();
  f.height = 780;
  etiket(f, QStringLiteral("lblBeyan"), {0, 40, 9000, 480},
         QStringLiteral("Bu belgede yazılı bilgilerin işyeri kayıtlarına uygun olduğunu ve gerçeği yansıttığını, "
                        "aksi halde doğacak sorumluluğu kabul ettiğimi beyan ederim."),
         stil(6.5, false, rpt::HAlign::Left, false));
  etiket(f, QStringLiteral("lblTarih"), {9100, 40, 1600, 200}, QStringLiteral("TARİH"), stil(6, true, rpt::HAlign::Center));
  etiket(f, QStringLiteral("lblTarihKutusu"), {9100, 240, 1600, 500}, QString(), stil(6, false, rpt::HAlign::Center));
  etiket(f, QStringLiteral("lblImza"), {10800, 40, 3900, 200},
         QStringLiteral("İŞVEREN / VEKİLİ ADI SOYADI, İMZA VE KAŞE"), stil(6, true, rpt::HAlign::Center));
  etiket(f, QStringLiteral("lblImzaKutusu"), {10800, 240, 3900, 500}, QString(), stil(6, false, rpt::HAlign::Center));
  etiket(f, QStringLiteral("lblSayfaAdedi"), {14800, 40, kGenislik - 14800, 200}, QStringLiteral("SAYFA ADEDİ"),
         stil(6, true, rpt::HAlign::Center));
  alan(f, QStringLiteral("Field127"), {14800, 240, kGenislik - 14800, 500}, stil(9, true, rpt::HAlign::Center));

  pageHeader().onFormat = [this] {
    const bool devam = pageNumber() > 1;
    ctl(QStringLiteral("lblDevamSayfasi")).visible = devam;
    rpt::Control& no = ctl(QStringLiteral("Field128"));
    no.visible = devam;
    no.text = QString::number(pageNumber());
  };
  detail().onAfterPrint = [this] { yazilanSayfa_ = sayfaOf(sonraki_ - 1); };
  sayfaSonu.onBeforePrint = [this] { sayfaToplamlariniYaz(yazilanSayfa_); };
  setDataMode(rpt::DataMode::Unbound);
}

int arAylikPrimVeHizmet9::sayfaOf(int satir) const {
  if (satir <= ilkSayfa_) return 1;
  return 2 + (satir - ilkSayfa_ - 1) / kSonrakiSayfa;
}

void arAylikPrimVeHizmet9::reportStart() {
  page().paperSize = rpt::A4;
  printer().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Landscape;
  printer().orientation = rpt::Orientation::Landscape;
  page().margins = {300, 300, 450, 450};
  ilkSayfa_ = IlkSayfaKisi(g_.ilkSayfaKisi);
  kisi_ = g_.izgara ? g_.izgara->maxRows() : 0;
  sayfaSayisi_ = SayfaSayisi(kisi_, ilkSayfa_);
  sonraki_ = 1;
  yazilanSayfa_ = 1;
  bosVerildi_ = false;
  detail().visible = kisi_ > 0;

  // Page totals of the premium base, days and persons, in amounts.
  sayfalar_ = QList<Toplam>(sayfaSayisi_ + 1);
  for (int r = 1; r <= kisi_; ++r) {
    Toplam& t = sayfalar_[sayfaOf(r)];
    t.pek += hucreTutari(*g_.izgara, r, Sutun::Pek);
    t.gun += hucreTutari(*g_.izgara, r, Sutun::SgkGun).toLongBankers();
    t.kisi += 1;
  }

  const QString sicil = g_.sicilNo.leftJustified(23, u' ', true);
  for (int i = 1; i <= 23; ++i) ctl(QStringLiteral("Field%1").arg(i)).text = QString(sicil[i - 1]).trimmed();
  ctl(QStringLiteral("Field76")).text = g_.bildirgeTipi == 0 ? QStringLiteral("X") : QString();
  ctl(QStringLiteral("Field80")).text = g_.bildirgeTipi == 1 ? QStringLiteral("X") : QString();
  ctl(QStringLiteral("Field81")).text = g_.bildirgeTipi == 2 ? QStringLiteral("X") : QString();
  int yil = g_.yil, ay = g_.ay;
  if (g_.oncekiAy) {
    if (ay == 1) {
      ay = 12;
      yil -= 1;
    } else {
      ay -= 1;
    }
  }
  ctl(QStringLiteral("Field73")).text = QString::number(yil);
  ctl(QStringLiteral("Field74")).text = QStringLiteral("%1").arg(ay, 2, 10, QLatin1Char('0'));
  ctl(QStringLiteral("FldBelgeTuru")).text = g_.belgeTuru;
  ctl(QStringLiteral("FldKanunNo")).text = g_.kanunNo;
  const auto kutu = [&](int n) { return g_.isveren[size_t(n - 3)]; };
  ctl(QStringLiteral("Field49")).text = kutu(5);
  ctl(QStringLiteral("Field50")).text = kutu(6);
  const std::pair<const char*, int> adres[] = {{"Field51", 7},  {"Field52", 8},  {"Field53", 9},  {"Field59", 10},
                                               {"Field54", 11}, {"Field60", 12}, {"Field55", 13}, {"Field56", 14},
                                               {"Field57", 15}, {"Field58", 16}};
  for (const auto& [ad, n] : adres) ctl(QString::fromLatin1(ad)).text = kutu(n);
  ctl(QStringLiteral("Field78")).text = QString::number(sayfaSayisi_);
  ctl(QStringLiteral("Field127")).text = QString::number(sayfaSayisi_);

  // The branch totals as the check's payroll side shows them.
  const auto& h = g_.bordroSonucu.hucre;
  for (int r = 1; r <= 4; ++r) {
    ctl(QStringLiteral("Field%1").arg(r + 98)).text = h[size_t(r)][2];
    ctl(QStringLiteral("Field%1").arg(r + 105)).text = h[size_t(r)][3];
    ctl(QStringLiteral("Field%1").arg(r + 112)).text = h[size_t(r)][4];
  }
  ctl(QStringLiteral("Field104")).text = h[6][2];
  ctl(QStringLiteral("Field111")).text = h[6][3];
  ctl(QStringLiteral("Field118")).text = h[6][4];
  ctl(QStringLiteral("Field105")).text = h[7][2];
  ctl(QStringLiteral("FieldToplamOran")).text = QString();
  ctl(QStringLiteral("Field119")).text = h[7][4];
  const auto sayi = [&](int r) {
    return mvx::text::formatNumber(MGenel::NullToCurrency(h[size_t(r)][2]), u"###,###,###");
  };
  ctl(QStringLiteral("Field83")).text = sayi(8);
  ctl(QStringLiteral("Field82")).text = sayi(9);
  ctl(QStringLiteral("Field84")).text = sayi(10);
  ctl(QStringLiteral("Field85")).text = sayi(11);
}

void arAylikPrimVeHizmet9::fetchData(bool& eof) {
  if (sonraki_ > kisi_) {
    // An empty list still prints the form once: one record without a line.
    if (kisi_ == 0 && !bosVerildi_) {
      bosVerildi_ = true;
      fields()[QStringLiteral("sayfano")].value = 1;
      eof = false;
      return;
    }
    eof = true;
    return;
  }
  const int r = sonraki_++;
  const mvx::grid::Sheet& g = *g_.izgara;
  const int sayfa = sayfaOf(r);
  const int satirNo = sayfa == 1 ? r : (r - ilkSayfa_ - 1) % kSonrakiSayfa + 1;
  fields()[QStringLiteral("sayfano")].value = sayfa;
  ctl(QStringLiteral("Field35")).text = QString::number(satirNo);
  ctl(QStringLiteral("Field37")).text = g.text(r, Sutun::TcKimlikNo);
  ctl(QStringLiteral("Field39")).text = g.text(r, Sutun::Adi);
  ctl(QStringLiteral("Field40")).text = g.text(r, Sutun::Soyadi);
  ctl(QStringLiteral("Field41")).text = g.text(r, Sutun::IlkSoyadi);
  ctl(QStringLiteral("Field42")).text = g.text(r, Sutun::Pek);
  ctl(QStringLiteral("Field43")).text = g.text(r, Sutun::SgkGun);
  ctl(QStringLiteral("Field45")).text = g.text(r, Sutun::Giris);
  ctl(QStringLiteral("Field46")).text = g.text(r, Sutun::Cikis);
  ctl(QStringLiteral("Field47")).text = g.text(r, Sutun::EksikGunNedeni).trimmed();
  ctl(QStringLiteral("Field48")).text = g.text(r, Sutun::IstenCikisNedeni).trimmed();
  eof = false;
}

void arAylikPrimVeHizmet9::sayfaToplamlariniYaz(int sayfa) {
  Toplam onceki, dahil;
  for (int p = 1; p <= sayfa && p < sayfalar_.size(); ++p) {
    Toplam& hedef = p < sayfa ? onceki : dahil;
    hedef.pek += sayfalar_[p].pek;
    hedef.gun += sayfalar_[p].gun;
    hedef.kisi += sayfalar_[p].kisi;
  }
  const Toplam bu = sayfa < sayfalar_.size() ? sayfalar_[sayfa] : Toplam{};
  dahil.pek += onceki.pek;
  dahil.gun += onceki.gun;
  dahil.kisi += onceki.kisi;
  ctl(QStringLiteral("Field28")).text = tutar(bu.pek);
  ctl(QStringLiteral("Field29")).text = gun(bu.gun);
  ctl(QStringLiteral("Field140")).text = kisi(bu.kisi);
  ctl(QStringLiteral("Field129")).text = tutar(onceki.pek);
  ctl(QStringLiteral("Field130")).text = gun(onceki.gun);
  ctl(QStringLiteral("Field141")).text = kisi(onceki.kisi);
  ctl(QStringLiteral("Field120")).text = tutar(dahil.pek);
  ctl(QStringLiteral("Field121")).text = gun(dahil.gun);
  ctl(QStringLiteral("Field142")).text = kisi(dahil.kisi);
  const bool ilkSayfa = sayfa == 1;
  for (const char* ad : {"Label110", "Field129", "Field130", "Field141", "Label108", "Field120", "Field121", "Field142",
                         "Label113"})
    ctl(QString::fromLatin1(ad)).visible = !ilkSayfa;
  ctl(QStringLiteral("Field143")).visible = ilkSayfa;
}

void arAylikPrimVeHizmet9::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void arAylikPrimVeHizmet9::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, tag.toString());
}

void arAylikPrimVeHizmet9::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

}  // namespace Bildirge
