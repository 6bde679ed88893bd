/*
 * Lays out and fills a payroll on A4 landscape with two printed lines to a person. The constructor
 * builds the controls once: the page header, the column table and the report footer. Text that
 * changes from month to month waits in members until bordroBasladi writes it into those controls
 * by name. The rows go to the base class, whose total of the net column the closing sentence reads
 * while the report footer is formatted. Control names link these steps, so a name changed in the
 * constructor must change in the later lookups too.
 */
#include "lists/ArSozlesmeliMemurMaasBordrosu.h"

#include "common/Metinler.h"
#include "lists/ListeKaynaklari.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace SM = SozlesmeliMemur;
using Listeler::BordroAlani;
using Listeler::BordroKolonu;

namespace {

using MT = BordroAlani::Tur;
using MO = BordroAlani::Toplam;

// The defaults describe the common case: an amount on the person's first line (`satir` 0) that is
// added to the totals. A text field must therefore pass its type and MO::Yok itself, or it would
// be treated as an amount.
BordroAlani memurAlani(const char* ad, const char* baslik, int kaynak, int satir = 0, MT tur = MT::Tutar, MO toplam = MO::Tutar) {
  return BordroAlani::Yap(ad, baslik, kaynak, satir, tur, toplam);
}
constexpr auto memurYan = &BordroAlani::YanYana;

constexpr int kMemurGenislik = Listeler::CokSatirliBordro::kA4YatayGenislik;
// Eighteen amount columns: each holds a six-digit amount at 6 points.
constexpr int kMemurTutar = 665;

}  // namespace

