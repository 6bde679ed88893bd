#include "personnel/BilgiFormu1.h"

#include <algorithm>

#include <QRegularExpression>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "personnel/AileBildirimleri.h"
#include "personnel/Akrabalar.h"
#include "personnel/MotorServisleri.h"
#include "personnel/PersonelGenel.h"
#include "personnel/PersonelKodlamalari.h"
#include "personnel/RaporYardimci.h"
#include "personnel/YanTablolar.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace Personel {

using namespace Rapor;

QStringList FieldAdlari(int ilk, int son) {
  QStringList l;
  for (int i = ilk; i <= son; ++i) l << QStringLiteral("Field%1").arg(i);
  return l;
}

namespace {

constexpr int kKutu = 220;
constexpr double kKutuYazisi = 8.5;
constexpr int kTarihEtiketi = 390;  // "Gün:", "Ay:", "Yıl:" before their boxes, at the form's 7 points
constexpr int kSolKutu = 2535;
constexpr int kSagKutu = 9960;
// The left column's boxes end short of the right column's item numbers (x = 7425).
constexpr int kSolKutuSonu = 7335;
// A box narrower than the form's holds its letter at 7 points: the widest Turkish capital (M) at 7
// points fits a 160-twip box within its insets.
constexpr double kDarKutuYazisi = 7;

// One run of boxes on a row.
struct Kutular {
  int x;           // left edge of the first box
  QStringList adlar;
  int genislik = kKutu;
  double punto = kKutuYazisi;
};

// A text item of the record. The form gives fewer boxes than the record keeps characters, so the
// row goes on with boxes numbered from `ekIlk` up to the stored length; a row that would run into
// the right column at the form's box width is set in narrower boxes.
struct MetinMaddesi {
  int madde;
  int ilk, son;  // the form's own boxes
  int ekIlk;     // the added boxes
  int uzunluk;   // characters the record keeps
};

const MetinMaddesi kMetinMaddeleri[] = {
    {4, 30, 47, 900, 30},     // Personel_Genel.Per_Ad TEXT(30)
    {5, 50, 67, 912, 30},     // Personel_Genel.Per_Soyad TEXT(30)
    {13, 442, 461, 924, 30},  // Tanimlamalar.T_Tanim_Aciklama TEXT(30), the service class
    {14, 462, 483, 934, 30},  // Personel_Genel.Per_Gorev TEXT(30)
    {15, 103, 110, 942, 10},  // Personel_Genel.Per_Emekli_Sicil_No TEXT(10)
    {30, 519, 531, 944, 30},  // Personel_Genel.Per_OgrenimDurumu TEXT(30)
};

const MetinMaddesi* metinMaddesi(int madde) {
  for (const MetinMaddesi& m : kMetinMaddeleri)
    if (m.madde == madde) return &m;
  return nullptr;
}

struct Madde {
  int no;
  int y;
  const char* baslik;
  bool sag;  // right column
};

const Madde kMaddeler[] = {
    {1, 480, "Saymanlık Kodu", false},
    {2, 780, "Daire Kodu", false},
    {3, 1140, "Birim Kodu", false},
    {4, 1485, "Adı", false},
    {5, 1845, "Soyadı", false},
    {6, 2205, "Cinsiyeti", false},
    {7, 2550, "Medeni Hali", false},
    {8, 2910, "T.C.Kimlik No", false},
    {9, 3255, "Çocuk Sayısı", false},
    {10, 3600, "Yardım Alan Çocuk Sayısı", false},
    {11, 3930, "Emeklilik Açısından Tabi Old. Mev.", false},
    {12, 4275, "Eş Durumu", false},
    {13, 4620, "Hizmet Sınıfı Adı", false},
    {14, 4965, "Ünvan Adı", false},
    {15, 5310, "Emekli Sicil No", false},
    {16, 5640, "Memuriyet Sicil No", false},
    {17, 5985, "Kadro Derecesi ve Aldığı Tarih", false},
    {18, 6330, "Öde. Esas Der. ve Aldığı Tarih", false},
    {19, 6660, "Ödemeye Esas Kademe", false},
    {20, 6990, "Emekliliğe Esas Der. ve Aldığı Tar.", false},
    {21, 7320, "Emekliliğe Esas Kademe", false},
    {22, 7650, "Kaz. Hak Ayl. Dr/Kad. ve Ald. Tar.", false},
    {23, 7980, "Öd.Esas Ek Göst.Puanı", false},
    {24, 8325, "Em.Esas Ek Göst.Puanı", false},
    {25, 8655, "Kıdem Süresi(Toplam Olarak)", false},
    {26, 9000, "Özel Hizmet Tazminat Oranı", false},
    {27, 9330, "Ek Ödeme Oranı", false},
    {28, 9645, "Makam Tazminatı Puanı", false},
    {29, 9960, "Yurt Dışı Kodu", false},
    {30, 10290, "Öğrenim Durumu", false},
    {31, 10620, "Sözleşme Tutarı", false},
    {32, 10965, "İkramiye", false},
    {33, 11295, "Teşvik İkramiye", false},
    {34, 780, "Dil Tazm. Düzeyi - İngilizce", true},
    {35, 1140, "Dil Tazm. Düzeyi - Almanca", true},
    {36, 1485, "Dil Tazm. Düzeyi - Fransızca", true},
    {37, 1845, "Dil Tazm. Düzeyi - İtalyanca", true},
    {38, 2205, "Dil Tazm. Düzeyi - İspanyolca", true},
    {39, 2550, "Dil Tazm. Düzeyi - Diğer", true},
    {40, 2910, "Bireysel Emeklilik Tutarı", true},
    {41, 3255, "Şahıs Sigorta Tutarı", true},
    {42, 3600, "Sigorta Kesintisi (4697 K.Ö.)", true},
    {43, 3930, "Sakatlık Ver. İndi. Der. (Kendisi)", true},
    {44, 4275, "Sakatlık Ver. indi. Der. (Eşi)", true},
    {45, 4620, "Sakatlık Ver. İndi. Der. (Çocuk 1)", true},
    {46, 4965, "Sakatlık Ver. İndi. Der. (Çocuk 2)", true},
    {47, 5310, "Sakatlık Ver. İndi. Der. (Çocuk 3)", true},
    {48, 5640, "Banka ve Şube Kodu", true},
    {49, 5985, "Banka Hesap Numarası", true},
    {50, 6330, "Ek Ücret Durumu ve Oranı", true},
    {51, 6660, "Kira Kesintisi", true},
    {52, 6990, "Diğer Kira Kesintisi", true},
    {53, 7320, "Raporlu Gün Sayısı", true},
    {54, 7650, "Memuriyete İlk Baş. Tarihi", true},
    {55, 7980, "Çalıştığı Birimde İşe Baş.Tar.", true},
    {56, 8325, "Çalıştığı Birimden Ayr.Tar.", true},
    {57, 8655, "Toplam Vergi Matrahı", true},
    {58, 9000, "Nispi Fazla Çalışma Ücret Oranı", true},
    {59, 9330, "Sendika Ödeneği ve Kesinti Oranı", true},
    {60, 9645, "Denetim Tazminatı Oranı", true},
    {61, 9960, "T.C.Kimlik No (Çocuk 1)", true},
    {62, 10290, "T.C.Kimlik No (Çocuk 2)", true},
    {63, 10620, "T.C.Kimlik No (Çocuk 3)", true},
    {64, 10965, "T.C.Kimlik No (Çocuk 4)", true},
    {65, 11295, "T.C.Kimlik No (Çocuk 5)", true},
};

int maddeY(int no) {
  for (const Madde& m : kMaddeler)
    if (m.no == no) return m.y;
  return 0;
}

void kutuSirasi(rpt::Section& s, const Kutular& k, int y) {
  for (int i = 0; i < k.adlar.size(); ++i) {
    Bicim b = ortali(k.punto);
    alan(s, k.adlar.at(i), {k.x + i * k.genislik, y, k.genislik, kKutu}, b);
  }
}

void yazi(rpt::Section& s, const QString& ad, int x, int y, int w, const QString& metin) {
  Bicim b;
  b.punto = 7;
  etiket(s, ad, {x, y, w, kKutu}, metin, b);
}

// A date run of day, month and year boxes with a small gap between the groups.
void tarihKutulari(rpt::Section& s, int x, int y, int ilk, bool etiketli, const QString& onEk) {
  int px = x;
  const int gruplar[] = {2, 2, 4};
  const char* adlar[] = {"Gün:", "Ay:", "Yıl:"};
  int n = ilk;
  for (int g = 0; g < 3; ++g) {
    if (etiketli) {
      yazi(s, QStringLiteral("%1Lbl%2").arg(onEk).arg(g), px, y, kTarihEtiketi, QString::fromUtf8(adlar[g]));
      px += kTarihEtiketi;
    }
    kutuSirasi(s, {px, FieldAdlari(n, n + gruplar[g] - 1)}, y);
    px += gruplar[g] * kKutu + 80;
    n += gruplar[g];
  }
}

void secenek(rpt::Section& s, int x, int y, int field, const QString& baslik, int genislik) {
  kutuSirasi(s, {x, {QStringLiteral("Field%1").arg(field)}}, y);
  yazi(s, QStringLiteral("LblSecenek%1").arg(field), x + kKutu + 40, y, genislik, baslik);
}

QString sag(const QString& deger, int n) { return (QString(n, u' ') + deger).right(n); }

QString sayi(const QVariant& v, int n, bool bosluklu = false) {
  QVariant d = v;
  return MGenel::NFormat(d, n, false, bosluklu);
}

QString tarih8(const QDate& t) { return t.isValid() ? t.toString(QStringLiteral("ddMMyyyy")) : QString(); }

// The row of a text item: its boxes at the form's width where they fit the left column, else
// narrower.
Kutular metinSirasi(int madde) {
  const QStringList adlar = MetinKutulari(madde);
  const int genislik = std::min<int>(kKutu, (kSolKutuSonu - kSolKutu) / adlar.size());
  return {kSolKutu, adlar, genislik, genislik < kKutu ? kDarKutuYazisi : kKutuYazisi};
}

}  // namespace

