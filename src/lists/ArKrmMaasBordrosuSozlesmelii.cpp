/*
 * Prints the pay of contract staff from a prepared sheet, either person by person or one line per
 * institution. The constructor's Tur picks the report name, the first columns and the noun of the
 * closing sentence; the amount columns are shared. bordroBasladi fills the fixed texts and empties
 * the premium sums, toplamlarYazildi writes those sums from the column totals, and the report
 * footer composes the closing sentence as it is formatted. These steps meet through the names of
 * the boxes, so a renamed field must be renamed wherever its total is read.
 */
#include "lists/ArKrmMaasBordrosuSozlesmelii.h"

#include "common/Metinler.h"
#include "lists/KrmSozlesmeliIcmal.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/BordroRaporu.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace SI = SozlesmeliIcmal;
using Listeler::BordroAlani;
using Listeler::BordroKolonu;

namespace {

using KT = BordroAlani::Tur;
using KO = BordroAlani::Toplam;

// toplamAdi decides whether there is a total: with a null name the field gets none, whatever
// `toplam` says; with a name it gets an amount total unless the caller asks for another kind.
// Names are read as Latin-1, so keep them to plain letters; headings are UTF-8 because they hold
// Turkish ones.
BordroAlani krmAlan(const char* ad, const char* baslik, int kaynak, int satir, const char* toplamAdi, KT tur = KT::Tutar,
                    KO toplam = KO::Tutar) {
  BordroAlani a;
  a.ad = QLatin1String(ad);
  a.baslik = QString::fromUtf8(baslik);
  a.kaynak = kaynak;
  a.satir = satir;
  a.tur = tur;
  a.toplam = toplamAdi ? toplam : KO::Yok;
  a.toplamAdi = toplamAdi ? QLatin1String(toplamAdi) : QString();
  return a;
}

constexpr int kTablo = Listeler::CokSatirliBordro::kA4YatayGenislik;  // the table's right edge
// Nineteen amount columns: each holds a six-digit amount at 6 points.
constexpr int kKrmTutar = 665;

}  // namespace

