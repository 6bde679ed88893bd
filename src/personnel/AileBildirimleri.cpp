/*
 * Prepares and prints two notices about an employee's family, one on family status and one on
 * family allowance. AileBildirimiHazirla gathers the person, the relatives, the approval texts and
 * the month's constants into one AileBildirimi, which each report keeps and prints from. The
 * constructors lay out named fields; reportStart fills those of the header and footer, and
 * fetchData supplies one detail row per child. The helpers in the unnamed namespace serve both
 * layouts and find fields by name, so a renamed field has to be changed in the layout and in the
 * code that fills it.
 */
#include "personnel/AileBildirimleri.h"

#include "engine/ListeOnaylari.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "personnel/PersonelGenel.h"
#include "personnel/RaporYardimci.h"
#include "platform/report/Painter.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace Personel {

using namespace Rapor;

// The marital status comes before the spouse code: "Dul" with code 2 gives Yok, while "Evli" with
// code 2 gives Calisiyor. The comparison is exact apart from blanks at the ends, so a spelling not
// listed here is judged by the code alone.
EsIsDurumu EsIsDurumuBul(const QString& medeniHal, int esDurumu, EsIsDurumu emekliEs) {
  const QString m = medeniHal.trimmed();
  if (m == QLatin1String("Bekar") || m == QLatin1String("Dul") || m == QStringLiteral("Bekar(Boş)"))
    return EsIsDurumu::Yok;
  switch (esDurumu) {
    case 1:
      return EsIsDurumu::Calismiyor;
    case 4:
      // Code 4 has no fixed answer; the caller passes the state it wants a retired spouse to count
      // as.
      return emekliEs;
    case 2:
    case 3:
      return EsIsDurumu::Calisiyor;
    default:
      // Codes outside 1 to 4 also mean that no work status is marked.
      return EsIsDurumu::Yok;
  }
}

// Collects whatever can be found and fails on none of the gaps: missing constants, a missing
// person or missing relatives leave their fields at the starting values. The date comes from the
// caller, so the result doesn't depend on the clock.
AileBildirimi AileBildirimiHazirla(const Donem& donem, int siraNo, const QString& listeAdi, const QDate& bugun) {
  AileBildirimi v;
  v.tarih = bugun;
  v.ayYil = Module_Ortak::AyAdiGetir(donem.Ay) + u'/' + donem.CalismaYili.trimmed();
  v.daire = donem.KurumAdi;
  if (const auto s = Sabitler::SabitBilgileriOku(donem.BordroDb, donem.Ay)) v.saymanlik = s->Sb_Kurum_Saymanlik_Adi.trimmed();
  const genelmodule::OnayBilgileri onay = genelmodule::OnayBilgileriniYukle(donem, listeAdi);
  // The approval lines count from 1 and the array from 0. The reports print entry 0 as the
  // heading, entry 1 as the name and entry 2 as the title.
  for (int i = 0; i < 3; ++i) v.onay[size_t(i)] = onay.OnayMetni(i + 1, 1);

  if (const auto k = PersonelOku(donem.BordroDb, siraNo, donem.Ay)) {
    // Tells the reports that the person fields are filled; without it they leave those fields and
    // the tick boxes for marital and work status alone.
    v.kisiVar = true;
    const QString tc = k->Per_TcKimlikNo.trimmed();
    // With both numbers the text is "identity / tax"; without an identity number the tax number
    // stands alone, with no separator in front.
    v.tcVergiNo = tc.isEmpty() ? k->Per_Vergi_No.trimmed() : tc + QStringLiteral(" / ") + k->Per_Vergi_No.trimmed();
    v.adSoyad = k->Per_Ad.trimmed() + u' ' + k->Per_Soyad.trimmed();
    v.gorevi = k->Per_Gorev.trimmed();
    // The three parts keep their places even when one is empty, so the text still matches the
    // three-part caption of the field.
    v.sicilNo = k->Per_SSK_Sicil_No.trimmed() + QStringLiteral(" / ") + k->Per_DosyaNo.trimmed() +
                QStringLiteral(" / ") + k->Per_Kurulus_Sicil_No.trimmed();
    v.medeniHal = k->Per_MedeniHal.trimmed();
    v.esDurumu = k->Per_Es_Durumu;
  }
  // Children are kept in the order they are read, which becomes the order of the printed rows.
  // Relatives of other kinds are passed over. If several rows are marked as spouse, the name and
  // explanation of the last one stand.
  for (const Akraba& a : AkrabalariOku(donem.BordroDb, siraNo)) {
    const QString y = a.Per_Yakinligi.trimmed();
    if (y == kCocugu) {
      v.cocuklar << a;
    } else if (y == kEsi) {
      v.esAdSoyad = a.Per_Hasta_Adi.trimmed() + u' ' + a.Per_HastaSAdi.trimmed();
      v.esGelirAciklama = a.GelirAciklama.trimmed();
      // 1 marks an income and 2 marks none; with other values both boxes stay blank.
      if (a.GelirDurumu == 1) v.esGeliriVar = true;
      if (a.GelirDurumu == 2) v.esGeliriYok = true;
    }
  }
  return v;
}