QStringList MetinKutulari(int madde) {
  const MetinMaddesi* m = metinMaddesi(madde);
  if (!m) return {};
  const int formun = m->son - m->ilk + 1;
  return FieldAdlari(m->ilk, m->son) + FieldAdlari(m->ekIlk, m->ekIlk + m->uzunluk - formun - 1);
}

ArBilgiFormu1yeni::ArBilgiFormu1yeni(const Donem& donem, QList<int> kisiler, QObject* parent)
    : rpt::Report(QStringLiteral("ArBilgiFormu1yeni"), parent), donem_(donem), kisiler_(std::move(kisiler)) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("PERSONEL BİLDİRİM FORMU (FORM-1)");
  page().paperSize = rpt::Letter;
  page().orientation = rpt::Orientation::Landscape;
  printer().paperSize = rpt::Letter;
  printer().orientation = rpt::Orientation::Landscape;
  page().margins = {300, 100, 300, 0};

  pageHeader().height = 0;
  pageFooter().height = 270;
  rpt::Section& d = detail();
  d.height = 11595;

  Bicim baslik;
  baslik.punto = 10;
  baslik.kalin = true;
  etiket(d, QStringLiteral("LblForm1"), {14040, 60, 1000, 300}, QStringLiteral("Form 1"), baslik);

  for (const Madde& m : kMaddeler) {
    const int x = m.sag ? 7425 : 0;
    yazi(d, QStringLiteral("LblNo%1").arg(m.no), x, m.y, 200, QString::number(m.no));
    yazi(d, QStringLiteral("LblMadde%1").arg(m.no), x + 210, m.y, 2295, QString::fromUtf8(m.baslik));
  }
  auto L = [&](int no, const Kutular& k) { kutuSirasi(d, k, maddeY(no)); };
  const int y1 = maddeY(1);
  L(1, {kSolKutu, FieldAdlari(687, 692)});
  yazi(d, QStringLiteral("LblGirisTarihi"), 4300, y1, 1900, QStringLiteral("Bu Bilgilerin Girildiği Tarih"));
  {
    // "Gün:", "Ay:", "Yıl:" with Field182-183, Field184-185, Field186-189.
    int px = 6200;
    const int gruplar[][2] = {{182, 183}, {184, 185}, {186, 189}};
    const char* adlar[] = {"Gün:", "Ay:", "Yıl:"};
    for (int g = 0; g < 3; ++g) {
      yazi(d, QStringLiteral("LblGiris%1").arg(g), px, y1, kTarihEtiketi, QString::fromUtf8(adlar[g]));
      px += kTarihEtiketi;
      kutuSirasi(d, {px, FieldAdlari(gruplar[g][0], gruplar[g][1])}, y1);
      px += (gruplar[g][1] - gruplar[g][0] + 1) * kKutu + 60;
    }
  }
  L(2, {kSolKutu, FieldAdlari(427, 430)});
  yazi(d, QStringLiteral("LblFonksiyon"), 3600, maddeY(2), 1200, QStringLiteral("Fonksiyon Kodu"));
  L(2, {4800, FieldAdlari(431, 434)});
  L(3, {kSolKutu, FieldAdlari(25, 27)});
  L(4, metinSirasi(4));
  L(5, metinSirasi(5));
  secenek(d, kSolKutu, maddeY(6), 70, QStringLiteral("Erkek"), 800);
  secenek(d, kSolKutu + 1300, maddeY(6), 71, QStringLiteral("Kadın"), 800);
  secenek(d, kSolKutu, maddeY(7), 72, QStringLiteral("Bekar"), 800);
  secenek(d, kSolKutu + 1300, maddeY(7), 73, QStringLiteral("Evli"), 800);
  L(8, {kSolKutu, FieldAdlari(374, 387)});
  L(9, {kSolKutu, FieldAdlari(74, 75)});
  L(10, {kSolKutu, FieldAdlari(76, 77)});
  secenek(d, kSolKutu, maddeY(11), 435, QStringLiteral("5434 sayılı Kanun"), 1600);
  secenek(d, kSolKutu + 2200, maddeY(11), 436, QStringLiteral("5510 sayılı Kanun"), 1600);
  secenek(d, kSolKutu, maddeY(12), 440, QStringLiteral("Çalışıyor"), 1000);
  secenek(d, kSolKutu + 1500, maddeY(12), 441, QStringLiteral("Çalışmıyor"), 1000);
  L(13, metinSirasi(13));
  L(14, metinSirasi(14));
  L(15, metinSirasi(15));
  L(16, {kSolKutu, FieldAdlari(114, 123)});
  L(17, {kSolKutu, FieldAdlari(136, 137)});
  tarihKutulari(d, kSolKutu + 600, maddeY(17), 484, false, QStringLiteral("T17"));
  L(18, {kSolKutu, FieldAdlari(138, 139)});
  tarihKutulari(d, kSolKutu + 600, maddeY(18), 492, false, QStringLiteral("T18"));
  L(19, {kSolKutu, {QStringLiteral("Field140")}});
  L(20, {kSolKutu, FieldAdlari(141, 142)});
  tarihKutulari(d, kSolKutu + 600, maddeY(20), 500, false, QStringLiteral("T20"));
  L(21, {kSolKutu, {QStringLiteral("Field143")}});
  L(22, {kSolKutu, FieldAdlari(508, 509)});
  L(22, {kSolKutu + 520, {QStringLiteral("Field510")}});
  tarihKutulari(d, kSolKutu + 900, maddeY(22), 511, false, QStringLiteral("T22"));
  L(23, {kSolKutu, FieldAdlari(145, 150)});
  L(24, {kSolKutu, FieldAdlari(151, 156)});
  L(25, {kSolKutu, FieldAdlari(157, 158)});
  yazi(d, QStringLiteral("LblKidemAy"), kSolKutu + 480, maddeY(25), 300, QStringLiteral("Ay"));
  L(25, {kSolKutu + 800, FieldAdlari(159, 160)});
  yazi(d, QStringLiteral("LblKidemYil"), kSolKutu + 1280, maddeY(25), 300, QStringLiteral("Yıl"));
  L(26, {kSolKutu, FieldAdlari(161, 166)});
  L(27, {kSolKutu, FieldAdlari(826, 828)});
  L(28, {kSolKutu, FieldAdlari(167, 175)});
  L(29, {kSolKutu, FieldAdlari(177, 179)});
  L(30, metinSirasi(30));
  L(31, {kSolKutu, FieldAdlari(532, 540)});
  secenek(d, kSolKutu, maddeY(32), 541, QStringLiteral("Alıyor"), 800);
  secenek(d, kSolKutu + 1300, maddeY(32), 542, QStringLiteral("Almıyor"), 800);
  secenek(d, kSolKutu, maddeY(33), 543, QStringLiteral("Alıyor"), 800);
  secenek(d, kSolKutu + 1300, maddeY(33), 544, QStringLiteral("Almıyor"), 800);

  // Right column.
  const int dilKutulari[][2] = {{192, 545}, {194, 553}, {196, 561}, {198, 569}, {200, 577}, {202, 585}};
  for (int i = 0; i < 6; ++i) {
    const int y = maddeY(34 + i);
    kutuSirasi(d, {kSagKutu, FieldAdlari(dilKutulari[i][0], dilKutulari[i][0] + 1)}, y);
    yazi(d, QStringLiteral("LblSinav%1").arg(i + 1), 10455, y, 1200, QStringLiteral("Sınav Tarihi"));
    tarihKutulari(d, 11685, y, dilKutulari[i][1], false, QStringLiteral("TD%1").arg(i));
  }
  L(40, {kSagKutu, FieldAdlari(1, 6)});
  L(41, {kSagKutu, FieldAdlari(593, 598)});
  L(42, {kSagKutu, FieldAdlari(599, 604)});
  for (int i = 0; i < 5; ++i) L(43 + i, {kSagKutu, {QStringLiteral("Field%1").arg(605 + i)}});
  L(48, {kSagKutu, FieldAdlari(241, 248) + FieldAdlari(364, 367)});
  // The account number's 26 boxes end inside the printable room of landscape Letter (15540 twips
  // from the left edge), so the form is printed as laid out, not scaled under 6 points.
  L(49, {kSagKutu, FieldAdlari(800, 825), 200});
  secenek(d, kSagKutu, maddeY(50), 610, QStringLiteral("Almıyor"), 800);
  secenek(d, kSagKutu + 1300, maddeY(50), 611, QStringLiteral("Alıyor"), 700);
  L(50, {kSagKutu + 2400, FieldAdlari(612, 614)});
  L(51, {kSagKutu, {QStringLiteral("TxtKira1"), QStringLiteral("TxtKira2"), QStringLiteral("TxtKira3"),
                    QStringLiteral("TxtKira4"), QStringLiteral("TxtKira5"), QStringLiteral("TxtKira6")}});
  L(52, {kSagKutu, FieldAdlari(292, 297)});
  L(53, {kSagKutu, FieldAdlari(326, 327)});
  tarihKutulari(d, kSagKutu, maddeY(54), 328, true, QStringLiteral("T54"));
  tarihKutulari(d, kSagKutu, maddeY(55), 336, true, QStringLiteral("T55"));
  tarihKutulari(d, kSagKutu, maddeY(56), 344, true, QStringLiteral("T56"));
  L(57, {kSagKutu, FieldAdlari(352, 360)});
  L(58, {kSagKutu, FieldAdlari(615, 617)});
  secenek(d, kSagKutu, maddeY(59), 618, QStringLiteral("Alıyor"), 700);
  secenek(d, kSagKutu + 1200, maddeY(59), 619, QStringLiteral("Almıyor"), 800);
  L(59, {kSagKutu + 2400, FieldAdlari(620, 622)});
  L(60, {kSagKutu, FieldAdlari(623, 625)});
  yazi(d, QStringLiteral("LblNo60b"), kSagKutu + 900, maddeY(60), 250, QStringLiteral("60"));
  yazi(d, QStringLiteral("LblAsgariGecim"), kSagKutu + 1150, maddeY(60), 2000, QStringLiteral("Asgari Geçim İndirimi"));
  for (int k = 0; k < 5; ++k) {
    const int y = maddeY(61 + k);
    kutuSirasi(d, {kSagKutu, FieldAdlari(626 + 11 * k, 636 + 11 * k)}, y);
    kutuSirasi(d, {kSagKutu + 11 * kKutu + 200, {QStringLiteral("Field%1").arg(693 + k)}}, y);
    yazi(d, QStringLiteral("LblAliyor%1").arg(k + 1), kSagKutu + 12 * kKutu + 260, y, 700, QStringLiteral("Alıyor"));
  }
  setDataMode(rpt::DataMode::Unbound);
}

