/*
 * Gathers the allowance payroll's lines into the list's sheet and lays that sheet out as a
 * landscape report. AgiBordrosuYap reads every source once, adds up each ticked person's received
 * amounts by month, works out the allowance through Hesapla and writes one row per person kept. It
 * then fills an Ust with the header texts and hands it to ArAgiBordrosu together with the sheet.
 * The constructor only builds the boxes; bordroBasladi puts the header and approval texts into
 * them when the run starts. Problems met while reading are collected as warnings and given back to
 * the list, not printed.
 */
#include "lists/ArAgiBordrosu.h"

#include <QDate>

#include "common/CalismaDonemi.h"
#include "common/Hata.h"
#include "common/ListeYazdirma.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/AsgariGecim.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/SonucSatiri.h"
#include "platform/text/Regional.h"
#include "engine/OdemeRakamlari.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

using Listeler::BordroAlani;
using Listeler::BordroKolonu;

namespace AgiDokumu {

namespace {

// The one rounding that all three amounts of Hesapla go through, so base, yearly tax and monthly
// allowance are rounded alike.
Para yuvarla(const Para& p) { return genelmodule::RoundByCoefficient(p, 1); }

}  // namespace

// Each step starts from the rounded result of the one before, so the printed allowance can be
// recomputed from the printed base. With a wage of 1000, a rate of 50 and a bracket of 15: base
// 1000 x 12 x 50 / 100 = 6000, yearly tax 6000 x 15 / 100 = 900, monthly allowance 900 / 12 = 75.
AgiHesabi Hesapla(const Para& asgariUcret, int ilkDilimOrani, const QString& medeniHal, int esDurumu, int cocukSayisi) {
  AgiHesabi h;
  h.oran = Hesaplama::AgiYuzdesi(medeniHal.trimmed(), esDurumu, cocukSayisi);
  h.esas = yuvarla(Para::fromDoubleBankers((asgariUcret * 12 * h.oran).toDouble() / 100.0));
  const Para vergi = yuvarla(Para::fromDoubleBankers((h.esas * Para(ilkDilimOrani)).toDouble() / 100.0));
  h.aylik = yuvarla(Para::fromDoubleBankers(vergi.toDouble() / 12.0));
  return h;
}

QString DonemMetni(const Module_EkDers::EkDersDonemBilgisi& k) {
  const QString kisa = QStringLiteral("dd.MM.yyyy");
  const QDate bas = k.DonemBaslangici, bit = k.DonemBitisi;
  // The year comes from the end date because the January part may belong to a period that began in
  // the previous year.
  if ((k.Ay == 1 || k.Ay == 7) && k.HesaplamaAyriAyri == 1)
    return (k.Ay == 1 ? QStringLiteral("01.01.") : QStringLiteral("01.07.")) + QString::number(bit.year()) + u'-' +
           bit.toString(kisa);
  if (k.Ay == 99) return bas.toString(kisa) + QStringLiteral("-31.12.") + QString::number(bas.year());
  if (k.Ay == 98) return bas.toString(kisa) + QStringLiteral("-30.06.") + QString::number(bas.year());
  return bas.toString(kisa) + u'-' + bit.toString(kisa);
}

// Returns null when the user cancels; the warnings gathered until then are not handed to the list
// in that case.
std::unique_ptr<rpt::Report> AgiBordrosuYap(AgiBordrosu::AgiListesi& liste, mvx::liste::ListeIlerleme& ilerleme) {
  using AgiBordrosu::AgiListesi;
  const Donem& d = liste.donem();
  const AgiBordrosu::Secenekler& s = liste.secenekler();
  const mvx::db::Database& db = d.BordroDb;
  const int m = d.Ay;
  QStringList uyarilar;
  // A source that fails to read becomes a warning under its name and its table stays empty, so the
  // list still comes out without those amounts. The minimum wage below is asked for outside this
  // wrapper: an exception there ends the whole run.
  auto oku = [&](const QString& ad, auto&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      uyarilar << Listeler::OkumaHatasi(ad, e);
    }
  };
  // The header's figures of the month.
  Para asgariUcret;
  int ilkDilim = 0;
  // The allowance is worked out of the month's minimum wage as the gate hands it out: empty where
  // the year's figures give one, it is refused by name, never worked out of 0.
  if (const std::optional<Hesaplama::OdemeRakamlari> r =
          Hesaplama::AyinRakamlariVarsa(Hesaplama::RakamKaynagi::donemin(d), m, QStringLiteral("AGİ listesi")))
    asgariUcret = r->sabit().Sb_AsgariUcretBrutTutar();
  oku(QStringLiteral("Sabit_Gelir_Vergisi_Dilimleri"), [&] {
    // The bracket with the smallest start is the lowest one. Only the whole part of its percentage
    // is kept, since Hesapla takes a whole number.
    ilkDilim = int(MGenel::NullToCurrency(db.lookup(
                       QStringLiteral("SELECT Sb_Yuzde FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = ? "
                                      "ORDER BY Sb_Baslangic LIMIT 1"),
                       {m}))
                       .wholePart());
  });
  // The sources of the months, read once.
  QList<int> aylar;
  // Only months up to the list's month are read, so later months stay zero unless aylaraAktar
  // fills them below.
  for (int a = 1; a <= m && a <= 12; ++a) aylar << a;
  const QStringList iade{QStringLiteral("Per_VergiIadesi")};
  Listeler::SonucTablosu maas, kistel, ekders, fark;
  QHash<int, int> farkAylari;
  if (s.maas) oku(QStringLiteral("Personel_Aylik_Hesap"), [&] {
      maas = Listeler::SonucTablosu(db, QStringLiteral("Personel_Aylik_Hesap"), aylar, iade);
    });
  if (s.kistel) oku(QStringLiteral("Personel_Kistel"), [&] {
      kistel = Listeler::SonucTablosu(db, QStringLiteral("Personel_Kistel"), aylar, iade);
    });
  if (s.ekders) oku(QStringLiteral("Ekders_Hesaplari"), [&] {
      // Besides the ordinary months, 99 and 98 are read: they hold the separate parts that are
      // added to January and July below.
      ekders = Listeler::SonucTablosu(db, QStringLiteral("Ekders_Hesaplari"), QList<int>(aylar) << 98 << 99,
                                      {QStringLiteral("AsgariGecimIndirimi")});
    });
  if (s.fark && !s.farkNolari.isEmpty()) oku(QStringLiteral("Personel_Aylik_Hesap"), [&] {
      QList<int> farkAylar;
      // Difference number n is stored as month 12 + n; FarkTabanAylari tells which real month it
      // belongs to.
      for (int n : s.farkNolari) farkAylar << 12 + n;
      fark = Listeler::SonucTablosu(db, QStringLiteral("Personel_Aylik_Hesap"), farkAylar, iade);
      farkAylari = Bordrolar::FarkTabanAylari(db);
    });
  // Personnel rows of the month by person number. When a number occurs twice, the row with the
  // lower rowid wins.
  QHash<qint32, SonucSatiri> kisiler;
  oku(QStringLiteral("Personel_Genel"), [&] {
    for (const SonucSatiri& g :
         SonucSatirlari(db, QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ? ORDER BY rowid"), {m}))
      if (const qint32 no = qint32(g.sayi(QStringLiteral("Per_Sira_No"))); !kisiler.contains(no)) kisiler.insert(no, g);
  });

  // The rows go straight into liste.bilgi(), the same sheet the layout is given at the end.
  mvx::liste::YazdirmaTablosu yazdirma(liste.bilgi(), bGrup, 26);
  yazdirma.temizle();
  const mvx::grid::Sheet& p = liste.personel();
  const QList<int> satirlar = liste.secim().isaretliSatirlar();
  // sira counts every ticked person for the progress display, basilan only those printed, so the
  // printed numbers have no gaps when someone is skipped.
  int sira = 0, basilan = 0;
  for (int satir : satirlar) {
    if (ilerleme.iptalIstendi()) return nullptr;
    ++sira;
    const QString noMetni = p.text(satir, AgiListesi::sNo);
    ilerleme.kisi(mvx::liste::ListeIlerleme::metin(int(satirlar.size()), sira, noMetni, p.text(satir, AgiListesi::sAdSoyad)),
                  double(sira) / satirlar.size());
    const qint32 n = qint32(MGenel::NullToCurrency(noMetni).toLongBankers());
    // Slot 0 stays unused so that a month number is its own index.
    std::array<Para, 13> a{};  // months 1..12
    for (int ay : maas.aylar(n)) a[size_t(ay)] += maas.deger(n, ay, 0);
    if (s.ekders) {
      // January and July are held back here because their amounts depend on which part of the
      // period the list is for; 98 and 99 fall through the conditions and are fetched separately.
      Para j1, j7;
      for (int ay : ekders.aylar(n)) {
        const Para v = ekders.deger(n, ay, 0);
        if (ay == 1) j1 = v;
        else if (ay == 7) j7 = v;
        else if (ay <= 12) a[size_t(ay)] += v;
      }
      Para j99 = ekders.deger(n, 99, 0), j98 = ekders.deger(n, 98, 0);
      // If the list is for part 99, January gets that part alone. Otherwise it gets January's own
      // row, plus part 99 once the list's month is past January. With 40 in month 1 and 35 in 99,
      // a March list shows 75, a January list 40, and a list for part 99 shows 35.
      if (s.ekDers.Ay != 99) j99 = m == 1 ? j1 : j1 + j99;
      // The same choice for July: part 98 joins July's own row only from August on, unless the
      // list is for part 98 itself.
      if (s.ekDers.Ay != 98) j98 = m < 8 ? j7 : j7 + j98;
      a[1] += j99;
      a[7] += j98;
    }
    for (int ay : kistel.aylar(n)) a[size_t(ay)] += kistel.deger(n, ay, 0);
    if (s.fark)
      for (int f : s.farkNolari)
        if (const Para* r = fark.satir(n, 12 + f)) {
          // An unknown difference number gives 0 here and is dropped by the range check.
          // Difference 3, read from month 15 with base month 5, is added to May.
          const int b = farkAylari.value(f);
          if (b >= 1 && b <= 12) a[size_t(b)] += r[0];
        }
    // Runs after all sources are added, so the copied amount is the month's full sum, and before
    // the zero test, so the copies count in the year's sum.
    if (s.aylaraAktar && m >= 1 && m <= 12)
      for (int ay = m + 1; ay <= 12; ++ay) a[size_t(ay)] = a[size_t(m)];
    // Leaves out persons who received nothing, judged by this month alone or by the whole year as
    // the options say.
    if (s.alanlarCiksin) {
      Para yil;
      for (int ay = 1; ay <= 12; ++ay) yil += a[size_t(ay)];
      const Para buAy = m >= 1 && m <= 12 ? a[size_t(m)] : Para();
      if (s.buAy ? buAy.isZero() : yil.isZero()) continue;
    }
    // Looked up after the zero test, so a person already filtered out causes no warning about a
    // lacking personnel row.
    const auto g = kisiler.constFind(n);
    if (g == kisiler.constEnd()) {
      uyarilar << QStringLiteral("%1 - %2: %3 ayında personel kaydı yok, listeye alınmadı.")
                      .arg(noMetni.trimmed(), p.text(satir, AgiListesi::sAdSoyad).trimmed(), Module_Ortak::AyAdiGetir(m));
      continue;
    }
    // The allowance comes from the family data of this month's personnel row, independently of the
    // received amounts gathered above.
    const AgiHesabi h = Hesapla(asgariUcret, ilkDilim, g->metin(QStringLiteral("Per_MedeniHal")),
                                int(g->sayi(QStringLiteral("Per_Es_Durumu"))),
                                int(g->sayi(QStringLiteral("Per_CocukSayisi_18_Ustu"))));
    // The row is added only once nothing can skip the person any more; an earlier add would leave
    // an empty line.
    yazdirma.satirEkle();
    yazdirma.yaz(bSira, QString::number(++basilan));
    yazdirma.yaz(bAdSoyad, g->metin(QStringLiteral("Per_Ad")) + u' ' + g->metin(QStringLiteral("Per_Soyad")));
    yazdirma.yaz(bOran, mvx::text::formatGeneral(h.oran));
    yazdirma.yaz(bEsas, mvx::text::formatGeneral(h.esas));
    yazdirma.yaz(bAgi, mvx::text::formatGeneral(h.aylik));
    for (int ay = 1; ay <= 12; ++ay) yazdirma.yaz(bAy1 + ay - 1, mvx::text::formatGeneral(a[size_t(ay)]));
  }
  liste.setUyarilar(uyarilar);
  ArAgiBordrosu::Ust ust;
  ust.kurumAdi = d.KurumAdi;
  ust.ayAdi = Module_Ortak::AyAdiGetir(m);
  ust.donem = DonemMetni(s.ekDers);
  ust.yillikAsgariUcret = Listeler::DuzTutar(asgariUcret * 12) + CalismaDonemi::ParaBirimleriBul(d.CalismaYili).para;
  ust.onaylar = liste.onaylarim();
  ust.tarih = QDate::currentDate();
  return std::make_unique<ArAgiBordrosu>(liste.bilgi(), ust);
}

}  // namespace AgiDokumu

namespace {

// A field gets a total only when a total name is given; without one its column has no sum in the
// footer.
BordroAlani agiAlani(const QString& ad, const QString& baslik, int kaynak, BordroAlani::Tur tur,
                     const QString& toplamAdi = {}) {
  BordroAlani a;
  a.ad = ad;
  a.baslik = baslik;
  a.kaynak = kaynak;
  a.tur = tur;
  a.toplam = toplamAdi.isEmpty() ? BordroAlani::Toplam::Yok : BordroAlani::Toplam::Duz;
  a.toplamAdi = toplamAdi;
  return a;
}

constexpr int kAgiGenislik = 15500;  // within A4 landscape less the margins

}  // namespace

ArAgiBordrosu::ArAgiBordrosu(const mvx::grid::Sheet& bilgi, const Ust& ust, QObject* parent)
    : CokSatirliBordro(QStringLiteral("ArAgiBordrosu"), bilgi, parent), ust_(ust) {
  using T = BordroAlani::Tur;
  title = QStringLiteral("Asgari Geçim İndirimi Bordrosu");
  page().paperSize = printer().paperSize = rpt::A4;  // unless the list's page settings say otherwise
  page().orientation = printer().orientation = rpt::Orientation::Landscape;
  page().margins = {500, 0, 500, 0};
  printer().printQuality = -2;
  setGrupSutunu(AgiDokumu::bGrup);
  // Must be the name of a field laid out in the columns below.
  setIcindekilerAlani(QStringLiteral("fldAdiSoyadi"));

  rpt::Section& ph = pageHeader();
  ph.height = 2150;
  etiket(ph, QStringLiteral("LblBaslik"), {3000, 0, 8600, 350}, QStringLiteral("ASGARİ GEÇİM İNDİRİMİNE AİT BORDRO"), 12,
         true, rpt::HAlign::Center);
  etiket(ph, QStringLiteral("Label73"), {kAgiGenislik - 1600, 0, 1600, 300}, QStringLiteral("EK:2"), 10, true, rpt::HAlign::Right);
  struct Cift {
    const char* etiketAdi;
    const char* etiket;
    const char* alanAdi;
    int x, y;
  };
  const Cift ciftler[] = {{"Label57", "Kurum Adı :", "TxtKurumAdi", 0, 450},
                          {"Label69", "Asgari Ücretin Yıllık Brüt Tutarı :", "fldYillikAsgariUcret", 0, 650},
                          {"Label56", "Ait Olduğu Dönem :", "fldDonem", 0, 850},
                          {"Label55", "Tarih :", "TxtDate", 10400, 450},
                          {"LblPagecount", "Sayfa :", "TxtPagecount", 10400, 650}};
  for (const Cift& c : ciftler) {
    // Pairs at x 0 form the left block with wide labels, the others the right block. A left value
    // box starts at 3000, a right one at 10400 + 1200 = 11600.
    etiket(ph, QLatin1String(c.etiketAdi), {c.x, c.y, c.x == 0 ? 3000 : 1200, 200}, QString::fromUtf8(c.etiket), 8, true);
    kutu(ph, QLatin1String(c.alanAdi), {c.x + (c.x == 0 ? 3000 : 1200), c.y, c.x == 0 ? 5000 : 3000, 200}, 8);
  }
  // The report itself counts this one; the other header boxes are filled in bordroBasladi.
  ctl(QStringLiteral("TxtPagecount")).summaryType = rpt::SummaryType::PageNumber;

  const QString aylikBaslik = QStringLiteral("Aylık Asgari Geçim İndirim Tutarı [(3.sütun) x %15] 12");
  QList<BordroKolonu> kolonlar = {
      {500, {agiAlani(QStringLiteral("fldSiraNo"), QStringLiteral("SIRA NO"), AgiDokumu::bSira, T::Metin)}},
      // A name of 31 capitals on one line at the lines' 7 points.
      {3200, {agiAlani(QStringLiteral("fldAdiSoyadi"), QStringLiteral("Ücretlinin Adı Soyadı"), AgiDokumu::bAdSoyad, T::Metin)}},
      {900, {agiAlani(QStringLiteral("fldAsgariOran"), QStringLiteral("Asgari Geçim İndirim Oranı (%)"), AgiDokumu::bOran, T::Sayi)}},
      {1000, {agiAlani(QStringLiteral("fldAsgariEsasTutar"), QStringLiteral("Asgari Geçim İndirimine Esas Tutar"),
                       AgiDokumu::bEsas, T::Sayi, QStringLiteral("fldTopAsgariTutar"))}},
      {1100, {agiAlani(QStringLiteral("fldAgiTutar"), aylikBaslik, AgiDokumu::bAgi, T::Sayi, QStringLiteral("fldTopAgiTutar"))}},
  };
  // January is Field27 with total Field52, December Field38 with total Field63. The twelve widths
  // of 733 and the five columns before them add up to 15496, just inside kAgiGenislik.
  for (int ay = 1; ay <= 12; ++ay)
    kolonlar << BordroKolonu{733,
                             {agiAlani(QStringLiteral("Field%1").arg(26 + ay), Module_Ortak::AyMenuBasligi(ay),
                                       AgiDokumu::bAy1 + ay - 1, T::Duz, QStringLiteral("Field%1").arg(51 + ay))},
                             QStringLiteral("Yararlanılan Asgari Geçim İndirim Tutarı")};
  Listeler::BordroGeometrisi g;
  g.baslikUst = 1150;
  g.grupYuksekligi = 250;
  // Leaves 230 free above the section's lower edge for the row of column numbers.
  g.baslikYuksekligi = 2150 - 1150 - 230;
  g.satirYuksekligi = 300;
  g.yazi = 7;
  kolonlariKur(kolonlar, g, QStringLiteral("GROUP"), QStringLiteral("GROUPKutusu"));
  // The column numbers under the name and the first amount heads.
  const int numaraY = 2150 - 230;
  // Counting starts at the name, not at the running number, so the base is column 3, the one the
  // allowance's heading refers to.
  for (int k = 1; k <= 4; ++k)
    etiket(ph, QStringLiteral("lblSutunNo%1").arg(k), {kolonX(k), numaraY, kolonGenisligi(k), 230}, QString::number(k), 7,
           true, rpt::HAlign::Center);
  cizgi(ph, kolonX(0), 2150, tabloSagi(), 2150);
  // The sums of the base and the allowance are plain totals too.
  rpt::Section& gf = groupFooter(0);
  const int onayY = toplamBandi() + 145;
  onayBloklariKur(gf, onayY, kAgiGenislik, 220,
                  {{{"Field90", "TxtMutemetAdi", "TxtMutemetUnvani"},
                    {"Field91", "TxtTahakkukAdi", "TxtTahakkukUnvani"},
                    {"Field96", "TxtItaAmiriAdi", "TxtItaAmiriUnvani"},
                    {"fldOnay41", "fldOnay42", "fldOnay43"}}},
                  {"DÜZENLEYEN", "TAHAKKUK MEMURU", "İTA AMİRİ", ""});
  // Room for the three lines of an approval block plus a margin.
  gf.height = onayY + 3 * 220 + 100;
  ctl(QStringLiteral("lblToplam")).text = QStringLiteral("TOPLAM");
}

// The texts are written at the start of the run and not in the constructor, so a date given
// through setTarih after construction still prints.
void ArAgiBordrosu::bordroBasladi() {
  SayfaAyarlariniUygula(*this);
  ctl(QStringLiteral("TxtKurumAdi")).text = ust_.kurumAdi;
  ctl(QStringLiteral("fldDonem")).text = ust_.donem;
  ctl(QStringLiteral("TxtDate")).text = ust_.tarih.toString(QStringLiteral("dd.MM.yyyy"));
  ctl(QStringLiteral("fldYillikAsgariUcret")).text = ust_.yillikAsgariUcret;
  onaylariYaz(ust_.onaylar);
}

// The export reuses the toolbar's own PDF button, so it takes the same path as a click; if the
// toolbar has no such button, nothing is exported.
void ArAgiBordrosu::reportEnd() {
  CokSatirliBordro::reportEnd();
  if (!pdfAktar_) return;
  if (rpt::Tool* pdf = toolbar().find(Active_Report_Ayar::kPdf)) toolbarClick(*pdf);
}

void ArAgiBordrosu::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, ust_.ayAdi + QStringLiteral("AGİ_Bordrosu"));
}