namespace {

// Full width of the layout. The parts that reach the right edge add up to it, for example the last
// column of both child tables: 14700 + 1100 = 15800.
constexpr int kGenislik = 15800;

// Name, left edge and width of one detail field. The edges and widths repeat those of the column
// headings, so both lists must be changed together.
struct Sutun {
  const char* ad;
  int sol, genislik;
};

// Positions count from 1: position 1 takes entry 0 of the list. Zero, a negative number or one
// past the end gives an empty text instead of an invalid access.
QString durumMetni(int konum) {
  return konum >= 1 && konum <= KisiselDurumlar().size() ? KisiselDurumlar().at(konum - 1) : QString();
}

// An invalid date prints as nothing; 5 March 2024 prints as "05.03.2024".
QString tarihMetni(const QDate& t) { return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

// Takes the top of a row 350 high and centres a square of 250 in it: 50 above, 250 for the box, 50
// below.
void isaretKutusu(rpt::Section& s, const QString& ad, int x, int y) {
  alan(s, ad, {x, y + 50, 250, 250}, ortali(8, true));
}

// Stacks the notes from y downwards. Each height is measured from the wrapped text plus 60, and
// the next note starts where that height ends, so a longer note pushes the later ones down. The
// height of the section itself is set by the caller and doesn't follow.
void notlar(rpt::Section& s, int y, const QStringList& metinler) {
  int i = 0;
  for (const QString& m : metinler) {
    Bicim b;
    b.punto = 7;
    rpt::Font f;
    // The measuring font must have the size used for printing, or the height wouldn't fit the
    // text.
    f.size = b.punto;
    const int yukseklik = rpt::textHeight(f, m, kGenislik, true) + 60;
    b.dikey = rpt::VAlign::Top;
    etiket(s, QStringLiteral("LblNot%1").arg(++i), {0, y, kGenislik, yukseklik}, m, b);
    y += yukseklik;
  }
}

void sayfaAyari(rpt::Report& r) {
  // Page and printer get the same paper and direction, so that the layout and the output agree.
  r.page().paperSize = rpt::A4;
  r.page().orientation = rpt::Orientation::Landscape;
  r.printer().paperSize = rpt::A4;
  r.printer().orientation = rpt::Orientation::Landscape;
  r.page().margins = {500, 500, 500, 200};
}

// Puts at most one X among the work status boxes, after clearing all of them, so a repeated run
// leaves no old mark.
void calismaIsaretleri(rpt::Report& r, const AileBildirimi& v, bool emekliKutusu) {
  // Looked up with a null test because the family status layout has no fldEmekli.
  for (const char* ad : {"fldCalisiyor", "fldCalismiyor", "fldEmekli"})
    if (rpt::Control* c = r.control(QString::fromLatin1(ad))) c->text.clear();
  const EsIsDurumu is = EsIsDurumuBul(v.medeniHal, v.esDurumu, EsIsDurumu::Calisiyor);
  // Retired has its own box on one layout, and then neither of the other two is marked. With that
  // box, "Evli" and code 4 mark fldEmekli, while "Dul" and code 4 mark nothing, because
  // EsIsDurumuBul has returned Yok.
  if (emekliKutusu && v.esDurumu == 4 && is != EsIsDurumu::Yok) {
    r.ctl(QStringLiteral("fldEmekli")).text = QStringLiteral("X");
    return;
  }
  switch (is) {
    case EsIsDurumu::Calisiyor:
      r.ctl(QStringLiteral("fldCalisiyor")).text = QStringLiteral("X");
      break;
    case EsIsDurumu::Calismiyor:
      r.ctl(QStringLiteral("fldCalismiyor")).text = QStringLiteral("X");
      break;
    case EsIsDurumu::Yok:
      break;
  }
}

// Exactly one of the three boxes gets the X. Anything other than "Evli" or "Bekar", an empty
// status included, goes to fldDiger. The value was trimmed when the record was made, so plain
// comparison is enough.
void medeniIsaretleri(rpt::Report& r, const AileBildirimi& v) {
  for (const char* ad : {"fldBekar", "fldEvli", "fldDiger"}) r.ctl(QString::fromLatin1(ad)).text.clear();
  const char* hedef = v.medeniHal == QLatin1String("Evli")    ? "fldEvli"
                      : v.medeniHal == QLatin1String("Bekar") ? "fldBekar"
                                                              : "fldDiger";
  r.ctl(QString::fromLatin1(hedef)).text = QStringLiteral("X");
}

// Fills the columns that both child tables have; the row number exists in one of them and is left
// to its fetchData. Each field is written for each child, even with an empty text, so nothing of
// the previous row remains.
void cocukSatiri(rpt::Report& r, const Akraba& a, bool harf) {
  r.ctl(QStringLiteral("fldCocugunAdiSoyadi")).text = a.Per_Hasta_Adi.trimmed() + u' ' + a.Per_HastaSAdi.trimmed();
  r.ctl(QStringLiteral("fldCocugunTCKimlikNo")).text = a.Per_TckimlikNo.trimmed();
  r.ctl(QStringLiteral("fldCocugunDogumTarihi")).text = tarihMetni(a.Per_Dogum_Tar);
  const QString c = CinsiyetBasligi(a.Cinsiyeti);
  // The allowance notice asks for the first letter, the status notice for the whole word.
  r.ctl(QStringLiteral("fldCocugunCinsiyeti")).text = harf ? c.left(1) : c;
  r.ctl(QStringLiteral("fldCocugunBabaAdi")).text = a.BabaAdi.trimmed();
  r.ctl(QStringLiteral("fldCocugunAnaAdi")).text = a.AnaAdi.trimmed();
  r.ctl(QStringLiteral("fldCocugunDurumu")).text = durumMetni(a.KisiselDurumu);
  r.ctl(QStringLiteral("fldKayitTarihi")).text = tarihMetni(a.KayitTarihi);
  r.ctl(QStringLiteral("fldOkulAdi")).text = a.OkulAdi.trimmed();
  r.ctl(QStringLiteral("fldSinifi")).text = a.Sinifi.trimmed();
  r.ctl(QStringLiteral("fldAciklama")).text = a.Aciklama.trimmed();
}

// Lays the fields side by side in one row; field and section share the height of 300, so the
// frames of successive rows meet. The names given here are the ones cocukSatiri writes to.
void detaySutunlari(rpt::Section& detay, std::initializer_list<Sutun> sutunlar) {
  detay.height = 300;
  for (const Sutun& s : sutunlar) {
    Bicim b = cerceveli(7.5);
    if (QLatin1String(s.ad) == QLatin1String("fldSiraNo")) b.yatay = rpt::HAlign::Center;
    alan(detay, QString::fromLatin1(s.ad), {s.sol, 0, s.genislik, 300}, b);
  }
}

}  // namespace

// ---- family status notice ---------------------------------------------------------------------------

arAileDurumuBildirimi::arAileDurumuBildirimi(AileBildirimi veri, int raporAyi, QObject* parent)
    : rpt::Report(QStringLiteral("arAileDurumuBildirimi"), parent), veri_(std::move(veri)), raporAyi_(raporAyi) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  sayfaAyari(*this);
  title = QStringLiteral("AİLE DURUMU BİLDİRİMİ");