void ArBilgiFormu1yeni::reportStart() {
  SayfaAyarlariniUygula(*this);
  printer().renderMode = 1;
  printer().printQuality = -2;
  sira_ = 0;
  uyarilar_.clear();
  saymanlikKurumNo_ = birimKodu_ = daireKodu_ = fonksiyonelKod_ = QString();
  try {
    if (const auto s = Sabitler::SabitBilgileriOku(donem_.BordroDb, donem_.Ay)) {
      saymanlikKurumNo_ = s->Sb_Saymanlik_Kurum_No.trimmed();
      birimKodu_ = s->Sb_BirimKodu.trimmed();
      daireKodu_ = s->Sb_DaireKodu.trimmed();
      fonksiyonelKod_ = s->Sb_FonksiyonelKod.trimmed();
    }
  } catch (const std::exception& e) {
    uyarilar_ << QStringLiteral("Ayın sabit bilgileri okunamadı: %1").arg(QString::fromUtf8(e.what()));
  }
  try {
    bankaSubeKodu_ = Motor::BankaSubeKodu(donem_);
  } catch (const std::exception&) {
    bankaSubeKodu_.clear();
  }
  // A person without a row in the month is left out.
  yazilacak_.clear();
  for (int no : kisiler_)
    if (PersonelVarMi(donem_.BordroDb, no, donem_.Ay)) yazilacak_ << no;
  ClearFields();
}

