#include "bank/ArBankListDetay.h"

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "reporting/SayfaAyarlari.h"

namespace Banka {

namespace {

constexpr int kOzelKagitGenisligi = 20242;  // 14,06 in
constexpr int kOzelKagitYuksekligi = 15989;

// The controls of the seventeen amounts, in the order of the totals, per line: salary, extra
// lessons, allowance, entitlements, kinds 1..10, deductions, the allowance deducted back, net.
QStringList alanlar(std::initializer_list<int> ilk4, int turIlk, int kesinti, const QString& agiMahsubu, int net) {
  QStringList l;
  for (int n : ilk4) l << QStringLiteral("Field%1").arg(n);
  for (int i = 0; i < 10; ++i) l << QStringLiteral("Field%1").arg(turIlk + i);
  l << QStringLiteral("Field%1").arg(kesinti) << agiMahsubu << QStringLiteral("Field%1").arg(net);
  return l;
}
const QStringList& detayAlanlari() {
  static const QStringList l = alanlar({5, 6, 7, 39}, 42, 8, QStringLiteral("fldAgiMahsubu"), 9);
  return l;
}
const QStringList& grupAlanlari() {
  static const QStringList l = alanlar({14, 15, 16, 40}, 52, 17, QStringLiteral("fldAgiMahsubuGrup"), 18);
  return l;
}
const QStringList& sayfaAlanlari() {
  static const QStringList l = alanlar({31, 32, 33, 41}, 62, 34, QStringLiteral("fldAgiMahsubuSayfa"), 35);
  return l;
}
const QStringList& genelAlanlari() {
  static const QStringList l = alanlar({19, 20, 21, 82}, 72, 22, QStringLiteral("fldAgiMahsubuGenel"), 23);
  return l;
}

std::vector<Kolon> kolonlar() {
  std::vector<Kolon> k = {
      {QStringLiteral("LblSiraNo"), QStringLiteral("SR. NO"), QStringLiteral("Field1"), 450},
      {QStringLiteral("LblAdiSoyadi"), QStringLiteral("ADI VE SOYADI"), QStringLiteral("Field2"), 2000},
      {QStringLiteral("LblBankaHesNo"), QStringLiteral("BANKA HESAP NO (IBAN)"), QStringLiteral("Field4"), 2200},
      {QStringLiteral("LblMaasBordro"), QStringLiteral("MAAŞ BORD. ELE GEÇEN"), QStringLiteral("Field5"), 900, true},
      {QStringLiteral("LblEkdersUcr"), QStringLiteral("EK DERS ELE GEÇEN"), QStringLiteral("Field6"), 900, true},
      {QStringLiteral("LblOzelGider"), QStringLiteral("ÖZEL GİDER İNDİRİMİ"), QStringLiteral("Field7"), 900, true},
      {QStringLiteral("Label4"), QStringLiteral("HAKEDİŞLER TOPLAMI"), QStringLiteral("Field39"), 1050, true},
  };
  for (int i = 0; i < 10; ++i)
    k.push_back({QStringLiteral("Label%1").arg(5 + i), QStringLiteral("ÖZEL KESİNTİ%1").arg(i + 1),
                 QStringLiteral("Field%1").arg(42 + i), 850, true});
  k.push_back({QStringLiteral("Label1"), QStringLiteral("KESİNTİLER TOPLAMI"), QStringLiteral("Field8"), 1050, true});
  // The salary take-home already holds the allowance: the entitlements count it twice, so it is
  // deducted back before the amount paid.
  k.push_back({QStringLiteral("LblAgiMahsubu"), QStringLiteral("MAAŞA DAHİL A.G.İ."), QStringLiteral("fldAgiMahsubu"),
               900, true});
  k.push_back({QStringLiteral("LblEleGecen"), QStringLiteral("NET TUTAR ELE GEÇEN"), QStringLiteral("Field9"), 900, true});
  return k;
}

}  // namespace

QString ArBankListDetay::denetle(const BankaListesiSecenekleri& s) {
  if (s.ozelKesinti && s.ozelKesintiler.size() > kEnFazlaTur)
    return QStringLiteral("Detaylı listede en fazla %1 özel kesinti türü gösterilebilir; %2 tür seçili. "
                          "Lütfen özel kesinti seçimini azaltınız.")
        .arg(kEnFazlaTur)
        .arg(s.ozelKesintiler.size());
  return {};
}

ArBankListDetay::ArBankListDetay(const mvx::grid::Sheet& vspBilgi, const std::vector<KisiTutarlari>& tutarlar,
                                 const BankaListesiBaskisi& baski)
    : BankaRaporu(QStringLiteral("ArBankListDetay"), QStringLiteral("Banka_Detay_Listesi")),
      bilgi_(vspBilgi),
      tutarlar_(tutarlar),
      baski_(baski) {
  title = QStringLiteral("BANKA LİSTESİ (ÖZEL KESİNTİ DETAYLI)");
  if (baski_.ozelKesintiDahil && baski_.ozelKesintiAdlari.size() > kEnFazlaTur) {
    BankaListesiSecenekleri s;
    s.ozelKesinti = true;
    for (const QString& ad : baski_.ozelKesintiAdlari) s.ozelKesintiler.append({0, ad});
    throw IsHatasi(denetle(s), QStringLiteral("ArBankListDetay:ReportStart"));
  }
  tabloyuOku(&bilgi_);
  for (rpt::PageSettings* p : {&page(), static_cast<rpt::PageSettings*>(&printer())}) {
    p->paperSize = rpt::Custom;
    p->paperWidth = kOzelKagitGenisligi;
    p->paperHeight = kOzelKagitYuksekligi;
    p->orientation = rpt::Orientation::Portrait;
    p->margins = {200, 200, 500, 0};
  }

  const std::vector<Kolon> k = kolonlar();
  int genislik = 0;
  for (const Kolon& kolon : k) genislik += kolon.genislik;

  rpt::Section& ph = pageHeader();
  ph.addBox(QStringLiteral("Shape1"), {0, 0, genislik, 1000});
  etiket(ph, QStringLiteral("lblListName"), {genislik / 2 - 3000, 80, 6000, 360}, QStringLiteral("BANKA LİSTESİ"), 13,
         true, rpt::HAlign::Center);
  alan(ph, QStringLiteral("TxtDai"), {120, 80, 7000, 260}, 9);
  alan(ph, QStringLiteral("TxtBankaAdi"), {120, 360, 7000, 260}, 9);
  etiket(ph, QStringLiteral("Label15"), {120, 640, 2200, 260}, QStringLiteral("Kurum Saymanlık No :"), 9, true);
  alan(ph, QStringLiteral("fld_kurumsaymanlik_no"), {2320, 640, 3000, 260}, 9);
  alan(ph, QStringLiteral("TxtTarih"), {genislik - 4200, 80, 4000, 260}, 9, rpt::HAlign::Right);
  etiket(ph, QStringLiteral("LblPagecount"), {genislik - 4200, 360, 3000, 260}, QStringLiteral("Sayfa :"), 9, true,
         rpt::HAlign::Right);
  alan(ph, QStringLiteral("TxtPagecount"), {genislik - 1200, 360, 1000, 260}, 9, rpt::HAlign::Right).summaryType =
      rpt::SummaryType::PageNumber;
  kolonlariEkle(ph, 0, 1060, 720, detail(), 240, k);
  ph.height = 1800;
  rpt::Control& ad = ctl(QStringLiteral("Field2"));
  ad.wordWrap = true;
  ad.canGrow = true;
  detail().height = 240;

  // One group for the whole list: its footer prints once, after the last person.
  auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
  gh.height = 0;
  const int tutarSolu = kolonSolu(k, QStringLiteral("Field5"));
  auto toplamSatiri = [&](rpt::Section& s, const QString& baslikAdi, const QString& baslik, const QString& bosAlan,
                          const QStringList& adlar) {
    s.height = 280;
    etiket(s, baslikAdi, {0, 0, tutarSolu, 280}, baslik, 8, true, rpt::HAlign::Right).vAlign = rpt::VAlign::Middle;
    if (!bosAlan.isEmpty()) alan(s, bosAlan, {0, 0, 450, 280});
    toplamAlanlari(s, 0, 280, k, {adlar.begin(), adlar.end()});
  };
  toplamSatiri(gf, QStringLiteral("Field11"), QStringLiteral("Sayfa Toplamları"), QStringLiteral("Field29"),
               grupAlanlari());
  toplamSatiri(pageFooter(), QStringLiteral("Field30"), QStringLiteral("Sayfa Toplamları"), QStringLiteral("Field38"),
               sayfaAlanlari());

  rpt::Section& rf = reportFooter();
  toplamSatiri(rf, QStringLiteral("Label2"), QStringLiteral("GENEL YEKÜN"), QString(), genelAlanlari());
  rf.height = 2300;
  etiket(rf, QStringLiteral("Label3"), {0, 400, 2000, 240}, QStringLiteral("PERSONEL SAYISI :"), 8, true);
  alan(rf, QStringLiteral("TxtPerSayi"), {2000, 400, 900, 240}, 8);
  etiket(rf, QStringLiteral("Field24"), {0, 700, 6000, 240}, QStringLiteral("Bordro Kayıtları ve ita tutarına uygundur."), 8);
  const int blok = 4000;
  const QString imzalar[3][3] = {
      {QStringLiteral("LblMutemet"), QStringLiteral("TxtMutemetAdi"), QStringLiteral("TxtMutemetUnvani")},
      {QStringLiteral("LblTahakkukMemuru"), QStringLiteral("TxtTahakkukMemuru"), QStringLiteral("TxtTahakkukUnvani")},
      {QStringLiteral("LblMalMuduru"), QStringLiteral("TxtMalMuduru"), QStringLiteral("TxtMalMuduruUnvani")}};
  const QString tasarim[3] = {QStringLiteral("Düzenleyen"), QStringLiteral("Tahakkuk Memuru"), QStringLiteral("Mal Müdürü")};
  for (int b = 0; b < 3; ++b)
    for (int s = 0; s < 3; ++s) {
      rpt::Control& c = s == 0 ? etiket(rf, imzalar[b][s], {7000 + b * blok, 400 + s * 220, blok, 220}, tasarim[b], 8,
                                        true, rpt::HAlign::Center)
                               : alan(rf, imzalar[b][s], {7000 + b * blok, 400 + s * 220, blok, 220}, 8,
                                      rpt::HAlign::Center);
      c.wordWrap = false;
    }
  etiket(rf, QStringLiteral("LblTarih"), {0, 1000, 1000, 240}, QStringLiteral("Tarih"), 8, true);
  alan(rf, QStringLiteral("TxtTarih2"), {1000, 1000, 2000, 240}, 8);
  rf.addLine(QStringLiteral("Line1"), {0, 1400}, {genislik, 1400});
  etiket(rf, QStringLiteral("lblgonderiemri"), {0, 1480, 1400, 240}, QStringLiteral("Gönderi Emri"), 8, true);
  alan(rf, QStringLiteral("TxtGonderiEmri"), {1400, 1480, 3000, 240}, 8);
  etiket(rf, QStringLiteral("lbltarihsayi"), {5000, 1480, 1500, 240}, QStringLiteral("Tarih - Sayı : "), 8, true);
  alan(rf, QStringLiteral("Field25"), {6500, 1480, 3000, 240}, 8);
  etiket(rf, QStringLiteral("lblTutari"), {10000, 1480, 1400, 240}, QStringLiteral("Tutarı       :"), 8, true);
  alan(rf, QStringLiteral("Field26"), {11400, 1480, 2000, 240}, 8, rpt::HAlign::Right).font.bold = true;
  rf.addLine(QStringLiteral("Line2"), {0, 1800}, {genislik, 1800});

  auto goster = [this](const QStringList& adlar, const Tutarlar& t) {
    for (int i = 0; i < kTutarSayisi; ++i) ctl(adlar[i]).text = tutarMetni(t[size_t(i)]);
  };
  detail().onAfterPrint = [this] {
    addTocEntry(ctl(QStringLiteral("Field2")).text);
    for (size_t i = 0; i < kTutarSayisi; ++i) {
      sayfa_[i] += satir_[i];
      genel_[i] += satir_[i];
    }
  };
  pageFooter().onFormat = [this, goster] { goster(sayfaAlanlari(), sayfa_); };
  pageFooter().onAfterPrint = [this] { sayfa_ = {}; };
  // The end of the list: the last page's totals in their own line, without the page footer.
  gf.onFormat = [this, goster] {
    goster(grupAlanlari(), sayfa_);
    pageFooter().visible = false;
  };
  gf.onAfterPrint = [this] { sayfa_ = {}; };
  rf.onFormat = [this, goster] {
    goster(genelAlanlari(), genel_);
    ctl(QStringLiteral("TxtPerSayi")).text = QString::number(basilanSayisi());
    ctl(QStringLiteral("Field26")).text = tutarMetni(genel_[kNet]);
  };
}

void ArBankListDetay::listeBasladi() {
  SayfaAyarlari::SayfaAyarlarOku(*this);
  const Durum& d = durum();
  if (d.SayfaKagitBoyutu != 0) {
    const bool a3 = d.SayfaKagitBoyutu == rpt::A3;
    for (rpt::PageSettings* p : {&page(), static_cast<rpt::PageSettings*>(&printer())}) {
      p->paperSize = a3 ? rpt::A3 : rpt::Custom;
      p->paperWidth = kOzelKagitGenisligi;
      p->paperHeight = kOzelKagitYuksekligi;
      p->orientation = a3 ? rpt::Orientation::Landscape : rpt::Orientation::Portrait;
      p->margins.top = a3 ? d.SayfaUstBosluk : 500;
      p->margins.bottom = a3 ? 700 : 500;
    }
  }
  page().margins.left = printer().margins.left = d.SayfaSolBosluk;
  page().margins.right = printer().margins.right = d.SayfaSagBosluk;
  printer().printQuality = -2;
  printer().renderMode = 1;
  pageFooter().visible = true;
  satir_ = sayfa_ = genel_ = {};

  ctl(QStringLiteral("fld_kurumsaymanlik_no")).text = baski_.saymanlikKurumNo;
  ctl(QStringLiteral("TxtDai")).text = QStringLiteral("Dairesi  : ") + baski_.kurumAdi;
  ctl(QStringLiteral("TxtTarih")).text = QStringLiteral("Tarih  : 15 %1 %2")
                                              .arg(Module_Ortak::AyAdiGetir(baski_.ay))
                                              .arg(baski_.yil);
  ctl(QStringLiteral("TxtBankaAdi")).text = QStringLiteral("Banka Adı: ") + baski_.banka.bankaVeSube;
  ctl(QStringLiteral("TxtTarih2")).text = baski_.tarih;
  for (const QString& ad : {QStringLiteral("TxtPerSayi"), QStringLiteral("TxtGonderiEmri"), QStringLiteral("Field25")})
    ctl(ad).text.clear();
  const QString imzalar[3][3] = {
      {QStringLiteral("LblMutemet"), QStringLiteral("TxtMutemetAdi"), QStringLiteral("TxtMutemetUnvani")},
      {QStringLiteral("LblTahakkukMemuru"), QStringLiteral("TxtTahakkukMemuru"), QStringLiteral("TxtTahakkukUnvani")},
      {QStringLiteral("LblMalMuduru"), QStringLiteral("TxtMalMuduru"), QStringLiteral("TxtMalMuduruUnvani")}};
  for (int b = 0; b < 3; ++b)
    for (int s = 0; s < 3; ++s) ctl(imzalar[b][s]).text = baski_.onaylar.satir(b + 1, s + 1);
  // The allowance's two columns are named only for the years that paid it (its amounts are then
  // empty: tutarMetni prints nothing for 0).
  ctl(QStringLiteral("LblOzelGider")).text = baski_.agiDonemi() ? QStringLiteral("ÖZEL GİDER İNDİRİMİ") : QString();
  ctl(QStringLiteral("LblAgiMahsubu")).text = baski_.agiDonemi() ? QStringLiteral("MAAŞA DAHİL A.G.İ.") : QString();
  // The kinds deducted name their columns.
  for (int i = 0; i < 10; ++i)
    ctl(QStringLiteral("Label%1").arg(5 + i)).text =
        baski_.ozelKesintiDahil && i < baski_.ozelKesintiAdlari.size() ? baski_.ozelKesintiAdlari.at(i) : QString();
}

bool ArBankListDetay::satirDoldur(int r) {
  const KisiTutarlari t = size_t(r - 1) < tutarlar_.size() ? tutarlar_[size_t(r - 1)] : KisiTutarlari();
  satir_ = {};
  satir_[0] = t.maasNet + t.farkNet;
  satir_[1] = t.ekDersNet;
  satir_[2] = t.agi;
  satir_[3] = satir_[0] + satir_[1] + satir_[2];
  for (size_t k = 0; k < t.ozelKesintiKalemleri.size() && k < 10; ++k) satir_[4 + k] = t.ozelKesintiKalemleri[k];
  satir_[14] = t.ozelKesinti;
  satir_[15] = t.agi;
  satir_[kNet] = t.odenecek;
  ctl(QStringLiteral("Field1")).text = QString::number(basilanSayisi() + 1);
  ctl(QStringLiteral("Field2")).text = bilgi_.text(r, bAdSoyad);
  ctl(QStringLiteral("Field4")).text = bilgi_.text(r, bHesapNo);
  for (int i = 0; i < kTutarSayisi; ++i) ctl(detayAlanlari()[i]).text = tutarMetni(satir_[size_t(i)]);
  return true;
}

}  // namespace Banka