  rpt::Section& b = pageHeader();
  // Leaves room for the column headings, which end at 3650. As a page header, the whole block with
  // person, spouse and headings comes back on each page.
  b.height = 3700;
  etiket(b, QStringLiteral("LblBaslik"), {0, 0, kGenislik, 380}, QStringLiteral("AİLE DURUMU BİLDİRİMİ"),
         ortali(12, true, false));
  Bicim sag;
  sag.punto = 10;
  sag.kalin = true;
  sag.yatay = rpt::HAlign::Right;
  etiket(b, QStringLiteral("LblEk"), {kGenislik - 1500, 0, 1500, 380}, QStringLiteral("EK:1"), sag);

  // The person.
  etiket(b, QStringLiteral("LblVeren"), {0, 450, 1700, 1750}, QStringLiteral("Bildirimi Verenin"), ortali(8, true));
  // Captions and field names run in parallel. The null entry marks marital status, which has no
  // text field and is drawn as tick boxes after the loop.
  const char* basliklar[] = {" Adı Soyadı", " T.C./ Vergi Kimlik No", " Sosyal Güvenlik No / Sicil No / Kurum Sicil No",
                             " Görevi", " Medeni Hali"};
  const char* alanlar[] = {"fldAdSoyad", "fldTCKimlikNo", "fldSicilNo", "fldGorevi", nullptr};
  for (int i = 0; i < 5; ++i) {
    // Rows are 350 high: the first starts at 450 and the fifth at 1850. Together they make 1750,
    // the height of the side caption.
    const int y = 450 + i * 350;
    etiket(b, QStringLiteral("LblVeren%1").arg(i + 1), {1700, y, 3500, 350}, QString::fromUtf8(basliklar[i]),
           cerceveli(8));
    if (alanlar[i]) alan(b, QString::fromLatin1(alanlar[i]), {5200, y, 4800, 350}, cerceveli(8));
  }
  {
    // The top of the fifth row, 1850; it must follow the formula in the loop above.
    const int y = 450 + 4 * 350;
    b.addBox(QStringLiteral("KutuMedeni"), {5200, y, 4800, 350});
    etiket(b, QStringLiteral("LblBekar"), {5300, y, 900, 350}, QStringLiteral("    Bekar"));
    isaretKutusu(b, QStringLiteral("fldBekar"), 6250, y);
    etiket(b, QStringLiteral("LblEvli"), {6700, y, 900, 350}, QStringLiteral("    Evli"));
    isaretKutusu(b, QStringLiteral("fldEvli"), 7650, y);
    etiket(b, QStringLiteral("LblDiger"), {8100, y, 900, 350}, QStringLiteral("    Diğer"));
    isaretKutusu(b, QStringLiteral("fldDiger"), 9050, y);
  }