ArSozlesmeliMemurMaasBordrosu::ArSozlesmeliMemurMaasBordrosu(const mvx::grid::Sheet& bilgi, const SM::UstBilgi& ust,
                                                             const QString& baslik, const QString& bordroTarihi,
                                                             int sayilan, QObject* parent)
    : CokSatirliBordro(QStringLiteral("ArSozlesmeliMemurMaasBordrosu"), bilgi, parent),
      ust_(ust),
      baslik_(baslik),
      tarih_(bordroTarihi),
      sayilan_(sayilan) {
  title = QStringLiteral("Sözleşmeli Memur Maaş Bordrosu");
  // Laid out in the printable room of A4: printed as laid out, at 6 points at the least.
  a4Yatay();
  // Rows are grouped by the sheet's bGrup column, so the sheet has to arrive with that column
  // filled. The contents field is given by name and must match the name field in the column list
  // below.
  setGrupSutunu(SM::bGrup);
  setIcindekilerAlani(QStringLiteral("fldAdiSoyadi"));

  rpt::Section& ph = pageHeader();
  // The same 1890 is used again for the column heading height further down (1890 - 900 - 20 =
  // 970), so the two places must change together.
  ph.height = 1890;
  etiket(ph, QStringLiteral("LblBaslik"), {3300, 0, 8800, 400}, QStringLiteral("SÖZLEŞMELİ MEMUR MAAŞ BORDROSU"), 12, true,
         rpt::HAlign::Center);
  struct Cift {
    const char* etiketAdi;
    const char* etiket;
    const char* alanAdi;
  };
  const Cift sol[] = {{"lblMaasKatsayisi", " Maaş Katsayısı", "fldMaasKatsayisi"},
                      {"lblSaymanlikNo", " Kurum Saymanlık No", "fldSaymanlikNo"},
                      {"lblSozlesmeTavani", " Sözleşme Tavanı", "fldSozlesmeTavani"}};
  // The rows stand 165 apart at 300, 465 and 630 and end at 795, clear of the column headings that
  // start at 900. The right-hand block starts one step higher, at 135, so its second to fourth
  // rows line up with these three.
  for (int i = 0; i < 3; ++i) {
    etiket(ph, QLatin1String(sol[i].etiketAdi), {0, 300 + i * 165, 1800, 165}, QString::fromUtf8(sol[i].etiket), 7);
    kutu(ph, QLatin1String(sol[i].alanAdi), {1800, 300 + i * 165, 1600, 165}, 7, true);
  }
  const Cift sag[] = {{"lblSayfa", "Sayfa", "fldPageCount"},
                      {"lblAy", "Ait Olduğu Ay", "fldAy"},
                      {"lblYil", " Bütçe Yılı", "fldYil"},
                      {"lblKurumAdi", "Kurum Adı", "TxtKurumAdi"}};
  // The values' boxes hold an institution's name of 40 capitals in bold at 6 points.
  for (int i = 0; i < 4; ++i) {
    // The label ends at 12000 + 1050 = 13050, where the value box starts; the box then runs to the
    // right edge of the table.
    etiket(ph, QLatin1String(sag[i].etiketAdi), {12000, 135 + i * 165, 1050, 165}, QString::fromUtf8(sag[i].etiket), 7);
    kutu(ph, QLatin1String(sag[i].alanAdi), {13050, 135 + i * 165, kMemurGenislik - 13050, 165}, 7, true);
  }
  ctl(QStringLiteral("fldPageCount")).summaryType = rpt::SummaryType::PageNumber;

  // The heading of this amount comes with the data, so its label gets a fixed name; bordroBasladi
  // finds lblTazminat by that name and replaces the text given here.
  BordroAlani tazminat = memurAlani("fldTazminat", "Tazminat Tutarı", SM::bTazminat, 1);
  tazminat.baslikAdi = QStringLiteral("lblTazminat");
  // The sheet columns bDevletEmekli, bDevletSaglik and bKisaVade are printed twice, once among the
  // earnings and once among the deductions. Each printing needs its own field name
  // (fldDevletEmekli, fldKesDevletEmekli), because fields are looked up by name. The two yearly
  // bases override the default so that they are not totalled as amounts.
  QList<BordroKolonu> kolonlar = {
      {330, {memurAlani("fldSira", "Sıra", SM::bSira, 0, MT::SayiBos, MO::Yok)}},
      {1000,
       {memurAlani("fldTcKimlikNo", "T.C. Kimlik No", SM::bTcKimlikNo, 0, MT::Metin, MO::Yok),
        memurAlani("fldVergiNo", "Vergi Kimlik No", SM::bVergiNo, 1, MT::Metin, MO::Yok)}},
      {0,  // the name takes the room the others leave
       {memurAlani("fldAdiSoyadi", "ADI SOYADI", SM::bAdSoyad, 0, MT::Metin, MO::Yok),
        memurAlani("fldGorev", "Görevi", SM::bGorev, 1, MT::Metin, MO::Yok)}},
      // The marital state under the grade: the duty has the name's width.
      {450,
       {memurAlani("fldDereceKademe", "Dr/Kd", SM::bDereceKademe, 0, MT::Metin, MO::Yok),
        memurAlani("fldMedeniHal", "M.Hal", SM::bMedeniHal, 1, MT::Metin, MO::Yok)}},
      {350, {memurAlani("fldKidemYili", "Kıd. Yılı", SM::bKidemYili, 0, MT::Metin, MO::Yok)}},
      {kMemurTutar, {memurAlani("fldSozlesme", "Sözleşme Tutarı", SM::bSozlesme), memurAlani("fldEkTutar", "Ek Gösterge Tutarı", SM::bEkTutar, 1)}},
      {kMemurTutar, {memurAlani("fldAileCocuk", "Aile ve Ço. Yar.", SM::bAileCocuk), tazminat}},
      {kMemurTutar, {memurAlani("fldDevletEmekli", "Yaş.Mal Emekli", SM::bDevletEmekli), memurAlani("fldDevletSaglik", "G.S.S Primi", SM::bDevletSaglik, 1)}},
      {kMemurTutar, {memurAlani("fldKisaVade", "Kıs.Vd Sig.Kol", SM::bKisaVade), memurAlani("fldGirisArtisi", "İlk Giriş / % Artış", SM::bGirisArtisi, 1)}},
      {kMemurTutar, {memurAlani("fldEkOdeme", "Ek Ödeme", SM::bEkOdeme), memurAlani("fldSendikaYardimi", "Sendika Yardımı", SM::bSendikaYardimi, 1)}},
      {kMemurTutar, {memurAlani("fldBrut", "Brüt Toplam", SM::bBrut)}},
      {kMemurTutar,
       {memurAlani("fldYillikMatrah", "Yıllık Vergi Matrahı", SM::bYillikMatrah, 0, MT::Tutar, MO::Bos),
        memurAlani("fldYillikAsgIst", "Yıllık Asg İst.Ver.M", SM::bYillikAsgIst, 1, MT::Tutar, MO::Yok)}},
      {kMemurTutar, {memurAlani("fldAylikMatrah", "Aylık Vergi Matrahı", SM::bAylikMatrah), memurAlani("fldAsgariGecim", "Aylık Asg İst.Ver.M", SM::bAsgariGecim, 1)}},
      {kMemurTutar, {memurAlani("fldGelirVergisi", "Gelir Vergisi", SM::bGelirVergisi), memurAlani("fldDamgaVergisi", "Damga Vergisi", SM::bDamgaVergisi, 1)}},
      {kMemurTutar, {memurAlani("fldGvIstisna", "Gelir Vergisi İstisnası", SM::bGvIstisna), memurAlani("fldDvIstisna", "Damga Vergi İstisna", SM::bDvIstisna, 1)}},
      {kMemurTutar, {memurAlani("fldKesDevletEmekli", "Malullük Yaşlılık Dev.", SM::bDevletEmekli), memurAlani("fldKisiEmekli", "Malullük Yaşlılık Kişi", SM::bKisiEmekli, 1)}},
      {kMemurTutar, {memurAlani("fldKesDevletSaglik", "G.S.S Primi Devlet", SM::bDevletSaglik), memurAlani("fldKisiSaglik", "G.S.S Primi Kişi", SM::bKisiSaglik, 1)}},
      {kMemurTutar, {memurAlani("fldKesKisaVade", "Kıs.Vd Sig.Kol", SM::bKisaVade), memurAlani("fldKesGirisArtisi", "İlk Giriş / % Artış", SM::bGirisArtisiKesinti, 1)}},
      {kMemurTutar, {memurAlani("fldLojman", "Lojman Kesinti", SM::bLojman), memurAlani("fldSendikaAidati", "Sendika Aidatı", SM::bSendikaAidati, 1)}},
      {kMemurTutar, {memurAlani("fldKefalet", "Kefalet Kesintisi", SM::bKefalet), memurAlani("fldIcra", " İcra Kesintisi", SM::bIcra, 1)}},
      {kMemurTutar, {memurAlani("fldBes", "Bes Kesintisi", SM::bBes), memurAlani("fldDiger", "Diğer", SM::bDiger, 1)}},
      {kMemurTutar, {memurAlani("fldKesintiToplami", "Kesinti Toplamı", SM::bKesintiToplami)}},
      {kMemurTutar, {memurAlani("fldNet", "Net Tutar", SM::bNet)}},
  };
  int dolu = 0;
  for (const BordroKolonu& k : kolonlar) dolu += k.genislik;
  // Index 2 is the place of the name column, whose width of 0 keeps it out of the sum. Eighteen
  // amounts of 665 make 11970, and 330 + 1000 + 450 + 350 add 2130, so the name gets the table
  // width less 14100. A column inserted before it shifts the index, and any column made wider
  // takes its room from the name.
  kolonlar[2].genislik = kMemurGenislik - dolu;
  Listeler::BordroGeometrisi g;
  g.baslikUst = 900;
  g.baslikYuksekligi = 1890 - 900 - 20;
  g.satirYuksekligi = 300;
  g.satirSayisi = 2;
  kolonlariKur(kolonlar, g, QStringLiteral("txtGrup"), QStringLiteral("txtGrupKutusu"));

  rpt::Section& rf = reportFooter();
  rf.height = 1365;
  etiket(rf, QStringLiteral("lblBordroTarihi"), {0, 0, 1300, 200}, QStringLiteral("Bordro Tarihi :"), 7);
  kutu(rf, QStringLiteral("TxtTarih"), {1300, 0, 1500, 200}, 7, true);
  kutu(rf, QStringLiteral("Field103"), {0, 230, kMemurGenislik, 420}, 7.5).wordWrap = true;
  // The blocks start at 700, below the sentence box that ends at 230 + 420 = 650. Three lines of
  // 210 end at 1330, within the footer's 1365.
  onayBloklariKur(rf, 700, kMemurGenislik, 210);
  // The sentence needs the net total, which is complete only after the rows have printed, so it is
  // built when the footer is formatted and not here.
  rf.onFormat = [this] { ctl(QStringLiteral("Field103")).text = kapanisCumlesi(); };
}