// The base class is made before the members, so it takes `tur` and `*bilgi` from the parameters:
// tur_ has no value yet, and the pointer has not been moved away. `bilgi` must point to a sheet,
// since it is dereferenced at once. In the body use bilgi_, which keeps the sheet alive for the
// report; the parameter has been emptied by then.
ArKrmMaasBordrosuSozlesmelii::ArKrmMaasBordrosuSozlesmelii(Tur tur, std::shared_ptr<const mvx::grid::Sheet> bilgi,
                                                           const QString& baslik, const QString& bordroTarihi,
                                                           const mvx::liste::OnayMetinleri& onaylar,
                                                           const Donem& donem, QObject* parent)
    : CokSatirliBordro(tur == Tur::Detay ? QStringLiteral("ArKrmMaasBordrosuSozlesmeliiDetay")
                                         : QStringLiteral("ArKrmMaasBordrosuSozlesmeliiIcmal"),
                       *bilgi, parent),
      tur_(tur),
      bilgi_(std::move(bilgi)),
      baslik_(baslik),
      tarih_(bordroTarihi),
      onaylar_(onaylar),
      ayAdi_(Module_Ortak::AyAdiGetir(donem.Ay)),
      yil_(donem.CalismaYili) {
  title = QStringLiteral("Sözleşmeli Maaş Bordrosu");
  // Laid out in the printable room of A4: printed as laid out, at 6 points at the least.
  a4Yatay();
  setGrupSutunu(SI::bGrup);
  // Field2 is the institution's box in both kinds, so one name serves the contents.
  setIcindekilerAlani(QStringLiteral("Field2"));
  const bool detay = tur == Tur::Detay;

  rpt::Section& ph = pageHeader();
  ph.height = 2145;
  // bordroBasladi puts baslik_ over this text when the report starts. The width of 11000 leaves
  // the block on the right, from 11500, free.
  etiket(ph, QStringLiteral("LblBaslik"), {0, 200, 11000, 450}, QStringLiteral("GEÇİCİ SÖZLEŞMELİ MAAŞ BORDROSU"), 12,
         true, rpt::HAlign::Center).wordWrap = true;
  struct Cift {
    const char* etiketAdi;
    const char* etiket;
    const char* alanAdi;
  };
  // The pairs step down by 180 from 100 and the last ends at 1000, clear of the table heading at
  // 1100; a sixth would run into it.
  const Cift sag[] = {{"lblSayfa", "Sayfa", "Field126"},
                      {"lblAy", "Ait Olduğu Ay", "fldAy"},
                      {"lblYil", " Bütçe Yılı", "fldYil"},
                      {"lblKurumAdi", "Kurum Adı", "TxtOkulAdi"},
                      {"lblSskNo", "Kurum SSK No", "FldSskNo"}};
  for (int i = 0; i < 5; ++i) {
    etiket(ph, QLatin1String(sag[i].etiketAdi), {11500, 100 + i * 180, 1400, 180}, QString::fromUtf8(sag[i].etiket), 7);
    kutu(ph, QLatin1String(sag[i].alanAdi), {12900, 100 + i * 180, kTablo - 12900, 180}, 7, true);
  }
  ctl(QStringLiteral("Field126")).summaryType = rpt::SummaryType::PageNumber;

  // Each text is held once and given to both columns of its set, so their upper headings cannot
  // drift apart.
  const QString katki = QStringLiteral("SGK Devlet Katkıları");
  const QString devletKesinti = QStringLiteral("SGK Devlet Kesintileri");
  const QString kisiKesinti = QStringLiteral("SGK Kişi Kesintileri");
  BordroAlani agiToplam = krmAlan("Field151", "Agi+G.Ver", SI::bGelirVergisi, 2, "Field152");
  agiToplam.ekler = {SI::bOgi};
  // By person, the institution stands under the person's name, with its number as the source and
  // its name joined through ekler. In the summary it has the column to itself and the number moves
  // to the column before.
  BordroAlani kurumAdi = krmAlan("Field2", detay ? "Kurum Adı" : "Kurum Adı", detay ? SI::bKurumNo : SI::bKurumAdi, detay ? 1 : 0,
                                 nullptr, KT::Metin);
  if (detay) kurumAdi.ekler = {SI::bKurumAdi};
  QList<BordroKolonu> kolonlar;
  kolonlar << BordroKolonu{300, {krmAlan("Field1", "Sıra", 0, 0, nullptr, KT::SiraNo)}};
  // Both branches have to add exactly two columns: kolonlar[2] is then the name column in either
  // kind, and a column number given to kolonX means the same place in the order.
  if (detay) {
    kolonlar << BordroKolonu{900,
                             {krmAlan("FldPerNo", "Personel No", SI::bPerNo, 0, nullptr, KT::Metin),
                              krmAlan("FldTcKimlikNo", "T.C. Kimlik No", SI::bTcKimlikNo, 1, nullptr, KT::Metin)}};
    kolonlar << BordroKolonu{0, {krmAlan("FldAdiSoyadi", "Personel Adı Soyadı", SI::bAdSoyad, 0, nullptr, KT::Metin), kurumAdi}};
  } else {
    // Go by the source columns here, not the field names: FldTcKimlikNo carries the institution's
    // number and FldSskSicilNo the number of persons.
    kolonlar << BordroKolonu{735,
                             {krmAlan("FldTcKimlikNo", "Kurum Kodu", SI::bKurumNo, 0, nullptr, KT::Metin),
                              krmAlan("FldSskSicilNo", "Personel Sayısı", SI::bPersonelSayisi, 1, nullptr, KT::Metin)}};
    kolonlar << BordroKolonu{0, {kurumAdi}};
  }
  // The employer's premiums are read twice from the same sheet columns, once as contributions and
  // again as deductions, so the two sets total alike. SGK days are totalled as a number and not as
  // an amount; Rap Gün has no total.
  kolonlar << BordroKolonu{390,
                           {krmAlan("Field15", "SGK Gün", SI::bSgkGun, 0, "Field83", KT::Sayi, KO::Sayi),
                            krmAlan("Field142", "Rap Gün", SI::bRaporGun, 1, nullptr, KT::SayiBos)}}
           << BordroKolonu{kKrmTutar, {krmAlan("Field16", "Sözleşme Tutarı", SI::bSozlesme, 0, "Field84")}}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field149", "Çocuk Yardımı", SI::bCocukYardimi, 0, "Field150"),
                            krmAlan("Field145", "Aile Yardımı", SI::bAileYardimi, 1, "Field146")}}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field143", "Ek Ödeme Tutarı", SI::bEkOdeme, 0, "Field144"),
                            krmAlan("fldSendikaYardimi", "Sendika Yardımı", SI::bSendikaYardimi, 1, "fldTopSendikaYardimi")}}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field17", "Yaş.Mal Emekli", SI::bDevletYaslilik, 0, "Field85"),
                            krmAlan("Field157", "G.S.S Primi", SI::bDevletSaglik, 1, "Field159")},
                           katki}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field158", "Kıs.Vd Sig.Kol", SI::bDevletKisaVade, 0, "Field160"),
                            krmAlan("Field18", "İşsizlik", SI::bDevletIssizlik, 1, "Field86")},
                           katki}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field173", "Y. Dil Tazminatı", SI::bDilTazminati, 0, "Field174"),
                            krmAlan("Field21", "Tahakkuk Tutarı", SI::bTahakkuk, 1, "Field132")}}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field22", "SSK Kes. Matrahı", SI::bEmekliMatrah, 0, "Field90"),
                            krmAlan("Field170", "Damga Vergisi Matrahı", SI::bDamgaMatrahi, 1, "Field171")}}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field23", "Yaş.Mal Emekli", SI::bDevletYaslilik, 0, "Field91"),
                            krmAlan("Field161", "G.S.S Primi", SI::bDevletSaglik, 1, "Field164")},
                           devletKesinti}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field162", "Kıs.Vd. Sig.Kol", SI::bDevletKisaVade, 0, "Field165"),
                            krmAlan("Field25", "İşsizlik", SI::bDevletIssizlik, 1, "Field93")},
                           devletKesinti}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field24", "Yaş.Mal Emekli", SI::bKisiYaslilik, 0, "Field92"),
                            krmAlan("Field163", "G.S.S Primi", SI::bKisiSaglik, 1, "Field166")},
                           kisiKesinti}
           << BordroKolonu{kKrmTutar, {krmAlan("Field26", "İşsizlik", SI::bKisiIssizlik, 0, "Field94")}, kisiKesinti}
           << BordroKolonu{kKrmTutar, {krmAlan("Field28", "Aylık Vergi Matrahı", SI::bAylikMatrah, 0, "Field96")}}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field29", "Gelir Vergisi", SI::bGelirVergisi, 0, "Field97"),
                            krmAlan("Field137", "Agi", SI::bOgi, 1, "Field140"), agiToplam},
                           {},
                           3}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field177", "İlksan Kesintisi", SI::bIlksan, 0, "Field178"),
                            krmAlan("Field147", "Sak.-Ask. İnd. Öz.Sigorta", SI::bVergiIndirimi, 1, "Field148")}}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field30", "Damga Vergisi", SI::bDamgaVergisi, 0, "Field98"),
                            krmAlan("fldLojman", "Lojman Kesintisi", SI::bLojman, 1, "fldLojmanToplam")}}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("FldIcra", "İcra Kesintisi", SI::bIcra, 0, "FldIcraToplam"),
                            krmAlan("fldnafakakesintisi", "Nafaka Kesintisi", SI::bNafaka, 1, "fldnafakakesintisitoplami")}}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("FldKefalet", "Disiplin Cezası", SI::bDisiplin, 0, "FldKefaletToplam"),
                            krmAlan("fldSendika", "Sendika Aidatı", SI::bSendikaAidati, 1, "fldTopSendika")}}
           << BordroKolonu{kKrmTutar,
                           {krmAlan("Field175", "Bireysel Emekli Kes.", SI::bBes, 0, "Field176"),
                            krmAlan("Field33", "Kesinti Toplamı", SI::bKesintiToplami, 1, "Field133")}}
           << BordroKolonu{kKrmTutar, {krmAlan("Field34", "Net Tutar", SI::bNet, 0, "Field131")}};
  // The name takes the room the others leave.
  int dolu = 0;
  // The name column still has width 0, so this sums the others: 300 + 900 + 390 + 19 x 665 = 14225
  // by person and 14060 in the summary, where the name gets 165 more. Widening a column narrows
  // the name and leaves the table's right edge at kTablo.
  for (const BordroKolonu& k : kolonlar) dolu += k.genislik;
  kolonlar[2].genislik = kTablo - dolu;
  Listeler::BordroGeometrisi g;
  g.baslikUst = 1100;
  g.grupYuksekligi = 220;
  // The table heading runs from 1100 to 2125, 20 short of the page header's foot. The 2145 repeats
  // ph.height and has to change with it.
  g.baslikYuksekligi = 2145 - 1100 - 20;
  g.satirYuksekligi = 382;
  g.toplamSatirYuksekligi = 255;
  g.satirSayisi = 2;
  g.yazi = 6;
  g.toplamHanesi = 8;  // over institutions
  // Sets up the columns, so the calls of kolonX and toplamBandi have to come after it.
  kolonlariKur(kolonlar, g, QStringLiteral("txtGrup"), QStringLiteral("txtGrupKutusu"));

  // The third line of the group footer: the premiums.
  rpt::Section& gf = groupFooter(0);
  const int y = toplamBandi();
  const int h = 300;  // a caption of two lines at 6 points
  const int katkiX = kolonX(5), katkiW = kolonX(7) - katkiX;
  const int devletX = kolonX(9), devletW = kolonX(11) - devletX;
  const int kisiX = kolonX(11), kisiW = kolonX(13) - kisiX;
  etiket(gf, QStringLiteral("lblSgkKurumKatkisi"), {kolonX(2), y, katkiX - kolonX(2), h},
         QStringLiteral("S.G.K. Prim Kurum Katkısı "), 6.5, true, rpt::HAlign::Right);
  // The caption of the deductions stands between the two amounts: as large as it fits.
  kutu(gf, QStringLiteral("Field167"), {katkiX, y, katkiW, h}, 6.5, true, rpt::HAlign::Center);
  rpt::Control& kesintiEtiketi = etiket(gf, QStringLiteral("lblSgkKesintiTop"), {kolonX(7), y, devletX - kolonX(7), h},
                                       QStringLiteral("S.G.K. Prim Kesinti Top."), 6.5, true, rpt::HAlign::Right);
  // Wrapping is switched on before the size is fitted, as the height h allows the caption two
  // lines.
  kesintiEtiketi.wordWrap = true;
  MaasBordrosu::BordroRaporu::baslikSigdir(kesintiEtiketi);
  kutu(gf, QStringLiteral("Field168"), {devletX, y, devletW, h}, 6.5, true, rpt::HAlign::Center);
  kutu(gf, QStringLiteral("Field169"), {kisiX, y, kisiW, h}, 6.5, true, rpt::HAlign::Center);
  // Stretches the footer below the column totals to take in the premium line.
  gf.height = y + h;
  gf.onBeforePrint = [this] { pageFooter().visible = false; };

  rpt::Section& rf = reportFooter();
  rf.height = 1365;
  // Spans the boxes of Field168 and Field169, whose sum it shows.
  kutu(rf, QStringLiteral("Field172"), {devletX, 0, kolonX(13) - devletX, 220}, 6.5, true, rpt::HAlign::Center);
  rpt::Control& cumle = kutu(rf, QStringLiteral("Field103"), {0, 240, kTablo, 400}, 7.5);
  cumle.wordWrap = true;
  // The approval blocks start at 700, below the sentence, which ends at 640. bordroBasladi writes
  // their texts through onaylariYaz.
  onayBloklariKur(rf, 700, kTablo, 210);
  etiket(rf, QStringLiteral("lblBordroTarihi"), {0, 0, 1200, 220}, QStringLiteral("Bordro Tarihi"), 7);
  kutu(rf, QStringLiteral("TxtTarih"), {1200, 0, 1500, 220}, 7, true);
  // Composed when the report footer is formatted and not at the start, because the count of
  // printed lines and the total are complete only after the rows have gone through.
  rf.onFormat = [this] { ctl(QStringLiteral("Field103")).text = kapanisCumlesi(); };
}