  // The spouse.
  etiket(b, QStringLiteral("LblEsin"), {10200, 450, 900, 1750}, QStringLiteral("EŞİN"), ortali(9, true));
  etiket(b, QStringLiteral("LblEsAdi"), {11100, 450, 1700, 350}, QStringLiteral(" Adı Soyadı"), cerceveli(8));
  alan(b, QStringLiteral("fldEsinAdiSoyadi"), {12800, 450, 3000, 350}, cerceveli(8));
  etiket(b, QStringLiteral("LblIsDurumu"), {11100, 800, 1700, 700}, QStringLiteral(" İş Durumu"), cerceveli(8));
  // One frame around two lines of ticks, work status at 800 and income at 1150, hence the height
  // of 700.
  b.addBox(QStringLiteral("KutuIsDurumu"), {12800, 800, 3000, 700});
  isaretKutusu(b, QStringLiteral("fldCalisiyor"), 12850, 800);
  etiket(b, QStringLiteral("LblCalisiyor"), {13150, 800, 1150, 350}, QStringLiteral(" Çalışıyor"));
  isaretKutusu(b, QStringLiteral("fldCalismiyor"), 14300, 800);
  etiket(b, QStringLiteral("LblCalismiyor"), {14600, 800, 1200, 350}, QStringLiteral(" Çalışmıyor"));
  isaretKutusu(b, QStringLiteral("fldGeliriVar"), 12850, 1150);
  etiket(b, QStringLiteral("LblGeliriVar"), {13150, 1150, 1150, 350}, QStringLiteral(" Geliri Olan"));
  isaretKutusu(b, QStringLiteral("fldGeliriYok"), 14300, 1150);
  etiket(b, QStringLiteral("LblGeliriYok"), {14600, 1150, 1200, 350}, QStringLiteral(" Geliri Olmayan"));
  etiket(b, QStringLiteral("LblGelirAciklama"), {11100, 1500, 1700, 700},
         QStringLiteral(" Gelirine / Gelirlerine İlişkin Açıklama"), cerceveli(7));
  alan(b, QStringLiteral("fldGelirAciklama"), {12800, 1500, 3000, 700}, cerceveli(8));

  // The children.
  etiket(b, QStringLiteral("LblCocuklar"), {0, 2350, kGenislik, 350},
         QStringLiteral("MÜKELLEFLE OTURAN VEYA MÜKELLEF TARAFINDAN BAKILAN ÇOCUKLARIN DURUMU"), ortali(8, true));
  // alt marks a heading that stands in the lower part, beneath a shared group heading.
  struct Bas {
    const char* metin;
    int sol, genislik;
    bool alt;
  };
  const Bas baslar[] = {{"SIRA NO", 0, 600, false},
                        {"Adı Soyadı", 600, 2200, false},
                        {"T.C. Kimlik No", 2800, 1500, false},
                        {"Doğum Tarihi (Varsa ay ve günü de yazılacaktır.)", 4300, 1400, false},
                        {"Cinsiyet", 5700, 900, false},
                        {"Baba Adı", 6600, 1400, false},
                        {"Ana Adı", 8000, 1400, false},
                        {"Öz, Üvey, Evlat Edinilmiş, Nafakası Sağlanılan Çocuk, Ana Babasını Kaybetmiş Torun", 9400,
                         2000, false},
                        {"Kayıt Tarihi", 11400, 1100, true},
                        {"Okul Adı", 12500, 1500, true},
                        {"Sınıfı", 14000, 700, true},
                        {"Açıklama", 14700, 1100, false}};
  int n = 0;
  for (const Bas& h : baslar) {
    // Both kinds of heading end at the same line: 3050 + 600 and 2700 + 950 are both 3650.
    const QRect r = h.alt ? QRect(h.sol, 3050, h.genislik, 600) : QRect(h.sol, 2700, h.genislik, 950);
    etiket(b, QStringLiteral("LblSutun%1").arg(++n), r, QString::fromUtf8(h.metin), ortali(7, true));
  }
  // Spans the three lower headings: 1100 + 1500 + 700 = 3300, starting at 11400 like the first of
  // them.
  etiket(b, QStringLiteral("LblOgretim"), {11400, 2700, 3300, 350}, QStringLiteral("Öğretime Devam Ediyorsa"),
         ortali(7, true));