void ArBilgiFormu1yeni::fetchData(bool& eof) {
  if (sira_ >= yazilacak_.size()) {
    eof = true;
    return;
  }
  ClearFields();
  PersonelYazdir(yazilacak_.at(sira_++));
  // One person a page: every page but the last closes after its person.
  detail().newPage = sira_ < yazilacak_.size() ? rpt::NewPage::After : rpt::NewPage::None;
}

void ArBilgiFormu1yeni::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArBilgiFormu1yeni::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, Module_Ortak::AyAdiGetir(donem_.Ay) + QStringLiteral("Bilgi_Formu_1"));
}

void ArBilgiFormu1yeni::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ArBilgiFormu1yeni::ClearFields() {
  rpt::Section& d = detail();
  for (int i = 0; i < d.count(); ++i)
    if (d.at(i).kind() == rpt::ControlKind::TextBox) d.at(i).text.clear();
}

void ArBilgiFormu1yeni::kutular(const QStringList& adlar, const QString& metin) {
  for (int i = 0; i < adlar.size() && i < metin.size(); ++i) ctl(adlar.at(i)).text = metin.at(i);
}

void ArBilgiFormu1yeni::metinYaz(int madde, const QString& ne, const QString& metin, const PersonelGenel& k) {
  const QStringList adlar = MetinKutulari(madde);
  try {
    kutular(adlar, MGenel::CFormatDenetimli(metin, int(adlar.size())));
  } catch (const AlanSigmiyor&) {
    uyarilar_ << QStringLiteral("%1 %2: %3 (%4) %5. maddenin %6 kutusuna sığmıyor; basılmadı.")
                     .arg(k.Per_Sira_No)
                     .arg(k.Per_Ad.trimmed() + u' ' + k.Per_Soyad.trimmed(), ne, metin.trimmed())
                     .arg(madde)
                     .arg(adlar.size());
  }
}