void ArKrmMaasBordrosuSozlesmelii::bordroBasladi() {
  // The page settings come first, so the two printer values set after them have the last word.
  SayfaAyarlariniUygula(*this);
  printer().renderMode = 1;
  printer().printQuality = -2;
  ctl(QStringLiteral("LblBaslik")).text = baslik_;
  ctl(QStringLiteral("fldAy")).text = ayAdi_;
  ctl(QStringLiteral("fldYil")).text = yil_;
  ctl(QStringLiteral("TxtTarih")).text = tarih_;
  onaylariYaz(onaylar_);
  // Without this a second run would begin with the sums of the run before, until toplamlarYazildi
  // writes new ones.
  for (const char* ad : {"Field167", "Field168", "Field169", "Field172"}) ctl(QLatin1String(ad)).text.clear();
}

// Reads the column totals by field name. Employer totals of 1.100, 750 and 200 give devlet 2.050;
// employee totals of 900 and 500 give kisi 1.400. Field167 and Field168 both show 2.050, since the
// employer's share is contributed and then deducted; Field169 shows 1.400 and Field172 shows
// 3.450. The unemployment premiums, Field18 and Field26, enter neither sum.
void ArKrmMaasBordrosuSozlesmelii::toplamlarYazildi() {
  const Para devlet = toplam(QStringLiteral("Field17")) + toplam(QStringLiteral("Field157")) + toplam(QStringLiteral("Field158"));
  const Para kisi = toplam(QStringLiteral("Field24")) + toplam(QStringLiteral("Field163"));
  ctl(QStringLiteral("Field167")).text = Listeler::TutarMetni(devlet);
  ctl(QStringLiteral("Field168")).text = Listeler::TutarMetni(devlet);
  ctl(QStringLiteral("Field169")).text = Listeler::TutarMetni(kisi);
  ctl(QStringLiteral("Field172")).text = Listeler::TutarMetni(devlet + kisi);
}

// The amount in words is the accrued total of Field21, not the net of Field34. Count and total are
// read as they stand at the call, so the sentence is right only once the rows are printed. Twelve
// persons in Ocak 2024 begin it with "12 personelin 2024 Ocak ayına ait", set with wider blanks.
QString ArKrmMaasBordrosuSozlesmelii::kapanisCumlesi() const {
  const Para t = toplam(QStringLiteral("Field21"));
  // The payroll of persons counts persons; the summary counts institutions.
  return QString::number(basilanSayisi()) +
         (tur_ == Tur::Detay ? QStringLiteral("     personelin     ") : QStringLiteral("     kurumun     ")) + yil_ +
         QStringLiteral("     ") + ayAdi_ + QStringLiteral("    ") +
         QStringLiteral(" ayına ait ücretlerinin toplamı yukarda gösterildiği üzere   ") +
         Genel_Module_1::TutarYaziylaDiyezli(t, yil_) +
         QStringLiteral("   tahakkuk ettirilmiştir.");
}

// ayAdi_ was taken in the constructor, so the toolbar needs no donem.
void ArKrmMaasBordrosuSozlesmelii::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, ayAdi_ + QStringLiteral(" Sozlesmeli_Maas_Icmali"));
}