  // Left edges and widths are those of baslar above; a column moved in one list must be moved in
  // the other.
  detaySutunlari(detail(), {{"fldSiraNo", 0, 600},
                            {"fldCocugunAdiSoyadi", 600, 2200},
                            {"fldCocugunTCKimlikNo", 2800, 1500},
                            {"fldCocugunDogumTarihi", 4300, 1400},
                            {"fldCocugunCinsiyeti", 5700, 900},
                            {"fldCocugunBabaAdi", 6600, 1400},
                            {"fldCocugunAnaAdi", 8000, 1400},
                            {"fldCocugunDurumu", 9400, 2000},
                            {"fldKayitTarihi", 11400, 1100},
                            {"fldOkulAdi", 12500, 1500},
                            {"fldSinifi", 14000, 700},
                            {"fldAciklama", 14700, 1100}});

  rpt::Section& f = reportFooter();
  etiket(f, QStringLiteral("LblBildirim"), {0, 150, 10500, 350},
         QStringLiteral("Alt satırdaki hususları da göz önüne almak suretiyle düzenlediğim asgari geçim indirimine "
                        "ait bildirimdir."));
  Bicim orta;
  orta.punto = 8;
  orta.yatay = rpt::HAlign::Center;
  // The dotted line is the layout's default text; reportStart puts the date of the record in its
  // place.
  alan(f, QStringLiteral("fldTarih"), {11000, 150, 4800, 300}, orta).text = QStringLiteral("...../...../..........");
  alan(f, QStringLiteral("Field90"), {11000, 450, 4800, 300}, orta).text = QStringLiteral("DÜZENLEYEN");
  alan(f, QStringLiteral("TxtMutemetAdi"), {11000, 750, 4800, 300}, orta);
  alan(f, QStringLiteral("TxtMutemetUnvani"), {11000, 1050, 4800, 300}, orta);
  notlar(f, 1450,
         {QStringLiteral("1- Bu bildirim, işverenlerce yukarıdaki muhteviyatına uygun olarak çoğaltılıp "
                         "kullanılabilecektir."),
          QStringLiteral("2- Bildirim, ilk işe girişte verilir. Çalışanın asgari geçim indiriminden yaralanan eş veya "
                         "çocuk durumunda bir değişiklik meydana gelmesi halinde bildirim yeniden verilir."),
          QStringLiteral("3- Nafakasını sağladıkları çocuklara ait asgari geçim indiriminden yararlanacak olan eş "
                         "tarafından, mahkeme ilanının onaylı bir örneği bildirime eklenir."),
          QStringLiteral("4- Çocuklar, sosyal güvenlik yönünden tabi oldukları eşin bildirimine dahil edilir."),
          QStringLiteral("5- İndirimin uygulamasında \"çocuk\" tabiri, mükellefle birlikte oturan veya mükellef "
                         "tarafından bakılan (nafaka verilenler, evlat edinilenler ile ana veya babasını kaybetmiş "
                         "torunlardan mükellefle birlikte oturanlar dahil) 18 yaşını veya tahsilde olup 25 yaşını "
                         "doldurmamış çocukları, \"eş\" tabiri ise, aralarında yasal evlilik bağı bulunan kişileri "
                         "ifade eder."),
          QStringLiteral("6- Sadece ücret geliri elde eden eş, \"çalışmayan ve herhangi bir geliri olmayan eş\" "
                         "kapsamında değerlendirilmeyecektir. Bunlar dışındakiler ise çalışmayan ve herhangi bir "
                         "geliri olmayan eş kapsamında değerlendirilecek olup, münhasıran emekli maaşı alanlar da "
                         "çalışmayan ve herhangi bir geliri olmayan eş olarak kabul edilecektir.")});
  // Set after the notes and independent of their measured heights, so a change to the notes calls
  // for a look at this value.
  f.height = 3200;
  // No data source is attached: the report asks fetchData for its rows.
  setDataMode(rpt::DataMode::Unbound);
}

void arAileDurumuBildirimi::reportStart() {
  SayfaAyarlariniUygula(*this);
  // Comes after the stored page settings are applied, so that the bottom margin of 200 holds
  // whatever they contain.
  page().margins.bottom = 200;
  // Starts again at the first child, so the report can be run more than once.
  satir_ = 0;
  ctl(QStringLiteral("Field90")).text = veri_.onay[0];
  ctl(QStringLiteral("TxtMutemetAdi")).text = veri_.onay[1];
  ctl(QStringLiteral("TxtMutemetUnvani")).text = veri_.onay[2];
  ctl(QStringLiteral("fldTarih")).text = tarihMetni(veri_.tarih);
  if (veri_.kisiVar) {
    ctl(QStringLiteral("fldTCKimlikNo")).text = veri_.tcVergiNo;
    ctl(QStringLiteral("fldAdSoyad")).text = veri_.adSoyad;
    ctl(QStringLiteral("fldGorevi")).text = veri_.gorevi;
    ctl(QStringLiteral("fldSicilNo")).text = veri_.sicilNo;
    medeniIsaretleri(*this, veri_);
    calismaIsaretleri(*this, veri_, false);
  }
  // Outside the test for the person, because the spouse's details come from the list of relatives
  // and can exist without the person record.
  ctl(QStringLiteral("fldEsinAdiSoyadi")).text = veri_.esAdSoyad;
  ctl(QStringLiteral("fldGelirAciklama")).text = veri_.esGelirAciklama;
  ctl(QStringLiteral("fldGeliriVar")).text = veri_.esGeliriVar ? QStringLiteral("X") : QString();
  ctl(QStringLiteral("fldGeliriYok")).text = veri_.esGeliriYok ? QStringLiteral("X") : QString();
}