void ArBilgiFormu1yeni::PersonelYazdir(int siraNo) {
  const std::optional<PersonelGenel> p = PersonelOku(donem_.BordroDb, siraNo, donem_.Ay);
  if (!p) return;
  const PersonelGenel& k = *p;
  const QString X = QStringLiteral("X");
  auto adim = [&](const QString& neden, const auto& is) {
    try {
      is();
    } catch (const std::exception& e) {
      uyarilar_ << QStringLiteral("%1 (%2 %3): %4").arg(neden).arg(k.Per_Sira_No).arg(k.Per_Ad.trimmed(),
                                                                                   QString::fromUtf8(e.what()));
    }
  };

  kutular(FieldAdlari(687, 692), sag(saymanlikKurumNo_, 6));
  kutular(FieldAdlari(427, 430), sag(daireKodu_, 4));
  kutular(FieldAdlari(431, 434), sag(fonksiyonelKod_, 4));
  kutular(FieldAdlari(25, 27), sayi(birimKodu_, 3));
  metinYaz(4, QStringLiteral("adı"), k.Per_Ad, k);
  metinYaz(5, QStringLiteral("soyadı"), k.Per_Soyad, k);
  switch (CinsiyetCoz(k.Per_Nufus_Cinsiyet)) {
    case Cinsiyet::Erkek: ctl(QStringLiteral("Field70")).text = X; break;
    case Cinsiyet::Kadin: ctl(QStringLiteral("Field71")).text = X; break;
    case Cinsiyet::Belirsiz: break;
  }
  const QString medeni = k.Per_MedeniHal.trimmed();
  ctl(medeni == QLatin1String("Evli") || medeni == QStringLiteral("İndirimsiz") ? QStringLiteral("Field73")
                                                                                : QStringLiteral("Field72"))
      .text = X;
  kutular(FieldAdlari(374, 387), MGenel::CFormat(k.Per_TcKimlikNo, 14));
  kutular(FieldAdlari(74, 75), sayi(k.Per_CocukSayisi, 2));
  kutular(FieldAdlari(76, 77), sayi(k.Per_CocukSayisi_0_6 + k.Per_CocukSayisi_7_18, 2));
  ctl(k.Per_15102008Sonrasi ? QStringLiteral("Field436") : QStringLiteral("Field435")).text = X;
  switch (EsIsDurumuBul(k.Per_MedeniHal, k.Per_Es_Durumu, EsIsDurumu::Calismiyor)) {
    case EsIsDurumu::Calisiyor: ctl(QStringLiteral("Field440")).text = X; break;
    case EsIsDurumu::Calismiyor: ctl(QStringLiteral("Field441")).text = X; break;
    case EsIsDurumu::Yok: break;
  }
  adim(QStringLiteral("Hizmet sınıfı"), [&] {
    const QString sinif = MGenel::NullToTrimmedString(donem_.SabitDb.lookup(
        QStringLiteral("SELECT T_Tanim_Aciklama FROM Tanimlamalar WHERE T_Tanim_Grup = ? AND T_Tanim_Kod = ? LIMIT 1"),
        {QStringLiteral("Sınıflar"), k.Per_Sinifi}));
    metinYaz(13, QStringLiteral("hizmet sınıfı"), INFRA::UpperTr(sinif), k);
  });
  metinYaz(14, QStringLiteral("unvanı"), INFRA::UpperTr(k.Per_Gorev), k);
  metinYaz(15, QStringLiteral("emekli sicil numarası"), k.Per_Emekli_Sicil_No, k);
  kutular(FieldAdlari(114, 123), MGenel::CFormat(k.Per_Kurulus_Sicil_No, 10));
  adim(QStringLiteral("Terfi bilgileri"), [&] {
    const std::optional<TerfiBilgileri> t = TerfiBilgileriOku(donem_.BordroDb, siraNo);
    auto noktasiz = [](const QString& s) { return QString(s).remove(u'.').trimmed(); };
    const QString fiili = sayi(t ? noktasiz(t->Per_Terfi_Tar_Fiili) : QString(), 8);
    const QString emekli = sayi(t ? noktasiz(t->Per_Terfi_Tar_Emekli) : QString(), 8);
    kutular(FieldAdlari(136, 137), sayi(k.Per_Kadro, 2));
    kutular(FieldAdlari(484, 491), fiili);
    kutular(FieldAdlari(492, 499), fiili);
    kutular(FieldAdlari(500, 507), emekli);
    kutular(FieldAdlari(508, 509), sayi(t ? t->Per_YDerece : 0, 2));
    kutular(FieldAdlari(510, 510), sayi(t ? t->Per_YKademe : 0, 1));
    kutular(FieldAdlari(511, 518), fiili);
  });
  kutular(FieldAdlari(138, 139), sayi(k.Per_Derece, 2));
  kutular(FieldAdlari(140, 140), sayi(k.Per_Kademe, 1));
  kutular(FieldAdlari(141, 142), sayi(k.Per_Muktesep_Derece, 2));
  kutular(FieldAdlari(143, 143), sayi(k.Per_Muktesep_Kademe, 1));
  adim(QStringLiteral("Ek gösterge"), [&] {
    kutular(FieldAdlari(145, 150), sayi(Motor::EkGosterge(donem_, k.Per_Derece, k.Per_Gorev), 6, true));
  });
  kutular(FieldAdlari(151, 156), sayi(k.Per_Muktesep_EkGos, 6, true));
  kutular(FieldAdlari(157, 158), sayi(k.Per_KidemAy, 2));
  kutular(FieldAdlari(159, 160), sayi(k.Per_KidemYili, 2));
  adim(QStringLiteral("Özel hizmet tazminatı"), [&] {
    const double oran = Motor::OzelHizmetPuani(donem_, siraNo, donem_.Ay) + Motor::EgitimTazminatOrani(donem_, siraNo, donem_.Ay);
    kutular(FieldAdlari(161, 166), sayi(oran, 6, true));
  });
  adim(QStringLiteral("Ek ödeme oranı"), [&] {
    const QVariant v = donem_.SabitDb.lookup(
        QStringLiteral("SELECT EkOdemeGostergesi FROM GorevTanimlari WHERE TRIM(GorevKodu) = ? COLLATE TR LIMIT 1"),
        {k.Per_Gorev.trimmed()});
    kutular(FieldAdlari(826, 828), sayi(qlonglong(MGenel::NullToCurrency(v).toLongBankers()), 3));
  });
  kutular(FieldAdlari(167, 175), sayi(k.Per_Makam_Gosterge, 9, true));
  {
    QString o = k.Per_OgrenimDurumu.trimmed();
    o.remove(u'(').remove(u')').remove(u'-');
    while (o.contains(QStringLiteral("  "))) o.replace(QStringLiteral("  "), QStringLiteral(" "));
    metinYaz(30, QStringLiteral("öğrenim durumu"), INFRA::UpperTr(o), k);
  }
  const QString* diller[] = {&k.Per_YabanciDil_Gosterge,  &k.Per_YabanciDil_Gosterge2, &k.Per_YabanciDil_Gosterge3,
                             &k.Per_YabanciDil_Gosterge4, &k.Per_YabanciDil_Gosterge5, &k.Per_YabanciDil_Gosterge6};
  const QDate* sinavlar[] = {&k.Per_YDilBaslamaTarihi1, &k.Per_YDilBaslamaTarihi2, &k.Per_YDilBaslamaTarihi3,
                             &k.Per_YDilBaslamaTarihi4, &k.Per_YDilBaslamaTarihi5, &k.Per_YDilBaslamaTarihi6};
  for (int i = 0; i < 6; ++i) {
    kutular(FieldAdlari(192 + 2 * i, 193 + 2 * i), MGenel::CFormat(*diller[i], 2));
    kutular(FieldAdlari(545 + 8 * i, 552 + 8 * i), tarih8(*sinavlar[i]));
  }
  kutular(FieldAdlari(1, 6), MGenel::CFormat(mvx::common::degerMetni(k.Per_Bireysel_Emeklilik.toDouble()), 6));
  kutular(FieldAdlari(593, 598), MGenel::CFormat(mvx::common::degerMetni(k.Per_Ozel_Sigorta.toDouble()), 6));
  {
    // The disability degree 1 to 3 of the person, 0 for none.
    const QString derece = k.Per_Sakatlik_Derece.trimmed();
    int n = 0;
    if (derece == QStringLiteral("1. Derece")) n = 1;
    else if (derece == QStringLiteral("2. Derece")) n = 2;
    else if (derece == QStringLiteral("3. Derece")) n = 3;
    kutular({QStringLiteral("Field605")}, QString::number(n));
  }
  {
    bool ok = false;
    const qlonglong kod = bankaSubeKodu_.toLongLong(&ok);
    if (ok && kod != 0) {
      const QString s = sayi(bankaSubeKodu_, 12);
      kutular(FieldAdlari(241, 248), s.left(8));
      kutular(FieldAdlari(364, 367), s.mid(8, 4));
    }
  }
  kutular(FieldAdlari(800, 825), MGenel::CFormat(k.Per_Banka_Hesap_No, 26));
  if (k.Per_Lojman_Kes > Para()) {
    QVariant v = QVariant::fromValue(k.Per_Lojman_Kes);
    kutular({QStringLiteral("TxtKira1"), QStringLiteral("TxtKira2"), QStringLiteral("TxtKira3"),
             QStringLiteral("TxtKira4"), QStringLiteral("TxtKira5"), QStringLiteral("TxtKira6")},
            MGenel::NFormat(v, 6, true, true));
  }
  {
    const int t = k.Per_Toplam_Rapor_Gun, b = k.Per_Bu_Ay_Rapor_Gun;
    int gun = t > 7 ? b : t + b - 7;
    if (gun > 0) kutular(FieldAdlari(326, 327), sayi(gun, 2));
  }
  kutular(FieldAdlari(328, 335), tarih8(k.Per_Ise_Ilk_Giris_Tarihi));
  kutular(FieldAdlari(336, 343), tarih8(k.Per_Kurulusa_Ilk_Giris_Tarihi));
  if (const int kod = IslemKodu(k.Per_Kadro_Durumu); kod >= 2 && kod <= 6)
    kutular(FieldAdlari(344, 351), tarih8(k.Per_Islem_Tarihi));
  adim(QStringLiteral("Toplam vergi matrahı"), [&] {
    const Para matrah = Motor::KumulatifMatrahBul(donem_, siraNo, donem_.Ay, true);
    if (matrah > Para()) {
      try {
        kutular(FieldAdlari(352, 360), MGenel::NFormatDenetimli(QVariant::fromValue(matrah), 9, true, true));
      } catch (const AlanSigmiyor&) {
        uyarilar_ << QStringLiteral("%1 %2: toplam vergi matrahı (%3) 57. maddenin 9 kutusuna sığmıyor; basılmadı.")
                         .arg(k.Per_Sira_No)
                         .arg(k.Per_Ad.trimmed() + u' ' + k.Per_Soyad.trimmed(), matrah.toRegionalText());
      }
    }
  });
  if (k.Per_SendikaAidati_Aliyor) {
    ctl(QStringLiteral("Field618")).text = X;
    kutular(FieldAdlari(620, 622), MGenel::CFormat(mvx::common::degerMetni(k.Per_Sendika_Orani), 3));
  } else {
    ctl(QStringLiteral("Field619")).text = X;
  }
  adim(QStringLiteral("Çocuklar"), [&] {
    QList<Akraba> cocuklar;
    for (const Akraba& a : AkrabalariOku(donem_.BordroDb, siraNo))
      if (a.Per_Yakinligi.trimmed() == kCocugu) cocuklar << a;
    std::stable_sort(cocuklar.begin(), cocuklar.end(), [](const Akraba& a, const Akraba& b) {
      if (a.Per_Dogum_Tar.isValid() != b.Per_Dogum_Tar.isValid()) return !a.Per_Dogum_Tar.isValid();
      return a.Per_Dogum_Tar < b.Per_Dogum_Tar;
    });
    for (int i = 0; i < cocuklar.size() && i < 5; ++i)
      kutular(FieldAdlari(626 + 11 * i, 636 + 11 * i), MGenel::CFormat(cocuklar.at(i).Per_TckimlikNo, 11));
  });
}

}  // namespace Personel