// Writes the kept month data over the design texts of the controls the constructor made.
void ArSozlesmeliMemurMaasBordrosu::bordroBasladi() {
  SayfaAyarlariniUygula(*this);
  // Set after SayfaAyarlariniUygula, so that these two values stand over whatever the page
  // settings bring.
  printer().renderMode = 1;
  printer().printQuality = -2;
  ctl(QStringLiteral("LblBaslik")).text = QStringLiteral("SÖZLEŞMELİ MEMUR MAAŞ BORDROSU (") + baslik_ + u')';
  ctl(QStringLiteral("TxtTarih")).text = tarih_;
  ctl(QStringLiteral("fldAy")).text = ust_.ayAdi;
  ctl(QStringLiteral("fldYil")).text = ust_.yil;
  ctl(QStringLiteral("TxtKurumAdi")).text = ust_.kurumAdi;
  ctl(QStringLiteral("fldMaasKatsayisi")).text = ust_.maasKatsayisi;
  ctl(QStringLiteral("fldSaymanlikNo")).text = ust_.saymanlikKurumNo;
  ctl(QStringLiteral("fldSozlesmeTavani")).text = ust_.sozlesmeTavani;
  ctl(QStringLiteral("lblTazminat")).text = ust_.tazminatBasligi;
  onaylariYaz(ust_.onaylar);
}

// Reads the total of fldNet as it stands at the call, so a call before the last row has printed
// gives a partial sum. The head count is the number the caller passed in, not a count of the rows
// printed.
QString ArSozlesmeliMemurMaasBordrosu::kapanisCumlesi() const {
  const Para t = toplam(QStringLiteral("fldNet"));
  return QStringLiteral("Kurumumuzda sözleşmeli memur olarak çalışan     ") + QString::number(sayilan_) +
         QStringLiteral("     personelin     ") + ust_.yil + QStringLiteral("     ") + ust_.ayAdi + QStringLiteral("    ") +
         QStringLiteral(" ayına ait ücretlerinin toplamı yukarda gösterildiği üzere   ") +
         Genel_Module_1::TutarYaziylaDiyezli(t, ust_.yil) +
         QStringLiteral("   tahakkuk ettirilmiştir.");
}

// The name handed on starts with the month: for "Ocak" it is "Ocak
// Sozlesmeli_Memur_Maas_Bordrosu".
void ArSozlesmeliMemurMaasBordrosu::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, ust_.ayAdi + QStringLiteral(" Sozlesmeli_Memur_Maas_Bordrosu"));
}