void arAileDurumuBildirimi::fetchData(bool& eof) {
  // Without children the first call already ends the data, and no detail row is filled.
  if (satir_ >= veri_.cocuklar.size()) {
    eof = true;
    return;
  }
  // The index moves on here, so the number written next already counts from 1: the child at index
  // 0 gets "1".
  const Akraba& a = veri_.cocuklar.at(satir_++);
  ctl(QStringLiteral("fldSiraNo")).text = QString::number(satir_);
  cocukSatiri(*this, a, false);
}

void arAileDurumuBildirimi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

// Passes the toolbar action on with a name for this report that ends in the month's name, so the
// months can be told apart.
void arAileDurumuBildirimi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Aile_Durumu_Bildirimi") +
                                                       Module_Ortak::AyAdiGetir(raporAyi_));
}

void arAileDurumuBildirimi::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

// ---- family allowance notice ------------------------------------------------------------------------

arAileYardimBildirimi::arAileYardimBildirimi(AileBildirimi veri, int raporAyi, QObject* parent)
    : rpt::Report(QStringLiteral("arAileYardimBildirimi"), parent), veri_(std::move(veri)), raporAyi_(raporAyi) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  sayfaAyari(*this);
  title = QStringLiteral("AİLE YARDIM BİLDİRİMİ");

  rpt::Section& b = pageHeader();
  // Ends exactly where the column headings do: 3400 + 1100 and 3700 + 800 are both 4500.
  b.height = 4500;
  etiket(b, QStringLiteral("LblBaslik"), {0, 0, kGenislik, 380}, QStringLiteral("AİLE YARDIM BİLDİRİMİ"),
         ortali(12, true, false));

  etiket(b, QStringLiteral("LblVeren"), {0, 450, 1700, 1750}, QStringLiteral("Bildirimi Verenin"), ortali(8, true));
  const char* basliklar[] = {" Adı Soyadı", "T.C./ Vergi Kimlik No", "Dairesi", "Görevi", "Medeni Hali"};
  // As in the other notice, the null entry leaves the marital status row to the block after the
  // loop; here the third row holds the office.
  const char* alanlar[] = {"fldAdSoyad", "fldTCKimlikNo", "fldDaire", "fldGorevi", nullptr};
  for (int i = 0; i < 5; ++i) {
    const int y = 450 + i * 350;
    etiket(b, QStringLiteral("LblVeren%1").arg(i + 1), {1700, y, 2600, 350}, QString::fromUtf8(basliklar[i]),
           cerceveli(8));
    if (alanlar[i]) alan(b, QString::fromLatin1(alanlar[i]), {4300, y, 5700, 350}, cerceveli(8));
  }
  {
    const int y = 450 + 4 * 350;
    b.addBox(QStringLiteral("KutuMedeni"), {4300, y, 5700, 350});
    // One label carries all three captions, and the tick boxes sit in the gaps between the words.
    // A change to the blanks, the font or the label's left edge means the three x values below
    // need adjusting.
    etiket(b, QStringLiteral("LblMedeni"), {4350, y, 4000, 350},
           QStringLiteral(" Bekar                  Evli                  Diğer"));
    isaretKutusu(b, QStringLiteral("fldBekar"), 4950, y);
    isaretKutusu(b, QStringLiteral("fldEvli"), 6200, y);
    isaretKutusu(b, QStringLiteral("fldDiger"), 7400, y);
  }

  // Covers six lines of spouse details: the work status takes two of them and the rest one each,
  // so 6 * 350 = 2100.
  etiket(b, QStringLiteral("LblEsin"), {10200, 450, 1100, 2100}, QStringLiteral("AİLE YARDIMI İÇİN EŞİN"),
         ortali(8, true));
  etiket(b, QStringLiteral("LblEsAdi"), {11300, 450, 1800, 350}, QStringLiteral("Adı Soyadı"), cerceveli(8));
  alan(b, QStringLiteral("fldEsinAdiSoyadi"), {13100, 450, 2700, 350}, cerceveli(8));
  etiket(b, QStringLiteral("LblIsDurumu"), {11300, 800, 1800, 700}, QStringLiteral("İş Durumu"), cerceveli(8));
  b.addBox(QStringLiteral("KutuIsDurumu"), {13100, 800, 2700, 700});
  // The leading blanks keep the caption clear of the tick box, which is placed over the left end
  // of the label.
  etiket(b, QStringLiteral("LblCalisiyor"), {13100, 800, 1350, 350}, QStringLiteral("         Çalışıyor"));
  isaretKutusu(b, QStringLiteral("fldCalisiyor"), 13150, 800);
  etiket(b, QStringLiteral("LblCalismiyor"), {14450, 800, 1350, 350}, QStringLiteral("         Çalışmıyor"));
  isaretKutusu(b, QStringLiteral("fldCalismiyor"), 14500, 800);
  etiket(b, QStringLiteral("LblEmekli"), {13100, 1150, 1350, 350}, QStringLiteral("         Emekli"));
  isaretKutusu(b, QStringLiteral("fldEmekli"), 13150, 1150);
  etiket(b, QStringLiteral("LblAciklama"), {11300, 1500, 1800, 350}, QStringLiteral("Açıklama"), cerceveli(8));
  alan(b, QStringLiteral("fldGelirAciklama"), {13100, 1500, 2700, 350}, cerceveli(8));
  etiket(b, QStringLiteral("LblEvlenme"), {11300, 1850, 1800, 350}, QStringLiteral("Evlenme Tarihi"), cerceveli(8));
  alan(b, QStringLiteral("Field95"), {13100, 1850, 2700, 350}, cerceveli(8));
  etiket(b, QStringLiteral("LblCuzdan"), {11300, 2200, 1800, 350}, QStringLiteral("Aile Cüzdan Seri No"),
         cerceveli(8));
  alan(b, QStringLiteral("Field96"), {13100, 2200, 2700, 350}, cerceveli(8));

  etiket(b, QStringLiteral("LblAyYil"), {0, 2300, 3200, 350}, QStringLiteral("İligili Olduğu Ay ve Yıl"),
         cerceveli(8));
  alan(b, QStringLiteral("fldAyYil"), {3200, 2300, 3000, 350}, cerceveli(8));
  etiket(b, QStringLiteral("LblSaymanlik"), {0, 2650, 3200, 350},
         QStringLiteral("Ödeme Yapacak Muhasebe Biriminin Adı"), cerceveli(8));
  alan(b, QStringLiteral("fldSaymanlik"), {3200, 2650, 6800, 350}, cerceveli(8));

  etiket(b, QStringLiteral("LblCocuklar"), {0, 3100, kGenislik, 300},
         QStringLiteral("Yardım Alınacak Öz, Üvey veya Evlat Edinilmiş Çocukların"), ortali(8, true));
  struct Bas {
    const char* metin;
    int sol, genislik;
    bool alt;
  };
  const Bas baslar[] = {
      {"Adı Soyadı", 0, 2200, false},
      {"T.C. Kimlik No", 2200, 1500, false},
      {"Doğum Tarihi (Varsa ay ve günü de yazılacaktır.)", 3700, 1300, false},
      {"Cinsiyet", 5000, 800, false},
      {"Babasının Adı", 5800, 1400, false},
      {"Anasının Adı", 7200, 1400, false},
      {"Öz, Üvey veya Evlat Edinilmiş Olduğu", 8600, 1500, false},
      {"Hangi Tarihde Kaydedildiği", 10100, 1100, true},
      {"Okul Adı", 11200, 1500, true},
      {"Sınıfı", 12700, 700, true},
      {"Daire ve Kurumlarca Öğrenim Giderleri Üstlenilmiş veya Kendilerine Burs Verilmekte midir?", 13400, 1300,
       true},
      {"Açıklama", 14700, 1100, false}};
  int n = 0;
  for (const Bas& h : baslar) {
    const QRect r = h.alt ? QRect(h.sol, 3700, h.genislik, 800) : QRect(h.sol, 3400, h.genislik, 1100);
    // Lower headings narrower than 1400 are set in size 6, the others in 7. The column of width
    // 1300 gets 6, the school name with 1500 gets 7, and the gender column with 800 gets 7 because
    // it isn't a lower heading.
    Bicim bb = ortali(h.genislik < 1400 && h.alt ? 6 : 7, true);
    etiket(b, QStringLiteral("LblSutun%1").arg(++n), r, QString::fromUtf8(h.metin), bb);
  }
  // Spans four columns from 10100: 1100 + 1500 + 700 + 1300 = 4600.
  etiket(b, QStringLiteral("LblOgretim"), {10100, 3400, 4600, 300}, QStringLiteral("Yüksek Öğretime Devam Ediyorsa"),
         ortali(7, true));

  // This table has no row number, so its first field is the child's name.
  detaySutunlari(detail(), {{"fldCocugunAdiSoyadi", 0, 2200},
                            {"fldCocugunTCKimlikNo", 2200, 1500},
                            {"fldCocugunDogumTarihi", 3700, 1300},
                            {"fldCocugunCinsiyeti", 5000, 800},
                            {"fldCocugunBabaAdi", 5800, 1400},
                            {"fldCocugunAnaAdi", 7200, 1400},
                            {"fldCocugunDurumu", 8600, 1500},
                            {"fldKayitTarihi", 10100, 1100},
                            {"fldOkulAdi", 11200, 1500},
                            {"fldSinifi", 12700, 700},
                            {"Field97", 13400, 1300},
                            {"fldAciklama", 14700, 1100}});

  rpt::Section& f = reportFooter();
  etiket(f, QStringLiteral("LblBildirim"), {0, 150, 10000, 350},
         QStringLiteral("Alt satırdaki hususları da göz önüne almak suretiyle düzenlediğim aile yardımına ait "
                        "bildirimdir."));
  Bicim orta;
  orta.punto = 8;
  orta.yatay = rpt::HAlign::Center;
  // Default heading of the signature block; reportStart overwrites it with the first approval
  // text.
  alan(f, QStringLiteral("Field90"), {10500, 150, 5300, 300}, orta).text = QStringLiteral("Daire Amiri");
  alan(f, QStringLiteral("TxtMutemetAdi"), {10500, 450, 5300, 300}, orta);
  alan(f, QStringLiteral("TxtMutemetUnvani"), {10500, 750, 5300, 300}, orta);
  etiket(f, QStringLiteral("LblDuzAdi"), {0, 600, 1300, 300}, QStringLiteral("Adı Soyadı :"));
  etiket(f, QStringLiteral("LblDuzUnvani"), {0, 900, 1300, 300}, QStringLiteral("Ünvanı       :"));
  etiket(f, QStringLiteral("LblDuzImza"), {4000, 600, 2500, 300}, QStringLiteral("Düzenleyenin İmzası"));
  alan(f, QStringLiteral("fldAltAciklama"), {0, 1250, 10000, 300});
  notlar(f, 1650,
         {QStringLiteral("1- Bu bildirim personelin ilk işe girişinde verilir. Personelin aile yardımından yararlanan "
                         "eş veya çocuk durumunda bir değişiklik meydana gelmesi halinde veya yer değiştirme "
                         "suretiyle atama halinde yeniden bildirim verilir."),
          QStringLiteral("2- Evlat Edinilmiş çocuklara ait ilamın verildiği mahkemenin adı ile tarih ve sayısı "
                         "gösterilir."),
          QStringLiteral("3- Üvey çocuklar için nafaka alınıp alnmadığı gösterilir."),
          QStringLiteral("4- Aile yardımından yararlanacak çocuklardan çalışamayacak derecede malül olmaları "
                         "nedeniyle sürekli olarak yardımdan yararlanacaklara ait olanların bu durumunu gösteren "
                         "resmi sağlık kurumu raporu bu bildirime eklenir."),
          QStringLiteral("5- Boşanma veya ayrılma halinde çocuklara ait aile yardımından yararlanacak olan eşin buna "
                         "ilişkin mahkeme kararının onaylı örneği bildirime eklenir.")});
  f.height = 3000;
  setDataMode(rpt::DataMode::Unbound);
}

void arAileYardimBildirimi::reportStart() {
  SayfaAyarlariniUygula(*this);
  // Set again after the stored settings, which may carry another bottom margin.
  page().margins.bottom = 200;
  satir_ = 0;
  ctl(QStringLiteral("Field90")).text = veri_.onay[0];
  ctl(QStringLiteral("TxtMutemetAdi")).text = veri_.onay[1];
  ctl(QStringLiteral("TxtMutemetUnvani")).text = veri_.onay[2];
  ctl(QStringLiteral("fldAyYil")).text = veri_.ayYil;
  ctl(QStringLiteral("fldDaire")).text = veri_.daire;
  ctl(QStringLiteral("fldSaymanlik")).text = veri_.saymanlik;
  if (veri_.kisiVar) {
    ctl(QStringLiteral("fldTCKimlikNo")).text = veri_.tcVergiNo;
    ctl(QStringLiteral("fldAdSoyad")).text = veri_.adSoyad;
    ctl(QStringLiteral("fldGorevi")).text = veri_.gorevi;
    medeniIsaretleri(*this, veri_);
    // This layout has the box for a retired spouse, so code 4 is marked there.
    calismaIsaretleri(*this, veri_, true);
    // Names the signer, so it is written just when a person was found; otherwise the line stays
    // empty.
    ctl(QStringLiteral("fldAltAciklama")).text =
        QStringLiteral("Yukarıdaki imza, bu bildirim kağıdını düzenleyen ") + veri_.adSoyad + QStringLiteral("'na aittir.");
  }
  ctl(QStringLiteral("fldEsinAdiSoyadi")).text = veri_.esAdSoyad;
  ctl(QStringLiteral("fldGelirAciklama")).text = veri_.esGelirAciklama;
}

void arAileYardimBildirimi::fetchData(bool& eof) {
  if (satir_ >= veri_.cocuklar.size()) {
    eof = true;
    return;
  }
  // Takes the current child and moves the index on in one step, so each call uses up one row; true
  // asks for the gender as a single letter.
  cocukSatiri(*this, veri_.cocuklar.at(satir_++), true);
}

void arAileYardimBildirimi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void arAileYardimBildirimi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Aile_Yardim_Bildirimi") +
                                                       Module_Ortak::AyAdiGetir(raporAyi_));
}

void arAileYardimBildirimi::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

}  // namespace Personel
